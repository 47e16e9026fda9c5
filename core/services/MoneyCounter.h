#pragma once
// A money counter of the HUD: shows one kind of money (cash, or the coins of
// a planet) and follows its changes.
#include <functional>
#include <string>

#include "core/services/IdDefine.h"
#include "engine/Behaviour.h"

namespace core {

class MoneyCounter : public engine::Behaviour {
public:
    // Where the counter puts its text and icon (bound to the widgets by the
    // screen that owns the counter).
    using TextSink = std::function<void(const std::string&)>;
    using IconSink = std::function<void(const std::string&)>;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The interface money event (value, kind, sub type).
    void OnMoneyChanged(double value, eCostType kind, int subType);
    void SetValue(double value);
    void SetIcon(const std::string& sprite);

    void SetTextSink(TextSink sink) { _txtValue = std::move(sink); }
    void SetIconSink(IconSink sink) { _imgIcon = std::move(sink); }
    const std::string& GetText() const { return m_strText; }
    const std::string& GetIcon() const { return m_strIcon; }

    eCostType m_eMoneyType = eCostType::coin;
    int m_nSubType = 0;
    int m_nPlanetId = 1;

    // Every live counter that follows no interface money event (there is no
    // window manager) is told directly.
    static void BroadcastMoneyChanged(double value, eCostType kind, int subType);

private:
    IconSink _imgIcon;
    TextSink _txtValue;
    std::string m_strText;
    std::string m_strIcon;
    void SubscribeInterface();

    int m_nCashHandler = 0;
    bool m_bListening = false;
    // The window manager whose money event this counter follows.
    engine::ObjectRef<engine::Behaviour> m_uiSubscribed;
};

}  // namespace core

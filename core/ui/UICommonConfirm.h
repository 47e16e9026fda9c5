#pragma once
// The shared confirm box (window 135) in three layouts: a common question
// with one button, the administrator sale (watch an ad for a full refund or
// take half), and the unlock of a planet or track paid in coins. Each layout
// keeps its callbacks until the next opening of that layout replaces them.
#include <functional>
#include <map>
#include <string>

#include "core/seams/AdsSeam.h"
#include "core/ui/UIBase.h"
#include "engine/Render.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace core {

class UIPriceLabel;

// The medium-rectangle ad shown under some dialogs (through the ad service;
// without one nothing is shown).
struct UIMRecAds {
    static void Show() { Ads().ShowMRec(true); }
    static void Hide() { Ads().ShowMRec(false); }
};

enum class UICommonConfirmType : int { Common = 1, Admin = 2, UnlockPlanet = 3 };

class UICommonConfirm : public UIBase {
public:
    using Callback = std::function<void()>;

    engine::ObjectRef<engine::Text> _txtTitle, _txtDesc, _txtButton;
    engine::ObjectRef<engine::Text> _txtAdminTitle, _txtAdminCost, _txtHalf, _txtSell;
    engine::ObjectRef<UIPriceLabel> _priceSell;
    engine::ObjectRef<engine::Image> _imgMoneyIcon;
    engine::ObjectRef<engine::Button> _btnWatchAdsSellAdmin;
    engine::ObjectRef<engine::Text> _txtDescUnlock;
    engine::ObjectRef<engine::Image> _imgItemCoin;
    engine::ObjectRef<engine::Text> _txtCoinCost, _txtBtnUnlock;
    engine::ObjectRef<engine::GameObject> _objCommon, _objAdmin, _objUnlockPlanet;
    std::map<UICommonConfirmType, engine::ObjectRef<engine::GameObject>> _allType;
    static inline UICommonConfirm* s_Instance = nullptr;
    Callback _ClickOkCB, _ClickAdsSellCB, _ClickHalfSellCB, _ClickUnlockCB;
    UICommonConfirmType confirmType = UICommonConfirmType::Common;

    static constexpr int kAdsPointSellAdmin = 107;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OpenBox(const std::string& btnText, const std::string& desc, Callback cb);
    void OpenAdminBox(const std::string& cost, engine::SpritePtr sprite, Callback adsCb, Callback halfCb);
    void OpenUnlockBox(const std::string& desc, const std::string& cost, engine::SpritePtr sprite, Callback cb);

    void OnClickedConfirm();
    void OnClickedAdsSell();
    void OnClickedHalfSell();
    void OnClickedUnlock();
    void OnClickCloseButton();
    void CloseBox();
    void ShowGroup(UICommonConfirmType type);

    static UICommonConfirm* GetInstance() { return s_Instance; }
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    void OpenCommon(UICommonConfirmType type);
    void Invoke(const Callback& cb);
    void FillStaticTexts();
};

}  // namespace core

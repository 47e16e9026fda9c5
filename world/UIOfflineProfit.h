#pragma once
// The offline-profit window (window 101): the gain earned while away with the
// plain, cash and rewarded-ad collections. It shows what OfflineManager
// offers and forwards its three buttons to it.
#include <string>

#include "core/ui/UIBase.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace core {
class UIPriceLabel;
}

namespace world {

class UIOfflineProfit : public core::UIBase {
public:
    // Registers the window's template unless one is registered already; call
    // before the main scene's objects wake.
    static void RegisterTemplate();
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    // The window of the running scene (through the window manager when it
    // exists), or nullptr.
    static UIOfflineProfit* Find();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Handle_EventOnOffline(double dCoinToCollect, double dTimeElapse, float fDelayTime);
    void OpenOfflineProfitMain(float fDelayTime);
    // Hides the window; a collection also plays the coin effect (2 s).
    void CloseOfflineProfitMain(bool bPlayCoinEffect = true);
    void OnClickButton_Close();
    void OnClickButton_CollectByCash();
    void OnClickButton_CollectByWatchAds();

    // Multipliers in the general number format (up to 7 significant digits).
    static std::string FormatMultiple(float f);

    float m_fDelayShowCloseBtnTime = 2.0f;
    engine::ObjectRef<engine::Text> _txtProfit, _txtCashPrice, _txtCashPromote, _txtAdsPromote, _txtTitle,
        _txtProfitTitle, _txtBtnAds, _txtBtnCash;
    engine::ObjectRef<engine::Button> _btnWatchAds, _btnClose, _btnCash;
    engine::ObjectRef<engine::GameObject> _goFlowLight;
    // The gain with the planet's coin, the cash price with the gem, the
    // advert button's caption with the advert sign.
    engine::ObjectRef<core::UIPriceLabel> _priceProfit, _priceCash, _priceAds;
    double m_dTimeElapse = 0.0;
    int m_dTotalOfflineTime = 0;  // minutes

private:
    void BindButtons();

    int m_nCloseWait = 0;
    bool m_bBound = false;
    static inline engine::ObjectRef<UIOfflineProfit> s_current;
};

}  // namespace world

#pragma once
// The two small popups of the vehicle shop: the free vehicle received for an
// ad, and the random level raise offered after a coin purchase.
#include "core/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace core {
class UIPriceLabel;
class UIProgressBar;
}

namespace field {

class UIGetFreeAutoMain : public core::UIBase {
public:
    engine::ObjectRef<engine::Text> _txtTitle, _txtTapToExit, _txtUpName, _txtSpeedTitle, _txtGainTitle;
    engine::ObjectRef<engine::Image> _imgUpAvatar;
    engine::ObjectRef<core::UIProgressBar> _pbSpeedShow, _pbProfitShow;
    engine::ObjectRef<engine::GameObject> _groupTop, _groupBottom;
    engine::ObjectRef<engine::Button> _btnClose;
    int m_nLevel = 0;

    void Start() override;
    void Open(int level);
    void Close();
    void OnClickButton_Close() { Close(); }
    void MatchScreen();
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

class UIRandomLevelUpMain : public core::UIBase {
public:
    engine::ObjectRef<engine::Text> _txtTitle, _txtTapToExit, _txtSpeedTitle, _txtGainTitle, _txtCurName, _txtUpName,
        _txtCashPrice, _txtBtnAds;
    engine::ObjectRef<core::UIProgressBar> _pbSpeedShow, _pbProfitShow;
    engine::ObjectRef<engine::GameObject> _groupTop, _groupBottom, _groupCurAuto, _groupUpAuto, _groupBars, _groupButtons;
    engine::ObjectRef<engine::Image> _imgCurAvatar, _imgUpAvatar, _imgArrow;
    engine::ObjectRef<engine::Button> _btnWatchAds, _btnUseCash, _btnClose, _btnTapToClose;
    engine::ObjectRef<core::UIPriceLabel> _priceCash, _priceAds;
    int m_nUpToLevel = 0;
    int m_nStatus = 0;

    void Start() override;
    void SetStatus(int status);
    void OpenFreeLevelUpMain();
    void OnClickButton_UseCash();
    void OnClickButton_WatchAds();
    void DoUpgrade();
    void CloseFreeLevelUpMain(bool bCloseShop);
    void OnClickButton_Close() { CloseFreeLevelUpMain(false); }
    void MatchScreen();
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    // The raise can no longer happen (vehicle merged or recycled, lock, level):
    // the offer closes without charging.
    bool CancelIfInvalid();
};

void RegisterShopPopupTemplates();

}  // namespace field

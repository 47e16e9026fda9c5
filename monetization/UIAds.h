#pragma once
// The watch-ad boost window (window 107): how long one ad boosts the coin
// income and by how much, the boost time left of the current track against
// the longest window, and the watch-ad button of ad point 102. A rewarded ad
// boosts the current track, or every track of the current planet once all of
// them are unlocked. The window also keeps the bottom bar's boost time text
// and boost title up to date, whether or not it is shown.
#include "core/ui/UIBase.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace core {
class UIPriceLabel;
}

namespace monetization {

class UIAds : public core::UIBase {
public:
    static constexpr int ADS_POINT = 102;

    // Registers the window's template unless one is registered already; call
    // before the main scene's objects wake.
    static void RegisterTemplate();
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    // The window of the running scene, or nullptr.
    static UIAds* Find();

    void Awake() override;
    void Start() override;

    void OpenAdsMain();
    void CloseAdsMain();
    engine::Button* GetButtonWatchAds() const { return _btnWatchAds.Get(); }
    void OnClickButton_WatchAds();
    void OnClickButton_Close();
    // The once-a-second refresh (while a current track exists).
    void MainLoop();
    void Refresh();

    engine::ObjectRef<engine::Button> _btnWatchAds, _btnClose;
    engine::ObjectRef<engine::Text> _txtTotalLeftTime, _txtTitle, _txtDesc, _txtBtnWatch;
    engine::ObjectRef<core::UIPriceLabel> _priceWatch;
    engine::ObjectRef<engine::Image> _imgProgressBar;
    // Taken from the bottom bar (window 1): its "_txtAdsLeftTime" text and its
    // "_containerPromoteTitle" object.
    engine::ObjectRef<engine::Text> _txtAdsLeftTime_Bottom;
    engine::ObjectRef<engine::GameObject> _containerPromoteTitle_Bottom;

private:
    void TakeBottomBarControls();
    bool m_bBound = false;
};

}  // namespace monetization

#pragma once
// The UFO offer popup (window 118): the reward's picture and description,
// a watch-ad button (point 105) that claims the reward for free and a cash
// button that claims it for the configured cash; a tap anywhere else closes
// the popup and declines the offer. A claimed reward plays the reveal
// effect in the effect window.
#include <vector>

#include "core/model/UFOInfo.h"
#include "core/ui/UIBase.h"
#include "engine/Render.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace core {
class UIPriceLabel;
}

namespace progression {

class UIUfoMain : public core::UIBase {
public:
    static constexpr const char* TEMPLATE = "Prefabs/UIPrefab/UI_UFO_Main";

    float m_fGainEffectTotalTime = 6;
    // Reward pictures by item type; index 0 is the vehicles' picture.
    std::vector<engine::SpritePtr> m_aryRewardAvatars;
    engine::ObjectRef<engine::Text> _txtTitle, _txtDesc, _txtBtnAds, _txtTapToExit, _txtBtnCash;
    engine::ObjectRef<engine::Image> _imgAvatar;
    engine::ObjectRef<engine::Button> _btnWatchAds, _btnUseCash, _btnClose;
    engine::ObjectRef<engine::Image> _imgUseCashButtonBg, _imgWatchAds, _imgCashIcon;
    engine::ObjectRef<engine::GameObject> _objGroupBottom, _goGuideArrow, _goPanel;
    // The claims' captions with their money's icon (the advert sign, the gem).
    engine::ObjectRef<core::UIPriceLabel> _priceAds, _priceCash;
    float m_fTimeElapse = 0;

    static void RegisterTemplate();
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OpenUfoMain();
    void CloseUfoMain();
    void UpdateButtonStatus();
    void UpdateInfo();
    void OnClickButton_WatchAds(bool bNeedAds);
    void OnClickButton_UseCash();
    void OnClickButton_Close();
    static int GetUfoCashPrice();
    engine::Button* GetButtonWatchAds() const { return _btnWatchAds.Get(); }
    void Handle_RewardUpdateEvent(core::UFOInfo& sender, const core::UFOInfo::EventData& e);

private:
    void Subscribe();
    bool m_bStarted = false;
    core::UFOInfo* m_pSubscribed = nullptr;
};

}  // namespace progression

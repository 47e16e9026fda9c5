#pragma once
// The heads-up display of the main scene: the top bar, the bottom bar, the
// coin panel with the income per second, and the money counters window.
// The bars are windows that register themselves; UIHudHost builds them under
// the window container once the window manager is up.
#include <functional>
#include <string>
#include <vector>

#include "core/ui/UIBase.h"
#include "core/ui/UIIds.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace core {

class BaseScale;

// Shared rules of the HUD buttons: a button gated by the feature table
// ("config_viewOpen.json", by its object name) shows once the view guide
// opens it (without the tutorials: once the first track reaches the level or
// the prestige count of its row); a button whose window is still a stand-in
// answers with the "coming soon" toast.
struct HudButtons {
    // Whether the gate of a button name is open (true for ungated names).
    static bool IsOpen(const std::string& functionBtn);
    // The feature table's own rule (the answer while no view guide exists).
    static bool IsOpenByTable(const std::string& functionBtn);
    // Opens a window: through open (or, without one, the window's own
    // UIBase::OpenByPlayer) when it is a real window, else the toast.
    static void OpenOrSoon(eUIId id, const std::function<void(UIBase&)>& open);
    static bool IsStandIn(eUIId id);
    // Opens the cash shop at a group (core::ShopSeam's groups) through the
    // shop's seam; a window that is not the shop's own opens as a player's
    // button opens it, a stand-in says "coming soon".
    static void OpenShop(int group, bool isForceScroll);
    // Shows or hides each gated button of a bar (name = object name).
    static void RefreshGates(const std::vector<engine::ObjectRef<engine::Button>>& buttons);
};

class UITopButtons : public UIBase {
public:
    // The puzzle's scene, loaded by name in place of the idle game.
    static constexpr const char* PUZZLE_SCENE = "Game";
    engine::ObjectRef<engine::GameObject> _goUfoLocation;
    engine::ObjectRef<engine::Button> _btnPrestige, _btnRecharge, _btnSettings, _btnUfo, _btnPuzzle, _btnCheat;
    engine::ObjectRef<engine::Text> _txtStars;
    engine::ObjectRef<UIBase> m_uiPrestigePanel;
    bool _isShowDebugInfo = false;
    int m_nPlanetId = -1;

    void Start() override;
    void Update() override;
    void MainLoop();
    // Shows the UFO button exactly while an offer waits to be opened.
    void RefreshUfoButton();
    void OnClickButton_OpenPrestigePanel();
    void OnClickButton_OpenRechargeMain();
    void OnClickButton_OpenSettingsMain();
    void OnClickButtonUFO();
    void OnClickUnlockCarButton();
    void ShowCheatPanel();
    engine::Button* GetButtonPrestige() const { return _btnPrestige.Get(); }
    engine::GameObject* GetUfoLocation() const { return _goUfoLocation.Get(); }

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

class UIBottomButtonsContainer : public UIBase {
public:
    engine::ObjectRef<engine::Button> _btnOpenShoppinMall, _btnOpenItemBag, _btnOpenTask, _btnOpenBigMap, _btnOpebAdsMain,
        _btnActivity;
    engine::ObjectRef<engine::Text> _txtAdsLeftTime, _txtPromote, _txtFlagTaskCotent;
    engine::ObjectRef<engine::GameObject> _containerPromoteTitle, _flagTask;
    float m_fTimeElapse = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void UpdateTaskFlag();
    // Centres the open buttons on the bar, 140 pixels apart.
    void ArrangeButtons();
    static constexpr float kBottomSpacing = 140;
    void OnClickButton_OpenCheatPanel();  // the daily tasks
    void OnClickButton_OpenBigMapMain();
    void OnClickButton_OpenShoppinmallMain();
    void OnClickButton_OpenItemBagMain();
    void OnClickButton_OpenAdsMain();
    void OnClickButton_OpenActivityMain();
    engine::Text* GetAdsLeftTimeText() const { return _txtAdsLeftTime.Get(); }
    engine::GameObject* GetAdsPromoteTitleContainer() const { return _containerPromoteTitle.Get(); }
    engine::Button* GetOpenAdsMainButton() const { return _btnOpebAdsMain.Get(); }
    engine::Button* GetOpenBigMapButton() const { return _btnOpenBigMap.Get(); }

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

class UIDpsMain : public UIBase {
public:
    engine::ObjectRef<engine::Image> _imgCoinIcon;
    engine::ObjectRef<engine::Text> _txtCurTotalCoin, _txtDPS;
    engine::ObjectRef<BaseScale> _basescaleCoinIcon, _basescaleCoinText, _basescaleTotal;
    int m_nPlanetId = -1;
    bool m_bSpecialScale = false;

    void Start() override;
    void OnDestroy() override;
    void MainLoop();
    void HandleEvent_EnterPlanet(int planetId);
    void HandleEvent_CoinChanged(int planetId, double coins);
    void HandleEvent_DpsChanged(double dps);
    // A lap paid: the coin text pulses (not during the special pulse).
    void HandleEvent_TriggerMoney();
    void HandleEvent_FlyingCoinEnd();
    void BeginCoinSpecialScale();
    void SetCoinSpecialScale(bool b);
    void EndCoinSpecialScale();
    engine::Image* GetCoinIcon() const { return _imgCoinIcon.Get(); }
    engine::Image* GetCentralCoin() const { return _imgCoinIcon.Get(); }
    void SetCoinIcon(int planetId);

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

class MoneyCounter;

// The money counters window: the cash balance at the top bar's right end; a
// tap opens the cash shop.
class UIGeneralMoneyCounters_Main : public UIBase {
public:
    engine::ObjectRef<engine::Button> _btnRecharge;
    engine::ObjectRef<MoneyCounter> _cashCounter;
    engine::ObjectRef<engine::GameObject> _goCounters;
    float m_fTimeElapse = 0;
    void Start() override;
    void Update() override;
    // Shows the current cash when the counter shows something else.
    void Refresh();
    MoneyCounter* GetCashCounter() const { return _cashCounter.Get(); }
    void OnClickButton_OpenRechargeMain();
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

// Builds the HUD templates under the window container when it wakes (it is
// created after the window manager). Templates registered by other
// subsystems ("UI_CPos_Buttons_Container") are built too.
class UIHudHost : public engine::Behaviour {
public:
    void Awake() override;
    static void RegisterTemplates();
};

}  // namespace core

#pragma once
// The adventure window (window 115, opened from the big map): the list of
// offers on cards, or the running adventure with its countdown, the time-cut
// button (point 110) and its cooldown, and the re-roll by hand with its
// countdown. The rules are AdventureRules'; the window shows them and passes
// the player's presses on.
#include <map>
#include <string>
#include <vector>

#include "core/config/AdventureCfg.h"
#include "core/model/AdventureInfo.h"
#include "core/ui/UIBase.h"
#include "engine/Math.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace core {
class UIPriceLabel;
}

namespace progression {

class UIAdventureMain;

// One reward of a card: its icon and amount, or a question mark for an
// extra reward that shows only when collected.
class UIAdventureRewardCounter : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Image> _imgAvatar;
    engine::ObjectRef<engine::Text> _txtDesc, _txtNum, _txtQuestionMar;

    void Init(int nItemId, int nAmount, bool bHidden);
};

// A card: one offer (list state 0) or the running adventure (1 running,
// 2 finished).
class UIAdventureCounter : public engine::Behaviour {
public:
    std::vector<engine::ObjectRef<UIAdventureRewardCounter>> m_aryRewardCounters;
    engine::ObjectRef<engine::Text> _txtTitle, _txtTotalTime, _txtName, _txtBtnCollect, _txtGoto, _txtReduceTime,
        _txtReduceTime_ColdDown;
    engine::ObjectRef<engine::GameObject> _containerPlay;
    engine::ObjectRef<engine::Image> _imgQualityBg;
    engine::ObjectRef<engine::Button> _btnBeginAdventure, _btnWatchAds, _btnCollectRewards;
    int m_nCounterIndex = 0;
    engine::ObjectRef<UIAdventureMain> _uiAdventureMain;
    std::map<core::AdventureType, engine::Color> _nameColor;
    const core::AdventureCfg* m_Cfg = nullptr;
    int m_nStatus = 0;
    // The card's picture by quality: "<prefix><quality>".
    std::string m_strBgPrefix = "Res/Adventure/AdventureCounterBg";

    void Awake() override;
    void Start() override;
    void Init(const core::AdventureRewardInfo& offer, const core::AdventureCfg* row, int nStatus);
    void SetStatus(int nStatus);
    void UpdateMainCounting(int64_t nLeft);
    engine::Button* GetButtonBegin() const { return _btnBeginAdventure.Get(); }
    int GetStatus() const { return m_nStatus; }
    void OnClick_Begin();
    void OnClick_Collect();

private:
    void Bind();
    bool m_bBound = false;
};

class UIAdventureMain : public core::UIBase {
public:
    static constexpr const char* TEMPLATE = "Prefabs/UIPrefab/UI_Adventure_Main";
    static constexpr int LIST_CARDS = 3;
    static constexpr int REWARD_CELLS = 3;

    engine::ObjectRef<engine::GameObject> _subpanelAdventureList, _subpanelAdventuring;
    engine::ObjectRef<engine::Button> _btnWatchAds, _btnWatchAds_ColdDown, _btnRefresh, _btnClose;
    engine::ObjectRef<engine::Text> _txtResetLeftTime, _txtAdsColddownLeftTime, _txtReduceTime, _txtTitle;
    engine::ObjectRef<engine::GameObject> _objGroupTop;
    engine::ObjectRef<core::UIPriceLabel> _priceReduceTime;  // the time cut with the advert sign
    std::vector<engine::ObjectRef<UIAdventureCounter>> m_aryAdventureCounters;
    engine::ObjectRef<UIAdventureCounter> m_AdventuringCounter;
    core::AdventureInfo* m_modelAdventureInfo = nullptr;
    double m_dResetLeftTime = 0;
    double m_dWatchAdsLeftTime = 0;
    bool _bIsStated = false;
    std::vector<std::pair<int, int>> m_lstRewardList;

    static void RegisterTemplate();
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OpenAdventureMain();
    void OpenByPlayer() override { OpenAdventureMain(); }
    void CloseAdventureMain();
    void UpdateAdventureInfo();
    // The once-a-second tick; nothing while hidden.
    void MainLoop();
    void OpenSubPanel(int nIndex);
    UIAdventureCounter* GetBestQualityCounter() const;
    const core::AdventureRewardInfo* GetAdventureByIndex(int nIndex) const;
    int GetCurType() const;
    int GetCurTypes() const;
    bool IsAdventuring() const;
    bool IsCompleted() const;
    bool IfCanWatchAds() const { return m_dWatchAdsLeftTime <= 0; }
    static bool IsIdValid(int nId) { return nId >= 0; }
    void SetIdInvalid();

    // The rule operations, through AdventureRules.
    void DoRefresh();
    void BeginAdventure(int nIndex);
    void BeginCollect();
    void OnClick_WatchAds();
    void DoReduceTimeByWatchAds();
    void OnClickButton_RefreshAdventureList();

private:
    void Tick();
    void Refused();
    core::AdventureInfo* Model();
    bool m_bWasVisible = false;
};

}  // namespace progression

#pragma once
// The prestige overview (window 111): under a header per unlocked planet, one
// row per unlocked track with its offline income, coin multiplier, stars and
// next prestige price, whose button opens that track's prestige window. The
// rows exist only while the overview is open; they show the values of the
// moment it opened. Twenty frames after opening the list scrolls to the
// planet of the big map's page (or the one the trigger tips asked for).
#include <vector>

#include "core/services/ResourceManager.h"
#include "core/ui/UIBase.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace world {

class UIStars;
class UIPrestige;

class UIZengShouCounter : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Text> _txtPlanetAndDistrict, _txtDistrictRaise;
    engine::ObjectRef<UIStars> _preStart;
    engine::ObjectRef<engine::Image> _imgCoinIcon;
    engine::ObjectRef<engine::Text> _txtOfflineDps, _txtPrestigeRaiseTitle, _txtOfflineTitle, _txtBtnTitle;
    engine::ObjectRef<engine::Button> _btnRebuild;
    engine::ObjectRef<engine::Image> _btnRebuildImage;
    engine::ObjectRef<UIPrestige> m_uiPrestigePanel;
    engine::ObjectRef<engine::Text> _txtPestigeCost;
    engine::ObjectRef<engine::Image> _imgPrestigeCoinIcon;
    engine::ObjectRef<engine::GameObject> _groupPrestigeCost;
    int m_nTrackId = 0;
    int m_nPlanetId = 0;
    // Button label settings for a track below / at its maximum count.
    float m_fBtnTextPosY_NotMaxTimes = 3;
    int m_nBtnTextFontSize_NotMaxTimes = 34;
    float m_fBtnTextPosY_MaxTimes = 19;
    int m_nBtnTextFontSize_MaxTimes = 42;

    static constexpr const char* TEMPLATE_PATH = core::ResourceManager::ZENGSHOU_COUNTER_TEMPLATE;
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClick_ZengShou();
    void SetPlanetIdAndTrackId(int nPlanetId, int nTrackId);
    void SetTrackLevel(int nPrestigeTimes);
    // The button is only dimmed, never disabled; code 1 (maximum count) hides
    // the price and uses the maximum-count label settings.
    void SetButtonStatus(bool bEnabled, int nCode);
    int GetTrackId() const { return m_nTrackId; }
    int GetPlanetId() const { return m_nPlanetId; }

protected:
    void LookUpPrestigePanel();
};

// A planet's header row of the overview (its track id stays 0).
class PreZengshouTitle : public UIZengShouCounter {
public:
    engine::ObjectRef<engine::Image> _imgPlanetAvatar;
    engine::ObjectRef<engine::Text> _txtTitle;

    static constexpr const char* TEMPLATE_PATH = "Prefabs/UIPrefab/preZengShouPlanetTitle";
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

    void Start() override;
    void SetImageAvatar(int nPlanetId);
};

class UITracksManager : public core::UIBase {
public:
    static inline engine::Vec3 vecTempScale{1, 1, 1};
    bool _isMatched = false;
    engine::ObjectRef<engine::GameObject> _containerZengShouCounters, _objGroupTop, _objGroupScrollView, _objContent;
    engine::ObjectRef<engine::ScrollRect> _scrollRect;
    engine::ObjectRef<engine::GameObject> _viewPort;
    engine::ObjectRef<engine::Text> _txtTitle;
    std::vector<engine::ObjectRef<UIZengShouCounter>> _counterList;
    int _nUpdateCount = 0;
    int _toPlanetId = 0;
    engine::ObjectRef<engine::Button> _btnClose;

    static void RegisterTemplate();
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

    void Awake() override;
    void Start() override;
    void Update() override;

    void OpenTrackManageUI();
    // A player's button opens it through OpenTrackManageUI().
    void OpenByPlayer() override { OpenTrackManageUI(); }
    void CloseTrackManageUI();
    void UpdateTrackListInfo();
    // Scrolls to the planet's header (0: the last target, or the big map's
    // planet when none was chosen); nothing while the overview is hidden.
    void SetScrollPosition(int nPlanetId);
    const std::vector<engine::ObjectRef<UIZengShouCounter>>& Rows() const { return _counterList; }

private:
    void AddRow(UIZengShouCounter* row);
    void MatchScreen();
};

}  // namespace world

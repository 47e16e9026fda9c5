#pragma once
// The big map (window 106): one page per planet in a sideways page view, on
// each page one tile per track. A tile shows the track's picture, name, stars,
// its gain to collect (or that it is the current track) and the time left of
// its ad boost; a locked tile that can be bought shows its price. From here
// the player enters a track, unlocks a track or a planet after a
// confirmation, boosts all tracks of the shown planet or collects all their
// gains with an ad, and opens the prestige overview, the science tree and the
// adventures. While visible it refreshes itself once a second.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/ui/UIBase.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace core {
class PageView;
}

namespace world {

class District;
class MapManager;
class Planet;
class UIBigMapMain;
class UIBatCollectOfflineProfitMain;
class UIStars;
class UITracksManager;

// The track picture inside a tile (also used by the planet collection's rows).
class UIBlock : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Image> _imgMain, _imgFoundation;

    void SetColor(engine::Color c);
    // true: the grey "locked" look on the picture and its base; false: none.
    void SetMaterial(bool bGrey);
    void SetTrackInfo(int nTrackId);
};

// Tile backgrounds by state (index into m_aryFoundation).
enum class eBigMapTrackStatus : int { locked = 0, unocked = 1, cur = 2 };

class UIBigMapTrackInfo : public engine::Behaviour {
public:
    engine::Vec3 vecTempScale{1, 1, 1};
    engine::ObjectRef<engine::Button> _btnLock;
    engine::ObjectRef<engine::GameObject> _groupLock;
    engine::ObjectRef<engine::Image> _imgBlock_bg, _imgBlock_Main;
    engine::ObjectRef<engine::GameObject> _containerMainContent;
    engine::ObjectRef<UIBlock> _block;
    engine::ObjectRef<engine::GameObject> _Content, _containerUnLockPrice, _containerProfitAndTime,
        _subcontainerProfitAndTime;
    engine::ObjectRef<UIStars> _starsPrestige;
    engine::ObjectRef<engine::Text> _txtTrackName, _txtCurOfflineGain, _txtAdsProfitLeftTime, _txtIsCurTrack,
        _txtUnlockPrice, _txtUnlockPriceTitle;
    engine::ObjectRef<engine::Image> _imgUnlockCoinType, _imgProfitCoinType;
    engine::ObjectRef<engine::Text> _txtAdsPromote, _txtOfflineGain;
    engine::ObjectRef<engine::Button> _btnEnter;
    engine::ObjectRef<engine::GameObject> _goCurTrackRibbon;  // the plate behind _txtIsCurTrack
    District* m_District = nullptr;
    bool m_bCanUnlock = false;
    bool m_bLocked = true;
    float m_fBtnEnterShowTime = 0;
    engine::ObjectRef<UIBigMapMain> _uiBigMapMain;

    static constexpr float kEnterButtonSeconds = 1.5f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetTrack(District* track);
    void UpdateStarLevel();
    void SetLocked(bool bLocked);
    void SetCanUnlock(bool bCanUnlock);
    void SetPlanetUnlock(bool bUnlocked);
    void SetTextColorAndSize(bool bCurrent);
    void SetEnterButtonVisible(bool bVisible);
    bool IsEnterButtonVisible() const;
    void OnClickMe();
    void OnClick_Enter();
    District* GetTrack() const { return m_District; }
    // Which background the tile shows.
    eBigMapTrackStatus GetShownStatus() const { return m_eStatus; }

private:
    friend class UIBigMapMain;
    eBigMapTrackStatus m_eStatus = eBigMapTrackStatus::locked;
    bool m_bShownUnlocked = false;
};

class UIMainLand : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GameObject> _containerUITracks;
    std::map<int, engine::ObjectRef<UIBigMapTrackInfo>> m_dicUITrack;
    engine::ObjectRef<engine::Image> _imgMain;
    engine::ObjectRef<engine::GameObject> _containerUnlockPrice;
    engine::ObjectRef<engine::Text> _txtUnlockPrice;
    engine::ObjectRef<engine::Image> _imgUnlockIcon;
    engine::ObjectRef<engine::Text> _txtUnlockTitle;
    bool m_bLocked = true;
    int m_nPlanetId = 0;
    engine::ObjectRef<engine::Button> _btnClickMe;
    engine::ObjectRef<UIBigMapMain> _uiBigMapMain;
    bool m_bClickMe = false;
    std::vector<UIBigMapTrackInfo*> lstTmp;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Takes the tiles (children of the track container) in reverse child
    // order as tracks p * 10 + 1, p * 10 + 2, ...
    void SetPlanetId(int nPlanetId);
    void SetUnlockPrice(double dPrice, int nPlanetId);
    void SetUnlock(bool bUnlocked);
    void OnClickMe();
    UIBigMapTrackInfo* GetUITrackById(int nTrackId) const;
    int GetPlanetId() const { return m_nPlanetId; }
};

class UIBigMapMain : public core::UIBase {
public:
    engine::ObjectRef<core::PageView> _pageView;
    int _nCurrentPlanetId = 1;
    engine::ObjectRef<engine::GameObject> _containerUIMainLand;
    std::map<int, engine::ObjectRef<UIMainLand>> m_dicUIMainLand;
    engine::ObjectRef<engine::Text> _txtPlanetName;
    engine::ObjectRef<engine::GameObject> _objGroupTop;
    engine::ObjectRef<UITracksManager> m_uiTracksManager;
    engine::ObjectRef<core::UIBase> m_uiScienceTreeMain;
    engine::ObjectRef<UIBatCollectOfflineProfitMain> _subpanelBatCollectOffline;
    engine::ObjectRef<engine::Text> _txtPlanetName_BatCollectPanel;
    engine::ObjectRef<engine::Text> _txtPromote, _txtCollect, _txtScience, _txtZengshou, _txtAdventure;
    engine::ObjectRef<engine::Button> _btnAdventure, _btnTalent, _btnToLeft, _btnToRight, _btnBatPromote, _btnBatCollect;
    engine::ObjectRef<engine::Button> _btnZengshou, _btnClose;
    engine::Color m_colorBlackWhite{0.45f, 0.45f, 0.5f, 1.0f};
    // The grey look of a locked track's picture (greyscale drawing).
    bool m_matBlackWhite = true;
    std::vector<engine::SpritePtr> m_aryFoundation;
    float m_fOneSecLoopTimeElaspe = 0;
    District* m_districtToUnlock = nullptr;
    Planet* m_planetToUnlock = nullptr;
    std::vector<double> m_lstGainOfTrack;

    static constexpr int kAdsPointBatPromote = 108;
    static constexpr int kAdsPointBatCollect = 109;

    static void RegisterTemplate();
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OpenBigMap();
    // A player's button opens it through OpenBigMap().
    void OpenByPlayer() override { OpenBigMap(); }
    void CloseBigMap();
    void PageChanged(int index);
    void OnClickButton_SwitchPlanet(int offset);
    void PreUnLockDistrict(District* district);
    void PreUnlockPlanet(int nPlanetId);
    void OnClickButton_UnlockPlanetOrDistrict();
    void OnClickButton_BulkAdsPromote();
    void OnClickButton_BatCollectOfflineProfit();
    void OnClickButton_CloseBatCollectOfflineProfitPanel();
    void OnClickButton_OpenTrackManagePanel();
    void OnClickButton_CloseTrackManagerPanel();
    void OnClickButton_OpenScienceTreeMain();
    void OnClickButton_OpenAdventureMain();
    void CloseAllEnterButton(UIBigMapTrackInfo* except);
    UIBigMapTrackInfo* GetUITrack(int nPlanetId, int nTrackId) const;
    void UpdateUIPlanetsInfo();
    void UpdateUIDistrictsInfo();
    // The two offer labels with the factors the ads pay now.
    void UpdateOfferLabels();

    int GetCurrentPlanetId() const { return _nCurrentPlanetId; }
    UIMainLand* GetPage(int nPlanetId) const;
    // A tile or an enter button may act: no track or planet change is being
    // shown by the loading overlay (a tap that got through it would enter a
    // second track).
    static bool IsChangingTrack();

private:
    Planet* ShownPlanet() const;
    // Shows the rewarded ad of an offer for the shown planet; only a rewarded
    // ad runs onRewarded (with the window, the map and the planet's id).
    void ShowOffer(int adPoint, std::function<void(UIBigMapMain&, MapManager&, int)> onRewarded);
    void UpdateArrows();
    void BindButtons();
    bool m_bBound = false;
};

}  // namespace world

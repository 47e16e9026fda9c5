#include "world/UIBigMapMain.h"

#include <algorithm>

#include "core/services/AudioManager.h"
#include "core/config/Configures.h"
#include "core/seams/AdsSeam.h"
#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "core/ui/UICommonConfirm.h"
#include "core/ui/UIHud.h"
#include "core/ui/UILoading.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIWidgets.h"
#include "core/ui/ViewGuideScript.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/UI.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Boosts.h"
#include "world/Money.h"
#include "world/OfflineManager.h"
#include "world/Planet.h"
#include "world/UIBatCollectOfflineProfit.h"
#include "world/UIOfflineProfit.h"
#include "world/UIStars.h"
#include "world/UITracksManager.h"
#include "world/WindowParts.h"

namespace world {

using engine::Color;
using engine::TextAnchor;
using engine::UIFactory;
using namespace parts;

namespace {

constexpr float kTopHeight = 200;
constexpr float kPageHeight = 1240;
constexpr float kPageCentreY = 140;  // above the screen's centre: the offers sit below the pages
constexpr float kTileWidth = 320, kTileHeight = 400;
// The tile's title band, and the name's size when it fits the band.
constexpr float kNameBandWidth = 264;
constexpr int kNameFontSize = 28;

constexpr int kTileColumns = 3;

const Color kHighlight{0, 0.9150943f, 0.1545239f, 1};
const Color kGold = Color::FromRgb(0xFFD54A);

MapManager* Map() { return MapManager::GetInstance(); }

std::string PlanetName(int planetId) {
    const core::PlanetCfg* row = core::Configures::planet.Find(planetId);
    return row ? row->name : std::string();
}

engine::SpritePtr CoinIcon(int planetId) {
    auto* rm = core::ResourceManager::GetInstance();
    return rm ? rm->GetCoinSpriteByPlanetId(planetId, false) : nullptr;
}

int TracksOnPlanetRow(int planetId) {
    const core::PlanetCfg* row = core::Configures::planet.Find(planetId);
    return row ? (int)row->trackId.size() : 0;
}

// A round button with a pictogram and a caption under it.
engine::Button* RoundButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, const std::string& icon,
                            engine::ObjectRef<engine::Text>& caption) {
    engine::Button* b = PictureButton(name, parent, pos, {150, 150}, "Res/Main/button_round");
    Picture("Icon", b->gameObject(), {0, 6}, {110, 110}, icon);
    if (engine::Text* cap = CaptionOf(b)) {
        cap->gameObject()->SetAsLastSibling();
        if (auto* rt = cap->gameObject()->GetComponent<engine::RectTransform>()) {
            rt->SetSize({240, 46});
            rt->SetAnchoredPosition({0, -98});
        }
        cap->m_nFontSize = 32;
        caption = cap;
    }
    return b;
}

}  // namespace

// ============================================================ UIBlock

void UIBlock::SetColor(Color c) { parts::SetColor(_imgMain, c); }

void UIBlock::SetMaterial(bool bGrey) {
    if (engine::Image* i = _imgMain.Get()) i->m_bGreyscale = bGrey;
    if (engine::Image* i = _imgFoundation.Get()) i->m_bGreyscale = bGrey;
}

void UIBlock::SetTrackInfo(int nTrackId) { SetSprite(_imgMain, core::ResourceManager::GetBlockSprite(nTrackId)); }

// ============================================================ tile

void UIBigMapTrackInfo::Awake() {
    if (engine::Button* b = _btnLock.Get()) b->eventOnClick.Subscribe([this] { OnClickMe(); }, this);
    if (engine::Button* b = _btnEnter.Get()) b->eventOnClick.Subscribe([this] { OnClick_Enter(); }, this);
    SetEnterButtonVisible(false);
}

void UIBigMapTrackInfo::Start() {
    if (auto* mgr = core::UIManager::GetInstance()) _uiBigMapMain = mgr->GetUI<UIBigMapMain>(core::eUIId::bigmap_main);
    SetText(_txtUnlockPriceTitle, core::Configures::GetInfo(10010));
    SetText(_txtAdsPromote, core::Configures::GetInfo(10066));
    SetText(_txtOfflineGain, core::Configures::GetInfo(10067));
    SetText(_txtIsCurTrack, core::Configures::GetInfo(10003));
    if (engine::Text* cap = CaptionOf(_btnEnter.Get())) cap->SetText(core::Configures::GetInfo(10068));
}

void UIBigMapTrackInfo::OnDestroy() { m_District = nullptr; }

void UIBigMapTrackInfo::Update() {
    if (m_fBtnEnterShowTime <= 0) return;
    m_fBtnEnterShowTime -= engine::Time::DeltaTime();
    if (m_fBtnEnterShowTime <= 0) SetEnterButtonVisible(false);
}

void UIBigMapTrackInfo::SetTrack(District* track) {
    m_District = track;
    if (UIBlock* b = _block.Get()) b->SetTrackInfo(track ? track->GetId() : 0);
}

void UIBigMapTrackInfo::UpdateStarLevel() {
    if (UIStars* s = _starsPrestige.Get()) s->SetStarLevel(m_District ? m_District->GetPrestigeTimes() : 0);
}

void UIBigMapTrackInfo::SetLocked(bool bLocked) {
    m_bLocked = bLocked;
    if (!bLocked) SetActive(_containerUnLockPrice, false);
    SetActive(_containerProfitAndTime, !bLocked);
}

void UIBigMapTrackInfo::SetCanUnlock(bool bCanUnlock) {
    m_bCanUnlock = bCanUnlock;
    SetActive(_containerUnLockPrice, bCanUnlock);
}

void UIBigMapTrackInfo::SetPlanetUnlock(bool bUnlocked) {
    SetActive(_containerMainContent, bUnlocked);
    if (bUnlocked) {
        if (UIBlock* b = _block.Get()) b->SetColor(Color::White());
        parts::SetColor(_imgBlock_bg, Color::White());
    }
}

void UIBigMapTrackInfo::SetTextColorAndSize(bool bCurrent) {
    Color c = bCurrent ? kHighlight : Color::White();
    for (auto* t : {&_txtTrackName, &_txtCurOfflineGain, &_txtAdsProfitLeftTime, &_txtIsCurTrack, &_txtUnlockPrice,
                    &_txtAdsPromote})
        SetTextColor(*t, c);
    if (engine::GameObject* g = _containerMainContent.Get())
        g->GetTransform().SetLocalScale(bCurrent ? engine::Vec3{1.1f, 1.1f, 1} : engine::Vec3{1, 1, 1});
}

void UIBigMapTrackInfo::SetEnterButtonVisible(bool bVisible) {
    SetActiveOf(_btnEnter, bVisible);
    if (bVisible) {
        m_fBtnEnterShowTime = kEnterButtonSeconds;
        if (engine::Button* b = _btnEnter.Get()) b->gameObject()->SetAsLastSibling();
    } else {
        m_fBtnEnterShowTime = 0;
    }
}

bool UIBigMapTrackInfo::IsEnterButtonVisible() const { return IsActiveOf(_btnEnter); }

void UIBigMapTrackInfo::OnClickMe() {
    if (UIBigMapMain::IsChangingTrack()) return;
    UIBigMapMain* main = _uiBigMapMain.Get();
    if (main) main->CloseAllEnterButton(this);
    if (m_bShownUnlocked) {
        SetEnterButtonVisible(true);
    } else if (m_bCanUnlock && main) {
        main->PreUnLockDistrict(m_District);
    }
}

void UIBigMapTrackInfo::OnClick_Enter() {
    UIBigMapMain* main = _uiBigMapMain.Get();
    // Only from a shown map, and only once: the loading overlay of the first
    // entry covers the map, and a tap that still arrives must not start a
    // second change of track.
    if (!m_District || UIBigMapMain::IsChangingTrack() || (main && !main->IsVisible())) return;
    if (main) main->CloseAllEnterButton(nullptr);
    if (!m_District->IsCurTrack())
        if (core::UILoading* l = core::UILoading::GetInstance()) l->BeginProgress(1.5f);
    if (main) main->CloseBigMap();
    if (MapManager* map = Map()) map->EnterDistrict(m_District->GetPlanetId(), m_District->GetId(), false);
}

// ============================================================ planet page

void UIMainLand::Awake() {
    if (engine::Button* b = _btnClickMe.Get()) b->eventOnClick.Subscribe([this] { OnClickMe(); }, this);
}

void UIMainLand::Start() {
    if (auto* mgr = core::UIManager::GetInstance()) _uiBigMapMain = mgr->GetUI<UIBigMapMain>(core::eUIId::bigmap_main);
    SetText(_txtUnlockTitle, core::Configures::GetInfo(10010));
}

void UIMainLand::Update() {
    if (!m_bClickMe) return;
    m_bClickMe = false;
    if (m_bLocked)
        if (UIBigMapMain* main = _uiBigMapMain.Get()) main->PreUnlockPlanet(m_nPlanetId);
}

void UIMainLand::SetPlanetId(int nPlanetId) {
    m_nPlanetId = nPlanetId;
    m_dicUITrack.clear();
    lstTmp.clear();
    engine::GameObject* c = _containerUITracks.Get();
    if (!c) return;
    for (auto& ch : c->Children())
        if (auto* tile = ch->GetComponent<UIBigMapTrackInfo>()) lstTmp.push_back(tile);
    int k = 1;
    for (auto it = lstTmp.rbegin(); it != lstTmp.rend(); ++it, ++k) m_dicUITrack[nPlanetId * 10 + k] = *it;
}

void UIMainLand::SetUnlockPrice(double dPrice, int nPlanetId) {
    if (nPlanetId == 0) return;
    if (nPlanetId > 1) SetSprite(_imgUnlockIcon, CoinIcon(nPlanetId - 1));
    SetText(_txtUnlockPrice, core::OrbelMath::GetFormatMoney(dPrice, false));
}

void UIMainLand::SetUnlock(bool bUnlocked) {
    m_bLocked = !bUnlocked;
    SetActive(_containerUnlockPrice, m_bLocked);
    SetActiveOf(_btnClickMe, m_bLocked);
    parts::SetColor(_imgMain, bUnlocked ? Color::White() : Color::Black());
    for (auto& [id, ref] : m_dicUITrack)
        if (UIBigMapTrackInfo* tile = ref.Get()) tile->SetPlanetUnlock(bUnlocked);
}

void UIMainLand::OnClickMe() { m_bClickMe = true; }

UIBigMapTrackInfo* UIMainLand::GetUITrackById(int nTrackId) const {
    auto it = m_dicUITrack.find(nTrackId);
    UIBigMapTrackInfo* tile = it == m_dicUITrack.end() ? nullptr : it->second.Get();
    if (!tile) engine::Log::Error("error");
    return tile;
}

// ============================================================ window

void UIBigMapMain::RegisterTemplate() {
    std::string path = core::UIManager::GetUiPrefabNameById(core::eUIId::bigmap_main);
    if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, &UIBigMapMain::BuildTemplate);
}

namespace {

UIBigMapTrackInfo* BuildTile(engine::GameObject* parent, int trackId, engine::Vec2 pos) {
    engine::GameObject* go = UIFactory::CreateRect("Track" + std::to_string(trackId), parent, pos, {kTileWidth, kTileHeight});
    auto* tile = go->AddComponent<UIBigMapTrackInfo>();
    engine::GameObject* main = UIFactory::CreateRect("MainContent", go, {0, 0}, {kTileWidth, kTileHeight});
    tile->_containerMainContent = main;
    // The tile's own button is its background: a tap anywhere on the tile.
    engine::Button* lock = PictureButton("BtnLock", main, {0, 0}, {kTileWidth, kTileHeight}, "Res/BigMap/foundation_locked");
    tile->_btnLock = lock;
    // The hint tips know the tiles' buttons by this name.
    core::ViewGuideScript::Attach(lock, core::ViewGuideScript::LinkType::BigMapTrackInfo, tile);
    tile->_imgBlock_bg = lock->gameObject()->GetComponent<engine::Image>();
    engine::GameObject* blockGo = UIFactory::CreateRect("Block", main, {0, 22}, {160, 210});
    auto* block = blockGo->AddComponent<UIBlock>();
    block->_imgFoundation = Picture("Foundation", blockGo, {6, -8}, {166, 216}, "", Color(0, 0, 0, 0.35f));
    block->_imgMain = Picture("BlockMain", blockGo, {0, 0}, {160, 210});
    tile->_block = block;
    tile->_imgBlock_Main = block->_imgMain;
    // The name stands on one line inside the tile's title band, clear of the
    // current tile's frame; a long one is drawn smaller (down to 16 px) to fit.
    tile->_txtTrackName = Label("TrackName", main, {0, 167}, {kNameBandWidth, 36}, kNameFontSize, TextAnchor::MiddleCenter,
                                Color::White(), true);
    if (engine::Text* t = tile->_txtTrackName.Get()) {
        t->m_bWrap = false;
        t->m_nMinFontSize = 16;
    }

    engine::GameObject* content = UIFactory::CreateRect("Content", main, {0, 0}, {kTileWidth, kTileHeight});
    tile->_Content = content;
    tile->_starsPrestige = UIStars::CreateRow("Stars", content, {0, 136}, 5, 34, false);
    engine::Image* ribbon = Picture("CurTrack", content, {0, -78}, {220, 52}, "Res/BigMap/ribbon_current");
    tile->_goCurTrackRibbon = ribbon->gameObject();
    tile->_txtIsCurTrack = Label("TxtIsCurTrack", ribbon->gameObject(), {0, 2}, {200, 44}, 28, TextAnchor::MiddleCenter,
                                 Color::White(), true);

    engine::GameObject* profit = UIFactory::CreateRect("ProfitAndTime", main, {0, -140}, {kTileWidth, 110});
    tile->_containerProfitAndTime = profit;
    // Clear of the coin icon on its left, room for the longest money text.
    tile->_txtCurOfflineGain = Label("CurOfflineGain", profit, {34, 6}, {226, 44}, 30, TextAnchor::MiddleLeft,
                                     Color::White(), true);
    engine::GameObject* sub = UIFactory::CreateRect("SubProfitAndTime", profit, {0, 0}, {kTileWidth, 110});
    tile->_subcontainerProfitAndTime = sub;
    tile->_imgProfitCoinType = Picture("ProfitCoinType", sub, {-120, 6}, {40, 40});
    tile->_txtOfflineGain = Label("OfflineGainTitle", sub, {0, 38}, {300, 26}, 20, TextAnchor::MiddleCenter,
                                  Color(0.85f, 0.9f, 1.0f, 1.0f));
    // The boost line: its title and its time side by side, each in its half.
    tile->_txtAdsPromote = Label("AdsPromote", sub, {-76, -32}, {132, 34}, 20, TextAnchor::MiddleLeft);
    tile->_txtAdsProfitLeftTime = Label("AdsProfitLeftTime", sub, {68, -32}, {148, 34}, 22, TextAnchor::MiddleLeft,
                                        Color::White(), true);

    engine::GameObject* price = UIFactory::CreateRect("UnLockPrice", main, {0, -150}, {kTileWidth, 100});
    tile->_containerUnLockPrice = price;
    tile->_txtUnlockPriceTitle = Label("UnlockPriceTitle", price, {0, 24}, {300, 36}, 28, TextAnchor::MiddleCenter, kGold, true);
    tile->_imgUnlockCoinType = Picture("UnlockCoinType", price, {-96, -20}, {44, 44});
    tile->_txtUnlockPrice = Label("UnlockPrice", price, {30, -20}, {220, 44}, 32, TextAnchor::MiddleCenter, Color::White(), true);
    engine::Image* badge = Picture("GroupLock", main, {0, 22}, {110, 110}, "Res/BigMap/lock_badge");
    tile->_groupLock = badge->gameObject();

    engine::Button* enter = PictureButton("BtnEnter", go, {0, -150}, {250, 96}, "Res/Common/green_button_bg", 40);
    tile->_btnEnter = enter;
    (void)trackId;
    return tile;
}

UIMainLand* BuildPage(engine::GameObject* parent, int planetId, int tiles, float x) {
    engine::GameObject* go = UIFactory::CreateRect("Planet" + std::to_string(planetId), parent, {x, 0}, {1080, kPageHeight},
                                                   {0, 0.5f}, {0, 0.5f});
    auto* page = go->AddComponent<UIMainLand>();
    page->_imgMain = Picture("PlanetPicture", go, {0, 420}, {380, 380}, "Res/BigMap/planet_" + std::to_string(planetId));
    engine::GameObject* tracks = UIFactory::CreateRect("Tracks", go, {0, 0}, {1080, kPageHeight});
    page->_containerUITracks = tracks;
    // Children in reverse: the last child is the planet's first track.
    for (int j = 0; j < tiles; ++j) {
        int k = tiles - 1 - j;  // place of the track on its planet, from 0
        float tx = ((float)(k % kTileColumns) - 1.0f) * (kTileWidth + 30);
        float ty = 15 - (float)(k / kTileColumns) * (kTileHeight + 22);
        BuildTile(tracks, planetId * 10 + k + 1, {tx, ty});
    }
    // A locked planet: the whole page is its tap area, over the empty tiles.
    engine::Button* click = UIFactory::CreateButton("BtnClickMe", go, {0, 0}, {1080, kPageHeight}, Color(0, 0, 0, 0.25f), "");
    page->_btnClickMe = click;
    core::ViewGuideScript::Attach(click, core::ViewGuideScript::LinkType::MainLand, page);
    engine::GameObject* price = UIFactory::CreateRect("UnlockPrice", go, {0, 420}, {520, 200});
    page->_containerUnlockPrice = price;
    Picture("Back", price, {0, 0}, {520, 200}, "", Color(0.04f, 0.07f, 0.13f, 0.75f));
    page->_txtUnlockTitle = Label("UnlockTitle", price, {0, 50}, {480, 60}, 44, TextAnchor::MiddleCenter, kGold, true);
    page->_imgUnlockIcon = Picture("UnlockIcon", price, {-150, -30}, {70, 70});
    page->_txtUnlockPrice = Label("UnlockPrice", price, {40, -30}, {340, 70}, 50, TextAnchor::MiddleCenter, Color::White(), true);
    return page;
}

}  // namespace

engine::GameObject* UIBigMapMain::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIBigMapMain>("UI_BigMap_Main", "UIBigMapMain", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    engine::Image* bg = UIFactory::CreateImage("Bg", c, {0, 0}, {1080, 1920}, Color::White(),
                                               engine::Resources::LoadSprite("Res/BigMap/bigmap_bg"));
    if (auto* rt = bg->gameObject()->GetComponent<engine::RectTransform>()) rt->Stretch();
    bg->m_bRaycastTarget = true;  // the map covers the field

    // The pages: one per planet row, side by side in the pager's content.
    int planets = (int)core::Configures::planet.size();
    engine::ScrollRect* sr = UIFactory::CreateScrollView("PageView", c, {0, kPageCentreY}, {1080, kPageHeight}, false);
    if (auto* img = sr->gameObject()->GetComponent<engine::Image>()) img->m_color = Color(0, 0, 0, 0);
    sr->m_bVertical = false;
    sr->m_bHorizontal = true;
    engine::RectTransform* content = sr->Content();
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetSize({1080.0f * (float)std::max(planets, 1), kPageHeight});
    content->SetAnchoredPosition({0, 0});
    w->_containerUIMainLand = content->Owner();
    int i = 0;
    for (const auto& [id, row] : core::Configures::planet) {
        BuildPage(content->Owner(), id, std::max(TracksOnPlanetRow(id), 1), 540.0f + 1080.0f * (float)i);
        ++i;
    }
    auto* pv = sr->gameObject()->AddComponent<core::PageView>();
    pv->m_fSensitivity = 1.5f;
    w->_pageView = pv;

    // Placed from the canvas centre: a template is built before its window
    // is put under the full-screen container.
    engine::GameObject* top = UIFactory::CreateRect("GroupTop", c, {0, 960 - kTopHeight * 0.5f}, {1080, kTopHeight});
    w->_objGroupTop = top;
    Picture("Back", top, {0, 0}, {1080, kTopHeight}, "", Color(0.04f, 0.07f, 0.13f, 0.75f));
    w->_txtPlanetName = Label("PlanetName", top, {0, 0}, {640, 100}, 64, TextAnchor::MiddleCenter, kGold, true);
    w->_btnClose = PictureButton("BtnClose", top, {450, 0}, {130, 130}, "Res/Common/btn_close");

    engine::Button* left = PictureButton("BtnToLeft", c, {-478, kPageCentreY + 420}, {110, 110}, "Res/BigMap/arrow_left");
    engine::Button* right = PictureButton("BtnToRight", c, {478, kPageCentreY + 420}, {110, 110}, "Res/BigMap/arrow_right");
    w->_btnToLeft = left;
    w->_btnToRight = right;

    // The offers and the feature buttons under the pages.
    engine::GameObject* bottom = UIFactory::CreateRect("GroupBottom", c, {0, -960 + 240}, {1080, 480});
    Picture("Back", bottom, {0, 0}, {1080, 480}, "", Color(0.04f, 0.07f, 0.13f, 0.6f));
    engine::Button* promote = PictureButton("BtnBatPromote", bottom, {-262, 150}, {480, 136}, "Res/Common/button_watch_ads_free", 40);
    engine::Button* collect = PictureButton("BtnBatCollect", bottom, {262, 150}, {480, 136}, "Res/Common/button_watch_ads_free", 40);
    w->_btnBatPromote = promote;
    w->_btnBatCollect = collect;
    for (engine::Button* b : {promote, collect}) {
        // The advert mark on the left of each offer.
        Picture("AdIcon", b->gameObject(), {-178, 4}, {84, 84}, "Res/Common/icon_watch_ads");
        if (engine::Text* cap = CaptionOf(b))
            if (auto* rt = cap->gameObject()->GetComponent<engine::RectTransform>()) {
                rt->SetSize({360, 80});
                rt->SetAnchoredPosition({40, 4});
            }
    }
    w->_txtPromote = CaptionOf(promote);
    w->_txtCollect = CaptionOf(collect);
    w->_btnZengshou = RoundButton("BtnZengshou", bottom, {-300, -50}, "Res/Main/icon_prestige", w->_txtZengshou);
    w->_btnTalent = RoundButton("BtnTalent", bottom, {0, -50}, "Res/BigMap/icon_science", w->_txtScience);
    w->_btnAdventure = RoundButton("BtnAdventure", bottom, {300, -50}, "Res/BigMap/icon_adventure", w->_txtAdventure);
    for (engine::Button* b : {w->_btnZengshou.Get(), w->_btnTalent.Get(), w->_btnAdventure.Get()}) core::ViewGuideScript::Attach(b);
    using Clip = core::AudioManager::eSe_New;
    core::AudioManager::BindClickSound(w->_btnZengshou.Get(), Clip::SaiDaoGuanLiAnNiu);
    core::AudioManager::BindClickSound(w->_btnTalent.Get(), Clip::KeYanZhongXinAnNiu);
    core::AudioManager::BindClickSound(w->_btnAdventure.Get(), Clip::TanXianAnNiu);

    int rows = 1;
    for (const auto& [id, row] : core::Configures::planet) rows = std::max(rows, (int)row.trackId.size());
    UIBatCollectOfflineProfitMain* panel = UIBatCollectOfflineProfitMain::Create(c, rows);
    w->_subpanelBatCollectOffline = panel;
    w->_txtPlanetName_BatCollectPanel = panel->_txtPlanetName;

    w->m_aryFoundation = {engine::Resources::LoadSprite("Res/BigMap/foundation_locked"),
                          engine::Resources::LoadSprite("Res/BigMap/foundation_unlocked"),
                          engine::Resources::LoadSprite("Res/BigMap/foundation_cur")};
    return w->gameObject();
}

void UIBigMapMain::Awake() {
    BindButtons();
}

void UIBigMapMain::BindButtons() {
    if (m_bBound) return;
    m_bBound = true;
    auto bind = [this](const engine::ObjectRef<engine::Button>& b, std::function<void()> fn) {
        if (engine::Button* btn = b.Get()) btn->eventOnClick.Subscribe(std::move(fn), this);
    };
    bind(_btnClose, [this] { CloseBigMap(); });
    bind(_btnToLeft, [this] { OnClickButton_SwitchPlanet(-1); });
    bind(_btnToRight, [this] { OnClickButton_SwitchPlanet(1); });
    bind(_btnBatPromote, [this] { OnClickButton_BulkAdsPromote(); });
    bind(_btnBatCollect, [this] { OnClickButton_BatCollectOfflineProfit(); });
    bind(_btnZengshou, [this] { OnClickButton_OpenTrackManagePanel(); });
    bind(_btnTalent, [this] { OnClickButton_OpenScienceTreeMain(); });
    bind(_btnAdventure, [this] { OnClickButton_OpenAdventureMain(); });
    if (UIBatCollectOfflineProfitMain* p = _subpanelBatCollectOffline.Get())
        bind(p->_btnOK, [this] { OnClickButton_CloseBatCollectOfflineProfitPanel(); });
}

void UIBigMapMain::Start() {
    UIBase::Start();
    int id = 1;
    if (engine::GameObject* c = _containerUIMainLand.Get())
        for (auto& ch : c->Children())
            if (auto* page = ch->GetComponent<UIMainLand>()) {
                page->SetPlanetId(id);
                m_dicUIMainLand[id] = page;
                ++id;
            }
    if (auto* mgr = core::UIManager::GetInstance()) {
        m_uiScienceTreeMain = mgr->GetUI(core::eUIId::science_tree_main);
        m_uiTracksManager = mgr->GetUI<UITracksManager>(core::eUIId::tracks_manager);
    }
    if (core::PageView* pv = _pageView.Get()) {
        pv->InitPages();
        pv->m_fnOnPageChanged = [this](int index) { PageChanged(index); };
    }
    if (engine::GameObject* top = _objGroupTop.Get()) MatchScreenTop(top, kTopHeight * 0.5f);
    SetText(_txtScience, core::Configures::GetInfo(10063));
    SetText(_txtZengshou, core::Configures::GetInfo(10064));
    SetText(_txtAdventure, core::Configures::GetInfo(10065));
    if (auto* mgr = core::UIManager::GetInstance()) {
        mgr->AddAdsStatusComponet(kAdsPointBatPromote, _btnBatPromote.Get(), core::eUIId::bigmap_main);
        mgr->AddAdsStatusComponet(kAdsPointBatCollect, _btnBatCollect.Get(), core::eUIId::bigmap_main);
    }
}

void UIBigMapMain::OnDestroy() {
    m_districtToUnlock = nullptr;
    m_planetToUnlock = nullptr;
}

void UIBigMapMain::UpdateOfferLabels() {
    SetText(_txtPromote, core::Configures::GetInfo(10061) + " x" + UIOfflineProfit::FormatMultiple(Boosts::AdsPromote()));
    SetText(_txtCollect, core::Configures::GetInfo(10062) + " x" + UIOfflineProfit::FormatMultiple(OfflineManager::GetAdsPromote()));
}

void UIBigMapMain::Update() {
    if (!m_bVisible) return;
    m_fOneSecLoopTimeElaspe += engine::Time::DeltaTime();
    if (m_fOneSecLoopTimeElaspe < 1.0f) return;
    m_fOneSecLoopTimeElaspe = 0;
    UpdateUIPlanetsInfo();
    UpdateUIDistrictsInfo();
    UpdateOfferLabels();
}

bool UIBigMapMain::IsChangingTrack() {
    core::UILoading* l = core::UILoading::GetInstance();
    return l && l->m_bProgressing;
}

void UIBigMapMain::OpenBigMap() {
    SetVisible(true, false);
    UpdateUIPlanetsInfo();
    UpdateUIDistrictsInfo();
    UpdateOfferLabels();
    MapManager* map = Map();
    Planet* cur = map ? map->GetCurPlanet() : nullptr;
    if (core::PageView* pv = _pageView.Get()) pv->pageTo(cur ? cur->GetId() - 1 : 0);
    UpdateArrows();
    core::Ads().ShowBanner(false);
}

void UIBigMapMain::CloseBigMap() {
    SetVisible(false, true);
    core::Ads().ShowBanner(true);
}

void UIBigMapMain::PageChanged(int index) {
    int planets = (int)core::Configures::planet.size();
    _nCurrentPlanetId = std::clamp(index + 1, 1, std::max(planets, 1));
    UpdateUIPlanetsInfo();
    UpdateArrows();
}

void UIBigMapMain::UpdateArrows() {
    SetActiveOf(_btnToLeft, true);
    SetActiveOf(_btnToRight, true);
    core::PageView* pv = _pageView.Get();
    int index = pv ? pv->getCurrentPageIndex() : 0;
    if (index == 0) SetActiveOf(_btnToLeft, false);
    else if (pv && index == pv->getPageCount() - 1) SetActiveOf(_btnToRight, false);
}

void UIBigMapMain::OnClickButton_SwitchPlanet(int offset) {
    core::PageView* pv = _pageView.Get();
    if (!pv) return;
    int index = pv->getCurrentPageIndex();
    engine::Log::Info("currentIndex======= " + std::to_string(index));
    int next = index + offset;
    if (next < 0 || next >= pv->getPageCount()) {
        engine::Log::Error("BigMap Switch Page Error Index: " + std::to_string(next));
        return;
    }
    pv->SnapTo(next);
    UpdateArrows();
}

void UIBigMapMain::PreUnLockDistrict(District* district) {
    if (!district) return;
    m_districtToUnlock = district;
    m_planetToUnlock = nullptr;
    const core::TrackCfg* cfg = core::Configures::track.Find(district->GetId());
    double cost = cfg ? cfg->unlockCost : 0.0;
    if (core::UICommonConfirm* box = core::UICommonConfirm::GetInstance())
        box->OpenUnlockBox(core::Configures::GetInfo(11013), core::OrbelMath::GetFormatMoney(cost, false),
                           CoinIcon(district->GetPlanetId()), [this] { OnClickButton_UnlockPlanetOrDistrict(); });
}

void UIBigMapMain::PreUnlockPlanet(int nPlanetId) {
    MapManager* map = Map();
    if (!map) return;
    auto* p = map->GetPlanetDic().Find(nPlanetId);
    auto* q = map->GetPlanetDic().Find(nPlanetId - 1);
    if (!p || !q) {
        engine::Log::Error("error");
        return;
    }
    Planet* prev = *q;
    if (!prev->IsUnlocked()) {
        Money::ShowMsg(12005, core::Configures::GetInfo(12005, PlanetName(prev->GetId())));
        return;
    }
    if (!prev->IsAllTrackUnlocked()) {
        Money::ShowMsg(12004, core::Configures::GetInfo(12004, PlanetName(prev->GetId())));
        return;
    }
    m_planetToUnlock = *p;
    m_districtToUnlock = nullptr;
    if (core::UICommonConfirm* box = core::UICommonConfirm::GetInstance())
        box->OpenUnlockBox(core::Configures::GetInfo(11014), core::OrbelMath::GetFormatMoney((*p)->GetUnlockCoinCost(), false),
                           CoinIcon(nPlanetId - 1), [this] { OnClickButton_UnlockPlanetOrDistrict(); });
}

void UIBigMapMain::OnClickButton_UnlockPlanetOrDistrict() {
    MapManager* map = Map();
    if (!map) return;
    if (m_districtToUnlock) map->UnLockDistrict(m_districtToUnlock->GetPlanetId(), m_districtToUnlock->GetId());
    else if (m_planetToUnlock) map->UnLockPlanet(m_planetToUnlock->GetId());
}

Planet* UIBigMapMain::ShownPlanet() const {
    MapManager* map = Map();
    auto* found = map ? map->GetPlanetDic().Find(_nCurrentPlanetId) : nullptr;
    return found ? *found : nullptr;
}

void UIBigMapMain::ShowOffer(int adPoint, std::function<void(UIBigMapMain&, MapManager&, int)> onRewarded) {
    Planet* planet = ShownPlanet();
    if (!planet) return;
    int planetId = planet->GetId();
    // The callback is dropped with the window; the map may be gone too.
    core::Ads().Show(
        adPoint,
        [this, planetId, onRewarded = std::move(onRewarded)](core::AdState state) {
            MapManager* m = Map();
            if (state == core::AdState::Rewarded && m && m->GetPlanetDic().Find(planetId)) onRewarded(*this, *m, planetId);
        },
        gameObject());
}

void UIBigMapMain::OnClickButton_BulkAdsPromote() {
    Planet* planet = ShownPlanet();
    if (!planet) return;
    if (!planet->IsAllTrackUnlocked()) {
        Money::ShowMsg(12004, core::Configures::GetInfo(12004, PlanetName(planet->GetId())));
        return;
    }
    ShowOffer(kAdsPointBatPromote, [](UIBigMapMain& w, MapManager& m, int planetId) {
        m.PromoteTracksOfThisPlanet(planetId);
        (*m.GetPlanetDic().Find(planetId))->AllTrackAdsLoop();
        w.UpdateUIDistrictsInfo();
    });
}

void UIBigMapMain::OnClickButton_BatCollectOfflineProfit() {
    Planet* planet = ShownPlanet();
    if (!planet) return;
    if (planet->GetUnlockedTrackNum() <= 1) {
        Money::ShowMsg(11027, core::Configures::GetInfo(11027));
        return;
    }
    ShowOffer(kAdsPointBatCollect, [](UIBigMapMain& w, MapManager& m, int planetId) {
        w.m_lstGainOfTrack.clear();
        std::string title, value, total;
        double paid = m.CollectAllCoinGain(2, planetId, title, value, total, w.m_lstGainOfTrack);
        if (UIBatCollectOfflineProfitMain* panel = w._subpanelBatCollectOffline.Get()) {
            panel->SetVisible(true);
            panel->UpdateBatCollectResultInfo(planetId, paid, w.m_lstGainOfTrack);
        }
        w.UpdateUIDistrictsInfo();
    });
}

void UIBigMapMain::OnClickButton_CloseBatCollectOfflineProfitPanel() {
    if (UIBatCollectOfflineProfitMain* p = _subpanelBatCollectOffline.Get()) p->SetVisible(false);
}

void UIBigMapMain::OnClickButton_OpenTrackManagePanel() {
    if (UITracksManager* t = m_uiTracksManager.Get()) t->OpenTrackManageUI();
}

void UIBigMapMain::OnClickButton_CloseTrackManagerPanel() {
    if (UITracksManager* t = m_uiTracksManager.Get()) t->CloseTrackManageUI();
}

// The science tree and the adventures open through their windows' own
// opening steps once they exist; until then their buttons say "coming soon".
void UIBigMapMain::OnClickButton_OpenScienceTreeMain() {
    core::HudButtons::OpenOrSoon(core::eUIId::science_tree_main, nullptr);
}

void UIBigMapMain::OnClickButton_OpenAdventureMain() {
    core::HudButtons::OpenOrSoon(core::eUIId::adventure_main, nullptr);
}

void UIBigMapMain::CloseAllEnterButton(UIBigMapTrackInfo* except) {
    for (auto& [pid, ref] : m_dicUIMainLand)
        if (UIMainLand* page = ref.Get())
            for (auto& [tid, tref] : page->m_dicUITrack)
                if (UIBigMapTrackInfo* tile = tref.Get(); tile && tile != except) tile->SetEnterButtonVisible(false);
}

UIMainLand* UIBigMapMain::GetPage(int nPlanetId) const {
    auto it = m_dicUIMainLand.find(nPlanetId);
    return it == m_dicUIMainLand.end() ? nullptr : it->second.Get();
}

UIBigMapTrackInfo* UIBigMapMain::GetUITrack(int nPlanetId, int nTrackId) const {
    UIMainLand* page = GetPage(nPlanetId);
    if (!page) {
        engine::Log::Error("error");
        return nullptr;
    }
    return page->GetUITrackById(nTrackId);
}

void UIBigMapMain::UpdateUIPlanetsInfo() {
    SetText(_txtPlanetName, PlanetName(_nCurrentPlanetId));
    SetText(_txtPlanetName_BatCollectPanel, PlanetName(_nCurrentPlanetId));
    MapManager* map = Map();
    if (!map) return;
    for (const auto& [id, planet] : map->GetPlanetDic()) {
        UIMainLand* page = GetPage(id);
        if (!page) continue;
        page->SetUnlockPrice(planet->GetUnlockCoinCost(), id);
        page->SetUnlock(planet->IsUnlocked());
    }
}

void UIBigMapMain::UpdateUIDistrictsInfo() {
    MapManager* map = Map();
    if (!map) return;
    auto foundation = [this](eBigMapTrackStatus s) {
        size_t i = (size_t)s;
        return i < m_aryFoundation.size() ? m_aryFoundation[i] : nullptr;
    };
    for (const auto& [pid, planet] : map->GetPlanetDic()) {
        UIMainLand* page = GetPage(pid);
        if (!page) continue;
        bool first = true;
        for (const auto& [tid, track] : planet->GetTrackDic()) {
            auto it = page->m_dicUITrack.find(tid);
            UIBigMapTrackInfo* tile = it == page->m_dicUITrack.end() ? nullptr : it->second.Get();
            if (!tile) {
                first = false;
                continue;
            }
            tile->SetTrack(track);
            tile->UpdateStarLevel();
            District* prev = track->GetMyPrevTrack();
            bool shownUnlocked = first ? planet->IsUnlocked() : track->IsUnlocked();
            bool prevUnlocked = first || (prev && prev->IsUnlocked());
            first = false;
            tile->m_bShownUnlocked = shownUnlocked;
            SetActive(tile->_groupLock, false);
            SetActive(tile->_Content, false);
            const core::TrackCfg* cfg = core::Configures::track.Find(tid);
            SetText(tile->_txtTrackName, cfg ? cfg->name : std::string());
            UIBlock* block = tile->_block.Get();
            if (shownUnlocked) {
                if (block) {
                    block->SetColor(Color::White());
                    block->SetMaterial(false);
                }
                tile->SetLocked(false);
                tile->m_bCanUnlock = false;
                SetActive(tile->_Content, true);
                tile->m_eStatus = track->IsCurTrack() ? eBigMapTrackStatus::cur : eBigMapTrackStatus::unocked;
            } else {
                if (block) {
                    block->SetColor(m_colorBlackWhite);
                    block->SetMaterial(m_matBlackWhite);
                }
                tile->SetLocked(true);
                if (prevUnlocked && planet->IsUnlocked()) {
                    tile->SetCanUnlock(true);
                    SetActive(tile->_groupLock, true);
                    SetText(tile->_txtUnlockPrice, core::OrbelMath::GetFormatMoney(cfg ? cfg->unlockCost : 0.0, false));
                } else {
                    tile->SetCanUnlock(false);
                }
                tile->m_eStatus = eBigMapTrackStatus::locked;
                SetSprite(tile->_imgUnlockCoinType, CoinIcon(pid));
            }
            SetSprite(tile->_imgBlock_bg, foundation(tile->m_eStatus));
            double left = track->GetAdsLeftTime();
            SetText(tile->_txtAdsProfitLeftTime, left > 0 ? core::OrbelMath::FormatTime((int)left, false)
                                                          : core::Configures::GetInfo(10028));
            // The current track says so once, on its ribbon: the gain line
            // keeps the word but is not shown beside it.
            if (track->IsCurTrack()) {
                SetActive(tile->_subcontainerProfitAndTime, false);
                SetText(tile->_txtCurOfflineGain, core::Configures::GetInfo(10003));
                if (engine::Text* t = tile->_txtCurOfflineGain.Get()) t->gameObject()->SetActive(false);
                SetText(tile->_txtIsCurTrack, core::Configures::GetInfo(10003));
                tile->SetTextColorAndSize(true);
                SetActive(tile->_goCurTrackRibbon, true);
            } else {
                SetText(tile->_txtCurOfflineGain, core::OrbelMath::GetFormatMoney(track->GetCurGainToCollect(), false));
                if (engine::Text* t = tile->_txtCurOfflineGain.Get()) t->gameObject()->SetActive(true);
                SetActive(tile->_subcontainerProfitAndTime, true);
                if (block) block->gameObject()->SetActive(true);
                tile->SetTextColorAndSize(false);
                SetActive(tile->_goCurTrackRibbon, false);
                SetSprite(tile->_imgProfitCoinType, CoinIcon(pid));
            }
        }
    }
}

}  // namespace world

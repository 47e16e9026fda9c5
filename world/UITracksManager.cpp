/*
 * Builds the prestige overview from code templates and fills it from the map's unlocked planets
 * and tracks. Opening resets the frame count and the scroll target, then appends headers and rows
 * to _counterList, parented under the scroll content in the same order. Update counts visible
 * frames: the first lays the list out, the twentieth scrolls to the target's header. Headers
 * derive from the row class, so both kinds share the list, and a track id of 0 tells a header
 * apart. Closing destroys the rows and empties the list, which the next fill appends to.
 */
#include "world/UITracksManager.h"

#include <algorithm>

#include "core/services/AudioManager.h"
#include "core/config/Configures.h"
#include "core/ui/ViewGuideScript.h"
#include "core/services/OrbelMath.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/UI.h"
#include "world/Boosts.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Planet.h"
#include "world/UIBigMapMain.h"
#include "world/UIPrestige.h"
#include "world/UIStars.h"
#include "world/WindowParts.h"

namespace world {

using engine::Color;
using engine::TextAnchor;
using engine::UIFactory;
using namespace parts;

namespace {

// kTopHeight sizes both the template and the later screen matching, so the top bar and the scroll
// view keep meeting at one edge when it changes.
constexpr float kRowWidth = 1000, kRowHeight = 230, kHeaderHeight = 160, kTopHeight = 220;

// The reference point of an element: its horizontal centre on its top edge,
// in world space.
engine::Vec3 TopCentre(engine::RectTransform* rt) {
    engine::Vec2 size = rt->Size(), pivot = rt->Pivot();
    engine::Vec3 local = rt->GetTransform().LocalPosition();
    // The offset runs from the pivot to half the width and the full height. An unscaled 1000 x 160
    // header with a centred pivot gets (0, 80) added; with its pivot on the bottom edge it would
    // get (0, 160).
    engine::Vec3 p{local.x + (0.5f - pivot.x) * size.x, local.y + (1 - pivot.y) * size.y, local.z};
    engine::GameObject* parent = rt->Owner()->Parent();
    // The local position is relative to the parent, whose transform takes it to world space; an
    // element without a parent is already there.
    return parent ? parent->GetTransform().TransformPoint(p) : p;
}

}  // namespace

// ============================================================ track row

engine::GameObject* UIZengShouCounter::BuildTemplate(engine::GameObject* parent) {
    engine::Image* bg = Picture("ZengShouCounter", parent, {0, 0}, {kRowWidth, kRowHeight}, "Res/TrackManage/track_row_bg");
    engine::GameObject* go = bg->gameObject();
    auto* row = go->AddComponent<UIZengShouCounter>();
    row->_txtPlanetAndDistrict = Label("TrackName", go, {-230, 70}, {480, 56}, 40, TextAnchor::MiddleLeft, Color::White(), true);
    row->_preStart = UIStars::CreateRow("Stars", go, {-330, 18}, 5, 40, false);
    row->_txtPrestigeRaiseTitle = Label("PrestigeRaiseTitle", go, {-310, -36}, {320, 44}, 28, TextAnchor::MiddleLeft,
                                        Color(0.8f, 0.88f, 1.0f, 1.0f));
    row->_txtDistrictRaise = Label("DistrictRaise", go, {-20, -36}, {240, 44}, 32, TextAnchor::MiddleLeft,
                                   Color::FromRgb(0x7AF08A), true);
    row->_txtOfflineTitle = Label("OfflineTitle", go, {-310, -82}, {320, 44}, 28, TextAnchor::MiddleLeft,
                                  Color(0.8f, 0.88f, 1.0f, 1.0f));
    // Built without a picture: the coin depends on the planet, so SetPlanetIdAndTrackId supplies
    // it.
    row->_imgCoinIcon = Picture("CoinIcon", go, {0, -82}, {44, 44});
    row->_txtOfflineDps = Label("OfflineDps", go, {150, -82}, {240, 44}, 30, TextAnchor::MiddleLeft);
    engine::Button* btn = PictureButton("BtnRebuild", go, {340, 0}, {280, 170}, "Res/Common/green_button_bg", 34);
    row->_btnRebuild = btn;
    core::AudioManager::BindClickSound(btn, core::AudioManager::eSe_New::ChongShengAnNiu);
    core::ViewGuideScript::Attach(btn, core::ViewGuideScript::LinkType::ZengShouCounter, row);
    row->_btnRebuildImage = btn->gameObject()->GetComponent<engine::Image>();
    row->_txtBtnTitle = CaptionOf(btn);
    if (engine::Text* cap = row->_txtBtnTitle.Get())
        if (auto* rt = cap->gameObject()->GetComponent<engine::RectTransform>()) rt->SetSize({260, 60});
    // The price's icon and text share one group so that SetButtonStatus can hide both with a
    // single switch.
    engine::GameObject* cost = UIFactory::CreateRect("GroupPrestigeCost", btn->gameObject(), {0, -40}, {260, 50});
    row->_groupPrestigeCost = cost;
    row->_imgPrestigeCoinIcon = Picture("PrestigeCoinIcon", cost, {-95, 0}, {44, 44});
    row->_txtPestigeCost = Label("PestigeCost", cost, {25, 0}, {190, 50}, 30, TextAnchor::MiddleCenter, Color::White(), true);
    return go;
}

void UIZengShouCounter::Awake() {
    // Headers inherit this method, but their template leaves _btnRebuild empty, so for them the
    // check turns it into a no-op.
    if (engine::Button* b = _btnRebuild.Get()) b->eventOnClick.Subscribe([this] { OnClick_ZengShou(); }, this);
}

void UIZengShouCounter::LookUpPrestigePanel() {
    if (auto* mgr = core::UIManager::GetInstance()) m_uiPrestigePanel = mgr->GetUI<UIPrestige>(core::eUIId::prestige_panel);
}

void UIZengShouCounter::Start() {
    LookUpPrestigePanel();
    SetText(_txtPrestigeRaiseTitle, core::Configures::GetInfo(10098));
    SetText(_txtOfflineTitle, core::Configures::GetInfo(10067));
    SetText(_txtBtnTitle, core::Configures::GetInfo(10088));
}

void UIZengShouCounter::OnDestroy() {
    m_nTrackId = 0;
    m_nPlanetId = 0;
    m_uiPrestigePanel = nullptr;
}

void UIZengShouCounter::OnClick_ZengShou() {
    // The panel may not have been found at Start, so a tap looks again; if it is still missing,
    // the tap does nothing.
    if (!m_uiPrestigePanel.Get()) LookUpPrestigePanel();
    if (UIPrestige* p = m_uiPrestigePanel.Get()) {
        p->OpenPrestigeMainUI(m_nTrackId);
        p->SetAsLastSibling();
    }
}

void UIZengShouCounter::SetPlanetIdAndTrackId(int nPlanetId, int nTrackId) {
    m_nPlanetId = nPlanetId;
    m_nTrackId = nTrackId;
    if (auto* rm = core::ResourceManager::GetInstance()) {
        SetSprite(_imgCoinIcon, rm->GetCoinSpriteByPlanetId_New(nPlanetId, false));
        SetSprite(_imgPrestigeCoinIcon, rm->GetCoinSpriteByPlanetId_New(nPlanetId, false));
    }
    auto* map = MapManager::GetInstance();
    // Find yields a pointer to the stored District pointer, hence the second step to reach the
    // track. An unknown id, or no map, ends in a price of 0.
    auto* found = map ? map->GetTrackDic().Find(nTrackId) : nullptr;
    District* track = found ? *found : nullptr;
    SetText(_txtPestigeCost, core::OrbelMath::GetFormatMoney(track ? track->GetPrestigeCost() : 0.0, false));
}

void UIZengShouCounter::SetTrackLevel(int nPrestigeTimes) {
    if (UIStars* s = _preStart.Get()) s->SetStarLevel(nPrestigeTimes);
}

void UIZengShouCounter::SetButtonStatus(bool bEnabled, int nCode) {
    core::UIManager::SetImageColorAlpha(_btnRebuildImage.Get(), bEnabled ? 1.0f : 0.4f);
    core::UIManager::SetTextColorAlpha(_txtBtnTitle.Get(), bEnabled ? 1.0f : 0.3f, 0.3f);
    core::UIManager::SetTextColorAlpha(_txtPestigeCost.Get(), bEnabled ? 1.0f : 0.2f, bEnabled ? 0.8f : 0.1f);
    core::UIManager::SetImageColorAlpha(_imgPrestigeCoinIcon.Get(), bEnabled ? 1.0f : 0.4f);
    // The flag and the code act separately: (false, 1) dims the button, hides the price and puts
    // the label at size 42 and y 19, while (false, 0) dims it but keeps the price, with the label
    // at size 34 and y 3.
    bool max = nCode == 1;
    SetActive(_groupPrestigeCost, !max);
    if (engine::Text* t = _txtBtnTitle.Get()) {
        t->m_nFontSize = max ? m_nBtnTextFontSize_MaxTimes : m_nBtnTextFontSize_NotMaxTimes;
        if (auto* rt = t->gameObject()->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition({0, max ? m_fBtnTextPosY_MaxTimes : m_fBtnTextPosY_NotMaxTimes});
    }
}

// ============================================================ planet header

engine::GameObject* PreZengshouTitle::BuildTemplate(engine::GameObject* parent) {
    engine::GameObject* go = UIFactory::CreateRect("ZengShouPlanetTitle", parent, {0, 0}, {kRowWidth, kHeaderHeight});
    auto* row = go->AddComponent<PreZengshouTitle>();
    row->_imgPlanetAvatar = Picture("PlanetAvatar", go, {0, 0}, {kRowWidth, kHeaderHeight});
    row->_txtTitle = Label("Title", go, {80, 0}, {700, 80}, 52, TextAnchor::MiddleLeft, Color::White(), true);
    if (engine::Text* t = row->_txtTitle.Get()) {
        auto* sh = t->gameObject()->AddComponent<engine::Shadow>();
        sh->m_effectColor = Color(0, 0, 0, 0.6f);
        sh->m_vEffectDistance = {3, -3};
    }
    return go;
}

// Replaces the row's Start instead of extending it, since a header has none of the captions that
// one fills.
void PreZengshouTitle::Start() { LookUpPrestigePanel(); }

void PreZengshouTitle::SetImageAvatar(int nPlanetId) {
    // The track id is left at 0 on purpose of the lookup in SetScrollPosition, which finds a
    // header by its planet id and that 0.
    m_nPlanetId = nPlanetId;
    SetSprite(_imgPlanetAvatar, engine::Resources::LoadSprite("Res/TrackManage/TrackManage_" + std::to_string(nPlanetId)));
    const core::PlanetCfg* cfg = core::Configures::planet.Find(nPlanetId);
    // A planet without a configuration entry gets an empty title.
    SetText(_txtTitle, cfg ? cfg->name : std::string());
}

// ============================================================ overview

void UITracksManager::RegisterTemplate() {
    auto reg = [](const std::string& path, engine::Resources::TemplateBuilder fn) {
        // A path that already has a template is skipped, so a repeated call changes nothing and a
        // builder registered earlier stays in place.
        if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(fn));
    };
    reg(core::UIManager::GetUiPrefabNameById(core::eUIId::tracks_manager), &UITracksManager::BuildTemplate);
    reg(UIZengShouCounter::TEMPLATE_PATH, &UIZengShouCounter::BuildTemplate);
    reg(PreZengshouTitle::TEMPLATE_PATH, &PreZengshouTitle::BuildTemplate);
}

engine::GameObject* UITracksManager::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UITracksManager>("UI_TrackManage_Main", "UITracksManager", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    engine::Image* bg = UIFactory::CreateImage("Bg", c, {0, 0}, {1080, 1920}, Color::White(),
                                               engine::Resources::LoadSprite("Res/BigMap/bigmap_bg"));
    if (auto* rt = bg->gameObject()->GetComponent<engine::RectTransform>()) rt->Stretch();
    bg->m_bRaycastTarget = true;  // the overview covers what is under it
    // Placed from the canvas centre: a template is built before its window
    // is put under the full-screen container.
    engine::GameObject* top = UIFactory::CreateRect("GroupTop", c, {0, 960 - kTopHeight * 0.5f}, {1080, kTopHeight});
    w->_objGroupTop = top;
    Picture("Back", top, {0, 0}, {1080, kTopHeight}, "", Color::FromRgb(0x16263F, 0.92f));
    w->_txtTitle = Label("Title", top, {0, 0}, {700, 100}, 64, TextAnchor::MiddleCenter, Color::FromRgb(0xFFD54A), true);
    w->_btnClose = PictureButton("BtnClose", top, {450, 0}, {130, 130}, "Res/Common/btn_close");

    // 1700 high and centred at -110, the view spans y -960 to 740. Its top meets the bar, whose
    // centre at 850 and height of 220 put its lower edge at 740 too.
    engine::ScrollRect* sr = UIFactory::CreateScrollView("ScrollView", c, {0, -kTopHeight * 0.5f}, {1080, 1920 - kTopHeight}, true);
    w->_scrollRect = sr;
    w->_objGroupScrollView = sr->gameObject();
    if (auto* img = sr->gameObject()->GetComponent<engine::Image>()) img->m_color = Color(0, 0, 0, 0);
    if (auto* rt = sr->gameObject()->GetComponent<engine::RectTransform>()) {
        // Moving the pivot to the bottom edge and the position to -960 keeps that rectangle, and
        // lets MatchScreen change the height while the bottom edge stays put.
        rt->SetPivot({0.5f, 0});
        rt->SetAnchoredPosition({0, -960});
    }
    if (engine::RectTransform* vp = sr->Viewport()) w->_viewPort = vp->Owner();
    engine::RectTransform* content = sr->Content();
    // The parent that AddRow uses and the object that Update lays out are the same content object.
    w->_objContent = content->Owner();
    w->_containerZengShouCounters = content->Owner();
    // Stacks the rows in child order. At their built heights a header and two track rows need 30 +
    // 160 + 18 + 230 + 18 + 230 + 60 = 746, which fits a 1700 high view without scrolling.
    auto* layout = content->Owner()->AddComponent<engine::VerticalLayoutGroup>();
    layout->m_fSpacing = 18;
    layout->m_padding.m_fTop = 30;
    layout->m_padding.m_fBottom = 60;
    layout->m_eChildAlignment = TextAnchor::UpperCenter;
    layout->m_bChildForceExpandWidth = false;
    content->Owner()->AddComponent<engine::ContentSizeFitter>();
    return w->gameObject();
}

void UITracksManager::Awake() {
    if (engine::Button* b = _btnClose.Get()) b->eventOnClick.Subscribe([this] { CloseTrackManageUI(); }, this);
}

void UITracksManager::Start() {
    UIBase::Start();
    SetText(_txtTitle, core::Configures::GetInfo(10064));
    MatchScreen();
}

void UITracksManager::MatchScreen() {
    // The flag limits the matching to one run per window, however often it is called.
    if (_isMatched) return;
    _isMatched = true;
    engine::GameObject* scroll = _objGroupScrollView.Get();
    // A design height of 2400 makes the view 2180 high; 1920 gives back the template's 1700.
    if (auto* rt = scroll ? scroll->GetComponent<engine::RectTransform>() : nullptr)
        rt->SetSize({ScreenDesignWidth, GetDesignMatchHeight() - kTopHeight});
    // The bar is placed by its centre, so its offset from the top is half its height, 110. The
    // scroll view's pivot lies on its bottom edge, so its offset is 0.
    if (engine::GameObject* top = _objGroupTop.Get()) MatchScreenTop(top, kTopHeight * 0.5f);
    if (scroll) MatchScreenBottom(scroll, 0);
}

void UITracksManager::OpenTrackManageUI() {
    SetVisible(true, false);
    SetAsLastSibling();
    // Without this restart the count would run on past 1 and 20, and the new rows would get
    // neither the layout pass nor the scroll.
    _nUpdateCount = 0;
    // Forgetting the old target makes frame 20 choose the big map's planet, unless
    // SetScrollPosition is given a planet id in between.
    _toPlanetId = 0;
    UpdateTrackListInfo();
}

void UITracksManager::CloseTrackManageUI() {
    SetVisible(false, false);
    for (auto& ref : _counterList)
        if (UIZengShouCounter* row = ref.Get()) {
            // Hidden before being destroyed, so the row is out of sight whenever the destruction
            // takes effect.
            row->gameObject()->SetActive(false);
            engine::GameObject::Destroy(row->gameObject());
        }
    _counterList.clear();
}

void UITracksManager::AddRow(UIZengShouCounter* row) {
    // List order and child order stay alike because both grow here; SetScrollPosition reads index
    // 0 as the topmost row.
    _counterList.push_back(row);
    engine::GameObject* go = row->gameObject();
    if (engine::GameObject* parent = _containerZengShouCounters.Get()) go->SetParent(parent, false);
    go->GetTransform().SetLocalScale(vecTempScale);
}

void UITracksManager::UpdateTrackListInfo() {
    auto* map = MapManager::GetInstance();
    if (!map) return;
    auto* rm = core::ResourceManager::GetInstance();
    for (const auto& [pid, planet] : map->GetPlanetDic()) {
        // A locked planet drops out together with its tracks, whatever their own state.
        if (!planet->IsUnlocked()) continue;
        engine::GameObject* h = engine::Resources::Instantiate(PreZengshouTitle::TEMPLATE_PATH, nullptr);
        // If the header cannot be made, the planet's track rows are still added below.
        if (auto* header = h ? h->GetComponent<PreZengshouTitle>() : nullptr) {
            h->SetName("Planet" + std::to_string(pid));
            header->SetImageAvatar(pid);
            AddRow(header);
        }
        for (const auto& [tid, track] : planet->GetTrackDic()) {
            if (!track->IsUnlocked()) continue;
            // Rows come from the resource manager; without one the list holds headers alone.
            engine::GameObject* go = rm ? rm->NewZengShouCounter() : nullptr;
            auto* row = go ? go->GetComponent<UIZengShouCounter>() : nullptr;
            if (!row) continue;
            go->SetName("Track" + std::to_string(tid));  // one path per row
            AddRow(row);
            row->SetPlanetIdAndTrackId(pid, tid);
            SetText(row->_txtOfflineDps,
                    core::OrbelMath::GetFormatMoney(track->GetOfflineCps(), false) + "/" + core::Configures::GetInfo(10099));
            SetText(row->_txtDistrictRaise, OneDecimal(track->GetTrackPromote(-1)) + core::Configures::GetInfo(10103));
            const core::TrackCfg* cfg = core::Configures::track.Find(tid);
            SetText(row->_txtPlanetAndDistrict, cfg ? cfg->name : std::string());
            row->SetTrackLevel(track->GetPrestigeTimes());
            // GetIsCanPrestige receives the code as a variable to fill, and SetButtonStatus reads
            // 1 as the maximum count. It starts at 0 so that an untouched code shows the price.
            int code = 0;
            bool can = track->GetIsCanPrestige(code);
            row->SetButtonStatus(can, code);
        }
    }
}

void UITracksManager::Update() {
    // Hidden frames are not counted, so both steps below are timed from the opening.
    if (!m_bVisible) return;
    ++_nUpdateCount;
    if (_nUpdateCount == 1) {
        // The rows were added this frame: lay the list out now, so the first
        // drawn frame and the scroll target see their places.
        if (engine::GameObject* content = _objContent.Get()) {
            if (auto* rt = content->GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
            content->SetActive(false);
            content->SetActive(true);
        }
    } else if (_nUpdateCount == 20) {
        // Reached once per opening, so later scrolling by hand is left alone. The 0 keeps a target
        // that was asked for earlier.
        SetScrollPosition(0);
    }
}

void UITracksManager::SetScrollPosition(int nPlanetId) {
    if (!m_bVisible) return;
    // A call with 3 stores 3, and a later call with 0 scrolls to 3 again. With nothing stored, 0
    // takes the big map's planet, or planet 1 when that window is missing.
    if (nPlanetId != 0) {
        _toPlanetId = nPlanetId;
    } else if (_toPlanetId == 0) {
        auto* mgr = core::UIManager::GetInstance();
        auto* bigMap = mgr ? mgr->GetUI<UIBigMapMain>(core::eUIId::bigmap_main) : nullptr;
        _toPlanetId = bigMap ? bigMap->GetCurrentPlanetId() : 1;
    }
    UIZengShouCounter* header = nullptr;
    size_t index = 0;
    for (size_t i = 0; i < _counterList.size(); ++i) {
        UIZengShouCounter* row = _counterList[i].Get();
        if (row && row->GetPlanetId() == _toPlanetId && row->GetTrackId() == 0) {
            header = row;
            index = i;
            break;
        }
    }
    // The header at index 0 already opens the list, so it is treated like a missing one and no
    // animation starts.
    if (!header || index == 0) return;
    engine::ScrollRect* sr = _scrollRect.Get();
    engine::RectTransform* view = sr ? sr->Viewport() : nullptr;
    engine::RectTransform* content = sr ? sr->Content() : nullptr;
    auto* headerRt = header->gameObject()->GetComponent<engine::RectTransform>();
    if (!view || !content || !headerRt) return;
    engine::Vec3 world = TopCentre(view) - TopCentre(headerRt);
    // InverseTransformPoint also applies the scroll view's position. Subtracting the converted
    // origin cancels that, leaving the distance in the view's own units.
    engine::Vec3 zero = sr->gameObject()->GetTransform().InverseTransformPoint({0, 0, 0});
    engine::Vec3 d = sr->gameObject()->GetTransform().InverseTransformPoint(world) - zero;
    engine::Vec2 cs = content->Size(), vs = view->Size();
    engine::Vec2 from = sr->NormalizedPosition(), to = from;
    // An axis on which the content fits is left alone, which also keeps the divisor above 0. For a
    // content of 2700 in a view of 1700, a header 500 below the top gives d.y = 500 and moves y
    // from 1 to 0.5; one 1200 below would give -0.2 and is clamped to 0, the end of the list.
    if (cs.x > vs.x) to.x = std::clamp(from.x - d.x / (cs.x - vs.x), 0.0f, 1.0f);
    if (cs.y > vs.y) to.y = std::clamp(from.y - d.y / (cs.y - vs.y), 0.0f, 1.0f);
    // The tween holds a reference instead of the raw pointer, so a step that runs after the scroll
    // view is gone does nothing.
    engine::ObjectRef<engine::ScrollRect> ref(sr);
    // Ends a scroll still running under the same id, otherwise two tweens would write the position
    // in turn.
    engine::Tween::KillByKey("scrollAnimation");
    engine::Tween::Value(gameObject(), engine::Vec3{from.x, from.y, 0}, engine::Vec3{to.x, to.y, 0}, 0.3f,
                         [ref](engine::Vec3 v) {
                             if (engine::ScrollRect* s = ref.Get()) s->SetNormalizedPosition({v.x, v.y});
                         })
        ->SetEase(engine::Ease::OutCubic)
        ->SetId("scrollAnimation")
        ->OnComplete([] { engine::Log::Info("scrollAnimation move completed"); });
}

}  // namespace world

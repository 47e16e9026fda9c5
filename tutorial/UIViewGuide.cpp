/*
 * Buttons enter through Register, which files them by name as gated or guided, and map tiles in a
 * list of their own. Update counts frames and starts Run, which lets the tips controller test its
 * rules, then opens gates, then sets the arrows. That order matters, because the arrows read both
 * the activated tips and the gate status left by the two steps before. A click goes back to the
 * controller through OnClickedByButton, which also frees the tip's group so another button can
 * light. The handles in the lists can turn null between runs, so a looked-up view has to be tested
 * before use.
 */
#include "tutorial/UIViewGuide.h"

#include "core/config/Configures.h"
#include "core/model/EnergyLockInfo.h"
#include "core/model/Models.h"
#include "core/model/TriggerTipsInfo.h"
#include "core/model/UserInfo.h"
#include "core/services/AccountSystem.h"
#include "core/services/SystemTime.h"
#include "core/ui/UIManager.h"
#include "core/ui/ViewGuideScript.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "field/UIVuvArIruMain.h"
#include "tutorial/FeatureLinks.h"
#include "tutorial/TipsWorld.h"
#include "tutorial/TriggerTipsController.h"
#include "tutorial/UIFreshGuideMain.h"
#include "tutorial/UIUnlockMain.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Planet.h"

namespace tutorial {

namespace {

using core::ViewGuideScript;
using Link = core::ViewGuideScript::LinkType;
using Status = core::ViewGuideStatusType;

// The release time and the time it is later subtracted from both come from this clock, so their
// difference stays meaningful.
int64_t NowUnix() { return TipsWorld::Get().NowUnix(); }

// An object already marked for destruction still has a valid pointer, so the pointer alone is not
// enough and the pending flag is tested too. Null is accepted, which lets callers pass the result
// of a weak handle straight in.
bool Alive(const ViewGuideScript* v) { return v && v->gameObject() && !v->gameObject()->IsPendingDestroy(); }

}  // namespace

// ---- lifecycle ------------------------------------------------------------------

int64_t UIViewGuide::GetNoTouchScreenTime() {
    UIViewGuide* g = s_Instance;
    // With a release at 1000 and a clock at 1030 this gives 30. Without a live guide the
    // subtrahend is 0, which reads as a very long idle time.
    return NowUnix() - (g ? g->_mouseUpTime : 0);
}

// The guide that woke last is the one the static accessors see.
void UIViewGuide::Awake() { s_Instance = this; }

void UIViewGuide::Start() { engine::Device::SetNeverSleep(true); }

void UIViewGuide::OnDestroy() {
    // A guide that has already been replaced must not clear the pointer of its successor, hence
    // the comparison.
    if (s_Instance == this) s_Instance = nullptr;
}

void UIViewGuide::Update() {
    // A frame that reports both a release and a new press leaves the time unchanged, because the
    // screen is being touched again.
    if (engine::Input::GetMouseButtonUp(0) && !engine::Input::GetMouseButtonDown(0)) _mouseUpTime = NowUnix();
    ++_updateTimes;
    // The counter is raised before the test, so frames 1 to 5 do nothing and the first run falls
    // on frame 6.
    if (_updateTimes % kUpdateInterval == 0) Run();
}

void UIViewGuide::Run() {
    TriggerTipsController::Instance().Check();
    // Gating comes before the arrows because GetViewIsOpened turns down a button that is not shown
    // yet. A gate opened here can so get its arrow in the same run.
    OpenGating();
    Arrows();
}

// ---- lookups ----------------------------------------------------------------------

ViewGuideScript* UIViewGuide::FindIn(const NamedViews& views, const std::string& name) {
    // Null means either that the name is absent or that its button was destroyed. Callers treat
    // both as a free slot.
    for (const auto& [n, ref] : views)
        if (n == name) return ref.Get();
    return nullptr;
}

void UIViewGuide::Put(NamedViews& views, const std::string& name, ViewGuideScript* view) {
    // A known name keeps its position and only its handle changes, so names stay unique in the
    // list. When several rows share a name, the last one put in is the one that is guided.
    for (auto& [n, ref] : views)
        if (n == name) {
            ref = ViewRef(view);
            return;
        }
    views.emplace_back(name, ViewRef(view));
}

const core::ViewOpenCfg* UIViewGuide::GetViewOpenCfgByName(const std::string& name) {
    // The first row in table order wins when several name the same button. The result points into
    // the table and is not owned by the caller.
    for (const auto& [id, row] : core::Configures::viewOpen)
        if (row.functionBtn == name) return &row;
    return nullptr;
}

std::vector<core::TriggerTipsStepInfo*> UIViewGuide::GetTriggerTipsInfoByName(const std::string& name) {
    std::vector<core::TriggerTipsStepInfo*> out;
    // Init has to run before the record is read, so that the tip states exist.
    TriggerTipsController::Instance().Init();
    core::TriggerTipsInfo* record = TriggerTipsController::Record();
    if (!record) return out;
    // The pointers lead to the record's own states, not to copies, so a caller sees the current
    // activation but should not keep them past the pass.
    for (auto& [id, state] : record->GetSteps())
        if (const core::TriggerTipsCfg* row = state.GetConfigure(); row && row->functionBtn == name) out.push_back(&state);
    return out;
}

bool UIViewGuide::GetViewIsOpened(const std::string& name) const {
    for (const auto& [n, ref] : _openViews)
        if (n == name) {
            ViewGuideScript* v = ref.Get();
            // A gated button that was destroyed no longer blocks its name. One that still exists
            // counts as open only while it is shown.
            return !v || v->GetOpenStatus() == Status::Show;
        }
    // A name that was never gated is open: it has no row, or its condition already held when it
    // registered.
    return true;
}

// ---- registration -------------------------------------------------------------------

void UIViewGuide::Register(ViewGuideScript* view) {
    // The view must not be null, since it is read at once.
    AddOpenViewObject(view);
    AddGuideViewObject(view);
    view->ResetArrows();
    // Table order decides the group: a button named by several tip rows takes the group of the
    // first one. Without a row its GroupID is left as it was.
    for (const auto& [id, row] : core::Configures::triggerTips)
        if (row.functionBtn == view->Name()) {
            view->GroupID = row.group;
            break;
        }
}

void UIViewGuide::AddOpenViewObject(ViewGuideScript* view) {
    const core::ViewOpenCfg* row = GetViewOpenCfgByName(view->Name());
    // A button whose condition already holds is never put under gating, so OpenGating neither
    // hides it nor announces it.
    if (!row || TriggerTipsController::Instance().CheckCfgCondition(row->condition)) return;
    engine::Log::Info("addOpenViewObject: " + view->Name());
    Put(_openViews, view->Name(), view);
}

field::UIVehicleCounter* UIViewGuide::GetGuideVehicleCounter() {
    field::UIVuvArIruMain* shop = field::UIVuvArIruMain::GetInstance();
    if (!shop) return nullptr;
    int level = TriggerTipsController::ShopReminderLevel(true);
    // A level of 0 or less means there is no row to point at, and the null result then matches no
    // button in AddGuideViewObject.
    return level > 0 ? shop->GetVehicleCounterByLevel(level) : nullptr;
}

// Tells whether the track behind a row can be prestiged now, from its next prestige number, the
// limit and the coins of its planet.
bool UIViewGuide::CheckZenshouCounterCanPrestige(engine::Behaviour* row) {
    FeatureLinks& f = FeatureLinks::Get();
    int track = 0, planet = 0;
    // The feature links are optional callbacks. An unset one means the question cannot be
    // answered, which counts as no.
    if (!f.PrestigeRow || !f.PrestigeRow(row, track, planet)) return false;
    if (track == 0 && planet == 0) return false;
    const TipsWorld& w = TipsWorld::Get();
    bool unlocked = false;
    int level = 0, prestige = 0;
    if (!w.Track(track, unlocked, level, prestige)) return false;
    // The count tested is the next one: with 3 prestiges done and a maximum of 3, 4 > 3 ends it
    // here before a price is asked for.
    if (prestige + 1 > w.MaxPrestigeTimes(track)) return false;
    return w.PrestigeCost(track, prestige + 1) <= w.Coins(planet);
}

// Decides by link type whether a starting button may take the guide slot of its name. Rows of a
// list share one name, so most cases pick a single row that is worth pointing at.
void UIViewGuide::AddGuideViewObject(ViewGuideScript* view) {
    const std::string& name = view->Name();
    if (GetTriggerTipsInfoByName(name).empty()) return;
    engine::Behaviour* row = view->m_link.Get();
    FeatureLinks& f = FeatureLinks::Get();
    // A view without a living linked row takes the none case and is guided without further test.
    switch (row ? view->m_eLink : Link::none) {
        case Link::AdminCounter: {
            int index = 0;
            engine::Behaviour* best = nullptr;
            if (f.AdminBestIdleRow && f.AdminBestIdleRow(index, best) && best == row) Put(_guideViews, name, view);
            return;
        }
        case Link::AdventureCounter:
            if (f.AdventureCardIsBest && f.AdventureCardIsBest(row)) Put(_guideViews, name, view);
            return;
        // Tiles are not stored by name, because MapTiles has to see them side by side to choose
        // one by its track.
        case Link::BigMapTrackInfo: _mapTrackInfoViews.emplace_back(view); return;
        case Link::VehicleCounter: {
            field::UIVehicleCounter* chosen = GetGuideVehicleCounter();
            if (chosen && chosen == row) Put(_guideViews, name, view);
            return;
        }
        case Link::ZengShouCounter: {
            // The row holding the slot keeps it as long as its own track can be prestiged, so the
            // arrow does not jump between rows. The test in the second branch is therefore made on
            // the holder.
            ViewGuideScript* held = FindIn(_guideViews, name);
            if (!held) {
                if (CheckZenshouCounterCanPrestige(row)) Put(_guideViews, name, view);
            } else if (!CheckZenshouCounterCanPrestige(held->m_link.Get())) {
                Put(_guideViews, name, view);
            }
            return;
        }
        case Link::MainLand: {
            // The first locked planet's page keeps the slot until it is destroyed, when FindIn
            // returns null again.
            if (FindIn(_guideViews, name)) return;
            int planet = f.PagePlanet ? f.PagePlanet(row) : 0;
            bool unlocked = true;
            // The flag starts as true and the lookup result is tested first, so an unknown planet
            // is not mistaken for a locked one.
            if (planet > 0 && TipsWorld::Get().Planet(planet, unlocked) && !unlocked) Put(_guideViews, name, view);
            return;
        }
        case Link::SkillPointCounter:
            if (!FindIn(_guideViews, name) && f.SkillRowMallId && f.SkillRowMallId(row) == 50104)
                Put(_guideViews, name, view);
            return;
        case Link::UIResearchCounter: {
            // A linked row of another type gives null here and is left out instead of being
            // misread.
            auto* counter = dynamic_cast<field::ResearchCounter*>(row);
            const auto& lock = counter ? counter->GetInfo() : nullptr;
            if (!lock) return;
            auto st = lock->GetStaus();
            // In these two states there is nothing to press on the row, so no arrow may lead to
            // it.
            if (st == core::EnergyLockStatus::can_not_operate || st == core::EnergyLockStatus::completed) return;
            engine::Log::Info("AddGuideViewObject: " + name);
            Put(_guideViews, name, view);
            return;
        }
        case Link::none:
        default: Put(_guideViews, name, view); return;
    }
}

// ---- gating -------------------------------------------------------------------------

void UIViewGuide::OpenGating() {
    UIUnlockMain* unlock = UIUnlockMain::GetInstance();
    for (const auto& [name, ref] : _openViews) {
        ViewGuideScript* v = ref.Get();
        if (!Alive(v)) continue;  // a destroyed button is skipped
        const core::ViewOpenCfg* row = GetViewOpenCfgByName(name);
        if (!row) continue;
        // Once opened, a name is not tested again, so the button stays even if its condition stops
        // holding. A new button of the same name that is not shown yet still goes through the
        // steps below.
        if (_openedButtons.count(name) && v->GetOpenStatus() == Status::Show) continue;
        if (!TriggerTipsController::Instance().CheckCfgCondition(row->condition)) {
            v->SetViewOpenStatus(Status::Hidden);
            continue;
        }
        // The button is left as it is while its announcement is pending, and a later run opens it
        // once the panel has been shown. Without an unlock screen it opens at once.
        if (row->showUnlock && !v->IsShowedUnlockPanel() && unlock) {
            unlock->ShowUnlockPanel(v);
            continue;
        }
        v->SetViewOpenStatus(Status::Show);
        _openedButtons.insert(name);
    }
}

// ---- arrows -------------------------------------------------------------------------

void UIViewGuide::CheckUIScrollTo(ViewGuideScript* view) {
    // This must run before the arrow is set to Show. The list then scrolls once, as the arrow
    // lights, and does not pull the player back on each run.
    if (view->GetTipsInfo() != 604 || view->GetArrowStatus() == Status::Show) return;
    auto* mgr = core::UIManager::GetInstance();
    if (!mgr || !mgr->IsWindowVisible(core::eUIId::tracks_manager)) return;
    FeatureLinks& f = FeatureLinks::Get();
    int track = 0, planet = 0;
    if (f.PrestigeRow && f.PrestigeRow(view->m_link.Get(), track, planet) && f.TracksManagerScrollTo)
        f.TracksManagerScrollTo(planet);
}

void UIViewGuide::Arrows() {
    UIFreshGuideMain* overlay = UIFreshGuideMain::GetInstance();
    // While the overlay is guiding, no tip counts as active, so the loop below puts arrows out
    // instead of lighting them.
    bool guideDoing = overlay && overlay->CheckIsGuideDoing();
    // Weak handles: destroyed rows leave the lists here, so no step below
    // ever reaches a row that is gone.
    std::erase_if(_guideViews, [](const auto& e) { return !Alive(e.second.Get()); });
    std::erase_if(_mapTrackInfoViews, [](const ViewRef& r) { return !Alive(r.Get()); });
    for (auto it = _groupViews.begin(); it != _groupViews.end();)
        it = Alive(it->second.Get()) ? std::next(it) : _groupViews.erase(it);
    // The tip states are made once for the pass; each view then finds the
    // first active tip naming it without building a list.
    core::TriggerTipsInfo* record = nullptr;
    if (!guideDoing && !_guideViews.empty()) {
        TriggerTipsController::Instance().Init();
        record = TriggerTipsController::Record();
    }
    auto firstActive = [record](const std::string& name) -> core::TriggerTipsStepInfo* {
        if (!record) return nullptr;
        // Few tips are active: their rows are the only ones looked up.
        for (auto& [id, state] : record->GetSteps())
            if (state.GetActivated())
                if (const core::TriggerTipsCfg* row = state.GetConfigure(); row && row->functionBtn == name)
                    return &state;
        return nullptr;
    };
    for (const auto& [name, ref] : _guideViews) {
        ViewGuideScript* v = ref.Get();
        if (!GetViewIsOpened(name)) continue;
        core::TriggerTipsStepInfo* active = guideDoing ? nullptr : firstActive(name);
        if (active) {
            v->SetTipsInfo(active->GetId());
            // One button per group: if two buttons of group 7 have active tips, the first in list
            // order claims the slot and lights, and the second waits until it is freed. A GroupID
            // of 0 has no such limit.
            if (v->GroupID > 0) {
                auto g = _groupViews.find(v->GroupID);
                if (g != _groupViews.end() && g->second.Get()) continue;
                _groupViews[v->GroupID] = ViewRef(v);
            }
            CheckUIScrollTo(v);
            v->SetArrowStatus(Status::Show);
        } else if (v->GetArrowStatus() != Status::Hidden) {
            // Only the holder may free the slot. Otherwise a button going dark would release
            // another's claim and a second arrow could light in the group.
            auto g = _groupViews.find(v->GroupID);
            if (g != _groupViews.end() && g->second.Get() == v) _groupViews.erase(g);
            v->SetArrowStatus(Status::Hidden);
        }
    }
    MapTiles();
}

namespace {
// The first locked track the coins of its planet pay for, or null.
const TipsWorld::MapTrack* FirstAffordableTrack(const std::vector<TipsWorld::MapTrack>& tracks) {
    // The result points into the vector passed in, so the caller has to keep that vector alive
    // while using it.
    for (const TipsWorld::MapTrack& t : tracks)
        if (!t.unlocked && t.unlockCost <= TipsWorld::Get().Coins(t.planet)) return &t;
    return nullptr;
}
}  // namespace

int UIViewGuide::GetCanUnlockMapTrackInfo() {
    // Held in a named local because the pointer below refers to one of its elements.
    const std::vector<TipsWorld::MapTrack> tracks = TipsWorld::Get().Tracks();
    const TipsWorld::MapTrack* t = FirstAffordableTrack(tracks);
    return t ? t->id : 0;
}

void UIViewGuide::MapTiles() {
    // One reading of the map's tracks serves the choice and its planet
    // (hiding arrows below unlocks nothing).
    const std::vector<TipsWorld::MapTrack> tracks = TipsWorld::Get().Tracks();
    const TipsWorld::MapTrack* chosen = FirstAffordableTrack(tracks);
    const int track = chosen ? chosen->id : 0;
    if (track == 0) return;
    FeatureLinks& f = FeatureLinks::Get();
    ViewGuideScript* tile = nullptr;
    for (const ViewRef& ref : _mapTrackInfoViews) {
        ViewGuideScript* v = ref.Get();
        // An unset callback gives 0, which matches no tile, since the chosen track is not 0 at
        // this point.
        int t = f.TileTrack ? f.TileTrack(v->m_link.Get()) : 0;
        if (t == track) tile = v;
        else v->SetArrowStatus(Status::Hidden);
    }
    bool planetUnlocked = false;
    for (const TipsWorld::MapTrack& t : tracks)
        if (t.id == track) planetUnlocked = t.planetUnlocked;
    // A track can be affordable while its planet is still locked, and its tile then gets no arrow.
    if (!planetUnlocked || !tile) return;
    UIFreshGuideMain* overlay = UIFreshGuideMain::GetInstance();
    bool guideDoing = overlay && overlay->CheckIsGuideDoing();
    // With one inactive tip followed by an active one, the tile is first set to Hidden and then to
    // Show in the same call. With no active tip it ends hidden.
    for (core::TriggerTipsStepInfo* s : GetTriggerTipsInfoByName(tile->Name())) {
        if (s->GetActivated() && !guideDoing) {
            tile->SetTipsInfo(s->GetId());
            tile->SetArrowStatus(Status::Show);
            return;
        }
        tile->SetArrowStatus(Status::Hidden);
    }
}

// ---- clicks ---------------------------------------------------------------------------

void UIViewGuide::OnClickedByButton(ViewGuideScript* view) {
    if (!view) return;
    view->SetArrowStatus(Status::Hidden);
    // The tip id is read first because it is cleared at the end.
    int tip = view->GetTipsInfo();
    if (tip <= 0) return;
    TriggerTipsController::Instance().ClickFinish(tip);
    if (const core::TriggerTipsCfg* row = core::Configures::triggerTips.Find(tip)) {
        // Freeing the group lets the next button of that group light on a later run.
        auto g = _groupViews.find(row->group);
        if (g != _groupViews.end()) _groupViews.erase(g);
    }
    // With the id at 0 a second click returns early, so one tip is not finished twice.
    view->SetTipsInfo(0);
}

std::vector<std::pair<std::string, int>> UIViewGuide::LitArrows() const {
    std::vector<std::pair<std::string, int>> out;
    auto add = [&](ViewGuideScript* v) {
        // An arrow set to Show on a button inside a closed window is not on screen, hence the
        // hierarchy test.
        if (Alive(v) && v->GetArrowStatus() == Status::Show && v->gameObject()->ActiveInHierarchy())
            out.emplace_back(v->Name(), v->GetTipsInfo());
    };
    for (const auto& [name, ref] : _guideViews) add(ref.Get());
    for (const ViewRef& ref : _mapTrackInfoViews) add(ref.Get());
    return out;
}

}  // namespace tutorial

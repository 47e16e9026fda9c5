/*
 * Connects the tutorials to the feature windows by storing small lambdas in the one shared
 * FeatureLinks object that Get() returns. No lambda captures anything: each looks up its manager,
 * panel or window again on every call, so a link can be filled before its window exists and holds
 * no pointer to one that has gone. When the lookup finds nothing, a link answers with null, 0 or
 * false, or does nothing. LinkWorld fills the big map and prestige slots, LinkProgression the
 * administrator, UFO, adventure and shop ones, and neither depends on the other having run.
 */
#include "tutorial/FeatureLinks.h"

#include "core/ui/UIManager.h"
#include "engine/UI.h"
#include "progression/AdministratorManager.h"
#include "progression/PreItemCounter.h"
#include "progression/UIAdminMain.h"
#include "progression/UIAdventureMain.h"
#include "progression/UFOController.h"
#include "progression/UIUfoMain.h"
#include "progression/UfoAnimaitonController.h"
#include "world/District.h"
#include "world/UIBigMapMain.h"
#include "world/UIPrestige.h"
#include "world/UITracksManager.h"

namespace tutorial {

namespace {

// A null from GetUI stays null through dynamic_cast, so callers test one pointer for three cases:
// no manager, no window, or a window of another class under that id.
template <class W>
W* Window(core::eUIId id) {
    auto* mgr = core::UIManager::GetInstance();
    return mgr ? dynamic_cast<W*>(mgr->GetUI(id)) : nullptr;
}

}  // namespace

// Assigning a slot replaces what it held, so calling this again leaves the same links in place
// rather than adding to them.
void FeatureLinks::LinkWorld() {
    FeatureLinks& f = Get();
    // The big map: a track's tile and its lock button, a tile's track, a page's planet.
    f.TrackLockButton = [](int planet, int track) -> engine::Button* {
        auto* map = Window<world::UIBigMapMain>(core::eUIId::bigmap_main);
        world::UIBigMapTrackInfo* tile = map ? map->GetUITrack(planet, track) : nullptr;
        return tile ? tile->_btnLock.Get() : nullptr;
    };
    f.TileTrack = [](engine::Behaviour* b) {
        auto* tile = dynamic_cast<world::UIBigMapTrackInfo*>(b);
        // A tile that has no track yet gives 0 too, the same answer as a behaviour that is not a
        // tile.
        world::District* d = tile ? tile->GetTrack() : nullptr;
        return d ? d->GetId() : 0;
    };
    f.PagePlanet = [](engine::Behaviour* b) {
        auto* page = dynamic_cast<world::UIMainLand*>(b);
        return page ? page->GetPlanetId() : 0;
    };
    // Prestige: the window's track while it shows, its button, the overview's rows.
    f.PrestigeWindowTrack = [] {
        auto* w = Window<world::UIPrestige>(core::eUIId::prestige_panel);
        return w && w->IsVisible() ? w->GetPrestigeTrackId() : 0;
    };
    f.DoPrestigeButton = []() -> engine::Button* {
        // Visibility is not tested here, so a button can come back from a hidden window;
        // PrestigeWindowTrack is the link that tells whether the window shows.
        auto* w = Window<world::UIPrestige>(core::eUIId::prestige_panel);
        return w ? w->GetButtonDoPrestige() : nullptr;
    };
    f.PrestigeRow = [](engine::Behaviour* b, int& track, int& planet) {
        auto* row = dynamic_cast<world::UIZengShouCounter*>(b);
        // On false, track and planet keep the caller's values, so they may be read only after
        // true.
        if (!row) return false;
        track = row->GetTrackId();
        planet = row->GetPlanetId();
        return true;
    };
    f.TracksManagerScrollTo = [](int planet) {
        if (auto* w = Window<world::UITracksManager>(core::eUIId::tracks_manager)) w->SetScrollPosition(planet);
    };
}

void FeatureLinks::LinkProgression() {
    using progression::AdministratorManager;
    using progression::UIAdminMain;
    FeatureLinks& f = Get();
    // Administrators: the manager's checks on the current track, the panel's
    // hire button and best idle row, the HUD button's cast and open buttons.
    f.AdminCanBuy = [] {
        AdministratorManager* m = AdministratorManager::GetInstance();
        return m && m->CheckIfCanBuy();
    };
    f.AdminCanAppoint = [] {
        AdministratorManager* m = AdministratorManager::GetInstance();
        return m && m->CheckIfCanAppoint();
    };
    f.AdminCanCast = [] {
        AdministratorManager* m = AdministratorManager::GetInstance();
        // CheckIfCanCast needs a worker variable to be passed; it is local and dropped, since this
        // link reports only yes or no.
        AdministratorManager::WorkerPtr appointed;
        return m && m->CheckIfCanCast(appointed);
    };
    f.AdminHirePrice = [] {
        AdministratorManager* m = AdministratorManager::GetInstance();
        // A price of 0 can also mean that there is no manager; AdminCanBuy is false in that case,
        // so ask it first.
        return m ? m->GetRealtimePrice() : 0.0;
    };
    f.AdminAppointedStatus = [](int& status) {
        AdministratorManager* m = AdministratorManager::GetInstance();
        // A missing manager becomes an empty worker pointer, so it takes the same false path as no
        // appointment and status stays untouched.
        AdministratorManager::WorkerPtr w = m ? m->GetCurUsingWorker() : nullptr;
        if (!w) return false;
        status = (int)w->GetStatus();
        return true;
    };
    f.AdminHireButton = []() -> engine::Button* {
        UIAdminMain* p = UIAdminMain::GetInstance();
        return p ? p->GetButtonBuy() : nullptr;
    };
    f.AdminCastButton = []() -> engine::Button* {
        UIAdminMain* p = UIAdminMain::GetInstance();
        progression::UIAdminButton* b = p ? p->GetAdminButton() : nullptr;
        return b ? b->GetButtonCastSkill() : nullptr;
    };
    f.AdminOpenButton = []() -> engine::Button* {
        UIAdminMain* p = UIAdminMain::GetInstance();
        progression::UIAdminButton* b = p ? p->GetAdminButton() : nullptr;
        return b ? b->GetButtonOpenAdminMain() : nullptr;
    };
    f.AdminBestIdleRow = [](int& index, engine::Behaviour*& row) -> engine::Button* {
        UIAdminMain* p = UIAdminMain::GetInstance();
        progression::UIAdministratorCounter* best = p ? p->GetHighestAndAvailableAdmin(index) : nullptr;
        // The row is written even when it is null, but index is handed only to the panel: without
        // a panel it keeps the caller's value. Test the returned button or the row before using
        // index.
        row = best;
        return best ? best->GetButtonAssign() : nullptr;
    };
    f.AdminScrollTo = [](int index) {
        if (UIAdminMain* p = UIAdminMain::GetInstance()) p->SetScrollPosition(index);
    };
    // The UFO: its flight (moving on its patrol), its position and width, its
    // tap; the offer popup's watch-ad button and the claim it makes.
    using progression::UfoAnimaitonController;
    f.UfoFlying = [] {
        UfoAnimaitonController* c = UfoAnimaitonController::GetInstance();
        // The order matters: the object is tested for null before ActiveInHierarchy is called on
        // it.
        return c && c->GetStatus() == core::Def::eUfoStatus::move && c->GetUfo() && c->GetUfo()->ActiveInHierarchy();
    };
    f.UfoStop = [] {
        if (UfoAnimaitonController* c = UfoAnimaitonController::GetInstance()) c->ClearTweens();
    };
    // The hold goes to UFOController, while the other flight links use the animation controller.
    f.UfoHold = [](bool hold) { progression::UFOController::Instance().HoldOffer(hold); };
    f.UfoGeometry = [](engine::Vec3& pos, float& width) {
        UfoAnimaitonController* c = UfoAnimaitonController::GetInstance();
        // Both outputs are written together or not at all, so a caller never gets a position
        // without a width.
        if (!c || !c->GetUfo()) return false;
        pos = c->GetUfoPos();
        width = c->GetUfoSize();
        return true;
    };
    f.UfoObject = []() -> engine::GameObject* {
        UfoAnimaitonController* c = UfoAnimaitonController::GetInstance();
        return c ? c->GetUfo() : nullptr;
    };
    f.UfoClick = [] {
        if (UfoAnimaitonController* c = UfoAnimaitonController::GetInstance()) c->OnClickUfo();
    };
    f.UfoWatchButton = []() -> engine::Button* {
        auto* w = Window<progression::UIUfoMain>(core::eUIId::ufo_main);
        return w ? w->GetButtonWatchAds() : nullptr;
    };
    f.UfoClaimWithoutAd = [] {
        if (auto* w = Window<progression::UIUfoMain>(core::eUIId::ufo_main)) w->OnClickButton_WatchAds(false);
    };
    // The adventure window's best offer card.
    f.AdventureCardIsBest = [](engine::Behaviour* b) {
        auto* w = Window<progression::UIAdventureMain>(core::eUIId::adventure_main);
        // Without the test of b, a null card would equal a null best counter and pass as the best
        // offer. The match is by object identity, not by quality.
        return w && b && w->GetBestQualityCounter() == b;
    };
    // A shop row's catalogue record (the talent-point pack is 50104).
    f.SkillRowMallId = [](engine::Behaviour* b) {
        // The cast is to the base class, so a row of any class derived from it gives its id; other
        // behaviours give 0.
        auto* row = dynamic_cast<progression::PreItemCounterBase*>(b);
        return row ? row->GetMallItemId() : 0;
    };
}

}  // namespace tutorial

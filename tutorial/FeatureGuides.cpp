/*
 * Runs the tutorials that each introduce one game feature: a free vehicle, the advertising boost,
 * the UFO, the next track, prestige and administrators. On each frame a guide checks that its
 * conditions hold, marks itself as doing, and lights or points at the button that opens the
 * feature's window, or at the one inside it when that window is open. Features reached through
 * FeatureLinks are optional callbacks, tested before they are called. When conditions fail, a
 * guide mostly leaves the doing state or reports its target missing, so it can come back later;
 * EndGuide is kept for when its lesson is over. The administrators guide never calls EndGuide here
 * and only starts and stops doing.
 */
#include "tutorial/FeatureGuides.h"

#include "core/config/Configures.h"
#include "core/services/AccountSystem.h"
#include "core/services/DateTime.h"
#include "core/ui/UIDialogMain.h"
#include "core/ui/UIHud.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIRoot.h"
#include "engine/UI.h"
#include "field/QuorvSceneManager.h"
#include "field/UICPosButtonsContainer.h"
#include "field/UIVuvArIruMain.h"
#include "field/VuvArIru.h"
#include "monetization/UIAds.h"
#include "tutorial/FeatureLinks.h"
#include "tutorial/UIFreshGuideMain.h"
#include "core/boot/DataManager.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Planet.h"

namespace tutorial {

namespace {

using core::eUIId;

// Null when there is no map manager or no current district; every guide tests for that before it
// reads the track.
world::District* CurTrack() {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}

core::UIBase* Window(eUIId id) {
    auto* mgr = core::UIManager::GetInstance();
    core::UIBase* w = mgr ? mgr->GetUI(id) : nullptr;
    // A window still standing in for a feature that is not built is none.
    return w && !dynamic_cast<core::UIEmptyWindow*>(w) ? w : nullptr;
}

engine::GameObject* ObjOf(engine::Button* b) { return b ? b->gameObject() : nullptr; }

// Gives 0 without an account, so a positive price counts as not covered.
double Coins(int planet) {
    auto* acc = core::AccountSystem::GetInstance();
    return acc ? acc->GetCoin(planet) : 0.0;
}

// The base start step, with the window the guide opens added to the list.
void StartWith(UIGuideBase& g, eUIId opens) {
    // The class name in the call matters: the guides' own StartStep overrides call this helper,
    // and a plain virtual call would come straight back here without end.
    g.UIGuideBase::StartStep();
    // The guides pass this list to DoNotShowThisGuide. Without the entry, the window a guide opens
    // would hide the guide before it could light anything inside.
    if (opens != eUIId::none) g.m_lstExclusive.push_back(opens);
}

}  // namespace

// ================================================================ free vehicle

UIGuideFreeAuto::UIGuideFreeAuto() {
    m_eGuidId = eGuideId::free_auto;
    m_bForce = true;
    m_bBlackMask = true;
    m_nEndStep = 0;
}

void UIGuideFreeAuto::StartStep() { StartWith(*this, eUIId::vuvariru_main); }

void UIGuideFreeAuto::FrameStep() {
    UIGuideBase::FrameStep();
    if (DoNotShowThisGuide(&m_lstExclusive)) return;
    world::District* t = CurTrack();
    // The configured level itself is enough, since only lower levels are turned away. A first
    // prestige rules the guide out, as does any track but the game's first.
    if (!t || t->GetLevel() < core::Configures::sys.guide_freeVehicleGuideLevel || !t->IsTheFirstTrackOfGame() ||
        t->GetPrestigeTimes() > 0) {
        // Doing and no longer wanted: wait a moment, then give the overlay back.
        if (IsDoing()) TargetMissing("its track");
        return;
    }
    SetIsDoing();
    if (UIFreshGuideMain* o = Overlay()) o->SetBgMaskEnable(true);
    if (m_nBigStep != 0) return;
    auto* cpos = dynamic_cast<field::UICPosButtonsContainer*>(Window(eUIId::cpos_container));
    auto* shop = dynamic_cast<field::UIVuvArIruMain*>(Window(eUIId::vuvariru_main));
    field::VuvArIru* rules = field::VuvArIru::GetInstance();
    if (!cpos || !shop || !rules) {
        TargetMissing("the vehicle shop");
        return;
    }
    if (shop->IsVisible()) {
        // The free offer is made due now.
        rules->SetLastFreeTime(t->GetId(), core::DateTime::MinValue());
        rules->FreeAutoLoop();
        shop->FreeAutoLoop();
        // Scrolls only when the free level differs from the one last scrolled to, so the list is
        // not pulled back on every frame.
        if (rules->m_nFreeAutoLevel != m_nListLocateIndex) {
            shop->SetScrollPosition(rules->m_nFreeAutoLevel);
            m_nListLocateIndex = rules->m_nFreeAutoLevel;
        }
        field::UIVehicleCounter* row = shop->GetFirstFreeCounter();
        if (!row) {
            TargetMissing("the free vehicle row");
            return;
        }
        // Lights whichever of the two buttons the player can see: the ad button when it is active
        // in the hierarchy, otherwise the buy button. A release leads to the same OnClickBuy call
        // for both.
        engine::Button* buy = row->_btnWatchAds.Get() && row->_btnWatchAds.Get()->gameObject()->ActiveInHierarchy()
                                  ? row->_btnWatchAds.Get()
                                  : row->GetButtonBuy();
        if (FocusOnObj(ObjOf(buy), true, 0.6f) && ReleaseInLegalArea()) {
            row->OnClickBuy(true);
            EndGuide();
        }
        return;
    }
    if (FocusOnObj(ObjOf(cpos->GetOpenVuvArIruButton()), false) && ReleaseInLegalArea()) {
        shop->OpenVuvArIruMain(-1);
        // Runs the shop's loop once straight after opening, without waiting for its own next turn.
        shop->MainLoop();
    }
}

// ================================================================ advertising boost

UIGuideWatchMainAds::UIGuideWatchMainAds() {
    m_eGuidId = eGuideId::watch_main_ads;
    m_bForce = true;
    // The watch-ad stage lets the touch reach the real button.
    m_bBlackMask = false;
    m_nEndStep = 0;
}

void UIGuideWatchMainAds::StartStep() { StartWith(*this, eUIId::ads_main); }

// Works in two stages, the boost window's opening button and then the watch-ad button inside.
// Failing conditions only end the doing state, so the guide returns once the level and the HUD
// button allow it.
void UIGuideWatchMainAds::FrameStep() {
    UIGuideBase::FrameStep();
    // The release on the watch-ad button ends the guide whether or not the ad
    // shows. The button's own tap runs first and opens the ad's waiting
    // spinner, a pop window that would hide this guide before it saw the
    // release: so the release is taken before the hiding test.
    bool wasOnButton = m_bOnWatchButton;
    m_bOnWatchButton = false;
    if (wasOnButton && IsDoing() && PointerReleased() && Overlay() && Overlay()->CheckIfMouseInLegalUIClickArea()) {
        EndGuide();
        return;
    }
    world::District* t = CurTrack();
    if (DoNotShowThisGuide(&m_lstExclusive) || !t || t->GetLevel() < core::Configures::sys.guide_adsBonusGuideLevel ||
        !core::HudButtons::IsOpen("BtnAdsBoost")) {
        if (IsDoing()) EndDoing();
        return;
    }
    SetIsDoing();
    if (m_nBigStep != 0) return;
    auto* bar = dynamic_cast<core::UIBottomButtonsContainer*>(Window(eUIId::bottom_buttons_container));
    auto* ads = dynamic_cast<monetization::UIAds*>(Window(eUIId::ads_main));
    if (!bar || !ads) {
        TargetMissing("the boost window");
        return;
    }
    UIFreshGuideMain* o = Overlay();
    if (ads->IsVisible()) {
        m_bOnWatchButton = PointAtObj(ObjOf(ads->GetButtonWatchAds()), 1, false);
        // Catches a release on the same frame the button is first pointed at, when the flag
        // carried from the frame before is still false.
        if (PointerReleased() && o && o->CheckIfMouseInLegalUIClickArea()) EndGuide();
        return;
    }
    // The window is opened from here only when the mask took the touch. All the other tests must
    // hold as well: the button was found and the release fell inside the legal area.
    if (PointAtObj(ObjOf(bar->GetOpenAdsMainButton()), 3, true) && PointerReleased() && o &&
        o->CheckIfMouseInLegalUIClickArea() && o->MaskTookPointer())
        ads->OpenAdsMain();
}

// ================================================================ UFO

UIGuideUFO::UIGuideUFO() {
    m_eGuidId = eGuideId::ufo;
    m_bForce = true;
    m_bBlackMask = true;
    m_nEndStep = 0;
}

void UIGuideUFO::StartStep() { StartWith(*this, eUIId::ufo_main); }

// Lifts the hold on the offer if the guide is destroyed in the middle. FrameStep is what normally
// lifts it, and it will not run again.
void UIGuideUFO::OnDestroy() {
    if (FeatureLinks::Get().UfoHold && m_nStatus == 1) FeatureLinks::Get().UfoHold(false);
    UIGuideBase::OnDestroy();
}

// Leads from the flying UFO to its panel. While the UFO flies, it is stopped and ringed and a
// release on it counts as a click; once the panel is visible, the claim button is ringed instead
// and a release there ends the guide.
void UIGuideUFO::FrameStep() {
    UIGuideBase::FrameStep();
    FeatureLinks& links = FeatureLinks::Get();
    // While the guide is doing (its dialog, its spotlight on the stopped UFO
    // or on the claim button), the offer it points at does not run out; it
    // goes on from where it was once the guide ends or gives up.
    if (links.UfoHold) links.UfoHold(IsDoing() && m_nBigStep == 0 && !GaveUp());
    world::District* t = CurTrack();
    if (DoNotShowThisGuide(&m_lstExclusive) || !t || !t->IsTheFirstTrackOfGame() || t->GetPrestigeTimes() > 0) return;
    FeatureLinks& f = FeatureLinks::Get();
    core::UIBase* panel = Window(eUIId::ufo_main);
    bool flying = f.UfoFlying && f.UfoFlying();
    // Either sight is enough to go on. After the click the UFO may no longer be flying, and the
    // visible panel alone keeps the guide running.
    if (!panel || (!flying && !panel->IsVisible())) {
        if (IsDoing()) TargetMissing("the UFO");
        return;
    }
    SetIsDoing();
    if (UIFreshGuideMain* o = Overlay()) o->SetBgMaskEnable(true);
    if (m_nBigStep != 0) return;
    UIFreshGuideMain* o = Overlay();
    if (panel->IsVisible()) {
        engine::Button* watch = f.UfoWatchButton ? f.UfoWatchButton() : nullptr;
        engine::Vec2 c, size;
        if (!o || !watch || !o->CalculateUILegalClickArea(watch->gameObject(), c, size, true)) {
            TargetMissing("the UFO panel's claim button");
            return;
        }
        TargetFound();
        // The circle's radius is half the button's width and it starts four times as large: a
        // button 200 wide gives a start of 400 and an end of 100.
        float r1 = 0.5f * size.x;
        o->BeginSpotlightCircle(c, 4 * r1, r1, m_nBigStep, watch->gameObject(), 1, {}, {});
        if (ReleaseInLegalArea()) {
            // The player claims without an ad here; the guide ends even when no claim callback is
            // set.
            if (f.UfoClaimWithoutAd) f.UfoClaimWithoutAd();
            EndGuide();
        }
        return;
    }
    engine::Vec3 pos;
    float width = 0;
    if (!o || !f.UfoGeometry || !f.UfoGeometry(pos, width)) {
        TargetMissing("the flying UFO");
        return;
    }
    TargetFound();
    if (f.UfoStop) f.UfoStop();
    // The radius is measured on screen: the UFO's position and a point one width to its left are
    // both projected, and the distance between them is divided by the scene's scale. With x values
    // of 300 and 220 and a scale of 0.8, the radius is 80 / 0.8 = 100.
    engine::Vec2 p = ScreenOf(pos), q = ScreenOf({pos.x - width, pos.y, pos.z});
    float fit = 1.0f;
    if (auto* qsm = field::QuorvSceneManager::GetInstance()) fit = qsm->GetAdjustScale();
    // A scale of 0 would divide by zero, so the distance is then used as it is.
    float r = fit != 0 ? (p.x - q.x) / fit : p.x - q.x;
    m_vecUfoLeft = q;
    // On the UFO object, so the shrink runs on across frames.
    o->BeginSpotlightCircle(p, 4 * r, r, m_nBigStep, f.UfoObject ? f.UfoObject() : nullptr, 1, {}, {});
    // The area that accepts the release is a rectangle, not the circle. It runs from the projected
    // left point to one radius right of the centre: with the numbers above, from x 220 to 400.
    o->SetLegalClickArea({q.x, q.y + r}, {p.x + r, p.y - r});
    // This branch runs on every frame the UFO is lit, so the flag keeps the dialog from starting
    // over.
    if (!m_bDialogShowed) {
        m_bDialogShowed = true;
        // The manager needs no test here: Window could not have returned a panel without it.
        auto* d = dynamic_cast<core::UIDialogMain*>(core::UIManager::GetInstance()->GetUI(eUIId::dialog_main));
        if (d) d->BeginDialog(m_lstDialogId);
    }
    // Does not end the guide. The panel stage does that, after the claim button has been used.
    if (ReleaseInLegalArea() && f.UfoClick) f.UfoClick();
}

// ================================================================ next track

UIGuideTrackUnlock::UIGuideTrackUnlock() {
    m_eGuidId = eGuideId::track_unlock;
    m_bForce = true;
    m_bBlackMask = false;
    m_nEndStep = 0;
}

void UIGuideTrackUnlock::StartStep() { StartWith(*this, eUIId::bigmap_main); }

// Only points the way: the buttons are left to do their own work, and no window is opened from
// here.
void UIGuideTrackUnlock::FrameStep() {
    UIGuideBase::FrameStep();
    if (DoNotShowThisGuide(&m_lstExclusive)) return;
    auto* map = world::MapManager::GetInstance();
    if (!map) return;
    int planet = 0, track = 0;
    bool anyLocked = false;
    // Stops at the first locked track in config order, whether or not it can be paid for. If that
    // one costs 1000 and its planet holds 800 coins, track stays 0 and the guide waits, even when
    // a later track would be affordable. Tracks without a district are skipped and do not count as
    // locked.
    for (const auto& [id, row] : core::Configures::track) {
        world::District* const* d = map->GetTrackDic().Find(id);
        if (!d || !*d || (*d)->IsUnlocked()) continue;
        anyLocked = true;
        if (Coins(row.planet) >= row.unlockCost) {
            planet = row.planet;
            track = id;
        }
        break;
    }
    if (anyLocked && track == 0) {
        if (IsDoing()) EndDoing();
        return;
    }
    // With nothing left to unlock, the last configured track is used together with planet 0. The
    // size test keeps end() - 1 from being taken on an empty table.
    if (!anyLocked) {
        planet = 0;
        if (const auto* last = core::Configures::track.size() ? &*(core::Configures::track.end() - 1) : nullptr)
            track = last->first;
    }
    core::UIBase* bigmap = Window(eUIId::bigmap_main);
    auto* bar = dynamic_cast<core::UIBottomButtonsContainer*>(Window(eUIId::bottom_buttons_container));
    if (!bigmap || !bar || !core::HudButtons::IsOpen("BtnBigMap")) {
        if (IsDoing()) EndDoing();
        return;
    }
    SetIsDoing();
    if (bigmap->IsVisible()) {
        FeatureLinks& f = FeatureLinks::Get();
        engine::Button* lockBtn = f.TrackLockButton ? f.TrackLockButton(planet, track) : nullptr;
        // No button to point at finishes the guide for good instead of letting it wait.
        if (!lockBtn) {
            EndGuide();
            return;
        }
        PointAtObj(ObjOf(lockBtn), 1, false);
        // Any press ends the guide, on the button or elsewhere.
        if (PointerPressed()) EndGuide();
        return;
    }
    PointAtObj(ObjOf(bar->GetOpenBigMapButton()), 3, true);
}

// ================================================================ prestige

UIGuidePrestige::UIGuidePrestige() {
    m_eGuidId = eGuideId::prestige;
    m_bForce = true;
    m_bBlackMask = false;
    m_nEndStep = 0;
}

void UIGuidePrestige::StartStep() { StartWith(*this, eUIId::prestige_panel); }

// Points at the prestige button once the next prestige can be paid for, then at the button inside
// the panel. Too few coins only ends the doing state, so the guide comes back when they suffice.
void UIGuidePrestige::FrameStep() {
    UIGuideBase::FrameStep();
    if (DoNotShowThisGuide(&m_lstExclusive)) {
        if (IsDoing()) EndDoing();
        return;
    }
    world::District* t = CurTrack();
    if (!t) return;
    const core::TrackCfg* row = core::Configures::track.Find(t->GetId());
    // Stands before the cost test: a player who has already prestiged on this track needs no
    // lesson, whatever the coins say.
    if (t->GetPrestigeTimes() > 0) {
        EndGuide();
        return;
    }
    // The prestige count is 0 by now, so this asks for the cost of prestige number 1, paid in the
    // coins of the track's planet.
    if (!row || Coins(row->planet) < core::DataManager::GetPrestigeCost(t->GetId(), t->GetPrestigeTimes() + 1)) {
        if (IsDoing()) EndDoing();
        return;
    }
    auto* top = dynamic_cast<core::UITopButtons*>(Window(eUIId::top_buttons));
    core::UIBase* window = Window(eUIId::prestige_panel);
    if (!top || !window || !core::HudButtons::IsOpen("BtnPrestige")) {
        if (IsDoing()) EndDoing();
        return;
    }
    SetIsDoing();
    if (window->IsVisible()) {
        FeatureLinks& f = FeatureLinks::Get();
        engine::Button* go = f.DoPrestigeButton ? f.DoPrestigeButton() : nullptr;
        PointAtObj(ObjOf(go), 1, false);
        // Any press with the panel open ends the guide, even when no button was there to point at.
        if (PointerPressed()) EndGuide();
        return;
    }
    PointAtObj(ObjOf(top->GetButtonPrestige()), 1, false);
}

// ================================================================ administrators

UIGuideAdmin::UIGuideAdmin() {
    m_eGuidId = eGuideId::admin;
    m_bForce = true;
    m_bBlackMask = false;
    m_nEndStep = 0;
    // The panel this guide opens must not hide it, or its second stage (the
    // assign and hire buttons inside the panel) could never show.
    m_aryExclusive = {eUIId::admin_main};
}

// Serves three jobs, casting, appointing and hiring, as the callbacks report them possible. With
// the panel open, appointing goes before hiring; with it closed, casting goes before opening the
// panel. The level range includes both its ends.
void UIGuideAdmin::FrameStep() {
    UIGuideBase::FrameStep();
    FeatureLinks& f = FeatureLinks::Get();
    core::UIBase* panel = Window(eUIId::admin_main);
    world::District* t = CurTrack();
    // Its HUD button gated (below the feature's level) counts as the
    // conditions failing, not as a target gone missing.
    bool active = panel && Window(eUIId::admin_button) && core::HudButtons::IsOpen("BtnAdmin") &&
                  !DoNotShowThisGuide(&m_lstExclusive) && t &&
                  t->GetLevel() >= m_nMinLevel && t->GetLevel() <= m_nMaxLevel && t->GetPrestigeTimes() <= 0 &&
                  f.AdminCanBuy && f.AdminCanAppoint && f.AdminCanCast;
    // The callbacks are called only under active, which has already tested that all three are set.
    bool canBuy = active && f.AdminCanBuy();
    bool canAppoint = active && f.AdminCanAppoint();
    bool canCast = active && f.AdminCanCast();
    if (!active || (!canBuy && !canAppoint && !canCast)) {
        if (IsDoing()) EndDoing();
        return;
    }
    SetIsDoing();
    UIFreshGuideMain* o = Overlay();
    if (panel->IsVisible()) {
        if (canAppoint) {
            int index = -1;
            engine::Behaviour* row = nullptr;
            engine::Button* assign = f.AdminBestIdleRow ? f.AdminBestIdleRow(index, row) : nullptr;
            if (!assign) {
                EndDoing();
                return;
            }
            // The finger is placed and the list scrolled only when the best idle row changes, not
            // on every frame. The scroll position is the index plus one, so index 2 asks for 3.
            if (_counterCurCanAppoint.Get() != row) {
                if (f.AdminScrollTo) f.AdminScrollTo(index + 1);
                _counterCurCanAppoint = engine::ObjectRef<engine::Behaviour>(row);
                if (o) o->PutLocalFingerOn(assign->gameObject());
            }
            // Any press takes the finger away and ends doing. The guide may start again on a later
            // frame while an appointment is still possible.
            if (PointerPressed()) {
                if (o) o->RecycleLocalFiinger();
                EndDoing();
            }
        } else if (canBuy) {
            FocusOnObj(ObjOf(f.AdminHireButton ? f.AdminHireButton() : nullptr), true);
        } else {
            EndDoing();
        }
        return;
    }
    int status = 0;
    bool appointed = f.AdminAppointedStatus && f.AdminAppointedStatus(status);
    // The button that opens the panel is lit only while nobody is appointed or the reported status
    // is 3. In other cases there is nothing to light and the guide steps back.
    if (canCast) FocusOnObj(ObjOf(f.AdminCastButton ? f.AdminCastButton() : nullptr), false);
    else if ((canBuy || canAppoint) && (!appointed || status == 3))
        FocusOnObj(ObjOf(f.AdminOpenButton ? f.AdminOpenButton() : nullptr), false);
    else EndDoing();
}

}  // namespace tutorial

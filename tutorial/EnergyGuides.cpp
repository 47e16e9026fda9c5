/*
 * Leads the player through energy locks. On each frame a guide picks a lock, chooses from its
 * status what to light, and performs the lit button's action once the pointer is released inside
 * the lit area. The full guide picks its lock afresh every frame and remembers, keyed by lock
 * level, which dialogs and rows it has dealt with, so one level's progress does not disturb
 * another's. The one-shot guides work on the first track's first lock and call EndGuide when it
 * has been begun or completed. StartStep has to run before FrameStep, because it fills the table
 * the full guide selects from and the step number the one-shot guides test.
 */
#include "tutorial/EnergyGuides.h"

#include <sstream>

#include "core/config/Configures.h"
#include "core/model/EnergyLockInfo.h"
#include "core/model/GuideInfo.h"
#include "core/model/Models.h"
#include "core/model/TrackInfo.h"
#include "core/model/UserInfo.h"
#include "core/services/AccountSystem.h"
#include "core/ui/UIDialogMain.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIMsgBox.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "field/Main.h"
#include "field/ResearchManager.h"
#include "field/UICPosButtonsContainer.h"
#include "field/UIVuvArIruMain.h"
#include "tutorial/UIFreshGuideMain.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Planet.h"

namespace tutorial {

namespace {

using core::EnergyLockInfo;
using core::EnergyLockStatus;
using LockPtr = std::shared_ptr<EnergyLockInfo>;

// Null when there is no map manager or it has no current district, so each caller tests the
// result.
world::District* CurTrack() {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}

// A prestige count of 1 or more makes this false, and SelectLock then offers no lock at all.
bool OnFirstTrackWithoutPrestige() {
    world::District* t = CurTrack();
    return t && t->IsTheFirstTrackOfGame() && t->GetPrestigeTimes() <= 0;
}

// Reads as 0 when the map, the planet or the account is missing, so a lock with a positive price
// then counts as too dear instead of causing a failure.
double PlanetCoins() {
    auto* map = world::MapManager::GetInstance();
    world::Planet* p = map ? map->GetCurPlanet() : nullptr;
    auto* acc = core::AccountSystem::GetInstance();
    return p && acc ? acc->GetCoin(p->GetId()) : 0.0;
}

// The cast gives null when the window held under this id is of another type; callers treat that
// like a window that does not exist. Shop and Cpos work the same way.
core::UIDialogMain* Dialog() {
    auto* mgr = core::UIManager::GetInstance();
    return mgr ? dynamic_cast<core::UIDialogMain*>(mgr->GetUI(core::eUIId::dialog_main)) : nullptr;
}

bool DialogVisible() {
    core::UIDialogMain* d = Dialog();
    return d && d->IsVisible();
}

field::UIVuvArIruMain* Shop() {
    auto* mgr = core::UIManager::GetInstance();
    return mgr ? dynamic_cast<field::UIVuvArIruMain*>(mgr->GetUI(core::eUIId::vuvariru_main)) : nullptr;
}

field::UICPosButtonsContainer* Cpos() {
    auto* mgr = core::UIManager::GetInstance();
    return mgr ? dynamic_cast<field::UICPosButtonsContainer*>(mgr->GetUI(core::eUIId::cpos_container)) : nullptr;
}

engine::GameObject* ObjOf(engine::Button* b) { return b ? b->gameObject() : nullptr; }

// The current track's first lock (the first key of its map).
LockPtr FirstLock(int& key) {
    // The key is written only when a lock entry is found; on null it keeps the caller's value,
    // which is why the callers start it at 0.
    world::District* t = CurTrack();
    core::TrackInfo* info = t ? t->GetModelTrackInfo() : nullptr;
    if (!info || info->GetEnergyLockInfos().empty()) return nullptr;
    auto it = info->GetEnergyLockInfos().begin();
    key = it->first;
    return it->second;
}

// The first lock of the current track when that track is the game's first
// (the one-shot guides' subject), with its key; null otherwise.
LockPtr FirstTrackFirstLock(world::District*& track, int& key) {
    // The track is handed out before any test, so it may be set while the result is null. Callers
    // test the lock first; a lock that is not null guarantees a track that is not null.
    track = CurTrack();
    const auto* first = core::Configures::track.First();
    if (!track || !first || track->GetId() != first->first) return nullptr;
    return FirstLock(key);
}

// The one-shot guides' common start: the guide doing with its mask, and
// the shop and its button container (null pointers and a missing-target
// wait when either does not exist). False when nothing more is to be done.
bool OneShotReady(UIGuideBase& g, field::UICPosButtonsContainer*& cpos, field::UIVuvArIruMain*& shop) {
    g.SetIsDoing();
    if (UIFreshGuideMain* o = g.Overlay()) o->SetBgMaskEnable(true);
    // Only step 0 has something to light. A guide whose stored count is already above 0 stops
    // here, after it was marked as doing.
    if (g.m_nBigStep != 0) return false;
    cpos = Cpos();
    shop = Shop();
    // Both windows must exist even while the shop is closed: the container supplies the button
    // that opens it, and the shop itself is asked whether it is visible.
    if (!cpos || !shop) {
        g.TargetMissing("the vehicle shop");
        return false;
    }
    return true;
}

// Without user info the count reads as 0, the same as for a guide that was never counted, so the
// guide starts from its first step.
int ReadStep(int id) {
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    return user ? user->GetGuide().GetGuideCount(id) : 0;
}

// Brings a lock's row into view: the shop's list holds the vehicle rows
// with the lock rows between them, so the row is found by its place in the
// list (a fixed row number would not hold the lock in every list).
void ScrollToLockRow(field::UIVuvArIruMain* shop, const EnergyLockInfo* lock) {
    if (!shop) return;
    // With no lock given, the first energy row stands in for it. A row that is null, or that is
    // not in the list, leaves the scroll position as it was.
    field::ResearchCounter* row = lock ? shop->GetEnergyLockCounter(lock) : shop->GetEnergyCounter(0);
    if (!row) return;
    std::vector<engine::GameObject*> rows = shop->Rows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == row->gameObject()) {
            // The position passed is the list index plus one: a row found at index 4 asks for
            // position 5. Vehicle rows before it count too, since the search runs over the mixed
            // list.
            shop->SetScrollPosition((int)i + 1);
            return;
        }
}

void OpenShop(const EnergyLockInfo* lock) {
    if (field::UIVuvArIruMain* shop = Shop()) {
        // Opening comes before scrolling, so the row is looked up in the list as the opened shop
        // holds it.
        shop->OpenVuvArIruMain(-1);
        ScrollToLockRow(shop, lock);
    }
}

}  // namespace

// ================================================================ full guide

UIGuideEnergyUnlock::UIGuideEnergyUnlock() {
    // The three lists filled here are parallel: entry i of the dialogs and of the ad counts
    // belongs to entry i of the levels. StartStep joins them into one table by level, so a level
    // added to one list needs its partner at the same place in the others.
    m_eGuidId = eGuideId::energy_unlock;
    m_bForce = true;
    m_bBlackMask = true;
    m_nEndStep = 0;
    m_aryExclusive = {core::eUIId::vuvariru_main};
    // The track's first lock has its own one-shot guides; this one leads the
    // next two.
    m_aryNeedGuideEnegryLevel = {13, 18};
    // Each string holds dialog ids in eDialogId order, with 0 for no dialog. Level 13 has a text
    // for all four moments; level 18 has only 20014, shown for begin_unlock.
    m_aryDialogInfo = {"20010,20011,20012,20013", "0,20014,0,0"};
    m_aryAdsTimes = {0, 1};
}

// Joins the parallel lists into m_dicEnergyLockGuideInfo. A level without a partner entry still
// gets a row, with no dialogs and an ad count of 0, so SelectLock will lead it all the same.
// Running the step again replaces the rows instead of adding to them.
void UIGuideEnergyUnlock::StartStep() {
    UIGuideBase::StartStep();
    for (size_t i = 0; i < m_aryNeedGuideEnegryLevel.size(); ++i) {
        sEnergyLockParam p;
        if (i < m_aryDialogInfo.size()) {
            std::stringstream ss(m_aryDialogInfo[i]);
            for (std::string part; std::getline(ss, part, ',');) {
                char* end = nullptr;
                long v = std::strtol(part.c_str(), &end, 10);
                // A part counts only when all of it is a number: "20010" is kept, while "12x" and
                // an empty part become 0. Pushing the 0 keeps the later ids at their eDialogId
                // positions.
                p.lstInfos.push_back(end && *end == '\0' && !part.empty() ? (int)v : 0);
            }
        }
        p.nAdsTimes = i < m_aryAdsTimes.size() ? m_aryAdsTimes[i] : 0;
        m_dicEnergyLockGuideInfo[m_aryNeedGuideEnegryLevel[i]] = p;
    }
}

void UIGuideEnergyUnlock::FrameStep() {
    UIGuideBase::FrameStep();
    Loop();
    // Cleared after Loop, not before: StageComplete needs the flag still set on the very frame of
    // the release. Clearing it on every release keeps an old press from counting for a later one.
    if (PointerReleased()) m_bMouseDown = false;
}

// Gives 0 when the level is not in the table or its list is too short for this kind. Callers read
// 0 as nothing to show, so bad data costs a dialog and a warning, not an access out of range.
int UIGuideEnergyUnlock::DialogText(int level, eDialogId kind) const {
    auto it = m_dicEnergyLockGuideInfo.find(level);
    if (it == m_dicEnergyLockGuideInfo.end() || (int)it->second.lstInfos.size() <= (int)kind) {
        engine::Log::Warning("error!");
        return 0;
    }
    return it->second.lstInfos[(size_t)kind];
}

// The stages call this on every frame, so the pair of level and kind is recorded and the dialog
// starts once. An id of 0 returns before anything is recorded.
void UIGuideEnergyUnlock::ShowDialog(const EnergyLockInfo& lock, eDialogId kind) {
    int id = DialogText(lock.GetLv(), kind);
    if (id <= 0 || m_dicDialogShowed.count({lock.GetLv(), (int)kind})) return;
    if (core::UIDialogMain* d = Dialog()) d->BeginDialog({id});
    m_dicDialogShowed.insert({lock.GetLv(), (int)kind});
}

// Serves the player who opened the shop without passing through StageShopClosed: both texts run as
// one dialog. If either was shown already, nothing happens here, and StageBegin shows the begin
// text on a later frame through ShowDialog. Level 13 gives 20010 and 20011; for level 18 the 0 is
// dropped and only 20014 runs.
void UIGuideEnergyUnlock::ShowPairedBeginDialogs(const EnergyLockInfo& lock) {
    int lv = lock.GetLv();
    if (m_dicDialogShowed.count({lv, enter_vuvariru_main_ui}) || m_dicDialogShowed.count({lv, begin_unlock})) return;
    m_dicDialogShowed.insert({lv, enter_vuvariru_main_ui});
    m_dicDialogShowed.insert({lv, begin_unlock});
    m_lstTmp.clear();
    for (eDialogId k : {enter_vuvariru_main_ui, begin_unlock}) {
        int id = DialogText(lv, k);
        if (id > 0) m_lstTmp.push_back(id);
    }
    if (!m_lstTmp.empty())
        if (core::UIDialogMain* d = Dialog()) d->BeginDialog(m_lstTmp);
}

// Takes the first lock in map order that the guide can help with now. A lock that is too dear does
// not end the search: with 400 coins and a price of 500, the break leaves only the switch and the
// next lock is tried. Locks whose level is not in the guide's table are passed over.
LockPtr UIGuideEnergyUnlock::SelectLock() {
    if (!OnFirstTrackWithoutPrestige()) return nullptr;
    // Needs no null test, because the check above holds only when there is a current track.
    world::District* t = CurTrack();
    core::TrackInfo* info = t->GetModelTrackInfo();
    field::ResearchManager* rm = field::ResearchManager::GetInstance();
    if (!info || !rm) return nullptr;
    double coins = PlanetCoins();
    for (auto& [key, lock] : info->GetEnergyLockInfos()) {
        if (!lock || !m_dicEnergyLockGuideInfo.count(lock->GetLv())) continue;
        switch (lock->GetStaus()) {
            case EnergyLockStatus::can_operate: {
                const core::ResearchUnlockInfoCfg* row = rm->GetLockConfig(*lock);
                if (row && coins >= field::ResearchManager::GetrealTimeUnlockCoin(*row)) return lock;
                break;
            }
            case EnergyLockStatus::unlocking:
                // Either count is enough to let go of the lock. StageSpeedUp raises the guide's
                // own count as the ad button is used, so the lock is dropped even if the manager's
                // count has not moved yet.
                if (!rm->GetAdsWatched(lock.get()) && m_dicAdsWatched[lock->GetLv()] == 0) return lock;
                break;
            case EnergyLockStatus::can_complete: return lock;
            default: break;
        }
    }
    return nullptr;
}

// Kept by status and then level, so a lock that moves from can_operate to can_complete counts as
// not located again and its row is brought back into view. The lookups use find, which adds no
// entries.
bool UIGuideEnergyUnlock::Located(const EnergyLockInfo& lock) const {
    auto it = m_dicLocated.find((int)lock.GetStaus());
    if (it == m_dicLocated.end()) return false;
    auto jt = it->second.find(lock.GetLv());
    return jt != it->second.end() && jt->second;
}

// Files the mark under the status the lock has at this moment, so it must be called before an
// action that may change the status.
void UIGuideEnergyUnlock::MarkLocated(const EnergyLockInfo& lock) { m_dicLocated[(int)lock.GetStaus()][lock.GetLv()] = true; }

// Windows are looked up again whenever the held reference has gone empty. While a lock is found,
// its status picks the stage; with no lock, or with the guide hidden, only the doing state ends.
// The guide itself does not, so a lock that becomes affordable later starts it again.
void UIGuideEnergyUnlock::Loop() {
    bool hidden = DoNotShowThisGuide(&m_lstExclusive);
    if (!m_shop.Get()) m_shop = engine::ObjectRef<field::UIVuvArIruMain>(Shop());
    if (!m_cpos.Get()) m_cpos = engine::ObjectRef<field::UICPosButtonsContainer>(Cpos());
    LockPtr lock = hidden ? nullptr : SelectLock();
    if (m_shop.Get() && m_cpos.Get() && lock && !hidden) {
        SetIsDoing();
        if (UIFreshGuideMain* o = Overlay()) o->SetBgMaskEnable(m_bBlackMask);
        if (m_shop.Get()->IsVisible()) {
            switch (lock->GetStaus()) {
                case EnergyLockStatus::can_complete: StageComplete(lock); break;
                case EnergyLockStatus::unlocking: StageSpeedUp(lock); break;
                case EnergyLockStatus::can_operate: StageBegin(lock); break;
                default: break;
            }
        } else {
            StageShopClosed(lock);
        }
    } else if (IsDoing()) {
        EndDoing();
    }
}

void UIGuideEnergyUnlock::StageShopClosed(const LockPtr& lock) {
    // Only a lock still to be begun has an introduction here. For one that is running or ready to
    // complete, the shop button is lit without a dialog.
    if (lock->GetStaus() == EnergyLockStatus::can_operate) ShowDialog(*lock, enter_vuvariru_main_ui);
    UIFreshGuideMain* o = Overlay();
    if (!o) return;
    // While a dialog is up nothing is lit and no release is read, so the tap that moves the dialog
    // on cannot also open the shop.
    if (DialogVisible()) {
        o->ClearAll();
        return;
    }
    field::UICPosButtonsContainer* cpos = m_cpos.Get();
    if (!FocusOnObj(ObjOf(cpos->GetOpenVuvArIruButton()), false)) return;
    if (ReleaseInLegalArea()) {
        OpenShop(lock.get());
        // OpenShop has already scrolled to the row, so the next stage finds the lock located and
        // does not scroll a second time.
        MarkLocated(*lock);
    }
}

// The lock's row of the open shop, scrolled into view (and the list held
// still) the first time the guide shows it at this stage; null, with the
// target given up, when the shop has no row for the lock.
field::ResearchCounter* UIGuideEnergyUnlock::LockRowInView(const LockPtr& lock, bool& located) {
    field::UIVuvArIruMain* shop = m_shop.Get();
    field::ResearchCounter* row = shop->GetEnergyLockCounter(lock.get());
    if (!row) {
        TargetMissing("the lock's row");
        return nullptr;
    }
    // Reports the state from before this call and does not set the mark. The caller first uses the
    // flag to choose its dialog, then calls MarkLocated.
    located = Located(*lock);
    if (!located) {
        shop->SetScrollEnabled(false);
        ScrollToLockRow(shop, lock.get());
    }
    return row;
}

// Has two phases. While the confirmation is up, only its Yes button is lit and the row is left
// alone; otherwise the row's begin button is lit. On the first frame for a lock the paired dialogs
// get their chance, and from the next frame on the single begin text.
void UIGuideEnergyUnlock::StageBegin(const LockPtr& lock) {
    if (core::UIMsgBox* box = core::UIMsgBox::GetInstance(); box && box->IsYesNoShowing()) {
        // The confirmation asked by beginning: its Yes button is drawn above
        // the mask and takes the tap itself.
        FocusOnObj(ObjOf(box->GetButtonYes()), true);
        if (ReleaseInLegalArea()) box->OnClickButton_Ok();
        return;
    }
    bool located = false;
    field::ResearchCounter* row = LockRowInView(lock, located);
    if (!row) return;
    FocusOnObj(ObjOf(row->GetButtonBeginUnlocking()), true);
    if (located) ShowDialog(*lock, begin_unlock);
    else ShowPairedBeginDialogs(*lock);
    MarkLocated(*lock);
    // A release during a dialog belongs to that dialog, so it must not begin the unlock as well.
    if (ReleaseInLegalArea() && !DialogVisible()) row->OnClickButton_BeginUnlock();
}

void UIGuideEnergyUnlock::StageSpeedUp(const LockPtr& lock) {
    field::ResearchCounter* row = m_shop.Get()->GetEnergyLockCounter(lock.get());
    if (!row) {
        TargetMissing("the lock's row");
        return;
    }
    auto* acc = core::AccountSystem::GetInstance();
    // Cash is offered only for the first guided level, and only when it covers the price. Level 18
    // gets the ad button however much cash there is, and level 13 falls back to it when the cash
    // is short.
    bool cash = acc && acc->GetGreenCash() >= row->m_nRealtimeCashPrice && !m_aryNeedGuideEnegryLevel.empty() &&
                lock->GetLv() == m_aryNeedGuideEnegryLevel.front();
    engine::Button* target = cash ? row->GetButtonUseCash() : row->GetButtonWatchAds();
    ShowDialog(*lock, watch_ads_to_reduce_time);
    UIFreshGuideMain* o = Overlay();
    if (DialogVisible()) {
        if (o) o->ClearAll();
        return;
    }
    if (!FocusOnObj(ObjOf(target), true)) return;
    if (!ReleaseInLegalArea()) return;
    if (cash) {
        row->OnClickButton_UseCashToDirectlyUnlock();
    } else {
        // Counted before the button's action: SelectLock tests this number and will not offer the
        // lock for speeding up again.
        ++m_dicAdsWatched[lock->GetLv()];
        // The argument is true for level 13, whose ad count is 0, and false for level 18, whose
        // count is 1.
        row->OnClickButton_WatchAdsToReduceTime(m_dicEnergyLockGuideInfo[lock->GetLv()].nAdsTimes < 1);
    }
}

void UIGuideEnergyUnlock::StageComplete(const LockPtr& lock) {
    bool located = false;
    field::ResearchCounter* row = LockRowInView(lock, located);
    if (!row) return;
    FocusOnObj(ObjOf(row->GetButtonFinallyCompleted()), true);
    if (located) ShowDialog(*lock, complete_unlock);
    MarkLocated(*lock);
    // The press must also have started on the button. A release that ends a press begun elsewhere,
    // such as the tap that opened the shop, completes nothing.
    if (PressInLegalArea()) m_bMouseDown = true;
    if (ReleaseInLegalArea() && m_bMouseDown && !DialogVisible()) {
        // Doing ends first, so whatever the row's action sets off finds the guide already idle.
        EndDoing();
        row->OnClickButton_Complete();
    }
}

// ================================================================ one-shot guides

UIGuideEnergyOneShot::UIGuideEnergyOneShot(int guideId) {
    m_eGuidId = guideId;
    m_bForce = true;
    m_bBlackMask = true;
    m_nEndStep = 0;
}

// Replaces the base step instead of extending it: the step comes from the stored guide count, and
// the shop is listed as the window that does not hide the guide.
void UIGuideEnergyOneShot::StartStep() {
    m_nBigStep = ReadStep(m_eGuidId);
    m_lstExclusive = {core::eUIId::vuvariru_main};
}

UIGuideEnergyBeginUnlock::UIGuideEnergyBeginUnlock() : UIGuideEnergyOneShot(eGuideId::energy_begin_unlock) {}

// Runs over several frames: light the shop button, then the row's begin button, then the
// confirmation's Yes, and end once the box is gone and the lock has begun. The state of the
// windows tells which phase it is; only m_bConfirmShown is carried between frames.
void UIGuideEnergyBeginUnlock::FrameStep() {
    UIGuideBase::FrameStep();
    if (DoNotShowThisGuide(&m_lstExclusive)) return;
    world::District* t = nullptr;
    int key = 0;
    LockPtr lock = FirstTrackFirstLock(t, key);
    // The track must have reached the lock's key plus one: a lock with key 9 is guided from level
    // 10.
    if (!lock || t->GetLevel() < key + 1) return;
    // The confirmation's Yes is drawn above the mask and takes the tap itself:
    // once the box has closed on a begun lock, the guide is done.
    core::UIMsgBox* confirm = core::UIMsgBox::GetInstance();
    // Has to stand before the status test below, which turns away a lock that has begun; the guide
    // would then never reach EndGuide. If the box closed without beginning the lock, the flag
    // drops and the row is lit again.
    if (m_bConfirmShown && !(confirm && confirm->IsYesNoShowing())) {
        m_bConfirmShown = false;
        if (lock->GetStaus() == EnergyLockStatus::unlocking || lock->GetStaus() == EnergyLockStatus::can_complete) {
            EndGuide();
            return;
        }
    }
    if (lock->GetStaus() != EnergyLockStatus::can_not_operate && lock->GetStaus() != EnergyLockStatus::can_operate) return;
    field::UICPosButtonsContainer* cpos = nullptr;
    field::UIVuvArIruMain* shop = nullptr;
    if (!OneShotReady(*this, cpos, shop)) return;
    if (!shop->IsVisible()) {
        if (FocusOnObj(ObjOf(cpos->GetOpenVuvArIruButton()), false) && ReleaseInLegalArea()) OpenShop(lock.get());
        return;
    }
    if (core::UIMsgBox* box = core::UIMsgBox::GetInstance(); box && box->IsYesNoShowing()) {
        // Yes is drawn above the mask and takes the tap itself; the guide is
        // done once the confirmation was given.
        m_bConfirmShown = true;
        FocusOnObj(ObjOf(box->GetButtonYes()), true, 0.6f);
        if (ReleaseInLegalArea()) box->OnClickButton_Ok();
        return;
    }
    field::ResearchCounter* row = shop->GetEnergyCounter(0);
    if (!row) {
        TargetMissing("the first lock row");
        return;
    }
    if (FocusOnObj(ObjOf(row->GetButtonBeginUnlocking()), true, 0.6f) && ReleaseInLegalArea())
        row->OnClickButton_BeginUnlock();
}

UIGuideEnergyCompleteUnlock::UIGuideEnergyCompleteUnlock() : UIGuideEnergyOneShot(eGuideId::energy_complete_unlock) {}

void UIGuideEnergyCompleteUnlock::FrameStep() {
    UIGuideBase::FrameStep();
    if (DoNotShowThisGuide(&m_lstExclusive)) return;
    world::District* t = nullptr;
    int key = 0;
    LockPtr lock = FirstTrackFirstLock(t, key);
    if (!lock) return;
    // A running unlock whose end time has come counts as ready even before its status changes. An
    // end time equal to the present time is enough.
    bool ready = lock->GetStaus() == EnergyLockStatus::can_complete ||
                 (lock->GetStaus() == EnergyLockStatus::unlocking && !(lock->GetUnlockEndTime() > field::Main::GetSystemTime()));
    if (!ready) return;
    field::UICPosButtonsContainer* cpos = nullptr;
    field::UIVuvArIruMain* shop = nullptr;
    if (!OneShotReady(*this, cpos, shop)) return;
    if (shop->IsVisible()) {
        // Scrolls once per lock instead of on every frame. The field starts at -1 and a key of 0
        // gives 1, so the first pass always scrolls.
        if (m_nCurLocateIndex != key + 1) {
            ScrollToLockRow(shop, lock.get());
            m_nCurLocateIndex = key + 1;
        }
        field::ResearchCounter* row = shop->GetEnergyCounter(0);
        if (!row) {
            TargetMissing("the first lock row");
            return;
        }
        if (FocusOnObj(ObjOf(row->GetButtonFinallyCompleted()), true, 0.6f) && ReleaseInLegalArea()) {
            row->OnClickButton_Complete();
            EndGuide();
        }
        return;
    }
    // With the shop closed, the button that opens it is lit. The row stage takes over on a later
    // frame, once the shop reports itself visible.
    if (FocusOnObj(ObjOf(cpos->GetOpenVuvArIruButton()), false) && ReleaseInLegalArea()) OpenShop(lock.get());
}

}  // namespace tutorial

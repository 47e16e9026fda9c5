/*
 * Decides when the player has been idle long enough and which vehicles the finger should point at.
 * Each guide's FrameStep runs the base step, handles the pointer, adds frame time to a clock and,
 * once the clock is full, picks lots afresh from the field and starts the overlay's spotlight. The
 * picking is shared through the hints functions, where FindPair relies on the order and filtering
 * of SortedIdleLots. The next-level guide differs: it ignores the pointer here and checks its
 * conditions again every second, showing or withdrawing its hint to match.
 */
#include "tutorial/IdleHints.h"

#include "core/boot/DataManager.h"
#include "core/model/GuideInfo.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/ui/UIManager.h"
#include "engine/Time.h"
#include "field/Lot.h"
#include "field/Main.h"
#include "field/Plane.h"
#include "field/ResearchManager.h"
#include "field/StartBelt.h"
#include "tutorial/UIFreshGuideMain.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace tutorial {

namespace {

using field::Lot;
using field::Main;
using field::Plane;
using Status = Main::ePlaneStatus;

// Null without a map manager; callers must also expect null from the manager itself.
world::District* CurTrack() {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}

engine::Vec3 LotCentre(const Lot* lot) {
    engine::Vec2 c = lot->GetBoundCenter();
    return {c.x, c.y, 0};
}

bool BeltHasRoom() {
    field::StartBelt* belt = field::StartBelt::GetInstance();
    return belt && belt->CheckIfCanRun();
}

// A spotlight bound to `target`, centred between two world points, the
// finger moving from the first to the second.
void MovingFinger(UIGuideBase& g, engine::GameObject* target, engine::Vec3 from, engine::Vec3 to) {
    UIFreshGuideMain* o = g.Overlay();
    if (!o) return;
    // The midpoint is taken in world space and then converted like the two ends: from (0, 2) to
    // (4, 6) centres the spotlight on (2, 4).
    engine::Vec3 mid{(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, 0};
    o->BeginSpotlightCircle(ScreenOf(mid), 0, 0, g.m_nBigStep, target, 2, ScreenOf(from), ScreenOf(to));
}

// A missing user record reads as step 0, the same as a guide with no progress.
int ReadStep(int id) {
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    return user ? user->GetGuide().GetGuideCount(id) : 0;
}

}  // namespace

// ---- shared pieces ------------------------------------------------------------------

namespace hints {

void SortedIdleLots(std::vector<Lot*>& out) {
    out.clear();
    Main* m = Main::GetInstance();
    if (!m) return;
    for (Lot* lot : m->GetLots()) {
        if (!lot || !lot->IsVisible()) continue;
        Plane* p = lot->GetPlane();
        if (!p || p->GetPlaneStatus() != Status::idle) continue;
        // Passing over equal levels as well as higher ones keeps field order within a level.
        // Levels 3, 5, 3 in the field become 5, first 3, second 3.
        auto at = out.begin();
        while (at != out.end() && (*at)->GetPlane()->GetLevel() >= p->GetLevel()) ++at;
        out.insert(at, lot);
    }
}

// Expects the list from SortedIdleLots: planes are used without a null test, and the first match
// is the highest only because the list is sorted. Levels 7, 5, 5, 3 give the two 5s, since the 7
// has no partner. On false, i and j are left as they were.
bool FindPair(const std::vector<Lot*>& lots, bool skipTopLevel, Lot*& i, Lot*& j) {
    for (size_t a = 0; a < lots.size(); ++a) {
        Plane* pa = lots[a]->GetPlane();
        if (skipTopLevel && pa->IsMaxLevel()) continue;
        for (size_t b = 0; b < lots.size(); ++b) {
            if (a == b) continue;
            if (lots[b]->GetPlane()->GetLevel() == pa->GetLevel()) {
                i = lots[a];
                j = lots[b];
                return true;
            }
        }
    }
    return false;
}

Lot* BestDragLot() {
    Main* m = Main::GetInstance();
    if (!m) return nullptr;
    Lot* best = nullptr;
    for (Lot* lot : m->GetLots()) {
        if (!lot || !lot->IsVisible()) continue;
        Plane* p = lot->GetPlane();
        if (!p || (p->GetPlaneStatus() != Status::idle && p->GetPlaneStatus() != Status::merging)) continue;
        // The strict comparison keeps the earlier lot on a tie.
        if (!best || p->GetLevel() > best->GetPlane()->GetLevel()) best = lot;
    }
    return best;
}

}  // namespace hints

// ---- merge hint ---------------------------------------------------------------------

UIGuideMerge::UIGuideMerge() {
    m_eGuidId = eGuideId::idle_merge;
    m_bBlackMask = false;
}

void UIGuideMerge::StartStep() { m_nBigStep = ReadStep(m_eGuidId); }

// The argument is unused; the whole list is rebuilt from the field, so it holds no lots left over
// from an earlier search.
void UIGuideMerge::InsertSort(Lot*) { hints::SortedIdleLots(m_lstAvailableLot); }

void UIGuideMerge::FrameStep() {
    UIGuideBase::FrameStep();
    // The press is handled before the window test below, so it ends a shown hint even while a pop
    // window is up.
    if (IsDoing() && PointerPressed()) {
        m_fTimeElaspe = 0;
        EndGuide();
        return;
    }
    // No exclusion list: every visible pop window keeps the hint away.
    if (PointerHeld() || DoNotShowThisGuide(nullptr)) return;
    // Holding the pointer or an open window only pauses this clock: after 6 idle seconds and a
    // hold, 4 more are enough. It also stands still while the hint shows, so the hint is not
    // started again each frame.
    if (!IsDoing()) m_fTimeElaspe += engine::Time::DeltaTime();
    if (m_fTimeElaspe < kIdleSeconds) return;
    // Reset before the search, so a search that finds no pair waits another full period instead of
    // running every frame.
    m_fTimeElaspe = 0;
    InsertSort(nullptr);
    Lot *i = nullptr, *j = nullptr;
    if (!hints::FindPair(m_lstAvailableLot, false, i, j)) return;
    MovingFinger(*this, j->gameObject(), LotCentre(i), LotCentre(j));
    SetIsDoing();
}

// ---- drag hint ----------------------------------------------------------------------

UIGuideDragToAirline::UIGuideDragToAirline() {
    m_eGuidId = eGuideId::idle_drag_to_airline;
    m_bBlackMask = false;
}

void UIGuideDragToAirline::StartStep() { m_nBigStep = ReadStep(m_eGuidId); }

void UIGuideDragToAirline::FrameStep() {
    UIGuideBase::FrameStep();
    if (IsDoing() && PointerPressed()) {
        m_fTimeElaspe = 0;
        EndGuide();
        return;
    }
    // A full belt pauses the clock as well, so time without room does not count towards the hint.
    if (PointerHeld() || DoNotShowThisGuide(nullptr) || !BeltHasRoom()) return;
    if (!IsDoing()) m_fTimeElaspe += engine::Time::DeltaTime();
    if (m_fTimeElaspe < kIdleSeconds) return;
    m_fTimeElaspe = 0;
    Lot* lot = hints::BestDragLot();
    field::StartBelt* belt = field::StartBelt::GetInstance();
    if (!lot || !belt) return;
    MovingFinger(*this, lot->gameObject(), LotCentre(lot), belt->GetArrowContainerAbsolutePos());
    SetIsDoing();
}

// ---- merge-or-drag hint -----------------------------------------------------------------

UIGuideMergeAndDrag::UIGuideMergeAndDrag() {
    m_eGuidId = eGuideId::merge_and_drag;
    m_bBlackMask = false;
}

void UIGuideMergeAndDrag::InsertSort(Lot*) { hints::SortedIdleLots(m_lstAvailableLot); }

bool UIGuideMergeAndDrag::FindCanMergeLots(Lot*& a, Lot*& b) {
    InsertSort(nullptr);
    // Passing true leaves out vehicles at their top level, which UIGuideMerge still offers because
    // it passes false.
    return hints::FindPair(m_lstAvailableLot, true, a, b);
}

bool UIGuideMergeAndDrag::FindCanDragLot(Lot*& lot) {
    lot = hints::BestDragLot();
    return lot != nullptr;
}

void UIGuideMergeAndDrag::ShowMergeGuide(Lot* i, Lot* j) {
    SetIsDoing();
    // The finger goes from the second lot to the first and the spotlight is bound to the first,
    // the reverse of UIGuideMerge.
    MovingFinger(*this, i->gameObject(), LotCentre(j), LotCentre(i));
    if (UIFreshGuideMain* o = Overlay()) {
        o->SetBgMaskEnable(false);
        if (UIFinger* f = o->GetFinger()) {
            f->m_nType = 1;
            f->SetVisible(true, false);
        }
    }
}

void UIGuideMergeAndDrag::ShowDragGuide(Lot* lot) {
    SetIsDoing();
    field::StartBelt* belt = field::StartBelt::GetInstance();
    // FrameStep comes here only after BeltHasRoom held, which needs a belt, so this return guards
    // other callers.
    if (!belt) return;
    MovingFinger(*this, lot->gameObject(), LotCentre(lot), belt->GetArrowContainerAbsolutePos());
    if (UIFreshGuideMain* o = Overlay()) {
        if (UIFinger* f = o->GetFinger()) f->m_nType = 1;
        o->SetBgMaskEnable(false);
        if (UIFinger* f = o->GetFinger()) f->SetVisible(true, false);
    }
}

void UIGuideMergeAndDrag::FrameStep() {
    UIGuideBase::FrameStep();
    // Unlike the one-shot hints, a press or hold restarts the whole interval, and EndDoing is used
    // instead of EndGuide so that the hint can return.
    if (PointerPressed() || PointerHeld()) {
        m_fTimeElaspe = 0;
        if (IsDoing()) EndDoing();
        return;
    }
    if (DoNotShowThisGuide(&m_lstExclusive) || IsDoing()) return;
    m_fTimeElaspe += engine::Time::DeltaTime();
    world::District* t = CurTrack();
    // The comparison is strict: with the default of 7, level 7 still uses the first interval and
    // level 8 the second. Without a track the first one applies.
    float threshold = t && t->GetLevel() > m_nIntervalDemarcationLevel ? m_fIntervalAfter : m_fIntervalBefore;
    if (m_fTimeElaspe < threshold) return;
    m_fTimeElaspe = 0;
    Lot *i = nullptr, *j = nullptr, *d = nullptr;
    bool merge = FindCanMergeLots(i, j);
    // Room on the belt is part of the drag choice, so with a full belt only a merge can be
    // offered.
    bool drag = FindCanDragLot(d) && BeltHasRoom();
    if (!merge && !drag) return;
    if (merge && drag) {
        int M = i->GetPlane()->GetLevel(), D = d->GetPlane()->GetLevel();
        // The drag wins only if its vehicle is more than the offset above the pair. With an offset
        // of 1, a level 6 vehicle against a level 5 pair still shows the merge, while a level 7
        // one shows the drag.
        if (D - M > m_nLevelOffsetToMergeFirst) ShowDragGuide(d);
        else ShowMergeGuide(i, j);
    } else if (merge) {
        ShowMergeGuide(i, j);
    } else {
        ShowDragGuide(d);
    }
}

// ---- next-level hint ------------------------------------------------------------------

UIGuideMergeToNextLevel::UIGuideMergeToNextLevel() {
    m_eGuidId = eGuideId::merge_to_new_level;
    m_bBlackMask = false;
}

void UIGuideMergeToNextLevel::FrameStep() {
    UIGuideBase::FrameStep();
    // This clock runs while the hint shows too, so CheckOnce can move or withdraw it as the field
    // changes.
    m_fTimeElapse += engine::Time::DeltaTime();
    if (m_fTimeElapse < 1.0f) return;
    m_fTimeElapse = 0;
    CheckOnce();
}

void UIGuideMergeToNextLevel::CheckOnce() {
    world::District* t = CurTrack();
    UIFreshGuideMain* o = Overlay();
    auto* mgr = core::UIManager::GetInstance();
    field::ResearchManager* rm = field::ResearchManager::GetInstance();
    Main* m = Main::GetInstance();
    // The track, overlay and field must exist, but a missing research or UI manager does not block
    // the hint: it counts as no energy lock or no open window.
    bool ok = t && o && m && t->IsTheFirstTrackOfGame() &&
              t->GetLevel() < core::DataManager::GetMaxAutomobileLevel(t->GetId()) &&
              !(rm && rm->CheckIfEnergyNotUnlock(t->GetLevel())) && !(mgr && mgr->IsPopWindowShowing(&m_lstExclusive)) &&
              !o->CheckIfOtherGuideDoing(this) && m_nBigStep != END_VALUE && m_nBigStep <= m_nEndStep;
    if (ok) {
        m->GetHighestLevelLots(m_lstCurHighestLevelLots_Idle, m_lstCurHighestLevelLots_Running);
        // Two vehicles are needed in total, idle or running. Two idle ones give a merge; one idle
        // and one running give the tap on the running one, as does a pair that are both running.
        if (m_lstCurHighestLevelLots_Idle.size() + m_lstCurHighestLevelLots_Running.size() > 1) {
            SetIsDoing();
            if (m_lstCurHighestLevelLots_Idle.size() > 1) {
                MergeGuide(m_lstCurHighestLevelLots_Idle[1], m_lstCurHighestLevelLots_Idle[0]);
            } else if (!m_lstCurHighestLevelLots_Running.empty()) {
                o->SetBgMaskEnable(false);
                WithDrawGuide(m_lstCurHighestLevelLots_Running[0]);
            }
            return;
        }
    }
    // Reached when a condition fails or fewer than two vehicles remain. It only hides the hint, so
    // a later check can show it again.
    if (IsDoing()) EndDoing();
}

}  // namespace tutorial

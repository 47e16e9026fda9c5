/*
 * Runs the first-play tutorial as a step machine keyed by m_nBigStep. StartStep and FrameStep both
 * end in Loop, which checks that the guide may go on, finds the button and the dialog window,
 * calls InitForStep once on entering a step and then RunStep. InitForStep sets up what the player
 * sees; RunStep reads the pointer and the field's state and decides when to advance. Presses and
 * releases are handed to the field through DoMouseDown and DoMouseUp, and a drop that the step
 * does not accept goes to RefuseDrop instead. Drop boxes are held off on the way and EndGuide
 * turns them on again.
 */
#include "tutorial/UIGuideFirstIn.h"

#include "core/config/Configures.h"
#include "core/model/TrackInfo.h"
#include "core/services/NotificationCenter.h"
#include "core/ui/UIDialogMain.h"
#include "core/ui/UIManager.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "field/AirlineManager.h"
#include "field/BoxManager.h"
#include "field/Lot.h"
#include "field/Main.h"
#include "field/Plane.h"
#include "field/StartBelt.h"
#include "field/UICPosButtonsContainer.h"
#include "tutorial/UIFreshGuideMain.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace tutorial {

namespace {

using field::Main;
using field::Plane;
using Status = Main::ePlaneStatus;

// Text ids for BeginDialog. The first two also serve as hints in RefuseDrop: kDialogMerge12 for
// both merge steps, kDialogDragToLoop for both loop steps.
constexpr int kDialogMerge12 = 20004, kDialogDragToLoop = 20005, kDialogMerge23 = 20006, kDialogEnd = 20007;
// How long the hint of a refused drop stays: long enough to read a sentence.
constexpr float kHintSeconds = 2.5f;

Main* Field() { return Main::GetInstance(); }

world::District* CurTrack() {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}

// Does nothing while there is no BoxManager. Loop repeats the call, so a manager that appears
// later still gets the setting.
void DropsEnabled(bool on) {
    if (auto* boxes = field::BoxManager::GetInstance()) boxes->SetDropEnabled(on);
}

// Lots live in world coordinates while the finger is given screen ones. The lot must not be null;
// the callers check that.
engine::Vec2 CentreOf(field::Lot* lot) {
    engine::Vec2 c = lot->GetBoundCenter();
    return ScreenOf({c.x, c.y, 0});
}

}  // namespace

// The table is indexed by the step value, so its order must follow eFirstInGuideStepId: 8 gives
// "drop_box". A value outside 0 to 13, such as that of an ended guide, gives an empty string.
const char* UIGuideFirstIn::StepName(int step) {
    static const char* names[] = {"dialog_begin",          "buy_first_auto",      "buy_second_auto",
                                  "dialog_merge_level_1_to_2", "drag_to_merge_level1", "dialog_drag_to_airline",
                                  "drag_to_airline_level2", "wait_for_run",        "drop_box",
                                  "dialog_merge_level_2_to_3", "click_to_recall",   "drag_to_merge_2",
                                  "drag_to_airline_level3", "dialog_end"};
    return step >= 0 && step <= 13 ? names[step] : "";
}

UIGuideFirstIn::UIGuideFirstIn() {
    m_eGuidId = eGuideId::first_in;
    m_bForce = true;
    m_bBlackMask = true;
    m_nEndStep = dialog_end;
}

// Step 0 has no case in InitForStep or RunStep, so a guide left there would not advance; it is
// moved to 1. END_VALUE is ruled out first, because it would also pass the test for zero or less
// and an ended guide would begin again.
void UIGuideFirstIn::StartStep() {
    UIGuideBase::StartStep();
    // A new player starts at the first purchase; nothing is saved until the
    // step first advances.
    if (m_nBigStep != END_VALUE && m_nBigStep <= m_nEndStep && m_nBigStep <= 0) m_nBigStep = buy_first_auto;
    // No timed box may fall before the first frame of the tutorial: the
    // purchases it counts must be the player's own.
    if (!IsDone()) DropsEnabled(false);
    // Run at once, so that the first aim is set up in this call and not a frame later.
    Loop();
}

void UIGuideFirstIn::FrameStep() {
    UIGuideBase::FrameStep();
    Loop();
}

// RongCuo, GiveUp, a broken wait_for_run and the last dialog all finish through here. A new way
// out must do the same, or the drop boxes stay off after the tutorial.
void UIGuideFirstIn::EndGuide() {
    UIGuideBase::EndGuide();
    DropsEnabled(true);
}

void UIGuideFirstIn::GiveUp() {
    // Logged first, while m_nBigStep still names the step that failed.
    engine::Log::Warning("UIGuideFirstIn: step " + std::to_string(m_nBigStep) +
                         " cannot go on; the tutorial ends here");
    TargetFound();
    EndGuide();
}

// Ends the tutorial for good when the player is past it: another track, a
// prestige, or a first track above level 3.
bool UIGuideFirstIn::RongCuo() {
    world::District* t = CurTrack();
    // No track yet is no verdict, so the guide is left as it is.
    if (!t) return false;
    // One of the three is enough, whatever step the guide is on. Level 3 still goes on, level 4
    // ends it.
    if (!t->IsTheFirstTrackOfGame() || t->GetPrestigeTimes() > 0 || t->GetLevel() > 3) {
        EndGuide();
        return true;
    }
    return false;
}

// One pass of the guide. The early returns come before m_dicInited is touched, so a step that
// could not be shown yet still gets its InitForStep on the first pass that gets through.
void UIGuideFirstIn::Loop() {
    // Drop boxes stay off while the tutorial runs, also while a window hides
    // it (the level-up window turns them on when it closes).
    if (!IsDone() && !m_bGaveUp) DropsEnabled(false);
    if (DoNotShowThisGuide(&m_lstExclusive)) return;
    // Before the first track is entered there is nothing to check yet.
    if (!CurTrack() || !Field()) return;
    // The pass must stop here: EndGuide has just turned the drop boxes on, and the rest of Loop
    // would turn them off again.
    if (RongCuo()) return;
    auto* mgr = core::UIManager::GetInstance();
    // Looked up anew on each pass, so a button that was rebuilt is picked up. While it is missing
    // no step runs, not even one that does not use it.
    _uiRecommendBtn = engine::ObjectRef<core::UIBase>(mgr ? mgr->GetUI(core::eUIId::recommend_buy_button) : nullptr);
    if (!_uiRecommendBtn.Get()) {
        TargetMissing("the recommend-buy button");
        return;
    }
    // Unlike the button, the dialog is kept once found and looked up again only when the reference
    // is empty. Without it DialogVisible is false, so the dialog steps pass without waiting.
    if (!_uiDialog.Get() && mgr)
        _uiDialog = engine::ObjectRef<core::UIDialogMain>(dynamic_cast<core::UIDialogMain*>(mgr->GetUI(core::eUIId::dialog_main)));
    SetIsDoing();
    // Loop runs every frame, so without this mark a dialog step would call BeginDialog on each
    // pass and the finger would keep starting over.
    if (!m_dicInited.count(m_nBigStep)) {
        m_dicInited[m_nBigStep] = 1;
        m_bLoggedError = false;
        InitForStep();
    }
    if (UIFreshGuideMain* o = Overlay()) o->SetBgMaskEnable(m_bBlackMask);
    DropsEnabled(false);
    RunStep();
}

// Takes the old spotlight down in the same frame, since InitForStep of the new step runs only on a
// later Loop. StepOn leaves that clearing to InitForStep.
void UIGuideFirstIn::Next() {
    StepToNext();
    if (UIFreshGuideMain* o = Overlay()) {
        o->SetBgMaskEnable(m_bBlackMask);
        o->UpdateSpotlightCircle(0, 0, 0);
    }
}

bool UIGuideFirstIn::DialogVisible() const {
    core::UIDialogMain* d = _uiDialog.Get();
    return d && d->IsVisible();
}

// RunStep follows InitForStep in the same pass and takes a hidden dialog as one read to its end.
// The window therefore has to be visible as soon as this returns, or the step is passed over. The
// list is cleared first so that it holds only this step's text.
void UIGuideFirstIn::BeginDialog(int textId) {
    m_lstTempInfoId.clear();
    m_lstTempInfoId.push_back(textId);
    if (core::UIDialogMain* d = _uiDialog.Get()) d->BeginDialog(m_lstTempInfoId);
}

// Null stands for no field, no such lot and an empty lot alike; callers treat all three as a
// missing vehicle.
Plane* UIGuideFirstIn::PlaneOn(int lot) const {
    Main* m = Field();
    field::Lot* l = m ? m->GetLotById(lot) : nullptr;
    return l ? l->GetPlane() : nullptr;
}

// Counts the vehicles in the track's model, not those standing on lots. With no track or no model
// the count is 0, so the buying steps wait.
int UIGuideFirstIn::VehicleCount() const {
    world::District* t = CurTrack();
    core::TrackInfo* info = t ? t->GetModelTrackInfo() : nullptr;
    return info ? (int)info->GetAutomobiles().size() : 0;
}

// ---- aiming ------------------------------------------------------------------------

void UIGuideFirstIn::AimRecommendButton() {
    UIFreshGuideMain* o = Overlay();
    auto* rec = dynamic_cast<field::UIRecommendButton*>(_uiRecommendBtn.Get());
    engine::Button* b = rec ? rec->GetButtonRecommendBuy() : nullptr;
    engine::Vec2 c, size;
    // Fills c and size from the button. When it fails, the spotlight and finger stay as
    // InitForStep left them, cleared and hidden.
    if (!o || !b || !o->CalculateUILegalClickArea(b->gameObject(), c, size, true)) return;
    m_vecTargetPos = c;
    m_vecTargetSize = size;
    // For size.x = 200 the end radius is 120 and the start radius 480, so the circle has a quarter
    // of its first radius at the end. Radii and centre are set before BeginSpotlightCircle, which
    // gets none of them as arguments.
    o->m_fSpotLightEndRadius = 0.6f * size.x;
    o->m_fSpotLightStartRadius = 4 * o->m_fSpotLightEndRadius;
    o->m_vecThingPos = c;
    o->BeginSpotlightCircle(true);
    // Start and end are the same point: this is a tap, not a drag.
    o->ShowFinger(1, c, c);
}

void UIGuideFirstIn::AimTwoLots() {
    UIFreshGuideMain* o = Overlay();
    Main* m = Field();
    field::Lot* l0 = m ? m->GetLotById(0) : nullptr;
    field::Lot* l1 = m ? m->GetLotById(1) : nullptr;
    if (!o || !l0 || !l1) return;
    engine::Vec2 c0 = l0->GetBoundCenter(), c1 = l1->GetBoundCenter(), s0 = l0->GetBoundSize();
    o->m_vecThingPos = ScreenOf({(c0.x + c1.x) * 0.5f, (c0.y + c1.y) * 0.5f, 0});
    // Half the screen distance from one lot width left of lot 0's centre to one lot width right of
    // lot 1's. With centres at x = 0 and 2 and a width of 1.5 the span runs from -1.5 to 3.5, so
    // the radius covers 2.5 world units. This counts on lot 1 lying to the right of lot 0 and on
    // both having the same width.
    float r1 = 0.5f * (ScreenOf({c1.x + s0.x, c1.y, 0}).x - ScreenOf({c0.x - s0.x, c0.y, 0}).x);
    o->m_fSpotLightEndRadius = r1;
    o->m_fSpotLightStartRadius = 4 * r1;
    o->BeginSpotlightCircle(false);
    // From lot 1 to lot 0, the one direction that DropFromLotOnto0 accepts in this step.
    o->ShowFinger(2, CentreOf(l1), CentreOf(l0));
}

// The middle of the loop's road on its left side, level with the belt's
// lane slots: the finger ends where a drop starts a run (the slots beside the
// road count as well).
engine::Vec3 UIGuideFirstIn::LoopDropPoint() {
    field::StartBelt* belt = field::StartBelt::GetInstance();
    // AimLotAndLoop has already checked the belt, so it does not get this zero point.
    if (!belt) return {};
    engine::Vec3 arrows = belt->GetArrowContainerAbsolutePos();
    // With the road's left side at x = -4 and the arrows at (-5, 1) the point is (-4, 1, 0).
    // Without an AirlineManager the finger ends on the arrows themselves.
    if (field::AirlineManager* a = field::AirlineManager::GetInstance()) return {a->m_vecLeft.x, arrows.y, 0};
    return arrows;
}

void UIGuideFirstIn::AimLotAndLoop() {
    UIFreshGuideMain* o = Overlay();
    Main* m = Field();
    field::Lot* l0 = m ? m->GetLotById(0) : nullptr;
    field::StartBelt* belt = field::StartBelt::GetInstance();
    if (!o || !l0 || !belt) return;
    engine::Vec2 c0 = l0->GetBoundCenter();
    engine::Vec3 arrows = belt->GetArrowContainerAbsolutePos();
    // The light spans the lot and the belt's arrows, while the finger ends at LoopDropPoint, which
    // may have another x.
    o->ShowSpotLightBetweenTwoThings({c0.x, c0.y, 0}, arrows, false);
    o->ShowFinger(2, CentreOf(l0), ScreenOf(LoopDropPoint()));
}

void UIGuideFirstIn::AimLot3AndLot0() {
    UIFreshGuideMain* o = Overlay();
    Main* m = Field();
    field::Lot* l0 = m ? m->GetLotById(0) : nullptr;
    field::Lot* l3 = m ? m->GetLotById(3) : nullptr;
    if (!o || !l0 || !l3) return;
    engine::Vec2 c0 = l0->GetBoundCenter(), c3 = l3->GetBoundCenter();
    o->ShowSpotLightBetweenTwoThings({c3.x, c3.y, 0}, {c0.x, c0.y, 0}, false);
    if (UIFinger* f = o->GetFinger()) f->SetBaseScaleEnabled(false);
    o->ShowFinger(2, CentreOf(l3), CentreOf(l0));
}

void UIGuideFirstIn::AimOnLot(int lot) {
    UIFreshGuideMain* o = Overlay();
    Main* m = Field();
    field::Lot* l = m ? m->GetLotById(lot) : nullptr;
    if (!o || !l) return;
    o->ShowSpotLightOnLot(l);
    engine::Vec2 c = CentreOf(l);
    o->ShowFinger(1, c, c);
}

void UIGuideFirstIn::InitForStep() {
    // Takes down what the step before left. A step with no aim of its own, such as wait_for_run,
    // would otherwise keep the old circle and finger.
    if (UIFreshGuideMain* o = Overlay()) {
        o->UpdateSpotlightCircle(0, 0, 0);
        if (UIFinger* f = o->GetFinger()) {
            f->m_nType = 1;
            f->SetVisible(false, false);
        }
    }
    switch (m_nBigStep) {
        case buy_first_auto:
        case buy_second_auto: AimRecommendButton(); break;
        case dialog_merge_level_1_to_2: BeginDialog(kDialogMerge12); break;
        case drag_to_merge_level1: AimTwoLots(); break;
        case dialog_drag_to_airline: BeginDialog(kDialogDragToLoop); break;
        case drag_to_airline_level2:
        case drag_to_airline_level3: AimLotAndLoop(); break;
        case drop_box: {
            AimOnLot(3);
            Main* m = Field();
            field::Lot* l3 = m ? m->GetLotById(3) : nullptr;
            // Dropped only on a visible, empty lot. If a vehicle already stands there when the
            // step is entered, RunStep goes on with that one.
            if (l3 && l3->IsVisible() && !l3->GetPlane())
                if (auto* boxes = field::BoxManager::GetInstance()) boxes->DoDrop(true, 3, 2);
            break;
        }
        case dialog_merge_level_2_to_3: BeginDialog(kDialogMerge23); break;
        case click_to_recall: AimOnLot(0); break;
        case drag_to_merge_2: AimLot3AndLot0(); break;
        case dialog_end: BeginDialog(kDialogEnd); break;
        default: break;
    }
}

// ---- pointer ------------------------------------------------------------------------

bool UIGuideFirstIn::PressInLot(int lot) const {
    Main* m = Field();
    field::Lot* l = m ? m->GetLotById(lot) : nullptr;
    return PointerPressed() && l && l->IsVisible() && l->CheckClickPosInLot(Main::PointerWorldPos());
}

void UIGuideFirstIn::PassPressInLot(int lot) {
    // A true PressInLot means that the field was found, which is why Field() is used here without
    // a check.
    if (PressInLot(lot)) Field()->DoMouseDown(true);
}

bool UIGuideFirstIn::DropFromLotOnto0(Plane* dragged, int from) const {
    if (!PointerReleased() || !dragged) return false;
    // While dragged, a vehicle still names the lot it was lifted from. This turns away a vehicle
    // from another lot even when it is dropped on lot 0.
    field::Lot* own = dragged->GetLot();
    return own && own->GetId() == from && Field()->CheckIfAutoOnLot(0, dragged);
}

bool UIGuideFirstIn::DropOntoLoop(Plane* dragged) const {
    if (!PointerReleased() || !dragged) return false;
    field::StartBelt* belt = field::StartBelt::GetInstance();
    if (!belt) return false;
    engine::Vec3 p = dragged->GetAbsolutePos();
    // The call reports the side through this variable, and only a hit on the left counts. It
    // starts as left, so a hit that leaves it alone is accepted too.
    Main::ePosType side = Main::ePosType::left;
    return belt->CheckIfPlaneOn(p.x, p.y, p.z, side) && side == Main::ePosType::left;
}

void UIGuideFirstIn::RefuseDrop(Plane* dragged, int hintId) {
    if (!PointerReleased() || !dragged) return;
    Main* m = Field();
    // The field may have let go of this vehicle, or taken another, since RunStep read it at the
    // start of the frame.
    if (!m || m->GetDraggingAuto() != dragged) return;
    // DoMouseUp is not called for a refused drop, so its clearing up is done here: merge marks
    // off, vehicle sent home, drag ended. If the drag stayed set, the next release would be judged
    // as a drop of this vehicle again.
    m->ShowCanMergeLots(false, nullptr);
    dragged->BeginRunToLot(dragged->GetLot());
    m->SetDraggingAuto(nullptr);
    // The vehicle snapping back says nothing by itself: the step's hint comes
    // again, and the finger shows the drag once more from its start.
    if (hintId != 0) {
        const std::string text = core::Configures::GetInfo(hintId);
        engine::Log::Info("msg " + std::to_string(hintId) + ": " + text);
        if (auto* nc = core::NotificationCenter::GetInstance())
            nc->ShowMsgBox(text, core::NotificationCenter::eCallBackEventType::none, kHintSeconds);
    }
    // m_dicInited keeps InitForStep from running twice for a step, so the aim has to be repeated
    // here.
    switch (m_nBigStep) {
        case drag_to_merge_level1: AimTwoLots(); break;
        case drag_to_airline_level2:
        case drag_to_airline_level3: AimLotAndLoop(); break;
        case drag_to_merge_2: AimLot3AndLot0(); break;
        default: break;
    }
}

void UIGuideFirstIn::SetLegalToLot(int lot) {
    UIFreshGuideMain* o = Overlay();
    Main* m = Field();
    field::Lot* l = m ? m->GetLotById(lot) : nullptr;
    if (!o || !l) return;
    engine::Vec2 c = l->GetBoundCenter(), s = l->GetBoundSize();
    // World y grows upwards, so the top left corner adds half the height. Centre (2, 1) and size
    // (2, 1) give (1, 1.5) and (3, 0.5), each then turned into screen coordinates.
    engine::Vec2 lt = ScreenOf({c.x - s.x / 2, c.y + s.y / 2, 0});
    engine::Vec2 rb = ScreenOf({c.x + s.x / 2, c.y - s.y / 2, 0});
    o->SetLegalClickArea(lt, rb);
}

// Called on each RunStep, so the area follows a button or lot that moves on the screen.
void UIGuideFirstIn::UpdateLegalArea() {
    UIFreshGuideMain* o = Overlay();
    if (!o) return;
    switch (m_nBigStep) {
        case buy_first_auto:
        case buy_second_auto: {
            auto* rec = dynamic_cast<field::UIRecommendButton*>(_uiRecommendBtn.Get());
            engine::Button* b = rec ? rec->GetButtonRecommendBuy() : nullptr;
            auto* rt = b ? b->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
            if (!rt) return;
            engine::Rect r = rt->ScreenRect();
            // The rectangle's y is its lower edge, and the area wants top left, then bottom right:
            // x 100, y 50, w 200, h 80 become (100, 130) and (300, 50).
            o->SetLegalClickArea({r.x, r.y + r.h}, {r.x + r.w, r.y});
            break;
        }
        case dialog_merge_level_1_to_2:
        case dialog_drag_to_airline:
        case dialog_merge_level_2_to_3:
        case dialog_end:
            // A tap anywhere reads the bubble on.
            o->SetLegalClickArea({0, (float)engine::Screen::Height()}, {(float)engine::Screen::Width(), 0});
            break;
        case drag_to_merge_level1: SetLegalToLot(1); break;
        case drag_to_airline_level2:
        case drag_to_airline_level3:
        case click_to_recall: SetLegalToLot(0); break;
        case drop_box:
        case drag_to_merge_2: SetLegalToLot(3); break;
        default: o->SetLegalClickArea({0, 0}, {0, 0}); break;  // the player watches
    }
}

// ---- steps ----------------------------------------------------------------------------

void UIGuideFirstIn::RunStep() {
    // Used without a check below, because Loop returns before RunStep when there is no field.
    Main* m = Field();
    UpdateLegalArea();
    // The dragged vehicle as it was before this frame's press is passed on.
    Plane* dragged = m->GetDraggingAuto();
    switch (m_nBigStep) {
        case buy_first_auto:
        case buy_second_auto: {
            // The button's handler is called directly. A tap does not advance the step by itself:
            // the vehicle count below decides, so a purchase that did not happen leaves the player
            // on the same step.
            if (ReleaseInLegalArea())
                if (auto* cpos = dynamic_cast<field::UICPosButtonsContainer*>(
                        core::UIManager::GetInstance()->GetUI(core::eUIId::cpos_container)))
                    cpos->OnClickButton_RecommendBuy();
            // At least as many vehicles as the step asks for: a player who
            // somehow holds more is never left waiting behind the mask.
            if (VehicleCount() >= (m_nBigStep == buy_first_auto ? 1 : 2)) Next();
            break;
        }
        case dialog_merge_level_1_to_2:
        case dialog_drag_to_airline:
        case dialog_merge_level_2_to_3:
            if (!DialogVisible()) Next();
            break;
        case dialog_end:
            if (!DialogVisible()) EndGuide();
            break;
        case drag_to_merge_level1:
        case drag_to_merge_2: {
            // The first merge drags lot 1 onto lot 0 and needs level 2 there, the second drags lot
            // 3 and needs level 3.
            const int from = m_nBigStep == drag_to_merge_level1 ? 1 : 3;
            const int need = m_nBigStep == drag_to_merge_level1 ? 2 : 3;
            Plane* p0 = PlaneOn(0);
            // The level on lot 0 ends the step, not the release, so the guide waits until the
            // merge has taken effect.
            if (p0 && p0->GetLevel() == need) {
                if (m_nBigStep == drag_to_merge_level1) Next();
                else StepOn();
                break;
            }
            // The two vehicles to merge must be there (a merge under way counts).
            Plane* pf = PlaneOn(from);
            if (!p0 || (!pf && !(p0->GetPlaneStatus() == Status::merging))) {
                TargetMissing("the vehicles on lots 0 and " + std::to_string(from));
                break;
            }
            TargetFound();
            PassPressInLot(from);
            // The else branch is reached on frames without a release too; RefuseDrop checks for
            // one itself and returns.
            if (DropFromLotOnto0(dragged, from)) m->DoMouseUp(true);
            else RefuseDrop(dragged, kDialogMerge12);
            break;
        }
        case drag_to_airline_level2:
        case drag_to_airline_level3: {
            // A vehicle on the loop still belongs to its lot: wait_for_run and click_to_recall
            // find the running one through PlaneOn(0) as well.
            if (!PlaneOn(0)) {
                TargetMissing("the vehicle on lot 0");
                break;
            }
            TargetFound();
            if (PointerPressed()) m->DoMouseDown(true);
            if (DropOntoLoop(dragged)) {
                // The field starts the run, or (no free lane) sends the
                // vehicle back with its own message; only a run advances.
                m->DoMouseUp(true);
                if (dragged->GetPlaneStatus() == Status::running_on_airline) {
                    if (m_nBigStep == drag_to_airline_level2) Next();
                    else StepOn();
                }
            } else {
                RefuseDrop(dragged, kDialogDragToLoop);
            }
            break;
        }
        case wait_for_run: {
            if (UIFreshGuideMain* o = Overlay()) {
                // Enabled and then hidden, so the player can watch the run. This is repeated each
                // frame because Loop sets the mask again before RunStep; Next restores it for the
                // following step.
                o->SetBgMaskEnable(true);
                o->HideBgMask();
            }
            Plane* p0 = PlaneOn(0);
            if (!p0 || p0->GetPlaneStatus() != Status::running_on_airline) {
                engine::Log::Error("error");
                EndGuide();
                break;
            }
            // The run starts on the left side, so reaching the top shows that the vehicle is
            // really under way.
            if (p0->GetPosType() == Main::ePosType::top) Next();
            break;
        }
        case drop_box: {
            field::Lot* l3 = m->GetLotById(3);
            Plane* p3 = PlaneOn(3);
            // Tested before the target check: an idle vehicle on lot 3 means the box is open and
            // the step is done. Until then the vehicle is there with another status, and a press
            // on the lot is passed on.
            if (p3 && p3->GetPlaneStatus() == Status::idle) {
                Next();
                break;
            }
            if (!l3 || !l3->IsVisible() || !p3) {
                TargetMissing("lot 3");
                break;
            }
            TargetFound();
            PassPressInLot(3);
            break;
        }
        case click_to_recall: {
            Plane* p0 = PlaneOn(0);
            if (!p0) {
                // RunStep comes here each frame while the vehicle is missing, so the flag keeps it
                // to one log line; Loop clears it when a new step is entered.
                if (!m_bLoggedError) engine::Log::Error("error");
                m_bLoggedError = true;
                TargetMissing("the vehicle on lot 0");
                break;
            }
            TargetFound();
            if (p0->GetPlaneStatus() == Status::idle) {
                StepOn();
                break;
            }
            // Only the release is passed on, and it does not end the step. The check above does,
            // once the vehicle is idle again.
            if (PointerReleased()) m->DoMouseUp(true);
            break;
        }
        default: break;
    }
}

}  // namespace tutorial

#pragma once
// The first-play tutorial: on the game's first track it takes a new player
// through the core loop - buy two vehicles with the recommend-buy button,
// merge them, send the result onto the loop, wait for it to run, open a
// dropped box, recall the running vehicle, merge again, send the new vehicle
// onto the loop - with dialogs between, then ends for good (step -1). While
// it runs the mask takes every touch and the tutorial passes only the
// allowed presses and releases on to the field; timed drop boxes stay off.
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "tutorial/UIGuideBase.h"

namespace core {
class UIBase;
class UIDialogMain;
}  // namespace core

namespace field {
class Plane;
}

namespace tutorial {

class UIGuideFirstIn : public UIGuideBase {
public:
    enum eFirstInGuideStepId : int {
        dialog_begin = 0,
        buy_first_auto = 1,
        buy_second_auto = 2,
        dialog_merge_level_1_to_2 = 3,
        drag_to_merge_level1 = 4,
        dialog_drag_to_airline = 5,
        drag_to_airline_level2 = 6,
        wait_for_run = 7,
        drop_box = 8,
        dialog_merge_level_2_to_3 = 9,
        click_to_recall = 10,
        drag_to_merge_2 = 11,
        drag_to_airline_level3 = 12,
        dialog_end = 13,
    };
    static const char* StepName(int step);

    engine::ObjectRef<core::UIBase> _uiRecommendBtn;
    engine::ObjectRef<core::UIDialogMain> _uiDialog;
    std::vector<int> m_lstTempInfoId;

    UIGuideFirstIn();
    const char* GuideName() const override { return "UIGuideFirstIn"; }
    void StartStep() override;
    void FrameStep() override;
    void EndGuide() override;

protected:
    // A target that stays missing ends the tutorial for good.
    void GiveUp() override;

private:
    void Loop();
    bool RongCuo();
    void InitForStep();
    void RunStep();
    void Next();
    void StepOn() { StepToNext(); }
    bool DialogVisible() const;
    void BeginDialog(int textId);
    // Pointer handling of the field steps.
    bool PressInLot(int lot) const;
    void PassPressInLot(int lot);
    // A drop of the vehicle dragged before this frame from lot `from` onto lot 0.
    bool DropFromLotOnto0(field::Plane* dragged, int from) const;
    bool DropOntoLoop(field::Plane* dragged) const;
    // A release that is not passed on sends the dragged vehicle back to its
    // lot and says again what the step asks for (text `hintId`, 0: nothing).
    void RefuseDrop(field::Plane* dragged, int hintId);
    // The legal rectangle of the current step: where its tap or its drag
    // must begin (the recommend button, a lot, the whole screen for a
    // dialog, nothing while the player only watches).
    void UpdateLegalArea();
    void SetLegalToLot(int lot);
    // Spotlights of the field steps.
    void AimRecommendButton();
    void AimTwoLots();
    void AimLotAndLoop();
    static engine::Vec3 LoopDropPoint();
    void AimLot3AndLot0();
    void AimOnLot(int lot);
    int VehicleCount() const;
    field::Plane* PlaneOn(int lot) const;
    bool m_bLoggedError = false;
};

}  // namespace tutorial

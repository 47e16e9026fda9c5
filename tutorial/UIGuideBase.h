#pragma once
// The base of every tutorial guide and idle hint: a behaviour under the
// overlay's guide group that watches the game each frame, decides whether it
// may run now and, when it runs, aims the shared overlay at its target.
//
// A guide's big step is saved in the player's guide record under its id
// (0 not started, n the step to resume at, -1 finished for good). It is idle
// or doing; only one guide is the overlay's doing guide at a time. A forced
// guide is held back only by another forced guide that is doing; a guide
// that is not forced by any guide that is doing. Pop windows hide a guide
// unless they are on its exclusion list.
//
// A guide whose target is missing or cannot be reached waits a short time
// (kTargetWaitSeconds), logs one warning and gives up: it ends doing and
// stays away for the rest of the scene (the first-play tutorial ends for
// good), so the mask never holds the game.
#include <map>
#include <string>
#include <vector>

#include "core/ui/UIIds.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace field {
class Lot;
}

namespace tutorial {

class UIFreshGuideMain;

// Guide ids (the keys of their saved steps). The first seven are the game's
// named ones; the others are this game's own for guides without a name.
namespace eGuideId {
constexpr int none = 0;
constexpr int first_in = 101;
constexpr int merge_to_new_level = 201;
constexpr int free_auto = 401;
constexpr int ufo = 601;
constexpr int merge_and_drag = 1501;
constexpr int energy_unlock = 1801;
// Own ids.
constexpr int idle_merge = 1101;
constexpr int idle_drag_to_airline = 1201;
constexpr int watch_main_ads = 2101;
constexpr int track_unlock = 2201;
constexpr int prestige = 2301;
constexpr int admin = 2401;
constexpr int energy_begin_unlock = 1811;
constexpr int energy_complete_unlock = 1821;
constexpr int talent_point = 2501;
constexpr int talent_point_buy = 2511;
constexpr int talent_point_use = 2521;
}  // namespace eGuideId

class UIGuideBase : public engine::Behaviour {
public:
    static constexpr int END_VALUE = -1;
    static constexpr float kTargetWaitSeconds = 3.0f;

    // ---- settings (made on the guide object) -----------------------------------
    int m_eGuidId = eGuideId::none;
    bool m_bForce = false;
    std::vector<core::eUIId> m_aryExclusive;
    bool m_bBlackMask = true;
    int m_nEndStep = 1;
    engine::ObjectRef<UIFreshGuideMain> _uiFreshGuideMain;

    // ---- run-time state -----------------------------------------------------------
    int m_nBigStep = 0;
    int m_nStatus = 0;  // 0 idle, 1 doing; written only by SetIsDoing and EndDoing
    std::vector<core::eUIId> m_lstExclusive;
    std::map<int, int> m_dicInited;
    engine::Vec2 m_vecTargetPos, m_vecTargetSize;

    ~UIGuideBase() override;
    // How many guides of the process are doing now: every guide asks each
    // frame whether another one is, and most frames none is.
    static int DoingCount() { return s_nDoing; }

    void Start() override { StartStep(); }
    void Update() override { FrameStep(); }

    // The name shown in the report.
    virtual const char* GuideName() const { return "UIGuideBase"; }
    virtual void StartStep();
    // Binds the overlay; derived guides then run their own loop.
    virtual void FrameStep();
    virtual void EndGuide();

    bool DoNotShowThisGuide(const std::vector<core::eUIId>* list) const;
    void SetIsDoing();
    bool IsDoing() const { return m_nStatus == 1; }
    bool IsDone() const { return m_nBigStep == END_VALUE || m_nBigStep > m_nEndStep; }
    void EndDoing();
    void NotDoThisGuide();
    void StepToNext();
    void ChangeBigStep(int step);

    // Lights a rectangular target: the hole closes from 4 x r1 to r1, where
    // r1 = endFactor x the target's width; the finger taps its centre. False
    // (nothing aimed) when the target cannot be measured.
    bool FocusOnObj(engine::GameObject* target, bool alreadyScreen, float endFactor = 1.0f, int fingerStatus = 1);
    // A hole of radius 0 at the target: no hole, only the finger (or arrow).
    bool PointAtObj(engine::GameObject* target, int fingerStatus, bool reverse);
    void MergeGuide(field::Lot* from, field::Lot* to);
    void WithDrawGuide(field::Lot* lot);
    bool CheckIfSpecialPopUpUIShowing() const;

    // ---- missing targets ----------------------------------------------------------
    // The guide could not find or reach what it points at this frame.
    void TargetMissing(const std::string& what);
    // It could: the wait starts again.
    void TargetFound();
    bool GaveUp() const { return m_bGaveUp; }

    // ---- pointer of this frame --------------------------------------------------
    static bool PointerPressed();
    static bool PointerReleased();
    static bool PointerHeld();
    // A release this frame inside the legal rectangle, taken by the mask.
    bool ReleaseInLegalArea() const;
    bool PressInLegalArea() const;

    UIFreshGuideMain* Overlay() const { return _uiFreshGuideMain.Get(); }

protected:
    // Gives up after a target stayed missing (see the class comment).
    virtual void GiveUp();
    void SaveStep();
    bool m_bGaveUp = false;
    float m_fMissingSeconds = 0;
    bool m_bMissingLogged = false;
    int m_nMissingStep = 0;
private:
    static inline int s_nDoing = 0;
};

}  // namespace tutorial

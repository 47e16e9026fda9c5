#pragma once
// The tutorials in the main scene: the overlay's template with its guides,
// the local finger's and the unlock window's templates, the view guide and
// the run report's "guide" and "tips" (the seam the lower layers call is
// installed by the executable's wiring, see tutorial/Seams.h).
#include <string>

#include "engine/Json.h"

namespace tutorial {

// Before the window manager wakes (it builds the resident windows from them).
void RegisterTemplates();
// The view guide: made with the scene, before any guided button starts.
void BuildTutorialObjects();
// The run report's "guide" and "tips" contributors.
void RegisterReport();

// The report's two keys (also used by tests).
engine::Json GuideReport();
engine::Json TipsReport();

// Every guide id of the scene with the step that keeps it away for good: a
// returning player's guide record.
engine::Json FinishedGuideRecord();

}  // namespace tutorial

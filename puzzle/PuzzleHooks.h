#pragma once
// The puzzle's test mode (every pack open, many hints): only in a build with
// the developer tools and only while the developer setting is on (asked of
// the developer panel through core::DevPanelSeam; without the panel, off).
#include "core/seams/DevPanelSeam.h"

namespace puzzle {

inline bool PuzzleTestModeOn() {
#if LOOPLINE_DEV_TOOLS
    return core::DevPanel().ButtonShown();
#else
    return false;
#endif
}

}  // namespace puzzle

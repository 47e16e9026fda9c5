#pragma once
// What the puzzle asks of the layers above it, installed by the executable
// at start (tests install their own).
#include <functional>

namespace puzzle {

struct PuzzleHooks {
    // Whether the developer setting is on. Installed only in a build with the
    // developer tools; unset, the puzzle's test mode stays off.
    static inline std::function<bool()> DeveloperSettingOn;
};

// The test mode (every pack open, many hints): only in a build with the
// developer tools and only while the developer setting is on.
inline bool PuzzleTestModeOn() {
#if LOOPLINE_DEV_TOOLS
    return PuzzleHooks::DeveloperSettingOn && PuzzleHooks::DeveloperSettingOn();
#else
    return false;
#endif
}

}  // namespace puzzle

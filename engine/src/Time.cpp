/*
 * Keeps the engine's clocks: each BeginFrame call advances the shared static values, and Reset
 * clears them and puts the scale back to 1.
 */
#include "engine/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double raw, double realtimeNow) {
    // A negative or overlong step is cut here, before both clocks use it.
    double clamped = std::clamp(raw, 0.0, (double)MaximumDeltaTime());
    s_fUnscaledDeltaTime = (float)clamped;
    s_fDeltaTime = (float)(clamped * s_fTimeScale);
    s_dTime += clamped * s_fTimeScale;
    s_dUnscaledTime += clamped;
    s_dRealtime = realtimeNow;
    ++s_nFrameCount;
}

void Time::Reset() {
    s_fDeltaTime = s_fUnscaledDeltaTime = 0;
    s_dTime = s_dUnscaledTime = s_dRealtime = s_dLevelLoadTime = 0;
    s_nFrameCount = 0;
    s_fTimeScale = 1;
    s_bInFixed = false;
}

}  // namespace engine

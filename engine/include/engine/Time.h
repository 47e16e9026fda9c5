#pragma once
// Frame time. DeltaTime is scaled and clamped (MaximumDeltaTime) so a long
// stall, e.g. a suspended laptop, does not jump animations; UnscaledDeltaTime
// is clamped too. RealtimeSinceStartup follows the real (or fake) clock.
namespace engine {

class Time {
public:
    static float DeltaTime() { return s_fDeltaTime; }
    static float UnscaledDeltaTime() { return s_fUnscaledDeltaTime; }
    static double TimeSinceLevelLoad() { return s_dTime - s_dLevelLoadTime; }
    static double GameTime() { return s_dTime; }  // scaled seconds since start
    static double UnscaledTime() { return s_dUnscaledTime; }
    static double RealtimeSinceStartup() { return s_dRealtime; }
    static int FrameCount() { return s_nFrameCount; }
    static float TimeScale() { return s_fTimeScale; }
    static void SetTimeScale(float s) { s_fTimeScale = s < 0 ? 0 : s; }
    static constexpr float FixedDeltaTime() { return 0.02f; }
    static constexpr float MaximumDeltaTime() { return 1.0f / 3.0f; }
    static bool InFixedStep() { return s_bInFixed; }

    // Frame loop only.
    static void BeginFrame(double rawDeltaSeconds, double realtimeNow);
    static void MarkLevelLoaded() { s_dLevelLoadTime = s_dTime; }
    static void SetInFixedStep(bool b) { s_bInFixed = b; }
    static void Reset();

private:
    static inline float s_fDeltaTime = 0;
    static inline float s_fUnscaledDeltaTime = 0;
    static inline double s_dTime = 0;
    static inline double s_dUnscaledTime = 0;
    static inline double s_dRealtime = 0;
    static inline double s_dLevelLoadTime = 0;
    static inline int s_nFrameCount = 0;
    static inline float s_fTimeScale = 1;
    static inline bool s_bInFixed = false;
};

}  // namespace engine

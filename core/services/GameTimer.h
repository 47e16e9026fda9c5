#pragma once
// Per-frame scheduler of delayed and repeating callbacks. One instance for
// the whole process (it outlives scene loads); the frame loop calls Tick once
// per frame with the frame's duration.
#include <functional>
#include <map>

namespace core {

enum class GameTimerState : int { Running = 0, Stoped = 1, Pausing = 2 };

struct GameTimerNode {
    float delay = 0.0f;     // seconds before the first firing may happen
    float interval = 0.0f;  // seconds between firings; below 1e-5 fires every frame
    int repeatCount = 0;    // firings after which the timer stops (0 or less: 1)
    int loopedCount = 0;    // firings so far
    std::function<void(float)> callback;  // called with `interval`
    GameTimerState state = GameTimerState::Running;
    // Running time since scheduling, delay included. Kept in double so long
    // running timers do not drift.
    double loopedSecond = 0.0;
    // `delay` and `interval` as the decimal values the caller wrote (0.1f is
    // taken as 0.1, not 0.100000001).
    double dDelay = 0.0;
    double dInterval = 0.0;
};

class GameTimer {
public:
    // The process-wide scheduler. Further instances (tests) run on their own.
    static GameTimer* GetInstance();

    // Note the order: interval before delay. Returns the timer id (1, 2, 3 ...,
    // never reused); 0 and nothing scheduled when the callback is missing.
    int Schedule(std::function<void(float)> funCallback, float fInterval, float fDelay, int nRepeat);
    void ScheduleOnce(std::function<void(float)> callback, float delay);

    void StopAll();
    void Pause(int nTimerId);
    void Resume(int nTimerId);
    void PauseAll();
    void ResumeAll();
    int GetLoopedCount(int nTimerId) const;

    // One frame pass. A node fires at most once per pass; nodes scheduled
    // during the pass are first visited in the next one; stopped nodes are
    // removed at the end of the pass after they stopped.
    void Tick(double deltaSeconds);

    size_t TimerCount() const { return m_dicTimers.size(); }
    GameTimerState GetState() const { return m_eState; }

private:
    std::map<int, GameTimerNode> m_dicTimers;
    int m_nTimerGeneratedCount = 1;
    GameTimerState m_eState = GameTimerState::Running;
};

}  // namespace core

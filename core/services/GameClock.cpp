#include "core/services/GameClock.h"

#include <chrono>

#include "engine/Clock.h"
#include "engine/Engine.h"

namespace core {

namespace {
struct Floor {
    int64_t m_nUs = -1;          // the floor, Unix microseconds (-1: none)
    double m_dRunSeconds = 0.0;  // the run's own clock when it was set
    bool m_bHooked = false;
};
Floor& State() {
    static Floor s_floor;
    return s_floor;
}
// A device clock at most this much behind the floor is taken as it reads:
// the run's own clock moves once a frame while the device clock moves on
// within it (a frame's length, a long one included).
constexpr int64_t kSlackUs = 2000000;

// The real time that passes while the device clock is behind, whatever the
// device clock does: headless (a fake wall clock that the frames move) the
// run's own clock, which moves with the frames as that clock does; otherwise a
// monotonic clock read at the moment, so a long frame does not run the game's
// clock ahead of the device's.
double RunSeconds() {
    const engine::Engine& e = engine::Engine::Get();
    if (e.IsHeadless()) return e.RunSeconds();
    static const auto s_start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - s_start).count();
}

// The floor moved on by the real time since it was set.
int64_t FloorNowUs(const Floor& f) {
    double run = RunSeconds() - f.m_dRunSeconds;
    if (run < 0) run = 0;
    return f.m_nUs + (int64_t)(run * 1e6);
}

void SetFloorUs(int64_t us) {
    Floor& f = State();
    if (!f.m_bHooked) {
        // Each engine run (each test) starts on the bare device clock.
        f.m_bHooked = true;
        engine::Engine::AddShutdownHook([] { GameClock::Reset(); });
    }
    f.m_nUs = us;
    f.m_dRunSeconds = RunSeconds();
}
}  // namespace

int64_t GameClock::NowUnixUs() {
    const int64_t device = engine::WallClock::NowUnixUs();
    const Floor& f = State();
    if (f.m_nUs < 0) return device;
    const int64_t floor = FloorNowUs(f);
    return device >= floor - kSlackUs ? device : floor;
}

int64_t GameClock::NowUnixMs() {
    const Floor& f = State();
    if (f.m_nUs < 0) return engine::WallClock::NowUnixMs();
    const int64_t us = NowUnixUs();
    return us >= 0 ? us / 1000 : -((-us + 999) / 1000);
}

void GameClock::RaiseFloorUnixSeconds(int64_t unixSeconds) {
    if (unixSeconds <= 0 || unixSeconds > kLatestUnixSeconds) return;
    const int64_t us = unixSeconds * 1000000;
    const Floor& f = State();
    if (f.m_nUs >= 0 && FloorNowUs(f) >= us) return;
    SetFloorUs(us);
}

void GameClock::HoldNow() {
    const int64_t now = NowUnixUs();
    if (now <= 0) return;
    SetFloorUs(now);
}

bool GameClock::IsBehind() {
    const Floor& f = State();
    return f.m_nUs >= 0 && engine::WallClock::NowUnixUs() < FloorNowUs(f) - kSlackUs;
}

int64_t GameClock::FloorUnixMs() {
    const Floor& f = State();
    return f.m_nUs < 0 ? -1 : f.m_nUs / 1000;
}

void GameClock::Reset() {
    Floor& f = State();
    f.m_nUs = -1;
    f.m_dRunSeconds = 0.0;
}

}  // namespace core

// A wall-clock jump between two frames (a suspended laptop) comes back to the
// behaviours as a pause at the moment the frames stopped and a resume now.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace {

struct PauseRecorder : engine::Behaviour {
    std::vector<std::pair<bool, int64_t>>* m_pSeen = nullptr;
    void OnApplicationPause(bool paused) override { m_pSeen->push_back({paused, engine::WallClock::NowUnixMs()}); }
};

struct StallCase {
    double m_dThreshold;  // seconds, 0 = off
    double m_dJump;       // seconds the clock jumps between two frames
    bool m_bReported;
};

// A headless engine with the stall threshold and a scene holding a recorder of
// the pause notices (with the wall clock at each).
bool BootRecorder(double threshold, std::vector<std::pair<bool, int64_t>>& seen) {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig cfg;
    cfg.m_eMode = engine::EngineConfig::Mode::Headless;
    cfg.m_nStartUnixMs = 1767225600000LL;
    cfg.m_dStallPauseSeconds = threshold;
    if (!engine::Engine::Get().Init(cfg)) return false;
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("S", [&seen](engine::Scene&) {
        engine::GameObject::Create("rec")->AddComponent<PauseRecorder>()->m_pSeen = &seen;
    });
    return engine::SceneManager::LoadSceneNow("S");
}

}  // namespace

TEST(StallTest, AClockJumpPastTheThresholdIsAPauseAtTheLastFrameAndAResumeNow) {
    const StallCase cases[] = {{30, 3600, true}, {30, 29, false}, {0, 3600, false}, {30, -3600, false}};
    for (const StallCase& c : cases) {
        std::vector<std::pair<bool, int64_t>> seen;
        ASSERT_TRUE(BootRecorder(c.m_dThreshold, seen));
        engine::Engine& e = engine::Engine::Get();
        e.RunFrame(1.0 / 60.0);
        e.RunFrame(1.0 / 60.0);
        auto clock = std::dynamic_pointer_cast<engine::FakeWallClock>(engine::WallClock::Shared());
        ASSERT_TRUE(clock);
        int64_t stoppedAt = clock->NowUnixMs();
        clock->AdvanceMs((int64_t)(c.m_dJump * 1000));
        e.RunFrame(1.0 / 60.0);
        int64_t now = clock->NowUnixMs();
        if (c.m_bReported) {
            ASSERT_EQ(seen.size(), 2u) << c.m_dJump;
            EXPECT_EQ(seen[0], std::make_pair(true, stoppedAt));
            EXPECT_EQ(seen[1], std::make_pair(false, now));
            EXPECT_EQ(engine::WallClock::Shared(), clock) << "the real clock is back after the notices";
        } else {
            EXPECT_TRUE(seen.empty()) << c.m_dThreshold << " " << c.m_dJump;
        }
        engine::SceneManager::UnloadAll();
        e.Shutdown();
        engine::SceneManager::ClearRegistry();
    }
}

// A paused game is away already: the clock's jump over the pause (a laptop
// suspended while minimised, or the time a resume arrives after) is settled
// by that pause's own resume, never reported again as a stall.
TEST(StallTest, AClockJumpWhilePausedIsNoSecondPause) {
    std::vector<std::pair<bool, int64_t>> seen;
    ASSERT_TRUE(BootRecorder(30, seen));
    engine::Engine& e = engine::Engine::Get();
    e.RunFrame(1.0 / 60.0);
    auto clock = std::dynamic_pointer_cast<engine::FakeWallClock>(engine::WallClock::Shared());
    ASSERT_TRUE(clock);
    e.SendApplicationPause(true);
    clock->AdvanceMs(3600 * 1000);
    e.RunFrame(1.0 / 60.0);
    clock->AdvanceMs(3600 * 1000);
    e.SendApplicationPause(false);
    e.RunFrame(1.0 / 60.0);
    e.RunFrame(1.0 / 60.0);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].first);
    EXPECT_FALSE(seen[1].first);
    engine::SceneManager::UnloadAll();
    e.Shutdown();
    engine::SceneManager::ClearRegistry();
}

// The top bar's puzzle entry and the way back: the idle game is torn down
// and started again on its save, with one set of timers, handlers and
// objects, and its coins and vehicles as they were.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/services/GameTimer.h"
#include "engine/Physics2D.h"
#include "engine/Report.h"
#include "engine/Scene.h"
#include "engine/Sdk.h"
#include "engine/Tween.h"
#include "engine/UI.h"
#include "engine/Waits.h"
#include "harness/Harness.h"
#include "monetization/AdsController.h"
#include "puzzle/PuzzleScreens.h"

namespace {

using testing_support::Harness;

// What a start leaves running: timers of the process-wide scheduler, waits,
// tweens, handlers of the process-wide events and SDKs, objects kept across
// scene loads.
struct Running {
    size_t timers = 0;
    int waits = 0, tweens = 0;
    size_t adsHandlers = 0, sdkHandlers = 0;
    int persistentObjects = 0;
    bool operator==(const Running&) const = default;
};

void PrintTo(const Running& s, std::ostream* os) {
    *os << "timers " << s.timers << ", waits " << s.waits << ", tweens " << s.tweens << ", ad handlers "
        << s.adsHandlers << ", sdk handlers " << s.sdkHandlers << ", persistent objects " << s.persistentObjects;
}

Running TakeRunning() {
    Running s;
    s.timers = core::GameTimer::GetInstance()->TimerCount();
    s.waits = engine::Waits::PendingCount();
    s.tweens = engine::Tween::ActiveCount();
    s.adsHandlers = monetization::AdsController::AdsEvent.Count();
    auto max = engine::sdk::Services::Mediation();
    s.sdkHandlers = max->eventLoaded.Count() + max->eventHidden.Count() + max->eventSdkInitialized.Count();
    s.persistentObjects = engine::SceneManager::PersistentScene().ObjectCount();
    return s;
}

// The idle game's coins and the vehicle on each lot.
engine::Json IdleState() {
    engine::Json report = engine::Report::Build();
    engine::Json vehicles = engine::Json::array();
    for (const auto& lot : report["field"]["lots"]) vehicles.push_back(lot["vehicle"]);
    return {{"planets", report["planets"]}, {"cash", report["cash"]}, {"vehicles", vehicles}};
}

bool TapButton(Harness& h, const std::string& suffix) {
    for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons())
        if (b.m_strPath.size() >= suffix.size() &&
            b.m_strPath.compare(b.m_strPath.size() - suffix.size(), suffix.size(), suffix) == 0) {
            h.Tap(b.m_vCentre);
            return true;
        }
    return false;
}

TEST(PuzzleSceneSwitch, ThereAndBackLeavesOneSetOfTimersAndHandlersAndTheIdleGameAsItWas) {
    testing_support::HarnessOptions opt;
    opt.m_bReturningPlayer = true;  // past the first-play tutorial, whose mask covers the top bar
    Harness h(opt);
    ASSERT_TRUE(h.Boot("SceneManager"));
    ASSERT_TRUE(h.StepUntil([&] { return h.SceneName() == "MainScene"; }, 600));
    h.StepSeconds(8);
    const Running first = TakeRunning();
    const engine::Json before = IdleState();
    ASSERT_FALSE(before["vehicles"].empty());

    ASSERT_TRUE(TapButton(h, "TopBar/BtnPuzzle"));
    ASSERT_TRUE(h.StepUntil([&] { return h.SceneName() == "Game"; }, 60));
    h.StepSeconds(2);
    // The home screen's return control (the pack screen's back first).
    h.KeyBack();
    h.Logs().Clear();
    ASSERT_TRUE(TapButton(h, "Main/BtnReturn"));
    ASSERT_TRUE(h.StepUntil([&] { return h.SceneName() == "MainScene"; }, 600));
    const auto info = h.Logs().Texts(engine::LogLevel::Info), errors = h.Logs().Texts(engine::LogLevel::Error);
    EXPECT_NE(std::find(info.begin(), info.end(), "ReturnMergeScreen"), info.end()) << "logged as information";
    EXPECT_EQ(std::find(errors.begin(), errors.end(), "ReturnMergeScreen"), errors.end());
    h.Step(2);
    // Coins and vehicles as they were; the time away may have brought a drop
    // box onto a free lot, as any absence does.
    const engine::Json after = IdleState();
    EXPECT_EQ(after["planets"], before["planets"]);
    EXPECT_EQ(after["cash"], before["cash"]);
    ASSERT_EQ(after["vehicles"].size(), before["vehicles"].size());
    for (size_t i = 0; i < before["vehicles"].size(); ++i) {
        if (!before["vehicles"][i].is_null()) {
            EXPECT_EQ(after["vehicles"][i], before["vehicles"][i]) << "lot " << i;
        }
    }
    // As long after this start as the first snapshot was after the first.
    h.StepSeconds(8 - 2.0 / 60);
    EXPECT_EQ(TakeRunning(), first);

}

}  // namespace

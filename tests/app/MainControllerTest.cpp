// Start-up order, the one-second game tick, pause and resume (with a recording
// fake of the world), and DataManager's derived lookups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/boot/DataManager.h"
#include "core/seams/FieldSeam.h"
#include "core/seams/MapSeam.h"
#include "core/seams/ProgressionSeam.h"
#include "core/ui/UIBase.h"
#include "core/ui/UIManager.h"
#include "engine/Seam.h"
#include "core/boot/MainController.h"
#include "core/config/Configures.h"
#include "engine/Files.h"
#include "harness/Harness.h"

using core::MainController;
using testing_support::Harness;

namespace {

// Checks the controller by comparing one ordered log: the fake map, its nested progression and
// field fakes and the trace hook all append to `steps`, so a test sees the order across seams in a
// single vector. A test boots the scene, installs the fakes over the scene's own managers, then
// steps frames, pauses, resumes or quits and compares the log. Later tests drop the start-up
// entries with `steps.clear()` first. The two last tests check the sorted insert and the lookups
// by their return values instead.
struct FakeWorld : core::MapSeam {
    std::vector<std::string> steps;
    bool hasTrack = true;
    double gain = 0;
    // One entry per "current_online" step, kept apart because `steps` holds names only. True goes
    // with an opened offline window, false with a plain resume.
    std::vector<bool> onlineTriggers;
    int ticks = 0;

    bool HasCurrentTrack() override { return hasTrack; }
    void RecordHardOfflineStartTime() override { steps.push_back("record_offline_start"); }
    void CurrentTrackOffline() override { steps.push_back("current_offline"); }
    double CurrentTrackOfflineSeconds() override { return 0.0; }
    void CalculateHardOfflineGain() override { steps.push_back("calculate_offline_gain"); }
    double CurrentTrackGainToCollect() override { return gain; }
    void CurrentTrackOnline(bool trigger, double, float) override {
        steps.push_back("current_online");
        onlineTriggers.push_back(trigger);
    }
    void RefreshLastCalculateTime() override { steps.push_back("refresh_idle_clock"); }
    bool InitPlanetsAndTracks() override {
        steps.push_back("init_planets_and_tracks");
        // Re-enters the controller from inside the load step, so the resume steps, from the
        // offline gain to the idle clock, land in the same log right after this one.
        MainController::GetInstance()->ResumeApplication();
        return true;
    }

    struct Progression : core::ProgressionSeam {
        // Null until Install sets it, so Install has to run before the start step calls into this
        // fake.
        FakeWorld* world = nullptr;
        float offlinePromote = 0.0f;
        void InitScienceTree() override { world->steps.push_back("init_science_tree"); }
        float OfflineCpsPromote() override { return offlinePromote; }
    } progression;
    struct Field : core::FieldSeam {
        FakeWorld* world = nullptr;
        void LoadSceneResources() override { world->steps.push_back("load_resources"); }
    } field;
    // The three seam scopes are declared after `progression` and `field`. Members are destroyed in
    // reverse order, so each scope ends while the fake it points to still exists.
    std::unique_ptr<engine::ScopedSeam<core::MapSeam>> mapSeam;
    std::unique_ptr<engine::ScopedSeam<core::ProgressionSeam>> progressionSeam;
    std::unique_ptr<engine::ScopedSeam<core::FieldSeam>> fieldSeam;

    void Install() {
        progression.world = this;
        field.world = this;
        mapSeam = std::make_unique<engine::ScopedSeam<core::MapSeam>>(this);
        progressionSeam = std::make_unique<engine::ScopedSeam<core::ProgressionSeam>>(&progression);
        fieldSeam = std::make_unique<engine::ScopedSeam<core::FieldSeam>>(&field);
        // The popups are closed as the resume step reaches them.
        MainController::GetInstance()->m_fnTrace = [this](const char* step) {
            // Compares the text, not the pointer, and lets this one name through; other traced
            // steps stay out of the log, where the exact vector comparisons would trip over them.
            if (std::string(step) == "close_popups") steps.push_back("close_popups");
        };
        MainController::RegisterTick(MainController::eTickSlot::MapManager, [this] { ++ticks; });
    }
    // The tick lambda captures `this` but is held by the controller, so it is replaced before the
    // fake's members go.
    ~FakeWorld() override { MainController::RegisterTick(MainController::eTickSlot::MapManager, nullptr); }
};

class MainControllerTest : public ::testing::Test {
protected:
    // Declared before `world`, so the harness is destroyed after it and is still there when the
    // fake unregisters its tick.
    Harness h;
    FakeWorld world;
    // The fake replaces whatever the scene's own managers registered while
    // they were created; the start step runs on the first frame after this.
    MainController* Boot() {
        // EXPECT rather than ASSERT: a fatal assertion returns nothing, which a function returning
        // a pointer cannot do.
        EXPECT_TRUE(h.Boot("MainScene"));
        world.Install();
        return MainController::GetInstance();
    }
};

}  // namespace

TEST_F(MainControllerTest, StartStepsRunInOrderAndTheFirstTickRunsOnTheFirstFrame) {
    world.gain = 5;  // gain waiting at start-up opens the offline window whatever the threshold
    auto* mc = Boot();
    ASSERT_NE(mc, nullptr);
    EXPECT_TRUE(mc->IsTickGated());
    // The offline window takes over from every popup but the tutorial overlay.
    auto* ui = core::UIManager::GetInstance();
    ASSERT_NE(ui, nullptr);
    core::UIBase* guide = ui->GetUI(core::UIManager::eUIId::fresh_guide_main);
    core::UIBase* settings = ui->GetUI(core::UIManager::eUIId::settings_main);
    ASSERT_TRUE(guide && settings);
    guide->SetVisible(true, true);
    settings->SetVisible(true, true);
    h.Step(1);  // Start runs, then the first Update
    std::vector<std::string> expect = {"init_science_tree", "load_resources", "init_planets_and_tracks",
                                       "calculate_offline_gain", "close_popups", "current_online",
                                       "refresh_idle_clock"};
    EXPECT_EQ(world.steps, expect);
    EXPECT_TRUE(guide->IsVisible()) << "the tutorial overlay stays open";
    EXPECT_FALSE(settings->IsVisible());
    ASSERT_EQ(world.onlineTriggers.size(), 1u);
    EXPECT_TRUE(world.onlineTriggers[0]);
    EXPECT_EQ(world.ticks, 1) << "first tick on the first frame after start-up";
    h.Step(59);  // 59 frames: 0.983 s
    EXPECT_EQ(world.ticks, 1);
    h.Step(2);  // the single-precision sum of 60 frames may fall just short of 1.0
    EXPECT_EQ(world.ticks, 2);
    // Counts on a tick taking 61 frames when 60 sum to just under a second: the second tick fell
    // on the last frame stepped above, the next two come after 61 and 122 of these 180 frames, and
    // a fifth would need 183.
    h.StepSeconds(3);  // 180 frames; each tick needs a full second, the remainder is dropped
    EXPECT_EQ(world.ticks, 4);
}

TEST_F(MainControllerTest, PauseAndResumeRunTheirStepsInOrder) {
    auto* mc = Boot();
    h.Step(1);
    world.steps.clear();
    h.Pause();
    EXPECT_EQ(world.steps, (std::vector<std::string>{"record_offline_start", "current_offline"}));
    EXPECT_TRUE(engine::Files::Exists(h.DataFile("vy.d0"))) << "the pause step ends with a forced save";
    ASSERT_TRUE(mc->LostFocusTime().has_value());
    world.steps.clear();
    // Unlike at start-up, waiting gain does not open the window here; the time away decides, so
    // "close_popups" is missing from the list below.
    world.gain = 10;
    h.Clock().AdvanceSeconds(5);  // shorter than the offline threshold: no window
    h.Resume();
    EXPECT_EQ(world.steps,
              (std::vector<std::string>{"calculate_offline_gain", "current_online", "refresh_idle_clock"}));
    EXPECT_FALSE(world.onlineTriggers.back());
    world.steps.clear();
    h.Pause();
    h.Clock().AdvanceSeconds(core::Configures::sys.offlineBonus_offlineTime + 1);
    h.Resume();
    EXPECT_TRUE(world.onlineTriggers.back());
    int ticks = world.ticks;
    // Two seconds are sure to hold one full tick period wherever the pause cut the running second,
    // hence a lower bound instead of an exact count.
    h.StepSeconds(2);
    EXPECT_GE(world.ticks, ticks + 1) << "the tick keeps running after pause and resume";
}

TEST_F(MainControllerTest, PauseAndResumeAreIgnoredWithoutACurrentTrack) {
    world.hasTrack = false;
    Boot();
    h.Step(1);
    world.steps.clear();
    h.Pause();
    h.Resume();
    EXPECT_TRUE(world.steps.empty());
}

TEST_F(MainControllerTest, QuitRunsThePauseStepOnce) {
    Boot();
    h.Step(1);
    world.steps.clear();
    h.Quit();
    EXPECT_EQ(world.steps, (std::vector<std::string>{"record_offline_start", "current_offline"}));
    EXPECT_TRUE(engine::Files::Exists(h.DataFile("vy.d0")));
}

TEST(TimeStampTest, EqualMomentsGoAfterExistingOnes) {
    using core::Def;
    std::vector<Def::sTimeStamp> list;
    auto at = [](int64_t s, int id) {
        Def::sTimeStamp t;
        t.dt = core::DateTime::FromLocalMs(s * 1000);
        t.id = id;
        return t;
    };
    // The list grows as 1; 2 1; 2 3 1; 2 3 4 1; 5 2 3 4 1. Ids 3 and 4 share the moment 20, so
    // only their ids show which went in first.
    for (auto st : {at(30, 1), at(10, 2), at(20, 3), at(20, 4), at(5, 5)})
        MainController::InsertSortTimeStampToList(list, st);
    std::vector<int> ids;
    for (auto& s : list) ids.push_back(s.id);
    EXPECT_EQ(ids, (std::vector<int>{5, 2, 3, 4, 1}));
}

TEST_F(MainControllerTest, DerivedLookups) {
    Boot();
    auto* dm = core::DataManager::GetInstance();
    ASSERT_NE(dm, nullptr);
    engine::LogCapture log;
    EXPECT_EQ(dm->GetMaxAutomobileLevel(999), 30);
    EXPECT_TRUE(log.Contains("erorr: max auto level not found"));
    EXPECT_EQ(dm->GetMaxPrestigeTimes(999), 3);
    EXPECT_TRUE(log.Contains("error: prestige times not found by this track id !!!!!:999"));
    int track = 11;
    int max = dm->GetMaxPrestigeTimes(track);
    // Makes 1 a valid prestige count for the checks below; costs exist for 1 to `max`, and a count
    // on either side of that range gives 0.
    ASSERT_GT(max, 0);
    EXPECT_EQ(dm->GetPrestigeCost(track, 0), 0.0);
    EXPECT_EQ(dm->GetPrestigeCost(track, max + 1), 0.0);
    EXPECT_GT(dm->GetPrestigeCost(track, 1), 0.0);
    // A count above the maximum is held at the maximum, where the cost lookup returns 0 instead.
    EXPECT_EQ(dm->GetTrackPromote(track, 99), dm->GetTrackPromote(track, max));
    EXPECT_EQ(dm->GetTrackPromote(track, 0), 1.0f + (float)core::Configures::track.Find(track)->multiple);
    // The overload without a count needs the track itself, and the fake's load step creates none.
    EXPECT_EQ(dm->GetPrestigeCost(track), 0.0) << "no map holds the track";
    EXPECT_TRUE(log.Contains("error : track null"));
    int count = 0;
    // Integer division takes the track from the row id: 1100 to 1199 all give 11.
    for (auto& [id, row] : core::Configures::automobile)
        if (id / 100 == track) ++count;
    EXPECT_EQ(dm->GetMaxAutomobileLevel(track), count);
    double rate = core::Configures::sys.offlineCommon_offlineRate;
    world.progression.offlinePromote = 1.0f;
    EXPECT_DOUBLE_EQ(dm->GetRealTimeOfflineRate(), rate) << "a promote of 1 or less is ignored";
    world.progression.offlinePromote = 2.0f;
    EXPECT_DOUBLE_EQ(dm->GetRealTimeOfflineRate(), rate * 2);
}

// Whole runs of the executable on one data folder: the save is written by the
// time a run exits, read back by the next, rotated into the backup, and a
// damaged save falls back to the backup, then to the default save.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "core/model/VyUtils.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "harness/GameRun.h"

using testing_support::GameRun;

namespace {

// Two seconds of the game on the run's data folder; its report. A run over
// files damaged on purpose logs what it could not read, at error level.
engine::Json RunGame(GameRun& game, bool damaged = false) {
    testing_support::GameRunResult r = game.Run({.seconds = 2, .allowErrorLines = damaged});
    if (damaged) {
        EXPECT_FALSE(r.errorLines.empty()) << "an unreadable file is reported";
    }
    EXPECT_EQ(r.status, 0) << r.command << "\n" << r.err;
    return r.report;
}

}  // namespace

TEST(SaveRunsTest, SaveRotatesAndDamagedFilesFallBack) {
    GameRun game;
    std::string d0 = game.DataFile("vy.d0"), d1 = game.DataFile("vy.d1");

    engine::Json first = RunGame(game);
    EXPECT_EQ(first["model_source"], "default");
    ASSERT_TRUE(engine::Files::Exists(d0)) << "written by the time the run exits";
    std::string fileId = first["save_file_id"];
    EXPECT_FALSE(fileId.empty());

    engine::Json second = RunGame(game);
    EXPECT_EQ(second["model_source"], "save");
    EXPECT_EQ(second["save_file_id"], fileId) << "the model came back from the file";
    ASSERT_TRUE(engine::Files::Exists(d1)) << "the next save leaves the previous one as the backup";

    engine::Files::Delete(d0);
    EXPECT_EQ(RunGame(game)["model_source"], "backup");

    engine::Files::WriteAllAtomic(d0, "\xEF\xBB\xBFnot base64 at all");
    engine::Json fromBackup = RunGame(game, true);
    EXPECT_EQ(fromBackup["model_source"], "backup");
    EXPECT_EQ(fromBackup["save_file_id"], fileId);

    engine::Files::WriteAllAtomic(d0, "garbage");
    engine::Files::WriteAllAtomic(d1, "");
    engine::Json fresh = RunGame(game, true);
    EXPECT_EQ(fresh["model_source"], "default");
    EXPECT_EQ(fresh["scene"], "MainScene");
}

// Files nested far too deep (well-formed otherwise) are unreadable, not fatal:
// the save falls back to its backup and the preferences to their defaults.
TEST(SaveRunsTest, DeeplyNestedSaveAndPreferencesFallBackAndTheGameStarts) {
    GameRun game;
    std::string d0 = game.DataFile("vy.d0"), prefs = game.DataFile("prefs.json");
    std::string fileId = RunGame(game)["save_file_id"];
    RunGame(game);  // the second run keeps the first save as the backup
    ASSERT_TRUE(engine::Files::Exists(game.DataFile("vy.d1")));

    auto deep = [](int n) { return std::string(n, '[') + std::string(n, ']'); };
    ASSERT_TRUE(engine::Files::WriteAllAtomic(prefs, "{\"set_music\":" + deep(100000) + "}"));
    std::string plain = "{\"user\":{\"cash\":" + deep(80000) + "}}";
    ASSERT_TRUE(engine::Files::WriteAllAtomic(
        d0, "\xEF\xBB\xBF" + core::VyUtils::AESEncrypt(plain, core::VyUtils::ENCODE_KEY).value()));
    engine::Json run = RunGame(game, true);
    EXPECT_EQ(run["scene"], "MainScene");
    EXPECT_EQ(run["model_source"], "backup");
    EXPECT_EQ(run["save_file_id"], fileId);
    EXPECT_EQ(RunGame(game)["model_source"], "save") << "the next start reads the rewritten save";
}

// Temporary files left by writes killed mid-way are gone after a start.
TEST(SaveRunsTest, StartRemovesStaleTemporaryFiles) {
    GameRun game;
    RunGame(game);
    // Pids far above any the system hands out: no process owns these.
    const std::vector<std::string> stale = {".vy.d0.tmp999999999_1", ".vy.d1.tmp999999998_4", ".prefs.json.tmp999999997_2"};
    for (const auto& n : stale) ASSERT_TRUE(engine::Files::WriteAllAtomic(game.DataFile(n), "partial"));
    ASSERT_TRUE(engine::Files::WriteAllAtomic(game.DataFile("keep.tmp1_1"), "not ours"));
    EXPECT_EQ(RunGame(game)["model_source"], "save");
    for (const auto& n : stale) EXPECT_FALSE(engine::Files::Exists(game.DataFile(n))) << n;
    EXPECT_TRUE(engine::Files::Exists(game.DataFile("keep.tmp1_1")));
}

TEST(SaveRunsTest, SigtermRunsThePauseStepAndExitsCleanly) {
    GameRun game;
    testing_support::GameProcess run = game.Start({.seconds = 100000, .report = testing_support::ReportTo::None});
    ASSERT_TRUE(run.Started());
    std::this_thread::sleep_for(std::chrono::seconds(3));
    run.Signal(SIGTERM);
    testing_support::GameRunResult r = run.Wait();
    EXPECT_TRUE(r.exited) << "signal " << r.signal;
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(engine::Files::Exists(game.DataFile("vy.d0"))) << "the quit notice saved before the exit";
}

// A save made large by thousands of planet rows no table knows: a stop
// signal at any moment of the start ends the run without losing the save
// (before the main scene runs nothing was changed, so the file stays as it
// was; after it, the quit saves the repaired rows).
TEST(SaveRunsTest, SigtermAtAnyMomentOfAStartWithALargeSaveLosesNothing) {
    for (int delayMs : {0, 150, 400, 1500}) {
        SCOPED_TRACE(delayMs);
        GameRun game;
        ASSERT_TRUE(game.WriteReturningPlayerSave());
        const std::string d0 = game.DataFile("vy.d0");
        std::optional<engine::Json> doc = core::VyUtils::LoadJsonFromFile(d0, true);
        ASSERT_TRUE(doc.has_value());
        engine::Json& planets = (*doc)["user"]["planets"];
        const engine::Json third = planets[2];
        engine::Json row = third;
        for (int i = 0; i < 20000; ++i) {
            row["id"] = 4 + i;
            planets.push_back(row);
        }
        ASSERT_TRUE(core::VyUtils::SaveJsonToFile(*doc, d0, true));
        testing_support::GameProcess run = game.Start(
            {.seconds = 100000, .report = testing_support::ReportTo::None, .timeoutSeconds = 120, .allowErrorLines = false});
        ASSERT_TRUE(run.Started());
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        run.Signal(SIGTERM);
        testing_support::GameRunResult r = run.Wait();
        EXPECT_FALSE(r.timedOut);
        // Signalled before the game set its handler up, the default action
        // ends it; that too writes nothing.
        EXPECT_TRUE((r.exited && r.status == 0) || r.signal == SIGTERM) << r.err;
        std::optional<engine::Json> after = core::VyUtils::LoadJsonFromFile(d0, true);
        ASSERT_TRUE(after.has_value()) << "the save is whole";
        EXPECT_EQ((*after)["user"]["planets"][2]["gold"], third["gold"]) << "planet 3 kept its coins";
        EXPECT_GE((*after)["user"]["planets"].size(), 3u);
    }
}

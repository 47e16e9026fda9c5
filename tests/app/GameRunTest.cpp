// The runner behind the tests that start the game binary: arguments reach the
// game as they stand, a run that hangs is killed and fails its test, and each
// runner's folder is its own and goes away with it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/Files.h"
#include "harness/GameRun.h"

namespace fs = std::filesystem;
using testing_support::GameRun;
using testing_support::GameRunResult;

TEST(GameRunTest, PathsWithSpacesQuotesAndShellSignsReachTheGameAsTheyStand) {
    GameRun game;
    const std::string odd = game.File("it's a \"data\" dir; $(touch pwned) `touch pwned` & >pwned");
    const std::string shot = odd + "/shot $HOME *.png";
    GameRunResult r = game.Run({.seconds = 1,
                                .dataDir = odd,
                                .input = game.WriteInput("0.5 tap 540 960\n", "in put 'x'.txt"),
                                .screenshot = shot});
    ASSERT_EQ(r.status, 0) << r.command << "\n" << r.err;
    EXPECT_TRUE(r.hasReport);
    EXPECT_TRUE(engine::Files::Exists(odd + "/vy.d0")) << "the save went into the folder of that very name";
    EXPECT_TRUE(engine::Files::Exists(shot));
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(game.File("pwned")));
    EXPECT_FALSE(fs::exists(game.DataFile("vy.d0"))) << "nothing of the run landed in the default data folder";
}

TEST(GameRunTest, ARunPastItsTimeLimitIsKilledAndFailsTheTest) {
    GameRun game;
    GameRunResult r;
    EXPECT_NONFATAL_FAILURE(r = game.Run({.seconds = 100000, .timeoutSeconds = 1}), "was killed");
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.exited);
    EXPECT_EQ(r.signal, SIGKILL);
    EXPECT_FALSE(r.hasReport);
}

// A normal start logs nothing at error level, so a run whose game logs such a
// line fails its test; a run over a file damaged on purpose may say so.
TEST(GameRunTest, ARunThatLogsAnErrorFailsUnlessItMeansTo) {
    GameRun game;
    GameRunResult fresh = game.Run({.seconds = 2});
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_TRUE(fresh.errorLines.empty());
    ASSERT_TRUE(engine::Files::WriteAllAtomic(game.DataFile("vy.d0"), "\xEF\xBB\xBFnot a save"));
    GameRunResult r;
    EXPECT_NONFATAL_FAILURE(r = game.Run({.seconds = 1}), "logged 2 line(s) at error level");
    EXPECT_EQ(r.status, 0) << "the game itself goes on from the backup";
    ASSERT_TRUE(engine::Files::WriteAllAtomic(game.DataFile("vy.d0"), "\xEF\xBB\xBFnot a save"));
    GameRunResult meant = game.Run({.seconds = 1, .allowErrorLines = true});
    ASSERT_EQ(meant.errorLines.size(), 2u);
    EXPECT_NE(meant.errorLines[0].find("Json Error: "), std::string::npos) << meant.errorLines[0];
}

TEST(GameRunTest, EachRunnerHasItsOwnFolderRemovedAfterwardsUnlessKept) {
    std::string used, kept;
    {
        GameRun a, b;
        used = a.Folder();
        EXPECT_NE(a.Folder(), b.Folder());
        EXPECT_EQ(fs::path(a.Folder()).parent_path(), fs::temp_directory_path());
        GameRunResult first = a.Run({.seconds = 1});
        ASSERT_EQ(first.status, 0) << first.err;
        ASSERT_TRUE(first.hasReport);
        // A run that writes no report never hands back the previous run's.
        GameRunResult bad = a.Run({.seconds = 1, .extra = {"--bogus"}});
        EXPECT_EQ(bad.status, 2);
        EXPECT_FALSE(bad.hasReport);
        EXPECT_NE(bad.err.find("usage"), std::string::npos) << bad.err;
        GameRun k;
        k.Keep();
        kept = k.Folder();
    }
    EXPECT_FALSE(fs::exists(used));
    EXPECT_TRUE(fs::exists(kept));
    std::error_code ec;
    fs::remove_all(kept, ec);
}

// A test process that ends without cleaning up (a crash, a kill past its time
// limit) leaves its folder; the next test process removes it, and never a
// folder of a process still running.
TEST(GameRunTest, FoldersOfEndedTestProcessesAreRemoved) {
    testing_support::TempDir mine;  // (the process's first folder sweeps too)
    pid_t child = ::fork();  // a process that has ended: its pid names the folder
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const fs::path left = fs::temp_directory_path() / ("loopline_test_" + std::to_string(child) + "_1");
    fs::create_directories(left / "data");
    engine::Files::WriteAllAtomic((left / "data" / "vy.d0").string(), "x");
    // Another test process sweeping at the same moment may take it first, so
    // the count may be 0 here; the folder is gone either way.
    const int removed = testing_support::RemoveTempFoldersOfEndedProcesses();
    EXPECT_GE(removed, 0);
    EXPECT_FALSE(fs::exists(left)) << left;
    EXPECT_TRUE(fs::is_directory(mine.Path())) << "this process is still running";
    EXPECT_NE(fs::path(mine.Path()).filename().string().find("_" + std::to_string(::getpid()) + "_"),
              std::string::npos)
        << "a folder is named with its process";
}

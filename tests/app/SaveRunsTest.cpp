// Whole runs of the executable on one data folder: the save is written by the
// time a run exits, read back by the next, rotated into the backup, and a
// damaged save falls back to the backup, then to the default save.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/model/VyUtils.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "harness/Harness.h"

namespace {

engine::Json RunGame(const std::string& dataDir, const std::string& extra = "") {
    std::string cmd = std::string(LOOPLINE_BINARY) + " --headless --seconds 2 --data-dir " + dataDir + " " + extra +
                      " --report - 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    while (p && (n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int status = p ? pclose(p) : -1;
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << cmd;
    auto doc = engine::json::Parse(out);
    return doc ? *doc : engine::Json::object();
}

}  // namespace

TEST(SaveRunsTest, SaveRotatesAndDamagedFilesFallBack) {
    testing_support::TempDir dir;
    std::string d0 = dir.File("vy.d0"), d1 = dir.File("vy.d1");

    engine::Json first = RunGame(dir.Path());
    EXPECT_EQ(first["model_source"], "default");
    ASSERT_TRUE(engine::Files::Exists(d0)) << "written by the time the run exits";
    std::string fileId = first["save_file_id"];
    EXPECT_FALSE(fileId.empty());

    engine::Json second = RunGame(dir.Path());
    EXPECT_EQ(second["model_source"], "save");
    EXPECT_EQ(second["save_file_id"], fileId) << "the model came back from the file";
    ASSERT_TRUE(engine::Files::Exists(d1)) << "the next save leaves the previous one as the backup";

    engine::Files::Delete(d0);
    EXPECT_EQ(RunGame(dir.Path())["model_source"], "backup");

    engine::Files::WriteAllAtomic(d0, "\xEF\xBB\xBFnot base64 at all");
    engine::Json fromBackup = RunGame(dir.Path());
    EXPECT_EQ(fromBackup["model_source"], "backup");
    EXPECT_EQ(fromBackup["save_file_id"], fileId);

    engine::Files::WriteAllAtomic(d0, "garbage");
    engine::Files::WriteAllAtomic(d1, "");
    engine::Json fresh = RunGame(dir.Path());
    EXPECT_EQ(fresh["model_source"], "default");
    EXPECT_EQ(fresh["scene"], "MainScene");
}

// Files nested far too deep (well-formed otherwise) are unreadable, not fatal:
// the save falls back to its backup and the preferences to their defaults.
TEST(SaveRunsTest, DeeplyNestedSaveAndPreferencesFallBackAndTheGameStarts) {
    testing_support::TempDir dir;
    std::string d0 = dir.File("vy.d0"), prefs = dir.File("prefs.json");
    std::string fileId = RunGame(dir.Path())["save_file_id"];
    RunGame(dir.Path());  // the second run keeps the first save as the backup
    ASSERT_TRUE(engine::Files::Exists(dir.File("vy.d1")));

    auto deep = [](int n) { return std::string(n, '[') + std::string(n, ']'); };
    ASSERT_TRUE(engine::Files::WriteAllAtomic(prefs, "{\"set_music\":" + deep(100000) + "}"));
    std::string plain = "{\"user\":{\"cash\":" + deep(80000) + "}}";
    ASSERT_TRUE(engine::Files::WriteAllAtomic(
        d0, "\xEF\xBB\xBF" + core::VyUtils::AESEncrypt(plain, core::VyUtils::ENCODE_KEY).value()));
    engine::Json run = RunGame(dir.Path());
    EXPECT_EQ(run["scene"], "MainScene");
    EXPECT_EQ(run["model_source"], "backup");
    EXPECT_EQ(run["save_file_id"], fileId);
    EXPECT_EQ(RunGame(dir.Path())["model_source"], "save") << "the next start reads the rewritten save";
}

// Temporary files left by writes killed mid-way are gone after a start.
TEST(SaveRunsTest, StartRemovesStaleTemporaryFiles) {
    testing_support::TempDir dir;
    RunGame(dir.Path());
    // Pids far above any the system hands out: no process owns these.
    const std::vector<std::string> stale = {".vy.d0.tmp999999999_1", ".vy.d1.tmp999999998_4", ".prefs.json.tmp999999997_2"};
    for (const auto& n : stale) ASSERT_TRUE(engine::Files::WriteAllAtomic(dir.File(n), "partial"));
    ASSERT_TRUE(engine::Files::WriteAllAtomic(dir.File("keep.tmp1_1"), "not ours"));
    EXPECT_EQ(RunGame(dir.Path())["model_source"], "save");
    for (const auto& n : stale) EXPECT_FALSE(engine::Files::Exists(dir.File(n))) << n;
    EXPECT_TRUE(engine::Files::Exists(dir.File("keep.tmp1_1")));
}

TEST(SaveRunsTest, SigtermRunsThePauseStepAndExitsCleanly) {
    testing_support::TempDir dir;
    std::string cmd = std::string(LOOPLINE_BINARY) + " --headless --seconds 100000 --data-dir " + dir.Path() +
                      " >/dev/null 2>&1 & pid=$!; sleep 3; kill -TERM $pid; wait $pid";
    int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(engine::Files::Exists(dir.File("vy.d0"))) << "the quit notice saved before the exit";
}

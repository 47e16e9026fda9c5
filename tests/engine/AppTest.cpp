// The executable end to end: options, report, screenshot, input scripts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Files.h"
#include "engine/Json.h"
#include "game/InputScript.h"
#include "harness/Harness.h"

namespace {

// The built program is run through a shell with its exit code and standard output checked, and the
// input script parser is also called directly for cases that need no process. This helper returns
// the exit code, or -1 if the pipe cannot be opened or the shell does not exit normally; -1
// matches none of the codes the tests expect. Each test that starts the program passes its own
// temporary data folder wherever a run gets far enough to need one, so saves do not carry over
// between tests.
int RunGame(const std::string& args, std::string* out = nullptr) {
    // The arguments go to the shell unquoted, so a path containing a space would split in two.
    // Error output is dropped to keep it out of the captured text.
    std::string cmd = std::string(LOOPLINE_BINARY) + " " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    // Reading to the end comes first: closing the pipe while the program still writes could end it
    // early and change its status.
    int status = pclose(p);
    if (out) *out = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(AppTest, HeadlessRunReportsTheMainScene) {
    testing_support::TempDir dir;
    std::string out;
    ASSERT_EQ(RunGame("--headless --seconds 5 --data-dir " + dir.Path() + " --report -", &out), 0);
    // The whole of standard output must parse as one JSON document, so a stray print there would
    // fail the test.
    auto doc = engine::json::Parse(out);
    ASSERT_TRUE(doc) << out;
    EXPECT_EQ((*doc)["scene"], "MainScene");
    // Five seconds at 60 frames a second.
    EXPECT_EQ((*doc)["frames"], 300);
}

TEST(AppTest, ScreenshotIsAPortraitPng) {
    testing_support::TempDir dir;
    std::string png = dir.File("f.png");
    ASSERT_EQ(RunGame("--headless --seconds 1 --data-dir " + dir.Path() + " --screenshot " + png), 0);
    auto bytes = engine::Files::ReadAll(png);
    ASSERT_TRUE(bytes);
    // The checks below read up to byte 23, so the file must be longer than that before they run.
    ASSERT_GT(bytes->size(), 24u);
    EXPECT_EQ(bytes->substr(1, 3), "PNG");
    // PNG stores width and height as big-endian 32-bit numbers at offsets 16 and 20. A height of
    // 1920 is the bytes 0, 0, 7, 128, which gives 7 * 256 + 128.
    auto be32 = [&](size_t o) {
        // Without the step through unsigned char, a byte such as 128 could be sign-extended and
        // set all the higher bits.
        auto u = [&](size_t i) { return (uint32_t)(unsigned char)(*bytes)[i]; };
        return (u(o) << 24) | (u(o + 1) << 16) | (u(o + 2) << 8) | u(o + 3);
    };
    EXPECT_EQ(be32(16), 1080u);
    EXPECT_EQ(be32(20), 1920u);
}

TEST(AppTest, BadOptionsAndBadFoldersExitCleanly) {
    testing_support::TempDir dir;
    // Exit code 2 stands for a bad command line: an unknown option, a missing value or a value
    // that is no number. Code 1 stands for folders that cannot be used.
    EXPECT_EQ(RunGame("--bogus"), 2);
    EXPECT_EQ(RunGame("--seconds"), 2);
    EXPECT_EQ(RunGame("--headless --seconds abc"), 2);
    EXPECT_EQ(RunGame("--headless --seconds 1 --data-dir " + dir.Path() + " --assets " + dir.File("none")), 1);
    engine::Files::WriteAllAtomic(dir.File("plainfile"), "x");
    EXPECT_EQ(RunGame("--headless --seconds 1 --data-dir " + dir.File("plainfile")), 1);
}

// Without a readable default save a first run cannot build a model: it says
// the asset folder is incomplete, exits 1 and writes nothing, and a later run
// with the folder restored starts from the default save.
TEST(AppTest, IncompleteAssetFolderExitsOneAndWritesNothing) {
    namespace fs = std::filesystem;
    testing_support::TempDir dir;
    const std::string assets = dir.File("assets"), data = dir.File("data");
    fs::create_directories(assets);
    // The test works on a copy because it deletes and overwrites the default save.
    fs::copy(LOOPLINE_ASSET_DIR "/Config", assets + "/Config", fs::copy_options::recursive);
    fs::copy(LOOPLINE_ASSET_DIR "/info", assets + "/info", fs::copy_options::recursive);
    const std::string def = assets + "/Config/config_default.json";
    const std::string good = engine::Files::ReadAll(def).value();
    // A data folder that is absent and one that is empty both count as nothing written.
    auto written = [&] {
        std::error_code ec;
        return fs::exists(data, ec) && !fs::is_empty(data, ec);
    };
    const std::string run = "--headless --seconds 2 --data-dir " + data + " --assets " + assets;

    fs::remove(def);
    EXPECT_EQ(RunGame(run), 1);
    EXPECT_FALSE(written());
    // Present but unreadable (nested far too deep): the model fails to build.
    ASSERT_TRUE(engine::Files::WriteAllAtomic(def, "{\"user\":" + std::string(5000, '[') + std::string(5000, ']') + "}"));
    // The folder is created beforehand this time, so the checks look for the two save files
    // themselves.
    fs::create_directories(data);
    EXPECT_EQ(RunGame(run), 1);
    EXPECT_FALSE(engine::Files::Exists(data + "/vy.d0"));
    EXPECT_FALSE(engine::Files::Exists(data + "/vy.d1"));

    ASSERT_TRUE(engine::Files::WriteAllAtomic(def, good));
    std::string out;
    ASSERT_EQ(RunGame(run + " --report -", &out), 0);
    auto doc = engine::json::Parse(out);
    ASSERT_TRUE(doc) << out;
    // Had either failed run left a save behind, this run could have loaded it instead of the
    // default.
    EXPECT_EQ((*doc)["model_source"], "default");
    EXPECT_TRUE(engine::Files::Exists(data + "/vy.d0"));
}

TEST(AppTest, InputScriptWithABadLineExitsNonZero) {
    testing_support::TempDir dir;
    engine::Files::WriteAllAtomic(dir.File("in.txt"), "# comment\n0.5 tap 10 10\n1.0 jump 3 4\n");
    // RunGame discards error output, so the command is built here with both streams merged to find
    // the message.
    std::string cmd = std::string(LOOPLINE_BINARY) + " --headless --seconds 1 --data-dir " + dir.Path() +
                      " --input " + dir.File("in.txt") + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string text;
    char buf[1024];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    int status = pclose(p);
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(text.find("line 3"), std::string::npos) << text;
}

TEST(InputScriptTest, ParsesEveryEventAndRejectsBadLines) {
    std::string err;
    auto s = game::InputScript::Parse(
        "0 tap 1 2\n0.5 down 3 4\n0.6 move 5 6\n0.7 up 5 6\n1 drag 0 0 100 100 0.5\n2 key back\n3 pause\n4 resume\n5 quit\n",
        err);
    ASSERT_TRUE(s) << err;
    // Nine lines give more than ten events because the drag expands into several.
    EXPECT_GT(s->Events().size(), 10u);
    for (size_t i = 1; i < s->Events().size(); ++i) EXPECT_LE(s->Events()[i - 1].m_dTime, s->Events()[i].m_dTime);
    struct Case {
        const char* text;
        const char* expect;
    };
    for (Case c : {Case{"x tap 1 2", "line 1"}, Case{"1 tap 1", "line 1"}, Case{"\n\n1 tap 2000 1", "line 3"},
                   Case{"1 key front", "line 1"}, Case{"1 drag 0 0 1 1 -2", "line 1"}, Case{"-1 quit", "line 1"},
                   Case{"1 quit now", "line 1"}, Case{"1", "line 1"}}) {
        // Clearing keeps a message from the previous case from satisfying this one.
        err.clear();
        EXPECT_FALSE(game::InputScript::Parse(c.text, err)) << c.text;
        EXPECT_NE(err.find(c.expect), std::string::npos) << c.text << " -> " << err;
    }
}

// Times and durations are bounded by a day, so no line can exhaust memory or
// overflow the frame arithmetic; a long drag is sampled at bounded points; an
// unknown event is echoed only as a short prefix.
TEST(InputScriptTest, HugeTimesAndDurationsAreRefusedWithTheirLine) {
    std::string err;
    for (const char* text : {"# ok\n1.0 drag 1 2 3 4 1e6\n", "0 tap 1 1\n3.7e7 tap 1 1\n", "1e300 quit\n"}) {
        err.clear();
        EXPECT_FALSE(game::InputScript::Parse(text, err)) << text;
        EXPECT_EQ(err.rfind("line 2", 0) == 0 || err.rfind("line 1", 0) == 0, true) << err;
    }
    EXPECT_FALSE(game::InputScript::Parse("# ok\n1.0 drag 1 2 3 4 1e6\n", err));
    EXPECT_EQ(err.rfind("line 2: ", 0), 0u) << err;

    // Both lines sit just inside the limit. The quit is written first but happens last, so finding
    // it at the back also shows that events are sorted by time.
    auto day = game::InputScript::Parse("86400 quit\n0 drag 1 2 3 4 86399\n", err);
    ASSERT_TRUE(day) << err;
    // At 60 frames a second, 86399 seconds would be over five million events.
    EXPECT_LE(day->Events().size(), 3700u) << "a day-long drag is sampled, not expanded frame by frame";
    EXPECT_DOUBLE_EQ(day->Events().back().m_dTime, 86400.0);

    EXPECT_FALSE(game::InputScript::Parse("1 " + std::string(5000, 'x') + "\n", err));
    EXPECT_LT(err.size(), 80u) << err;
    EXPECT_NE(err.find("xxx..."), std::string::npos) << err;
}

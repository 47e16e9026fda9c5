// The level tool as CI runs it: a good pack passes, and a bad one fails the
// run naming its file and its first bad level.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/Files.h"
#include "harness/Harness.h"
#include "puzzle/rules/Packs.h"

namespace {

using namespace puzzle;

struct ToolRun {
    int status = -1;
    std::string output;
};

ToolRun RunTool(const std::string& args) {
    ToolRun r;
    const std::string cmd = std::string("'") + LOOPLINE_PUZZLE_TOOL + "' " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    const int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

PackLevel Level(std::vector<BlockInfor> records, std::vector<HintInfor> hints) {
    records.push_back({});
    return {WriteBlocks(records), WriteHints(hints)};
}

TEST(PuzzleLevelTool, PassesAGoodPackAndNamesTheFirstBadLevel) {
    testing_support::TempDir dir;
    Pack good;
    good.name = "Good";
    good.starRequest = 0;
    // A blocker to lift, then out: two moves; a level needing three after it.
    good.levels = {Level({{true, 0, 3, 2, 1}, {false, 3, 2, 1, 2}}, {{1, 2}, {0, 4}}),
                   Level({{true, 0, 3, 2, 1}, {false, 3, 2, 1, 2}, {false, 3, 4, 2, 1}, {false, 3, 0, 1, 2}},
                         {{2, 1}, {1, 2}, {0, 4}})};
    Pack bad = good;
    bad.id = 1;
    bad.levels.push_back(Level({{true, 0, 3, 2, 1}, {false, 3, 2, 1, 2}}, {{1, 2}, {0, 1}, {0, 3}}));
    ASSERT_TRUE(engine::Files::WriteAllAtomic(dir.File("good.json"), WritePack(good)));
    ASSERT_TRUE(engine::Files::WriteAllAtomic(dir.File("bad.json"), WritePack(bad)));

    ToolRun ok = RunTool("validate '" + dir.File("good.json") + "'");
    EXPECT_EQ(ok.status, 0) << ok.output;
    ToolRun fail = RunTool("validate '" + dir.File("good.json") + "' '" + dir.File("bad.json") + "'");
    EXPECT_EQ(fail.status, 1) << fail.output;
    EXPECT_NE(fail.output.find("bad.json: level 3: the hint script has 3 steps, the shortest solution 2"),
              std::string::npos)
        << fail.output;
    // The shipped rules: a single pack of two levels is too short.
    ToolRun shipped = RunTool("validate --shipped '" + dir.File("good.json") + "'");
    EXPECT_EQ(shipped.status, 1);
    EXPECT_NE(shipped.output.find("fewer than 31"), std::string::npos) << shipped.output;
    ToolRun missing = RunTool("validate '" + dir.File("none.json") + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("none.json: cannot be read"), std::string::npos) << missing.output;
}

}  // namespace

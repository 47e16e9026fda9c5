// The board rules without the engine: rounding, block kinds, reach, level
// texts and the checks a level passes before it is played, and the solver.
#include <gtest/gtest.h>

#include "puzzle/rules/Board.h"
#include "puzzle/rules/Packs.h"

namespace {

using namespace puzzle;

// The arguments name the lowest column and lowest row of the block, and len runs from there: H(0,
// 3) covers columns 0 and 1 of row 3, V(3, 2) covers rows 2 and 3 of column 3.
BlockInfor H(int x, int y, int len = 2, bool main = false) { return {main, x, y, len, 1}; }
BlockInfor V(int x, int y, int len = 2) { return {false, x, y, 1, len}; }
// PlacedBlocks leaves out the last record of a list, so each level here ends with this empty one.
// Without it the last real block would never reach the board.
const BlockInfor kClosing{false, 0, 0, 0, 0};

TEST(BoardRules, RoundsHalvesToTheEvenInteger) {
    const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2},
                                               {2.49, 2}, {2.51, 3}, {4.0, 4}, {0.3, 0}, {0.6, 1}};
    for (auto [v, want] : cases) EXPECT_EQ(RoundHalfEven(v), want) << v;
}

TEST(BoardRules, KindOfARecordFollowsAxisAndLength) {
    struct Case {
        // The main flag is passed apart from the record and wins over axis and length. Odd sizes
        // still get a kind: 1 x 1 counts as Width2, and a vertical length of 4 falls to Height3.
        BlockInfor r;
        bool main;
        BlockKind want;
    } cases[] = {{H(0, 0, 2), false, BlockKind::Width2}, {H(0, 0, 3), false, BlockKind::Width3},
                 {V(0, 0, 2), false, BlockKind::Height2}, {V(0, 0, 3), false, BlockKind::Height3},
                 {H(0, 0, 3), true, BlockKind::Main},     {{false, 0, 0, 1, 1}, false, BlockKind::Width2},
                 {V(0, 0, 4), false, BlockKind::Height3}};
    for (const Case& c : cases) EXPECT_EQ(GetBlockType(c.r.IsPortrait(), c.r.GetMax(), c.main), c.want);
}

TEST(BoardRules, PlacesEveryRecordButTheLastAndCapsAtTheEdge) {
    // Not const, because placing changes the records themselves: the main flag of the first and a
    // capped x are written back.
    std::vector<BlockInfor> records = {H(0, 3), V(7, 1), H(2, 0, 3), kClosing};
    records[0].blockMain = false;  // the first record is the main block whatever it says
    std::vector<BoardBlock> placed = PlacedBlocks(records);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_TRUE(placed[0].main);
    EXPECT_TRUE(records[0].blockMain);
    EXPECT_EQ(placed[1].x, 5) << "x = 7 is placed at 5";
    EXPECT_EQ(records[1].x, 5) << "the capped value is written back";
    EXPECT_FALSE(placed[1].horizontal);
    EXPECT_EQ(placed[2].length, 3);
}

TEST(BoardRules, ReachStopsAtTheFirstOccupiedSlotOrTheEdge) {
    // Row 3: main at 1..2, a vertical block at x = 4 (rows 2, 3); column 0 free.
    std::vector<BoardBlock> b = {{1, 3, 2, true, true}, {4, 2, 2, false, false}, {0, 0, 3, false, false}};
    Grid g;
    g.Fill(b);
    // The wanted values are the block's own start cell at the end of its slide, not distances.
    // Block 0 covers columns 1 and 2 and is stopped by column 4, so it ends on 2 and 3: hi is 2.
    // Block 1 can rise to rows 4 and 5: hi is 4.
    struct Case {
        int block;
        int lo, hi;
    } cases[] = {{0, 0, 2}, {1, 0, 4}, {2, 0, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(PointCanMoveInLine(g, b[c.block], false), c.lo) << c.block;
        EXPECT_EQ(PointCanMoveInLine(g, b[c.block], true), c.hi) << c.block;
    }
    // Block 1 covers column 4 of row 3, between the main block and the right edge.
    EXPECT_FALSE(ExitClear(g, 0));
}

TEST(BoardRules, CheckLevelRefusesWhatCannotBePlayed) {
    // One step of 1 leaves the main block short of the exit, yet the good level passes: CheckLevel
    // asks that hints exist and name placed blocks, not that they solve the level.
    const std::vector<HintInfor> hint = {{0, 1}};
    // The bad cases miss by one where they can. H(5, 0) needs column 6 on a board of columns 0 to
    // 5, V(1, 2) shares column 1 of row 3 with the main block, and hint index 2 is the closing
    // record, which is not placed.
    struct Case {
        const char* name;
        std::vector<BlockInfor> records;
        std::vector<HintInfor> hints;
        const char* want;  // part of the reason, "" when good
    } cases[] = {
        {"good", {H(0, 3, 2, true), V(3, 0), kClosing}, hint, ""},
        {"off the right edge", {H(0, 3, 2, true), H(5, 0), kClosing}, hint, "outside the board"},
        {"below the board", {H(0, 3, 2, true), V(2, -1), kClosing}, hint, "outside the board"},
        {"overlap", {H(0, 3, 2, true), V(1, 2), kClosing}, hint, "overlaps block 0"},
        {"no hint step", {H(0, 3, 2, true), V(3, 0), kClosing}, {}, "no hint step"},
        {"hint names no block", {H(0, 3, 2, true), V(3, 0), kClosing}, {{2, 1}}, "not placed"},
        {"main off the exit row", {H(0, 2, 2, true), kClosing}, hint, "main block"},
        {"a 2 x 2 block", {H(0, 3, 2, true), {false, 3, 0, 2, 2}, kClosing}, hint, "not a block of 2 or 3"},
        {"only the closing record", {kClosing}, hint, "fewer than two"},
    };
    for (const Case& c : cases) {
        const std::string why = CheckLevel(c.records, c.hints);
        // An empty text is found in every string, so the good case needs an exact comparison; with
        // find it would pass whatever the reason.
        if (std::string(c.want).empty())
            EXPECT_EQ(why, "") << c.name;
        else
            EXPECT_NE(why.find(c.want), std::string::npos) << c.name << ": " << why;
    }
}

TEST(BoardRules, LevelTextsReadTheirWrapperAndRefuseOtherShapes) {
    std::vector<BlockInfor> blocks;
    std::vector<HintInfor> hints;
    std::string error;
    ASSERT_TRUE(ParseBlocks(R"({"private_ad":[{"x":2,"y":3,"width":2,"height":1,"extra":7},{}]})", blocks, error));
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0], (BlockInfor{false, 2, 3, 2, 1})) << "unknown members ignored, blockMain absent = false";
    EXPECT_EQ(blocks[1], BlockInfor{}) << "missing members read as 0";
    ASSERT_TRUE(ParseHints(R"({"private_ad":[{"blockIndex":1,"numberMove":-2}]})", hints, error));
    EXPECT_EQ(hints[0], (HintInfor{1, -2}));
    // Values of the wrong type are refused, not converted: a number in quotes, a fraction, 1 for a
    // bool. 4294967296 is 2^32, which would become 0 if it were cut to 32 bits.
    for (const char* bad : {"", "[]", R"({"other":[]})", R"({"private_ad":{}})", R"({"private_ad":[{"x":"2"}]})",
                            R"({"private_ad":[{"x":1.5}]})", R"({"private_ad":[{"x":4294967296}]})",
                            R"({"private_ad":[{"blockMain":1}]})", R"({"private_ad":[3]})"})
        EXPECT_FALSE(ParseBlocks(bad, blocks, error)) << bad;
    // Written texts read back to the same records.
    const std::vector<BlockInfor> in = {H(1, 3, 2, true), V(4, 0, 3), kClosing};
    // The closing record has to survive the round trip as well, since the placing relies on it
    // being last.
    ASSERT_TRUE(ParseBlocks(WriteBlocks(in), blocks, error));
    EXPECT_EQ(blocks, in);
}

TEST(BoardRules, SolverFindsTheShortestSlidesAndTheirScriptPlays) {
    // The main block waits behind a vertical block on the exit row that can
    // only go up, and a horizontal block lies over that way until it slides.
    std::vector<BlockInfor> records = {H(0, 3, 2, true), V(3, 2, 2), H(3, 4, 2), V(3, 0, 2), kClosing};
    std::vector<BoardBlock> blocks = PlacedBlocks(records);
    SolveResult s = Solve(blocks);
    ASSERT_TRUE(s.solved);
    // A slide counts as one step whatever its distance. The blocker needs rows 4 and 5 to clear
    // row 3, so block 2 must first leave column 3; rows 0 and 1 are held by block 3.
    ASSERT_EQ(s.hints.size(), 3u) << "slide the top block away, the blocker up, the main block out";
    EXPECT_EQ(s.hints.back().blockIndex, 0);
    EXPECT_EQ(CheckHintScript(blocks, s.hints), "");
    // A script that leaves the main block short of the exit, or slides through a block, is not a solution.
    EXPECT_NE(CheckHintScript(blocks, {{2, -1}, {1, 1}}), "");
    // Going 4 from column 0 would cross column 3, where block 1 still stands.
    EXPECT_NE(CheckHintScript(blocks, {{0, 4}}), "");
    // No way out: a horizontal block on the exit row.
    std::vector<BlockInfor> stuck = {H(0, 3, 2, true), H(3, 3, 2), kClosing};
    // Both blocks move only along row 3 and cannot pass each other, so the search must run out of
    // positions and report failure.
    EXPECT_FALSE(Solve(PlacedBlocks(stuck)).solved);
}

TEST(BoardRules, PackValidationNamesTheFirstBadLevel) {
    Pack pack;
    pack.name = "Test";
    // A pack level holds texts, not records, so each level built here is also parsed again by the
    // validation.
    auto level = [](std::vector<BlockInfor> records, std::vector<HintInfor> hints) {
        return PackLevel{WriteBlocks(records), WriteHints(hints)};
    };
    // One blocker to lift: two moves.
    const std::vector<BlockInfor> two = {H(0, 3, 2, true), V(3, 2, 2), kClosing};
    // The blocker rises from row 2 to row 4, then the main block slides from column 0 to column 4,
    // its last start cell.
    pack.levels.push_back(level(two, {{1, 2}, {0, 4}}));
    std::vector<LevelGrade> grades;
    EXPECT_EQ(ValidatePack(pack, &grades), "");
    ASSERT_EQ(grades.size(), 1u);
    EXPECT_EQ(grades[0].moves, 2);
    // The first case does solve its level, but splits the main block's slide of 4 into 1 and 3,
    // making three steps where two are enough.
    struct Case {
        const char* name;
        PackLevel bad;
        const char* want;
    } cases[] = {
        {"longer than the shortest", level(two, {{1, 2}, {0, 1}, {0, 3}}), "the shortest solution 2"},
        {"no hint", level(two, {}), "no hint step"},
        {"not a solution", level(two, {{1, 2}}), "do not end with the main block"},
        {"blocks outside", level({H(0, 3, 2, true), V(3, 5, 2), kClosing}, {{0, 4}}), "outside the board"},
        {"unreadable", PackLevel{"{", WriteHints({{0, 4}})}, "blocks text"},
        {"solved already", level({H(0, 3, 2, true), kClosing}, {{0, 4}}), "no puzzle"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, with the bad level between two good ones, so the reported
        // number must be 2, counted from 1.
        Pack p = pack;
        p.levels.push_back(c.bad);
        p.levels.push_back(pack.levels[0]);
        const std::string why = ValidatePack(p);
        // rfind with position 0 can match only at the start, so the level number has to open the
        // message.
        EXPECT_EQ(why.rfind("level 2: ", 0), 0u) << c.name << ": " << why;
        EXPECT_NE(why.find(c.want), std::string::npos) << c.name << ": " << why;
    }
    // A pack file reads back as written.
    Pack back;
    std::string error;
    ASSERT_TRUE(ParsePack(WritePack(pack), back, error)) << error;
    EXPECT_EQ(back.name, "Test");
    EXPECT_EQ(back.levels.size(), 1u);
    // The blocks member must be a text; a bare number is refused, and the error names the level
    // counted from 1.
    EXPECT_FALSE(ParsePack(R"({"id":0,"name":"x","levels":[{"blocks":1}]})", back, error));
    EXPECT_NE(error.find("level 1"), std::string::npos) << error;
}

}  // namespace

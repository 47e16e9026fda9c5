// Playing a level by the board rules: snap and flick, the win in a drag and
// by a snap, undo and its button, the input-on step and the hint mode.
#include <gtest/gtest.h>

#include "puzzle/rules/Play.h"

namespace {

using namespace puzzle;

struct Recorder : PlayListener {
    int touches = 0, places = 0, moves = 0, restarts = 0, winSteps = 0;
    int inputToken = 0, winToken = 0;
    float inputDelay = 0;
    bool winScheduled = false;
    void OnTouchBlock() override { ++touches; }
    void OnBlockPlace() override { ++places; }
    void OnMoveCounted() override { ++moves; }
    void OnRestart() override { ++restarts; }
    void OnInputOnScheduled(float s, int token) override {
        inputDelay = s;
        inputToken = token;
    }
    void OnWinScheduled(float, int token) override {
        winScheduled = true;
        winToken = token;
    }
    void OnWinStep() override { ++winSteps; }
};

BlockInfor H(int x, int y, int len = 2) { return {false, x, y, len, 1}; }
BlockInfor V(int x, int y, int len = 2) { return {false, x, y, 1, len}; }

class PlayRules : public ::testing::Test {
protected:
    PlayingRules r;
    Recorder rec;
    double now = 10;

    // Places a level (the main block first, the closing record added) and runs its input-on step.
    void Start(std::vector<BlockInfor> blocks, std::vector<HintInfor> hints = {{0, 4}}) {
        m_records = std::move(blocks);
        m_records.push_back({});
        r.SetListener(&rec);
        r.Place(m_records, hints);
        r.InputOn(rec.inputToken);
    }
    Vec2f At(int block) const { return r.Blocks()[block].pos; }
    // Press on a block, drag it by `by` along its axis over a few frames,
    // release after `hold` seconds and let the frames run out.
    void Slide(int block, float by, double hold = 0.5) {
        const Vec2f from = At(block);
        const bool h = r.Blocks()[block].cell.horizontal;
        r.Press(from, now, r.BlockAt(from));
        Vec2f to = from;
        for (int i = 1; i <= 4; ++i) {
            (h ? to.x : to.y) = (h ? from.x : from.y) + by * i / 4;
            r.Drag(to);
        }
        r.Release(to, now + hold);
        now += hold;
        Frames(30);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            r.Advance(1.0f / 60);
            r.EndOfFrame();
        }
    }
    std::vector<BlockInfor> m_records;
};

TEST_F(PlayRules, ASnapRoundsHalvesToEvenAndCountsOnlyAChangedCell) {
    struct Case {
        int startX;
        float by;
        int wantX, moves;
    } cases[] = {{1, 0.6f, 2, 1}, {1, 0.3f, 1, 0}, {1, 0.5f, 2, 1}, {2, 0.5f, 2, 0}, {2, -0.5f, 2, 0},
                 {1, -0.5f, 0, 1}, {1, 9.0f, 3, 1}};
    for (const Case& c : cases) {
        // A vertical block past x = 4 on row 0 keeps the reach of the row-0 block at 3.
        Start({{true, 0, 3, 2, 1}, H(c.startX, 0), V(5, 0)});
        rec = Recorder{};
        Slide(1, c.by);
        EXPECT_EQ(r.Blocks()[1].cell.x, c.wantX) << c.startX << " by " << c.by;
        EXPECT_EQ(r.Blocks()[1].pos.x, (float)c.wantX);
        EXPECT_EQ(rec.moves, c.moves) << c.startX << " by " << c.by;
        EXPECT_EQ((int)r.UndoActions().size(), c.moves);
        EXPECT_EQ(r.GridInGame().At(c.wantX, 0), 1);
    }
}

TEST_F(PlayRules, AQuickReleaseThrowsTheBlockByThePointersTravelUpToItsReach) {
    struct Case {
        double hold;
        float by;
        int wantX;
    } cases[] = {{0.05, 0.4f, 0}, {0.3, 0.4f, 0}, {0.3, 0.8f, 1}, {0.2, 0.4f, 1}, {0.2, 0.9f, 2}, {0.2, 2.0f, 3},
                 {0.11, 0.8f, 2}, {0.24, 0.8f, 2}};
    for (const Case& c : cases) {
        Start({{true, 0, 3, 2, 1}, H(0, 0), V(5, 0)});
        Slide(1, c.by, c.hold);
        EXPECT_EQ(r.Blocks()[1].cell.x, c.wantX) << "hold " << c.hold << " by " << c.by;
        EXPECT_FALSE(r.ReleaseHandled());
    }
    // Mid-throw the release is being handled: a press is ignored until the snap.
    Start({{true, 0, 3, 2, 1}, H(0, 0), V(5, 0)});
    r.Press(At(1), now, r.BlockAt(At(1)));
    r.Drag({At(1).x + 0.5f, 0});
    r.Release({At(1).x, 0}, now + 0.2);
    EXPECT_TRUE(r.FlickRunning());
    r.Press({0, 3}, now + 0.21, 0);
    EXPECT_EQ(r.Selected(), 1);
    Frames(30);
    EXPECT_EQ(r.Selected(), -1);
}

TEST_F(PlayRules, TheMainBlockWinsInTheDragOnceItsCellIsTwoWithTheExitFree) {
    Start({{true, 0, 3, 2, 1}, V(0, 0)});
    const Vec2f from = At(0);
    r.Press(from, now, r.BlockAt(from));
    r.Drag({from.x + 1.9f, from.y});
    EXPECT_FALSE(r.IsWin()) << "x 1.9 reads as cell 1";
    r.Drag({from.x + 2.0f, from.y});
    EXPECT_TRUE(r.IsWin()) << "before any release";
    EXPECT_FALSE(r.ArrowShown());
    EXPECT_FALSE(r.InputAllowed());
    ASSERT_TRUE(rec.winScheduled);
    for (int i = 0; i < 600; ++i) r.Advance(1.0f / 60);
    EXPECT_NEAR(At(0).x, kWinTargetX, 0.05f) << "slid off to (8, 3)";
    EXPECT_EQ(rec.moves, 0) << "a win in the drag comes before the snap";
    r.WinStep(rec.winToken);
    EXPECT_EQ(rec.winSteps, 1);
    for (int e = 0; e < PlayingRules::kButtonCount; ++e) EXPECT_FALSE(r.ButtonOn(e));
    for (const auto& b : r.Blocks()) EXPECT_FALSE(b.active);
}

TEST_F(PlayRules, ASnapOntoCellTwoWinsAndABlockedExitWaitsForTheMainBlockToBeTouched) {
    // Released at 1.6 (cell 1 while dragged) the snap sets it on 2: the win.
    Start({{true, 0, 3, 2, 1}, V(0, 0)});
    Slide(0, 1.6f);
    EXPECT_TRUE(r.IsWin());
    EXPECT_EQ(rec.moves, 1);

    // Snapped at 3 with slot 5 of row 3 taken, then the blocker moves away:
    // no win until the main block is touched again, then at once.
    Start({{true, 0, 3, 2, 1}, V(5, 2)});
    Slide(0, 3.0f);
    EXPECT_EQ(r.Blocks()[0].cell.x, 3);
    EXPECT_FALSE(r.IsWin());
    Slide(1, -2.0f);
    EXPECT_EQ(r.Blocks()[1].cell.y, 0);
    EXPECT_FALSE(r.IsWin());
    r.Press(At(0), now, r.BlockAt(At(0)));
    r.Drag(At(0));
    EXPECT_TRUE(r.IsWin());
}

TEST_F(PlayRules, UndoTakesBackTheLastMoveFirstAndCountsAMove) {
    Start({{true, 0, 3, 2, 1}, H(0, 0), V(5, 0)});
    EXPECT_FALSE(r.ButtonOn(PlayingRules::kButtonUndo)) << "no move yet, after the input-on step";
    EXPECT_TRUE(r.ButtonOn(PlayingRules::kButtonHint));
    Slide(1, 1.0f);
    Slide(1, 2.0f);
    EXPECT_EQ(r.Blocks()[1].cell.x, 3);
    EXPECT_TRUE(r.ButtonOn(PlayingRules::kButtonUndo));
    r.Undo();
    EXPECT_EQ(r.Blocks()[1].cell.x, 1) << "the second move first";
    EXPECT_EQ(r.GridInGame().At(1, 0), 1);
    EXPECT_EQ(r.GridInGame().At(3, 0), Grid::kEmpty);
    EXPECT_TRUE(r.ButtonOn(PlayingRules::kButtonUndo));
    r.Undo();
    EXPECT_EQ(r.Blocks()[1].cell.x, 0);
    EXPECT_FALSE(r.ButtonOn(PlayingRules::kButtonUndo)) << "off after the last entry";
    EXPECT_EQ(rec.moves, 4) << "two moves and two undos";
    r.Undo();
    EXPECT_EQ(rec.moves, 4) << "an empty stack does nothing";
}

TEST_F(PlayRules, ARestartCancelsTheInputOnStepOfTheOneBefore) {
    Start({{true, 0, 3, 2, 1}, H(0, 0)});
    EXPECT_FLOAT_EQ(rec.inputDelay, 3 / 1.7f * 0.45f) << "n counts the closing record";
    r.Replay(true);
    const int first = rec.inputToken;
    EXPECT_FALSE(r.InputAllowed());
    EXPECT_EQ(rec.restarts, 1);
    r.Replay(true);
    r.InputOn(first);
    EXPECT_FALSE(r.InputAllowed()) << "the earlier restart's step is stale";
    r.InputOn(rec.inputToken);
    EXPECT_TRUE(r.InputAllowed());
}

TEST_F(PlayRules, HintModeDimsTheOthersAndPutsAWrongMoveBack) {
    // Lift the blocker by 2, then the main block out.
    Start({{true, 0, 3, 2, 1}, V(3, 2), H(0, 0)}, {{1, 2}, {0, 4}});
    ASSERT_TRUE(r.HintGame());
    EXPECT_TRUE(r.IsHint());
    EXPECT_TRUE(r.InputAllowed()) << "a hint keeps input on";
    EXPECT_TRUE(r.Blocks()[0].dimmed);
    EXPECT_FALSE(r.Blocks()[1].dimmed);
    EXPECT_EQ(r.BlockAt(At(2)), -1) << "a dimmed block cannot be picked";
    EXPECT_EQ(r.Shadow().cell.y, 4);
    EXPECT_TRUE(r.HandState().active);
    r.InputOn(rec.inputToken);
    EXPECT_FALSE(r.ButtonOn(PlayingRules::kButtonHint)) << "entries 1 and 2 stay off after the input-on step";
    EXPECT_FALSE(r.ButtonOn(PlayingRules::kButtonUndo));
    EXPECT_TRUE(r.ButtonOn(PlayingRules::kButtonReplay));
    // Wrong: one cell down instead of two up, released at flick speed (still a snap).
    Slide(1, -1.0f, 0.2);
    EXPECT_EQ(r.Blocks()[1].cell.y, 2) << "put back";
    EXPECT_EQ(rec.moves, 1) << "counted: it had left its cell";
    EXPECT_EQ(r.UndoActions().size(), 1u);
    EXPECT_EQ(r.CountHint(), 0);
    // Right: the next step is shown.
    Slide(1, 2.0f);
    EXPECT_EQ(r.CountHint(), 1);
    EXPECT_EQ(r.Shadow().of, 0);
    EXPECT_TRUE(r.Blocks()[1].dimmed) << "the main block is the hinted one now";
    EXPECT_FALSE(r.Blocks()[0].dimmed);
    // The last step wins in the drag: the hint is over.
    Slide(0, 4.0f);
    EXPECT_TRUE(r.IsWin());
    EXPECT_FALSE(r.IsHint());
    EXPECT_FALSE(r.HandState().active);
}

TEST_F(PlayRules, TheLastHintStepTurnsTheButtonsBackOn) {
    Start({{true, 0, 3, 2, 1}, V(3, 2), H(0, 0)}, {{1, 2}});
    ASSERT_TRUE(r.HintGame());
    Slide(1, 2.0f);
    EXPECT_FALSE(r.IsHint());
    EXPECT_TRUE(r.ButtonOn(PlayingRules::kButtonHint));
    EXPECT_TRUE(r.ButtonOn(PlayingRules::kButtonUndo)) << "the stack holds the hinted move";
    for (const auto& b : r.Blocks()) EXPECT_FALSE(b.dimmed);
    EXPECT_FALSE(r.Shadow().active);
}

TEST_F(PlayRules, ANewLevelStartsOnEmptySlots) {
    Start({{true, 0, 3, 2, 1}, V(3, 0, 3), H(3, 5)});
    Start({{true, 1, 3, 2, 1}, V(5, 0)});
    const Grid& g = r.GridInGame();
    EXPECT_EQ(g.At(3, 0), Grid::kEmpty);
    EXPECT_EQ(g.At(4, 5), Grid::kEmpty);
    EXPECT_EQ(g.At(1, 3), 0);
    EXPECT_EQ(r.Blocks().size(), 2u);
}

}  // namespace

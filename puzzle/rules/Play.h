#pragma once
// How a level is played on the board, without the engine: placement,
// restart, the one-touch input (press, drag, flick, snap), the win test and
// the win slide, undo, and the hint mode with its ghost block and hand. The
// scene's board manager feeds it the pointer's world point and the game
// time each frame, draws the blocks where it says and runs the delayed
// steps it asks for; tests drive it directly.
//
// World units: one cell is one unit; a block on cell (x, y) stands at
// (x, y). A block's boxes are unit squares centred on its cells.
#include <array>
#include <vector>

#include "puzzle/rules/Board.h"

namespace puzzle {

struct Vec2f {
    float x = 0, y = 0;
    bool operator==(const Vec2f&) const = default;
};

// Unity-style critically damped smoothing towards target (per axis).
Vec2f SmoothDamp(Vec2f current, Vec2f target, Vec2f& velocity, float smoothTime, float dt);

// What the rules tell the scene.
class PlayListener {
public:
    virtual ~PlayListener() = default;
    virtual void OnTouchBlock() {}
    virtual void OnBlockPlace() {}
    // One move counted (a snap that changed a block's cell, or an undo).
    virtual void OnMoveCounted() {}
    // A restart: the level's texts are shown again and the moves return to 0.
    virtual void OnRestart() {}
    // The input-on step is due after `seconds`: call InputOn(token) then.
    virtual void OnInputOnScheduled(float seconds, int token) {}
    // The level is won: call WinStep(token) after `seconds`.
    virtual void OnWinScheduled(float seconds, int token) {}
    // The win step ran (stars, best moves and the win popup follow).
    virtual void OnWinStep() {}
};

class PlayingRules {
public:
    // Timings of the board.
    static constexpr float kFlickMinSeconds = 0.1f;
    static constexpr float kFlickMaxSeconds = 0.25f;
    static constexpr float kFlickTweenSeconds = 0.3f;
    static constexpr float kWinStepSeconds = 1.0f;
    static constexpr float kWinSmoothTime = 0.75f;
    static constexpr float kHandSmoothTime = 1.0f;
    static constexpr float kHandRestartDistance = 0.5f;
    // The in-game buttons: entry 2 is undo; entries 1 and 2 stay off during a hint.
    static constexpr int kButtonReplay = 0;
    static constexpr int kButtonHint = 1;
    static constexpr int kButtonUndo = 2;
    static constexpr int kButtonCount = 3;
    static constexpr float kHandRest = 9999.0f;

    struct Block {
        BoardBlock cell;       // origin cell as the slots know it, length, axis
        Vec2f pos;             // world position
        bool active = false;
        bool dimmed = false;   // the dimming overlay (another block is hinted)
        bool boxes = false;    // the boxes container (the block can be picked)
        bool picture = false;
        bool winSlide = false;
        Vec2f velocity;
    };
    struct Ghost {
        bool active = false;
        int of = -1;           // the hinted block
        BoardBlock cell;
    };
    struct Hand {
        bool active = false;
        Vec2f from, to;
        Vec2f pos{kHandRest, kHandRest};
        Vec2f velocity;
    };
    struct UndoAction {
        int block = -1;
        Vec2f prevPosition;
    };

    void SetListener(PlayListener* l) { m_pListener = l ? l : &m_defaultListener; }

    // ---- level ----
    // PlayGame: pause off, the level's blocks and start cells forgotten (the
    // placement follows after the scene's wait).
    void ClearLevel();
    // The placement of a level: input and buttons off until the input-on
    // step, every slot emptied, records 0 to count - 2 placed (the record list
    // is changed as PlacedBlocks says). The hint steps are kept for the hint mode.
    void Place(std::vector<BlockInfor>& records, const std::vector<HintInfor>& hints);
    // ReplayGame(move): the level from its start cells; from the replay
    // button (true) input waits for the input-on step.
    void Replay(bool move);
    // HintGame: a restart and the hint mode from step 0; false when the
    // level has no hint step.
    bool HintGame();
    // UndoGame: takes back the last move (counted as a move).
    void Undo();
    // HideAllBlock.
    void HideAll();
    void SetPause(bool pause) { m_bPause = pause; }
    // The scheduled steps; a token from an earlier restart does nothing.
    void InputOn(int token);
    void WinStep(int token);

    // ---- one frame of input ----
    // Whether presses, drags and releases are looked at this frame.
    bool InputAllowed() const { return m_bMoveBeginGame && !m_bPause && !m_bWin; }
    // A press at a world point; hitBlock is the block whose box is under it
    // (BlockAt), or -1.
    void Press(Vec2f world, double now, int hitBlock);
    void Drag(Vec2f world);
    void Release(Vec2f world, double now);
    // Time passes: the flick tween, the win slide and the hand glide.
    void Advance(float dt);
    // The end of the frame: the snap of a handled release once no flick runs.
    void EndOfFrame();
    // The block whose box (a pickable one) lies under the point, or -1.
    int BlockAt(Vec2f world) const;

    // ---- state ----
    const std::vector<Block>& Blocks() const { return m_lstBlocks; }
    const std::vector<Vec2f>& StartPositions() const { return m_lstStart; }
    const Grid& GridInGame() const { return m_grid; }
    const std::vector<UndoAction>& UndoActions() const { return m_lstUndo; }
    const Ghost& Shadow() const { return m_ghost; }
    const Hand& HandState() const { return m_hand; }
    const std::vector<HintInfor>& Hints() const { return m_lstHints; }
    bool ButtonOn(int entry) const { return entry >= 0 && entry < kButtonCount && m_aButtons[entry]; }
    bool ArrowShown() const { return m_bArrow; }
    bool IsHint() const { return m_bHint; }
    int CountHint() const { return m_nCountHint; }
    bool IsWin() const { return m_bWin; }
    bool IsPause() const { return m_bPause; }
    bool IsMoveBeginGame() const { return m_bMoveBeginGame; }
    bool ReleaseHandled() const { return m_bTriggerAutoMove; }
    bool FlickRunning() const { return m_bAutoMove; }
    bool Dragging() const { return m_bDrag; }
    int Selected() const { return m_nSelected; }
    int BlockMovePointMin() const { return m_nMin; }
    int BlockMovePointMax() const { return m_nMax; }
    Vec2f SelectedPosition() const { return m_vSelectedPosition; }
    // Moves counted since the placement or the last restart.
    int Moves() const { return m_nMoves; }
    // Entries of the level's record list (the unplaced last one included).
    int RecordCount() const { return m_nRecordCount; }
    // Seconds from a placement or restart to the input-on step.
    float InputOnDelay() const { return m_nRecordCount / 1.7f * 0.45f; }

private:
    void Reset(bool move);
    void TurnButtonsOn();
    void SetButtons(bool on);
    void UpdateAllGrid();
    void SetBlockPosition(int i, Vec2f p);
    bool CheckWinGame(int block);
    void Snap();
    void ShowHintGame(int position, int step);
    void FinishHintGame();
    void CountMove();
    void StopFlick();
    Vec2f HintPosition(int block, int move) const;

    PlayListener m_defaultListener;
    PlayListener* m_pListener = &m_defaultListener;
    std::vector<Block> m_lstBlocks;
    std::vector<Vec2f> m_lstStart;
    std::vector<HintInfor> m_lstHints;
    std::vector<UndoAction> m_lstUndo;
    Grid m_grid;
    Ghost m_ghost;
    Hand m_hand;
    std::array<bool, kButtonCount> m_aButtons{};
    bool m_bArrow = false;
    int m_nRecordCount = 0;

    Vec2f m_vFirstSelectPoint, m_vFirstBlockPoint, m_vSelectedPosition, m_vOriginPosition, m_vStartInput;
    double m_dStartDrag = 0;
    int m_nSelected = -1;
    int m_nMin = 0, m_nMax = 0;
    bool m_bMoveBeginGame = false;
    bool m_bDrag = false;
    bool m_bHint = false;
    int m_nCountHint = 0;
    bool m_bPause = false;
    bool m_bAutoMove = false;
    bool m_bTriggerAutoMove = false;
    bool m_bWin = false;
    int m_nMoves = 0;
    // The flick tween.
    Vec2f m_vFlickFrom, m_vFlickTo;
    float m_fFlickElapsed = 0;
    // Tokens of the scheduled steps: a restart makes the earlier ones stale.
    int m_nInputToken = 0;
    int m_nWinToken = 0;
};

}  // namespace puzzle

/*
 * Runs one level as a state machine over the blocks' world positions and the cell slots. Within a
 * frame, Press picks a block and fixes its reach, Drag moves it freely inside that reach, Release
 * marks the gesture as handled, Advance plays the tweens and EndOfFrame snaps the block to a cell.
 * The slots change only when blocks are placed, restarted, snapped or undone, so during a drag
 * they still show the board as it was at the press. Delayed steps are handed to the listener with
 * a token, and a newer token makes an older step do nothing.
 */
#include "puzzle/rules/Play.h"

#include <cmath>

namespace puzzle {

namespace {

// One axis of a critically damped spring. The polynomial stands in for e^-x: at x = 1 it gives 1 /
// 2.715 = 0.368. The velocity is carried from call to call by the caller, so it must be zeroed
// whenever a new glide starts.
float SmoothDamp1(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0) return current;
    // Keeps the division below away from zero.
    smoothTime = smoothTime < 0.0001f ? 0.0001f : smoothTime;
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // No overshoot past the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

float Distance(Vec2f a, Vec2f b) { return std::hypot(a.x - b.x, a.y - b.y); }

float OutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

}  // namespace

Vec2f SmoothDamp(Vec2f current, Vec2f target, Vec2f& velocity, float smoothTime, float dt) {
    return {SmoothDamp1(current.x, target.x, velocity.x, smoothTime, dt),
            SmoothDamp1(current.y, target.y, velocity.y, smoothTime, dt)};
}

// ---- level ------------------------------------------------------------------------

void PlayingRules::ClearLevel() {
    m_bPause = false;
    m_lstBlocks.clear();
    m_lstStart.clear();
}

// The blocks' positions are taken from the placed blocks, after their coordinates are capped, and
// m_lstStart keeps them for Replay.
void PlayingRules::Place(std::vector<BlockInfor>& records, const std::vector<HintInfor>& hints) {
    m_lstBlocks.clear();
    m_lstStart.clear();
    // Must be set before Reset, which schedules the input-on step with a delay worked out from it:
    // 17 records give 17 / 1.7 * 0.45 = 4.5 seconds.
    m_nRecordCount = (int)records.size();
    m_lstHints = hints;
    Reset(false);
    m_grid.Clear();
    const std::vector<BoardBlock> placed = PlacedBlocks(records);
    for (size_t i = 0; i < placed.size(); ++i) {
        Block b;
        b.cell = placed[i];
        b.pos = {(float)placed[i].x, (float)placed[i].y};
        b.active = b.picture = b.boxes = true;
        m_grid.Register((int)i, b.cell);
        m_lstBlocks.push_back(b);
        m_lstStart.push_back(b.pos);
    }
    m_nMoves = 0;
}

// Shared by Place and Replay. With move true, input is open at once and the buttons other than
// undo stay as they are; with false, both wait for InputOn. The input-on step is scheduled either
// way.
void PlayingRules::Reset(bool move) {
    m_bWin = false;
    m_bArrow = true;
    m_bMoveBeginGame = move;
    if (!move) SetButtons(false);
    m_lstUndo.clear();
    m_aButtons[kButtonUndo] = false;
    m_bHint = false;
    m_nCountHint = 0;
    m_nSelected = -1;
    m_bDrag = false;
    StopFlick();
    m_bTriggerAutoMove = false;
    m_ghost = Ghost{};
    // The hand of a hint won in its last step does not linger over a new level.
    m_hand = Hand{};
    // Steps scheduled by an earlier placement or restart no longer apply.
    ++m_nWinToken;
    m_pListener->OnInputOnScheduled(InputOnDelay(), ++m_nInputToken);
}

void PlayingRules::InputOn(int token) {
    if (token != m_nInputToken) return;
    m_bMoveBeginGame = true;
    TurnButtonsOn();
}

// The order matters: everything goes on first, then undo follows its list, then a running hint
// switches hint and undo off again.
void PlayingRules::TurnButtonsOn() {
    for (int e = 0; e < kButtonCount; ++e) m_aButtons[e] = true;
    m_aButtons[kButtonUndo] = !m_lstUndo.empty();
    if (m_bHint) m_aButtons[kButtonHint] = m_aButtons[kButtonUndo] = false;
}

void PlayingRules::SetButtons(bool on) { m_aButtons.fill(on); }

void PlayingRules::Replay(bool move) {
    // A won level only waits for its win step.
    if (m_bWin) return;
    // The flag is inverted: Replay(true) closes input until the scheduled step, while
    // Replay(false), used by HintGame, lets the player move immediately.
    Reset(!move);
    m_grid.Clear();
    for (size_t i = 0; i < m_lstBlocks.size(); ++i) {
        Block& b = m_lstBlocks[i];
        b.pos = m_lstStart[i];
        b.cell.x = CellOf(b.pos.x);
        b.cell.y = CellOf(b.pos.y);
        b.winSlide = false;
        b.velocity = {};
        b.picture = b.boxes = b.active = true;
        b.dimmed = false;
        m_grid.Register((int)i, b.cell);
    }
    m_hand = Hand{};
    m_ghost = Ghost{};
    m_nMoves = 0;
    m_pListener->OnRestart();
}

bool PlayingRules::HintGame() {
    if (m_bWin || m_lstHints.empty() || m_lstBlocks.empty()) return false;
    // The hint steps are counted from the start cells, so the board must be back there before step
    // 0 is shown. The restart also clears m_bHint, which is why it is set afterwards.
    Replay(false);
    UpdateAllGrid();
    m_aButtons[kButtonHint] = m_aButtons[kButtonUndo] = false;
    m_bHint = true;
    ShowHintGame(m_lstHints[0].blockIndex, 0);
    return true;
}

void PlayingRules::Undo() {
    if (m_bWin) return;
    if (!m_lstUndo.empty()) {
        // Copied, since pop_back destroys the entry.
        const UndoAction a = m_lstUndo.back();
        m_lstUndo.pop_back();
        if (a.block >= 0 && a.block < (int)m_lstBlocks.size()) SetBlockPosition(a.block, a.prevPosition);
        UpdateAllGrid();
        CountMove();
    }
    if (m_lstUndo.empty()) m_aButtons[kButtonUndo] = false;
}

void PlayingRules::HideAll() {
    for (Block& b : m_lstBlocks) {
        b.winSlide = false;
        b.boxes = false;
        b.active = false;
    }
    m_ghost = Ghost{};
    m_hand = Hand{};
    m_nSelected = -1;
    m_bDrag = false;
    StopFlick();
    m_bTriggerAutoMove = false;
    // Makes a pending input-on step stale, so it cannot switch the buttons back on over a hidden
    // board.
    ++m_nInputToken;
}

void PlayingRules::WinStep(int token) {
    if (token != m_nWinToken) return;
    for (Block& b : m_lstBlocks) {
        b.boxes = false;
        b.active = false;
    }
    SetButtons(false);
    m_pListener->OnWinStep();
}

// ---- input ------------------------------------------------------------------------

void PlayingRules::Press(Vec2f world, double now, int hitBlock) {
    if (!InputAllowed() || m_bTriggerAutoMove) return;
    m_vFirstSelectPoint = world;
    m_vStartInput = world;
    m_dStartDrag = now;
    if (m_nSelected >= 0) return;
    if (hitBlock < 0 || hitBlock >= (int)m_lstBlocks.size()) return;
    const Block& b = m_lstBlocks[hitBlock];
    // During a hint the other blocks have their boxes off, so only the hinted one can be picked.
    if (!b.active || !b.boxes) return;
    m_nSelected = hitBlock;
    m_pListener->OnTouchBlock();
    m_bDrag = true;
    m_vOriginPosition = b.pos;
    m_vFirstBlockPoint = b.pos;
    m_vSelectedPosition = b.pos;
    // The reach is measured once and holds for the whole gesture. A horizontal block of length 2
    // at x = 1 with slots 3 and 4 free and 5 held can go up to 1 + 2 = 3.
    m_nMax = PointCanMoveInLine(m_grid, b.cell, true);
    m_nMin = PointCanMoveInLine(m_grid, b.cell, false);
}

// The position is worked out from the press points, not from the last frame, so no error builds
// up. Movement across the block's axis is ignored.
void PlayingRules::Drag(Vec2f world) {
    if (!InputAllowed() || !m_bDrag || m_nSelected < 0 || m_bTriggerAutoMove) return;
    const int sel = m_nSelected;
    const bool h = m_lstBlocks[sel].cell.horizontal;
    Vec2f p = m_lstBlocks[sel].pos;
    if (h)
        p.x = m_vFirstBlockPoint.x + (world.x - m_vFirstSelectPoint.x);
    else
        p.y = m_vFirstBlockPoint.y + (world.y - m_vFirstSelectPoint.y);
    float& axis = h ? p.x : p.y;
    if (axis < (float)m_nMin)
        axis = (float)m_nMin;
    else if (axis > (float)m_nMax)
        axis = (float)m_nMax;
    m_vSelectedPosition = p;
    SetBlockPosition(sel, p);
    // A win can come in mid-drag; it clears the selection, and the release that follows is then
    // ignored.
    CheckWinGame(sel);
}

void PlayingRules::Release(Vec2f world, double now) {
    if (!InputAllowed() || m_bTriggerAutoMove) return;
    if (m_nSelected < 0) return;
    const double held = now - m_dStartDrag;
    // A short press throws the block on by the distance the pointer travelled. Pressed at x = 1
    // and dragged to 1.8, the target is 1.8 + 0.8 = 2.6, rounded to 3 and then held within the
    // reach. In hint mode the block stays where it was dragged, ready for the snap.
    if (held >= kFlickMinSeconds && held <= kFlickMaxSeconds && !m_bHint) {
        const bool h = m_lstBlocks[m_nSelected].cell.horizontal;
        const float d = Distance(m_vStartInput, world);
        const float dragged = h ? m_vSelectedPosition.x : m_vSelectedPosition.y;
        const float atPress = h ? m_vOriginPosition.x : m_vOriginPosition.y;
        double target = RoundHalfEven(dragged >= atPress ? dragged + d : dragged - d);
        if (target > m_nMax) target = m_nMax;
        if (target < m_nMin) target = m_nMin;
        (h ? m_vSelectedPosition.x : m_vSelectedPosition.y) = (float)target;
        m_vFlickFrom = m_lstBlocks[m_nSelected].pos;
        m_vFlickTo = m_vSelectedPosition;
        m_fFlickElapsed = 0;
        m_bAutoMove = true;
        // Blocks further presses, drags and releases until EndOfFrame has snapped the block.
        m_bTriggerAutoMove = true;
    } else {
        m_bTriggerAutoMove = true;
    }
}

void PlayingRules::Advance(float dt) {
    if (m_bAutoMove) {
        m_fFlickElapsed += dt;
        const float t = m_fFlickElapsed >= kFlickTweenSeconds ? 1.0f : m_fFlickElapsed / kFlickTweenSeconds;
        const float e = OutQuad(t);
        if (m_nSelected >= 0)
            SetBlockPosition(m_nSelected, {m_vFlickFrom.x + (m_vFlickTo.x - m_vFlickFrom.x) * e,
                                           m_vFlickFrom.y + (m_vFlickTo.y - m_vFlickFrom.y) * e});
        if (t >= 1.0f) m_bAutoMove = false;
    }
    // Only the drawn position glides; the block's cell and the slots are left alone.
    for (Block& b : m_lstBlocks)
        if (b.winSlide) b.pos = SmoothDamp(b.pos, {kWinTargetX, (float)kExitRow}, b.velocity, kWinSmoothTime, dt);
    if (m_hand.active) {
        m_hand.pos = SmoothDamp(m_hand.pos, m_hand.to, m_hand.velocity, kHandSmoothTime, dt);
        // Close to the target the hand jumps back to its start, so the gesture repeats until the
        // hint step changes.
        if (Distance(m_hand.pos, m_hand.to) < kHandRestartDistance) {
            m_hand.pos = m_hand.from;
            m_hand.velocity = {};
        }
    }
}

void PlayingRules::EndOfFrame() {
    // Advance clears m_bAutoMove when the tween ends, so a flick is snapped after its last step
    // and a plain release in the next call.
    if (m_bTriggerAutoMove && !m_bAutoMove) {
        Snap();
        m_bTriggerAutoMove = false;
    }
}

int PlayingRules::BlockAt(Vec2f world) const {
    for (size_t i = 0; i < m_lstBlocks.size(); ++i) {
        const Block& b = m_lstBlocks[i];
        if (!b.active || !b.boxes) continue;
        for (int c = 0; c < b.cell.length; ++c) {
            const float cx = b.pos.x + (b.cell.horizontal ? (float)c : 0.0f);
            const float cy = b.pos.y + (b.cell.horizontal ? 0.0f : (float)c);
            // A horizontal block of length 2 at x = 2 is hit from 1.5 to 3.5. A point on an edge
            // shared by two blocks goes to the lower index.
            if (std::fabs(world.x - cx) <= 0.5f && std::fabs(world.y - cy) <= 0.5f) return (int)i;
        }
    }
    return -1;
}

// ---- steps ------------------------------------------------------------------------

void PlayingRules::StopFlick() {
    m_bAutoMove = false;
    m_fFlickElapsed = 0;
}

void PlayingRules::SetBlockPosition(int i, Vec2f p) { m_lstBlocks[i].pos = p; }

void PlayingRules::UpdateAllGrid() {
    m_grid.Clear();
    for (size_t i = 0; i < m_lstBlocks.size(); ++i) {
        Block& b = m_lstBlocks[i];
        b.cell.x = CellOf(b.pos.x);
        b.cell.y = CellOf(b.pos.y);
        m_grid.Register((int)i, b.cell);
    }
}

void PlayingRules::CountMove() {
    ++m_nMoves;
    m_pListener->OnMoveCounted();
}

// The main block wins from x = 2 on, once the exit slots are clear; it need not be dragged to the
// edge. The slots may still hold its cells from the press, which is why ExitClear is told its
// index.
bool PlayingRules::CheckWinGame(int block) {
    if (block < 0 || block >= (int)m_lstBlocks.size()) return false;
    Block& b = m_lstBlocks[block];
    if (!b.cell.main || CellOf(b.pos.x) < 2) return false;
    if (!ExitClear(m_grid, block)) return false;
    m_bWin = true;
    b.winSlide = true;
    b.velocity = {};
    m_bArrow = false;
    m_nSelected = -1;
    m_bDrag = false;
    // A hint played to its end by this move is over: nothing stays dimmed or pointed at.
    if (m_bHint) {
        m_bHint = false;
        for (Block& o : m_lstBlocks) {
            o.dimmed = false;
            o.boxes = true;
        }
        m_ghost = Ghost{};
        m_hand = Hand{};
    }
    m_pListener->OnWinScheduled(kWinStepSeconds, ++m_nWinToken);
    return true;
}

void PlayingRules::Snap() {
    m_bDrag = false;
    if (m_nSelected < 0) return;
    const int sel = m_nSelected;
    const Vec2f cell{(float)RoundHalfEven(m_vSelectedPosition.x), (float)RoundHalfEven(m_vSelectedPosition.y)};
    const Vec2f atPress = m_vOriginPosition;
    // Putting a block back on the cell it came from is no move: nothing is counted and there is
    // nothing to undo.
    if (CellOf(cell.x) != CellOf(atPress.x) || CellOf(cell.y) != CellOf(atPress.y)) {
        m_lstUndo.push_back({sel, atPress});
        if (!m_bHint) m_aButtons[kButtonUndo] = true;
        CountMove();
    }
    if (m_bHint) {
        // A hint step must end exactly on the ghost's cell; stopping short or going past it counts
        // as wrong.
        if (!m_ghost.active || CellOf(cell.x) != m_ghost.cell.x || CellOf(cell.y) != m_ghost.cell.y) {
            // A wrong move: the block goes back where it was picked up.
            m_pListener->OnBlockPlace();
            SetBlockPosition(sel, atPress);
            UpdateAllGrid();
            CheckWinGame(sel);
            m_nSelected = -1;
            return;
        }
        // The next step is shown before this block is put on its cell, so HintPosition has to
        // round the position itself.
        ++m_nCountHint;
        if (m_nCountHint < (int)m_lstHints.size())
            ShowHintGame(m_lstHints[m_nCountHint].blockIndex, m_nCountHint);
        else
            FinishHintGame();
    }
    m_pListener->OnBlockPlace();
    SetBlockPosition(sel, cell);
    UpdateAllGrid();
    CheckWinGame(sel);
    m_nSelected = -1;
}

Vec2f PlayingRules::HintPosition(int block, int move) const {
    const Block& b = m_lstBlocks[block];
    // From the block's cell: a block just moved still stands at its dragged
    // position when the next step is shown.
    Vec2f p{(float)RoundHalfEven(b.pos.x), (float)RoundHalfEven(b.pos.y)};
    (b.cell.horizontal ? p.x : p.y) += (float)move;
    return p;
}

void PlayingRules::ShowHintGame(int position, int step) {
    if (position < 0 || position >= (int)m_lstBlocks.size() || step < 0 || step >= (int)m_lstHints.size()) {
        FinishHintGame();
        return;
    }
    for (size_t i = 0; i < m_lstBlocks.size(); ++i) {
        const bool dim = (int)i != position;
        m_lstBlocks[i].dimmed = dim;
        m_lstBlocks[i].boxes = !dim;
    }
    const Block& hinted = m_lstBlocks[position];
    const Vec2f target = HintPosition(position, m_lstHints[step].numberMove);
    m_ghost.active = true;
    m_ghost.of = position;
    // Copies length and axis from the hinted block; only the origin is then moved to the target.
    m_ghost.cell = hinted.cell;
    m_ghost.cell.x = CellOf(target.x);
    m_ghost.cell.y = CellOf(target.y);
    m_hand = Hand{};
    m_hand.active = true;
    m_hand.from = hinted.pos;
    m_hand.to = target;
    m_hand.pos = hinted.pos;
}

void PlayingRules::FinishHintGame() {
    for (Block& b : m_lstBlocks) {
        b.dimmed = false;
        b.boxes = true;
    }
    // Must be cleared before TurnButtonsOn, which keeps hint and undo off while it is set.
    m_bHint = false;
    TurnButtonsOn();
    m_hand = Hand{};
    m_ghost = Ghost{};
}

}  // namespace puzzle

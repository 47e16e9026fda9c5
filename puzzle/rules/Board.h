#pragma once
// The rules of the sliding-block board, without the engine: the level texts
// and their records, the block kinds, the 6 x 6 cell slots, the reach of a
// block along its axis, the checks a level must pass before it is played and
// a breadth-first solver (one move = one block slid any distance). The
// puzzle scene, the level tool and the tests share them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace puzzle {

constexpr int kGridWidth = 6;
constexpr int kGridHeight = 6;
// The exit is at the right end of this row; the main block lies on it.
constexpr int kExitRow = 3;
// Where the main block's win slide ends, off the right edge.
constexpr float kWinTargetX = 8.0f;

// Nearest integer, halves to the even one (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2).
double RoundHalfEven(double v);
// The cell reading of a coordinate: truncated towards zero.
inline int CellOf(float v) { return (int)v; }

// One block record of a level's blocks text.
struct BlockInfor {
    bool blockMain = false;
    int x = 0, y = 0, width = 0, height = 0;
    // Lies along x (width >= height).
    bool IsPortrait() const { return width >= height; }
    // Its length in cells.
    int GetMax() const { return width > height ? width : height; }
    int GetWidth() const { return blockMain ? 2 : width; }
    int GetHeight() const { return blockMain ? 1 : height; }
    int GetImagePosition() const { return blockMain ? 0 : GetMax() - 1; }
    bool operator==(const BlockInfor&) const = default;
};

// One hint step: the block (index among the placed blocks) and the cells to
// slide it along its axis (negative towards 0).
struct HintInfor {
    int blockIndex = 0;
    int numberMove = 0;
    bool operator==(const HintInfor&) const = default;
};

// The five block templates, in template order.
enum class BlockKind : int { Width2 = 0, Width3 = 1, Height2 = 2, Height3 = 3, Main = 4 };
constexpr int kBlockKindCount = 5;
// The kind of a record: the main block, else by axis and length.
BlockKind GetBlockType(bool isPortrait, int length, bool blockSpecial);
int KindLength(BlockKind k);
bool KindHorizontal(BlockKind k);

// Level texts: a JSON object whose only member "private_ad" is an array.
// Unknown members are ignored, missing ones read as 0 or false; a text that
// is not such an object, or a member of the wrong type, is an error.
bool ParseBlocks(const std::string& text, std::vector<BlockInfor>& out, std::string& error);
bool ParseHints(const std::string& text, std::vector<HintInfor>& out, std::string& error);
std::string WriteBlocks(const std::vector<BlockInfor>& blocks);
std::string WriteHints(const std::vector<HintInfor>& hints);

// A block as the board holds it: origin cell, length, axis.
struct BoardBlock {
    int x = 0, y = 0;
    int length = 2;
    bool horizontal = true;
    bool main = false;
    // The origin coordinate along the axis.
    int Axis() const { return horizontal ? x : y; }
    bool operator==(const BoardBlock&) const = default;
};

// The blocks a level places: records 0 to count - 2 (the last record is never
// placed), record 0 the main block whatever its flag, x and y capped at 5
// (the capped values are written back into the records), the length and
// axis those of the record's kind.
std::vector<BoardBlock> PlacedBlocks(std::vector<BlockInfor>& records);

// The 36 cell slots: each holds the index of the block covering it, or -1.
class Grid {
public:
    static constexpr int kEmpty = -1;
    Grid() { Clear(); }
    void Clear() { m_aSlots.fill(kEmpty); }
    // The slot's block; kEmpty for an empty slot or a cell off the board.
    int At(int x, int y) const {
        return x >= 0 && x < kGridWidth && y >= 0 && y < kGridHeight ? m_aSlots[y * kGridWidth + x] : kEmpty;
    }
    // Writes the block's cells (a later block overwrites); cells off the
    // board are skipped. False when some cell lay off the board.
    bool Register(int index, const BoardBlock& b);
    // Empties every slot, then registers every block in order.
    void Fill(const std::vector<BoardBlock>& blocks);
    bool operator==(const Grid&) const = default;

private:
    std::array<int8_t, kGridWidth * kGridHeight> m_aSlots;
};

// Reach along the block's axis on the slots as they are: with max false the
// lowest origin it can slide to (walking down to the first occupied slot),
// with max true the highest (counting the free slots past its far end).
int PointCanMoveInLine(const Grid& grid, const BoardBlock& b, bool max);

// The win test on the slots: row 3 slot 5 empty and slot 4 empty or held by
// the main block itself (index mainIndex).
bool ExitClear(const Grid& grid, int mainIndex);

// What is wrong with a level ("" when nothing): fewer than two records, a
// placed block off the board, of a shape no template has (1 x 2, 1 x 3 or
// 2 x 1 / 3 x 1), overlapping another, a main block not horizontal of length
// 2 on row 3, no hint step, or a hint step naming a block that is not placed.
std::string CheckLevel(const std::vector<BlockInfor>& records, const std::vector<HintInfor>& hints);

// Plays a hint script on the blocks: every step must slide its block along
// free cells, and the last one slides the main block to the exit (x = 4).
// "" when it does, else what went wrong.
std::string CheckHintScript(std::vector<BoardBlock> blocks, const std::vector<HintInfor>& hints);

struct SolveResult {
    bool solved = false;
    // The shortest script: one step per move, the last one taking the main
    // block to x = 4 (the exit).
    std::vector<HintInfor> hints;
    // States reached by the search (a measure of the level's size).
    size_t states = 0;
    // The search stopped at its state limit.
    bool truncated = false;
};

// Breadth-first search from the blocks' start: one move slides one block any
// number of free cells; the goal is the main block at x = 4.
SolveResult Solve(const std::vector<BoardBlock>& blocks, size_t stateLimit = 2000000);

}  // namespace puzzle

/*
 * Holds the rules of the sliding-block board: reading and writing level texts, placing blocks,
 * measuring slides, checking levels and solving them. Parsed records pass through PlacedBlocks to
 * become BoardBlocks, and a Grid holds the index of the block on each cell. Slide and Solve take
 * their limits from PointCanMoveInLine, which reads that grid, so the grid must be refilled
 * whenever a block has moved. Block 0 is the main block throughout, and the last record closes the
 * list without being placed.
 */
#include "puzzle/rules/Board.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace puzzle {

namespace {

using Json = nlohmann::ordered_json;

// Block texts and hint texts both keep their array under this key, and the readers and writers
// share it.
constexpr const char* kWrapperKey = "private_ad";

// The wrapper's array, or an error.
bool ReadWrapper(const std::string& text, Json& array, std::string& error) {
    // The false turns exceptions off: bad text gives a discarded value, tested next, instead of a
    // throw.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not JSON";
        return false;
    }
    if (!doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    auto it = doc.find(kWrapperKey);
    if (it == doc.end() || !it->is_array()) {
        error = std::string("no array under \"") + kWrapperKey + "\"";
        return false;
    }
    array = std::move(*it);
    return true;
}

// A 32-bit member: absent reads as 0; anything but an integer in range is an error.
bool ReadInt(const Json& o, const char* key, int& out, std::string& error) {
    auto it = o.find(key);
    if (it == o.end()) {
        out = 0;
        return true;
    }
    // A number written as 2.0 is stored as a float and is refused, though its value is whole.
    if (it->is_number_integer()) {
        const auto v = it->get<int64_t>();
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
            out = (int)v;
            return true;
        }
    }
    error = std::string("\"") + key + "\" is not a 32-bit integer";
    return false;
}

bool ReadBool(const Json& o, const char* key, bool& out, std::string& error) {
    auto it = o.find(key);
    if (it == o.end()) {
        out = false;
        return true;
    }
    // Numbers are not converted, so 1 in place of true is an error.
    if (!it->is_boolean()) {
        error = std::string("\"") + key + "\" is not true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

// The records of a level text, each read by readOne from its object.
template <class T, class F>
bool ReadRecords(const std::string& text, const char* what, std::vector<T>& out, std::string& error, F readOne) {
    // Cleared first, so old records never mix with new ones. After a failure the list still holds
    // the records read before the bad one, so callers must go by the return value.
    out.clear();
    Json array;
    if (!ReadWrapper(text, array, error)) return false;
    for (size_t i = 0; i < array.size(); ++i) {
        const std::string name = std::string(what) + " " + std::to_string(i);
        if (!array[i].is_object()) {
            error = name + " is not an object";
            return false;
        }
        T record;
        std::string why;
        // The reader's reason gets the record's name in front: a bad x in the third block reads:
        // block 2: "x" is not a 32-bit integer.
        if (!readOne(array[i], record, why)) {
            error = name + ": " + why;
            return false;
        }
        out.push_back(record);
    }
    return true;
}

std::string Wrap(Json array) {
    Json doc = Json::object();
    doc[kWrapperKey] = std::move(array);
    return doc.dump();
}

// The far edge may touch the border: on a board 6 wide, a lying block of length 3 fits at x = 3 (3
// + 3 = 6) but not at x = 4.
bool InBoard(const BoardBlock& b) {
    const int w = b.horizontal ? b.length : 1;
    const int h = b.horizontal ? 1 : b.length;
    return b.x >= 0 && b.y >= 0 && b.x + w <= kGridWidth && b.y + h <= kGridHeight;
}

// Slides block i by `by` cells when every cell on the way is free.
bool Slide(Grid& grid, std::vector<BoardBlock>& blocks, int i, int by) {
    // The grid must match the blocks on entry, as the limits are read from it.
    BoardBlock& b = blocks[i];
    const int lo = PointCanMoveInLine(grid, b, false);
    const int hi = PointCanMoveInLine(grid, b, true);
    const int to = b.Axis() + by;
    // A slide of 0 is refused as well, so a hint step that moves nothing fails its script.
    if (by == 0 || to < lo || to > hi) return false;
    (b.horizontal ? b.x : b.y) = to;
    // Refilled as a whole, because the cells the block has left must become empty too.
    grid.Fill(blocks);
    return true;
}

// Three bits per block: every origin lies in 0..5.
using StateKey = uint64_t;
constexpr int kBitsPerBlock = 3;
// 64 / 3 gives 21 blocks, the most that one key can hold.
constexpr size_t kMaxSolverBlocks = 64 / kBitsPerBlock;

// Only the coordinate along the slide is packed, since the other one never changes. Blocks at 2, 0
// and 4 give 2 + (0 << 3) + (4 << 6) = 258.
StateKey KeyOf(const std::vector<BoardBlock>& blocks) {
    StateKey k = 0;
    for (size_t i = 0; i < blocks.size(); ++i) k |= (StateKey)blocks[i].Axis() << (i * kBitsPerBlock);
    return k;
}

// Undoes KeyOf, but only on the same blocks in the same order: direction, length and the fixed
// coordinate are left as they stand in the list.
void ApplyKey(std::vector<BoardBlock>& blocks, StateKey k) {
    for (size_t i = 0; i < blocks.size(); ++i) {
        const int v = (int)((k >> (i * kBitsPerBlock)) & 7u);
        (blocks[i].horizontal ? blocks[i].x : blocks[i].y) = v;
    }
}

}  // namespace

double RoundHalfEven(double v) {
    const double f = std::floor(v);
    const double d = v - f;
    if (d < 0.5) return f;
    if (d > 0.5) return f + 1;
    // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

BlockKind GetBlockType(bool isPortrait, int length, bool blockSpecial) {
    // The main flag outranks the measured shape, so a main block is lying and 2 long whatever its
    // record says.
    if (blockSpecial) return BlockKind::Main;
    // Here isPortrait selects the Width kinds, which KindHorizontal counts as lying along x.
    // Lengths other than 2 and 3 get a kind too: Width2 when lying, Height3 when standing.
    if (isPortrait) return length == 3 ? BlockKind::Width3 : BlockKind::Width2;
    return length == 2 ? BlockKind::Height2 : BlockKind::Height3;
}

int KindLength(BlockKind k) { return k == BlockKind::Width3 || k == BlockKind::Height3 ? 3 : 2; }

bool KindHorizontal(BlockKind k) { return k == BlockKind::Width2 || k == BlockKind::Width3 || k == BlockKind::Main; }

bool ParseBlocks(const std::string& text, std::vector<BlockInfor>& out, std::string& error) {
    return ReadRecords(text, "block", out, error, [](const Json& e, BlockInfor& b, std::string& why) {
        // The chain stops at the first bad member, so the message is about that one. A missing
        // width or height reads as 0 and passes here; CheckLevel is what turns such a block down.
        return ReadBool(e, "blockMain", b.blockMain, why) && ReadInt(e, "x", b.x, why) && ReadInt(e, "y", b.y, why) &&
               ReadInt(e, "width", b.width, why) && ReadInt(e, "height", b.height, why);
    });
}

bool ParseHints(const std::string& text, std::vector<HintInfor>& out, std::string& error) {
    return ReadRecords(text, "hint", out, error, [](const Json& e, HintInfor& h, std::string& why) {
        return ReadInt(e, "blockIndex", h.blockIndex, why) && ReadInt(e, "numberMove", h.numberMove, why);
    });
}

std::string WriteBlocks(const std::vector<BlockInfor>& blocks) {
    // The ordered JSON type writes the members in the order listed below, blockMain first.
    Json array = Json::array();
    for (const BlockInfor& b : blocks)
        array.push_back({{"blockMain", b.blockMain}, {"x", b.x}, {"y", b.y}, {"width", b.width}, {"height", b.height}});
    return Wrap(std::move(array));
}

std::string WriteHints(const std::vector<HintInfor>& hints) {
    Json array = Json::array();
    for (const HintInfor& h : hints) array.push_back({{"blockIndex", h.blockIndex}, {"numberMove", h.numberMove}});
    return Wrap(std::move(array));
}

// Changes the records it is given: the first is marked as main, and coordinates above 5 are
// brought down to 5.
std::vector<BoardBlock> PlacedBlocks(std::vector<BlockInfor>& records) {
    std::vector<BoardBlock> out;
    // Written as i + 1 < size so that an empty list does not wrap below zero. Seven records give
    // six blocks.
    for (size_t i = 0; i + 1 < records.size(); ++i) {
        BlockInfor& r = records[i];
        // Must come before the kind is chosen, which depends on this flag.
        if (i == 0) r.blockMain = true;
        const BlockKind kind = GetBlockType(r.IsPortrait(), r.GetMax(), r.blockMain);
        if (r.y > 5) r.y = 5;
        if (r.x > 5) r.x = 5;
        BoardBlock b;
        b.x = r.x;
        b.y = r.y;
        b.length = KindLength(kind);
        b.horizontal = KindHorizontal(kind);
        b.main = kind == BlockKind::Main;
        out.push_back(b);
    }
    return out;
}

// Cells outside the board are skipped while the rest are still written, and the result is false.
// On a shared cell the later index replaces the earlier one.
bool Grid::Register(int index, const BoardBlock& b) {
    bool inside = true;
    for (int i = 0; i < b.length; ++i) {
        const int x = b.horizontal ? b.x + i : b.x;
        const int y = b.horizontal ? b.y : b.y + i;
        if (x < 0 || x >= kGridWidth || y < 0 || y >= kGridHeight) {
            inside = false;
            continue;
        }
        m_aSlots[y * kGridWidth + x] = (int8_t)index;
    }
    return inside;
}

void Grid::Fill(const std::vector<BoardBlock>& blocks) {
    Clear();
    for (size_t i = 0; i < blocks.size(); ++i) Register((int)i, blocks[i]);
}

// Returns the furthest coordinate the block's origin can reach, not a distance. On a free row of
// 6, a block of length 2 at x = 1 gets 0 and 4; with cell 4 taken, the upper limit is 2.
int PointCanMoveInLine(const Grid& grid, const BoardBlock& b, bool max) {
    auto slot = [&](int axis) { return b.horizontal ? grid.At(axis, b.y) : grid.At(b.x, axis); };
    const int origin = b.Axis();
    const int last = (b.horizontal ? kGridWidth : kGridHeight) - 1;
    if (!max) {
        for (int a = origin - 1; a >= 0; --a)
            if (slot(a) != Grid::kEmpty) return a + 1;
        return 0;
    }
    int count = 0;
    // Starts just past the block's own cells, so it never stops at itself.
    for (int a = origin + b.length; a <= last; ++a) {
        if (slot(a) != Grid::kEmpty) break;
        ++count;
    }
    return origin + count;
}

bool ExitClear(const Grid& grid, int mainIndex) {
    // Cell 5 must be empty even of the main block, while cell 4 may hold it: a main block on cells
    // 3 and 4 passes, one on 4 and 5 does not.
    if (grid.At(5, kExitRow) != Grid::kEmpty) return false;
    const int four = grid.At(4, kExitRow);
    return four == Grid::kEmpty || four == mainIndex;
}

// Returns the first problem found, or an empty string when there is none.
std::string CheckLevel(const std::vector<BlockInfor>& records, const std::vector<HintInfor>& hints) {
    if (records.size() < 2) return "fewer than two block records (the main block and the closing record)";
    // The closing record is left out, so a hint may not name it either.
    const size_t placed = records.size() - 1;
    Grid grid;
    for (size_t i = 0; i < placed; ++i) {
        const BlockInfor& r = records[i];
        const std::string name = "block " + std::to_string(i);
        const int len = r.GetMax();
        const int thin = r.width < r.height ? r.width : r.height;
        if (thin != 1 || (len != 2 && len != 3)) return name + " is " + std::to_string(r.width) + " x " +
                                                          std::to_string(r.height) + ", not a block of 2 or 3 cells";
        BoardBlock b;
        b.x = r.x;
        b.y = r.y;
        b.length = len;
        b.horizontal = r.IsPortrait();
        if (i == 0 && (!b.horizontal || len != 2 || r.y != kExitRow))
            return "block 0 (the main block) must be 2 x 1 on row " + std::to_string(kExitRow);
        // Has to precede the overlap test, which reads the grid at each of the block's cells.
        if (!InBoard(b)) return name + " lies outside the board";
        for (int c = 0; c < len; ++c) {
            const int x = b.horizontal ? b.x + c : b.x;
            const int y = b.horizontal ? b.y : b.y + c;
            const int other = grid.At(x, y);
            if (other != Grid::kEmpty) return name + " overlaps block " + std::to_string(other);
        }
        // Entered only once its cells are known to be free, so an overlap message names an earlier
        // block.
        grid.Register((int)i, b);
    }
    if (hints.empty()) return "no hint step";
    for (size_t s = 0; s < hints.size(); ++s)
        if (hints[s].blockIndex < 0 || (size_t)hints[s].blockIndex >= placed)
            return "hint step " + std::to_string(s) + " names block " + std::to_string(hints[s].blockIndex) +
                   ", which is not placed";
    return "";
}

// Takes the blocks by value, so replaying the steps leaves the caller's board as it was.
std::string CheckHintScript(std::vector<BoardBlock> blocks, const std::vector<HintInfor>& hints) {
    if (blocks.empty()) return "no block";
    Grid grid;
    grid.Fill(blocks);
    for (size_t s = 0; s < hints.size(); ++s) {
        const HintInfor& h = hints[s];
        if (h.blockIndex < 0 || (size_t)h.blockIndex >= blocks.size())
            return "hint step " + std::to_string(s) + " names no block";
        // numberMove is signed: -2 slides two cells towards 0.
        if (!Slide(grid, blocks, h.blockIndex, h.numberMove))
            return "hint step " + std::to_string(s) + " cannot slide block " + std::to_string(h.blockIndex) + " by " +
                   std::to_string(h.numberMove);
    }
    // The last step slides the main block out: it wins on its way (the win
    // test passes once it is past x = 2 with the cells before the exit free).
    if (hints.empty() || hints.back().blockIndex != 0 || blocks[0].x != kGridWidth - 2)
        return "the hint steps do not end with the main block at the exit";
    return "";
}

// Searches breadth first, where a slide of any distance is one step, so the hints found are the
// fewest slides, not the fewest cells. The start must be a valid placement with each origin in
// 0..5. An empty list, more than 21 blocks or a block 0 that is not main returns at once,
// unsolved.
SolveResult Solve(const std::vector<BoardBlock>& start, size_t stateLimit) {
    SolveResult result;
    if (start.empty() || start.size() > kMaxSolverBlocks || !start[0].main) return result;
    struct Visit {
        StateKey parent;
        int8_t block;
        int8_t by;
    };
    std::unordered_map<StateKey, Visit> seen;
    std::deque<StateKey> queue;
    const StateKey first = KeyOf(start);
    // The start is its own parent, with block -1 for no move; the walk back ends on reaching it.
    seen.emplace(first, Visit{first, -1, 0});
    queue.push_back(first);
    std::vector<BoardBlock> blocks = start;
    Grid grid;
    const int goal = kGridWidth - 2;
    StateKey found = 0;
    bool done = false;
    while (!queue.empty() && !done) {
        const StateKey k = queue.front();
        queue.pop_front();
        ApplyKey(blocks, k);
        if (blocks[0].x == goal) {
            found = k;
            done = true;
            break;
        }
        grid.Fill(blocks);
        for (size_t i = 0; i < blocks.size() && !done; ++i) {
            const int lo = PointCanMoveInLine(grid, blocks[i], false);
            const int hi = PointCanMoveInLine(grid, blocks[i], true);
            const int at = blocks[i].Axis();
            for (int to = lo; to <= hi; ++to) {
                if (to == at) continue;
                // Clears the block's three bits, then writes the new position. With block 0 at 3
                // and block 1 at 2 the key is 19; moving block 1 to 4 makes it 35.
                const StateKey nk = (k & ~((StateKey)7 << (i * kBitsPerBlock))) | ((StateKey)to << (i * kBitsPerBlock));
                if (seen.count(nk)) continue;
                // Recorded when queued, not when visited, so no state is queued twice and the
                // first way to it, a shortest one, is kept.
                seen.emplace(nk, Visit{k, (int8_t)i, (int8_t)(to - at)});
                // The start counts towards the limit. Reaching it ends the search even if a solved
                // state is already waiting in the queue.
                if (seen.size() >= stateLimit) {
                    result.truncated = true;
                    done = true;
                    break;
                }
                queue.push_back(nk);
            }
        }
    }
    result.states = seen.size();
    if (result.truncated) return result;
    // The queue ran dry: every state reachable from the start was tried and none has the main
    // block at the exit.
    if (!done) return result;
    // Follows the parents from the solved state back to the start, which yields the steps last
    // first, hence the reversal. A start already at the exit gives no steps but still counts as
    // solved.
    for (StateKey k = found; k != first;) {
        const Visit& v = seen.at(k);
        result.hints.push_back({v.block, v.by});
        k = v.parent;
    }
    std::reverse(result.hints.begin(), result.hints.end());
    result.solved = true;
    return result;
}

}  // namespace puzzle

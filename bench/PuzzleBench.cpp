// The puzzle's board rules: the shortest-solution search on the hardest
// shipped level (what the level tool runs for every level in CI), and one
// frame of dragging a block (what the board does every frame of a drag).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/Files.h"
#include "puzzle/rules/Board.h"
#include "puzzle/rules/Packs.h"
#include "puzzle/rules/Play.h"

namespace {

// The last level of the last shipped pack: the longest solution.
std::vector<puzzle::BlockInfor> HardestLevel() {
    std::optional<std::string> last;
    for (int k = 0;; ++k) {
        auto text = engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/Puzzle/pack_" + std::to_string(k) + ".json");
        if (!text) break;
        last = text;
    }
    puzzle::Pack pack;
    std::string error;
    std::vector<puzzle::BlockInfor> records;
    if (last && puzzle::ParsePack(*last, pack, error) && !pack.levels.empty())
        puzzle::ParseBlocks(pack.levels.back().blocks, records, error);
    return records;
}

void BM_PuzzleSolveHardestShippedLevel(benchmark::State& state) {
    std::vector<puzzle::BlockInfor> records = HardestLevel();
    const std::vector<puzzle::BoardBlock> blocks = puzzle::PlacedBlocks(records);
    size_t moves = 0;
    for (auto _ : state) {
        puzzle::SolveResult r = puzzle::Solve(blocks);
        moves = r.hints.size();
        benchmark::DoNotOptimize(r.states);
    }
    state.counters["moves"] = (double)moves;
}
BENCHMARK(BM_PuzzleSolveHardestShippedLevel)->Unit(benchmark::kMillisecond);

void BM_PuzzleDragFrame(benchmark::State& state) {
    std::vector<puzzle::BlockInfor> records = HardestLevel();
    puzzle::PlayingRules rules;
    rules.Place(records, {{0, 1}});
    struct Token : puzzle::PlayListener {
        int token = 0;
        void OnInputOnScheduled(float, int t) override { token = t; }
    };
    Token l;
    rules.SetListener(&l);
    rules.Replay(false);
    rules.InputOn(l.token);
    // The first block that can slide is held and dragged to and fro.
    int block = -1;
    for (size_t i = 0; i < rules.Blocks().size() && block < 0; ++i) {
        const auto& b = rules.Blocks()[i];
        if (puzzle::PointCanMoveInLine(rules.GridInGame(), b.cell, true) > b.cell.Axis()) block = (int)i;
    }
    if (block < 0) {
        state.SkipWithError("no block can slide");
        return;
    }
    const puzzle::Vec2f at = rules.Blocks()[block].pos;
    rules.Press(at, 0, rules.BlockAt(at));
    const bool h = rules.Blocks()[block].cell.horizontal;
    float t = 0;
    for (auto _ : state) {
        t += 0.1f;
        const float d = t - 2.0f * (float)(int)(t / 2.0f);
        rules.Drag({h ? at.x + d : at.x, h ? at.y : at.y + d});
        rules.Advance(1.0f / 60);
        benchmark::DoNotOptimize(rules.SelectedPosition());
    }
}
BENCHMARK(BM_PuzzleDragFrame);

}  // namespace

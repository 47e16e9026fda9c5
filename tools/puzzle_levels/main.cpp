// The puzzle's level tool: generates the shipped packs, grades levels by
// their shortest solution and validates pack files, all with the board rules
// the game plays by (puzzle/rules).
//
//   puzzle_levels generate [--seed N] [--out DIR]   writes DIR/pack_0.json ... (default assets/Puzzle)
//   puzzle_levels validate [--shipped] FILE...      checks every level; exits 1 naming the first bad one
//                                                   (a folder stands for its pack_0.json, pack_1.json ...)
//   puzzle_levels grade FILE...                     prints each level's shortest solution and search size
//
// --shipped adds the rules of the packs the game ships: ids 0, 1, 2 ... in
// the order given, at least 31 levels each (three pages of the level
// screen), pack 0 open from the start (star requirement 0), star
// requirements and shortest solutions never falling.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "puzzle/rules/Board.h"
#include "puzzle/rules/Packs.h"

namespace {

using puzzle::BlockInfor;
using puzzle::BoardBlock;
using puzzle::Grid;
using puzzle::HintInfor;

constexpr int kShippedMinLevels = 31;

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::stringstream ss;
    ss << f.rdbuf();
    out = ss.str();
    return true;
}

// ---- generation --------------------------------------------------------------------

struct PackPlan {
    const char* name;
    int starRequest;
    int levels;
    int minMoves, maxMoves;
};

// Five packs, each rising in difficulty and each starting about where the one
// before it is halfway through.
const PackPlan kPlans[] = {
    {"Beginner", 0, 45, 3, 10},
    {"Medium", 30, 45, 8, 16},
    {"Advanced", 75, 45, 13, 22},
    {"Expert", 135, 45, 18, 30},
    {"Master", 200, 45, 24, 38},
};

class Rng {
public:
    explicit Rng(uint64_t seed) : m_engine(seed) {}
    // 0 .. n - 1; the plain remainder keeps a run the same on every library.
    int Below(int n) { return (int)(m_engine() % (uint64_t)n); }

private:
    std::mt19937_64 m_engine;
};

using Key = uint64_t;

Key KeyOf(const std::vector<BoardBlock>& b) {
    Key k = 0;
    for (size_t i = 0; i < b.size(); ++i) k |= (Key)b[i].Axis() << (i * 3);
    return k;
}

void Apply(std::vector<BoardBlock>& b, Key k) {
    for (size_t i = 0; i < b.size(); ++i) (b[i].horizontal ? b[i].x : b[i].y) = (int)((k >> (i * 3)) & 7u);
}

template <class F>
void ForNeighbours(std::vector<BoardBlock>& blocks, Key k, F&& fn) {
    Apply(blocks, k);
    Grid g;
    g.Fill(blocks);
    for (size_t i = 0; i < blocks.size(); ++i) {
        const int lo = puzzle::PointCanMoveInLine(g, blocks[i], false);
        const int hi = puzzle::PointCanMoveInLine(g, blocks[i], true);
        const int at = blocks[i].Axis();
        for (int to = lo; to <= hi; ++to)
            if (to != at) fn((k & ~((Key)7 << (i * 3))) | ((Key)to << (i * 3)));
    }
}

// A random board: the main block on row 3 and up to `count` further blocks
// where they fit (no horizontal block on the exit row: it could never leave).
std::vector<BoardBlock> RandomBoard(Rng& rng, int count) {
    std::vector<BoardBlock> blocks;
    BoardBlock main;
    main.x = rng.Below(3);
    main.y = puzzle::kExitRow;
    main.main = true;
    blocks.push_back(main);
    Grid g;
    g.Register(0, main);
    for (int tries = 0; tries < 200 && (int)blocks.size() < count + 1; ++tries) {
        BoardBlock b;
        b.horizontal = rng.Below(2) == 0;
        b.length = rng.Below(4) == 0 ? 3 : 2;
        const int span = puzzle::kGridWidth - b.length + 1;
        b.x = b.horizontal ? rng.Below(span) : rng.Below(puzzle::kGridWidth);
        b.y = b.horizontal ? rng.Below(puzzle::kGridHeight) : rng.Below(span);
        if (b.horizontal && b.y == puzzle::kExitRow) continue;
        bool free = true;
        for (int c = 0; c < b.length && free; ++c)
            free = g.At(b.horizontal ? b.x + c : b.x, b.horizontal ? b.y : b.y + c) == Grid::kEmpty;
        if (!free) continue;
        g.Register((int)blocks.size(), b);
        blocks.push_back(b);
    }
    return blocks;
}

struct Candidate {
    std::vector<BoardBlock> blocks;
    int moves = 0;
    size_t cluster = 0;  // states of the board's whole cluster
    int board = 0;       // the random board it came from
};

// Every state reachable from the board, then the distance of each to the
// nearest solved state (moves are reversible, so one search from all solved
// states gives every state's shortest solution). Adds one start per distance.
void Harvest(std::vector<BoardBlock> blocks, int board, std::map<int, std::vector<Candidate>>& pool, size_t limit) {
    std::unordered_map<Key, int> index;
    std::vector<Key> keys;
    const Key start = KeyOf(blocks);
    index.emplace(start, 0);
    keys.push_back(start);
    for (size_t q = 0; q < keys.size(); ++q) {
        ForNeighbours(blocks, keys[q], [&](Key n) {
            if (index.emplace(n, (int)keys.size()).second) keys.push_back(n);
        });
        if (keys.size() > limit) return;
    }
    std::vector<int> dist(keys.size(), -1);
    std::vector<int> queue;
    for (size_t i = 0; i < keys.size(); ++i)
        if ((int)(keys[i] & 7u) == puzzle::kGridWidth - 2) {
            dist[i] = 0;
            queue.push_back((int)i);
        }
    if (queue.empty()) return;
    for (size_t q = 0; q < queue.size(); ++q) {
        const int at = queue[q];
        ForNeighbours(blocks, keys[at], [&](Key n) {
            const int j = index.at(n);
            if (dist[j] < 0) {
                dist[j] = dist[at] + 1;
                queue.push_back(j);
            }
        });
    }
    // The first state found at each distance (the search order is fixed).
    std::map<int, int> firstAt;
    for (size_t i = 0; i < keys.size(); ++i)
        if (dist[i] >= 2 && !firstAt.count(dist[i])) firstAt[dist[i]] = (int)i;
    for (auto [d, i] : firstAt) {
        Candidate c;
        c.blocks = blocks;
        Apply(c.blocks, keys[i]);
        c.moves = d;
        c.cluster = keys.size();
        c.board = board;
        pool[d].push_back(std::move(c));
    }
}

std::string Canonical(const std::vector<BoardBlock>& b) {
    std::vector<std::string> parts;
    for (size_t i = 1; i < b.size(); ++i)
        parts.push_back(std::to_string(b[i].horizontal) + std::to_string(b[i].length) + std::to_string(b[i].x) +
                        std::to_string(b[i].y));
    std::sort(parts.begin(), parts.end());
    std::string s = std::to_string(b[0].x);
    for (auto& p : parts) s += "," + p;
    return s;
}

puzzle::PackLevel LevelOf(const std::vector<BoardBlock>& blocks) {
    std::vector<BlockInfor> records;
    for (const BoardBlock& b : blocks)
        records.push_back({b.main, b.x, b.y, b.horizontal ? b.length : 1, b.horizontal ? 1 : b.length});
    // The closing record: a level's last record is never placed.
    records.push_back({false, 0, 0, 0, 0});
    const puzzle::SolveResult s = puzzle::Solve(blocks);
    return {puzzle::WriteBlocks(records), puzzle::WriteHints(s.hints)};
}

int Generate(uint64_t seed, const std::string& outDir) {
    Rng rng(seed);
    // What every pack asks for: the number of levels wanted at each length.
    std::vector<std::vector<int>> targets;
    std::map<int, int> wanted;
    for (const PackPlan& p : kPlans) {
        std::vector<int> t;
        for (int i = 0; i < p.levels; ++i) {
            const double f = p.levels > 1 ? (double)i / (p.levels - 1) : 0.0;
            t.push_back((int)(p.minMoves + (p.maxMoves - p.minMoves) * f + 0.5));
            ++wanted[t.back()];
        }
        targets.push_back(t);
    }
    std::map<int, std::vector<Candidate>> pool;
    auto satisfied = [&] {
        for (auto [d, n] : wanted)
            if ((int)pool[d].size() < n) return false;
        return true;
    };
    const int kBoards = 20000;
    int boards = 0;
    for (; boards < kBoards && !satisfied(); ++boards) {
        // Fuller boards make longer puzzles.
        Harvest(RandomBoard(rng, 9 + rng.Below(6)), boards, pool, 40000);
        if (boards % 500 == 499) {
            std::cerr << "generate: " << boards + 1 << " boards; longest so far " << (pool.empty() ? 0 : pool.rbegin()->first)
                      << "\n";
        }
    }
    std::set<std::string> used;
    for (size_t p = 0; p < std::size(kPlans); ++p) {
        puzzle::Pack pack;
        pack.id = (int)p;
        pack.name = kPlans[p].name;
        pack.starRequest = kPlans[p].starRequest;
        pack.banner = "Res/Puzzle/pack_" + std::to_string(p);
        std::vector<Candidate> chosen;
        std::set<int> usedBoards;
        for (int target : targets[p]) {
            // The wanted length, else the nearest shorter one still free;
            // boards no level of the pack came from first.
            bool found = false;
            for (int d = target; d >= 2 && !found; --d) {
                for (int pass = 0; pass < 2 && !found; ++pass) {
                    for (Candidate& c : pool[d]) {
                        if (pass == 0 && usedBoards.count(c.board)) continue;
                        const std::string key = Canonical(c.blocks);
                        if (used.count(key)) continue;
                        used.insert(key);
                        usedBoards.insert(c.board);
                        chosen.push_back(c);
                        found = true;
                        break;
                    }
                }
            }
            if (!found) {
                std::cerr << "generate: no level left for pack " << p << " near " << target << " moves\n";
                return 1;
            }
        }
        std::stable_sort(chosen.begin(), chosen.end(), [](const Candidate& a, const Candidate& b) {
            return a.moves != b.moves ? a.moves < b.moves : a.cluster < b.cluster;
        });
        for (const Candidate& c : chosen) pack.levels.push_back(LevelOf(c.blocks));
        const std::string path = outDir + "/pack_" + std::to_string(p) + ".json";
        std::ofstream f(path, std::ios::binary);
        f << puzzle::WritePack(pack);
        if (!f) {
            std::cerr << "generate: cannot write " << path << "\n";
            return 1;
        }
        std::cout << path << ": " << pack.levels.size() << " levels, " << chosen.front().moves << " to "
                  << chosen.back().moves << " moves\n";
    }
    std::cerr << "generate: " << boards << " boards searched\n";
    return 0;
}

// ---- validation and grading ----------------------------------------------------------

// A folder stands for its pack files in pack order.
std::vector<std::string> Expand(const std::vector<std::string>& args) {
    std::vector<std::string> out;
    for (const std::string& a : args) {
        std::error_code ec;
        if (!std::filesystem::is_directory(a, ec)) {
            out.push_back(a);
            continue;
        }
        for (int k = 0;; ++k) {
            const std::string f = a + "/pack_" + std::to_string(k) + ".json";
            if (!std::filesystem::exists(f, ec)) break;
            out.push_back(f);
        }
    }
    return out;
}

int Validate(const std::vector<std::string>& args, bool shipped) {
    const std::vector<std::string> files = Expand(args);
    if (files.empty()) {
        std::cerr << "validate: no pack file\n";
        return 1;
    }
    int lastStars = -1;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string& file = files[i];
        std::string text, error;
        puzzle::Pack pack;
        if (!ReadFile(file, text)) {
            std::cerr << file << ": cannot be read\n";
            return 1;
        }
        if (!puzzle::ParsePack(text, pack, error)) {
            std::cerr << file << ": " << error << "\n";
            return 1;
        }
        std::vector<puzzle::LevelGrade> grades;
        if (std::string why = puzzle::ValidatePack(pack, &grades); !why.empty()) {
            std::cerr << file << ": " << why << "\n";
            return 1;
        }
        if (shipped) {
            std::string why;
            if (pack.id != (int)i)
                why = "id " + std::to_string(pack.id) + " where the pack list needs " + std::to_string(i);
            else if ((int)pack.levels.size() < kShippedMinLevels)
                why = std::to_string(pack.levels.size()) + " levels, fewer than " + std::to_string(kShippedMinLevels);
            else if (i == 0 && pack.starRequest != 0)
                why = "the first pack needs stars (" + std::to_string(pack.starRequest) + ") to open";
            else if (pack.starRequest < lastStars)
                why = "needs fewer stars than the pack before it";
            for (size_t l = 1; l < grades.size() && why.empty(); ++l)
                if (grades[l].moves < grades[l - 1].moves)
                    why = "level " + std::to_string(l + 1) + ": " + std::to_string(grades[l].moves) +
                          " moves after a level of " + std::to_string(grades[l - 1].moves);
            if (!why.empty()) {
                std::cerr << file << ": " << why << "\n";
                return 1;
            }
            lastStars = pack.starRequest;
        }
        std::cout << file << ": " << pack.levels.size() << " levels good (" << grades.front().moves << " to "
                  << grades.back().moves << " moves)\n";
    }
    return 0;
}

int Grade(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        std::string text, error;
        puzzle::Pack pack;
        if (!ReadFile(file, text) || !puzzle::ParsePack(text, pack, error)) {
            std::cerr << file << ": " << (error.empty() ? "cannot be read" : error) << "\n";
            return 1;
        }
        std::cout << file << " (pack " << pack.id << ", " << pack.name << ")\n";
        for (size_t i = 0; i < pack.levels.size(); ++i) {
            puzzle::LevelGrade g;
            std::string why = puzzle::ValidateLevel(pack.levels[i], &g);
            std::cout << "  level " << i + 1 << ": ";
            if (why.empty())
                std::cout << g.moves << " moves, " << g.states << " states searched\n";
            else
                std::cout << why << "\n";
        }
    }
    return 0;
}

int Usage() {
    std::cerr << "usage: puzzle_levels generate [--seed N] [--out DIR]\n"
                 "       puzzle_levels validate [--shipped] FILE...\n"
                 "       puzzle_levels grade FILE...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string cmd = argv[1];
    std::vector<std::string> files;
    bool shipped = false;
    uint64_t seed = 20260101;
    std::string out = "assets/Puzzle";
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--shipped") {
            shipped = true;
        } else if (a == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (!a.empty() && a[0] == '-') {
            return Usage();
        } else {
            files.push_back(a);
        }
    }
    if (cmd == "generate") return files.empty() ? Generate(seed, out) : Usage();
    if (cmd == "validate") return files.empty() ? Usage() : Validate(files, shipped);
    if (cmd == "grade") return files.empty() ? Usage() : Grade(Expand(files));
    return Usage();
}

// The puzzle as a player reaches it in a headless run of the game: the top
// bar opens it, pack 0 level 1 is chosen and its shortest solution played as
// drags (their positions from a first run's report) wins three stars, and the
// way back leads to the idle game with its coins and vehicles as before; its
// screens and popups speak the player's language.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "engine/Files.h"
#include "engine/Json.h"
#include "harness/GameRun.h"

namespace {

using testing_support::GameRun;
using testing_support::GameRunResult;

constexpr long long kT = 1767225600;
constexpr int kSeed = 11;

// Into the puzzle and onto the board of pack 0 level 1 (input is on by 12 s).
const char* kOpenLevelOne =
    "4 press UI(Activity)/Container/UI_Top/Container/TopBar/BtnPuzzle\n"
    "6 press PuzzleCanvas/Screens/Pack/List/Viewport/Content/PackRow_0\n"
    "7 press PuzzleCanvas/Screens/Levels/Pack_0/Content/Page_0/LevelPage_0/Tile_0\n";

// Drags that play the board's hint script (its shortest solution), from the
// board a report describes: one drag per step, from the moved block's origin
// cell to its new place, each held past the flick time.
std::string DragsFor(const engine::Json& board, double start) {
    const double cell = board["cell_px"].get<double>();
    const double ox = board["origin"]["x"].get<double>(), oy = board["origin"]["y"].get<double>();
    engine::Json blocks = board["blocks"];
    std::ostringstream out;
    double t = start;
    for (const auto& step : board["hints"]) {
        engine::Json& b = blocks[step["block"].get<int>()];
        const int by = step["move"].get<int>();
        const bool h = b["horizontal"].get<bool>();
        const int x = b["x"].get<int>(), y = b["y"].get<int>();
        const int nx = h ? x + by : x, ny = h ? y : y + by;
        out << t << " drag " << ox + cell * x << " " << oy + cell * y << " " << ox + cell * nx << " " << oy + cell * ny
            << " 0.5\n";
        b["x"] = nx;
        b["y"] = ny;
        t += 1.0;
    }
    return out.str();
}

engine::Json LotVehicles(const engine::Json& report) {
    engine::Json v = engine::Json::array();
    for (const auto& lot : report["field"]["lots"]) v.push_back(lot["vehicle"]);
    return v;
}

TEST(PuzzleRun, TheTopBarOpensThePuzzleWhereLevelOneIsWonWithThreeStarsAndTheIdleGameComesBackAsItWas) {
    // The idle game when the player leaves it (a player past the first-play
    // tutorial, whose mask would cover the top bar).
    GameRun idle;
    ASSERT_TRUE(idle.WriteReturningPlayerSave());
    GameRunResult before = idle.Run({.seconds = 4, .startTime = kT, .seed = kSeed});
    ASSERT_EQ(before.status, 0) << before.err;

    // A first run reads the board.
    GameRun look;
    ASSERT_TRUE(look.WriteReturningPlayerSave());
    GameRunResult board = look.Run({.seconds = 12.5, .startTime = kT, .seed = kSeed, .script = kOpenLevelOne});
    ASSERT_EQ(board.status, 0) << board.err;
    const engine::Json& puzzle = board.report["puzzle"];
    ASSERT_EQ(puzzle["screen"], "game");
    ASSERT_EQ(puzzle["level_pack"], 0);
    ASSERT_EQ(puzzle["level"], 1);
    ASSERT_GE(puzzle["board"]["hints"].size(), 2u);

    // The run that plays it and goes back.
    const std::string drags = DragsFor(puzzle["board"], 13);
    const double end = 13 + (double)puzzle["board"]["hints"].size();
    std::ostringstream back;
    back << end + 2.5 << " press PuzzleCanvas/Popups/Win/Panel/BtnLevels\n"
         << end + 3.5 << " press PuzzleCanvas/Screens/Levels/TopBar/BtnBack\n"
         << end + 4.5 << " press PuzzleCanvas/Screens/Pack/TopBar/BtnBack\n"
         << end + 5.5 << " press PuzzleCanvas/Screens/Main/BtnReturn\n";
    GameRun play;
    ASSERT_TRUE(play.WriteReturningPlayerSave());
    GameRunResult won = play.Run({.seconds = end + 9, .startTime = kT, .seed = kSeed,
                                  .script = std::string(kOpenLevelOne) + drags + back.str()});
    ASSERT_EQ(won.status, 0) << won.err;
    const engine::Json& r = won.report;
    EXPECT_EQ(r["scene"], "MainScene");
    ASSERT_TRUE(r["puzzle"]["last_win"].is_object());
    EXPECT_EQ(r["puzzle"]["last_win"]["pack"], 0);
    EXPECT_EQ(r["puzzle"]["last_win"]["level"], 1);
    EXPECT_EQ(r["puzzle"]["last_win"]["stars"], 3);
    EXPECT_EQ(r["puzzle"]["packs"][0]["stars"], 3);
    EXPECT_EQ(r["puzzle"]["packs"][0]["reached"], 2);
    auto prefs = engine::Files::ReadAll(play.DataFile("prefs.json"));
    ASSERT_TRUE(prefs.has_value());
    std::optional<engine::Json> parsed = engine::json::Parse(*prefs);
    ASSERT_TRUE(parsed.has_value());
    engine::Json& p = *parsed;
    EXPECT_EQ(p["Star_0_1"], 3);
    EXPECT_EQ(p["TotalStar_0"], 3);
    EXPECT_EQ(p["Mode_0"], 2);
    EXPECT_EQ(p["Move_0_1"], (int)puzzle["board"]["hints"].size() - 1);
    // The idle game as it was left: coins, cash and every vehicle on its lot
    // (the time away may have dropped a box onto a free lot).
    EXPECT_EQ(r["planets"], before.report["planets"]);
    EXPECT_EQ(r["cash"], before.report["cash"]);
    const engine::Json was = LotVehicles(before.report), now = LotVehicles(r);
    ASSERT_EQ(now.size(), was.size());
    for (size_t i = 0; i < was.size(); ++i) {
        if (!was[i].is_null()) {
            EXPECT_EQ(now[i], was[i]) << "lot " << i;
        }
    }
    EXPECT_EQ(won.err.find("[error] ReturnMergeScreen"), std::string::npos);
}

// The visible texts of a report, by the end of their object path.
std::map<std::string, std::string> TextsByPath(const engine::Json& report) {
    std::map<std::string, std::string> out;
    for (const auto& t : report["texts"]) {
        std::string path = t["path"].get<std::string>();
        out[path.substr(path.find('/') + 1)] = t["text"].get<std::string>();
    }
    return out;
}

bool WriteLanguage(const GameRun& game, const std::string& code) {
    std::ofstream f(game.DataFile("prefs.json"));
    f << "{\"set_language\": \"" << code << "\"}\n";
    return (bool)f;
}

TEST(PuzzleRun, ItsScreensAndPopupsSpeakThePlayersLanguage) {
    struct Lang {
        std::string code, packs, beginner, needs, levelCaption, win, moves;
    };
    const Lang langs[] = {
        {"ja", "パック", "初級", "スターが30個必要", "レベル", "レベルクリア！", "手数:"},
        {"ko", "팩", "초급", "별 30개 필요", "레벨", "레벨 클리어!", "이동:"},
        {"zh_cn", "关卡包", "初级", "需要30颗星", "关卡", "过关啦！", "步数:"},
    };
    // What the English game shows on those screens, which no other
    // language may show.
    const std::set<std::string> english = {"Packs", "Beginner", "Medium", "Needs 30 stars", "LEVEL", "MOVES",
                                           "BEST / GOAL", "Restart", "Hint", "Undo", "Level complete!", "Next",
                                           "Levels", "Play", "Settings", "Back to the tracks"};
    for (const Lang& l : langs) {
        SCOPED_TRACE(l.code);
        // The pack screen.
        GameRun packs;
        ASSERT_TRUE(packs.WriteReturningPlayerSave());
        ASSERT_TRUE(WriteLanguage(packs, l.code));
        GameRunResult list = packs.Run({.seconds = 6.5, .startTime = kT, .seed = kSeed,
                                        .script = "4 press UI(Activity)/Container/UI_Top/Container/TopBar/BtnPuzzle\n"});
        ASSERT_EQ(list.status, 0) << list.err;
        ASSERT_EQ(list.report["puzzle"]["screen"], "pack");
        auto texts = TextsByPath(list.report);
        EXPECT_EQ(texts["Screens/Pack/TopBar/Title"], l.packs);
        EXPECT_EQ(texts["Screens/Pack/List/Viewport/Content/PackRow_0/Name"], l.beginner);
        EXPECT_EQ(texts["Screens/Pack/List/Viewport/Content/PackRow_1/Locked/Hint"], l.needs);
        // The pack keeps its own name in the report.
        EXPECT_EQ(list.report["puzzle"]["packs"][0]["name"], "Beginner");

        // The board of level one, then the win popup after its solution.
        GameRun look;
        ASSERT_TRUE(look.WriteReturningPlayerSave());
        ASSERT_TRUE(WriteLanguage(look, l.code));
        GameRunResult board = look.Run({.seconds = 12.5, .startTime = kT, .seed = kSeed, .script = kOpenLevelOne});
        ASSERT_EQ(board.status, 0) << board.err;
        ASSERT_EQ(board.report["puzzle"]["screen"], "game");
        EXPECT_EQ(TextsByPath(board.report)["Screens/Game/Hud/LevelCaption"], l.levelCaption);
        const engine::Json& b = board.report["puzzle"]["board"];
        const double end = 13 + (double)b["hints"].size();
        GameRun play;
        ASSERT_TRUE(play.WriteReturningPlayerSave());
        ASSERT_TRUE(WriteLanguage(play, l.code));
        GameRunResult won = play.Run({.seconds = end + 2.5, .startTime = kT, .seed = kSeed,
                                      .script = std::string(kOpenLevelOne) + DragsFor(b, 13)});
        ASSERT_EQ(won.status, 0) << won.err;
        auto after = TextsByPath(won.report);
        EXPECT_EQ(after["Popups/Win/Panel/Title"], l.win);
        EXPECT_EQ(after["Popups/Win/Panel/MoveText"], l.moves + std::to_string((int)b["hints"].size() - 1));
        for (const GameRunResult* r : {&list, &board, &won})
            for (const auto& t : r->report["texts"]) {
                EXPECT_EQ(english.count(t["text"].get<std::string>()), 0u) << t.dump();
                EXPECT_TRUE(t["fits"].get<bool>()) << t.dump();
            }
    }
}

}  // namespace

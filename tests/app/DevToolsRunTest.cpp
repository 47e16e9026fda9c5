// The developer panel as a developer reaches it in a headless run of the
// game: the hidden double tap, the panel's coins control and the D key, from
// taps at canvas points; the same input changes nothing with the setting off.
// (tools/check_player_build.sh runs the same input on a player's build.)
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/Json.h"
#include "harness/GameRun.h"

#if LOOPLINE_DEV_TOOLS

namespace {

constexpr int64_t kStart = 1767225600;
const std::string kInput = std::string(LOOPLINE_SOURCE_DIR) + "/tests/fixtures/devtools/panel_coins_and_drop.txt";

void WritePrefs(const testing_support::GameRun& game, bool panel) {
    std::ofstream(game.DataFile("prefs.json")) << (panel ? "{\"dev_panel\":1}" : "{\"dev_panel\":0}");
}

int Taken(const engine::Json& report) {
    int n = 0;
    for (const auto& lot : report["field"]["lots"])
        if (!lot["vehicle"].is_null()) ++n;
    return n;
}

const engine::Json* Button(const engine::Json& report, const std::string& path) {
    for (const auto& b : report["buttons"])
        if (b["path"] == path) return &b;
    return nullptr;
}

testing_support::GameRunResult Play(testing_support::GameRun& game, bool input) {
    return game.Run({.seconds = 5, .startTime = kStart, .seed = 7, .input = input ? kInput : std::string()});
}

TEST(DevToolsRunTest, HiddenDoubleTapPanelCoinsAndTheDropKey) {
    testing_support::GameRun baseline, on, off;
    WritePrefs(baseline, true);
    WritePrefs(on, true);
    WritePrefs(off, false);
    testing_support::GameRunResult base = Play(baseline, false);
    testing_support::GameRunResult a = Play(on, true);
    testing_support::GameRunResult b = Play(off, true);
    ASSERT_EQ(base.status, 0) << base.err;
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;

    // The fixture's taps are where the panel's controls are.
    const engine::Json& ra = a.report;
    const std::string content = "UI_Cheat/UICheatPanel/ScrollView/Viewport/Content/";
    const engine::Json* field = Button(ra, content + "RowCoin0/InputCoin0");
    const engine::Json* set = Button(ra, content + "RowCoin0/BtnSetCoin0");
    const engine::Json* hidden = Button(base.report, "UI_CheatHidden/BtnShowMeTheCheat");
    ASSERT_TRUE(field && set && hidden) << ra["buttons"].dump();
    EXPECT_EQ((*hidden)["x"], 55);
    EXPECT_EQ((*hidden)["y"], 1685);
    EXPECT_EQ((*field)["x"], 409);
    EXPECT_EQ((*field)["y"], 1550);
    EXPECT_EQ((*set)["x"], 629);
    EXPECT_EQ((*set)["y"], 1550);

    // Setting on: the panel opened, planet 1 has the coins typed, D dropped a box.
    ASSERT_TRUE(ra.contains("dev_panel")) << ra.dump();
    EXPECT_EQ(ra["dev_panel"]["open"], true);
    EXPECT_EQ(ra["planets"][0]["coins"], 123456.0);
    EXPECT_EQ(Taken(ra), Taken(base.report) + 1) << ra["field"].dump();
    const engine::Json& actions = ra["dev_panel"]["actions"];
    ASSERT_EQ(actions.size(), 2u) << actions.dump();
    EXPECT_EQ(actions[0], "coins of planet 1 now 123456");
    EXPECT_EQ(actions[1], "box dropped");

    // Setting off: the same input leaves the game as it would be without it.
    const engine::Json& rb = b.report;
    EXPECT_EQ(rb["dev_panel_allowed"], false);
    EXPECT_FALSE(rb.contains("dev_panel"));
    EXPECT_EQ(rb["planets"], base.report["planets"]);
    EXPECT_EQ(rb["field"]["lots"], base.report["field"]["lots"]);
    EXPECT_EQ(Button(rb, "UI_CheatHidden/BtnShowMeTheCheat"), nullptr);
}

}  // namespace

#endif  // LOOPLINE_DEV_TOOLS

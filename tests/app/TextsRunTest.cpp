// The run report's "texts" as a player reads the screen: the cash balance is
// on it from the start and follows every change of the cash (a level's cash
// bonus, a cash collection of the offline gain), and the offline window's
// cash offer names its price on its own button.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "harness/GameRun.h"

namespace {

using testing_support::GameRun;
using testing_support::GameRunResult;

constexpr int64_t kT = 1767225600;
const char* kCashValue = "UI_GeneralMoney/Container/Counters/BtnCash/CashValue";

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The visible texts whose path ends with a suffix.
std::vector<engine::Json> Texts(const engine::Json& report, const std::string& suffix) {
    std::vector<engine::Json> out;
    for (const auto& t : report["texts"])
        if (EndsWith(t["path"].get<std::string>(), suffix)) out.push_back(t);
    return out;
}

using testing_support::ReportButton;

void CopyFolder(const std::string& from, const std::string& to) {
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

}  // namespace

TEST(TextsRunTest, CashBalanceIsReadOnScreenAndFollowsEveryChange) {
    GameRun game;
    // The cash of the default save (a player past the first-play tutorial,
    // whose mask would cover the counter), on the counter at the top right,
    // with its place.
    ASSERT_TRUE(game.WriteReturningPlayerSave());
    GameRunResult fresh = game.Run({.seconds = 2, .startTime = kT, .seed = 1});
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    ASSERT_TRUE(fresh.report["texts"].is_array());
    std::vector<engine::Json> cash = Texts(fresh.report, kCashValue);
    ASSERT_EQ(cash.size(), 1u) << fresh.report["texts"].dump();
    int startCash = fresh.report["cash"].get<int>();
    EXPECT_EQ(cash[0]["text"], std::to_string(startCash));
    EXPECT_GT(cash[0]["x"].get<double>(), 780);
    EXPECT_GT(cash[0]["y"].get<double>(), 1750);
    // Every entry names its object, its words and a point on the canvas.
    for (const auto& t : fresh.report["texts"]) {
        EXPECT_FALSE(t["text"].get<std::string>().empty());
        double x = t["x"].get<double>(), y = t["y"].get<double>();
        EXPECT_TRUE(x >= 0 && x <= 1080 && y >= 0 && y <= 1920) << t.dump();
    }

    // The first merge reaches level 2, whose cash bonus the counter shows;
    // then the level-2 vehicle runs the loop.
    GameRunResult play = game.Run({.seconds = 22,
                                   .startTime = kT,
                                   .seed = 1,
                                   .script = "3.0 tap 390 1090\n"
                                             "11.0 tap 690 1090\n"
                                             "12.0 drag 690 1090 390 1090 0.5\n"
                                             "17.5 tap 540 960\n"
                                             "18.5 drag 390 1090 100 890 0.5\n"});
    ASSERT_EQ(play.status, 0) << play.err;
    int bonusCash = play.report["cash"].get<int>();
    ASSERT_GT(bonusCash, startCash) << "level 2 brings cash";
    cash = Texts(play.report, kCashValue);
    ASSERT_EQ(cash.size(), 1u);
    EXPECT_EQ(cash[0]["text"], std::to_string(bonusCash));

    // Two hours later the offline window offers the gain; its cash offer
    // shows the price on the button, and the balance stays readable.
    std::string later = game.File("later");
    CopyFolder(game.DataDir(), later);
    GameRunResult away = game.Run({.seconds = 2, .startTime = kT + 7200, .seed = 1, .dataDir = later});
    ASSERT_EQ(away.status, 0) << away.err;
    ASSERT_EQ(away.report["offline_window"], true);
    std::vector<engine::Json> price = Texts(away.report, "UI_OfflineProfit_Main/Container/Panel/BtnCash/CashPrice");
    ASSERT_EQ(price.size(), 1u) << away.report["texts"].dump();
    int cost = std::stoi(price[0]["text"].get<std::string>());
    EXPECT_GT(cost, 0);
    ASSERT_GE(bonusCash, cost);
    EXPECT_EQ(Texts(away.report, kCashValue).size(), 1u) << "the balance is read beside the offer";
    // The lane counter, readable on the field, is hidden under the window's panel.
    EXPECT_EQ(Texts(play.report, "StartBelt/Arrows/Counter").size(), 1u);
    EXPECT_EQ(Texts(away.report, "StartBelt/Arrows/Counter").size(), 0u);
    std::string collect = ReportButton(away.report, "UI_OfflineProfit_Main/Container/Panel/BtnCash");
    ASSERT_FALSE(collect.empty());

    // Collecting with cash takes the price; the counter follows at once.
    GameRunResult paid = game.Run({.seconds = 3,
                                   .startTime = kT + 7200,
                                   .seed = 1,
                                   .dataDir = game.DataDir(),
                                   .script = "1.5 press " + collect + "\n"});
    ASSERT_EQ(paid.status, 0) << paid.err;
    EXPECT_EQ(paid.report["offline_window"], false);
    EXPECT_EQ(paid.report["cash"].get<int>(), bonusCash - cost);
    cash = Texts(paid.report, kCashValue);
    ASSERT_EQ(cash.size(), 1u);
    EXPECT_EQ(cash[0]["text"], std::to_string(bonusCash - cost));
}

// The store's "not available" message stands over the market opaque: the cash
// group's title under it does not read through, and the cash amounts carry
// their thousands separator.
TEST(TextsRunTest, TheStoreMessageHidesTheTitleUnderIt) {
    GameRun game;
    ASSERT_TRUE(game.WriteReturningPlayerSave());
    GameRunResult run = game.Run({.seconds = 2.9,
                                  .startTime = kT,
                                  .seed = 1,
                                  .script = "1.0 press UI(Activity)/Container/UI_GeneralMoney/Container/Counters/BtnCash\n"
                                            "2.5 tap 200 784\n"});
    ASSERT_EQ(run.status, 0) << run.err;
    bool message = false, title = false, separated = false;
    for (const auto& t : run.report["texts"]) {
        const std::string path = t["path"].get<std::string>(), text = t["text"].get<std::string>();
        if (EndsWith(path, "ContainerOnlyOk/TxtMsg")) message = true;
        if (EndsWith(path, "preShopTitle/Title")) title = true;
        if (text == "1,200 Cash") separated = true;
    }
    EXPECT_TRUE(message) << run.report["texts"].dump();
    EXPECT_FALSE(title) << "the title reads through the message";
    EXPECT_TRUE(separated);
}

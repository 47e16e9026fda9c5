// The balance bot's first 15 game minutes on a fresh save, with no ads and
// no purchases: the early milestones of the tuned tables.
#include <gtest/gtest.h>

#include "harness/Harness.h"
#include "tools/balance_bot/BalanceBot.h"

TEST(BalanceBotTest, FirstFifteenMinutesReachTheEarlyMilestones) {
    // A player past the first-play tutorial (the bot plays the field itself).
    testing_support::HarnessOptions opt;
    opt.m_bReturningPlayer = true;
    testing_support::Harness h(opt);
    ASSERT_TRUE(h.Boot("MainScene"));
    h.Step(3);
    balance_bot::Bot bot(h);
    balance_bot::Result r = bot.Run(15 * 60.0);
    for (const auto& row : r.rows) std::printf("%s\n", balance_bot::Bot::FormatRow(row).c_str());
    ASSERT_EQ(r.rows.size(), 15u);
    EXPECT_GE(r.firstMergeSec, 0) << "a merge happened";
    EXPECT_LE(r.firstMergeSec, 60) << "the first merge comes within the first minute";
    EXPECT_LE(r.longestIdleSec, 120) << "the bot always finds an action within two minutes";
    EXPECT_GT(r.bought, 0);
    // Coins never stall: income grows over the quarter hour.
    EXPECT_GT(r.rows.back().cps, r.rows[1].cps);
    EXPECT_GE(r.rows.back().level, 6);
}

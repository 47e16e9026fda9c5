#pragma once
// A headless player for balance checks (a test utility, not part of the
// game): it boots the real main scene and plays through the operations a
// player has - taps and drags on the field, the recommend button, the shop's
// coin rows, the energy locks' buttons - with no ads and no purchases, and
// records per game minute the coins, the income, the track level and the
// energy locks.
#include <functional>
#include <string>
#include <vector>

namespace testing_support {
class Harness;
}

namespace balance_bot {

struct MinuteRow {
    int minute = 0;
    double coins = 0;
    double cps = 0;
    int level = 0;
    int merges = 0;
    int bought = 0;
    std::string locks;  // "8:unlocking 13:waiting ..."
    std::string action;  // the last thing the bot did
};

struct Result {
    std::vector<MinuteRow> rows;
    double firstMergeSec = -1;
    double level10Sec = -1;
    // Earliest moment a player who stopped spending could hold the price of
    // the planet's second track: min over t of t + (price - coins(t)) / cps(t).
    double secondTrackAffordableSec = -1;
    // Longest stretch of game time in which the bot found nothing to do.
    double longestIdleSec = 0;
    int merges = 0;
    int bought = 0;
};

class Bot {
public:
    explicit Bot(testing_support::Harness& h) : m_h(h) {}
    // Plays for the given game seconds on the booted main scene.
    Result Run(double seconds, const std::function<void(const MinuteRow&)>& onMinute = nullptr);

    static std::string FormatRow(const MinuteRow& r);

private:
    bool Act();
    testing_support::Harness& m_h;
    Result m_result;
    double m_dNow = 0;
    std::string m_strAction;
};

}  // namespace balance_bot

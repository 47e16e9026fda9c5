// Runs the balance bot on a fresh data folder and prints its table:
//   balance_bot [minutes]
#include <cstdio>
#include <cstdlib>

#include "harness/Harness.h"
#include "tools/balance_bot/BalanceBot.h"

// Boots the main scene, lets the bot play for the requested minutes and prints each minute's row
// as it arrives, then a summary. A failed boot exits with 1.
int main(int argc, char** argv) {
    double minutes = argc > 1 ? std::atof(argv[1]) : 60;
    // Written as a negation so that NaN falls back to 60 too, like zero, negative or non-numeric
    // input.
    if (!(minutes > 0)) minutes = 60;
    testing_support::Harness h;
    if (!h.Boot("MainScene")) return 1;
    h.Step(3);
    balance_bot::Bot bot(h);
    std::printf("| min | coins | coins/s | lv | merges | bought | locks |\n|---|---|---|---|---|---|---|\n");
    balance_bot::Result r = bot.Run(minutes * 60.0, [](const balance_bot::MinuteRow& row) {
        std::printf("%s\n", balance_bot::Bot::FormatRow(row).c_str());
        std::fflush(stdout);
    });
    // A time that was never reached prints as -1.
    std::printf("\nfirst merge: %.0f s; level 10: %.0f s; second track affordable: %.0f s; longest idle: %.0f s\n",
                r.firstMergeSec, r.level10Sec, r.secondTrackAffordableSec, r.longestIdleSec);
    return 0;
}

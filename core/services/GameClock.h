#pragma once
// The game's wall clock: the device's clock, except that it never reads
// earlier than a moment the game has already lived through.
//
// The floor is the save's last stamp when a save is read, and the moment of
// every save written. While the device clock reads earlier than the floor (it
// was set back, or a phone booted at 1970), the game's clock runs on from the
// floor by the real time that passes, so no time away is paid, no timer runs
// backwards or longer than it should and no daily count restarts; once the
// device clock is later again, it is the game's clock once more, and the
// jump pays only the real time away.
#include <cstdint>

namespace core {

class GameClock {
public:
    // A device clock that reads earlier than this was never set (a phone
    // boots at 1970 until it learns the time): a span of time that starts
    // before it and ends after it cannot be measured.
    static constexpr int64_t kEarliestSetUnixSeconds = 1577836800;  // 2020-01-01 00:00:00 UTC
    // Moments past the year 3000 are not a clock's: such a floor is not taken.
    static constexpr int64_t kLatestUnixSeconds = 32503680000;

    static int64_t NowUnixMs();
    static int64_t NowUnixUs();

    // The game has lived through this Unix moment: the clock never reads
    // earlier again in this process (a later floor than the one held wins).
    static void RaiseFloorUnixSeconds(int64_t unixSeconds);
    // The moment now becomes the floor (each save written).
    static void HoldNow();
    // The device clock reads earlier than the floor.
    static bool IsBehind();
    // The floor in Unix ms (-1: none).
    static int64_t FloorUnixMs();
    // Back to the bare device clock (engine shutdown, tests).
    static void Reset();

    // Whether a span from `fromUnixSeconds` to `toUnixSeconds` can be measured:
    // false when it starts on a clock that was never set and ends on one that was.
    static bool MeasurableSpan(int64_t fromUnixSeconds, int64_t toUnixSeconds) {
        return !(fromUnixSeconds < kEarliestSetUnixSeconds && toUnixSeconds >= kEarliestSetUnixSeconds);
    }
};

}  // namespace core

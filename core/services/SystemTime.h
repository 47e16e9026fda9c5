#pragma once
// The Unix-seconds clock of the game (save stamps, time away, UFO, tasks,
// tips, ads), read from the engine's wall clock.
#include <cstdint>
#include <functional>

#include "core/services/DateTime.h"

namespace core {

class SystemTime {
public:
    static SystemTime* GetInstance();

    // Unix seconds (UTC whatever the time zone). With a base set: the base
    // plus the whole seconds of real time since start-up.
    int64_t GetTimestamp() const;
    // The local date and time of GetTimestamp() in the device's time zone.
    DateTime GetDateTime() const;
    // Stores max(t, 0) as the base; 0 goes back to the device clock.
    void SetSystemTime(int64_t t);

    // Seconds of real time since start-up (a monotonic clock unless replaced).
    static void SetRealtimeProvider(std::function<double()> provider);

private:
    SystemTime() = default;
    int64_t m_nSysTimestamp = 0;
};

}  // namespace core

#include "core/services/SystemTime.h"

#include <chrono>

#include "core/services/GameClock.h"

namespace core {

namespace {
std::function<double()>& RealtimeProvider() {
    static std::function<double()> s_provider;
    return s_provider;
}
double RealtimeSinceStartup() {
    if (RealtimeProvider()) return RealtimeProvider()();
    static const auto s_start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - s_start).count();
}
}  // namespace

SystemTime* SystemTime::GetInstance() {
    static SystemTime s_instance;
    RealtimeSinceStartup();  // starts the real-time clock on first use
    return &s_instance;
}

void SystemTime::SetRealtimeProvider(std::function<double()> provider) { RealtimeProvider() = std::move(provider); }

int64_t SystemTime::GetTimestamp() const {
    if (m_nSysTimestamp != 0) return m_nSysTimestamp + (int64_t)RealtimeSinceStartup();
    // The wall clock's moment rounded to whole milliseconds (ties to even),
    // then whole seconds with the remainder dropped toward zero: within half a
    // millisecond before a full second it already shows the next second.
    const int64_t us = GameClock::NowUnixUs();
    int64_t ms = us >= 0 ? us / 1000 : -((-us + 999) / 1000);  // floor
    const int64_t rest = us - ms * 1000;                        // 0 to 999
    if (rest > 500 || (rest == 500 && (ms & 1) != 0)) ++ms;
    return ms / 1000;
}

DateTime SystemTime::GetDateTime() const { return DateTime::FromUnixSeconds(GetTimestamp()); }

void SystemTime::SetSystemTime(int64_t t) { m_nSysTimestamp = t > 0 ? t : 0; }

}  // namespace core

#include "core/services/SystemTime.h"

#include <chrono>

#include "engine/Clock.h"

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
    // Whole milliseconds from the wall clock; the division drops the remainder
    // toward zero.
    return engine::WallClock::NowUnixMs() / 1000;
}

DateTime SystemTime::GetDateTime() const { return DateTime::FromUnixSeconds(GetTimestamp()); }

void SystemTime::SetSystemTime(int64_t t) { m_nSysTimestamp = t > 0 ? t : 0; }

}  // namespace core

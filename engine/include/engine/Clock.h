#pragma once
// Injectable clocks. The wall clock gives Unix time (UTC, milliseconds) and the
// device's time-zone offset; the headless mode and tests use FakeClock, which
// advances only when told to (the engine advances it with the frames).
#include <cstdint>
#include <memory>

namespace engine {

struct LocalDateTime {
    int m_nYear = 1970, m_nMonth = 1, m_nDay = 1;
    int m_nHour = 0, m_nMinute = 0, m_nSecond = 0, m_nMillisecond = 0;
    int m_nDayOfWeek = 4;  // 0 = Sunday
};

class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual int64_t NowUnixMs() const = 0;
    // The same moment in microseconds, for callers that round to the
    // millisecond themselves; clocks without a finer count give ms * 1000.
    virtual int64_t NowUnixUs() const { return NowUnixMs() * 1000; }
    // Seconds east of UTC at the given Unix moment in the device's time zone.
    virtual int64_t UtcOffsetSeconds(int64_t unixSeconds) const = 0;
};

class SystemWallClock : public IWallClock {
public:
    int64_t NowUnixMs() const override;
    int64_t NowUnixUs() const override;
    int64_t UtcOffsetSeconds(int64_t unixSeconds) const override;
};

class FakeWallClock : public IWallClock {
public:
    explicit FakeWallClock(int64_t startUnixMs = 1767225600000LL, int64_t utcOffsetSeconds = 0)
        : m_nNowMs(startUnixMs), m_nOffset(utcOffsetSeconds) {}
    int64_t NowUnixMs() const override { return m_nNowMs; }
    int64_t NowUnixUs() const override { return m_nNowMs * 1000 + (int64_t)(m_dCarry * 1000.0); }
    void SetNowUs(int64_t us) {
        m_nNowMs = us >= 0 ? us / 1000 : -((-us + 999) / 1000);
        m_dCarry = (double)(us - m_nNowMs * 1000) / 1000.0;
    }
    int64_t UtcOffsetSeconds(int64_t) const override { return m_nOffset; }
    void SetNowMs(int64_t ms) { m_nNowMs = ms; }
    void AdvanceMs(int64_t ms) { m_nNowMs += ms; }
    void AdvanceSeconds(double s) { m_dCarry += s * 1000.0; int64_t whole = (int64_t)m_dCarry; m_nNowMs += whole; m_dCarry -= (double)whole; }
    void SetUtcOffsetSeconds(int64_t o) { m_nOffset = o; }

private:
    int64_t m_nNowMs;
    int64_t m_nOffset;
    double m_dCarry = 0.0;
};

// Process-wide access to the current wall clock.
class WallClock {
public:
    static IWallClock& Get();
    static void Set(std::shared_ptr<IWallClock> clock);  // nullptr restores the system clock
    static std::shared_ptr<IWallClock> Shared();         // the installed clock
    static int64_t NowUnixMs() { return Get().NowUnixMs(); }
    static int64_t NowUnixUs() { return Get().NowUnixUs(); }
    static int64_t NowUnixSeconds();
    static LocalDateTime NowLocal();
    static LocalDateTime ToLocal(int64_t unixMs);
    static LocalDateTime ToUtc(int64_t unixMs);
    // Inverse of ToLocal: the Unix ms of a local date and time.
    static int64_t FromLocal(const LocalDateTime& local);
    static int64_t FromUtc(const LocalDateTime& utc);
};

}  // namespace engine

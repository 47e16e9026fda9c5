#pragma once
// Common set-up of the saved-record tests: a fake wall clock one hour east
// of UTC (so local and Unix times differ), the device clock as game clock,
// and a clear dirty flag.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model/ModelInfoBase.h"
#include "core/services/SystemTime.h"
#include "engine/Clock.h"
#include "engine/Json.h"

namespace records_test {

constexpr int64_t kNowUnix = 1767225600;  // 2026-01-01 00:00:00 UTC
constexpr int64_t kToday = kNowUnix / 86400;
constexpr int64_t kOffset = 3600;

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_clock = std::make_shared<engine::FakeWallClock>(kNowUnix * 1000, kOffset);
        engine::WallClock::Set(m_clock);
        core::SystemTime::GetInstance()->SetSystemTime(0);
        core::ModelInfoBase::ClearDirty();
    }
    void TearDown() override {
        engine::WallClock::Set(nullptr);
        core::ModelInfoBase::ClearDirty();
    }

    static engine::Json Parse(const std::string& text) {
        auto j = engine::json::Parse(text);
        EXPECT_TRUE(j.has_value()) << text;
        return j ? *j : engine::Json();
    }
    // Reads `text` into a fresh record and writes it back as compact text.
    template <class T, class... Ctor>
    static std::string RoundTrip(const std::string& text, Ctor... ctor) {
        T record(ctor...);
        EXPECT_TRUE(record.InitWithJson(Parse(text)));
        return engine::json::Dump(record.GetJsonData());
    }

    std::shared_ptr<engine::FakeWallClock> m_clock;
};

}  // namespace records_test

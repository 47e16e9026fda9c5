// Events, waits and timed sequences, clocks, input.
#include <string>
#include <vector>

#include "EngineTestBase.h"
#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Waits.h"

using namespace engine;

class ServicesTest : public EngineTest {};

TEST(EventTest, SubscribeAndUnsubscribeDuringRaise) {
    Event<int> ev;
    std::vector<std::string> calls;
    int second = 0;
    int first = ev.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        ev.Unsubscribe(second);                                              // removed before it runs
        ev.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });  // runs next raise
    });
    second = ev.Subscribe([&](int) { calls.push_back("second"); });
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
    ev.Unsubscribe(first);
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "late2"}));
    int owner;
    ev.Subscribe([&](int) { calls.push_back("owned"); }, &owner);
    ev.UnsubscribeOwner(&owner);
    ev.Invoke(3);
    EXPECT_EQ(calls.back(), "late3");
}

TEST_F(ServicesTest, WaitsRunInTheirFramePhasesAndDieWithTheirOwner) {
    std::vector<std::string> calls;
    auto* owner = GameObject::Create("o");
    Waits::NextFrame(owner, [&] { calls.push_back("next"); });
    Waits::EndOfFrame(owner, [&] { calls.push_back("end"); });
    Waits::After(owner, 0.5f, [&] { calls.push_back("half"); });
    auto* doomed = GameObject::Create("d");
    Waits::After(doomed, 0.1f, [&] { calls.push_back("never"); });
    GameObject::Destroy(doomed);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "end"}));
    Frames(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "end", "half"}));
}

TEST_F(ServicesTest, SequenceRunsStepsInOrderWithIntervals) {
    std::vector<int> calls;
    auto* owner = GameObject::Create("o");
    auto seq = TimedSequence::Create(owner);
    seq->Callback([&] { calls.push_back(1); })->Interval(0.5f)->Callback([&] { calls.push_back(2); })->Play();
    EXPECT_EQ(calls, (std::vector<int>{1})) << "leading callbacks run when played";
    Frames(29);
    EXPECT_EQ(calls.size(), 1u);
    Frames(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(seq->IsComplete());
}

TEST_F(ServicesTest, FakeClockAdvancesWithFrames) {
    int64_t start = WallClock::NowUnixMs();
    Frames(120);
    EXPECT_NEAR((double)(WallClock::NowUnixMs() - start), 2000.0, 2.0);
}

TEST(ClockTest, LocalConversionRoundTrips) {
    auto clock = std::make_shared<FakeWallClock>(0, 9 * 3600);  // UTC+9
    WallClock::Set(clock);
    LocalDateTime t = WallClock::ToLocal(1767225600000LL);  // 2026-01-01 00:00 UTC
    EXPECT_EQ(t.m_nYear, 2026);
    EXPECT_EQ(t.m_nMonth, 1);
    EXPECT_EQ(t.m_nDay, 1);
    EXPECT_EQ(t.m_nHour, 9);
    EXPECT_EQ(t.m_nDayOfWeek, 4);  // a Thursday
    EXPECT_EQ(WallClock::FromLocal(t), 1767225600000LL);
    WallClock::Set(nullptr);
}

TEST_F(ServicesTest, PointerStatesPerFrame) {
    Input::FeedPointerDown({100, 200});
    Input::FeedPointerUp({100, 200});  // same frame: the release shows one frame later
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), (Vec2{100, 200}));
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Input::FeedKeyDown(Key::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
}

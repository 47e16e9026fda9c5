// Events, waits and timed sequences, clocks, input.
#include <string>
#include <vector>

#include "EngineTestBase.h"
#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/Worker.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace engine;

// Scripts calls to the engine's services and checks what each one did after a known number of
// frames. Tests on this fixture move time only through Frames(n), so their expected values follow
// from 60 frames a second. The event, clock conversion and worker tests run without the fixture;
// the worker test uses real threads and holds them in step with two flags.
class ServicesTest : public EngineTest {};

TEST(EventTest, SubscribeAndUnsubscribeDuringRaise) {
    Event<int> ev;
    std::vector<std::string> calls;
    // Captured by reference, because the id is only known after the first handler has been
    // subscribed; the handler reads it at raise time.
    int second = 0;
    int first = ev.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        ev.Unsubscribe(second);                                              // removed before it runs
        ev.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });  // runs next raise
    });
    second = ev.Subscribe([&](int) { calls.push_back("second"); });
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
    // With the first handler gone, no further late handlers are added, so the one from the first
    // raise answers alone with "late2".
    ev.Unsubscribe(first);
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "late2"}));
    // Only the address matters, as the key that ties the subscription to its owner; the value is
    // never read.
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
    // Destroyed before any frame runs, while its 0.1 s wait is still pending. The 41 frames below
    // go well past that time, so a surviving wait would show up as "never".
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
    // 29 frames are about 0.483 s, just short of the interval; two more make 0.517 s. Staying a
    // frame clear of 0.5 s on both sides keeps rounding out of the result.
    Frames(29);
    EXPECT_EQ(calls.size(), 1u);
    Frames(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(seq->IsComplete());
}

TEST_F(ServicesTest, FakeClockAdvancesWithFrames) {
    int64_t start = WallClock::NowUnixMs();
    Frames(120);
    // 120 frames at 1/60 s are 2000 ms; the tolerance allows for rounding to whole milliseconds.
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
    // The clock is global, so the fake one must not stay set for later tests.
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
    // The key is never released here, so the second check shows that GetKeyDown reports the press
    // and not the holding.
    Input::FeedKeyDown(Key::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
}

// The worker runs one job at a time; a job posted while another waits
// replaces it; Cancel drops the waiting one; destruction finishes both the
// running and the waiting job.
TEST(WorkerTest, NewestJobReplacesTheWaitingOneAndNothingIsLostAtTheEnd) {
    std::mutex m;
    std::vector<int> ran;
    std::atomic<bool> started{false}, release{false};
    // Job `v`; a blocking one holds the thread until released.
    auto job = [&](int v, bool blocking) {
        // `v` and `blocking` are copied because the job runs after this call has returned; the
        // locals captured by reference must outlive the worker.
        return [&, v, blocking] {
            if (blocking) {
                started = true;
                while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            std::lock_guard<std::mutex> lock(m);
            ran.push_back(v);
        };
    };
    // Returns only once job `v` is running, so later posts must wait behind it. Without this, the
    // next post could replace `v` itself.
    auto holdThenRelease = [&](engine::LatestJobWorker& w, int v) {
        started = release = false;
        w.Post(job(v, true));
        while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    // Cancel and the worker's destructor block the calling thread until the running job ends, so
    // another thread has to set the flag.
    auto releaseSoon = [&] {
        return std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            release = true;
        });
    };
    // Declared outside the block so that it can be joined after the worker's destructor has
    // returned.
    std::thread last;
    {
        engine::LatestJobWorker w;
        holdThenRelease(w, 0);
        for (int v = 1; v <= 5; ++v) w.Post(job(v, false));
        // Job 1 takes the empty waiting place, then 2, 3, 4 and 5 each replace the one before:
        // four replacements.
        EXPECT_EQ(w.Replaced(), 4);
        release = true;
        w.Wait();
        EXPECT_EQ(ran, (std::vector<int>{0, 5}));

        holdThenRelease(w, 8);
        w.Post(job(9, false));
        std::thread t = releaseSoon();
        w.Cancel();  // returns once 8 ended; 9 never runs
        t.join();
        w.Wait();
        EXPECT_EQ(ran, (std::vector<int>{0, 5, 8}));

        holdThenRelease(w, 10);
        w.Post(job(11, false));
        last = releaseSoon();
        // leaving the block destroys the worker while 10 runs and 11 waits
    }
    last.join();
    EXPECT_EQ(ran, (std::vector<int>{0, 5, 8, 10, 11}));
}

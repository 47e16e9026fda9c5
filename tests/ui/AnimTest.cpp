// The animation behaviours as tables of fixed steps or frames: the scale
// pulse (with its pulse-count rule), the straight move, the shake, the
// picture sequence, the bob, the spin, the arrow bob, the recycle box and the
// button shine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/anim/BaseFloat.h"
#include "core/anim/BaseMove.h"
#include "core/anim/BaseRotate.h"
#include "core/anim/BaseScale.h"
#include "core/anim/BaseShake.h"
#include "core/anim/CFrameAnimationEffect.h"
#include "core/anim/TweenFloat.h"
#include "core/anim/TweenRecycleBox.h"
#include "core/anim/UIFlowLight.h"
#include "engine/Effects.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/UI.h"
#include "harness/Harness.h"

using core::BaseScale;
using core::Def;

namespace {

// Boots a scene that holds just a camera, so the behaviours at work are those a test makes. Time
// advances in two ways: Frames steps the whole engine at 60 frames a second, while a direct
// FixedUpdate call moves one behaviour by one step of 0.02 s.
class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pHarness = std::make_unique<testing_support::Harness>();
        // The scene has to be registered before Boot asks for it by name. If Boot fails, the fatal
        // assertion in SetUp keeps the test body from running.
        engine::SceneManager::Register("AnimOnly", [](engine::Scene&) {
            engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        });
        ASSERT_TRUE(m_pHarness->Boot("AnimOnly"));
    }
    void TearDown() override { m_pHarness.reset(); }

    template <class T>
    T* Make(const char* name = "Obj") {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
    void Frames(int n) { m_pHarness->Step(n); }

    std::unique_ptr<testing_support::Harness> m_pHarness;
};

// Steps a pulse by hand, one fixed step at a time, until it is idle again;
// returns the statuses seen after each step.
std::vector<int> RunPulse(BaseScale* s, float& maxScale, int limit = 200) {
    // The caller begins the pulse first; on an idle one the loop ends after a single step. The
    // caller's maxScale is overwritten, so it needs no starting value.
    std::vector<int> statuses;
    maxScale = 0;
    for (int i = 0; i < limit; ++i) {
        s->FixedUpdate();
        statuses.push_back(s->m_nStatus);
        maxScale = std::max(maxScale, s->GetTransform().LocalScale().x);
        // The closing 0 is recorded before the loop ends. A list that does not end in 0 therefore
        // means the pulse was still running when the limit ran out.
        if (s->m_nStatus == 0) break;
    }
    return statuses;
}

int CountOf(const std::vector<int>& v, int x) { return (int)std::count(v.begin(), v.end(), x); }

}  // namespace

// Follows one pulse through its statuses: 1 growing, 2 holding, 3 shrinking, 0 idle.
TEST_F(AnimTest, ScalePulseWithDefaultsGrowsHoldsShrinksAndRaisesItsEndEventOnce) {
    BaseScale* s = Make<BaseScale>();
    s->m_bTriggerEvent = true;
    s->m_eEventType = Def::eScaleEndType::common_reward;
    std::vector<Def::eScaleEndType> events;
    s->eventScaleEnd.Subscribe([&](Def::eScaleEndType t) { events.push_back(t); });

    s->DoBeginScale(false);
    EXPECT_EQ(s->m_nStatus, 1);
    EXPECT_FLOAT_EQ(s->m_fDestScale, 1.5f);
    EXPECT_NEAR(s->m_fFirstSpeed, 0.05f, 1e-6);   // 0.5 over 0.2 s in 0.02 s steps
    EXPECT_NEAR(s->m_fSecondSpeed, -0.05f, 1e-6);
    float maxScale = 0;
    std::vector<int> st = RunPulse(s, maxScale);
    // 0.2 s each of growing, holding and shrinking: about ten fixed steps each.
    EXPECT_GE(CountOf(st, 1) + 1, 10);
    // Statuses are noted after each step, so the step that finishes growing already shows 2; the +
    // 1 counts it back in. Ten steps of 0.05 may add up to just under 1.5 in floats, and then an
    // eleventh is needed.
    EXPECT_LE(CountOf(st, 1) + 1, 11);
    EXPECT_GE(CountOf(st, 2), 9);
    EXPECT_LE(CountOf(st, 2), 11);
    EXPECT_GE(CountOf(st, 3) + 1, 9);
    EXPECT_LE(CountOf(st, 3) + 1, 12);  // from just past full size
    EXPECT_EQ(st.back(), 0);
    EXPECT_GE(maxScale, 1.5f - 1e-5f);
    engine::Vec3 end = s->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(end.x, 1.0f);
    EXPECT_FLOAT_EQ(end.y, 1.0f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], Def::eScaleEndType::common_reward);
    // Idle afterwards: more steps change nothing.
    s->FixedUpdate();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(AnimTest, ScaleBeginDuringAPulseKeepsOrRestartsIt) {
    BaseScale* s = Make<BaseScale>();
    s->m_fForceStartScale = 0.5f;  // a pulse starts from 0.5
    s->DoBeginScale(false);
    for (int i = 0; i < 5; ++i) s->FixedUpdate();
    float mid = s->GetTransform().LocalScale().x;
    EXPECT_GT(mid, 0.5f);

    // The first argument decides what happens to a running pulse: true keeps it, false starts it
    // over. The second is a delay in seconds.
    s->BeginScale(true, 0);  // running: left alone
    EXPECT_FLOAT_EQ(s->GetTransform().LocalScale().x, mid);
    EXPECT_EQ(s->m_nStatus, 1);

    s->BeginScale(false, 0);  // restarts from the start scale
    EXPECT_FLOAT_EQ(s->GetTransform().LocalScale().x, 0.5f);
    EXPECT_EQ(s->m_nStatus, 1);
    EXPECT_FALSE(s->IsEnd());
    EXPECT_TRUE(s->IsForceStartScale());
}

TEST_F(AnimTest, HalfPulseStaysAtFullSizeAndTheCountRepeatsOnlyTheFirstRun) {
    BaseScale* half = Make<BaseScale>("Half");
    // A half pulse goes from growing straight to idle, with neither hold nor shrink, and still
    // raises its end event.
    half->m_bHalf = true;
    half->m_bTriggerEvent = true;
    int ends = 0;
    half->eventScaleEnd.Subscribe([&](Def::eScaleEndType) { ++ends; });
    half->DoBeginScale(false);
    float maxScale = 0;
    std::vector<int> st = RunPulse(half, maxScale);
    EXPECT_EQ(CountOf(st, 2) + CountOf(st, 3), 0) << "grow only";
    EXPECT_EQ(ends, 1);
    EXPECT_GE(half->GetTransform().LocalScale().x, 1.5f - 1e-5f) << "stays at full size after its end";

    // Two pulses left: the first run pulses twice, a later begin only once.
    BaseScale* s = Make<BaseScale>("Count");
    // The count is used up by the first begin, which pulses twice. The second begin finds nothing
    // left and pulses once, giving 2 + 1 = 3 events.
    s->m_nCount = 2;
    s->m_bTriggerEvent = true;
    int pulses = 0;
    s->eventScaleEnd.Subscribe([&](Def::eScaleEndType) { ++pulses; });
    s->DoBeginScale(false);
    // 400 steps are 8 s, far more than two pulses of about 0.6 s each. RunPulse would not do here,
    // since it stops at the first idle step.
    for (int i = 0; i < 400; ++i) s->FixedUpdate();
    EXPECT_EQ(pulses, 2);
    EXPECT_TRUE(s->IsEnd());
    s->DoBeginScale(false);
    for (int i = 0; i < 400; ++i) s->FixedUpdate();
    EXPECT_EQ(pulses, 3) << "the count is not reset by a begin";
}

TEST_F(AnimTest, HaltedPulseWaitsForEndHaltAndDelayedBeginRunsOnTheFrameLoop) {
    BaseScale* s = Make<BaseScale>();
    s->m_bHalfHalt = true;
    // The delay is counted on the frame loop: 20 frames are a third of a second, so the pulse has
    // not begun; after 50 frames, about 0.83 s, it has.
    s->BeginScale(false, 0.5f);
    Frames(20);
    EXPECT_TRUE(s->IsEnd()) << "waits 0.5 s before it begins";
    Frames(30);
    EXPECT_FALSE(s->IsEnd());
    Frames(60);  // 1 s: long past the growing and hold times
    EXPECT_TRUE(s->IsHalting());
    // Without the halt the pulse would have been over by now. Releasing it leaves only the
    // shrinking of about 0.2 s, or 12 frames, so 30 are plenty.
    s->EndHalt();
    Frames(30);
    EXPECT_TRUE(s->IsEnd());
    EXPECT_FLOAT_EQ(s->GetTransform().LocalScale().x, 1.0f);

    // Hide at the end, with a shadow.
    BaseScale* h = Make<BaseScale>("Hide");
    engine::GameObject* shadow = engine::GameObject::Create("Shadow");
    h->_goShadow = shadow;
    h->_bHideWhenEnd = true;
    // Driven by hand without any frame, so hiding the object and its shadow has to happen inside
    // the fixed step that ends the pulse.
    h->DoBeginScale(false);
    float maxScale;
    RunPulse(h, maxScale);
    EXPECT_FALSE(h->gameObject()->ActiveSelf());
    EXPECT_FALSE(shadow->ActiveSelf());
}

TEST_F(AnimTest, MoveArrivesPerAxisAndEndsExactlyAtTheEnd) {
    core::BaseMove* m = Make<core::BaseMove>();
    // A move of one second should take about 60 frames; one frame either way is allowed for
    // rounding. The end position is compared exactly, so the last step has to set it and not run
    // past it.
    m->BeginMove({0, 0, 0}, {0, 100, 0}, 1.0f);
    EXPECT_EQ(m->GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0}));
    int frames = 0;
    while (m->IsMoving() && frames < 200) {
        Frames(1);
        ++frames;
        if (m->IsMoving()) {
            EXPECT_LT(m->GetTransform().LocalPosition().y, 100.0f);
        }
    }
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 61);
    EXPECT_EQ(m->GetTransform().LocalPosition(), (engine::Vec3{0, 100, 0}));

    // The arrival test, axis by axis (z is not tested).
    struct Case {
        engine::Vec3 pos, end, speed;
        bool arrived;
    };
    // An axis has arrived when it has no speed, or when the position is at or past the end in the
    // direction of the speed. In the fourth row x moves from -1 towards -10 and is still short, so
    // the whole move is not done.
    for (const Case& c : std::vector<Case>{
             {{0, 99, 0}, {0, 100, 0}, {0, 100, 0}, false},
             {{0, 100, 0}, {0, 100, 0}, {0, 100, 0}, true},
             {{5, 101, 0}, {0, 100, 0}, {0, 100, 0}, true},      // x has no motion
             {{-1, 50, 0}, {-10, 100, 0}, {-10, 100, 0}, false},  // x not there yet
             {{-10, 100, 9}, {-10, 100, 0}, {-10, 100, 5}, true},
         })
        EXPECT_EQ(core::BaseMove::HasArrived(c.pos, c.end, c.speed), c.arrived);

    engine::LogCapture log;
    core::BaseMove* loop = Make<core::BaseMove>("Loop");
    loop->m_bLoop = true;
    // A time of 0 would mean a division by zero for the speed; the move logs it and uses 1 second
    // instead.
    loop->BeginMove({0, 0, 0}, {60, 0, 0}, 0);
    EXPECT_TRUE(log.Contains("error: m_fTime <= 0"));
    EXPECT_FLOAT_EQ(loop->m_fTime, 1.0f);
    // One run takes 60 frames, so by now the next has just begun. At 60 units a second it gains
    // about 1 unit a frame, hence an x well under 10.
    Frames(61);
    EXPECT_TRUE(loop->IsMoving()) << "a looping move begins again";
    EXPECT_LT(loop->GetTransform().LocalPosition().x, 10.0f);
    // Ends a looping move too, and places the object at its end point wherever it was on the way.
    loop->EndMove();
    EXPECT_FALSE(loop->IsMoving());
    EXPECT_EQ(loop->GetTransform().LocalPosition(), (engine::Vec3{60, 0, 0}));
}

TEST_F(AnimTest, ShakeOfFourSwingsAlternatesAndReturnsToZeroOnTheFourth) {
    core::BaseShake* s = Make<core::BaseShake>();
    s->m_nTotalTimes = 4;
    s->m_fShakeInterval = 0.1f;
    s->m_fShakeAngle = 10;
    s->BeginShake();
    std::vector<float> atIntervals;
    int lastCount = 0;
    // Four swings of 0.1 s need about 20 fixed steps; the cap of 100 only keeps a shake that does
    // not finish from hanging the test.
    for (int i = 0; i < 100 && s->GetStatus() == 1; ++i) {
        s->FixedUpdate();
        // The angle is sampled just when the count changes, at the end of a swing. The first three
        // swings alternate -10, 10, -10, and the fourth returns to 0 instead of going to 10.
        if (s->m_nCount != lastCount) {
            lastCount = s->m_nCount;
            atIntervals.push_back(s->GetTransform().LocalEulerZ());
        }
    }
    EXPECT_EQ(atIntervals, (std::vector<float>{-10, 10, -10, 0}));
    EXPECT_EQ(s->GetStatus(), 2);
    EXPECT_EQ(s->m_nCount, 4);
}

TEST_F(AnimTest, PictureSequenceOnceShowsEachPictureAndHidesOneFrameAfterTheLast) {
    auto* img = engine::UIFactory::CreateImage("Img", engine::UIFactory::CreateCanvas("C"), {0, 0}, {10, 10},
                                               engine::Color::White());
    auto* fx = img->gameObject()->AddComponent<core::CFrameAnimationEffect>();
    fx->_imgMain = img;
    for (int i = 0; i < 3; ++i) fx->m_aryFrameSprites.push_back(engine::Resources::Placeholder("Res/Test/f" + std::to_string(i)));
    fx->m_fFrameInterval = 0.1f;
    fx->BeginPlay(false, 0, false);
    EXPECT_EQ(fx->ShownFrame(), 0) << "the first picture shows at once";
    std::vector<int> shown{0};
    int frameOfLast = -1, frameHidden = -1;
    // At 0.1 s a picture stays for about 6 frames, so the sequence ends long before 60. The loop
    // stops as soon as the object is hidden.
    for (int f = 1; f <= 60 && frameHidden < 0; ++f) {
        Frames(1);
        if (fx->ShownFrame() != shown.back()) {
            shown.push_back(fx->ShownFrame());
            if (fx->ShownFrame() == 2) frameOfLast = f;
        }
        if (!fx->gameObject()->ActiveSelf()) frameHidden = f;
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(img->GetSprite(), fx->m_aryFrameSprites[2]);
    // The last picture does not get a full interval: the object is hidden on the very next frame.
    // Its sprite stays set while hidden.
    EXPECT_EQ(frameHidden, frameOfLast + 1);
    EXPECT_TRUE(fx->isEnd());
    EXPECT_EQ(fx->GetLoopTimes(), 1);
}

TEST_F(AnimTest, PictureSequenceBackAndForthLoops) {
    auto* fx = Make<core::CFrameAnimationEffect>();
    auto* sr = fx->gameObject()->AddComponent<engine::SpriteRenderer>();
    // Makes the effect draw through the SpriteRenderer given below instead of a UI image.
    fx->m_bUI = false;
    fx->_sprMain = sr;
    for (int i = 0; i < 3; ++i) fx->m_aryFrameSprites.push_back(engine::Resources::Placeholder("Res/Test/g" + std::to_string(i)));
    fx->m_fFrameInterval = 0.05f;
    // Every second play runs backwards and begins with the picture the last one ended on. The
    // pictures therefore go 0 1 2, 2 1 0, 0 1 2, with each turning point shown twice.
    fx->m_bReverse = true;
    fx->BeginPlay(true);
    std::vector<int> shown{fx->ShownFrame()};
    for (int f = 0; f < 200 && shown.size() < 10; ++f) {
        int before = fx->ShownFrame();
        int loopsBefore = fx->GetLoopTimes();
        Frames(1);
        // A new play may show the same picture again (the turning point).
        if (fx->ShownFrame() != before || fx->GetLoopTimes() != loopsBefore) shown.push_back(fx->ShownFrame());
    }
    // Should fewer than ten pictures have been seen, this pads the list with zeros, and the
    // comparison still fails because the tenth must be 2.
    shown.resize(10);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 2, 1, 0, 0, 1, 2, 2}));
    EXPECT_TRUE(fx->gameObject()->ActiveSelf());

    engine::LogCapture log;
    auto* empty = Make<core::CFrameAnimationEffect>("Empty");
    // With no pictures there is nothing to show, so the shown frame stays at -1 while each update
    // logs the error.
    empty->BeginPlay(false);
    Frames(2);
    EXPECT_GE(log.Count("error, m_aryFrameSprites == null"), 2u) << "logged each frame";
    EXPECT_EQ(empty->ShownFrame(), -1);
}

TEST_F(AnimTest, FloatBobsInABandAroundZeroAndFixesAZeroTime) {
    engine::LogCapture log;
    auto* f = Make<core::BaseFloat>();
    f->m_fMoveDis = 10;
    // Has to be set before the first frame, which replaces the zero time by 1 second and derives
    // the speed: 10 / 1 = 10.
    f->m_fMoveTime = 0;
    Frames(1);
    EXPECT_TRUE(log.Contains("error : 0"));
    EXPECT_FLOAT_EQ(f->m_fMoveSpeed, 10.0f);
    float lo = 0, hi = 0;
    // A full swing, 0 to 10 to -10 and back, is 40 units, or 4 s at speed 10. That is just these
    // 240 frames, so both ends are reached. One frame moves about 0.17, which the tolerance of 0.3
    // covers.
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        float y = f->GetTransform().LocalPosition().y;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    EXPECT_NEAR(hi, 10.0f, 0.3f);
    EXPECT_NEAR(lo, -10.0f, 0.3f);
}

TEST_F(AnimTest, RotateTurnsInFixedStepsAndFlowLightShinesOnTheFirstFrame) {
    auto* r = Make<core::BaseRotate>();
    r->m_bRotating = true;
    r->m_fRotateSpeed = 90;
    // 50 steps of 0.02 s make one second, which at 90 degrees a second is a quarter turn.
    for (int i = 0; i < 50; ++i) r->FixedUpdate();
    EXPECT_NEAR(r->GetTransform().LocalEulerZ(), 90.0f, 1e-3);

    auto* light = Make<core::UIFlowLight>();
    auto* ske = light->gameObject()->AddComponent<engine::SkeletonAnimation>();
    light->_skeShine = ske;
    Frames(1);
    EXPECT_EQ(ske->CurrentAnimation(), "an1");
    EXPECT_EQ(ske->CompletedPlays(), 0);
    EXPECT_NEAR(light->m_fTimeElapse, 0.0f, 1e-6);
    // 302 frames are about 5.03 s. The timer starts over at each shine, so a small value shows
    // that a second one has begun; without it the timer would read about 5.
    Frames(5 * 60 + 2);
    EXPECT_LT(light->m_fTimeElapse, 0.1f) << "the next shine came after 5 s";
}

TEST_F(AnimTest, ArrowBobsUnderItsOwnKeyAndRecycleBoxFollowsItsState) {
    auto* a = Make<core::TweenFloat>("ArrowA");
    auto* b = Make<core::TweenFloat>("ArrowB");
    a->m_fMoveDis = 30;
    // Set before the first frame, because the bob starts from where the arrow then stands: 100
    // down to 100 - 30 = 70 and back, in about a second.
    a->GetTransform().SetLocalPosition({0, 100, 0});
    Frames(1);
    // Separate keys let one arrow's tween be removed without stopping the other's.
    EXPECT_NE(a->Key(), b->Key());
    EXPECT_EQ(a->Key().rfind("arrowFloat", 0), 0u);
    EXPECT_TRUE(engine::Tween::IsTweening(a->Key()));
    float lowest = 100;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        lowest = std::min(lowest, a->GetTransform().LocalPosition().y);
    }
    EXPECT_NEAR(lowest, 70.0f, 0.5f);
    EXPECT_NEAR(a->GetTransform().LocalPosition().y, 100.0f, 0.5f);
    // Copied now because arrow A is destroyed below, after which its Key can no longer be asked
    // for.
    std::string keyA = a->Key(), keyB = b->Key();
    Frames(60);
    EXPECT_TRUE(engine::Tween::IsTweening(keyA)) << "the next bob runs";
    engine::GameObject::Destroy(a->gameObject());
    Frames(1);
    EXPECT_FALSE(engine::Tween::IsTweening(keyA)) << "removed with its arrow";
    // Waits up to 120 frames instead of looking once, since a single look could fall between two
    // bobs.
    EXPECT_TRUE(m_pHarness->StepUntil([&] { return engine::Tween::IsTweening(keyB); }, 120)) << "the other arrow goes on";

    auto* box = Make<core::TweenRecycleBox>("Recycle");
    auto* sr = box->gameObject()->AddComponent<engine::SpriteRenderer>();
    Frames(1);
    box->SetBoxStatus(core::TweenRecycleBox::TweenRecycleBoxStatus::Bigger);
    EXPECT_TRUE(engine::Tween::IsTweening(core::TweenRecycleBox::kBiggerKey));
    ASSERT_TRUE(sr->m_pSprite);
    EXPECT_EQ(sr->m_pSprite->m_strPath, "Res/Common/recycle_box_open");
    // 20 frames are a third of a second, enough for the tween to finish and its key to go. That
    // lets the next check tell whether setting the same status again starts a new tween.
    Frames(20);
    EXPECT_NEAR(box->GetTransform().LocalScale().x, 1.2f, 1e-4);
    box->SetBoxStatus(core::TweenRecycleBox::TweenRecycleBoxStatus::Bigger);  // already: nothing
    EXPECT_FALSE(engine::Tween::IsTweening(core::TweenRecycleBox::kBiggerKey));
    box->SetBoxStatus(core::TweenRecycleBox::TweenRecycleBoxStatus::Normal);
    EXPECT_EQ(sr->m_pSprite->m_strPath, "Res/Common/recycle_box");
    Frames(20);
    EXPECT_NEAR(box->GetTransform().LocalScale().x, 1.0f, 1e-4);
}

// Tween timing, easing end values, loops, keys, owners and sequences.
#include "UiTestBase.h"

#include "engine/Time.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

// Checks tween playback by stepping frames of 1/60 second and then reading the animated object,
// the counters raised by callbacks and the tween's own state. A tween is configured through
// chained calls, runs while frames pass, and ends by finishing, by a kill through its key or
// together with its owner. Frame counts are therefore part of each expectation: 30 frames carry a
// linear one second tween half way. Where just the end value matters, a few extra frames keep
// rounding in the summed time from deciding the result. Sequences are judged by the order in which
// their items fire.
class Tweens : public UiTest {};

TEST(TweenEase, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The list is kept by hand, so an ease added to the enum is checked here once it is also added
    // to this array.
    const Ease all[] = {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                        Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart, Ease::OutQuart,
                        Ease::InOutQuart, Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, Ease::InBack, Ease::OutBack,
                        Ease::InOutBack, Ease::InElastic, Ease::OutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce};
    for (Ease e : all) {
        SCOPED_TRACE((int)e);
        // The ends must be exact, since the tests below compare finished tweens with their targets
        // by EXPECT_FLOAT_EQ.
        EXPECT_FLOAT_EQ(Evaluate(e, 0), 0);
        EXPECT_FLOAT_EQ(Evaluate(e, 1), 1);
        EXPECT_FLOAT_EQ(Evaluate(e, -3), 0);  // clamped outside [0, 1]
        EXPECT_FLOAT_EQ(Evaluate(e, 7), 1);
    }
    // Shape checks at the middle.
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.5f), 0.5f);
    // The powers are easy to follow at 0.5: in-quad gives 0.5 * 0.5 = 0.25, out-quad 1 - 0.25 =
    // 0.75 and out-cubic 1 - 0.125 = 0.875.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.5f), 0.5f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    // The mirror case dips below the start, so code fed by these eases has to accept factors
    // outside 0 to 1.
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
}

TEST_F(Tweens, MoveReachesTargetOnTimeAndCompletesOnce) {
    GameObject* go = GameObject::Create("G");
    go->GetTransform().SetLocalPosition({10, 0, 0});
    int completes = 0, updates = 0;
    auto t = Tween::MoveLocal(go, {10, 100, 0}, 1.0f);
    t->SetEase(Ease::Linear)->OnComplete([&] { ++completes; })->OnUpdate([&] { ++updates; });
    Frames(30);
    // 30 frames are 0.5 s, so y is near 50. The tolerance of 1.0 is less than one frame's step of
    // 100 / 60 = 1.67.
    EXPECT_NEAR(go->GetTransform().LocalPosition().y, 50, 1.0);
    EXPECT_TRUE(t->IsPlaying());
    Frames(29);
    // After 59 frames the tween must still be open; the 60th alone closes it.
    EXPECT_EQ(completes, 0);
    Frames(1);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().y, 100);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().x, 10);
    EXPECT_FALSE(t->IsPlaying());
    // One update per frame, the completing frame included.
    EXPECT_EQ(updates, 60);
    // A finished tween must neither complete a second time nor stay in the active list.
    Frames(10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(Tweens, EasedEndValuesForScaleWorldAndValue) {
    GameObject* parent = GameObject::Create("P");
    parent->GetTransform().SetLocalPosition({100, 0, 0});
    GameObject* go = GameObject::Create("G", parent);
    float v = -1;
    Tween::Scale(go, 2.0f, 0.3f)->SetEase(Ease::OutBack);
    // Move aims at a world position. The parent stands at x = 100, so world x 0 has to end up as
    // local x -100.
    Tween::Move(go, {0, 50, 0}, 0.2f)->SetEase(Ease::OutBounce);
    Tween::Value(go, 0.0f, 8.0f, 0.5f, [&](float x) { v = x; })->SetEase(Ease::InOutSine);
    // 40 frames are 0.67 s, longer than the slowest of the three tweens at 0.5 s.
    Frames(40);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(go->GetTransform().Position().y, 50);
    EXPECT_FLOAT_EQ(go->GetTransform().Position().x, 0);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().x, -100);
    EXPECT_FLOAT_EQ(v, 8);
}

TEST_F(Tweens, DelayStartsFromTheValueAtStart) {
    GameObject* go = GameObject::Create("G");
    auto t = Tween::MoveLocalX(go, 100, 0.5f);
    t->SetDelay(0.5f)->SetEase(Ease::Linear);
    Frames(15);
    go->GetTransform().SetLocalPosition({50, 7, 0});  // moved during the delay
    Frames(15);
    Frames(15);
    // The start value is taken when the delay ends, not when the tween is made: half way from 50
    // to 100 is 75, while a start of 0 would give 50.
    EXPECT_NEAR(go->GetTransform().LocalPosition().x, 75, 2.0);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().y, 7);  // x only
    Frames(16);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().x, 100);
}

TEST_F(Tweens, LoopsRestartAndYoyo) {
    GameObject* go = GameObject::Create("G");
    float v = 0;
    int steps = 0;
    auto y = Tween::Value(go, 0.0f, 10.0f, 0.5f, [&](float x) { v = x; });
    // Two loops in yoyo mode are one leg out and one leg back, so the value finishes where it
    // began, and each leg counts as a step.
    y->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo)->OnStepComplete([&] { ++steps; });
    Frames(30);
    EXPECT_NEAR(v, 10, 1e-3);
    Frames(15);
    // 15 of the 30 frames of the way back: 10 - 5 = 5, with room for one frame's step of 0.33.
    EXPECT_NEAR(v, 5, 0.5);
    Frames(16);
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(y->IsComplete());

    float r = 0;
    auto forever = Tween::Value(go, 0.0f, 1.0f, 0.1f, [&](float x) { r = x; });
    forever->SetLoops(-1)->SetEase(Ease::Linear);
    Frames(100);
    EXPECT_TRUE(forever->IsPlaying());
    // 100 frames are 1.67 s, or 16 full loops of 0.1 s; the bound leaves one loop for rounding.
    EXPECT_GE(forever->CompletedLoops(), 15);
}

TEST_F(Tweens, KeysKillWithOrWithoutCompleting) {
    GameObject* go = GameObject::Create("G");
    int completes = 0;
    Tween::MoveLocal(go, {0, 100, 0}, 1.0f)->SetId("uiScale")->OnComplete([&] { ++completes; });
    Frames(10);
    EXPECT_TRUE(Tween::IsTweening("uiScale"));
    // The return value is the number of tweens hit. Passing true moves the object to its target
    // and fires OnComplete before the tween goes.
    EXPECT_EQ(Tween::KillByKey("uiScale", true), 1);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().y, 100);  // jumped to the end
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(Tween::IsTweening("uiScale"));

    go->GetTransform().SetLocalPosition({0, 0, 0});
    Tween::MoveLocal(go, {0, 100, 0}, 1.0f)->SetId("UfoMove")->OnComplete([&] { ++completes; });
    Frames(30);
    float mid = go->GetTransform().LocalPosition().y;
    // Without the flag the tween just stops: the object stays at its height and the counter keeps
    // the 1 from the first kill.
    EXPECT_EQ(Tween::KillByKey("UfoMove"), 1);
    Frames(60);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().y, mid);  // untouched
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tween::KillByKey("nothing"), 0);
}

TEST_F(Tweens, PauseAndPlay) {
    GameObject* go = GameObject::Create("G");
    auto t = Tween::MoveLocal(go, {0, 60, 0}, 1.0f);
    t->SetEase(Ease::Linear)->SetId("k");
    Frames(30);
    EXPECT_EQ(Tween::PauseByKey("k"), 1);
    float y = go->GetTransform().LocalPosition().y;
    Frames(30);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().y, y);
    EXPECT_FALSE(t->IsPlaying());
    // Paused is a state of its own: not playing, yet still active, so Play can go on from the
    // middle.
    EXPECT_TRUE(t->IsActive());
    t->Play();
    Frames(31);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().y, 60);
}

TEST_F(Tweens, DestroyedOwnerDropsItsTweensSilently) {
    GameObject* go = GameObject::Create("G");
    int completes = 0;
    auto t = Tween::Scale(go, 3.0f, 0.5f);
    t->OnComplete([&] { ++completes; });
    Frames(5);
    // The tween is 5 frames into its 30, so a completion seen later could come from nothing but
    // the destroyed owner's tween.
    GameObject::Destroy(go);
    Frames(60);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(Tweens, UnscaledTweensRunWhileTimeIsStopped) {
    GameObject* go = GameObject::Create("G");
    float a = 0, b = 0;
    Tween::Value(go, 0.0f, 1.0f, 0.5f, [&](float x) { a = x; })->SetEase(Ease::Linear);
    Tween::Value(go, 0.0f, 1.0f, 0.5f, [&](float x) { b = x; })->SetEase(Ease::Linear)->SetUpdate(true);
    // Both tweens are alike but for SetUpdate(true), which makes the second follow unscaled time.
    Time::SetTimeScale(0);
    Frames(40);
    // The scale is static state shared with whatever runs next, so it is set back before the
    // checks.
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(Tweens, SequenceRunsItsItemsInOrder) {
    GameObject* go = GameObject::Create("G");
    std::vector<std::string> log;
    auto seq = Sequence::Create(go);
    // Join starts with the item before it, and the next append waits for the longer of the two.
    // Scale runs 0 to 0.1, the move 0 to 0.2, the callback fires at 0.2, the gap lasts to 0.3 and
    // the last scale to 0.4. InsertCallback takes a time from the start of the sequence and adds
    // no length.
    seq->Append(Tween::Scale(go, {0.9f, 0.9f, 1}, 0.1f)->OnComplete([&] { log.push_back("grow-start"); }))
        ->Join(Tween::MoveLocal(go, {0, 10, 0}, 0.2f)->OnComplete([&] { log.push_back("joined"); }))
        ->AppendCallback([&] { log.push_back("callback"); })
        ->AppendInterval(0.1f)
        ->Append(Tween::Scale(go, {1, 1, 1}, 0.1f)->OnComplete([&] { log.push_back("shrink"); }))
        ->InsertCallback(0.05f, [&] { log.push_back("inserted"); });
    seq->OnComplete([&] { log.push_back("done"); });
    EXPECT_NEAR(seq->Duration(), 0.4f, 1e-5);
    Frames(4);  // 0.066 s
    EXPECT_EQ(log, (std::vector<std::string>{"inserted"}));
    Frames(3);  // 0.116 s
    EXPECT_EQ(log.back(), "grow-start");
    Frames(6);  // 0.216 s: join and callback fire at 0.2
    EXPECT_EQ(log, (std::vector<std::string>{"inserted", "grow-start", "joined", "callback"}));
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 0.9f);
    // 25 frames in all, 0.417 s, pass the end at 0.4; the last item reports before the sequence
    // does.
    Frames(12);
    EXPECT_EQ(log, (std::vector<std::string>{"inserted", "grow-start", "joined", "callback", "shrink", "done"}));
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().y, 10.0f);
}

TEST_F(Tweens, ChainedStepsContinueFromThePreviousEnd) {
    // The open bounce: 0.9 S -> 1.08 S (cubic out), then -> S (linear).
    GameObject* go = GameObject::Create("G");
    go->GetTransform().SetLocalScale({2, 2, 1});
    auto seq = Sequence::Create(go);
    seq->Append(Tween::Scale(go, {2.16f, 2.16f, 1}, 0.1f)->From({1.8f, 1.8f, 1})->SetEase(Ease::OutCubic))
        ->Append(Tween::Scale(go, {2, 2, 1}, 0.06f)->SetEase(Ease::Linear));
    seq->SetId("uiScale");
    // One frame is a sixth of 0.1 s: the cubic gives 1 - (5/6)^3 = 0.42, so the scale is about 1.8
    // + 0.36 * 0.42 = 1.95.
    Frames(1);
    EXPECT_GT(go->GetTransform().LocalScale().x, 1.8f);
    EXPECT_LT(go->GetTransform().LocalScale().x, 2.16f);
    // Killing with completion runs every remaining step at once.
    EXPECT_EQ(Tween::KillByKey("uiScale", true), 1);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 2);
    EXPECT_TRUE(seq->IsComplete());
}

TEST_F(Tweens, SequenceLoopsRestartItsItems) {
    GameObject* go = GameObject::Create("G");
    int calls = 0;
    auto seq = Sequence::Create(go);
    seq->AppendInterval(0.1f)->AppendCallback([&] { ++calls; });
    seq->SetLoops(3);
    // Three loops of 0.1 s take 18 frames; the rest show that no fourth call follows.
    Frames(40);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(seq->IsComplete());
}

}  // namespace

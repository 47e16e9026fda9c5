// The screen overlays in the main scene: the exit prompt's 120-frame window
// and its quit through the pause step (also through the executable), the
// loading bar's progress values (boot scene and timed), the effect layer, the
// ad spinner, the coin burst, and screenshots of a toast in two languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/boot/Controllers.h"
#include "core/boot/MainController.h"
#include "core/boot/NuvrelSceneManager.h"
#include "core/config/Configures.h"
#include "core/services/AudioManager.h"
#include "core/services/NotificationCenter.h"
#include "core/services/ResourceManager.h"
#include "core/services/SettingsController.h"
#include "core/ui/UIEffectMain.h"
#include "core/ui/UIExitGame.h"
#include "core/ui/UIFlyingCoin.h"
#include "core/ui/UIJuHuaMain.h"
#include "core/ui/UILoading.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIRoot.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/UI.h"
#include "core/seams/ProgressionSeam.h"
#include "engine/Seam.h"
#include "progression/Seams.h"
#include "harness/GameRun.h"
#include "harness/Harness.h"
#include "harness/Screenshot.h"
#include "monetization/AdsController.h"

using core::UIManager;
using Id = core::eUIId;
using testing_support::Harness;

namespace {

class OverlayTest : public ::testing::Test {
protected:
    void Boot(bool offscreen = false) {
        testing_support::HarnessOptions opt;
        opt.m_bOffscreen = offscreen;
        m_pHarness = std::make_unique<Harness>(opt);
        // A stand-in for the progression features, over the game's own.
        if (m_pProgression) m_pInstall = std::make_unique<engine::ScopedSeam<core::ProgressionSeam>>(m_pProgression);
        ASSERT_TRUE(m_pHarness->Boot("MainScene"));
        m_pHarness->Step(2);
        ASSERT_NE(UIManager::GetInstance(), nullptr);
    }
    void TearDown() override {
        // Undone in the reverse order of Boot(). Left to the destructor the harness would go
        // first, since it is the member declared later, and the seam would be taken out after the
        // game had gone.
        m_pInstall.reset();
        m_pHarness.reset();
    }
    // Not owned. A test sets it before calling Boot(), which reads it once; null keeps the game's
    // own progression.
    core::ProgressionSeam* m_pProgression = nullptr;
    std::unique_ptr<engine::ScopedSeam<core::ProgressionSeam>> m_pInstall;
    Harness& H() { return *m_pHarness; }
    core::UIBase* W(Id id) { return UIManager::GetInstance()->GetUI(id); }
    // The back key down for one frame.
    void BackPress() {
        // Advances the game by exactly one frame, which the frame counts in the tests rely on. The
        // release is fed after that step, so it belongs to the caller's next frame and two calls
        // in a row make two separate presses.
        engine::Input::FeedKeyDown(engine::Key::Escape);
        H().Step(1);
        engine::Input::FeedKeyUp(engine::Key::Escape);
    }

    std::unique_ptr<Harness> m_pHarness;
};

}  // namespace

TEST_F(OverlayTest, SecondBackPressWithin120FramesQuits) {
    struct Case {
        int secondPressAfter;  // frames after the first press
        bool quits;
    };
    // The cases sit on both sides of the limit: 119 frames still quits, 120 no longer does. 1 is
    // the shortest gap that two separate presses can have.
    for (const Case& c : std::vector<Case>{{1, true}, {60, true}, {119, true}, {120, false}, {200, false}}) {
        Boot();
        auto* exit = UIManager::GetInstance()->GetUI<core::UIExitGame>(Id::exit_game);
        ASSERT_NE(exit, nullptr);
        EXPECT_FALSE(exit->IsVisible());
        EXPECT_TRUE(exit->gameObject()->ActiveSelf()) << "hidden by its container only: it keeps counting";
        EXPECT_EQ(exit->_txtExitTitle->GetText(), "Press back again to exit");
        BackPress();
        EXPECT_TRUE(exit->IsVisible());
        EXPECT_FALSE(engine::Engine::Get().QuitRequested());
        // One frame less than the case says, because the second BackPress() steps a frame itself.
        // For 60, 59 idle frames and the press's own frame make 60. For 120, the prompt must
        // already be gone after 119 idle frames; for 119 it is still up after 118.
        H().Step(c.secondPressAfter - 1);
        EXPECT_EQ(exit->IsVisible(), c.secondPressAfter < 120) << c.secondPressAfter;
        BackPress();
        EXPECT_EQ(engine::Engine::Get().QuitRequested(), c.quits) << c.secondPressAfter;
        if (!c.quits) {
            EXPECT_TRUE(exit->IsVisible()) << "a late press shows the prompt anew";
        }
        EXPECT_TRUE(H().Logs().Contains("UIExitGame clickInterval: 0"));
        // Released before the next case boots. Assigning a new harness in Boot() would construct
        // it while the old one was still alive, as the right-hand side is evaluated first.
        m_pHarness.reset();
    }

    // Two presses in one frame count once; a hidden prompt never quits.
    Boot();
    engine::Input::FeedKeyDown(engine::Key::Escape);
    engine::Input::FeedKeyUp(engine::Key::Escape);
    engine::Input::FeedKeyDown(engine::Key::Escape);
    H().Step(1);
    engine::Input::FeedKeyUp(engine::Key::Escape);
    // 130 frames outlast the 120-frame window, so the prompt raised by the doubled press has
    // expired by itself and the last check sees it hidden.
    H().Step(130);
    EXPECT_FALSE(engine::Engine::Get().QuitRequested());
    EXPECT_FALSE(W(Id::exit_game)->IsVisible());
}

TEST_F(OverlayTest, QuittingFromThePromptRunsThePauseStepAndSaves) {
    Boot();
    std::vector<std::string> steps;
    // Collects the names of the controller's steps in the order they run, so the test can tell
    // which one came last.
    core::MainController::GetInstance()->m_fnTrace = [&](const char* s) { steps.push_back(s); };
    H().Step(70);  // past the first game tick
    // Removes the save written so far. The file found at the end must then have been written after
    // this point, not left over from the first tick.
    engine::Files::Delete(H().DataFile("vy.d0"));
    BackPress();
    H().Step(10);
    BackPress();
    ASSERT_TRUE(engine::Engine::Get().QuitRequested());
    H().Quit();  // the quit notice the executable sends when its loop ends
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), "save") << "the pause step ends with the forced save";
    // The paused state is checked only when the trace holds the lost-focus step; the closing save
    // is demanded in either case.
    if (std::find(steps.begin(), steps.end(), std::string("lost_focus_time")) != steps.end()) {
        EXPECT_TRUE(core::MainController::GetInstance()->IsPaused());
    }
    EXPECT_TRUE(engine::Files::Exists(H().DataFile("vy.d0")));
}

TEST_F(OverlayTest, ScriptedBackKeyTwiceEndsTheExecutableWithASave) {
    testing_support::GameRun game;
    // The 30 seconds are only an upper limit. The second key comes at 2.5 s, so a run that reports
    // under 3 game seconds was ended by the keys.
    testing_support::GameRunResult r = game.Run(
        {.seconds = 30, .script = "# the back key twice, half a second apart\n2 key back\n2.5 key back\n"});
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(r.hasReport) << r.out;
    engine::Json& doc = r.report;
    EXPECT_EQ(doc["scene"], "MainScene");
    EXPECT_LT(doc["game_seconds"].get<double>(), 3.0) << "ended by the keys, not by --seconds";
    EXPECT_TRUE(engine::Files::Exists(game.DataFile("vy.d0")));
    ASSERT_TRUE(doc.contains("visible_windows"));
    bool promptShown = false;
    // The report lists windows as plain numbers, so the exit prompt is looked up by its number.
    // The flag gathers over the whole list, as other windows may be visible too.
    for (const auto& id : doc["visible_windows"]) promptShown |= id.get<int>() == 123;
    EXPECT_TRUE(promptShown) << "the exit prompt was up when the game ended";
}

TEST_F(OverlayTest, BootLoadingBarFollowsTheLoadOfTheMainScene) {
    // Builds the harness directly, since Boot() would go straight to the main scene and skip the
    // load that is measured here.
    m_pHarness = std::make_unique<Harness>();
    ASSERT_TRUE(H().Boot("SceneManager"));
    engine::GameObject* root = engine::SceneManager::ActiveScene()->FindRoot("SceneManager");
    ASSERT_NE(root, nullptr);
    auto* loader = root->GetComponent<core::NuvrelSceneManager>();
    ASSERT_TRUE(loader && loader->m_fnSetPercent) << "the boot scene connects its loading bar";
    core::UILoading* bar = core::UILoading::GetInstance();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsVisible());
    std::vector<float> values, fills;
    auto orig = loader->m_fnSetPercent;
    // Wraps the loader's callback while keeping the bar connected. The original is captured by
    // value, so the wrapper calls it and not itself, and the bar is read only after that call,
    // when it has taken the new value. Both lists therefore grow in step and can be compared entry
    // by entry.
    loader->m_fnSetPercent = [&, orig](float v) {
        values.push_back(v);
        orig(v);
        fills.push_back(bar->GetPercent());
    };
    ASSERT_TRUE(H().StepUntil([&] { return H().SceneName() == "MainScene"; }, 120));
    ASSERT_GE(values.size(), 5u);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_GE(values.front(), 0.0f);
    EXPECT_LE(values.back(), 1.0f);
    // A sorted list may still be constant, so real progress needs its own check.
    EXPECT_GT(values.back(), values.front());
    EXPECT_EQ(fills, values) << "the bar shows exactly the load's progress";
    EXPECT_NE(core::UILoading::GetInstance(), nullptr) << "the main scene's bar";
}

TEST_F(OverlayTest, TimedLoadingBarFillsInFixedStepsAndHides) {
    Boot();
    auto* bar = UIManager::GetInstance()->GetUI<core::UILoading>(Id::loading_main);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_FALSE(bar->gameObject()->ActiveSelf()) << "hidden wholly at creation";
    bar->BeginProgress(1.5f);
    EXPECT_TRUE(bar->IsVisible());
    std::vector<float> fills;
    int hiddenAt = -1;
    // Calls the fixed step by hand, so the count doesn't depend on frame timing. Each step adds
    // 0.02 s and the first shows 0, so step n shows (n - 1) * 0.02 / 1.5: step 2 gives about
    // 0.0133 and step 76 gives 1. The bound of 100 ends the loop if the bar never hides.
    for (int step = 1; step <= 100 && hiddenAt < 0; ++step) {
        bar->FixedUpdate();
        fills.push_back(bar->GetPercent());
        if (!bar->IsVisible()) hiddenAt = step;
    }
    // 1.5 / 0.02 is 75 steps; one more is allowed because summed floats may land just below or
    // just on the limit.
    EXPECT_GE(hiddenAt, 75);
    EXPECT_LE(hiddenAt, 76);
    EXPECT_FLOAT_EQ(fills[0], 0.0f);
    EXPECT_NEAR(fills[1], 0.02f / 1.5f, 1e-5);
    EXPECT_NEAR(fills.back(), (hiddenAt - 1) * 0.02f / 1.5f, 1e-4) << "the last fill is the one before the final step";
    EXPECT_TRUE(bar->gameObject()->ActiveSelf()) << "hidden by its container only";
    // The flag rides on the tip; a restart begins at 0 again.
    bar->SetPercent(0.5f);
    EXPECT_NEAR(bar->_imgFlag->gameObject()->GetTransform().LocalPosition().x, bar->_imgWidth.x * 0.5f, 1e-3);
    // Gives the check above its meaning: with a width of 0 the flag would match at x = 0 wherever
    // the fill stood.
    EXPECT_GT(bar->_imgWidth.x, 0);
    bar->BeginProgress(1.0f);
    bar->FixedUpdate();
    EXPECT_FLOAT_EQ(bar->GetPercent(), 0.0f);
    // A value above the range is clamped to a full bar.
    bar->SetPercent(7.0f);
    EXPECT_FLOAT_EQ(bar->GetPercent(), 1.0f);
}

TEST_F(OverlayTest, EffectLayerPlaysTheLastRequestedEffectForItsTime) {
    // Stands in for the progression side: it counts the reward loops and keeps the object handed
    // over for the UFO gain, so both calls can be checked without the real feature.
    struct Ufo : progression::ProgressionForCore {
        int rewardLoops = 0;
        engine::GameObject* ufoTarget = nullptr;
        void UseUfoRewardLoop() override { ++rewardLoops; }
        void BeginUfoGain(engine::GameObject* g, engine::SpritePtr) override { ufoTarget = g; }
    } ufo;
    int& rewardLoops = ufo.rewardLoops;
    engine::GameObject*& ufoTarget = ufo.ufoTarget;
    m_pProgression = &ufo;
    Boot();
    auto* fx = UIManager::GetInstance()->GetUI<core::UIEffectMain>(Id::ui_effect_main);
    ASSERT_NE(fx, nullptr);
    H().StepSeconds(2.1);
    EXPECT_EQ(rewardLoops, 1) << "the first countdown of 2 s ends like an effect";
    EXPECT_FALSE(fx->gameObject()->ActiveSelf());

    fx->PlayEffect(core::Def::eUIEffectType::collect_coins, 2, nullptr);
    EXPECT_TRUE(fx->gameObject()->ActiveSelf());
    EXPECT_EQ(fx->gameObject()->SiblingIndex(), 0) << "drawn behind every other window";
    EXPECT_TRUE(fx->m_aryGroups[2]->ActiveSelf());
    H().StepSeconds(1);
    // Replaces the coin effect halfway through its 2 seconds. The new type, group and time take
    // over at once.
    fx->PlayEffect(core::Def::eUIEffectType::ufo_gain, 6, engine::Resources::Placeholder("Res/ItemIcon/1"));
    EXPECT_EQ(fx->GetCurType(), core::Def::eUIEffectType::ufo_gain);
    EXPECT_FALSE(fx->m_aryGroups[2]->ActiveSelf());
    EXPECT_TRUE(fx->m_aryGroups[3]->ActiveSelf());
    EXPECT_EQ(ufoTarget, fx->_UfoGainEffect.Get());
    H().StepSeconds(5.9);
    EXPECT_EQ(fx->GetCurType(), core::Def::eUIEffectType::ufo_gain);
    // Still 1: the replaced coin effect would have run out 1 s into this one, yet it brought no
    // reward loop of its own. Only the UFO effect's end, between 5.9 s and 6.1 s, adds the second.
    EXPECT_EQ(rewardLoops, 1);
    H().StepSeconds(0.2);
    EXPECT_EQ(fx->GetCurType(), core::Def::eUIEffectType::none);
    EXPECT_FALSE(fx->IsVisible());
    EXPECT_EQ(rewardLoops, 2);
}

TEST_F(OverlayTest, AdSpinnerOpensWhileARewardedAdIsPrepared) {
    Boot();
    core::UIBase* spinner = W(Id::juhua_main);
    ASSERT_NE(spinner, nullptr);
    EXPECT_FALSE(spinner->IsVisible());
    bool rewarded = false;
    // The callback receives states of the ad as it goes; only the rewarded one sets the flag,
    // which must be up by the time the spinner has closed.
    ASSERT_TRUE(monetization::AdsController::Instance().Show(102, [&](monetization::AdsController::AdsState s) {
        if (s == monetization::AdsController::AdsState::Rewarded) rewarded = true;
    }));
    EXPECT_TRUE(spinner->IsVisible());
    // The last sibling is drawn over the others, the opposite of the effect layer's place at index
    // 0.
    EXPECT_TRUE(spinner->IsLastSibling());
    H().StepSeconds(1.5);
    EXPECT_TRUE(rewarded);
    EXPECT_FALSE(spinner->IsVisible());
}

TEST_F(OverlayTest, CoinBurstFliesThirtyPooledCoinsToTheCoinPanel) {
    Boot();
    UIManager* mgr = UIManager::GetInstance();
    int arrivals = 0;
    mgr->eventOnFlyingCoinEnd.Subscribe([&] { ++arrivals; });
    core::Controllers::settings().SetSound(true);
    // The sound history and the arrival counter are static, so they are emptied before the burst;
    // the exact sound counts below would otherwise include earlier sounds.
    engine::Audio::ClearHistory();
    core::UIFlyingCoin::s_nArrivalCount = 0;
    engine::Vec3 end{900, 1800, 0};
    core::UICoinBurst::Play({200, 300, 0}, end, {300, 500, 0}, {700, 900, 0});
    std::vector<core::UIFlyingCoin*> coins;
    // Collected while the coins are in flight. The pointers stay usable after landing because the
    // coins go back to the pool instead of being destroyed.
    mgr->GetUIRoot()->_containerFlyingCoins->GetComponentsInChildren(coins, false);
    ASSERT_EQ(coins.size(), 30u);
    H().StepSeconds(4.2);
    EXPECT_EQ(arrivals, 30);
    for (auto* c : coins) {
        EXPECT_EQ(c->m_nStatus, -1);
        EXPECT_FALSE(c->gameObject()->ActiveSelf()) << "back in the pool";
        EXPECT_EQ(c->GetPos(), end) << "placed exactly on the end point";
    }
    EXPECT_EQ(core::ResourceManager::GetInstance()->RecycledFlyingCoin().size(), 30u);
    auto count = [](const std::string& clip) {
        const auto& h = engine::Audio::History();
        return (int)std::count(h.begin(), h.end(), "effect:" + clip);
    };
    EXPECT_EQ(count(core::AudioManager::ClipName(core::AudioManager::eSE::e_bank)), 1);
    // 30 arrivals with a sound on every fifth make 6, while the bank sound plays once for the
    // whole burst.
    EXPECT_EQ(count(core::AudioManager::ClipName(core::AudioManager::eSE::e_small_coin)), 6) << "every fifth arrival";

    // A second burst reuses the pool.
    int objectsBefore = engine::SceneManager::ActiveScene()->ObjectCount();
    core::UICoinBurst::Play({200, 300, 0}, end, {300, 500, 0}, {700, 900, 0});
    // No object was added and the pool is empty, so the second burst took exactly the 30 coins
    // that the first one returned.
    EXPECT_EQ(engine::SceneManager::ActiveScene()->ObjectCount(), objectsBefore);
    EXPECT_TRUE(core::ResourceManager::GetInstance()->RecycledFlyingCoin().empty());

    // The per-axis test of both phases.
    EXPECT_TRUE(core::UIFlyingCoin::AxisReached(10, 10, 1));
    // The arguments are position, target and direction of travel. Going up, 9 has not reached 10;
    // going down, 9 is already past it.
    EXPECT_FALSE(core::UIFlyingCoin::AxisReached(9, 10, 1));
    EXPECT_TRUE(core::UIFlyingCoin::AxisReached(9, 10, -1));
    // An axis without movement counts as reached wherever it stands, so it can't hold up the
    // others.
    EXPECT_TRUE(core::UIFlyingCoin::AxisReached(3, 10, 0));
}

TEST_F(OverlayTest, ToastScreenshotsInEnglishAndJapanese) {
    Boot(true);
    namespace fs = std::filesystem;
    // A folder of this test's own: runs in parallel never share the pictures.
    testing_support::TempDir tmp;
    fs::path dir = tmp.Path();
    std::string before = (dir / "toast_none.png").string();
    // The picture without a toast is the baseline that both languages are compared with, so it has
    // to be taken before the first message.
    ASSERT_TRUE(engine::Engine::Get().SaveScreenshot(before));
    testing_support::Screenshot plain(before);
    ASSERT_TRUE(plain.Ok());
    for (const char* lang : {"en", "ja"}) {
        core::Controllers::settings().SetLanguage(lang);
        std::string text = core::Configures::GetInfo(10033);
        ASSERT_FALSE(text.empty()) << lang;
        core::NotificationCenter::GetInstance()->ShowMsgBox(text, core::NotificationCenter::eCallBackEventType::none, 1);
        H().Step(20);
        std::string path = (dir / (std::string("toast_") + lang + ".png")).string();
        ASSERT_TRUE(engine::Engine::Get().SaveScreenshot(path)) << path;
        // The toast's text is drawn: its area changed and holds glyphs on the panel.
        engine::GameObject* box = engine::SceneManager::ActiveScene()->FindDeep("ContainerOnlyOk");
        ASSERT_NE(box, nullptr);
        engine::GameObject* label = box->Find("TxtMsg");
        ASSERT_NE(label, nullptr);
        engine::Rect area = label->GetComponent<engine::RectTransform>()->ScreenRect();
        testing_support::Screenshot shot(path);
        ASSERT_TRUE(shot.Ok()) << path;
        // The two checks complete each other: over 5% of the area must differ from the baseline,
        // which a bare panel could also achieve, and at least two colours must be present, which a
        // bare panel of one colour would fail.
        EXPECT_GT(shot.ChangedShare(plain, area), 0.05) << lang;
        EXPECT_GE(shot.Colours(area), 2) << lang << ": the text area is more than its background";
        H().StepSeconds(2);
    }
    // Relies on "ja" being last in the loop, as the text is looked up in the language set at that
    // moment.
    EXPECT_EQ(core::Configures::GetInfo(10033), "キャッシュが足りません！");
    core::Controllers::settings().SetLanguage("en");
}

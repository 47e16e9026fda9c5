// The ad controller: which points may show an ad now, the per-run and per-day
// caps, who gets a reward and when, and what is counted.
#include <functional>

#include "AdsFixture.h"
#include "core/model/ItemInfo.h"
#include "core/model/VyUtils.h"
#include "core/services/GameTimer.h"

using namespace ads_test;

namespace {
// Points that SetUp adds itself, so the tests know their caps and rates whatever the shipped table
// says.
constexpr int kPerGame = 901, kPerDay = 902, kRate0 = 903, kRate99 = 904, kRate100 = 905, kInter = 906,
              kRate50 = 907;
constexpr int kAdRemovalItem = 180101;  // item type 11 in the shipped table
}  // namespace

// Runs the controller against the scripted device SDKs with a fixed set of points. Its members are
// public because the case table's lambdas reach them through a plain AdsControllerTest reference,
// which protected access would not allow from the generated test classes.
class AdsControllerTest : public AdsFixture {
public:
    void SetUp() override {
        Boot(true);
        // After the id and style come the cap per run, the cap per day and the rate; -1 means no
        // cap. This point allows three views a run, and the next one five a day.
        AddPoint(kPerGame, core::AdsStyles::Video, 3, -1, 100);
        AddPoint(kPerDay, core::AdsStyles::Video, -1, 5, 100);
        AddPoint(kRate0, core::AdsStyles::Video, -1, -1, 0);
        AddPoint(kRate99, core::AdsStyles::Video, -1, -1, 99);
        AddPoint(kRate100, core::AdsStyles::Video, -1, -1, 100);
        AddPoint(kInter, core::AdsStyles::Interstitial, -1, -1, 100);
        AddPoint(kRate50, core::AdsStyles::Video, -1, -1, 50);
        // Both units are made ready by hand, so no test has to wait for the first load.
        m_max->SetReady(sdk::AdUnit::Rewarded, true);
        m_max->SetReady(sdk::AdUnit::Interstitial, true);
    }
    // Raises the run count and the day count as a paid view would, but without playing an ad or
    // waiting for one.
    void View(int id, int n) {
        for (int i = 0; i < n; ++i) {
            Ads().IncCount(id);
            Ads().IncDaysCount(id);
        }
    }
};

TEST_F(AdsControllerTest, CheckEnableFollowsCapsRateItemAndReadiness) {
    // One row of the table: setup runs on a fresh state, then the point is checked with or without
    // the random roll.
    struct Case {
        const char* name;
        std::function<void(AdsControllerTest&)> setup;
        int point;
        bool isRandom;
        bool expected;
    };
    // Whole days since 1970, plus one, back in seconds: 1767225600 / 86400 is 20454, so the next
    // midnight is 20455 * 86400 = 1767312000.
    const int64_t midnight = (1767225600LL / 86400 + 1) * 86400;  // next 00:00 UTC
    std::vector<Case> cases = {
        {"three views in the run allowed", [](auto& t) { t.View(kPerGame, 2); }, kPerGame, true, true},
        {"fourth check after three views refused", [](auto& t) { t.View(kPerGame, 3); }, kPerGame, true, false},
        {"a restart clears the run count", [](auto& t) { t.View(kPerGame, 3); t.Ads().Reset(); }, kPerGame, true, true},
        {"five views a day refused", [](auto& t) { t.View(kPerDay, 5); }, kPerDay, true, false},
        {"the day cap survives a restart", [](auto& t) { t.View(kPerDay, 5); t.Ads().Reset(); }, kPerDay, true, false},
        {"after 00:00 UTC the day count restarts",
         [midnight](auto& t) {
             t.View(kPerDay, 5);
             t.m_h->Clock().SetNowMs(midnight * 1000 + 500);
         },
         kPerDay, true, true},
        {"one second before 00:00 UTC still refused",
         [midnight](auto& t) {
             t.View(kPerDay, 5);
             t.m_h->Clock().SetNowMs((midnight - 1) * 1000);
         },
         kPerDay, true, false},
        {"rate 0 never passes a random check", [](auto&) {}, kRate0, true, false},
        {"rate 0 without the roll", [](auto&) {}, kRate0, false, true},
        {"rate 99 always passes", [](auto&) {}, kRate99, true, true},
        {"rate 100 always passes", [](auto&) {}, kRate100, true, true},
        {"interstitial refused with the ad-removal item",
         [](auto& t) { t.Items().push_back(std::make_shared<core::ItemInfo>(kAdRemovalItem)); }, kInter, true, false},
        {"rewarded not affected by the ad-removal item",
         [](auto& t) { t.Items().push_back(std::make_shared<core::ItemInfo>(kAdRemovalItem)); }, kRate100, true, true},
        {"no rewarded ad ready", [](auto& t) { t.m_max->SetReady(sdk::AdUnit::Rewarded, false); }, kRate100, true, false},
        {"no interstitial ready", [](auto& t) { t.m_max->SetReady(sdk::AdUnit::Interstitial, false); }, kInter, true,
         false},
        {"a point missing from the table", [](auto&) {}, 999, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset clears only the counts of the run. The day counts live in preferences and survive
        // it, so their keys are deleted below. Only the two points that the setups view need this.
        Ads().Reset();
        Items().clear();
        for (int id : {kPerGame, kPerDay}) {
            engine::Preferences::DeleteKey("ads_day_" + std::to_string(id));
            engine::Preferences::DeleteKey("ads_count" + std::to_string(id));
        }
        // Back to 01:00 UTC of the first day, because some cases move the clock to midnight and
        // the next case must not inherit that.
        m_h->Clock().SetNowMs(1767225600000LL + 3600 * 1000);
        m_max->SetReady(sdk::AdUnit::Rewarded, true);
        m_max->SetReady(sdk::AdUnit::Interstitial, true);
        c.setup(*this);
        // Repeated because a single check could pass by luck where a roll is involved. It also
        // shows that checking does not itself use up a view.
        for (int i = 0; i < 20; ++i) EXPECT_EQ(Ads().CheckEnable(c.point, c.isRandom), c.expected) << "check " << i;
    }
}

TEST_F(AdsControllerTest, RateRollsFromTheSeededGeneratorAndPassesWithChanceRateOver99) {
    // Reseeds before each series, so the result depends on the seed alone and not on rolls made
    // earlier.
    auto roll = [&](uint64_t seed) {
        core::VyUtils::SeedRandom(seed);
        std::vector<bool> out;
        // A roll from 1 to 99 passes when it is not above the rate. That is why rate 99 already
        // passes every time and rate 0 never does. The point has no caps, so only the roll can
        // refuse here.
        for (int i = 0; i < 990; ++i) out.push_back(Ads().CheckEnable(kRate50, true));
        return out;
    };
    std::vector<bool> a = roll(5), b = roll(5);
    EXPECT_EQ(a, b) << "the same seed repeats the rolls";
    int passes = (int)std::count(a.begin(), a.end(), true);
    // 50 of the 99 values 1..99 pass: about 500 of 990.
    EXPECT_GT(passes, 420);
    EXPECT_LT(passes, 580);
}

TEST_F(AdsControllerTest, ADeviceRewardReachesTheLastRequestOnceAQuarterSecondAfterTheSdk) {
    // An SDK may report the reward before or after the close, and both orders must pay exactly
    // once.
    for (auto outcome : {sdk::ScriptedMediationAds::ShowOutcome::RewardThenClose,
                         sdk::ScriptedMediationAds::ShowOutcome::CloseThenReward}) {
        SCOPED_TRACE((int)outcome);
        Ads().Reset();
        // The day count carries over from the first round because Reset leaves it alone, so the
        // check below compares with this value and not with 0.
        int dayBefore = Ads().PeekDayCount(kRate100);
        m_max->m_eShowOutcome = outcome;
        m_max->m_fShowSeconds = 1.0f;
        m_max->SetReady(sdk::AdUnit::Rewarded, true);
        std::vector<AdsState> first, second;
        std::vector<AdsController::EventData> events;
        int sub = AdsController::AdsEvent.Subscribe(
            [&](AdsController*, AdsController::EventData e) { events.push_back(e); });
        ASSERT_TRUE(Ads().Show(kRate99, [&](AdsState s) { first.push_back(s); }));
        // A second request before the reward: it is the one paid.
        m_max->SetReady(sdk::AdUnit::Rewarded, true);
        // The controller remembers one request on a device, and this one replaces the first.
        // Neither the callback nor the count of kRate99 may then change.
        ASSERT_TRUE(Ads().Show(kRate100, [&](AdsState s) { second.push_back(s); }));
        // The ad lasts 1.0 s and the payment follows 0.25 s later, so it is due at 1.25 s. The
        // check at 1.2 s is just before it and the next one, at 2.2 s, well after.
        m_h->StepSeconds(1.2);
        EXPECT_TRUE(second.empty()) << "nothing before the quarter second";
        m_h->StepSeconds(1.0);
        EXPECT_TRUE(first.empty());
        ASSERT_EQ(second.size(), 1u);
        EXPECT_EQ(second[0], AdsState::Rewarded);
        EXPECT_EQ(Ads().GetCount(kRate100), 1);
        EXPECT_EQ(Ads().GetCount(kRate99), 0);
        EXPECT_EQ(Ads().PeekDayCount(kRate100), dayBefore + 1);
        int rewarded = 0, closed = 0;
        for (auto& e : events) {
            rewarded += e.State == AdsState::Rewarded;
            closed += e.State == AdsState::Close;
        }
        // Lower bounds only, since two shows were started and each may report for itself. The
        // callback and the counts are what must be exact.
        EXPECT_GE(rewarded, 1);
        EXPECT_GE(closed, 1);
        // A stray second reward report of the same ad pays nothing more.
        Ads().RewardVideoOnAdRewarded();
        EXPECT_EQ(second.size(), 1u);
        EXPECT_EQ(Ads().GetCount(kRate100), 1);
        // The handler refers to vectors of this round, so it must be gone before the next round
        // begins.
        AdsController::AdsEvent.Unsubscribe(sub);
        m_h->StepSeconds(8);  // the reloads of the rewarded unit
    }
}

TEST_F(AdsControllerTest, NoRewardForAFailedDisplayAClosedAdAnEndedSceneOrAGoneOwner) {
    std::vector<AdsState> got;
    // All the requests below share this callback and got is never cleared, so each later check
    // that it is empty covers the earlier ones too.
    auto cb = [&](AdsState s) { got.push_back(s); };
    // Display failure and close without reward.
    for (auto outcome : {sdk::ScriptedMediationAds::ShowOutcome::DisplayFailed,
                         sdk::ScriptedMediationAds::ShowOutcome::CloseNoReward}) {
        m_max->m_eShowOutcome = outcome;
        m_max->SetReady(sdk::AdUnit::Rewarded, true);
        ASSERT_TRUE(Ads().Show(kRate100, cb));
        m_h->StepSeconds(3);
    }
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(Ads().GetCount(kRate100), 0);

    // The main scene was rebuilt while the ad played.
    m_max->m_eShowOutcome = sdk::ScriptedMediationAds::ShowOutcome::RewardThenClose;
    m_max->SetReady(sdk::AdUnit::Rewarded, true);
    ASSERT_TRUE(Ads().Show(kRate100, cb));
    // Init while an ad is playing drops the pending request, so a reward that arrives later cannot
    // call into a scene that no longer exists.
    Ads().Init();
    m_h->StepSeconds(3);
    EXPECT_TRUE(got.empty());

    // The owner of the request is gone.
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    m_max->SetReady(sdk::AdUnit::Rewarded, true);
    ASSERT_TRUE(Ads().Show(kRate100, cb, owner));
    // The owner goes before the reward is due, and the controller must notice this when it pays,
    // not when the request is made.
    engine::GameObject::Destroy(owner);
    m_h->StepSeconds(3);
    EXPECT_TRUE(got.empty());

    // No ad ready: Show says so and the spinner still closes.
    m_lstSpinner.clear();
    m_max->SetReady(sdk::AdUnit::Rewarded, false);
    EXPECT_FALSE(Ads().Show(kRate100, cb));
    m_h->StepSeconds(2);
    // The spinner opens even when Show returns false, so the closing false has to follow by itself
    // or the screen would stay covered.
    EXPECT_EQ(m_lstSpinner, (std::vector<bool>{true, false}));
}

TEST_F(AdsControllerTest, InterstitialShowsAreCountedSoTheirCapsHold) {
    // At most two views a run and no daily cap.
    AddPoint(908, core::AdsStyles::Interstitial, 2, -1, 100);
    int shown = 0;
    for (int i = 0; i < 5; ++i) {
        m_max->SetReady(sdk::AdUnit::Interstitial, true);
        // The check and the show go together as in the game. The first two rounds each count a
        // view, and from the third on CheckEnable sees 2 of 2 and refuses. If shows were not
        // counted, all five would pass.
        if (Ads().CheckEnable(908, true) && Ads().Show(908, [](AdsState) {})) ++shown;
        m_h->StepSeconds(3);
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Ads().GetCount(908), 2);
    EXPECT_EQ(Ads().GetInterstitialsShown(), 2);
    // With the ad-removal item nothing shows.
    Items().push_back(std::make_shared<core::ItemInfo>(kAdRemovalItem));
    m_max->SetReady(sdk::AdUnit::Interstitial, true);
    // Show refuses by itself, without CheckEnable before it. kInter has no caps and an ad is
    // ready, so the item is the only reason.
    EXPECT_FALSE(Ads().Show(kInter, [](AdsState) {}));
}

TEST_F(AdsControllerTest, BannerPointPassesReadinessAndShowShowsTheBottomBanner) {
    AddPoint(909, core::AdsStyles::Banner, -1, -1, 100);
    // A banner must not depend on the rewarded unit, so that unit is made unready first.
    m_max->SetReady(sdk::AdUnit::Rewarded, false);
    EXPECT_TRUE(Ads().CheckEnable(909, true));
    EXPECT_TRUE(Ads().Show(909, [](AdsState) {}));
    EXPECT_TRUE(m_max->m_bBannerVisible);
}

// Starts without an ad network. Requests are then answered by a timer instead of an SDK, and the
// tests use points already in the table.
class DesktopAdsTest : public AdsFixture {
public:
    void SetUp() override { Boot(false); }
};

TEST_F(DesktopAdsTest, ARewardedAdPaysOnceAfterOneAndAQuarterSecondsAndIsCounted) {
    std::vector<AdsState> got;
    std::vector<AdsState> events;
    int sub = AdsController::AdsEvent.Subscribe(
        [&](AdsController*, AdsController::EventData e) { events.push_back(e.State); });
    EXPECT_TRUE(Ads().CheckEnable(110, true));
    ASSERT_TRUE(Ads().Show(110, [&](AdsState s) { got.push_back(s); }));
    // The simulated ad takes 1 s and the payment another 0.25 s. At 1.2 s nothing has arrived, and
    // at 1.3 s everything has.
    m_h->StepSeconds(1.2);
    EXPECT_TRUE(got.empty());
    m_h->StepSeconds(0.1);
    EXPECT_EQ(got, (std::vector<AdsState>{AdsState::Rewarded}));
    // Listeners of the event see Close after the reward, while the callback of a rewarded point
    // gets Rewarded alone. An interstitial's callback, further down, gets both.
    EXPECT_EQ(events, (std::vector<AdsState>{AdsState::Rewarded, AdsState::Close}));
    EXPECT_EQ(m_lstSpinner, (std::vector<bool>{true, false}));
    EXPECT_EQ(Ads().GetCount(110), 1);
    EXPECT_EQ(Ads().PeekDayCount(110), 1);
    // The wrapper's total over all ads rises together with the counts of the point, although no
    // SDK was involved.
    EXPECT_EQ(ZelIronSourceManager::GetTotalAdsCount(), 1);
    m_h->StepSeconds(3);
    EXPECT_EQ(got.size(), 1u);

    // An interstitial point's callback gets Rewarded, then Close.
    got.clear();
    ASSERT_TRUE(Ads().Show(203, [&](AdsState s) { got.push_back(s); }));
    m_h->StepSeconds(1.5);
    EXPECT_EQ(got, (std::vector<AdsState>{AdsState::Rewarded, AdsState::Close}));
    EXPECT_EQ(Ads().GetCount(203), 1);
    AdsController::AdsEvent.Unsubscribe(sub);
}

TEST_F(DesktopAdsTest, TwoDesktopRequestsEachPayTheirOwnCallbackAndPoint) {
    int a = 0, b = 0;
    ASSERT_TRUE(Ads().Show(101, [&](AdsState s) { a += s == AdsState::Rewarded; }));
    // The second request starts while the first is still running, so they fall due at 1.25 s and
    // 1.75 s. Unlike on a device, each keeps its own callback and point, and the later one does
    // not take over the earlier one's reward.
    m_h->StepSeconds(0.5);
    ASSERT_TRUE(Ads().Show(102, [&](AdsState s) { b += s == AdsState::Rewarded; }));
    m_h->StepSeconds(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(Ads().GetCount(101), 1);
    EXPECT_EQ(Ads().GetCount(102), 1);
}

TEST_F(AdsControllerTest, ThePeriodicChecksAreScheduledOncePerProcessNotOnEverySceneLoad) {
    auto* timer = core::GameTimer::GetInstance();
    // Taken after Boot, when the checks are already scheduled. The two Init calls act as further
    // scene loads, and each would raise the count if it scheduled them again.
    size_t before = timer->TimerCount();
    Ads().Init();
    Ads().Init();
    EXPECT_EQ(timer->TimerCount(), before);
    // Each start step gives every point a fresh statistics record.
    EXPECT_EQ(Ads().StatsData().size(), core::Configures::adsPoint.size());
}

TEST_F(DesktopAdsTest, ADirectRewardedAdOfTheWrapperPaysItsActionAfterOneAndAQuarterSeconds) {
    ASSERT_TRUE(W());
    EXPECT_FALSE(W()->HasAdNetwork());
    // Without a network a rewarded ad is reported ready at once, with no load to wait for.
    EXPECT_TRUE(W()->IsRewardedVideoReady());
    int runs = 0, controller = 0;
    int sub = AdsController::AdsEvent.Subscribe([&](AdsController*, AdsController::EventData) { ++controller; });
    // This goes past the controller, so its event must stay silent: the subscriber counts every
    // event, whatever its state.
    W()->ShowRewardedCallback([&] { ++runs; });
    m_h->StepSeconds(1.2);
    EXPECT_EQ(runs, 0);
    m_h->StepSeconds(0.1);
    EXPECT_EQ(runs, 1);
    m_h->StepSeconds(8);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(controller, 0) << "the ad controller did not ask for this ad";
    AdsController::AdsEvent.Unsubscribe(sub);
}

// "prefs.json" is plain text: a day count edited below 0 or past the cap is
// read within 0 and the point's daily cap, with one warning, and stored so.
TEST_F(AdsControllerTest, EditedDayCountsAreReadWithinZeroAndTheDailyCap) {
    // The stored count is what an edited file would hold. The other two values are what must come
    // of it.
    struct Case {
        int point;
        int stored;
        int read;          // the day count read back
        int viewsAllowed;  // views the point still allows today
    };
    const Case cases[] = {
        {kPerDay, -1000, 0, 5},
        {kPerDay, 2147483647, 5, 0},
        {kRate100, -5, 0, 20},  // no daily cap: only the sign is wrong
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point) + ": " + std::to_string(c.stored));
        Ads().Reset();
        m_h->Clock().SetNowMs(1767225600000LL + 3600 * 1000);
        const std::string count = "ads_count" + std::to_string(c.point);
        // The stored day must be the current one, 20454. With any other day the count would
        // restart at 0 and the edited value would never be put to the test.
        engine::Preferences::SetInt("ads_day_" + std::to_string(c.point), (int)(1767225600LL / 86400));
        engine::Preferences::SetInt(count, c.stored);
        // Capture starts before the first read, because the warning is given only then.
        engine::LogCapture log;
        EXPECT_EQ(Ads().PeekDayCount(c.point), c.read);
        int allowed = 0;
        // The limit of 20 ends the loop for the point without a daily cap, which is where its
        // expected 20 comes from. For kPerDay, -1000 is read as 0 and leaves five views, while
        // 2147483647 is read as 5 and leaves none.
        for (int i = 0; i < 20 && Ads().CheckEnable(c.point, false); ++i) {
            View(c.point, 1);
            ++allowed;
        }
        EXPECT_EQ(allowed, c.viewsAllowed);
        // Counts only warnings that name this key with its original bad value, so other messages
        // do not matter. The count is read many times above, but the corrected value was stored at
        // the first read, so the warning cannot repeat.
        size_t named = 0;
        for (const std::string& w : log.Texts(engine::LogLevel::Warning))
            named += w.find("Preference out of range: " + count + " = " + std::to_string(c.stored)) != std::string::npos;
        EXPECT_EQ(named, 1u) << "one warning, however often it is read";
        engine::Preferences::DeleteKey(count);
    }
}

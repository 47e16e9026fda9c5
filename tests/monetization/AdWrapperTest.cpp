// The ad wrapper on scripted SDKs: reload and back-off waits, which network
// shows, where a reward goes, what is counted, the install age, and the
// banner and rectangle.
#include "AdsFixture.h"
#include "engine/Files.h"

using namespace ads_test;

namespace {
// Keeps the recorded order and drops the other units, so a result reads as the history of one
// unit's waits in seconds.
std::vector<float> Waits(ZelIronSourceManager* w, const std::string& unit) {
    std::vector<float> out;
    for (const auto& lw : w->LoadWaits())
        if (lw.unit == unit) out.push_back(lw.seconds);
    return out;
}
// Load steps are used up in the order they are queued, one per load attempt of the unit. This one
// reports failure with a reason, and Ok() reports success.
sdk::ScriptedMediationAds::LoadStep Fail() { return {false, 0.0f, "no fill"}; }
sdk::ScriptedMediationAds::LoadStep Ok() { return {true, 0.0f, ""}; }
// Tests that want the second network put this into m_strSettings before Boot.
const char* kFallbackIds = R"({"fallback_rewarded_id": "fb-rewarded", "fallback_interstitial_id": "fb-inter"})";
}  // namespace

class AdWrapperTest : public AdsFixture {};

TEST_F(AdWrapperTest, FailedLoadsBackOffAndASuccessResetsTheWait) {
    Boot(true);
    m_h->Step(3);  // the first wrapper's start-up reports
    // A fresh wrapper on the scripted outcomes.
    ASSERT_TRUE(W());
    // The wrapper made by Boot goes before its first load, and the outcomes are queued before
    // Ensure builds the next one. In another order the old wrapper could use up steps meant for
    // the new one.
    engine::GameObject::DestroyImmediate(W()->gameObject());
    m_max->QueueLoads(sdk::AdUnit::Interstitial, {Fail(), Fail(), Fail(), Fail(), Fail(), Ok(), Fail()});
    m_max->QueueLoads(sdk::AdUnit::Rewarded, {Fail(), Fail(), Fail(), Fail(), Fail(), Fail(), Ok(), Fail()});
    ZelIronSourceManager::Ensure();
    // Long enough for both chains: the interstitial waits add up to 52 s and the rewarded ones to
    // 100 s.
    m_h->StepSeconds(200);
    ZelIronSourceManager* w = W();
    // The 6 is the wait before the first load. Each failure then doubles the wait from 2 s, up to
    // 16 s here and 32 s for rewarded ads. Five failures give 2, 4, 8, 16, 16, and the sixth load
    // succeeds.
    EXPECT_EQ(Waits(w, "Interstitial"), (std::vector<float>{6, 2, 4, 8, 16, 16}));
    EXPECT_EQ(Waits(w, "Rewarded"), (std::vector<float>{6, 2, 4, 8, 16, 32, 32}));
    // After a show the reload fails once more: the wait is back to 2 s.
    ASSERT_TRUE(w->ShowInterstitialAd(0, 0, 0, 0));
    ASSERT_TRUE(w->ShowRewardedVideoAd(0, 0, 0, 0));
    m_h->StepSeconds(20);
    // The first added 2 is the wait before the reload that follows the show, and the second
    // follows its failure. Without the reset the last value would be 16. A rewarded reload waits 6
    // s first, then 2 s after failing instead of 32 s.
    EXPECT_EQ(Waits(w, "Interstitial"), (std::vector<float>{6, 2, 4, 8, 16, 16, 2, 2}));
    EXPECT_EQ(Waits(w, "Rewarded"), (std::vector<float>{6, 2, 4, 8, 16, 32, 32, 6, 2}));
}

TEST_F(AdWrapperTest, AFailedFirstInterstitialLoadIsRetriedAndTheLoadingFlagClears) {
    Boot(true);
    m_h->Step(3);
    engine::GameObject::DestroyImmediate(W()->gameObject());
    m_max->QueueLoads(sdk::AdUnit::Interstitial, {Fail(), Ok()});
    ZelIronSourceManager::Ensure();
    // The first load fails at 6 s and its retry is due at 8 s, so 7 s falls inside the wait.
    m_h->StepSeconds(7);
    EXPECT_TRUE(W()->isInterstitialAdLoading) << "the retry is waiting";
    W()->RequestInterstitialAd(true);  // no second load while one is waiting
    m_h->StepSeconds(3);
    // Exactly the failed load and its retry. A further load started by the request above would
    // make it 3.
    EXPECT_EQ(m_max->CountCalls("load Interstitial"), 2);
    EXPECT_FALSE(W()->isInterstitialAdLoading);
    EXPECT_TRUE(W()->IsInterstitialReady());
    EXPECT_TRUE(W()->ShowInterstitialAd(203, 0, 0, 0));
}

TEST_F(AdWrapperTest, TheFallbackRewardedAndTheMediationInterstitialArePreferred) {
    m_strSettings = kFallbackIds;
    Boot(true);
    m_h->StepSeconds(10);  // fallback loads after 6 s and 3 s; mediation after 6 s
    ASSERT_EQ(m_fallback->m_lstRewarded.size(), 1u);
    ASSERT_EQ(m_fallback->m_lstInterstitials.size(), 1u);
    ASSERT_TRUE(m_max->IsReady(sdk::AdUnit::Rewarded, ""));
    ASSERT_TRUE(m_max->IsReady(sdk::AdUnit::Interstitial, ""));

    // Both networks have a rewarded ad ready, so the choice shows preference and not mere
    // availability. For interstitials below the preference is the other way round.
    EXPECT_TRUE(W()->ShowRewardedVideoAd(101, 0, 0, 0));
    EXPECT_EQ(m_fallback->m_lstRewarded[0]->m_nShows, 1);
    EXPECT_EQ(m_max->CountCalls("show Rewarded"), 0);

    EXPECT_TRUE(W()->ShowInterstitialAd(203, 0, 0, 0));
    EXPECT_EQ(m_max->CountCalls("show Interstitial"), 1);
    EXPECT_EQ(m_fallback->m_lstInterstitials[0]->m_nShows, 0);
}

TEST_F(AdWrapperTest, AFallbackRewardedAdForTheControllerReportsRewardedOnly) {
    m_strSettings = kFallbackIds;
    Boot(true);
    m_h->StepSeconds(10);
    std::vector<AdsState> events, got;
    // AdsEvent is shared by all controllers and the handler captures a local by reference, so the
    // subscription has to end before the test returns.
    int sub = AdsController::AdsEvent.Subscribe(
        [&](AdsController*, AdsController::EventData e) { events.push_back(e.State); });
    ASSERT_TRUE(Ads().Show(101, [&](AdsState s) { got.push_back(s); }));
    m_h->StepSeconds(3);
    // No Close follows for an ad of the fallback network, neither to the callback nor to the
    // event. Code that waits for Close would wait in vain here.
    EXPECT_EQ(got, (std::vector<AdsState>{AdsState::Rewarded}));
    EXPECT_EQ(events, (std::vector<AdsState>{AdsState::Rewarded}));
    AdsController::AdsEvent.Unsubscribe(sub);
}

TEST_F(AdWrapperTest, ARewardActionRunsOnceForItsOwnAdOnlyAndIsCounted) {
    Boot(true);
    // Gets past the 6 s wait before the first load, so that a rewarded ad is ready.
    m_h->StepSeconds(7);
    int controllerPaid = 0, actionRuns = 0;
    // The controller's earlier request must not receive the action's reward.
    Ads().Show(101, [&](AdsState s) { controllerPaid += s == AdsState::Rewarded; });
    m_h->StepSeconds(10);
    ASSERT_EQ(controllerPaid, 1);
    // Read after the controller's own ad was counted, so the later +1 belongs to the action's ad
    // alone.
    int before = ZelIronSourceManager::GetTotalAdsCount();

    m_max->SetReady(sdk::AdUnit::Rewarded, true);
    W()->ShowRewardedCallback([&] { ++actionRuns; });
    // The two steps bracket the moment of payment: nothing at 1.15 s, done by 1.35 s. The long
    // step after them shows that the action is not run again.
    m_h->StepSeconds(1.15);
    EXPECT_EQ(actionRuns, 0);
    m_h->StepSeconds(0.2);
    EXPECT_EQ(actionRuns, 1) << "a quarter second after the reward";
    m_h->StepSeconds(10);
    EXPECT_EQ(actionRuns, 1);
    EXPECT_EQ(controllerPaid, 1);
    EXPECT_EQ(ZelIronSourceManager::GetTotalAdsCount(), before + 1);
    EXPECT_EQ(engine::Preferences::GetInt("sum_count_"), before + 1);

    // Not ready: the action waits, and the controller's next ad does not run it.
    m_max->SetReady(sdk::AdUnit::Rewarded, false);
    W()->ShowRewardedCallback([&] { ++actionRuns; });
    EXPECT_TRUE(W()->HasPendingRewardAction());
    m_max->SetReady(sdk::AdUnit::Rewarded, true);
    Ads().Show(101, [&](AdsState s) { controllerPaid += s == AdsState::Rewarded; });
    m_h->StepSeconds(3);
    // The controller's ad pays its own callback, raising controllerPaid to 2, while the waiting
    // action stays at its single earlier run.
    EXPECT_EQ(actionRuns, 1);
    EXPECT_EQ(controllerPaid, 2);

    // An action whose owner is gone is dropped.
    engine::GameObject* owner = engine::GameObject::Create("PuzzleScreen");
    m_max->SetReady(sdk::AdUnit::Rewarded, true);
    // The owner is passed along so that the wrapper can tell it is gone when the reward arrives.
    // The ad is already requested when the owner is destroyed.
    W()->ShowRewardedCallback([&] { ++actionRuns; }, owner);
    engine::GameObject::Destroy(owner);
    m_h->StepSeconds(3);
    EXPECT_EQ(actionRuns, 1);
}

TEST_F(AdWrapperTest, InterstitialsAreCountedAndTheCountGatesMilestoneSteps) {
    Boot(true);
    // Step 0 needs no ads at all, so it is met before the first show. Step 1 needs five: it is
    // refused for i = 1 to 4 and met at 5.
    EXPECT_TRUE(ZelIronSourceManager::isVideoCountMeet(0));
    for (int i = 1; i <= 5; ++i) {
        // Readiness is set by hand before each show, so the loop does not have to sit through
        // reload waits.
        m_max->SetReady(sdk::AdUnit::Interstitial, true);
        ASSERT_TRUE(W()->ShowInterstitialAd(0, 0, 0, 0));
        EXPECT_EQ(ZelIronSourceManager::isVideoCountMeet(1), i >= 5) << i;
    }
    EXPECT_EQ(engine::Preferences::GetInt("sum_count_"), 5);
    m_max->SetReady(sdk::AdUnit::Interstitial, false);
    EXPECT_FALSE(W()->ShowInterstitialAd(0, 0, 0, 0));
    // A refused show adds nothing, so the total stays at 5.
    EXPECT_EQ(ZelIronSourceManager::GetTotalAdsCount(), 5);
}

TEST_F(AdWrapperTest, TheInstallTimeIsStoredOnceAsUnixSecondsAndOldTextIsConverted) {
    testing_support::TempDir dir;
    // All three starts share this directory, which carries the preferences from one run to the
    // next.
    Boot(true, dir.Path());
    std::string stored = engine::Preferences::GetString("inst_time");
    EXPECT_EQ(stored, std::to_string(1767225600LL));
    EXPECT_NEAR(W()->GetInstallTimeSeconds(), 0.0, 0.1);
    EXPECT_EQ(m_analytics->m_lstCalls.size(), 2u) << "the analytics SDK starts at the first start";
    // Ends the first run by hand. The test framework calls TearDown once more at the end, which
    // closes the third run, so each Boot is paired with one TearDown.
    TearDown();

    // A later start, an hour on, counts from the stored moment.
    m_fnBeforeScene = [this] { m_h->Clock().SetNowMs((1767225600LL + 3600) * 1000); };
    Boot(true, dir.Path());
    EXPECT_EQ(engine::Preferences::GetString("inst_time"), stored);
    EXPECT_NEAR(W()->GetInstallTimeSeconds(), 3600.0, 1.0);
    TearDown();

    // A local date-time text written by an older build is read once and converted.
    m_fnBeforeScene = [] { engine::Preferences::SetString("inst_time", "12/31/2025 11:00:00 PM"); };
    Boot(true, dir.Path());
    // 11 PM is one hour before the midnight at which the fixture's clock starts, hence 3600 less.
    // The converted seconds replace the text under the same key.
    EXPECT_EQ(engine::Preferences::GetString("inst_time"), std::to_string(1767225600LL - 3600));
    EXPECT_NEAR(W()->GetInstallTimeSeconds(), 3600.0, 1.0);
}

TEST_F(AdWrapperTest, TheBannerStaysHiddenUntilShownAndTheRectangleNeedsItsLoad) {
    Boot(true);
    m_h->Step(3);
    engine::GameObject::DestroyImmediate(W()->gameObject());
    // Set before Ensure, so the new wrapper never gets a loaded rectangle.
    m_max->m_bMRecLoads = false;
    ZelIronSourceManager::Ensure();
    m_h->Step(3);
    EXPECT_TRUE(W()->isMaxBannerLoaded);
    EXPECT_FALSE(m_max->m_bBannerVisible);
    // With no rectangle loaded the request shows nothing, and it does not bring up the banner in
    // its place.
    W()->ShowMRecAds();
    EXPECT_FALSE(m_max->m_bBannerVisible);
    EXPECT_FALSE(m_max->m_bMRecVisible);
    // Hiding the rectangle hands the screen back to the banner. This happens even though the
    // rectangle was never visible and the banner had not been shown before.
    W()->HideMRecAds();
    EXPECT_TRUE(m_max->m_bBannerVisible);
    W()->HideMaxBanner();
    EXPECT_FALSE(m_max->m_bBannerVisible);
    W()->ShowBannerView(0, 0, 0, 0);
    EXPECT_TRUE(m_max->m_bBannerVisible);
}

TEST_F(AdWrapperTest, SdkSettingsKeepOnlyValuesOfTheRightForm) {
    engine::LogCapture log;
    std::string key86(86, 'a');
    auto s = monetization::SdkSettings::FromJsonText(
        R"({"mediation_sdk_key": ")" + key86 + R"(", "mediation_rewarded_id": "0123456789abcdef",
            "mediation_interstitial_id": "0123456789ABCDEF", "attribution_dev_key": "short",
            "analytics_api_key": "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"})");
    // Each field is checked on its own, so rejected neighbours do not cost the good values.
    // Accepted here are 86 characters for the mediation key, 16 lower-case hex digits for a unit
    // id and 32 characters for the analytics key.
    EXPECT_EQ(s.mediationSdkKey, key86);
    EXPECT_EQ(s.maxRewardID, "0123456789abcdef");
    EXPECT_EQ(s.maxInterstitalID, "") << "upper-case hex is not a unit id";
    EXPECT_EQ(s.attributionDevKey, "");
    EXPECT_EQ(s.analyticsApiKey, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    EXPECT_FALSE(log.ContainsSubstring("0123456789ABCDEF")) << "values are never logged";
    // The warning names the rejected setting, which is enough to find it without printing its
    // value.
    EXPECT_TRUE(log.ContainsSubstring("mediation_interstitial_id"));
    // Text that cannot be parsed gives empty settings rather than an exception.
    EXPECT_TRUE(monetization::SdkSettings::FromJsonText("not json").mediationSdkKey.empty());
}

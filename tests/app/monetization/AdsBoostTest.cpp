// The advertising boost: its values with the science bonuses, the window
// extension and cap, the watch-ad window 107 and the interstitial triggers.
#include <gtest/gtest.h>

#include "core/boot/Controllers.h"
#include "engine/Seam.h"
#include "progression/Seams.h"
#include "core/config/Configures.h"
#include "core/model/VyUtils.h"
#include "engine/UI.h"
#include "harness/Harness.h"
#include "monetization/AdsController.h"
#include "monetization/AdsManager.h"
#include "monetization/UIAds.h"
#include "progression/ScienceTree.h"
#include "field/VuvArIru.h"
#include "world/Boosts.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Planet.h"
#include "world/WorldFixtures.h"

using monetization::AdsManager;

namespace {

// Runs the ad boost in a booted main scene with a scripted clock and checks its numbers, its
// window and the ad triggers. The fixture writes a save, boots the harness from it and keeps
// copies of the ad and system tables, so a test may rewrite them and TearDown puts them back.
// ScienceOverride feeds chosen bonuses into the boost formulas, while SetRow fixes their base
// values. The other tests move time through the harness, so what they expect depends on how far
// they have stepped. kT is in seconds and is multiplied by 1000 for the harness clock.
constexpr int64_t kT = 1767225600;

// Science values by effect type for the boost's three bonuses.
struct ScienceOverride {
    std::map<int, float> values;
    // The game's progression seam with the science values replaced.
    struct Fake : progression::ProgressionForCore {
        ScienceOverride* owner = nullptr;
        // Answers just for link 2 with para 0. Any other query, or a type missing from the map,
        // gives 0, which the boost formulas take as no bonus.
        float ScienceValue(int link, int type, int para) override {
            if (link != 2 || para != 0) return 0.0f;
            auto it = owner->values.find(type);
            return it == owner->values.end() ? 0.0f : it->second;
        }
    } fake;
    // Declared after fake, so it is built once fake exists and destroyed before it; the installed
    // pointer never outlives its object.
    engine::ScopedSeam<core::ProgressionSeam> install{&fake};
    ScienceOverride() { fake.owner = this; }
};

// Returns the centre of the first reachable button whose path contains the given part. With no
// match both coordinates are -1, so callers check x >= 0 before tapping.
engine::Vec2 ButtonCentre(const std::string& pathPart) {
    for (const auto& b : engine::EventSystem::ReachableButtons())
        if (b.m_strPath.find(pathPart) != std::string::npos) return b.m_vCentre;
    return {-1, -1};
}

class AdsBoostTest : public ::testing::Test {
public:
    void SetUp() override {
        world_test::LoadTables();
        // The copies are taken after the tables load and before a test can change them, so
        // TearDown restores the loaded values.
        m_savedAds = core::Configures::ads;
        m_savedSys = core::Configures::sys;
        ASSERT_TRUE(world_test::WriteSave(m_dir.Path(), world_test::FixtureSave(100.0, kT)));
        testing_support::HarnessOptions opt;
        opt.m_strDataDir = m_dir.Path();
        opt.m_nStartUnixMs = kT * 1000;
        m_h = std::make_unique<testing_support::Harness>(opt);
        // The controller is a shared instance, so counts left by an earlier test are cleared
        // before the scene starts. The exact counts expected for points 102 and 203 depend on
        // this.
        monetization::AdsController::Instance().Reset();
        ASSERT_TRUE(m_h->Boot("MainScene"));
        m_h->Step(3);
        m_map = world::MapManager::GetInstance();
        ASSERT_NE(m_map, nullptr);
        ASSERT_NE(m_map->GetCurDistrict(), nullptr);
    }
    void TearDown() override {
        // The harness goes first, so the running scene is gone before the tables it reads are
        // swapped back.
        m_h.reset();
        core::Configures::ads = m_savedAds;
        core::Configures::sys = m_savedSys;
        monetization::AdsController::Instance().Reset();
    }
    // Leaves the promote row as the sole entry of the ads table, so the boost can't pick up values
    // from the loaded one. Times are in seconds.
    void SetRow(int effectTime, int effect, int maxTime) {
        core::Configures::ads.clear();
        core::AdsCfg row;
        row.id = AdsManager::ADS_PROMOTE_CFG_ID;
        row.effectTime = effectTime;
        row.effect = effect;
        row.maxTime = maxTime;
        core::Configures::ads.Add(row.id, row);
    }
    int64_t Now() const { return m_h->Clock().NowUnixMs() / 1000; }

    // Declared before the harness, which runs on a save in this directory, so the directory is
    // destroyed after it.
    testing_support::TempDir m_dir;
    std::unique_ptr<testing_support::Harness> m_h;
    world::MapManager* m_map = nullptr;
    core::CfgDict<int, core::AdsCfg> m_savedAds;
    core::SystemCfg m_savedSys;
};

}  // namespace

TEST_F(AdsBoostTest, BoostValuesCarryTheScienceBonusesTruncatedTowardZero) {
    ScienceOverride science;
    SetRow(1800, 1, 3600);
    EXPECT_EQ(AdsManager::GetAdsTimeMax(), 3600);
    EXPECT_EQ(AdsManager::GetAdsEffectTime(), 1800);
    // An effect of 1 means one extra share of income: 1 + 1 = 2.
    EXPECT_FLOAT_EQ(AdsManager::GetAdsPromote(), 2.0f);
    science.values[world::SkillPointType::AdsEffectQuantityAdd] = 0.5f;
    // The quantity bonus stretches the longest window: 3600 x 1.5 = 5400.
    EXPECT_EQ(AdsManager::GetAdsTimeMax(), 5400);
    SetRow(1800, 1, 100);
    science.values[world::SkillPointType::AdsEffectQuantityAdd] = 0.3333f;
    // 100 x 1.3333 = 133.33, and the fraction is dropped.
    EXPECT_EQ(AdsManager::GetAdsTimeMax(), 133);
    science.values[world::SkillPointType::AdsEffectDurationAdd] = 0.25f;
    // The duration bonus acts on a single ad's time: 1800 x 1.25 = 2250. The quantity bonus is
    // still set and must not leak into it.
    EXPECT_EQ(AdsManager::GetAdsEffectTime(), 2250);
    science.values[world::SkillPointType::AdsEffectCoinAdd] = 0.2f;
    // The coin bonus multiplies the whole factor, (1 + 1) x 1.2 = 2.4; applied to the extra share
    // alone it would give 2.2.
    EXPECT_FLOAT_EQ(AdsManager::GetAdsPromote(), 2.4f);
}

TEST_F(AdsBoostTest, EachAdExtendsTheWindowUpToItsCapFromNow) {
    SetRow(1800, 1, 3600);
    world::District* t = m_map->GetCurDistrict();
    // Read once; the clock is not stepped between the three calls, so all ends are measured from
    // the same moment.
    int64_t now = Now();
    t->ProcessAdsPromote();
    EXPECT_EQ(t->GetAdsEndTimeStamp() - now, 1800);
    t->ProcessAdsPromote();
    EXPECT_EQ(t->GetAdsEndTimeStamp() - now, 3600);
    // A third 1800 would make 5400, but the end may lie at most 3600 past the present.
    t->ProcessAdsPromote();
    EXPECT_EQ(t->GetAdsEndTimeStamp() - now, 3600) << "still an hour from now";
}

TEST_F(AdsBoostTest, TheWatchAdWindowBoostsTheCurrentTrackAndItsCoinsPerSecondRise) {
    world::District* t11 = m_map->GetCurDistrict();
    world::District* t12 = m_map->GetTrackById(12);
    ASSERT_NE(t12, nullptr);
    // Lets a game tick compute the income first, so the value kept for comparison is not zero.
    m_h->StepSeconds(1.1);
    const double cpsBefore = t11->GetCPS();
    ASSERT_GT(cpsBefore, 0);
    auto* w = monetization::UIAds::Find();
    ASSERT_NE(w, nullptr);
    w->OpenAdsMain();
    m_h->Step(2);
    EXPECT_EQ(w->_txtTitle.Get()->GetText(), core::Configures::GetInfo(10052));
    engine::Vec2 at = ButtonCentre("UI_Ads_Main/Container/Panel/BtnWatchAds");
    ASSERT_GE(at.x, 0) << "the watch-ad button can be reached";
    int64_t tapAt = Now();
    m_h->Tap(at);
    // The ad is still running 1.1 seconds after the tap and has ended by 1.4, so the two steps
    // enclose the moment the boost starts.
    m_h->StepSeconds(1.1);
    EXPECT_EQ(t11->GetAdsStartTimeStamp(), 0) << "nothing before the ad ends";
    m_h->StepSeconds(0.3);
    ASSERT_GT(t11->GetAdsStartTimeStamp(), 0);
    // The boost counts from the ad's end, not from the tap, hence the added 1.25. The tolerance
    // also covers Now() dropping the milliseconds.
    EXPECT_NEAR((double)(t11->GetAdsEndTimeStamp() - tapAt), AdsManager::GetAdsEffectTime() + 1.25, 1.5);
    EXPECT_EQ(t12->GetAdsStartTimeStamp(), 0) << "the planet has locked tracks: only the current one";
    m_h->StepSeconds(1.1);  // the next game tick recomputes the income
    EXPECT_NEAR(t11->GetCPS(), cpsBefore * AdsManager::GetAdsPromote(), 1e-9 * cpsBefore);
    EXPECT_GT(t11->GetAdsLeftTime(), AdsManager::GetAdsEffectTime() - 5);
    // The window shows the time left against the longest window.
    const std::string total = w->_txtTotalLeftTime.Get()->GetText();
    EXPECT_NE(total.find(" / "), std::string::npos) << total;
    EXPECT_GT(w->_imgProgressBar.Get()->m_fFillAmount, 0.0f);
    // One watched ad is counted once, under point 102.
    EXPECT_EQ(monetization::AdsController::Instance().GetCount(102), 1);
    w->CloseAdsMain();
    EXPECT_FALSE(w->IsVisible());
}

TEST_F(AdsBoostTest, InterstitialTriggersNeedTheLevelTheIntervalAndTheDraw) {
    auto* mgr = AdsManager::GetInstance();
    ASSERT_NE(mgr, nullptr);
    auto& sys = core::Configures::sys;
    world::District* t = m_map->GetCurDistrict();
    // Below the unlock level neither 201 nor 202 plays.
    sys.interstitialCommon_unlockTriggerLevel = t->GetLevel() + 1;
    EXPECT_FALSE(mgr->CheckIfPlayInsertScreen_UnockNewLevel());
    EXPECT_FALSE(mgr->CheckIfPlayInsertScreen_CloseVuvarIru());
    // A level equal to the threshold is enough.
    sys.interstitialCommon_unlockTriggerLevel = t->GetLevel();
    // 202: the first call passes, then once per interval.
    sys.interstitialCommon_unlockTriggerInterval = 180;
    EXPECT_TRUE(mgr->CheckIfPlayInsertScreen_UnockNewLevel());
    EXPECT_FALSE(mgr->CheckIfPlayInsertScreen_UnockNewLevel());
    m_h->Clock().AdvanceMs(179 * 1000);
    EXPECT_FALSE(mgr->CheckIfPlayInsertScreen_UnockNewLevel());
    // Makes exactly 180 seconds since the play that passed, so the limit itself passes. The
    // refusals at 0 and 179 seconds did not restart the interval, or this one would fail too.
    m_h->Clock().AdvanceMs(1000);
    EXPECT_TRUE(mgr->CheckIfPlayInsertScreen_UnockNewLevel());
    // 201: its rate 0 and 100 decide; an empty rate list turns it off with a log line.
    sys.interstitialCommon_closeFactoryTriggerRate = {100};
    // Passes at the same clock time as the 202 check just above, so 201 does not wait for the
    // interval of 202.
    EXPECT_TRUE(mgr->CheckIfPlayInsertScreen_CloseVuvarIru());
    sys.interstitialCommon_closeFactoryTriggerRate = {};
    EXPECT_FALSE(mgr->CheckIfPlayInsertScreen_CloseVuvarIru());
    EXPECT_TRUE(m_h->Logs().ContainsSubstring("closeFactoryTriggerRate is empty"));
    // 203 plays whenever its point allows; each play is counted on the point.
    core::VyUtils::SeedRandom(3);
    int before = monetization::AdsController::Instance().GetInterstitialsShown();
    for (int i = 0; i < 10; ++i) {
        mgr->PlayInsertScreenAds(203);
        // Gives each ad time to end before the next try.
        m_h->StepSeconds(1.5);
    }
    int shown = monetization::AdsController::Instance().GetInterstitialsShown() - before;
    const core::AdsPointCfg* row = core::Configures::adsPoint.Find(203);
    ASSERT_NE(row, nullptr);
    EXPECT_GT(shown, 0);
    EXPECT_LE(shown, row->maxTimesPerGame) << "the run cap of point 203 holds";
    // Equals the difference counted above because the point started from zero in SetUp.
    EXPECT_EQ(monetization::AdsController::Instance().GetCount(203), shown);
}

TEST_F(AdsBoostTest, TheFreeVehicleOfferRollsItsPointOnceAndThenStands) {
    auto* shop = field::VuvArIru::GetInstance();
    ASSERT_NE(shop, nullptr);
    world::District* t = m_map->GetCurDistrict();
    t->UpdateTrackLevel(5, true);  // a level whose free vehicle is above level 0
    m_h->Step(2);
    // Set to the track's present level, so the level condition is just met.
    core::Configures::sys.freeVehicle_upgradeUnlockLevel = t->GetLevel();
    // Point 103 at a rate of 50: a roll on every tick would switch the offer on and off.
    auto saved = core::Configures::adsPoint;
    core::Configures::adsPoint.clear();
    for (const auto& [id, row] : saved) {
        core::AdsPointCfg r = row;
        if (id == 103) r.rate = 50;
        core::Configures::adsPoint.Add(id, r);
    }
    shop->SetLastFreeTime(t->GetId(), core::DateTime::Now() - core::TimeSpan::FromSeconds((int64_t)3600));
    core::VyUtils::SeedRandom(11);
    int ticks = 0;
    // FreeAutoLoop is called directly, without stepping the clock, so each turn is one roll. The
    // bound of 200 ends the loop if no roll ever passes.
    while (!shop->m_bHasFreeAuto && ticks < 200) {
        shop->FreeAutoLoop();
        ++ticks;
    }
    ASSERT_TRUE(shop->m_bHasFreeAuto) << "some roll passes";
    // With a rate of 50, a new roll per tick could hardly pass 100 times in a row, so an offer
    // that stands shows the roll is not repeated.
    for (int i = 0; i < 100; ++i) {
        shop->FreeAutoLoop();
        ASSERT_TRUE(shop->m_bHasFreeAuto) << "tick " << i;
    }
    // TearDown restores the ads and sys tables but not adsPoint, so the test puts it back itself.
    core::Configures::adsPoint = saved;
}

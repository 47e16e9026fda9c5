// The map in the running main scene (headless, fake clock, save fixtures):
// start-up offline offer and its collection, settling the time away exactly
// once across pauses and restarts, unlocking, prestige and money events.
#include <cstdlib>
#include <optional>
#include <gtest/gtest.h>

#include "field/MoneyTrigger.h"

#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/VyUtils.h"
#include "core/model/WorkerInfo.h"
#include "core/services/AccountSystem.h"
#include "devtools/Cheat.h"
#include "monetization/AdsManager.h"
#include "engine/Object.h"
#include "harness/Harness.h"
#include "world/Boosts.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/OfflineManager.h"
#include "world/Planet.h"
#include "world/UIOfflineProfit.h"
#include "core/services/AudioManager.h"
#include "core/services/OrbelMath.h"
#include "core/ui/UIEffectMain.h"
#include "core/ui/UIManager.h"
#include "engine/Audio.h"
#include "engine/UI.h"
#include "progression/ItemSystem.h"
#include "world/WorldFixtures.h"

using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::TempDir;
using world::MapManager;
using namespace world_test;

namespace {

constexpr int64_t kT = 1767225600;  // 2026-01-01 00:00 UTC, Unix seconds

// Share of on-screen income paid for time away. It is read from the loaded configuration on each
// call, so LoadTables must have run before a test uses it.
double Rate() { return core::Configures::sys.offlineCommon_offlineRate; }

// Relative comparison for computed money: the tolerance is one billionth of b plus a fixed 1e-9.
// For b = 7200 that is about 7.2e-6, and for b = 0 the fixed part still allows a rounding error. b
// is evaluated twice, so pass only expressions without side effects.
#define EXPECT_REL(a, b) EXPECT_NEAR((a), (b), std::abs((double)(b)) * 1e-9 + 1e-9)

// One player's game on a private data directory. dir is declared before h, so the harness is
// destroyed first and its directory still exists while it shuts down. Booting the same Game again
// models a restart on the same files.
struct Game {
    TempDir dir;
    std::unique_ptr<Harness> h;

    // Starts the main scene at startSec. A non-null save is written into the directory first; null
    // leaves the files as the previous run left them, which is how the restart tests load what
    // Quit stored. The ASSERT macros need the void return type and end only this function.
    void Boot(int64_t startSec, const engine::Json* save) {
        HarnessOptions opt;
        opt.m_nStartUnixMs = startSec * 1000;
        opt.m_strDataDir = dir.Path();
        // The old harness must go before the save is written and before the new one is built.
        // Without this line make_unique would construct the second game while the first is still
        // alive.
        h.reset();
        if (save) {
            ASSERT_TRUE(WriteSave(dir.Path(), *save));
        }
        h = std::make_unique<Harness>(opt);
        ASSERT_TRUE(h->Boot("MainScene"));
        h->Step(1);
        ASSERT_NE(Map(), nullptr);
        ASSERT_NE(Map()->GetCurDistrict(), nullptr);
    }
    MapManager* Map() const { return MapManager::GetInstance(); }
    // Returns null for an unknown id, while Planet below dereferences the lookup directly and so
    // needs an id that is in the dictionary.
    world::District* Track(int id) const { return Map()->GetTrackDic().Find(id) ? *Map()->GetTrackDic().Find(id) : nullptr; }
    world::Planet* Planet(int id) const { return *Map()->GetPlanetDic().Find(id); }
};

}  // namespace

TEST(MapTest, StartUpOffersTheTimeAwayAndCollectingPaysExactlyThat) {
    LoadTables();
    Game g;
    // The first argument becomes planet 1's coins and the second is the time the player was last
    // there, so this game starts after two hours away.
    engine::Json save = FixtureSave(100.0, kT - 7200);
    g.Boot(kT, &save);
    auto* om = world::OfflineManager::GetInstance();
    ASSERT_NE(om, nullptr);
    EXPECT_EQ(g.Map()->GetCurDistrict()->GetId(), 11);
    ASSERT_TRUE(om->IsOfferShowing());
    // The first frame runs before the start step: the absence is 7200 s and a frame.
    EXPECT_NEAR(om->GetOfferTimeElapse(), 7200, 0.05);
    // Built from the elapsed time the offer itself reports rather than from 7200, because the boot
    // frame adds a fraction of a second that the relative tolerance would not absorb.
    double expected = Cps11() * Rate() * om->GetOfferTimeElapse();
    EXPECT_REL(om->GetOfflineGain(), expected);
    EXPECT_REL(g.Track(11)->GetCurGainToCollect(), expected);
    // Only a lower bound for track 12: it is not the current track, and ticks may already have
    // added income to it. The factor just below 1 absorbs rounding.
    EXPECT_GE(g.Track(12)->GetCurGainToCollect(), Cps12() * Rate() * 7200 * (1 - 1e-9));

    double coins = g.Planet(1)->GetCoin();
    // The lap counter keeps adding up, so only the difference between two readings tells how much
    // the vehicles earned during the steps.
    double laps0 = field::MoneyTrigger::GetInstance()->GetLapCoins();
    om->OnClickButton_Close();
    EXPECT_FALSE(om->IsOfferShowing());
    // Closing hides the offer at once but the money arrives after a delay. Stepping 2 s passes
    // that delay, so the balance is checked both before and after payment.
    EXPECT_DOUBLE_EQ(g.Planet(1)->GetCoin(), coins) << "paid 1.7 s later";
    g.h->StepSeconds(2);
    double laps = field::MoneyTrigger::GetInstance()->GetLapCoins() - laps0;  // the running vehicles' laps
    EXPECT_REL(g.Planet(1)->GetCoin(), coins + expected + laps);
    EXPECT_EQ(g.Track(11)->GetCurGainToCollect(), 0.0);
    // Collecting a second time must find the gain already emptied; otherwise the balance would
    // rise by the expected amount again.
    om->DoCollect(1.0f);  // nothing left on offer
    EXPECT_REL(g.Planet(1)->GetCoin(), coins + expected + laps);
}

// A casting coin administrator does not count in the gain of an absence,
// whether the track was left by a pause (offline) or by a quit (a restart
// finds it online): the same two hours pay the same.
TEST(MapTest, CastingAdministratorIsLeftOutOfTheOfflineGainOnBothPaths) {
    LoadTables();
    Game g;
    engine::Json save = FixtureSave(0.0, kT);
    g.Boot(kT, &save);
    auto* t11 = g.Track(11);
    auto worker = std::make_shared<core::WorkerInfo>();
    worker->m_nId = 102;  // coin administrator
    worker->SetStatus(core::WorkStatus::Casting);
    // The casting period runs from a minute before kT to a day after it, so the worker is in the
    // middle of casting at the moment the income is computed.
    worker->SetStatusStartTime(core::VyUtils::Timestamp2DateTime(kT - 60));
    worker->SetStatusEndTime(core::VyUtils::Timestamp2DateTime(kT + 86400));
    worker->SetUsing(true);
    t11->GetModelTrackInfo()->AddWorker(worker);
    ASSERT_FALSE(t11->IsOffline());
    const core::DateTime now = core::VyUtils::Timestamp2DateTime(kT);
    const double withAdmin = t11->CalculateDPS(now);
    // Switching only the using flag gives the income with and without the administrator on the
    // same track at the same instant, so nothing else can explain the difference.
    worker->SetUsing(false);
    const double plain = t11->CalculateDPS(now);
    worker->SetUsing(true);
    // Guards the test itself: if the worker did not raise the income noticeably, the comparisons
    // below would pass even when the administrator was counted.
    ASSERT_GT(withAdmin, plain * 1.2) << "the administrator raises the income on screen";

    // The absence is given directly as a start time, so the two-hour gain can be computed twice
    // without restarting the game.
    const core::DateTime start = core::VyUtils::Timestamp2DateTime(kT - 7200);
    // Must be computed before DoOffLine, while the track is still online, since that is the state
    // a restart finds. The second call then covers the paused state with the same start.
    const double afterQuit = t11->CalculateOfflineGain(start, nullptr);
    t11->DoOffLine();
    const double afterPause = t11->CalculateOfflineGain(start, nullptr);
    EXPECT_REL(afterQuit, afterPause);
    // Two hours and the boot frame, without the administrator's factor.
    EXPECT_NEAR(afterPause, plain * Rate() * 7200, plain * Rate() * 0.1);
}

TEST(MapTest, CollectingAfterARewardedAdPaysTheAdMultiplier) {
    LoadTables();
    Game g;
    engine::Json save = FixtureSave(100.0, kT - 3600);
    g.Boot(kT, &save);
    auto* om = world::OfflineManager::GetInstance();
    ASSERT_TRUE(om->IsOfferShowing());
    // Gain, balance and lap counter are read while the offer is still open, because the payment
    // changes them.
    double gain = om->GetOfflineGain();
    double coins = g.Planet(1)->GetCoin();
    double laps = field::MoneyTrigger::GetInstance()->GetLapCoins();
    om->OnClickButton_CollectByWatchAds();
    om->OnClickButton_CollectByWatchAds();  // a second tap during the ad changes nothing
    // The ad and the payment delay add up to 2.95 s, so 4 s covers both. A payment made twice
    // would show up as an extra multiple of the gain.
    g.h->StepSeconds(4);                      // 1.25 s ad, then 1.7 s
    EXPECT_FALSE(om->IsOfferShowing());
    laps = field::MoneyTrigger::GetInstance()->GetLapCoins() - laps;  // the running vehicles' laps
    EXPECT_REL(g.Planet(1)->GetCoin(), coins + gain * world::OfflineManager::GetAdsPromote() + laps);
}

TEST(MapTest, TwoPauseResumeCyclesWithinASecondPayNothingExtra) {
    LoadTables();
    Game g;
    engine::Json save = FixtureSave(100.0, kT);
    g.Boot(kT, &save);
    // Closed here so that the last check of this test can only see an offer raised by the two
    // resumes.
    world::OfflineManager::GetInstance()->CloseOfflineProfitMain();  // the start-up offer
    g.h->StepSeconds(2);
    auto* t12 = g.Track(12);
    auto* t11 = g.Track(11);
    double g0 = t12->GetCurGainToCollect();
    // The time up to which track 12 has been settled. Comparing money against the movement of this
    // stamp, not against the frames stepped, keeps the check independent of when the tick last
    // ran.
    core::DateTime p0 = t12->GetPaidThrough();
    double c0 = t11->GetCurGainToCollect();
    for (int i = 0; i < 2; ++i) {
        g.h->Pause();
        // Twelve frames are 0.2 s of wall-clock time. The clock goes on while the game stands
        // still, and that span is what Resume has to settle.
        g.h->Step(12);  // paused frames: no game time, no tick
        g.h->Resume();
        g.h->Step(12);
    }
    g.h->StepSeconds(3);
    double g1 = t12->GetCurGainToCollect();
    // The steps cover about 3.8 s: two cycles of 0.2 s paused and 0.2 s running, then 3 s. If a
    // resume and a tick both paid the same span, the gain would exceed the rate times this figure.
    double paidSeconds = (t12->GetPaidThrough() - p0).TotalSeconds();
    EXPECT_GT(paidSeconds, 3.0);
    EXPECT_REL(g1 - g0, Cps12() * Rate() * paidSeconds) << "every second paid once";
    // The current track earned offline only for the two paused spans (0.2 s each).
    EXPECT_LE(t11->GetCurGainToCollect() - c0, Cps11() * Rate() * 0.41);
    EXPECT_FALSE(world::OfflineManager::GetInstance()->IsOfferShowing()) << "away less than the offline time";
}

TEST(MapTest, QuitAndRestartSettleTheAbsenceOnce) {
    LoadTables();
    Game g;
    engine::Json save = FixtureSave(100.0, kT);
    g.Boot(kT, &save);
    g.h->StepSeconds(5);
    g.h->Quit();
    // The old scene stays readable after Quit because the harness is only destroyed by the next
    // Boot. The value must be taken here, before that happens.
    double saved12 = g.Track(12)->GetCurGainToCollect();
    int64_t quitMs = g.h->Clock().NowUnixMs();
    // Integer division drops the milliseconds, so a quit 5400 ms after kT would give kT + 5. The
    // restart below is also set in whole seconds.
    int64_t stamp = quitMs / 1000;

    g.Boot(quitMs / 1000 + 3600, nullptr);
    auto* t12 = g.Track(12);
    // Measures the absence by how far the settled time moved past the quit. The one-second
    // tolerance below leaves room for the dropped milliseconds and the boot frame.
    double away = (t12->GetPaidThrough() - core::DateTime::FromUnixSeconds(stamp)).TotalSeconds();
    EXPECT_NEAR(away, 3600, 1.0);
    double afterFirst = t12->GetCurGainToCollect();
    // Idle ticks may have run on the first frame; compare against what was paid through.
    EXPECT_REL(afterFirst, saved12 + Cps12() * Rate() * away);

    g.h->Quit();
    int64_t quit2 = g.h->Clock().NowUnixMs();
    double saved2 = g.Track(12)->GetCurGainToCollect();
    g.Boot(quit2 / 1000, nullptr);  // restarted at once: nothing more to pay
    // The restart time is cut to the whole second, so it can lie slightly before the quit. The
    // tolerance of 1.1 s of income covers that and the boot frame, but would not hide the first
    // hour being paid again.
    EXPECT_NEAR(g.Track(12)->GetCurGainToCollect(), saved2, Cps12() * Rate() * 1.1);
}

TEST(MapTest, UnlockingTracksAndPlanets) {
    LoadTables();
    Game g;
    engine::Json save = FixtureSave(0.0, kT);
    g.Boot(kT, &save);
    engine::Audio::ClearHistory();  // the sounds of this game only, whatever ran before
    auto* map = g.Map();
    auto& logs = g.h->Logs();
    auto name = [](int track) { return core::Configures::track.Find(track)->name; };

    // Tracks open in order: 14 is refused because 13 is still locked, and the message names 13,
    // the track to open first.
    map->UnLockDistrict(1, 14);
    EXPECT_EQ(map->GetLastMsgId(), 12005);
    EXPECT_TRUE(logs.ContainsSubstring(core::Configures::GetInfo(12005, name(13))));
    // Track 12 is already open, which has its own message. Track 13 is next in order but the
    // balance is 0, so the call after this one is refused for lack of coins.
    map->UnLockDistrict(1, 12);
    EXPECT_EQ(map->GetLastMsgId(), 11007);
    map->UnLockDistrict(1, 13);
    EXPECT_EQ(map->GetLastMsgId(), 12003);
    EXPECT_FALSE(g.Track(13)->IsUnlocked());

    // Counts the history entries that contain the clip name, so an entry may carry other text
    // around it. Each later check expects the running total, not the number since the last check.
    auto unlockSounds = [] {
        std::string clip = core::AudioManager::ClipName(core::AudioManager::eSe_New::JieSuoSaiDaoHuoDaLu);
        int n = 0;
        for (const std::string& e : engine::Audio::History())
            if (e.find(clip) != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(unlockSounds(), 0) << "a refused unlock plays nothing";

    double cost = core::Configures::track.Find(13)->unlockCost;
    // Having exactly the price must be enough. No frame is stepped before the balance is read, so
    // no lap income can disturb the exact zero.
    g.Planet(1)->SetCoin(cost);  // exactly enough
    map->UnLockDistrict(1, 13);
    EXPECT_EQ(map->GetLastMsgId(), 10011);
    EXPECT_EQ(unlockSounds(), 1);
    EXPECT_TRUE(g.Track(13)->IsUnlocked());
    EXPECT_EQ(g.Planet(1)->GetCoin(), 0.0);
    EXPECT_EQ(map->GetCurDistrict()->GetId(), 13);
    // Unlocking also moves the player to the new track, both on the map and in the user record.
    EXPECT_EQ(core::Models::GetInstance()->GetUserInfo()->GetCurTrackId(), 13);

    map->UnLockPlanet(2);
    EXPECT_EQ(map->GetLastMsgId(), 12004) << "planet 1 still has locked tracks";

    // The first planet has no previous planet: refused, nothing changes.
    logs.Clear();
    EXPECT_EQ(map->GetPrevPlanetId(1), -1);
    EXPECT_TRUE(logs.Contains("invalid prev id!!"));
    // Planet 1 is marked locked for one call only, to try unlocking a planet that has no
    // predecessor to pay from. It is reopened afterwards because the rest of the test uses it as
    // an open planet.
    g.Planet(1)->GetModelPlanet()->SetLockState(true);
    map->UnLockPlanet(1);
    EXPECT_EQ(map->GetLastMsgId(), 12004);
    g.Planet(1)->GetModelPlanet()->SetLockState(false);

    // Opens the remaining tracks directly, without price or sound. With 13 bought above, all of
    // planet 1 is now open, so the refusal of planet 2 changes from locked tracks to missing
    // coins.
    for (int t : {14, 15, 16}) g.Track(t)->DoUnlock();
    map->UnLockPlanet(2);
    EXPECT_EQ(map->GetLastMsgId(), 12003);
    double planetCost = core::Configures::planet.Find(2)->unlockCost;
    g.Planet(1)->SetCoin(planetCost);
    // Planet 2's own balance is recorded to show that the price comes out of planet 1 and that the
    // new planet's coins are not touched.
    double coins2 = g.Planet(2)->GetCoin();
    map->UnLockPlanet(2);
    EXPECT_TRUE(g.Planet(2)->IsUnlocked());
    EXPECT_TRUE(g.Track(21)->IsUnlocked());
    EXPECT_EQ(g.Planet(1)->GetCoin(), 0.0) << "paid in the previous planet's coins";
    EXPECT_EQ(g.Planet(2)->GetCoin(), coins2);
    EXPECT_EQ(map->GetCurDistrict()->GetId(), 21);
    // One sound for track 13 and one for planet 2; its first track opens along with it without
    // adding a third.
    EXPECT_EQ(unlockSounds(), 2);
    map->UnLockPlanet(2);  // already open: no second payment
    EXPECT_EQ(g.Planet(1)->GetCoin(), 0.0);
    EXPECT_EQ(unlockSounds(), 2);
}

TEST(MapTest, PrestigeRebuildsTheTrackRecord) {
    LoadTables();
    Game g;
    engine::Json save = FixtureSave(0.0, kT);
    g.Boot(kT, &save);
    auto* t11 = g.Track(11);
    auto* row = t11->GetModelTrackInfo();
    double cost = t11->GetPrestigeCost();
    ASSERT_GT(cost, 0);

    // The save starts with 0 coins, so this attempt must leave the rebuild count and the three
    // vehicles as they were.
    t11->DoPrestige();
    EXPECT_EQ(row->GetRebuild(), 0) << "not enough coins";
    EXPECT_EQ(row->GetAutomobiles().size(), 3u);

    // From here to the balance below, the record is filled with values that differ from a fresh
    // track, so that each reset checked later is visible.
    auto worker = std::make_shared<core::WorkerInfo>();
    worker->m_nId = 101;
    row->AddWorker(worker);
    row->SetWorkerBuyCount(1);
    row->SetAutomobileBuyCountWithId(1101, 4);
    auto lock = std::make_shared<core::EnergyLockInfo>();
    lock->SetStatus(core::EnergyLockStatus::unlocking);
    lock->SetWatchAdsUseTims(2);
    row->GetEnergyLockInfos().Set(5, lock);
    t11->SetCurGainToCollect(50);
    row->SetLv(4);
    // Five coins more than the price: the 5 left over show that prestige takes exactly its cost
    // and does not clear the balance.
    g.Planet(1)->SetCoin(cost + 5);

    t11->DoPrestige();
    EXPECT_EQ(row->GetRebuild(), 1);
    EXPECT_DOUBLE_EQ(g.Planet(1)->GetCoin(), 5);
    EXPECT_TRUE(row->GetAutomobiles().empty());
    EXPECT_TRUE(row->GetWorkers().empty());
    EXPECT_TRUE(row->GetWorkerHistory().empty());
    EXPECT_EQ(row->GetWorkerBuyCount(), 0);
    EXPECT_EQ(row->GetAutomobileBuyCountWithId(1101), 0);
    // The purchase counts are not just emptied: the table again has one entry for each configured
    // vehicle, with 1101 back at 0.
    EXPECT_EQ(row->GetAutomobileBuyCounts().size(), core::Configures::automobile.size());
    // The test still holds the same lock object it put into the record, so this check requires
    // prestige to reset that object in place. Replacing the entry with a new one would leave this
    // object at unlocking with 2 ads.
    EXPECT_EQ(lock->GetStaus(), core::EnergyLockStatus::can_not_operate);
    EXPECT_EQ(lock->GetWatchAdsUseTims(), 0);
    EXPECT_EQ(t11->GetCurGainToCollect(), 0.0);
    EXPECT_EQ(row->GetLv(), 1);
    EXPECT_FLOAT_EQ(t11->GetTrackPromote(-1), 2.0f) << "multiple of step 1 is 1";

    // At the highest prestige count with far more coins than needed, the only reason left to
    // refuse is the limit. The balance must stay untouched, and the reason code for this case is
    // 1.
    row->SetRebuild(world::Boosts::MaxPrestigeTimes(11));
    g.Planet(1)->SetCoin(1e30);
    t11->DoPrestige();
    EXPECT_EQ(row->GetRebuild(), world::Boosts::MaxPrestigeTimes(11));
    EXPECT_EQ(g.Planet(1)->GetCoin(), 1e30);
    int code = 0;
    EXPECT_FALSE(t11->GetIsCanPrestige(code));
    EXPECT_EQ(code, 1);
}

TEST(MapTest, CoinEventsAreRaisedAfterTheNewValueIsStored) {
    LoadTables();
    Game g;
    engine::Json save = FixtureSave(100.0, kT);
    g.Boot(kT, &save);
    auto* accounts = core::AccountSystem::GetInstance();
    // The scene may come up without an account system, so the test adds one when needed before
    // subscribing.
    if (!accounts) accounts = engine::GameObject::Create("AccountSystem")->AddComponent<core::AccountSystem>();
    std::vector<std::pair<double, double>> seen;  // (event value, stored value)
    // The handler reads the stored balance while the event is being raised. If the event came
    // before the store, the first pair would be 125 and 100 instead of 125 and 125.
    accounts->eventOnCoinChanged.Subscribe([&](int planet, double coins) {
        seen.push_back({coins, g.Planet(planet)->GetCoin()});
    });
    accounts->IncCoin(1, 25);
    g.Planet(1)->SetCoin(7);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, 125);
    EXPECT_EQ(seen[0].second, 125);
    EXPECT_EQ(seen[1].second, 7);
    // A negative balance is rejected completely: the stored 7 stays and no third event is raised.
    g.Planet(1)->SetCoin(-1);  // refused
    EXPECT_EQ(g.Planet(1)->GetCoin(), 7);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(MapTest, CollectingAPlanetSkipsTheCurrentAndLockedTracks) {
    LoadTables();
    Game g;
    engine::Json save = FixtureSave(0.0, kT);
    g.Boot(kT, &save);
    world::OfflineManager::GetInstance()->CloseOfflineProfitMain();
    g.Track(11)->SetCurGainToCollect(500);  // on screen: kept for its own window
    float m = world::OfflineManager::GetAdsPromote();
    // The two cases lie on either side of 10000. A gain of 9999.7 is paid as 9999, without its
    // fraction, while 10000.5 is paid in full; the multiplier is applied after this rounding.
    struct Case {
        double gain;
        double paidBase;
    };
    for (Case c : {Case{9999.7, 9999.0}, Case{10000.5, 10000.5}}) {
        g.Track(12)->SetCurGainToCollect(c.gain);
        double coins = g.Planet(1)->GetCoin();
        std::string title, value, total;
        std::vector<double> gains;
        double paid = g.Map()->CollectAllCoinGain(1, 1, title, value, total, gains);
        EXPECT_DOUBLE_EQ(paid, c.paidBase * m);
        EXPECT_DOUBLE_EQ(g.Planet(1)->GetCoin(), coins + c.paidBase * m);
        // One entry for each of the six tracks of the planet, in order. The entry holds the raw
        // gain, 9999.7 and not 9999, and is 0 for the current track even though 500 is waiting
        // there.
        ASSERT_EQ(gains.size(), 6u);
        EXPECT_EQ(gains[0], 0.0);
        EXPECT_EQ(gains[1], c.gain);
        EXPECT_EQ(gains[2], 0.0);
        EXPECT_EQ(g.Track(12)->GetCurGainToCollect(), 0.0);
        EXPECT_NE(value.find(core::Configures::GetInfo(10070)), std::string::npos);
    }
    EXPECT_EQ(g.Track(11)->GetCurGainToCollect(), 500);
    std::string a, b, c;
    std::vector<double> none;
    // An unknown planet id pays nothing and is reported in the log.
    EXPECT_EQ(g.Map()->CollectAllCoinGain(1, 9, a, b, c, none), 0.0);
    EXPECT_TRUE(g.h->Logs().Contains("error: planet not found:9"));
}

TEST(MapTest, BoostAdOnAPlanetWithALockedTrackExtendsOnlyTheCurrentTrack) {
    LoadTables();
    Game g;
    engine::Json save = FixtureSave(0.0, kT);
    g.Boot(kT, &save);
    g.Map()->PromoteTracksOfThisPlanet(2);
    EXPECT_TRUE(g.Track(11)->HasAdsEffect());
    // Track 12 is open and on the same planet, yet gets no boost: while the planet has locked
    // tracks, only the track on screen is extended.
    EXPECT_FALSE(g.Track(12)->HasAdsEffect());
    EXPECT_FALSE(g.Track(21)->HasAdsEffect());
    // The game tick closes the window once it has ended.
    g.h->Clock().AdvanceSeconds(monetization::AdsManager::GetAdsEffectTime() + 1.0);
    // Moving the clock alone runs no frames. These steps let the game tick notice that the window
    // has passed and close it.
    g.h->StepSeconds(1.1);
    EXPECT_FALSE(g.Track(11)->HasAdsEffect());
}

#if LOOPLINE_DEV_TOOLS
// The offline trace is written for the developer panel when it can open, and
// not at all in a player's game, where the panel stays closed.
TEST(MapTest, ResumeWritesTheOfflineTraceOnlyForTheDeveloperPanel) {
    LoadTables();
    // Sets or, for null, removes the variable for the lifetime of the object and then puts the
    // former state back, including not being set at all. The destructor also runs when an ASSERT
    // leaves the test early, so later tests are not affected.
    struct EnvFlag {
        std::optional<std::string> old;
        explicit EnvFlag(const char* value) {
            // Copied into a string because the pointer from getenv may become invalid once the
            // environment is changed.
            if (const char* v = std::getenv("LOOPLINE_DEV_PANEL")) old = v;
            if (value)
                ::setenv("LOOPLINE_DEV_PANEL", value, 1);
            else
                ::unsetenv("LOOPLINE_DEV_PANEL");
        }
        ~EnvFlag() {
            if (old)
                ::setenv("LOOPLINE_DEV_PANEL", old->c_str(), 1);
            else
                ::unsetenv("LOOPLINE_DEV_PANEL");
        }
    };
    // Ten minutes away, so that there is an absence to trace. Both games below start from this
    // same save and differ only in the variable.
    engine::Json save = FixtureSave(0.0, kT - 600);
    {
        // Declared before the game, so the variable is in place during the whole boot and is
        // restored only after the game is gone. The block ends the first game before the second
        // flag is set.
        EnvFlag on("1");
        Game g;
        g.Boot(kT, &save);
        auto* cheat = devtools::Cheat::GetInstance();
        ASSERT_NE(cheat, nullptr);
        EXPECT_TRUE(cheat->_isCanShowPanel);
        EXPECT_NE(cheat->_txtOfflineDetail.find("track 11"), std::string::npos);
        EXPECT_NE(cheat->_txtOfflineDetail.find("track 12"), std::string::npos);
        cheat->OnClick_Open();
        EXPECT_TRUE(cheat->IsPanelShowing());
        // rfind with position 0 can only match at the start, so this checks the prefix.
        EXPECT_EQ(cheat->GetUidText().rfind("UID: ", 0), 0u);
    }
    EnvFlag off(nullptr);
    Game g;
    g.Boot(kT, &save);
    auto* cheat = devtools::Cheat::GetInstance();
    ASSERT_NE(cheat, nullptr);
    EXPECT_FALSE(cheat->_isCanShowPanel);
    EXPECT_TRUE(cheat->_txtOfflineDetail.empty());
    cheat->OnClick_Open();
    EXPECT_FALSE(cheat->IsPanelShowing());
}
#endif

TEST(MapTest, OfflineProfitWindowShowsTheOfferAndCollectsForCash) {
    LoadTables();
    Game g;
    engine::Json save = FixtureSave(100.0, kT);
    g.Boot(kT, &save);
    auto* accounts = core::AccountSystem::GetInstance();
    if (!accounts) accounts = engine::GameObject::Create("AccountSystem")->AddComponent<core::AccountSystem>();
    // The window is built by the test itself, and one frame is run before it is looked up.
    world::UIOfflineProfit::BuildTemplate(nullptr);
    g.h->Step(1);
    auto* window = world::UIOfflineProfit::Find();
    auto* om = world::OfflineManager::GetInstance();
    ASSERT_NE(window, nullptr);
    om->CloseOfflineProfitMain();
    EXPECT_FALSE(window->IsVisible());

    // The track must hold the same amount as the offer, since collecting empties the track's gain
    // as well as paying the coins.
    g.Track(11)->SetCurGainToCollect(1234.5);
    om->TriggerEventOfflineGain(1234.5, 7200, 1.0f);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(om->IsOfferShowing());
    EXPECT_EQ(window->_txtProfit->GetText(), "+ " + core::OrbelMath::GetFormatMoney(1234.5, false));
    EXPECT_EQ(window->_txtAdsPromote->GetText(), core::Configures::GetInfo(10111) + " x2");
    EXPECT_EQ(window->_txtCashPromote->GetText(), core::Configures::GetInfo(10111) + " x3");
    EXPECT_EQ(window->_txtCashPrice->GetText(), std::to_string(core::Configures::sys.offlineCommon_cashCost));
    // The window keeps the time in minutes: 7200 s / 60 = 120.
    EXPECT_EQ(window->m_dTotalOfflineTime, 120);
    EXPECT_FALSE(window->_btnClose->gameObject()->ActiveSelf()) << "close button waits its delay";
    g.h->StepSeconds(1.1);
    EXPECT_TRUE(window->_btnClose->gameObject()->ActiveSelf());

    // Exactly the price, so that the balance after the click must be 0. The cash is taken at once,
    // while the coins follow after the delay and are checked only after 2 s.
    accounts->SetGreenCash(core::Configures::sys.offlineCommon_cashCost, core::Def::eUseCashType::none);
    double coins = g.Planet(1)->GetCoin();
    double laps = field::MoneyTrigger::GetInstance()->GetLapCoins();
    window->_btnCash->Click();
    EXPECT_FALSE(window->IsVisible());
    EXPECT_EQ(accounts->GetGreenCash(), 0);
    g.h->StepSeconds(2);
    // Laps of the running vehicles pay meanwhile.
    laps = field::MoneyTrigger::GetInstance()->GetLapCoins() - laps;
    EXPECT_DOUBLE_EQ(g.Planet(1)->GetCoin(), coins + 1234.5 * world::OfflineManager::GetCashPromote() + laps);
    EXPECT_EQ(g.Track(11)->GetCurGainToCollect(), 0.0);

    // Without the cash: message 10033, the window stays, nothing is paid.
    g.Track(11)->SetCurGainToCollect(10);
    // The cash was used up by the first purchase, so this second offer meets an empty cash
    // balance.
    om->TriggerEventOfflineGain(10, 600, 1.0f);
    coins = g.Planet(1)->GetCoin();
    laps = field::MoneyTrigger::GetInstance()->GetLapCoins();
    window->_btnCash->Click();
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(g.h->Logs().ContainsSubstring(core::Configures::GetInfo(10033)));
    // A later cash change for the same purpose does not pay the offer by itself.
    accounts->SetGreenCash(50, core::Def::eUseCashType::collect_cur_track_offline);
    // Longer than the payment delay, so a payment triggered by the cash change would have arrived
    // by now. Only lap income may have been added, and the track keeps its 10.
    g.h->StepSeconds(2);
    laps = field::MoneyTrigger::GetInstance()->GetLapCoins() - laps;
    EXPECT_DOUBLE_EQ(g.Planet(1)->GetCoin(), coins + laps);
    EXPECT_EQ(g.Track(11)->GetCurGainToCollect(), 10);
}

TEST(MapTest, InstantCoinItemsPayTheIncomeOfTheCurrentTrackOrPlanet) {
    LoadTables();
    Game g;
    engine::Json save = FixtureSave(100.0, kT);
    g.Boot(kT, &save);
    g.h->StepSeconds(3);  // the game tick has computed every track's income
    auto* items = progression::ItemSystem::GetInstance();
    ASSERT_NE(items, nullptr);
    constexpr int kTrackInstant = 150104;   // shipped: type 5, subType 0, 600 s of income
    constexpr int kPlanetInstant = 150103;  // shipped: type 5, subType 1, 3600 s of income
    double cps11 = g.Track(11)->GetCPS();
    // The incomes are read before any item is used and must be above zero, or the expected
    // payments would be 0 and prove nothing.
    double cps12 = g.Track(12)->GetCPS();
    ASSERT_GT(cps11, 0.0);
    ASSERT_GT(cps12, 0.0);

    double coins = g.Planet(1)->GetCoin();
    items->AddItem(kTrackInstant, 1);
    items->UseItem(kTrackInstant);
    // UseItem pays immediately. No frame runs between the two balance readings, so there is no lap
    // income to subtract here.
    EXPECT_REL(g.Planet(1)->GetCoin(), coins + cps11 * 600);
    auto* ui = core::UIManager::GetInstance();
    if (auto* fx = ui ? ui->GetUI<core::UIEffectMain>(core::eUIId::ui_effect_main) : nullptr) {
        EXPECT_EQ(fx->GetCurType(), core::Def::eUIEffectType::collect_coins);
    }

    coins = g.Planet(1)->GetCoin();
    items->AddItem(kPlanetInstant, 1);
    items->UseItem(kPlanetInstant);
    // Every track of the current planet; the locked ones earn nothing.
    EXPECT_REL(g.Planet(1)->GetCoin(), coins + (cps11 + cps12) * 3600);
    // Used-up items are removed from the list and do not stay as entries with a count of 0.
    EXPECT_TRUE(core::Models::GetInstance()->GetUserInfo()->GetItems().empty());
}

TEST(MapTest, CollectingTheOfflineOfferPlaysTheCoinEffectAndAReplacedOfferDoesNot) {
    LoadTables();
    Game g;
    engine::Json save = FixtureSave(100.0, kT);
    g.Boot(kT, &save);
    auto* ui = core::UIManager::GetInstance();
    auto* fx = ui ? ui->GetUI<core::UIEffectMain>(core::eUIId::ui_effect_main) : nullptr;
    if (!fx) GTEST_SKIP() << "no effect layer in this scene";
    world::UIOfflineProfit::BuildTemplate(nullptr);
    g.h->StepSeconds(3);  // the effect layer's first countdown is over
    auto* om = world::OfflineManager::GetInstance();
    // The effect layer must be idle first; an effect still running from the start would make the
    // checks below meaningless.
    ASSERT_EQ(fx->GetCurType(), core::Def::eUIEffectType::none);

    g.Track(11)->SetCurGainToCollect(50);
    om->TriggerEventOfflineGain(50, 600, 1.0f);
    // Raised while the first offer is still open. Replacing it must not count as collecting it, so
    // no coin effect may start.
    om->TriggerEventOfflineGain(50, 700, 1.0f);  // a new offer replaces the open one
    EXPECT_TRUE(om->IsOfferShowing());
    EXPECT_EQ(fx->GetCurType(), core::Def::eUIEffectType::none);
    om->OnClickButton_Close();
    // Checked without stepping a frame: the effect starts with the click itself, ahead of the
    // delayed payment.
    EXPECT_EQ(fx->GetCurType(), core::Def::eUIEffectType::collect_coins);
}

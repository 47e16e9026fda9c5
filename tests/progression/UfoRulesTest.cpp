// The UFO bonus rules on the fake clock: when offers come and go, which offer
// is made, what a claim queues and how queued rewards are applied.
#include <map>

#include "core/model/VyUtils.h"
#include "progression/BonusFixture.h"
#include "progression/UfoManager.h"

namespace progression_test {

using core::UFOStatus;

// The first offer waits the first interval from the run's first check (not
// from reaching the unlock level); a UFO nobody taps is ended after its stay
// (here without a view to fly it out: the rules' own grace); the next offer
// comes the interval after that end.
TEST_F(BonusTest, OffersComeOnScheduleAndAnUntappedOneEndsAfterItsStay) {
    m_track.level = 3;
    CheckUntil(10);
    EXPECT_EQ(Offer().GetLastTimestamp(), Now() - 10) << "the first check starts the clock, below the unlock level too";
    m_track.level = 6;
    CheckUntil(89);
    EXPECT_EQ(Offer().GetState(), UFOStatus::Empty);
    CheckUntil(90);
    ASSERT_EQ(Offer().GetState(), UFOStatus::Waitting);
    EXPECT_EQ(Offer().GetCurCfgId(), kUfoCoins) << "the first offer is of the first listed type";
    const int64_t made = Now();

    CheckUntil(90 + 30 + progression::UFOController::LEAVE_GRACE_SECONDS);
    EXPECT_EQ(Offer().GetState(), UFOStatus::Waitting) << "still asked to leave";
    CheckUntil(91 + 30 + progression::UFOController::LEAVE_GRACE_SECONDS);
    ASSERT_EQ(Offer().GetState(), UFOStatus::Empty) << "an untapped offer ends";
    EXPECT_EQ(Offer().GetCount(), 1);
    EXPECT_TRUE(Offer().GetRewards().empty());
    const int64_t ended = Now();
    EXPECT_EQ(Offer().GetLastTimestamp(), ended);
    EXPECT_GT(ended, made);

    CheckUntil(ended - kStartUnixMs / 1000 + 299);
    EXPECT_EQ(Offer().GetState(), UFOStatus::Empty);
    CheckUntil(ended - kStartUnixMs / 1000 + 300);
    EXPECT_EQ(Offer().GetState(), UFOStatus::Waitting) << "the next offer comes on schedule";
    EXPECT_EQ(Offer().GetCurCfgId(), kUfoIncome) << "the second first type";
}

// A guide's hold: the held offer outlasts its stay and grace; once let go it
// has what was left of its stay when the hold began, and a new offer starts
// unheld.
TEST_F(BonusTest, AHeldOfferDoesNotRunOutAndItsHeldTimeDoesNotCount) {
    CheckUntil(90);
    ASSERT_EQ(Offer().GetState(), UFOStatus::Waitting);
    At(100);
    Rules().HoldOffer(true);
    Rules().HoldOffer(true);  // every frame: the hold began at 100
    EXPECT_TRUE(Rules().IsOfferHeld());
    CheckUntil(500);
    EXPECT_EQ(Offer().GetState(), UFOStatus::Waitting) << "held far past its stay and grace";
    Rules().HoldOffer(false);
    EXPECT_FALSE(Rules().IsOfferHeld());
    const int64_t end = 500 + 30 + progression::UFOController::LEAVE_GRACE_SECONDS - 10;
    CheckUntil(end);
    EXPECT_EQ(Offer().GetState(), UFOStatus::Waitting) << "10 s of its stay had passed before the hold";
    CheckUntil(end + 1);
    ASSERT_EQ(Offer().GetState(), UFOStatus::Empty);

    Rules().HoldOffer(true);  // held while no offer waits: the next offer clears it
    CheckUntil(end + 1 + 300);
    ASSERT_EQ(Offer().GetState(), UFOStatus::Waitting);
    EXPECT_FALSE(Offer().IsPause());
    Rules().HoldOffer(false);
}

// An ad claim that never answers ends as declined at the check 601 s after it
// was asked for; a late answer changes nothing.
TEST_F(BonusTest, AnUnansweredAdClaimEndsAfterSixHundredSeconds) {
    CheckUntil(90);
    Rules().ClickUFO();
    ASSERT_EQ(Offer().GetState(), UFOStatus::Running);
    At(100);
    Rules().ClickFinishedWithAds(true);
    ASSERT_EQ(m_ads.shown.size(), 1u);
    EXPECT_EQ(m_ads.shown[0].first, 105);
    CheckUntil(700);
    EXPECT_EQ(Offer().GetState(), UFOStatus::Running);
    CheckUntil(701);
    EXPECT_EQ(Offer().GetState(), UFOStatus::Empty);
    EXPECT_EQ(Offer().GetCount(), 1);
    m_ads.Answer(core::AdState::Rewarded);
    EXPECT_TRUE(Offer().GetRewards().empty()) << "an answer after the end is ignored";
}

// A new player's first offers follow "firstType" whatever the level and
// weight (a coin offer only on a track that earns); from the third on the weighted pick runs, without CoinAdd rows
// on a track that earns nothing and without rows above the track's level.
TEST_F(BonusTest, FirstOffersFollowTheFirstTypesThenTheWeightedPick) {
    using C = progression::UFOController;
    EXPECT_EQ(C::ChooseOffer(0, 1, 1.0, 0)->id, kUfoCoins);
    EXPECT_EQ(C::ChooseOffer(1, 1, 0.0, 0)->id, kUfoIncome);
    // A coin offer would pay nothing on a track that earns nothing: the next
    // listed kind comes instead, and past the list the weighted pick (no coins).
    EXPECT_EQ(C::ChooseOffer(0, 1, 0.0, 0)->id, kUfoIncome);
    EXPECT_EQ(C::ChooseOffer(0, 1, 1e-6, 0)->id, kUfoIncome);
    // A track earning so little that the instant coins (60 s of its income)
    // come to less than one coin gets no coin offer either.
    EXPECT_EQ(C::ChooseOffer(0, 1, 0.01, 0)->id, kUfoIncome);
    EXPECT_EQ(C::ChooseOffer(0, 1, 0.02, 0)->id, kUfoCoins);
    auto ids = [](int level, double cps) {
        std::vector<int> out;
        for (const core::UFOCfg* r : C::Candidates(level, cps)) out.push_back(r->id);
        return out;
    };
    EXPECT_EQ(ids(4, 0.0), (std::vector<int>{kUfoIncome, kUfoSpeed, kUfoNoWeight}));
    EXPECT_EQ(ids(5, 1.0), (std::vector<int>{kUfoCoins, kUfoIncome, kUfoSpeed, kUfoVehicles, kUfoNoWeight}));
    EXPECT_EQ(ids(5, 0.01), (std::vector<int>{kUfoIncome, kUfoSpeed, kUfoVehicles, kUfoNoWeight}));
    EXPECT_EQ(C::ChooseOffer(2, 4, 0.0, 0)->id, kUfoIncome);
}

// The weighted walk: r in [0, sum) takes the first row whose weight is above
// what is left of r, so every row with weight comes in proportion to it.
TEST_F(BonusTest, TheWeightedWalkGivesEachRowItsShareOfTheDraws) {
    core::UFOCfg a = Ufo(1, core::UFOType::IncomeBuff, 60, 1, kCoinX2, 1);
    core::UFOCfg none = Ufo(2, core::UFOType::IncomeBuff, 0, 1, kCoinX2, 1);
    core::UFOCfg b = Ufo(3, core::UFOType::IncomeBuff, 30, 1, kCoinX2, 1);
    core::UFOCfg c = Ufo(4, core::UFOType::IncomeBuff, 10, 1, kCoinX2, 1);
    std::vector<const core::UFOCfg*> rows{&a, &none, &b, &c};
    struct Case {
        int r, id;
    };
    for (Case k : {Case{0, 1}, Case{59, 1}, Case{60, 3}, Case{89, 3}, Case{90, 4}, Case{99, 4}})
        EXPECT_EQ(progression::UFOController::PickWeighted(rows, k.r)->id, k.id) << "r = " << k.r;
    core::UFOCfg one = Ufo(5, core::UFOType::IncomeBuff, 1, 1, kCoinX2, 1);
    core::UFOCfg two = Ufo(6, core::UFOType::IncomeBuff, 1, 1, kCoinX2, 1);
    EXPECT_EQ(progression::UFOController::PickWeighted({&one, &two}, 1)->id, 6) << "two rows of weight 1 both come";
    EXPECT_EQ(progression::UFOController::PickWeighted({&none}, 0)->id, 2) << "no weight at all: the first row";

    // Seeded offers of a player past the first types, on a level-10 track that earns.
    core::VyUtils::SeedRandom(20260101);
    Offer().AddCount(2);
    m_track.level = 10;
    std::map<int, int> made;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        Rules().CreateUFOReward();
        ++made[Offer().GetCurCfgId()];
        Rules().CancelUFOReward();
    }
    EXPECT_EQ(made.count(kUfoNoWeight), 0u);
    const double sum = 30 + 30 + 25 + 15;
    for (auto [id, weight] : std::map<int, int>{{kUfoCoins, 30}, {kUfoIncome, 30}, {kUfoSpeed, 25}, {kUfoVehicles, 15}})
        EXPECT_NEAR(made[id] / (double)draws, weight / sum, 0.015) << "row " << id;
}

// Every way an opened offer ends: it counts as ended and restarts the clock;
// only a rewarded ad or paid cash queue the reward, for the current track.
TEST_F(BonusTest, ClaimsQueueTheRewardAndEveryOtherEndDeclines) {
    struct Case {
        const char* name;
        std::function<void()> end;
        bool rewarded;
        int cashAfter;
    };
    const std::vector<Case> cases = {
        {"ad rewarded", [this] { Rules().ClickFinishedWithAds(true), m_ads.Answer(core::AdState::Rewarded); }, true, 25},
        {"ad closed", [this] { Rules().ClickFinishedWithAds(true), m_ads.Answer(core::AdState::Close); }, false, 25},
        {"ad failed", [this] { Rules().ClickFinishedWithAds(true), m_ads.Answer(core::AdState::Fail); }, false, 25},
        {"cash", [this] { Rules().ClickFinishedWithCash(); }, true, 15},
        {"popup closed", [this] { Rules().CancelUFOReward(); }, false, 25},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User().SetCash(25);
        while (!Offer().GetRewards().empty()) Offer().RemoveReward(Offer().GetRewards().front().get());
        m_track.trackId = 12;
        Offer().SetCurUFOCfgId(kUfoVehicles);
        Offer().SetState(UFOStatus::Waitting);
        Rules().ClickUFO();
        At(1000 + n);
        c.end();
        ++n;
        EXPECT_EQ(Offer().GetState(), UFOStatus::Empty);
        EXPECT_EQ(Offer().GetCount(), n);
        EXPECT_EQ(Offer().GetLastTimestamp(), Now());
        EXPECT_EQ(User().GetCash(), c.cashAfter);
        ASSERT_EQ(Offer().GetRewards().size(), c.rewarded ? 1u : 0u);
        if (c.rewarded) {
            const auto& r = *Offer().GetRewards().front();
            EXPECT_EQ(r.trackId, 12);
            EXPECT_EQ(r.count, 2);
            EXPECT_EQ(r.param, m_track.dropLevel + 1) << "the track's drop level plus the row's para";
        }
    }
    // Short cash at the cash claim: the not-enough message, and declined.
    User().SetCash(9);
    Offer().SetCurUFOCfgId(kUfoCoins);
    Offer().SetState(UFOStatus::Waitting);
    Rules().ClickUFO();
    size_t boxes = m_lstMsgBoxes.size();
    Rules().ClickFinishedWithCash();
    EXPECT_EQ(m_lstMsgBoxes.size(), boxes + 1);
    EXPECT_EQ(User().GetCash(), 9);
    EXPECT_EQ(Offer().GetState(), UFOStatus::Empty);
}

// Item rewards are added and one of each used; a vehicle reward waits for the
// track it was won on (kept in the save meanwhile) and drops there.
TEST_F(BonusTest, QueuedRewardsApplyAndVehicleRewardsWaitForTheirTrack) {
    auto* mgr = engine::GameObject::Create("Ufo")->AddComponent<progression::UfoManager>();
    engine::Engine::Get().RunFrame(1.0 / 60.0);
    Offer().AddReward(core::UFORewardInfo::Create(11, kCoinX2, core::UFOType::IncomeBuff, 2, 0));
    Offer().AddReward(core::UFORewardInfo::Create(11, 0, core::UFOType::FreeAutomobile, 2, 4));
    m_track.trackId = 12;
    mgr->UseRewardLoop();
    EXPECT_EQ(CountItems(kCoinX2, core::ItemStaus::Working), 1);
    EXPECT_EQ(CountItems(kCoinX2, core::ItemStaus::Idle), 1) << "the second item stays in the bag";
    ASSERT_EQ(Offer().GetRewards().size(), 1u);
    EXPECT_TRUE(m_track.dropped.empty());
    core::UFOInfo reread;
    reread.InitWithJson(Offer().GetJsonData());
    ASSERT_EQ(reread.GetRewards().size(), 1u);
    EXPECT_EQ(reread.GetRewards()[0]->trackId, 11);

    m_track.trackId = 11;
    mgr->UseRewardLoop();
    EXPECT_TRUE(Offer().GetRewards().empty());
    EXPECT_EQ(m_track.dropped, (std::vector<std::pair<int, int>>{{11, 4}, {11, 4}}));
    EXPECT_EQ(mgr->AppliedCount(), 2);
}

}  // namespace progression_test

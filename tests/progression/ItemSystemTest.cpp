// Items: granting currencies and instances, using them (instant coins,
// starting, stacking and permanent boosts), expiry on the one-second step,
// the multipliers at a moment, the offline multiplier, boost end times and
// the shop's package entry.
#include <gtest/gtest.h>

#include "ProgressionFixture.h"

using namespace progression_test;
using core::ID_DEFINE;
using core::ItemStaus;

namespace {

// These tests drive a real item system on the fixture's headless engine. Items are granted by id,
// started by id, and then judged by what reaches the player record, the fixture's coin map, the
// log and the recorded effects. Time is moved by hand: a test advances the fake clock and calls
// the one-second step itself, so it can look at the gap between a boost's end and its removal.
// Within a test the steps build on each other, and balances, running boosts and recorded effects
// carry over from one block to the next.
class ItemSystemTest : public ProgressionTest {
protected:
    // Returns the first running instance of the id, or null. Null is also the result for an item
    // that was merged into another running boost, because its own instance never runs. The shared
    // pointer keeps the instance readable even after the player record drops it.
    std::shared_ptr<core::ItemInfo> Working(int id) {
        for (const auto& i : User().GetItems())
            if (i->GetId() == id && i->GetStatus() == ItemStaus::Working) return i;
        return nullptr;
    }
    void Grant(int id, double n = 1) { m_pItems->AddItem(id, n); }
    // UseItem picks an instance by id, so when idle copies already exist this does not promise
    // that the one just granted is the one started.
    void GrantAndUse(int id) {
        Grant(id);
        m_pItems->UseItem(id);
    }
    // A sum of 0 means that no boost counts, not a multiplier of 1. The ids come as one string
    // with a bar after each, such as "401|601|".
    struct Promote {
        float coin = 0, speed = 0;
        std::string ids;
        std::vector<core::Def::PromoteBuffDetail> lines;
    };
    // Asks about a chosen moment without moving the clock or running the step, so ended boosts can
    // be examined while their instances still exist.
    Promote PromoteAt(const core::DateTime& t) {
        Promote p;
        m_pItems->GetItemPromote(t, p.coin, p.speed, p.ids,
                                 [&](const core::Def::PromoteBuffDetail& d) { p.lines.push_back(d); });
        return p;
    }
};

}  // namespace

TEST_F(ItemSystemTest, CurrenciesBecomeMoneyAndNegativeAmountsTakeIt) {
    m_pTree->InitScienceTree();
    m_pAccount->SetGreenCash(200, core::Def::eUseCashType::none);
    m_dicCoins[1] = 1000;
    // The rows run in order on the same balances, and each states the totals after its own change.
    // Cash goes 200, 250, then stops at 0 for -500, while coins refuse an overdraft and keep 1000.
    // Skill points drop the fraction toward zero: 2.9 gives 2, -1.9 takes 1.
    struct Case {
        int id;
        double amount;
        double cash, coins1, points2;
        const char* log;
    } cases[] = {
        {ID_DEFINE::CASH, 50, 250, 1000, 0, nullptr},
        {ID_DEFINE::CASH, -500, 0, 1000, 0, "invalid cash number"},
        {ID_DEFINE::COINS_1, 100.5, 0, 1100.5, 0, nullptr},
        {ID_DEFINE::COINS_1, -100.5, 0, 1000, 0, nullptr},
        {ID_DEFINE::COINS_1, -5000, 0, 1000, 0, "illegal value!"},  // refused, coins kept
        {ID_DEFINE::SKILL_POINT_2, 2.9, 0, 1000, 2, nullptr},
        {ID_DEFINE::SKILL_POINT_2, -1.9, 0, 1000, 1, nullptr},
        {ID_DEFINE::SKILL_POINT_2, -5, 0, 1000, 0, "illegal value: less than zero"},
        {777, 5, 0, 1000, 0, "invlid item id"},
    };
    for (const Case& c : cases) {
        // Without this, a message left by an earlier row could satisfy the log check of this one.
        Logs().Clear();
        m_pItems->AddItem(c.id, c.amount);
        EXPECT_EQ(m_pAccount->GetGreenCash(), c.cash) << c.id << " " << c.amount;
        EXPECT_DOUBLE_EQ(m_dicCoins[1], c.coins1) << c.id << " " << c.amount;
        EXPECT_EQ(m_pTree->GetTalentPoint(2), c.points2) << c.id << " " << c.amount;
        // A null log only skips the check; it does not assert that nothing was logged.
        if (c.log) {
            EXPECT_TRUE(Logs().Contains(c.log)) << c.log;
        }
    }
    EXPECT_TRUE(User().GetItems().empty());  // currencies never become instances

    // The rewards of adventures and tasks, currencies mixed with items.
    m_pItems->AddItems({{ID_DEFINE::CASH, 30}, {ID_DEFINE::COINS_2, 40}, {ID_DEFINE::SKILL_POINT_1, 3}, {kCoinX2, 2}});
    EXPECT_EQ(m_pAccount->GetGreenCash(), 30);
    EXPECT_EQ(m_dicCoins[2], 40);
    EXPECT_EQ(m_pTree->GetTalentPoint(1), 3);
    EXPECT_EQ(CountItems(kCoinX2, ItemStaus::Idle), 2);
}

TEST_F(ItemSystemTest, ItemsAddWholeIdleInstances) {
    int nUserEvents = 0, nListEvents = 0;
    User().ItemUpdateEvent.Subscribe([&](core::UserInfo&, const core::UserInfo::EventData&) { ++nUserEvents; });
    m_pItems->eventOnItemListUpdate.Subscribe([&] { ++nListEvents; });
    // Fractions round up to whole instances, unlike skill points: 2.5 adds 3 and 0.5 adds 1. Zero
    // and negative amounts add nothing and remove nothing, so the total runs 2, 5, 6, 6, 6.
    struct Case {
        double amount;
        int added;
    } cases[] = {{2, 2}, {2.5, 3}, {0.5, 1}, {0, 0}, {-3, 0}};
    int total = 0;
    for (const Case& c : cases) {
        m_pItems->AddItem(kSpeedX2, c.amount);
        total += c.added;
        EXPECT_EQ(CountItems(kSpeedX2, ItemStaus::Idle), total) << c.amount;
    }
    // The player record raises one event per instance, 6 here, not one per AddItem call.
    EXPECT_EQ(nUserEvents, total);
    // Granting leaves the item system's own list event silent; the tests below see it when an item
    // is used or expires.
    EXPECT_EQ(nListEvents, 0);
    EXPECT_TRUE(core::ModelInfoBase::Dirty());
    // An instance that was never started carries the minimum date as its start time.
    EXPECT_EQ(User().GetItems().front()->GetStartTime(), core::DateTime::MinValue());
}

TEST_F(ItemSystemTest, UsingStartsAndStacksBoosts) {
    int nListEvents = 0;
    m_pItems->eventOnItemListUpdate.Subscribe([&] { ++nListEvents; });

    // Nothing idle: logged, no event.
    m_pItems->UseItem(kCoinX2);
    EXPECT_TRUE(Logs().Contains("bug: the_item == null"));
    EXPECT_EQ(nListEvents, 0);

    // The fake clock stands still between advances, so the start and end times can be compared
    // exactly.
    core::DateTime t0 = core::DateTime::Now();
    Grant(kCoinX2, 2);
    m_pItems->UseItem(kCoinX2);
    auto running = Working(kCoinX2);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->GetStartTime(), t0);
    EXPECT_EQ(running->GetEndTime(), t0.AddSeconds((int64_t)1800));
    EXPECT_EQ(CountItems(kCoinX2, ItemStaus::Idle), 1);
    EXPECT_EQ(nListEvents, 1);

    // 20 minutes later another x2 item (other id, same type and para) adds
    // its 30 minutes to the running boost: 40 minutes left, one boost.
    Clock().AdvanceSeconds(1200);
    GrantAndUse(kCoinX2b);
    EXPECT_EQ(Working(kCoinX2b), nullptr);
    EXPECT_EQ(CountItems(kCoinX2b, ItemStaus::Idle), 0);
    // The new time is added to what is left: 1800 - 1200 + 1800 = 2400 seconds.
    EXPECT_DOUBLE_EQ(SecondsLeft(running), 2400);
    EXPECT_EQ(nListEvents, 2);

    // A x3 item runs beside it: the coin sum is 2 + 3.
    GrantAndUse(kCoinX3);
    auto x3 = Working(kCoinX3);
    ASSERT_NE(x3, nullptr);
    Promote p = PromoteAt(core::DateTime::Now());
    // The para column holds one less than the multiplier, 1 for x2 and 2 for x3. Different
    // multipliers are summed, giving 5, not multiplied to 6.
    EXPECT_FLOAT_EQ(p.coin, 5.0f);
    EXPECT_FLOAT_EQ(p.speed, 0.0f);

    // A permanent item of the same type and para makes the running boost permanent.
    GrantAndUse(kCoinX2Ever);
    EXPECT_EQ(Working(kCoinX2Ever), nullptr);
    // Permanent is not a flag but a very long duration, the largest signed 32-bit number of
    // seconds, added to the 2400 still left.
    EXPECT_DOUBLE_EQ(SecondsLeft(running), 2400.0 + 2147483647.0);
    EXPECT_EQ(User().GetItems().size(), 3u);  // x2 running, x2 idle, x3 running
}

TEST_F(ItemSystemTest, PermanentItemsRunForSixtyEightYearsAndSurviveTheSave) {
    GrantAndUse(kNoAds);
    auto item = Working(kNoAds);
    ASSERT_NE(item, nullptr);
    EXPECT_DOUBLE_EQ(SecondsLeft(item), 2147483647.0);
    // The row's effect time is 0, so the step must go by the stored end time; reading the row's
    // duration would drop the item at once.
    m_pItems->MainLoop();
    EXPECT_NE(Working(kNoAds), nullptr);

    core::ItemInfo copy;
    // The end lies near 3.9 billion Unix seconds, beyond a signed 32-bit value, so the saved form
    // has to hold a wider number.
    copy.InitWithJson(item->GetJsonData());
    EXPECT_EQ(copy.GetEndTime(), item->GetEndTime());
    EXPECT_EQ(copy.GetStatus(), ItemStaus::Working);
}

TEST_F(ItemSystemTest, ABoostThatEndedBeforeTheTickStillGivesTheWholeTime) {
    GrantAndUse(kCoinX2);
    auto running = Working(kCoinX2);
    Clock().AdvanceSeconds(3600);  // ended half an hour ago, no tick ran yet
    GrantAndUse(kCoinX2b);
    // The late boost counts from now. Adding 1800 seconds to the old end, itself 1800 seconds ago,
    // would leave 0.
    EXPECT_DOUBLE_EQ(SecondsLeft(running), 1800);
    m_pItems->MainLoop();
    // The same instance is extended, not replaced, and the step keeps it because its end is in the
    // future again.
    EXPECT_EQ(Working(kCoinX2), running);
}

TEST_F(ItemSystemTest, InstantCoinsPayTheIncomeOfTheTrackOrThePlanet) {
    m_below.trackCps = 10.0;
    m_below.planetCps = 25.0;
    int nListEvents = 0;
    m_pItems->eventOnItemListUpdate.Subscribe([&] { ++nListEvents; });

    GrantAndUse(kInstant);
    // 60 seconds of the current track's income: 60 * 10 = 600.
    EXPECT_DOUBLE_EQ(m_dicCoins[1], 600);
    ASSERT_EQ(m_lstEffects.size(), 1u);
    EXPECT_EQ(m_lstEffects[0].first, (int)core::Def::eUIEffectType::collect_coins);
    EXPECT_FLOAT_EQ(m_lstEffects[0].second, 1.5f);
    EXPECT_TRUE(User().GetItems().empty());
    EXPECT_EQ(nListEvents, 1);

    GrantAndUse(kInstantPlanet);
    // Subtype 1 takes the income of the whole planet instead: 60 * 25 = 1500.
    EXPECT_DOUBLE_EQ(m_dicCoins[1], 600 + 1500);

    // Subtype 2 is neither track nor planet, so the gain is 0 even though para is 60.
    core::ItemCfg other = Item(599, 5, 2, 60, 0);
    EXPECT_EQ(m_pItems->GetImmediatelyGainByCfg(other), 0.0);

    // This call only plays the effect, with 2.0 where using an item passes 1.5. It is the third
    // entry because each of the two uses above recorded one.
    m_pItems->GainImmediately(kInstant);
    ASSERT_EQ(m_lstEffects.size(), 3u);
    EXPECT_FLOAT_EQ(m_lstEffects[2].second, 2.0f);
    EXPECT_DOUBLE_EQ(m_dicCoins[1], 2100);  // grants nothing
    m_pItems->GainImmediately(777);
    EXPECT_TRUE(Logs().Contains("invlid item id"));
}

TEST_F(ItemSystemTest, BoostsCountUntilTheirEndAndTheTickRemovesThem) {
    // The order of these three matters: the ids, the lines and the countdown are all expected from
    // the last granted to the first.
    GrantAndUse(kSpeedX2);  // 5 minutes
    GrantAndUse(kCoinX2);   // 30 minutes
    GrantAndUse(kOfflineX2);
    auto speed = Working(kSpeedX2);
    core::DateTime end = speed->GetEndTime();

    Promote p = PromoteAt(end);  // ending exactly now still counts
    // The offline item is running too, but it adds nothing to this sum and is missing from the
    // ids; it only shows a line.
    EXPECT_FLOAT_EQ(p.coin, 2.0f);
    EXPECT_FLOAT_EQ(p.speed, 2.0f);
    EXPECT_EQ(p.ids, "401|601|");  // from the last instance to the first
    ASSERT_EQ(p.lines.size(), 3u);  // every running item shows a line
    EXPECT_EQ(p.lines[0].eType, core::Def::ePromoteType::item_coin);  // the offline item
    EXPECT_EQ(p.lines[1].eType, core::Def::ePromoteType::item_coin);
    EXPECT_DOUBLE_EQ(p.lines[1].dLeftTime, 1500);
    EXPECT_EQ(p.lines[2].eType, core::Def::ePromoteType::item_speed);
    EXPECT_FLOAT_EQ(p.lines[2].fPromote, 2.0f);
    EXPECT_DOUBLE_EQ(p.lines[2].dLeftTime, 0);

    // One second past its end the boost leaves the sum, the ids and the lines, although no step
    // has removed the instance yet.
    p = PromoteAt(end.AddSeconds((int64_t)1));
    EXPECT_FLOAT_EQ(p.speed, 0.0f);
    EXPECT_EQ(p.ids, "401|");
    EXPECT_EQ(p.lines.size(), 2u);

    // The one-second step counts the running boosts down and drops the ended one.
    std::vector<std::pair<int, double>> counted;
    m_pItems->eventOnCounting.Subscribe([&](core::ItemInfo& i, double left) { counted.push_back({i.GetId(), left}); });
    int nListEvents = 0;
    m_pItems->eventOnItemListUpdate.Subscribe([&] { ++nListEvents; });
    Clock().AdvanceSeconds(299);
    m_pItems->MainLoop();
    ASSERT_EQ(counted.size(), 3u);
    EXPECT_EQ(counted[2].first, kSpeedX2);
    // 299 of the 300 seconds have passed, so one is left and nothing is removed.
    EXPECT_DOUBLE_EQ(counted[2].second, 1);
    EXPECT_EQ(nListEvents, 0);

    Clock().AdvanceSeconds(1);
    counted.clear();
    // The step removes a boost at exactly its end, the same moment at which the promote query
    // above still counts it.
    m_pItems->MainLoop();
    EXPECT_EQ(Working(kSpeedX2), nullptr);
    // The ended boost gets no final countdown call; only the coin and offline items are reported.
    EXPECT_EQ(counted.size(), 2u);
    EXPECT_EQ(nListEvents, 1);

}

TEST_F(ItemSystemTest, OfflineMultiplierCountsUntilTheTickRemovesTheItem) {
    EXPECT_EQ(m_pItems->GetOfflineCpsPromote(), 0.0f);
    Grant(kOfflineX2, 2);
    m_pItems->UseItem(kOfflineX2);
    EXPECT_FLOAT_EQ(m_pItems->GetOfflineCpsPromote(), 2.0f);  // the idle one does not count
    EXPECT_FLOAT_EQ(core::Progression().OfflineCpsPromote(), 2.0f);  // as the core reads it

    Clock().AdvanceSeconds(7200);  // ended in the background
    // Two hours have passed on a one-hour item, yet it still counts, because this lookup goes by
    // the running status and not by the end time. Offline income therefore has to be read before
    // the step runs.
    EXPECT_FLOAT_EQ(m_pItems->GetOfflineCpsPromote(), 2.0f);
    EXPECT_FLOAT_EQ(PromoteAt(core::DateTime::Now()).coin, 0.0f);
    m_pItems->MainLoop();
    EXPECT_EQ(m_pItems->GetOfflineCpsPromote(), 0.0f);
}

TEST_F(ItemSystemTest, BoostEndsAreInsertedInTimeOrder) {
    core::DateTime now = core::DateTime::Now();
    GrantAndUse(kCoinX2);     // +30 min, type 4: described
    GrantAndUse(kSpeedX2);    // +5 min, type 6: described
    GrantAndUse(kCoinX3);     // +10 min, type 9: no description
    GrantAndUse(kOfflineX2);  // +60 min
    Grant(kCoinX2b);          // idle: no stamp

    // The list arrives with an entry from elsewhere, which must survive and end up in its place
    // among the item ends.
    std::vector<core::Def::sTimeStamp> list;
    core::Def::sTimeStamp ads;
    ads.type = core::Def::ePromoteType::ads;
    ads.dt = now.AddMinutes(20);
    list.push_back(ads);
    progression::ItemSystem::SelectTimeStamps(list);

    // The boosts were started in the order 30, 5, 10 and 60 minutes, so appending them would not
    // produce this order.
    struct Expect {
        core::Def::ePromoteType type;
        int id;
        int minutes;
        std::string desc;
    } expect[] = {
        {core::Def::ePromoteType::item_speed, kSpeedX2, 5, "desc 601"},
        {core::Def::ePromoteType::item_coin, kCoinX3, 10, ""},
        {core::Def::ePromoteType::ads, 0, 20, ""},
        {core::Def::ePromoteType::item_coin, kCoinX2, 30, "desc 401"},
        {core::Def::ePromoteType::item_coin, kOfflineX2, 60, ""},
    };
    ASSERT_EQ(list.size(), std::size(expect));
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].type, expect[i].type) << i;
        EXPECT_EQ(list[i].id, expect[i].id) << i;
        EXPECT_EQ(list[i].dt, now.AddMinutes(expect[i].minutes)) << i;
        EXPECT_EQ(list[i].desc, expect[i].desc) << i;
    }
}

TEST_F(ItemSystemTest, ShopPackagesStartPermanentItemsThenAddTheRest) {
    std::vector<std::pair<progression::ItemAmountList, double>> shown;  // package, cash at that moment
    // Setting this hook replaces the default handling of the reward panel. Cash is noted inside
    // the call to prove the order of the two steps.
    m_below.rewardPanel = [&](const progression::ItemAmountList& l, int loops) {
        EXPECT_EQ(loops, 1);
        shown.push_back({l, m_pAccount->GetGreenCash()});
    };
    // A purchase of a permanent coin item and 100 cash.
    progression::ItemAmountList rewards = {{kCoinX2Ever, 1}, {ID_DEFINE::CASH, 100}};
    // The first list is the package as sold, the second its contents. A permanent item in the
    // first is started at once and then skipped in the second.
    m_pItems->ChangeItems(rewards, rewards);
    EXPECT_NE(Working(kCoinX2Ever), nullptr);
    EXPECT_EQ(CountItems(kCoinX2Ever, ItemStaus::Idle), 0);  // added once, not again from the items
    EXPECT_EQ(m_pAccount->GetGreenCash(), 100);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, rewards);
    EXPECT_EQ(shown[0].second, 0);  // the panel opens before the cash is added

    // Two timed items: both added, none started.
    m_pItems->ChangeItems({{kSpeedX2, 2}}, {{kSpeedX2, 2}});
    EXPECT_EQ(CountItems(kSpeedX2, ItemStaus::Idle), 2);

    // A package row adds nothing itself; its expanded contents do.
    shown.clear();
    // The permanent item now appears only in the contents, so it is added idle and not started.
    // The unknown id 777 is logged and does not stop the rest: cash goes from 100 to 200.
    m_pItems->ChangeItems({{kPack, 1}, {777, 1}}, {{kCoinX2Ever, 1}, {ID_DEFINE::CASH, 100}});
    EXPECT_TRUE(Logs().Contains("invalid item id'"));
    EXPECT_EQ(CountItems(kCoinX2Ever, ItemStaus::Idle), 1);
    EXPECT_EQ(m_pAccount->GetGreenCash(), 200);
    EXPECT_EQ(shown.size(), 1u);

    // A payment: empty package, a negative amount of the cost id.
    shown.clear();
    m_dicCoins[1] = 500;
    // An empty package opens no panel, and the negative amount is simply added: 500 - 300 = 200.
    m_pItems->ChangeItems({}, {{ID_DEFINE::COINS_1, -300}});
    EXPECT_EQ(m_dicCoins[1], 200);
    m_pItems->ChangeItems({}, {{ID_DEFINE::CASH, -50}});
    EXPECT_EQ(m_pAccount->GetGreenCash(), 150);
    EXPECT_TRUE(shown.empty());
}

TEST_F(ItemSystemTest, GroupingKeepsIdsSeenOnce) {
    Grant(kCoinX2, 2);
    Grant(kNoAds);
    const auto& groups = m_pItems->GetItemList();
    ASSERT_NE(groups.Find(kCoinX2), nullptr);
    EXPECT_EQ(groups.Find(kCoinX2)->size(), 2u);
    EXPECT_EQ(groups.begin()->first, kCoinX2);

    GrantAndUse(kInstant);  // consumed at once
    // The loop walks a copy because RemoveItem changes the list being read.
    for (auto item : std::vector(User().GetItems())) User().RemoveItem(item);
    const auto& after = m_pItems->GetItemList();
    ASSERT_NE(after.Find(kNoAds), nullptr);  // the key stays, with no instances
    EXPECT_TRUE(after.Find(kNoAds)->empty());
    // The instant item was granted and consumed between two grouping calls, so no grouping ever
    // saw it and it has no key.
    EXPECT_EQ(after.Find(kInstant), nullptr);
    // Despite its name the lookup takes an item id. A known id without instances gives an empty
    // list, an unknown one gives null, so callers must check before dereferencing.
    EXPECT_EQ(m_pItems->GetItemListByType(kCoinX2)->size(), 0u);
    EXPECT_EQ(m_pItems->GetItemListByType(12345), nullptr);
}

TEST_F(ItemSystemTest, SmallLookups) {
    // Planets outside 1 to 3 give 0 as the sign that there is no coin item.
    struct {
        int planet, id;
    } coins[] = {{1, 120101}, {2, 120201}, {3, 120301}, {0, 0}, {4, 0}, {-1, 0}};
    for (auto c : coins) EXPECT_EQ(progression::ItemSystem::GetCoinItemIdByPlanetId(c.planet), c.id) << c.planet;

    EXPECT_TRUE(progression::ItemSystem::IsPlanetCoin(ID_DEFINE::COINS_2, 3));  // the planet is not compared
    EXPECT_FALSE(progression::ItemSystem::IsPlanetCoin(ID_DEFINE::CASH, 1));
    EXPECT_FALSE(progression::ItemSystem::IsPlanetCoin(ID_DEFINE::COINS_3, 3));  // no row
    EXPECT_TRUE(Logs().Contains("invalid planet itemid"));

    // Coin and offline boosts are separate kinds: type 10 is offline but not coin, types 4 and 9
    // the reverse. Type 5, the instant coins, belongs in the bag without being either.
    struct {
        int type;
        bool bag, coin, offline;
    } types[] = {{1, false, false, false}, {3, false, false, false}, {4, true, true, false}, {5, true, false, false},
                 {6, true, false, false},  {7, false, false, false}, {9, true, true, false}, {10, true, false, true},
                 {11, true, false, false}};
    for (auto t : types) {
        core::ItemCfg cfg = Item(1, t.type, 0, 0, 0);
        EXPECT_EQ(progression::ItemSystem::IsbagItem(cfg), t.bag) << t.type;
        EXPECT_EQ(progression::ItemSystem::IsCoinPromote(cfg), t.coin) << t.type;
        EXPECT_EQ(progression::ItemSystem::IsOfflineCoinPromote(cfg), t.offline) << t.type;
    }
    // Zero and below count as permanent, which fits the permanent rows of the test table with
    // their effect time of 0.
    EXPECT_TRUE(progression::ItemSystem::IsForever(0));
    EXPECT_TRUE(progression::ItemSystem::IsForever(-5));
    EXPECT_FALSE(progression::ItemSystem::IsForever(1));
}

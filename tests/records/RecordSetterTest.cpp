// Setters and list operations of the saved records: when they mark the model
// changed and when they raise their events.
#include <functional>
#include <string>
#include <vector>

#include "RecordFixture.h"
#include "core/model/AdventureInfo.h"
#include "core/model/GuideInfo.h"
#include "core/model/ItemInfo.h"
#include "core/model/MallInfo.h"
#include "core/model/ScienceTreeInfo.h"
#include "core/model/TaskInfo.h"
#include "core/model/TriggerTipsInfo.h"
#include "core/model/UFOInfo.h"
#include "core/model/VyUtils.h"
#include "core/model/WorkerInfo.h"

using namespace core;
using namespace records_test;

namespace {

// Checks when setters and list operations of the records set the static dirty flag and when they
// raise events, because the two do not go together for every setter. Single setters run through
// one table of cases: a case builds its record, attaches a counter where an event is expected to
// matter, clears the flag and makes its calls, and the loop then compares flag and count. The
// separate tests cover what needs more steps: time conversion, the reward queue, talent links, tip
// steps and adventure offers.
class RecordSetterTest : public RecordTest {};

// A case builds its record, subscribes `events` to the event under test,
// clears the dirty flag through `arm` and then calls the setter.
struct SetterCase {
    const char* name;
    // `events` belongs to the loop and outlives the record, which matters because the subscribed
    // handlers keep a reference to it. Calling `arm` after building and subscribing hides the
    // changes made by construction.
    std::function<void(int& events, const std::function<void()>& arm)> run;
    bool dirty;
    int events;
};

// `Rec` has to be named by the caller, since it cannot be deduced from the event; it supplies the
// sender and EventData types of the handler. Subscribing two events to one counter adds them up.
template <class Rec, class Ev>
void Count(Ev& ev, int& events) {
    ev.Subscribe([&events](Rec&, const typename Rec::EventData&) { ++events; });
}

const DateTime kT = DateTime::FromParts(2026, 1, 1, 12, 0, 0);

}  // namespace

TEST_F(RecordSetterTest, DirtyFlagAndEventsFollowEachSettersRule) {
    // The rules differ by setter: item times raise even for the same value, worker price raises
    // but does not mark, guide step and adventure count mark without comparing. Code that relies
    // on the flag for saving has to know the rule of the setter it calls.
    const std::vector<SetterCase> cases = {
        {"leaf level unchanged",
         [](int& e, auto arm) { ScienceTreeLeafInfo r(101, 2); Count<ScienceTreeLeafInfo>(r.LockUpdateEvent, e); arm(); r.SetLevel(2); },
         false, 0},
        {"leaf level changed",
         [](int& e, auto arm) { ScienceTreeLeafInfo r(101, 2); Count<ScienceTreeLeafInfo>(r.LockUpdateEvent, e); arm(); r.SetLevel(3); },
         true, 1},
        {"skill count unchanged / changed",
         [](int& e, auto arm) { ScienceTreeSkillInfo r(1, 5, 0); Count<ScienceTreeSkillInfo>(r.CountUpdateEvent, e); arm(); r.SetCount(5); r.SetCount(6); },
         true, 1},
        {"skill bought count changed",
         [](int& e, auto arm) { ScienceTreeSkillInfo r(1, 5, 0); Count<ScienceTreeSkillInfo>(r.BuyUpdateEvent, e); arm(); r.SetBuyCount(0); r.SetBuyCount(2); },
         true, 1},
        {"item state unchanged",
         [](int& e, auto arm) { ItemInfo r(1); Count<ItemInfo>(r.StautsUpdateEvent, e); arm(); r.SetStatus(ItemStaus::Idle); },
         false, 0},
        {"item state changed",
         [](int& e, auto arm) { ItemInfo r(1); Count<ItemInfo>(r.StautsUpdateEvent, e); arm(); r.SetStatus(ItemStaus::Working); },
         true, 1},
        {"item times always",
         [](int& e, auto arm) { ItemInfo r(1); Count<ItemInfo>(r.TimeUpgradeEvent, e); arm(); r.SetStartTime(r.GetStartTime()); r.SetEndTime(kT); },
         true, 2},
        {"worker status and use",
         [](int& e, auto arm) { WorkerInfo r; Count<WorkerInfo>(r.StatusUpdateEvent, e); Count<WorkerInfo>(r.UsingUpdateEvent, e); arm();
             // Idle and false are the values of a new worker, so the first two calls are silent;
             // Casting and true raise one event each, which gives two.
             r.SetStatus(WorkStatus::Idle); r.SetUsing(false); r.SetStatus(WorkStatus::Casting); r.SetUsing(true); },
         true, 2},
        {"worker times leave the flag alone",
         [](int& e, auto arm) { WorkerInfo r; Count<WorkerInfo>(r.StatusTimeUpdateEvent, e); arm();
             r.SetStatusStartTime(kT); r.SetStatusStartTime(kT); r.SetStatusEndTime(kT); },
         false, 2},
        {"worker price raises every time, flag alone",
         [](int& e, auto arm) { WorkerInfo r; Count<WorkerInfo>(r.PriceUpdateEvent, e); arm(); r.SetPrice(0.0); r.SetPrice(0.0); },
         false, 2},
        {"ufo offer id",
         [](int& e, auto arm) { UFOInfo r; Count<UFOInfo>(r.ActivateUpdateEvent, e); arm(); r.SetCurUFOCfgId(0); r.SetCurUFOCfgId(3); },
         true, 1},
        {"ufo null reward ignored",
         [](int& e, auto arm) { UFOInfo r; Count<UFOInfo>(r.RewardUpdateEvent, e); arm(); r.AddReward(nullptr); EXPECT_FALSE(r.RemoveReward(nullptr)); },
         false, 0},
        {"ufo count",
         [](int& e, auto arm) { UFOInfo r; Count<UFOInfo>(r.AddCountEvent, e); arm(); r.AddCount(1); EXPECT_EQ(r.GetCount(), 1); EXPECT_EQ(r.GetCurGameCount(), 1); },
         true, 1},
        {"ufo plain accessors",
         [](int& e, auto arm) { UFOInfo r; arm(); r.SetState(UFOStatus::Running); r.SetPause(true); r.SetLastTimestamp(5); r.SetCreateTimestamp(6); },
         false, 0},
        {"task count and status",
         [](int& e, auto arm) { TaskInfo r(101); arm(); r.SetCount(0); r.SetStatus(TaskStatus::Running); EXPECT_FALSE(ModelInfoBase::Dirty()); r.SetCount(1); },
         true, 0},
        {"adventure id and times",
         [](int& e, auto arm) { AdventureInfo r; Count<AdventureInfo>(r.StatusUpdateEvent, e); Count<AdventureInfo>(r.StatusTimeUpdateEvent, e); arm();
             // -1 is the id of a new adventure and the start time is its own, so neither call may
             // mark. Below, id, start and end raise one event each and the repeated end none:
             // three in all.
             r.SetCurId(-1); r.SetStatusStartTime(r.GetStatusStartTime()); EXPECT_FALSE(ModelInfoBase::Dirty());
             r.SetCurId(0); r.SetStatusStartTime(kT); r.SetStatusEndTime(kT); r.SetStatusEndTime(kT); },
         true, 3},
        {"adventure cooldown and reset",
         [](int& e, auto arm) { AdventureInfo r; Count<AdventureInfo>(r.AdsCoolDownTimeUpdateEvent, e); Count<AdventureInfo>(r.ListResetTimeUpdateEvent, e); arm();
             r.SetAdsCoolDownStartTime(kT); r.SetAdsCoolDownEndTime(kT); r.SetResetTime(kT); r.SetResetTime(kT); },
         true, 3},
        {"adventure count always",
         [](int& e, auto arm) { AdventureInfo r; arm(); r.SetCount(0); },
         true, 0},
        {"guide step always",
         [](int& e, auto arm) { GuideInfo r; r.SetGuideCount(101, 3); arm(); r.SetGuideCount(101, 3); },
         true, 0},
        {"tip follow and activation never mark",
         [](int& e, auto arm) { TriggerTipsInfo r; TriggerTipsStepInfo& s = r.GetStep(5);
             Count<TriggerTipsStepInfo>(s.CountUpdateEvent, e); Count<TriggerTipsStepInfo>(s.StateUpgradeEvent, e); arm();
             // `s` is used after GetStep(6) has added a step, so references to steps must stay
             // valid while the collection grows. IncCount and the two real activation changes give
             // three events; the repeated true gives none.
             r.GetStep(6); s.IncCount(kNowUnix); s.SetActivated(true); s.SetActivated(true); s.SetActivated(false); },
         false, 3},
        {"mall lookup that makes a record marks (so it is saved), purchase does",
         [](int& e, auto arm) { MallInfo r; arm(); MallItemInfo& item = r.GetItemInfo(50104);
             // The first lookup of an id makes the record and marks the model, the second finds
             // it. The flag is cleared between them to tell the two apart, so the final dirty
             // state comes from the purchase.
             EXPECT_TRUE(ModelInfoBase::Dirty()); arm(); r.GetItemInfo(50104); EXPECT_FALSE(ModelInfoBase::Dirty());
             Count<MallItemInfo>(item.BuyCountUpdateEvent, e);
             r.IncBuyCount(item, 120101, kNowUnix); EXPECT_EQ(item.GetBuyCount(), 1); EXPECT_EQ(item.GetLastBuyTimestamp(), kNowUnix); },
         true, 1},
    };
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModelInfoBase::ClearDirty();
        int events = 0;
        c.run(events, [] { ModelInfoBase::ClearDirty(); });
        EXPECT_EQ(ModelInfoBase::Dirty(), c.dirty);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(RecordSetterTest, WorkerTimesAreLocalDateTimesStoredAsUnixSeconds) {
    WorkerInfo w;
    w.SetStatusStartTime(DateTime::FromParts(2026, 1, 1, 1, 0, 0));  // 01:00 local, one hour east
    // 01:00 local minus the offset of 3600 seconds is midnight UTC, 1767225600.
    EXPECT_EQ(w.GetStartTimestamp(), kNowUnix);
    EXPECT_EQ(w.GetStatusStartTime(), DateTime::FromParts(2026, 1, 1, 1, 0, 0));
}

TEST_F(RecordSetterTest, UfoRewardsQueueInOrderAndRemoveByIdentity) {
    UFOInfo ufo;
    std::vector<bool> added;
    ufo.RewardUpdateEvent.Subscribe([&](UFOInfo&, const UFOInfo::EventData& d) { added.push_back(d.isAddReward); });
    auto a = UFORewardInfo::Create(101, 40101, UFOType::CoinAdd, 2, 0);
    auto b = UFORewardInfo::Create(102, 0, UFOType::FreeAutomobile, 3, 7);
    ufo.AddReward(a);
    ufo.AddReward(b);
    // Holds the same values as `a` but is another object: removal goes by pointer, so passing it
    // must leave the queue alone.
    auto lookalike = UFORewardInfo::Create(101, 40101, UFOType::CoinAdd, 2, 0);
    EXPECT_FALSE(ufo.RemoveReward(lookalike.get()));
    EXPECT_TRUE(ufo.RemoveReward(a.get()));
    EXPECT_FALSE(ufo.RemoveReward(a.get()));
    ASSERT_EQ(ufo.GetRewards().size(), 1u);
    EXPECT_EQ(ufo.GetRewards()[0]->trackId, 102);
    EXPECT_EQ(ufo.GetRewards()[0]->param, 7);
    // Failed removals raise nothing, so two adds and three removal attempts leave three events.
    EXPECT_EQ(added, (std::vector<bool>{true, true, false}));
}

TEST_F(RecordSetterTest, ScienceTreeFromTableLinksAndNeighbours) {
    CfgDict<int, TalentCfg> talent;
    for (int id : {101, 102, 201, 103, 301}) {
        TalentCfg row;
        row.id = id;
        // The type is the hundreds part of the id, so 101, 102 and 103 form link 1 although 201
        // stands between them in the table. With 201 and 301 that makes three links.
        row.type = id / 100;
        talent.Add(id, row);
    }
    ScienceTreeInfo tree;
    tree.InitWithConfig(talent);
    EXPECT_TRUE(ModelInfoBase::Dirty());
    EXPECT_EQ(tree.GetLinkCount(), 3);
    ASSERT_NE(tree.GetLink(1), nullptr);
    EXPECT_EQ(tree.GetLink(1)->size(), 3u);
    EXPECT_EQ(tree.GetLink(4), nullptr);

    const ScienceTreeLeafInfo& first = tree.GetLink(1)->front();
    const ScienceTreeLeafInfo& last = tree.GetLink(1)->back();
    EXPECT_EQ(tree.GetPrevLeaf(first), nullptr);
    ASSERT_NE(tree.GetNextLeaf(first), nullptr);
    EXPECT_EQ(tree.GetNextLeaf(first)->GetId(), 102);
    EXPECT_EQ(tree.GetPrevLeaf(last)->GetId(), 102);
    EXPECT_EQ(tree.GetNextLeaf(last), nullptr);
    ScienceTreeLeafInfo stranger(101, 0);
    EXPECT_EQ(tree.GetPrevLeaf(stranger), nullptr);

    int added = 0;
    tree.AddSkillEvent.Subscribe([&](ScienceTreeInfo&, const ScienceTreeInfo::EventData& d) {
        ++added;
        EXPECT_EQ(d.skill->GetId(), 2);
    });
    EXPECT_TRUE(tree.AddSkillInfo(ScienceTreeSkillInfo(2, 0, 0)));
    // A second skill with id 2 is refused, not merged: the count stays 0 instead of 9, and the
    // event is not raised again.
    EXPECT_FALSE(tree.AddSkillInfo(ScienceTreeSkillInfo(2, 9, 9)));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(tree.GetSkillInfo(2)->GetCount(), 0);
    EXPECT_EQ(engine::json::Dump(tree.GetJsonData()),
              R"({"leaf":{"1":[{"id":101,"lv":0},{"id":102,"lv":0},{"id":103,"lv":0}],"2":[{"id":201,"lv":0}],)"
              R"("3":[{"id":301,"lv":0}]},"skill":{"2":{"id":2,"count":0,"buy":0}}})");
}

TEST_F(RecordSetterTest, TriggerStepsAreCreatedOnDemandAfterSavedOnes) {
    TriggerTipsInfo tips;
    tips.InitWithJson(Parse(R"({"step":[{"id":30,"count":1,"last":2}]})"));
    tips.GetStep(10);
    tips.GetStep(30);
    tips.GetStep(20);
    std::vector<int> ids;
    for (const auto& [id, step] : tips.GetSteps()) ids.push_back(id);
    // Loaded steps come first, then new ones in the order of their first request. Asking for 30
    // again does not move it, and nothing sorts by id.
    EXPECT_EQ(ids, (std::vector<int>{30, 10, 20}));
    // A negative id is raised to 0.
    EXPECT_EQ(TriggerTipsStepInfo(-4).GetId(), 0);
}

TEST_F(RecordSetterTest, AdventureListRolls) {
    AdventureInfo::AdventureTable table;
    for (auto [type, id] : {std::pair{AdventureType::Normal, 11}, {AdventureType::Epic, 13}}) {
        AdventureCfg row;
        row.id = id;
        row.type = type;
        row.weight = 1;
        // A bonus entry is id, lowest and highest amount. 5 to 5 makes the main count certain, and
        // `otherAmount` 3 equals the number of extra candidates, so all three are drawn and just
        // the amount of 120101 can vary.
        row.bonus = {{110101, 5, 5}};
        row.otherBonus = {{120101, 1, 3}, {130101, 2, 2}, {120201, 4, 4}};
        row.otherAmount = 3;
        table.Add(type, row);
    }
    AdventureInfo adv;
    int lists = 0;
    adv.ListUpdateEvent.Subscribe([&](AdventureInfo&, const AdventureInfo::EventData&) { ++lists; });

    // With a list of qualities, each position takes the row of its quality in the given order:
    // Epic, Normal, Epic give ids 13, 11, 13.
    adv.ResetList({AdventureType::Epic, AdventureType::Normal, AdventureType::Epic}, table);
    ASSERT_EQ(adv.GetListInfo().size(), 3u);
    EXPECT_EQ(adv.GetListInfo().at(0).id, 13);
    EXPECT_EQ(adv.GetListInfo().at(1).id, 11);
    const AdventureRewardInfo& offer = adv.GetListInfo().at(2);
    EXPECT_EQ(offer.mainRewardId, 110101);
    EXPECT_EQ(offer.mainRewardCount, 5);
    // Every extra candidate taken exactly once, amounts inside their ranges.
    ASSERT_EQ(offer.subReward.size(), 3u);
    for (const auto& [id, n] : offer.subReward) {
        if (id == 120101) EXPECT_TRUE(n >= 1 && n <= 3);
        else EXPECT_EQ(n, id == 130101 ? 2 : 4);
    }

    adv.ResetList(3, table);
    // Given just a number, the call picks the qualities itself, so the size is what can be
    // checked. Both resets raise one list event each, whatever the number of offers, hence two.
    EXPECT_EQ(adv.GetListInfo().size(), 3u);
    EXPECT_EQ(lists, 2);
    // A quality without a row gives an empty offer rather than failing.
    EXPECT_EQ(adv.CreateRewardInfoWithType(AdventureType::Fresh, table).id, 0);
}

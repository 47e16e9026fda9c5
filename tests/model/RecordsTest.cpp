// The player, planet, track, vehicle and energy-lock records: setters, events,
// the dirty flag and their JSON.
#include <set>

#include "ModelFixture.h"

namespace model_test {
namespace {

using core::ModelInfoBase;

// Cash is clamped, but the event offset is not. Going from 10 to -5 stores 0 and reports -5 - 10 =
// -15, not the -10 by which the stored cash really fell. Listeners that need the balance have to
// read GetCash, which already holds the new value when the event runs.
TEST_F(ModelFixture, SetCashClampsAndReportsTheOffsetFromTheValue) {
    User().SetCash(10);
    ModelInfoBase::ClearDirty();
    std::vector<int> offsets;
    std::vector<int> seenCash;
    User().CashUpdateEvent.Subscribe([&](core::UserInfo& u, const core::UserInfo::EventData& e) {
        offsets.push_back(e.cashOffset);
        seenCash.push_back(u.GetCash());  // raised after the value is stored
    });
    m_pLog->Clear();
    // An unchanged value is still logged, but it raises no event and leaves the model clean, so
    // the log line alone does not prove a change.
    User().SetCash(10);
    EXPECT_TRUE(m_pLog->Contains("==========Cash New Val: 10"));
    EXPECT_TRUE(offsets.empty());
    EXPECT_FALSE(ModelInfoBase::Dirty());

    User().SetCash(-5);
    EXPECT_EQ(User().GetCash(), 0);
    EXPECT_EQ(offsets, std::vector<int>{-15});
    EXPECT_EQ(seenCash, std::vector<int>{0});
    EXPECT_TRUE(ModelInfoBase::Dirty());

    // A loaded negative cash and a huge new value: the offset stays in range.
    M().InitWithJson(engine::json::Parse(R"({"user":{"cash":-2147483647}})").value());
    std::vector<int> bigOffsets;
    // The load above created a new UserInfo, so the first subscription belongs to the old record
    // and a new one is needed here.
    User().CashUpdateEvent.Subscribe(
        [&](core::UserInfo&, const core::UserInfo::EventData& e) { bigOffsets.push_back(e.cashOffset); });
    // From -2147483647 to 2147483647 the true difference is 4294967294, which does not fit an int.
    // The offset has to stop at 2147483647 instead of wrapping to a negative number.
    User().SetCash(2147483647);
    EXPECT_EQ(bigOffsets, std::vector<int>{2147483647});
}

TEST_F(ModelFixture, PlanetTrackIdsItemsAndTasks) {
    int planetEvents = 0, trackEvents = 0, itemEvents = 0;
    User().PlanetIdUpdateEvent.Subscribe([&](core::UserInfo&, const core::UserInfo::EventData&) { ++planetEvents; });
    User().TrackIdUpdateEvent.Subscribe([&](core::UserInfo&, const core::UserInfo::EventData&) { ++trackEvents; });
    std::shared_ptr<core::ItemInfo> seen;
    User().ItemUpdateEvent.Subscribe([&](core::UserInfo&, const core::UserInfo::EventData& e) {
        ++itemEvents;
        seen = e.itemInfo;
    });
    // A new user already has planet 0 and track 0, so these two calls change nothing: no event, no
    // dirty flag.
    User().SetCurPlanetId(0);
    User().SetCurTrackId(0);
    EXPECT_EQ(planetEvents + trackEvents, 0);
    EXPECT_FALSE(ModelInfoBase::Dirty());
    User().SetCurPlanetId(2);
    User().SetCurTrackId(21);
    EXPECT_EQ(planetEvents, 1);
    EXPECT_EQ(trackEvents, 1);

    auto item = std::make_shared<core::ItemInfo>(7);
    User().AddItem(item);
    EXPECT_EQ(seen, item);
    // Items are matched by object, not by id: another record with the same 7 is not removed and
    // raises no event.
    EXPECT_FALSE(User().RemoveItem(std::make_shared<core::ItemInfo>(7)));
    EXPECT_EQ(itemEvents, 1);
    EXPECT_TRUE(User().RemoveItem(item));
    // Adding and removing share one event, so one successful call of each makes two.
    EXPECT_EQ(itemEvents, 2);
    EXPECT_TRUE(User().GetItems().empty());

    ModelInfoBase::ClearDirty();
    // Asking for a task that has no record creates one, so this getter changes the model and marks
    // it dirty. The second call returns the same object, which shows that the record was stored
    // and not built for the caller.
    core::TaskInfo& task = User().GetTask(101);
    EXPECT_EQ(task.GetId(), 101);
    EXPECT_TRUE(ModelInfoBase::Dirty());
    EXPECT_EQ(&User().GetTask(101), &task);
}

// Numbering starts at 1, so 2 gives the second row, and 0, 3 and -1 give null. In these rows id
// and position agree, so the lookup is right only as long as the list holds the planets in id
// order without gaps or repeats.
TEST_F(ModelFixture, BigMapIndexIsThePlanetId) {
    M().InitWithJson(engine::json::Parse(R"({"user":{"planets":[{"id":1},{"id":2}]}})").value());
    EXPECT_EQ(User().GetBigMapWithIndex(0), nullptr);
    EXPECT_EQ(User().GetBigMapWithIndex(3), nullptr);
    EXPECT_EQ(User().GetBigMapWithIndex(-1), nullptr);
    ASSERT_NE(User().GetBigMapWithIndex(2), nullptr);
    EXPECT_EQ(User().GetBigMapWithIndex(2)->GetId(), 2);
}

TEST_F(ModelFixture, RewardIsReadUnderTheNamesItIsWrittenWith) {
    // json is loaded as the user's reward, and written is the exact text expected when the model
    // is saved again.
    struct Case {
        const char* json;
        const char* written;
    };
    // "Item" and "1" name the same entry, and so do "Automobile" and "2". When both forms are
    // present the number wins in either order, so the first two rows both keep 3 and lose 2. The
    // last row drops an unknown key, a count given as a string and a count with a fraction.
    const Case cases[] = {
        {R"({"1":3,"Item":2})", R"({"1":3})"},
        {R"({"Item":2,"1":3})", R"({"1":3})"},
        {R"({"Item":2,"Automobile":4})", R"({"1":2,"2":4})"},  // names of older builds
        {R"({"x":1,"2":"5","3":1.5})", R"({})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::Json doc = engine::Json::object();
        doc["user"]["reward"] = engine::json::Parse(c.json).value();
        M().InitWithJson(doc);
        // Taken as a copy, since the second load below replaces the model's data and this value is
        // fed back into it.
        engine::Json written = M().GetJsonData()["user"]["reward"];
        EXPECT_EQ(engine::json::Dump(written), c.written);
        // And what is written reads back unchanged.
        doc["user"]["reward"] = written;
        M().InitWithJson(doc);
        EXPECT_EQ(engine::json::Dump(M().GetJsonData()["user"]["reward"]), c.written);
    }
}

TEST_F(ModelFixture, ModelsResetKeepsOnlyTheFileId) {
    M().InitWithJson(DocWithCash(5));
    EXPECT_EQ(M().GetSaveFileId(), "ID-5");
    EXPECT_FALSE(M().GetIsNew());
    auto oldUser = M().GetUserInfo();
    M().InitWithJson(engine::Json::object());
    // Even an empty document produces a new UserInfo. Pointers and event subscriptions taken
    // before a load do not carry over to the new record.
    EXPECT_NE(M().GetUserInfo(), oldUser);
    EXPECT_EQ(M().GetSaveFileId(), "ID-5");
    // A document without a stamp gives -1 and not 0, so a missing stamp can be told from a real
    // one. A missing version reads as "0".
    EXPECT_EQ(M().GetLastTimestamp(), -1);
    EXPECT_EQ(M().GetVersion(), "0");
    ModelInfoBase::ClearDirty();
    // The file id is set without marking the model dirty, while the uid counts as a change that
    // needs saving.
    M().SetSaveFileId("X");
    EXPECT_FALSE(ModelInfoBase::Dirty());
    M().SetUid("42");
    EXPECT_TRUE(ModelInfoBase::Dirty());
    // Loading does not clear the flag.
    M().InitWithJson(DocWithCash(1));
    // Code that wants a clean flag after a load has to call ClearDirty itself.
    EXPECT_TRUE(ModelInfoBase::Dirty());
}

TEST_F(ModelFixture, TrackRowRules) {
    core::TrackInfo track(11);
    int lvEvents = 0, rebuildEvents = 0, incomeEvents = 0, onlineEvents = 0;
    track.LvUpdateEvent.Subscribe([&](core::TrackInfo&, const core::TrackInfo::EventData&) { ++lvEvents; });
    track.RebuildUpdateEvent.Subscribe([&](core::TrackInfo&, const core::TrackInfo::EventData&) { ++rebuildEvents; });
    track.TmpIncomeUpdateEvent.Subscribe([&](core::TrackInfo&, const core::TrackInfo::EventData&) { ++incomeEvents; });
    track.OnlineTimeEvent.Subscribe([&](core::TrackInfo&, const core::TrackInfo::EventData&) { ++onlineEvents; });
    // A new track has level 0, and setting the same level again does nothing.
    track.SetLv(0);
    EXPECT_EQ(lvEvents, 0);
    EXPECT_FALSE(ModelInfoBase::Dirty());
    // Unlike SetLv, these two setters raise their event and mark the model dirty even when the
    // value stays 0. The clean check therefore has to come before them.
    track.SetRebuild(0);
    track.SetTmpIncome(0);
    EXPECT_EQ(rebuildEvents, 1);
    EXPECT_EQ(incomeEvents, 1);
    EXPECT_TRUE(ModelInfoBase::Dirty());

    track.SetLastOnlineTime(core::VyUtils::Timestamp2DateTime(1000));
    track.SetLastOnlineTime(core::VyUtils::Timestamp2DateTime(1000).AddMilliseconds(500));  // same second
    // Times are compared as whole seconds: 1000.5 counts as 1000, so the second call is no change
    // and the count stays at 1.
    EXPECT_EQ(onlineEvents, 1);

    // The history keeps the 20 latest ids; removing keeps the id.
    std::vector<std::shared_ptr<core::WorkerInfo>> workers;
    // With 21 hires the oldest id, 1, falls out, which leaves 2 at the front and 21 at the back.
    for (int i = 1; i <= 21; ++i) {
        auto w = std::make_shared<core::WorkerInfo>();
        w->m_nId = i;
        track.AddWorker(w);
        workers.push_back(w);
    }
    ASSERT_EQ(track.GetWorkerHistory().size(), 20u);
    EXPECT_EQ(track.GetWorkerHistory().front(), 2);
    EXPECT_EQ(track.GetWorkerHistory().back(), 21);
    std::vector<core::WorkerSellType> sells;
    track.RemoveWorkerEvent.Subscribe(
        [&](core::TrackInfo&, const core::TrackInfo::EventData& e) { sells.push_back(e.sellType); });
    // Index 20 holds the worker with id 21. The second removal no longer finds it, returns false
    // and raises no event, so sells ends up with a single entry.
    EXPECT_TRUE(track.RemoveWorker(workers[20], core::WorkerSellType::Ads));
    EXPECT_FALSE(track.RemoveWorker(workers[20], core::WorkerSellType::Ads));
    EXPECT_EQ(sells, std::vector<core::WorkerSellType>{core::WorkerSellType::Ads});
    EXPECT_EQ(track.GetWorkerHistory().back(), 21);

    // A long saved history is read in full and trimmed at the next hire.
    engine::Json row = engine::Json::object();
    row["history_worker"] = engine::Json::array();
    for (int i = 0; i < 25; ++i) row["history_worker"].push_back(i);
    // Too large for 32 bits, so the stamp has to be kept in 64 bits all the way through the load.
    row["online"] = 5000000000LL;
    row["ads_start"] = 7;
    // JSON keys are strings, so vehicle id 1104 is saved as "1104" and turned back into a number
    // on load. An id without an entry counts as 0 purchases.
    row["buy"] = engine::Json::object({{"1104", 4}});
    core::TrackInfo loaded;
    loaded.InitWithJson(row);
    EXPECT_EQ(loaded.GetWorkerHistory().size(), 25u);
    EXPECT_EQ(loaded.GetLastOnlineTimestamp(), 5000000000LL);
    EXPECT_EQ(loaded.GetAdsStartTimeStamp(), 7);
    EXPECT_EQ(loaded.GetAutomobileBuyCountWithId(1104), 4);
    EXPECT_EQ(loaded.GetAutomobileBuyCountWithId(1105), 0);
    loaded.AddWorker(std::make_shared<core::WorkerInfo>());
    // The hire makes 26 entries, so six have to go in one call. Dropping a single entry per hire
    // would leave 25.
    EXPECT_EQ(loaded.GetWorkerHistory().size(), 20u);

    // Vehicles: empty reference, lot test, removal of an unknown record.
    EXPECT_FALSE(track.AddAutomobile(nullptr, core::AddAutomobileSrcType::Drop));
    auto a = std::make_shared<core::AutomobileInfo>(1103, 5, core::AutomobileStatus::Running);
    // Starts at a value that the add below does not pass, so a changed value proves that the event
    // ran.
    core::AddAutomobileSrcType seenType = core::AddAutomobileSrcType::Count;
    track.AddAutomobileEvent.Subscribe(
        [&](core::TrackInfo&, const core::TrackInfo::EventData& e) { seenType = e.addType; });
    EXPECT_TRUE(track.AddAutomobile(a, core::AddAutomobileSrcType::UFfo_Reward));
    EXPECT_EQ(seenType, core::AddAutomobileSrcType::UFfo_Reward);
    EXPECT_TRUE(track.CheckIfAutoExistAtPos(5));
    EXPECT_FALSE(track.CheckIfAutoExistAtPos(4));
    // Same id, same lot, but another object: vehicles too are matched by identity, so a caller has
    // to hold the track's own record to remove it.
    EXPECT_FALSE(track.RemoveAutomobile(std::make_shared<core::AutomobileInfo>(1103, 5, core::AutomobileStatus::Idle)));
    EXPECT_TRUE(track.RemoveAutomobile(a));

    // Boxes sort by type, ascending, in place.
    for (auto t : {2, 0, 2, 1}) track.InsertBox((core::AddAutomobileSrcType)t, t, 1);
    std::vector<int> types;
    for (auto& b : track.GetSortedBoxs()) types.push_back((int)b->Type);
    EXPECT_EQ(types, (std::vector<int>{0, 1, 2, 2}));
    // Type 2 was inserted first, yet GetBoxs now begins with type 0. Reading the sorted list
    // reorders the track's own list, so positions noted earlier are no longer valid.
    EXPECT_EQ((int)track.GetBoxs().front()->Type, 0);
}

TEST_F(ModelFixture, TrackRowWritesItsMembersInOrderAndReadsThemBack) {
    core::TrackInfo track(12);
    track.SetLv(3);
    track.SetTmpIncome(12.5);
    track.SetAutomobileBuyCountWithId(1202, 2);
    track.AddAutomobile(std::make_shared<core::AutomobileInfo>(1203, 5, core::AutomobileStatus::Running),
                        core::AddAutomobileSrcType::Drop);
    auto lock = std::make_shared<core::EnergyLockInfo>();
    lock->SetLv(5);
    // The lock is filed under the same number as its level, 5, and the map key is passed
    // separately from the record.
    track.GetEnergyLockInfos().Set(5, lock);
    engine::Json j = track.GetJsonData();
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    // The order is part of the check, so a new member has to be added here at its place. There is
    // no "boxes" key because this track has no queued boxes.
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "lock", "rebuild", "lv", "buy_worker", "income", "online",
                                              "ads_start", "ads_end", "worker", "history_worker", "automobile", "buy",
                                              "energy"}));
    // Running is stored as the number 2, so renumbering the enum would change the meaning of
    // existing saves.
    EXPECT_EQ(engine::json::Dump(j["automobile"]), R"([{"id":1203,"index":5,"status":2}])");
    core::TrackInfo back;
    back.InitWithJson(j);
    // Comparing the two texts covers all written members at once, including their order and
    // whether a number is written as whole or with a fraction.
    EXPECT_EQ(engine::json::Dump(back.GetJsonData()), engine::json::Dump(j));
    // An empty row still writes its arrays and objects.
    EXPECT_EQ(engine::json::Dump(core::TrackInfo(1).GetJsonData()),
              R"({"id":1,"lock":true,"rebuild":0,"lv":0,"buy_worker":0,"income":0.0,"online":0,"ads_start":0,"ads_end":0,"worker":[],"history_worker":[],"automobile":[],"buy":{},"energy":{}})");
}

TEST_F(ModelFixture, PlanetRowRules) {
    core::PlanetInfo planet(1);
    planet.SetGold(100);
    double offset = 0;
    int goldEvents = 0;
    planet.GoldUpdateEvent.Subscribe([&](core::PlanetInfo&, const core::PlanetInfo::EventData& e) {
        offset = e.goldOffset;
        ++goldEvents;
    });
    // The offset is the new value minus the old one: 40 - 100 = -60.
    planet.SetGold(40);
    EXPECT_EQ(offset, -60);
    // Setting the same gold again still raises the event, hence two events for one real change.
    planet.SetGold(40);
    EXPECT_EQ(goldEvents, 2);
    int lockEvents = 0;
    planet.LockUpdateEvent.Subscribe([&](core::PlanetInfo&, const core::PlanetInfo::EventData&) { ++lockEvents; });
    // A new planet is locked, so true changes nothing and the single event comes from the step to
    // false.
    planet.SetLockState(true);
    planet.SetLockState(false);
    EXPECT_EQ(lockEvents, 1);
    EXPECT_EQ(engine::json::Dump(planet.GetJsonData()),
              R"({"id":1,"lock":false,"gold":40.0,"track":[],"ads_start":0,"ads_end":0})");
    // An integral gold from an older build still reads.
    core::PlanetInfo old;
    old.InitWithJson(engine::json::Parse(R"({"id":2,"gold":250,"track":[{"id":21},{"id":22}]})").value());
    EXPECT_EQ(old.GetGold(), 250.0);
    EXPECT_EQ(old.GetTracks().size(), 2u);
    EXPECT_NE(old.GetTrackWithId(22), nullptr);
    EXPECT_EQ(old.GetTrackWithId(23), nullptr);
    // The row has no ads_end, and a missing end stamp does not count as valid.
    EXPECT_FALSE(old.IsAdsEndTimeStampValid());
}

TEST_F(ModelFixture, VehicleRecordRules) {
    core::AutomobileInfo a;
    // A row with nothing but an id is enough: the lot falls back to 0 and the status to Idle.
    a.InitWithJson(engine::json::Parse(R"({"id":1101})").value());
    EXPECT_EQ(a.GetPosIndex(), 0);
    EXPECT_EQ(a.GetStatus(), core::AutomobileStatus::Idle);
    // One counter serves both events, so the 2 expected at the end means one lot change and one
    // status change.
    int events = 0;
    a.PosUpdateEvent.Subscribe([&](core::AutomobileInfo&, const core::AutomobileInfo::EventData&) { ++events; });
    a.StatusUpdateEvent.Subscribe([&](core::AutomobileInfo&, const core::AutomobileInfo::EventData&) { ++events; });
    a.SetPosIndex(0);
    a.SetStatus(core::AutomobileStatus::Idle);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(ModelInfoBase::Dirty());
    // SetId marks the model dirty even when the id is the one already held, while the lot and
    // status setters above ignore equal values.
    a.SetId(1101);
    EXPECT_TRUE(ModelInfoBase::Dirty());
    a.SetPosIndex(3);
    a.SetStatus(core::AutomobileStatus::Running);
    EXPECT_EQ(events, 2);
    // The source of a vehicle decides its first status: a UFfo_Reward starts as Box, while Count
    // falls back to Idle.
    EXPECT_EQ(core::AutomobileInfo::InitialStatus(core::AddAutomobileSrcType::UFfo_Reward), core::AutomobileStatus::Box);
    EXPECT_EQ(core::AutomobileInfo::InitialStatus(core::AddAutomobileSrcType::Count), core::AutomobileStatus::Idle);
}

TEST_F(ModelFixture, EnergyLockRecordRules) {
    core::EnergyLockInfo lock;
    EXPECT_EQ(lock.GetUnlockEndTime(), core::DateTime::MinValue());
    int state = 0, times = 0, count = 0;
    lock.StautsUpdateEvent.Subscribe([&](core::EnergyLockInfo&, const core::EnergyLockInfo::EventData&) { ++state; });
    lock.UnlockTimeUpdateEvent.Subscribe([&](core::EnergyLockInfo&, const core::EnergyLockInfo::EventData&) { ++times; });
    lock.AdsCountUpdateEvent.Subscribe([&](core::EnergyLockInfo&, const core::EnergyLockInfo::EventData&) { ++count; });
    // Unlike the vehicle's SetId, this one leaves the dirty flag alone. Code that changes a lock's
    // id cannot count on that change being saved by itself.
    lock.SetId(1101);
    EXPECT_FALSE(ModelInfoBase::Dirty());
    // These are the values a new lock already has, so neither setter raises an event or marks the
    // model dirty.
    lock.SetStatus(core::EnergyLockStatus::can_not_operate);
    lock.SetWatchAdsUseTims(0);
    EXPECT_EQ(state + count, 0);
    EXPECT_FALSE(ModelInfoBase::Dirty());
    // The time setter does not compare. Writing back the time just read still raises the event and
    // marks the model dirty.
    lock.SetUnlockEndTime(lock.GetUnlockEndTime());
    EXPECT_EQ(times, 1);
    EXPECT_TRUE(ModelInfoBase::Dirty());
    lock.SetLv(5);
    lock.SetStatus(core::EnergyLockStatus::unlocking);
    lock.SetUnlockStartTime(core::VyUtils::Timestamp2DateTime(1700000000));
    lock.SetUnlockEndTime(core::VyUtils::Timestamp2DateTime(1700002700));
    lock.SetWatchAdsColdDown(true);
    engine::Json j = lock.GetJsonData();
    // The two ad times were not set, so they are written as -62135596800, the stamp of
    // DateTime::MinValue. They are read back as that same minimum, which keeps "not set" apart
    // from the stamp 0.
    EXPECT_EQ(engine::json::Dump(j),
              R"({"id":1101,"lv":5,"state":2,"start_unlock":1700000000,"end_unlock":1700002700,"ads_start_t":-62135596800,"ads_end_t":-62135596800,"ads_cooldown":true,"ads_count":0})");
    core::EnergyLockInfo back;
    back.InitWithJson(j);
    EXPECT_EQ(engine::json::Dump(back.GetJsonData()), engine::json::Dump(j));
    EXPECT_EQ(back.GetWatchAdsColdDownEndTime(), core::DateTime::MinValue());
}

TEST_F(ModelFixture, TimeConversionsAndRandom) {
    m_pClock->SetUtcOffsetSeconds(3600);
    core::DateTime t = core::VyUtils::Timestamp2DateTime(0);
    // Stamp 0 is midnight in UTC, and the offset of 3600 seconds makes it hour 1 in local time.
    // The way back has to subtract the same offset, or every round trip would shift the stamp by
    // an hour.
    EXPECT_EQ(t.Hour(), 1);
    EXPECT_EQ(core::VyUtils::DateTime2Timestamp(t), 0);
    EXPECT_EQ(core::VyUtils::DateTime2Timestamp(core::VyUtils::Timestamp2DateTime(1700000123)), 1700000123);
    // Half a second before the epoch is -0.5, which is cut to 0; rounding down would give -1.
    EXPECT_EQ(core::VyUtils::DateTime2Timestamp(t.AddMilliseconds(-500)), 0);  // toward zero
    // Stamps are read from whole JSON numbers of either size. A string or a number with a fraction
    // gives 0 and is neither converted nor rounded.
    EXPECT_EQ(core::VyUtils::JsonData2Timestamp(engine::Json(5000000000LL)), 5000000000LL);
    EXPECT_EQ(core::VyUtils::JsonData2Timestamp(engine::Json(12)), 12);
    EXPECT_EQ(core::VyUtils::JsonData2Timestamp(engine::Json("12")), 0);
    EXPECT_EQ(core::VyUtils::JsonData2Timestamp(engine::Json(1.5)), 0);
    // A hostile stamp stays representable.
    core::DateTime far = core::VyUtils::Timestamp2DateTime(INT64_MAX);
    // Taken as seconds, INT64_MAX lies far beyond the year 10000, so the conversion has to limit
    // it and not overflow.
    EXPECT_LE(far.Year(), 10000);
    // Whole days only: the 5 seconds beyond three days are dropped.
    EXPECT_EQ(core::VyUtils::GetDays(86400 * 3 + 5), 3);
    // The upper bound is excluded, so 5 is the only possible result for 5 to 6. An empty range
    // such as 5 to 5 returns the lower bound.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(core::VyUtils::Random(5, 6), 5);
    EXPECT_EQ(core::VyUtils::Random(5, 5), 5);
    std::set<int> seen;
    // With four possible values, the chance that 500 draws miss one of them is too small to make
    // the test unreliable.
    for (int i = 0; i < 500; ++i) {
        int r = core::VyUtils::Random(0, 4);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 4);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace model_test

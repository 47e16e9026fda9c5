// Reading and writing of every saved record: exact round trips, defaults for
// missing members, and wrong kinds that keep the defaults.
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

// Reads a JSON text into a fresh record of one kind and writes it back.
using Reader = std::function<std::string(const std::string&)>;

// Checks the JSON form of the saved records by reading text and comparing the rewritten text
// exactly. ReaderOf wraps one record type as a text-to-text function that builds a new record per
// call, so one Reader can serve many inputs without state passing between them. Kinds pairs the
// readers with their full and default texts, and the first two tests run over that list. Later
// tests go past the text to local times, the daily task reset and values that are not saved. The
// dirty flag is static and shared by the records, so it is cleared before a step whose effect on
// it is checked.
template <class T>
Reader ReaderOf() {
    return [](const std::string& text) {
        T record;
        auto j = engine::json::Parse(text);
        EXPECT_TRUE(j.has_value()) << text;
        // InitWithJson has to report success even for input such as null or an array; the defaults
        // written back are what shows that nothing was read.
        EXPECT_TRUE(record.InitWithJson(j ? *j : engine::Json()));
        return engine::json::Dump(record.GetJsonData());
    };
}

struct RecordKind {
    const char* name;
    Reader read;
    std::string full;      // every member with a non-default value, in writing order
    std::string defaults;  // what a record read from {} writes
};

// The texts are built at call time because the task's day must be the current day of the test
// clock: an earlier day would reset count and status on load and break the round trip. Times such
// as 4294967296 are 2^32, so a value cut to 32 bits would show up.
std::vector<RecordKind> Kinds() {
    const std::string today = std::to_string(kToday);
    const std::string never = std::to_string(VyUtils::DateTime2Timestamp(DateTime::MinValue()));
    return {
        {"ScienceTreeInfo", ReaderOf<ScienceTreeInfo>(),
         R"({"leaf":{"1":[{"id":101,"lv":3},{"id":102,"lv":0}],"3":[{"id":301,"lv":1}]},)"
         R"("skill":{"1":{"id":1,"count":7,"buy":2},"3":{"id":3,"count":40,"buy":0}}})",
         R"({"leaf":{},"skill":{}})"},
        {"ItemInfo", ReaderOf<ItemInfo>(), R"({"id":40101,"state":1,"start":1767225600,"end":4294967296})",
         R"({"id":0,"state":0,"start":)" + never + R"(,"end":)" + never + "}"},
        {"WorkerInfo", ReaderOf<WorkerInfo>(),
         R"({"id":3,"state":2,"start":1767225600,"end":4294967296,"price":1500.0,"use":true})",
         R"({"id":0,"state":1,"start":0,"end":0,"price":0.0,"use":false})"},
        {"UFOInfo", ReaderOf<UFOInfo>(),
         R"({"reward":[{"id":0,"type":4,"count":2,"param":7,"trackId":102},)"
         R"({"id":40101,"type":2,"count":1,"param":0,"trackId":101}],"count":5})",
         R"({"reward":[],"count":0})"},
        {"TaskInfo", ReaderOf<TaskInfo>(), R"({"id":101,"count":3,"days":)" + today + R"(,"status":2})",
         R"({"id":0,"count":0,"days":)" + today + R"(,"status":1})"},
        {"AdventureInfo", ReaderOf<AdventureInfo>(),
         R"({"id":1,"start":1767225600,"end":1767229200,"ads_start_t":1767225000,"ads_end_t":4294967296,)"
         R"("reset":1767226000,"count":4,"list":[{"id":11,"main_id":110101,"main_count":5,"sub":[]},)"
         R"({"id":12,"main_id":120101,"main_count":9,"sub":[{"sub_id":130101,"sub_count":3},)"
         R"({"sub_id":110101,"sub_count":1}]}]})",
         R"({"id":-1,"start":0,"end":0,"ads_start_t":0,"ads_end_t":0,"reset":0,"count":0,"list":[]})"},
        {"GuideInfo", ReaderOf<GuideInfo>(), R"({"101":5,"401":-1,"1801":0})", R"({})"},
        {"TriggerTipsInfo", ReaderOf<TriggerTipsInfo>(),
         R"({"step":[{"id":7,"count":2,"last":1767225600},{"id":3,"count":0,"last":4294967296}]})",
         R"({"step":[]})"},
        {"MallInfo", ReaderOf<MallInfo>(),
         R"({"item":[{"id":50104,"count":2,"last":1767225600},{"id":50101,"count":0,"last":0}],)"
         R"("trade":[{"costId":120101,"items":{"130101":3,"110101":1}},{"costId":-1,"items":{}}]})",
         R"({"item":[],"trade":[]})"},
    };
}

class RecordJsonTest : public RecordTest {};

}  // namespace

TEST_F(RecordJsonTest, EveryRecordWritesBackExactlyWhatItRead) {
    for (const RecordKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        // Comparing text also holds the member order and the number form, so 1500.0 must not come
        // back as 1500.
        EXPECT_EQ(kind.read(kind.full), kind.full);
    }
}

TEST_F(RecordJsonTest, MissingMembersKeepDefaultsAndNonObjectsNeverCrash) {
    for (const RecordKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(kind.read("{}"), kind.defaults);
        // None of these is an object, and the array that contains an object with an id must not be
        // read as that object.
        for (const char* odd : {"[]", "null", "5", "\"x\"", "[{\"id\":1}]"}) EXPECT_EQ(kind.read(odd), kind.defaults);
    }
}

// An unknown state counts as a wrong value: worker state 9 falls back to 1 and item state 2 to 0.
// Number kinds are strict in both directions: the worker's `price` refuses the integer 1500, just
// as the item's `id` refuses the real 1.0.
TEST_F(RecordJsonTest, WrongKindsAndUnknownMembersKeepDefaults) {
    const std::string today = std::to_string(kToday);
    struct Case {
        Reader read;
        std::string input, expected;
    };
    // Damage stays local. A list element keeps its place with defaults, so the 7 under leaf "2"
    // becomes id 0, lv 0, while a map entry whose key is no integer is dropped. In GuideInfo just
    // "601" survives: "abc", "12x" and the empty key are no integers, and "5" and 1.5 are no
    // integer values.
    const std::vector<Case> cases = {
        // Integers from strings, reals or booleans are refused; unknown states too.
        {ReaderOf<WorkerInfo>(), R"({"id":"3","state":9,"start":1.5,"end":"9","price":1500,"use":1,"x":2})",
         R"({"id":0,"state":1,"start":0,"end":0,"price":0.0,"use":false})"},
        {ReaderOf<ItemInfo>(), R"({"id":1.0,"state":2,"start":"1","end":null})",
         ReaderOf<ItemInfo>()("{}")},
        {ReaderOf<TaskInfo>(), R"({"id":true,"count":2.5,"days":"x","status":3})",
         R"({"id":0,"count":0,"days":)" + today + R"(,"status":1})"},
        {ReaderOf<ScienceTreeInfo>(),
         R"({"leaf":{"x":[{"id":1,"lv":1}],"1":{"id":1},"2":[{"id":"201","lv":2.0},7]},"skill":{"a":{"id":1},"1":5}})",
         R"({"leaf":{"2":[{"id":0,"lv":0},{"id":0,"lv":0}]},"skill":{"1":{"id":0,"count":0,"buy":0}}})"},
        {ReaderOf<UFOInfo>(), R"({"reward":{"id":1},"count":"5"})", R"({"reward":[],"count":0})"},
        {ReaderOf<AdventureInfo>(),
         R"({"id":"1","start":1.0,"count":null,"list":[{"main_id":"5","sub":[{"sub_count":4},{"sub_id":7}]}]})",
         R"({"id":-1,"start":0,"end":0,"ads_start_t":0,"ads_end_t":0,"reset":0,"count":0,)"
         R"("list":[{"id":0,"main_id":0,"main_count":0,"sub":[{"sub_id":7,"sub_count":0}]}]})"},
        {ReaderOf<GuideInfo>(), R"({"101":"5","abc":1,"12x":2,"":3,"401":1.5,"601":2})", R"({"601":2})"},
        {ReaderOf<TriggerTipsInfo>(), R"({"step":[{"id":4,"count":"2","last":1.5}]})",
         R"({"step":[{"id":4,"count":0,"last":0}]})"},
        {ReaderOf<MallInfo>(),
         R"({"item":[{"id":5,"count":"1","last":"7"}],"trade":[{"costId":3,"items":{"x":1,"9":"2","8":4}}]})",
         R"({"item":[{"id":5,"count":0,"last":0}],"trade":[{"costId":3,"items":{"8":4}}]})"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].input);
        EXPECT_EQ(cases[i].read(cases[i].input), cases[i].expected);
    }
}

// Members are found by name, so input order does not matter. Output keeps the fixed writing order,
// and members absent from the adventure text appear with their defaults.
TEST_F(RecordJsonTest, MembersMayComeInAnyOrder) {
    EXPECT_EQ(ReaderOf<WorkerInfo>()(R"({"use":true,"price":2.5,"end":9,"start":8,"state":3,"id":4})"),
              R"({"id":4,"state":3,"start":8,"end":9,"price":2.5,"use":true})");
    EXPECT_EQ(ReaderOf<UFOInfo>()(R"({"count":2,"reward":[{"trackId":5,"param":4,"count":3,"type":1,"id":9}]})"),
              R"({"reward":[{"id":9,"type":1,"count":3,"param":4,"trackId":5}],"count":2})");
    EXPECT_EQ(ReaderOf<AdventureInfo>()(R"({"list":[],"count":1,"reset":2,"id":0})"),
              R"({"id":0,"start":0,"end":0,"ads_start_t":0,"ads_end_t":0,"reset":2,"count":1,"list":[]})");
}

TEST_F(RecordJsonTest, ItemTimesAreLocalDateTimesOfTheSavedUnixSeconds) {
    ItemInfo item;
    item.InitWithJson(Parse(R"({"id":1,"state":1,"start":1767225600,"end":1767229200})"));
    // One hour east of UTC: midnight UTC is 01:00 local.
    EXPECT_EQ(item.GetStartTime(), DateTime::FromParts(2026, 1, 1, 1, 0, 0));
    // 1767229200 is 01:00 UTC, one hour after the start, and reads as 02:00 with the offset of
    // 3600 seconds.
    EXPECT_EQ(item.GetEndTime(), DateTime::FromParts(2026, 1, 1, 2, 0, 0));

    // A never-used instance keeps the earliest date-time through a save.
    ItemInfo fresh;
    ItemInfo back;
    back.InitWithJson(fresh.GetJsonData());
    EXPECT_EQ(back.GetStartTime(), DateTime::MinValue());
    // The earliest date-time lies long before 1970, so its saved value is negative; clamping it at
    // zero would turn it into a real date.
    EXPECT_LT(fresh.GetJsonData()["start"].get<int64_t>(), 0);
}

TEST_F(RecordJsonTest, LoadedTaskOfAnEarlierDayStartsOver) {
    TaskInfo task;
    ModelInfoBase::ClearDirty();
    // `days` is yesterday, so count 3 and status 2 give way to 0 and Running while the id stays.
    // The record now differs from the stored text, and therefore loading marks the model dirty.
    task.InitWithJson(Parse(R"({"id":102,"count":3,"days":)" + std::to_string(kToday - 1) + R"(,"status":2})"));
    EXPECT_EQ(task.GetId(), 102);
    EXPECT_EQ(task.GetCount(), 0);
    EXPECT_EQ(task.GetStatus(), TaskStatus::Running);
    EXPECT_EQ(task.GetDays(), kToday);
    EXPECT_TRUE(ModelInfoBase::Dirty());

    // Same day: kept, and reading changes nothing saved.
    TaskInfo same(104);
    // Constructing a task with an id sets the dirty flag, so it has to be cleared before the load
    // for the last check to mean anything.
    ModelInfoBase::ClearDirty();
    same.InitWithJson(Parse(R"({"id":104,"count":2,"days":)" + std::to_string(kToday) + R"(,"status":2})"));
    EXPECT_EQ(same.GetCount(), 2);
    EXPECT_EQ(same.GetStatus(), TaskStatus::Received);
    EXPECT_FALSE(ModelInfoBase::Dirty());
}

TEST_F(RecordJsonTest, TaskMadeWithAnIdStartsToday) {
    TaskInfo task(103);
    EXPECT_EQ(engine::json::Dump(task.GetJsonData()),
              R"({"id":103,"count":0,"days":)" + std::to_string(kToday) + R"(,"status":1})");
    EXPECT_TRUE(ModelInfoBase::Dirty());
    // Days change at 00:00 UTC, whatever the local zone.
    m_clock->SetNowMs((kNowUnix - 1) * 1000);
    // The clock stands one second before midnight UTC, which is already 00:59:59 on 1 January in
    // local time, yet the day is still kToday - 1.
    TaskInfo before(103);
    EXPECT_EQ(before.GetDays(), kToday - 1);
}

TEST_F(RecordJsonTest, AdventureListIndicesFollowTheArrayAndTimesConvert) {
    AdventureInfo adv;
    adv.InitWithJson(Parse(R"({"id":1,"end":1767229200,"list":[{"id":1},{"id":2},{"id":3}]})"));
    ASSERT_EQ(adv.GetListInfo().size(), 3u);
    EXPECT_EQ(adv.GetListInfo().at(0).id, 1);
    // The list is keyed by array position from 0, not by offer id: position 2 holds id 3.
    EXPECT_EQ(adv.GetListInfo().at(2).id, 3);
    EXPECT_EQ(adv.GetCurId(), 1);
    EXPECT_EQ(adv.GetStatusEndTime(), DateTime::FromParts(2026, 1, 1, 2, 0, 0));

    // The earliest date as cooldown end survives a save.
    adv.SetAdsCoolDownEndTime(DateTime::MinValue());
    AdventureInfo back;
    back.InitWithJson(adv.GetJsonData());
    EXPECT_EQ(back.GetAdsCoolDownEndTime(), DateTime::MinValue());
}

TEST_F(RecordJsonTest, TriggerTipRunCountsAndActivationAreNotSaved) {
    TriggerTipsInfo tips;
    tips.InitWithJson(Parse(R"({"step":[{"id":9,"count":1,"last":5}]})"));
    TriggerTipsStepInfo& step = tips.GetStep(9);
    step.IncCount(kNowUnix);
    step.SetActivated(true);
    // The loaded count of 1 does not belong to this run, so one IncCount gives 1 here but 2 for
    // the saved count.
    EXPECT_EQ(step.GetCurGameCount(), 1);

    TriggerTipsInfo back;
    back.InitWithJson(tips.GetJsonData());
    // FindStep gives a pointer that can be tested, while GetStep would create a missing step and
    // so hide a failed load.
    const TriggerTipsStepInfo* loaded = back.FindStep(9);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetCount(), 2);
    EXPECT_EQ(loaded->GetLastTimestamp(), kNowUnix);
    EXPECT_EQ(loaded->GetCurGameCount(), 0);
    EXPECT_FALSE(loaded->GetActivated());
    // A tip without a row in the table is kept as it was.
    EXPECT_EQ(loaded->GetConfigure(), nullptr);
}

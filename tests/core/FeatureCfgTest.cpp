// Rows of the feature tables: unknown keys, strict kinds, key fields and one
// full row of each type.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config/Configures.h"
#include "core/config/FeatureCfgs.h"
#include "engine/Json.h"
#include "engine/Log.h"

using engine::Json;
using namespace core;

namespace {

// A text that does not parse is recorded as a test failure, but the helper still returns a default
// Json, so the empty optional is not dereferenced and the test runs on.
Json J(const char* text) {
    auto parsed = engine::json::Parse(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed ? *parsed : Json();
}

// Hides the row type behind one signature so that different row types fit into a single list. A
// new row is built on each call, so nothing carries over between inputs; the row itself is
// discarded and only the success flag comes back.
template <class T>
std::function<bool(const Json&)> Builder() {
    return [](const Json& obj) {
        T row;
        return row.InitWithJson(obj);
    };
}

// The name labels a failing case, while logName is the prefix the row puts in front of its
// messages. The two are separate because they can differ, as for IAPPointCfg.
struct RowCase {
    const char* name;
    std::function<bool(const Json&)> build;
    const char* logName;  // nullptr: unknown keys are skipped quietly
};

// GuideCfg is absent because its InitWithJson takes an id and an array, which does not fit
// Builder; it is checked on its own below. A new row type with the usual signature needs an entry
// here to get the two general tests.
std::vector<RowCase> AllRows() {
    return {
        {"TalentCfg", Builder<TalentCfg>(), "TalentCfg"},
        {"ItemCfg", Builder<ItemCfg>(), "ItemCfg"},
        {"WorkerCfg", Builder<WorkerCfg>(), "WorkerCfg"},
        {"UFOCfg", Builder<UFOCfg>(), "UFOCfg"},
        {"UFORewardCfg", Builder<UFORewardCfg>(), nullptr},
        {"TaskCfg", Builder<TaskCfg>(), "TaskCfg"},
        {"AdventureCfg", Builder<AdventureCfg>(), "AdventureCfg"},
        {"AdventureRewardType", Builder<AdventureRewardType>(), "AdventureCfg::AdventureRewardType"},
        {"GuideStepCfg", Builder<GuideStepCfg>(), nullptr},
        {"TriggerTipsCfg", Builder<TriggerTipsCfg>(), nullptr},
        {"ViewOpenCfg", Builder<ViewOpenCfg>(), nullptr},
        {"StoreCfg", Builder<StoreCfg>(), "StoreCfg"},
        {"MallGroupCfg", Builder<MallGroupCfg>(), "MallGroupCfg"},
        {"MallItemCfg", Builder<MallItemCfg>(), "MallItemCfg"},
        {"MallRewardCfg", Builder<MallRewardCfg>(), "MallRewardCfg"},
        {"IAPCfg", Builder<IAPCfg>(), "IAPCfg"},
        {"IAPPointCfg", Builder<IAPPointCfg>(), "AdsIAPPointCfgCfg"},
        {"IAPRewardCfg", Builder<IAPRewardCfg>(), nullptr},
        {"AdsPointCfg", Builder<AdsPointCfg>(), "AdsPointCfg"},
        {"AdsCfg", Builder<AdsCfg>(), "AdsCfg"},
        {"StatsItemCfg", Builder<StatsItemCfg>(), nullptr},
    };
}

}  // namespace

TEST(FeatureCfg, UnknownKeyIsLoggedUnderTheRowNameOrSkippedQuietly) {
    for (const auto& c : AllRows()) {
        SCOPED_TRACE(c.name);
        engine::LogCapture cap;
        // Unknown keys do not make a row fail: the call must return true whether or not they are
        // logged.
        EXPECT_TRUE(c.build(J(R"({"zzNope": 1, "zzOther": "x"})")));
        if (c.logName) {
            // The whole list is compared, so the messages must come in key order and no other
            // error may appear.
            EXPECT_EQ(cap.Texts(engine::LogLevel::Error),
                      (std::vector<std::string>{std::string(c.logName) + " => Key not found :zzNope",
                                                std::string(c.logName) + " => Key not found :zzOther"}));
        } else {
            // Quiet means no line at any level, not merely no error.
            EXPECT_TRUE(cap.AllTexts().empty());
        }
    }
}

TEST(FeatureCfg, OnlyAnObjectBuildsARow) {
    for (const auto& c : AllRows()) {
        SCOPED_TRACE(c.name);
        // null is refused like the other kinds, so a table entry set to null does not turn into a
        // row of defaults.
        for (const char* text : {"[]", "1", "\"x\"", "null", "true"}) EXPECT_FALSE(c.build(J(text))) << text;
    }
    GuideCfg guide;
    // A guide is the reverse of the other rows: its value is the array of steps, so an object is
    // refused, while an empty array is a valid guide without steps.
    EXPECT_FALSE(guide.InitWithJson(7, J("{}")));
    EXPECT_TRUE(guide.InitWithJson(7, J("[]")));
}

TEST(FeatureCfg, WrongKindKeepsTheDefaultAndTheRestOfTheRow) {
    struct Case {
        const char* name;
        const char* json;
        const char* log;
        // Each check builds its own row type from the JSON and tests its fields; the loop below
        // compares the log, which works the same way for all cases.
        std::function<void(const Json&)> check;
    };
    // Each case has one faulty value, often beside a good one that must survive. Kinds are strict:
    // 50.0 is refused for an integer even though its value is whole, and "50" is not converted.
    const std::vector<Case> cases = {
        {"real for an int", R"({"id": 1.5, "para": 4})", "TalentCfg => illegal value :id",
         [](const Json& j) { TalentCfg r; r.InitWithJson(j); EXPECT_EQ(r.id, 0); EXPECT_EQ(r.para, 4); }},
        {"text for an int", R"({"prop": "50", "maxLevel": 3})", "TalentCfg => illegal value :prop",
         [](const Json& j) { TalentCfg r; r.InitWithJson(j); EXPECT_EQ(r.prop, 0); EXPECT_EQ(r.maxLevel, 3); }},
        {"worker prop is an integer", R"({"type": 2, "prop": 50.0})", "WorkerCfg => illegal value :prop",
         [](const Json& j) { WorkerCfg r; r.InitWithJson(j); EXPECT_EQ(r.effectVal, 0.0f); }},
        {"bool for an int", R"({"id": true})", "AdsCfg => illegal value :id",
         [](const Json& j) { AdsCfg r; r.InitWithJson(j); EXPECT_EQ(r.id, 0); }},
        {"bonus not an array", R"({"id": 3, "bonus": {"id": 1}})", "UFOCfg => illegal value :bonus",
         [](const Json& j) { UFOCfg r; r.InitWithJson(j); EXPECT_EQ(r.id, 3); EXPECT_TRUE(r.bonus.empty()); }},
        {"store priceAdd of another type", R"({"priceAdd": "5", "id": 2})", "StoreCfg => priceAdd Type Error :priceAdd",
         [](const Json& j) { StoreCfg r; r.InitWithJson(j); EXPECT_EQ(r.priceAdd, 0.0); EXPECT_EQ(r.id, 2); }},
        {"bad entry of a package", R"({"child": {"120101": 5, "x": 1, "130101": 2}})", "ItemCfg => illegal value :child.x",
         [](const Json& j) {
             // The faulty entry "x" lies between two good ones, and both are kept in file order.
             // The message names the path child.x, so the entry can be found in the file.
             ItemCfg r; r.InitWithJson(j);
             EXPECT_EQ(r.child, (cfg::IdCountList{{120101, 5}, {130101, 2}}));
         }},
        {"guide flag not a bool", R"({"force": 1, "cfgId": 4})", "GuideCfg => illegal value :force",
         [](const Json& j) { GuideStepCfg r; r.InitWithJson(j); EXPECT_FALSE(r.force); EXPECT_EQ(r.cfgId, 4); }},
        {"tip list of texts", R"({"condition": {"_andEvent": ["1"], "lv": 3}})", "TriggerTipsCfg => illegal value :_andEvent",
         [](const Json& j) {
             // The event list is refused because its element is a text, but its key is still taken
             // out of the remaining condition. Only lv is left there.
             TriggerTipsCfg r; r.InitWithJson(j);
             EXPECT_TRUE(r.condition_and.empty());
             EXPECT_EQ(r.condition, J(R"({"lv": 3})"));
         }},
        {"stats id of text kind", R"({"infocId": 12})", "StatsItemCfg => illegal value :infocId",
         [](const Json& j) { StatsItemCfg r; r.InitWithJson(j); EXPECT_EQ(r.infocId, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture cap;
        c.check(J(c.json));
        // Comparing the complete list makes sure that one faulty value gives exactly one error and
        // that the good neighbours give none.
        EXPECT_EQ(cap.Texts(engine::LogLevel::Error), (std::vector<std::string>{c.log}));
    }
}

TEST(FeatureCfg, NumbersThatMayBeIntegersOrReals) {
    // These two fields accept both number kinds, unlike the integer fields above: 5 is stored as
    // 5.0 and 2.5 as it stands.
    StoreCfg a, b;
    a.InitWithJson(J(R"({"priceAdd": 5})"));
    b.InitWithJson(J(R"({"priceAdd": 2.5})"));
    EXPECT_EQ(a.priceAdd, 5.0);
    EXPECT_EQ(b.priceAdd, 2.5);
    IAPPointCfg p, q;
    p.InitWithJson(J(R"({"cost": 199})"));
    q.InitWithJson(J(R"({"cost": 1.99})"));
    EXPECT_EQ(p.price, 199.0);
    EXPECT_EQ(q.price, 1.99);
}

TEST(FeatureCfg, KeyFieldsOfTheRows) {
    TriggerTipsCfg tip;
    tip.InitWithJson(J(R"({"id": 9, "cfgId": 1003})"));
    // The key comes from cfgId, not from the member called id. The second row has id after cfgId,
    // so the result does not depend on which of them is read last.
    EXPECT_EQ(tip.id, 1003);
    ViewOpenCfg view;
    view.InitWithJson(J(R"({"cfgId": 12, "id": 99})"));
    EXPECT_EQ(view.id, 12);
    AdventureCfg adv;
    adv.InitWithJson(J(R"({"id": 501, "type": 3})"));
    EXPECT_EQ(adv.type, AdventureType::Epic);
    EXPECT_EQ(adv.id, 501);
    GuideCfg guide;
    // The array has no id of its own; the guide takes the one passed in, which a table gets from
    // the member name.
    guide.InitWithJson(601, J("[]"));
    EXPECT_EQ(guide.id, 601);
}

TEST(FeatureCfg, TalentRow) {
    TalentCfg r;
    ASSERT_TRUE(r.InitWithJson(J(
        R"({"id": 308, "type": 3, "function": 13, "prop": 50, "upgrade": 25, "maxLevel": 10, "para": -1})")));
    EXPECT_EQ(r.id, 308);
    EXPECT_EQ(r.type, 3);
    // The member "function" is stored as skillType; its number 13 becomes the enum value
    // AutomobileAdd.
    EXPECT_EQ(r.skillType, SkillPointType::AutomobileAdd);
    EXPECT_EQ(r.prop, 50);
    EXPECT_EQ(r.upgrade, 25);
    EXPECT_EQ(r.maxLevel, 10);
    EXPECT_EQ(r.para, -1);
    EXPECT_TRUE(r.desc.empty());  // no "desc": empty text
}

TEST(FeatureCfg, ItemRow) {
    ItemCfg r;
    ASSERT_TRUE(r.InitWithJson(J(R"({"id": 140001, "icon": "0", "itemType": 4, "subType": 0, "para": 1,
        "effectTime": 3600, "child": {"120101": 5, "110101": 20}})")));
    EXPECT_EQ(r.id, 140001);
    EXPECT_EQ(r.icon, "0");
    EXPECT_EQ(r.type, ItemType::CoinMultiplier);
    EXPECT_EQ(r.para, 1);
    EXPECT_EQ(r.effectTime, 3600);
    // 120101 is written before the smaller 110101 and stays first, so the list is not sorted by
    // id.
    EXPECT_EQ(r.child, (cfg::IdCountList{{120101, 5}, {110101, 20}}));  // file order
    EXPECT_TRUE(r.IsBagItem());
    ItemCfg cash;
    cash.InitWithJson(J(R"({"id": 110101, "itemType": 1, "icon": 7})"));
    // Whether an item belongs in the bag depends on its type: itemType 4 does, itemType 1 does
    // not.
    EXPECT_FALSE(cash.IsBagItem());
    EXPECT_TRUE(cash.child.empty());
    // An icon written as a number becomes text, so 7 is stored as "7" and not refused.
    EXPECT_EQ(cash.icon, "7");
}

TEST(FeatureCfg, WorkerPropIsAFractionForSpeedAndCoinSkillsOnly) {
    struct Case {
        const char* json;
        float val;
    };
    // For types 1 and 2 the percentage is divided by 100, so 50 becomes 0.5; types 3 and 4 keep 50
    // and 20. In the second case prop is read before type, so the division must wait until the
    // whole row has been read.
    const Case cases[] = {
        {R"({"type": 1, "prop": 50})", 0.5f},
        {R"({"prop": 50, "type": 2})", 0.5f},  // order of the keys does not matter
        {R"({"type": 3, "prop": 50})", 50.0f},
        {R"({"type": 4, "prop": 20})", 20.0f},
    };
    for (const auto& c : cases) {
        WorkerCfg r;
        r.InitWithJson(J(c.json));
        EXPECT_FLOAT_EQ(r.effectVal, c.val) << c.json;
    }
    WorkerCfg r;
    ASSERT_TRUE(r.InitWithJson(J(R"({"id": 7, "name": "Ada", "color": 3, "type": 4, "prop": 20,
        "effectTime": 30, "cooldown": 600, "weight": 5})")));
    EXPECT_EQ(r.id, 7);
    EXPECT_EQ(r.name, "Ada");  // kept as written
    // Colours are stored as plain integers, hence the cast of the enum for the comparison.
    EXPECT_EQ(r.color, static_cast<int>(eWorkerColor::Orange));
    EXPECT_EQ(r.effectType, WorkerType::Discount);
    EXPECT_EQ(r.effectDuration, 30);
    EXPECT_EQ(r.effectCooldown, 600);
    EXPECT_EQ(r.weight, 5);
}

TEST(FeatureCfg, UfoRowAndItsRewardEntries) {
    engine::LogCapture cap;
    UFOCfg r;
    ASSERT_TRUE(r.InitWithJson(J(R"({"id": 4, "type": 4, "weight": 10, "para": 2, "needLevel": 5,
        "bonus": [{"id": 0, "amount": 3, "note": "x"}, {"id": 140001, "amount": 1}]})")));
    EXPECT_EQ(r.id, 4);
    EXPECT_EQ(r.type, UFOType::FreeAutomobile);
    EXPECT_EQ(r.weight, 10);
    EXPECT_EQ(r.para, 2);
    EXPECT_EQ(r.needLevel, 5);
    ASSERT_EQ(r.bonus.size(), 2u);
    // An entry with id 0 is kept like the others; zero is not taken as a sign that the id is
    // missing.
    EXPECT_EQ(r.bonus[0].rewardId, 0);
    EXPECT_EQ(r.bonus[0].num, 3);
    EXPECT_EQ(r.bonus[1].rewardId, 140001);
    EXPECT_TRUE(cap.AllTexts().empty());  // "note" is skipped quietly
}

TEST(FeatureCfg, TaskRowAndItsBonus) {
    engine::LogCapture cap;
    TaskCfg r;
    ASSERT_TRUE(r.InitWithJson(J(R"({"id": 101, "task_type": 1, "type": 1, "son": 0, "father": 0, "args": 30,
        "bonus": [{"id": 110101, "num": 10}, {"num": 4}, {"id": 120101, "num": 500}, {"id": 110101, "num": 1}]})")));
    EXPECT_EQ(r.id, 101);
    EXPECT_EQ(r.effectType, TaskEffectType::Merge);
    EXPECT_EQ(r.type, TaskType::Daily);
    EXPECT_EQ(r.args, 30);
    // The entry without an id and the repeated id are left out and logged.
    EXPECT_EQ(r.bonus, (cfg::IdCountList{{110101, 10}, {120101, 500}}));
    EXPECT_EQ(cap.Count("TaskCfg => illegal value :bonus"), 2u);
    // FindCount gives 500 for a listed id and 0 for one that is not there. A result of 0 therefore
    // does not tell an absent id from one listed with a count of 0.
    EXPECT_EQ(cfg::FindCount(r.bonus, 120101), 500);
    EXPECT_EQ(cfg::FindCount(r.bonus, 7), 0);
}

TEST(FeatureCfg, AdventureRow) {
    engine::LogCapture cap;
    AdventureCfg r;
    ASSERT_TRUE(r.InitWithJson(J(R"({"id": 2, "type": 2, "time": 600, "weight": 30, "otherAmount": 2,
        "bonus": [{"id": 110101, "min": 5, "max": 10}],
        "otherBonus": [{"id": 120101, "min": 1, "max": 2}, {"id": 130101, "min": 3, "max": 3, "odd": 1}]})")));
    EXPECT_EQ(r.type, AdventureType::Superior);
    EXPECT_EQ(r.time, 600);
    EXPECT_EQ(r.weight, 30);
    EXPECT_EQ(r.otherAmount, 2);
    ASSERT_EQ(r.bonus.size(), 1u);
    EXPECT_EQ(r.bonus[0].id, 110101);
    EXPECT_EQ(r.bonus[0].min, 5);
    EXPECT_EQ(r.bonus[0].max, 10);
    // Both entries are kept although the second has an unknown key. That key is logged under the
    // nested type's name, not under the name of the row around it.
    ASSERT_EQ(r.otherBonus.size(), 2u);
    EXPECT_EQ(r.otherBonus[1].id, 130101);
    EXPECT_EQ(cap.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"AdventureCfg::AdventureRewardType => Key not found :odd"}));
}

TEST(FeatureCfg, GuideRowsKeepTheirStepsInOrder) {
    engine::LogCapture cap;
    GuideCfg r;
    ASSERT_TRUE(r.InitWithJson(101, J(R"([{"cfgId": 1, "text": "t1", "force": true, "black": false, "needLevel": 2, "x": 0},
        {"cfgId": 2, "text": 10020}, 5])")));
    EXPECT_EQ(r.id, 101);
    // Three elements give two steps: the 5 is left out, and the message names the guide's id 101
    // because the element has no name of its own.
    ASSERT_EQ(r.steps.size(), 2u);
    EXPECT_EQ(r.steps[0].cfgId, 1);
    EXPECT_EQ(r.steps[0].text, "t1");
    EXPECT_TRUE(r.steps[0].force);
    EXPECT_FALSE(r.steps[0].black);
    EXPECT_EQ(r.steps[0].needLevel, 2);
    // A text id written as a number is turned into text but not looked up, so the step keeps
    // "10020".
    EXPECT_EQ(r.steps[1].text, "10020");
    // The unknown key is quiet; only the element that is no object is logged.
    EXPECT_EQ(cap.Texts(engine::LogLevel::Error), (std::vector<std::string>{"GuideCfg => illegal value :101"}));
}

TEST(FeatureCfg, TriggerTipRowSplitsItsCondition) {
    TriggerTipsCfg r;
    ASSERT_TRUE(r.InitWithJson(J(R"({"cfgId": 7, "interval": 60, "type": 2, "functionBtn": "btnShop",
        "triggerTimes": -1, "triggerTimesPerGame": 1, "sort": 5, "group": 3,
        "condition": {"trackLevel": 3, "_andEvent": [1, 2], "_orEvent": [], "_notEvent": [4], "coins": {"a": 1}}})")));
    // In this row "sort" is stored as sortIndex and "cfgId" as id, so the member names in the file
    // and the field names differ.
    EXPECT_EQ(r.id, 7);
    EXPECT_EQ(r.interval, 60);
    EXPECT_EQ(r.type, 2);
    EXPECT_EQ(r.functionBtn, "btnShop");
    EXPECT_EQ(r.triggerTimes, -1);
    EXPECT_EQ(r.triggerTimesPerGame, 1);
    EXPECT_EQ(r.sortIndex, 5);
    EXPECT_EQ(r.group, 3);
    // The three event keys move out of the condition into lists of their own. An empty "_orEvent"
    // gives an empty list, the same as a key that is absent.
    EXPECT_EQ(r.condition_and, (std::vector<int>{1, 2}));
    EXPECT_TRUE(r.condition_or.empty());
    EXPECT_EQ(r.condition_not, (std::vector<int>{4}));
    // What remains keeps its order and its nested values, so "coins" still holds its inner object.
    EXPECT_EQ(engine::json::Dump(r.condition), R"({"trackLevel":3,"coins":{"a":1}})");  // file order
}

TEST(FeatureCfg, ViewOpenRowKeepsEveryConditionMember) {
    ViewOpenCfg r;
    ASSERT_TRUE(r.InitWithJson(J(R"({"cfgId": 3, "functionBtn": "btnAdmin", "showUnlock": 1,
        "condition": {"trackLevel": 5, "_andEvent": [1]}})")));
    EXPECT_EQ(r.id, 3);
    EXPECT_EQ(r.functionBtn, "btnAdmin");
    EXPECT_TRUE(r.showUnlock);
    // In contrast to a tip row, "_andEvent" stays inside the condition here. Code that evaluates
    // such a condition has to expect the event keys among the others.
    EXPECT_EQ(engine::json::Dump(r.condition), R"({"trackLevel":5,"_andEvent":[1]})");

    // Only the integer 1 switches the flag on. 2, true, the text "1" and the real 1.0 leave it
    // off, so the flag is neither "not zero" nor a JSON bool.
    const std::pair<const char*, bool> flags[] = {
        {"1", true}, {"0", false}, {"2", false}, {"true", false}, {"\"1\"", false}, {"1.0", false}};
    for (const auto& [text, expected] : flags) {
        ViewOpenCfg v;
        v.InitWithJson(Json{{"showUnlock", J(text)}});
        EXPECT_EQ(v.showUnlock, expected) << text;
    }
}

TEST(FeatureCfg, StoreRow) {
    StoreCfg r;
    ASSERT_TRUE(r.InitWithJson(J(R"({"id": 50104, "itemID": 130101, "cash": 20, "gold": 1000, "priceAdd": 10,
        "number": 1, "canSell": 0, "icon": "skill"})")));
    EXPECT_EQ(r.id, 50104);
    EXPECT_EQ(r.itemID, 130101);
    EXPECT_EQ(r.cash, 20);
    EXPECT_EQ(r.gold, 1000);
    EXPECT_EQ(r.priceAdd, 10.0);
    EXPECT_EQ(r.number, 1);
    // The value in the file is inverted: 0 means the item can be sold and 1 means it cannot.
    // Copying the number straight into the bool would turn the meaning round.
    EXPECT_TRUE(r.canSell);
    EXPECT_EQ(r.icon, "skill");
    StoreCfg off;
    off.InitWithJson(J(R"({"canSell": 1})"));
    EXPECT_FALSE(off.canSell);
}

TEST(FeatureCfg, MallGroupWithItemsAndRewards) {
    MallGroupCfg g;
    ASSERT_TRUE(g.InitWithJson(J(R"({"id": 301, "title": 20001, "sequence": 2, "content": [
        {"id": 30101, "title": "20002", "payID": 0, "count": -1, "type": 1, "group": 1, "time": 0,
         "sellOutStatus": 2, "cost": {"110101": 50, "120101": 1000}, "priceAdd": 10,
         "reward": [{"itemID": 140001, "itemNumber": 2}, {"itemID": 110101, "itemNumber": 5}]},
        {"id": 30102}]})")));
    EXPECT_EQ(g.id, 301);
    EXPECT_EQ(g.title, "20001");
    EXPECT_EQ(g.sequence, 2);
    ASSERT_EQ(g.content.size(), 2u);
    const MallItemCfg& it = g.content[0];
    EXPECT_EQ(it.id, 30101);
    EXPECT_EQ(it.title, "20002");
    EXPECT_EQ(it.count, -1);
    EXPECT_EQ(it.type, MallCfgViewType::Normal);
    EXPECT_EQ(it.group, 1);
    EXPECT_EQ(it.sellOutStatus, MallItemState::Normal);
    // The cost object becomes a list of id and amount pairs in file order, so one item can be
    // priced in several currencies: here 50 of 110101 and 1000 of 120101.
    EXPECT_EQ(it.cost, (std::vector<std::pair<int, int>>{{110101, 50}, {120101, 1000}}));
    EXPECT_EQ(it.priceAdd, 10);
    ASSERT_EQ(it.reward.size(), 2u);
    EXPECT_EQ(it.reward[0].id, 140001);
    EXPECT_EQ(it.reward[0].count, 2);
    // Defaults of an item with only an id.
    EXPECT_EQ(g.content[1].type, MallCfgViewType::NeedOpen);
    // With no "sellOutStatus" an item is Hide, not Normal, so an entry has to state 2 to be in the
    // Normal state.
    EXPECT_EQ(g.content[1].sellOutStatus, MallItemState::Hide);
    EXPECT_TRUE(g.content[1].cost.empty());
}

TEST(FeatureCfg, MallGroupsSortBySequence) {
    std::vector<MallGroupCfg> groups(4);
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int and the
    // minus sign is applied only afterwards. Comparing by subtraction would overflow with these
    // values, for example 3 minus the lowest int.
    const int seq[] = {3, -2147483647 - 1, 2147483647, 1};
    for (int i = 0; i < 4; ++i) {
        groups[i].id = i;
        groups[i].sequence = seq[i];
    }
    std::sort(groups.begin(), groups.end(), MallGroupComparer());
    EXPECT_EQ(groups[0].id, 1);  // extremes do not overflow the comparison
    EXPECT_EQ(groups[1].id, 3);
    EXPECT_EQ(groups[2].id, 0);
    EXPECT_EQ(groups[3].id, 2);
    // After the sort, groups[0] holds the lowest int and groups[3] the highest. Compare is
    // negative when its first argument comes first and 0 for equal sequences.
    EXPECT_LT(MallGroupComparer::Compare(groups[0], groups[3]), 0);
    EXPECT_EQ(MallGroupComparer::Compare(groups[1], groups[1]), 0);
}

TEST(FeatureCfg, StoreCatalogueFromThePlatformMember) {
    engine::LogCapture cap;
    IAPCfg iap;
    // Id 2 appears in cash and twice in gift. Across kinds the repetition is allowed, so both
    // catalogues keep a point 2; inside gift the second one is dropped.
    ASSERT_TRUE(iap.InitWithJson(J(R"({
        "cash": {"a": {"id": 1, "code": "cash_1", "cost": 99, "name": "n", "des": "d",
                       "reward": [{"r_id": 110101, "r_num": 100, "r_x": 0}]},
                 "b": {"id": 2, "code": "cash_2", "cost": 199}},
        "card": {"a": {"id": 3, "code": "card_1", "cost": 499, "icon": "x"}},
        "gift": {"a": {"id": 2, "code": "gift_2", "cost": 999}, "b": {"id": 2, "code": "dup", "cost": 1}},
        "other": {}})")));
    ASSERT_EQ(iap.cashPoints.size(), 2u);
    ASSERT_EQ(iap.cardPoints.size(), 1u);
    ASSERT_EQ(iap.giftPoints.size(), 1u);  // a repeated id inside one kind is left out
    const IAPPointCfg* p = iap.GetPoint(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->code, "cash_1");
    EXPECT_EQ(p->price, 99.0);
    EXPECT_EQ(p->name, "n");
    EXPECT_EQ(p->description, "d");
    ASSERT_EQ(p->rewards.size(), 1u);
    EXPECT_EQ(p->rewards[0].rewardId, 110101);
    EXPECT_EQ(p->rewards[0].num, 100);
    EXPECT_EQ(p->GetCurrencyCode(), "\xEF\xBF\xA5");
    // GetPoint returns the first match over the kinds, so gift_2, with the same id, cannot be
    // reached this way and shows up only in GetPoints.
    EXPECT_EQ(iap.GetPoint(2)->code, "cash_2");  // cash comes before gift
    EXPECT_EQ(iap.GetPoint(42), nullptr);
    std::vector<std::string> codes;
    for (const auto* q : iap.GetPoints()) codes.push_back(q->code);
    // The combined list holds both points with id 2, so a caller must not treat the id as unique
    // in it. The dropped "dup" is missing.
    EXPECT_EQ(codes, (std::vector<std::string>{"cash_1", "cash_2", "card_1", "gift_2"}));
    // Errors come in the order of the document. The unknown "icon" is logged by the point, while
    // the repeated id and the unknown kind "other" are logged by the catalogue; r_x inside a
    // reward is skipped quietly and adds no line.
    EXPECT_EQ(cap.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"AdsIAPPointCfgCfg => Key not found :icon", "IAPCfg => illegal value :gift.b",
                                        "IAPCfg => Key not found :other"}));
}

TEST(FeatureCfg, AdRows) {
    AdsPointCfg p;
    ASSERT_TRUE(p.InitWithJson(J(R"({"id": 102, "type": 1, "maxTimesPerGame": -1, "maxTimes": 20, "rate": 100,
        "desc": "boost", "uploadData": 1})")));
    EXPECT_EQ(p.id, 102);
    // The member "type" is stored as style, and its number 1 becomes Video.
    EXPECT_EQ(p.style, AdsStyles::Video);
    EXPECT_EQ(p.maxTimesPerGame, -1);
    EXPECT_EQ(p.maxTimes, 20);
    EXPECT_EQ(p.rate, 100);
    EXPECT_EQ(p.desc, "boost");
    EXPECT_EQ(p.uploadData, 1);
    AdsCfg a;
    ASSERT_TRUE(a.InitWithJson(J(R"({"id": 160101, "effectTime": 1800, "effect": 1, "maxTime": 14400})")));
    EXPECT_EQ(a.id, 160101);
    EXPECT_EQ(a.effectTime, 1800);
    EXPECT_EQ(a.effect, 1);
    EXPECT_EQ(a.maxTime, 14400);
}

TEST(FeatureCfg, StatsRowKeepsOnlyANumericInfocId) {
    // The number arrives as text and must be numeric from end to end: "12a" gives 0, not 12, and
    // an empty text gives 0 as well. A leading minus is accepted.
    const std::pair<const char*, int> cases[] = {{R"("123")", 123}, {R"("12a")", 0}, {R"("")", 0}, {R"("-4")", -4}};
    for (const auto& [text, expected] : cases) {
        StatsItemCfg r;
        r.InitWithJson(Json{{"id", 5}, {"eventId", "VEHICLE15"}, {"infocId", J(text)}});
        EXPECT_EQ(r.id, 5);
        EXPECT_EQ(r.eventId, "VEHICLE15");
        EXPECT_EQ(r.infocId, expected) << text;
    }
}

namespace {

// Puts a small English text table in place for the rows that store texts.
class FeatureCfgTexts : public ::testing::Test {
protected:
    // Rows look up their texts while they are being built, so the table has to be in place before
    // InitWithJson. Configures::info is shared by the whole program, so the present content is
    // copied first and then cleared, which keeps other texts out of the results.
    void SetUp() override {
        m_savedInfo = Configures::info;
        Configures::info.clear();
        InfoCfg en;
        // Text 0 is what a lookup of a non-numeric id returns. With it filled, a field that was
        // wrongly looked up shows "zero" instead of looking empty by chance.
        en.tipInfos[0] = "zero";
        en.tipInfos[10001] = "Coin boost";
        en.tipInfos[10002] = "x{0} coins for {1}";
        en.tipInfos[10003] = "Raise by {0}";
        Configures::info.Add("en", en);
        Configures::SetLanguage("English");
    }
    // Puts the shared text table back, so that tests running later do not see these four texts.
    void TearDown() override { Configures::info = m_savedInfo; }

private:
    CfgDict<std::string, InfoCfg> m_savedInfo;
};

}  // namespace

TEST_F(FeatureCfgTexts, TextFieldsHoldTheTextsOfTheirIds) {
    ItemCfg item;
    // "descArgs" before "desc": the arguments apply whatever the key order.
    item.InitWithJson(J(R"({"descArgs": ["2", 30], "name": 10001, "desc": "10002", "icon": "10001"})"));
    EXPECT_EQ(item.name, "Coin boost");
    // The arguments may be texts or numbers: "2" fills {0} and the number 30 fills {1}.
    EXPECT_EQ(item.desc, "x2 coins for 30");
    EXPECT_EQ(item.icon, "10001");  // a sprite name, not a text

    TalentCfg talent;
    talent.InitWithJson(J(R"({"desc": 10003})"));
    EXPECT_EQ(talent.desc, "Raise by {0}");  // no arguments: braces kept for the screen

    WorkerCfg worker;
    worker.InitWithJson(J(R"({"name": "10001", "desc": 10003})"));
    // Name and description of a worker are treated differently: "10001" stays as written in the
    // name, although a text with that id exists, while desc is looked up.
    EXPECT_EQ(worker.name, "10001");  // the name is not a text id
    EXPECT_EQ(worker.desc, "Raise by {0}");

    UFOCfg ufo;
    TaskCfg task;
    AdventureCfg adv;
    StoreCfg store;
    ufo.InitWithJson(J(R"({"desc": 10001})"));
    task.InitWithJson(J(R"({"desc": 10003})"));
    adv.InitWithJson(J(R"({"desc": "10001"})"));
    store.InitWithJson(J(R"({"desc": 99})"));
    EXPECT_EQ(ufo.desc, "Coin boost");
    EXPECT_EQ(task.desc, "Raise by {0}");
    EXPECT_EQ(adv.desc, "Coin boost");
    EXPECT_EQ(store.desc, "");  // an id without text

    // Rows that keep their text ids as written.
    MallGroupCfg group;
    AdsPointCfg point;
    group.InitWithJson(J(R"({"title": 10001})"));
    point.InitWithJson(J(R"({"desc": "10001"})"));
    // These two rows keep the id itself, so code showing them has to look the text up on its own.
    EXPECT_EQ(group.title, "10001");
    EXPECT_EQ(point.desc, "10001");
}

TEST_F(FeatureCfgTexts, AbsentTextKeysLeaveEmptyTexts) {
    ItemCfg item;
    // Arguments without a "desc" have nothing to fill, so the description stays empty. An absent
    // key is not looked up as id 0 either, or the fields would hold "zero".
    item.InitWithJson(J(R"({"id": 1, "descArgs": ["a"]})"));
    EXPECT_EQ(item.name, "");
    EXPECT_EQ(item.desc, "");
    TalentCfg talent;
    talent.InitWithJson(J(R"({"id": 1})"));
    EXPECT_EQ(talent.desc, "");
}

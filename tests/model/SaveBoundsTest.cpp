// Hostile saves whose counts, copies or repairs would cost time and memory in
// proportion to a number, or give more than the save held: each loads in
// bounded time and memory, is repaired with one warning naming the field,
// and keeps the rest. The counts are the edits players make (2^31 - 1,
// 100,000 rows), so a case that walked or expanded them would not finish.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/config/Configures.h"
#include "core/model/ItemInfo.h"
#include "core/model/PlanetInfo.h"
#include "core/model/ScienceTreeInfo.h"
#include "core/model/TaskInfo.h"
#include "core/model/TrackInfo.h"
#include "core/model/UFOInfo.h"
#include "engine/Files.h"

using namespace model_test;

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
// The same moment as the fixture's clock, there in milliseconds and here in seconds. The two have
// to change together, or the stamps built from it would no longer lie just before or after "now".
constexpr int64_t kNow = 1700000000;
// Whole days since the epoch: 1700000000 / 86400 = 19675, the remainder being dropped.
const int64_t kToday = kNow / 86400;

// Starts from the shipped default save, stamped 60 seconds before the fixture's clock. Since each
// case allows exactly one warning, the unedited document must load without any.
engine::Json DefaultSave() {
    auto text = engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/Config/config_default.json");
    engine::Json doc = engine::json::Parse(*text).value();
    doc["__last"] = kNow - 60;
    return doc;
}

// Returns a reference, so edits go straight into the document. It picks by position and relies on
// track 11 being the first track of the first planet in the default save.
engine::Json& T11(engine::Json& user) { return user["planets"][0]["track"][0]; }

// In the checks below, status 2 reads as Received, a reward already collected.
engine::Json Task(int id, int count, int status) {
    return {{"id", id}, {"count", count}, {"days", kToday}, {"status", status}};
}

// State 1 reads as Working. The start lies 100 seconds in the past, so with an end after kNow the
// boost is still running when loaded.
engine::Json RunningItem(int id, int64_t end) {
    return {{"id", id}, {"state", 1}, {"start", kNow - 100}, {"end", end}};
}

// One damaged save: edit spoils the default document, warned is a part of the single expected
// warning, and check inspects the loaded user. check runs twice, after the first load and after
// saving and loading again, so it must not change the user.
struct Case {
    const char* name;
    // Edits the decoded save's "user"; returns a text to write instead of
    // the dumped document when the edit needs bare tokens (empty: dump).
    std::function<std::string(engine::Json& doc)> edit;
    const char* warned;  // the one warning of the case holds this
    std::function<void(core::UserInfo&)> check;
};

// The dumped document with the string "@@X@@" replaced by a bare token.
std::string WithToken(const engine::Json& doc, const std::string& token) {
    std::string text = engine::json::Dump(doc);
    // The quotes belong to the marker, so the token ends up bare and not inside a string. The edit
    // has to put the marker into the document first: if find fails, replace throws. A single
    // occurrence is replaced.
    const std::string marker = "\"@@X@@\"";
    text.replace(text.find(marker), marker.size(), token);
    return text;
}

}  // namespace

TEST_F(ModelFixture, HostileCountsCopiesAndValuesLoadBoundedWithOneWarningEach) {
    // The checks and several limits come from the configuration tables, so these have to be loaded
    // before any save.
    core::Configures::Init();
    const Case cases[] = {
        {"a queued vehicle reward of 2^31 - 1 boxes holds what an offer gives",
         [](engine::Json& d) {
             d["user"]["ufo"]["reward"] = {{{"id", 0}, {"type", 4}, {"count", kIntMax}, {"param", 30}, {"trackId", 11}}};
             return std::string();
         },
         "ufo.reward[0].count = 2147483647, clamped to 3",
         [](core::UserInfo& u) {
             // ASSERT ends just this lambda, which is enough to keep the next lines from reading a
             // missing row. The row itself survives with its track, and only the count is lowered.
             ASSERT_EQ(u.GetUFO().GetRewards().size(), 1u);
             EXPECT_EQ(u.GetUFO().GetRewards()[0]->count, 3) << "the most boxes an offer of the table gives";
             EXPECT_EQ(u.GetUFO().GetRewards()[0]->trackId, 11);
         }},
        {"an item reward's count is bounded by its own offers",
         [](engine::Json& d) {
             // A million is cut to 1 here, while the vehicle reward above may keep 3: the limit
             // depends on the reward and is not one number for all.
             d["user"]["ufo"]["reward"] = {{{"id", 140104}, {"type", 1}, {"count", 1000000}, {"param", 0}, {"trackId", 11}}};
             return std::string();
         },
         "ufo.reward[0].count = 1000000, clamped to 1",
         [](core::UserInfo& u) { EXPECT_EQ(u.GetUFO().GetRewards()[0]->count, 1); }},
        {"100,000 queued rewards are cut to a queue a player can hold",
         [](engine::Json& d) {
             engine::Json list = engine::Json::array();
             for (int i = 0; i < 100000; ++i)
                 list.push_back({{"id", 140104}, {"type", 1}, {"count", 1}, {"param", 0}, {"trackId", 11}});
             d["user"]["ufo"]["reward"] = std::move(list);
             return std::string();
         },
         "ufo.reward holds 100000 rewards, the first 20 kept",
         [](core::UserInfo& u) { EXPECT_EQ(u.GetUFO().GetRewards().size(), 20u); }},
        {"a hire count of 2^31 - 1 comes down to the last finite price",
         [](engine::Json& d) {
             // The expected warning stops before the new value, because the limit follows from the
             // hire price, and the check accepts a range.
             T11(d["user"])["buy_worker"] = kIntMax;
             return std::string();
         },
         "track 11 buy_worker = 2147483647, clamped to ",
         [](core::UserInfo& u) {
             const int n = u.GetBigMapWithIndex(1)->GetTrackWithId(11)->GetWorkerBuyCount();
             // A price that grows by half passes the largest double, about 1.8e308, after roughly
             // 1750 hires when it starts at 1. A limit near 5000 or above would therefore mean
             // that the price was not consulted.
             EXPECT_GT(n, 100);
             EXPECT_LT(n, 5000) << "the price grows by half per hire: it overflows long before";
         }},
        {"100,000 rows of planets no table knows are dropped in one line",
         [](engine::Json& d) {
             // The ids run from 1000 to 100999. The warning gives the total and the first five
             // ids, so its length does not grow with the number of rows.
             for (int i = 0; i < 100000; ++i)
                 d["user"]["planets"].push_back({{"id", 1000 + i}, {"gold", 1e300}, {"track", engine::Json::array()}});
             return std::string();
         },
         "Save repaired: 100000 planet rows of planets no table knows dropped (1000, 1001, 1002, 1003, 1004, ...)",
         [](core::UserInfo& u) {
             ASSERT_EQ(u.GetBigMaps().size(), core::Configures::planet.size());
             EXPECT_EQ(u.GetBigMapWithIndex(3)->GetId(), 3);
             EXPECT_EQ(u.GetBigMapWithIndex(3)->GetGold(), 1e8);
         }},
        {"a repeated first planet row does not shift planets 2 and 3",
         [](engine::Json& d) {
             auto& planets = d["user"]["planets"];
             // The list becomes 1, 1, 2, 3. If the copy stayed, looking up planet 2 by position
             // would return planet 1 again, so the check compares the ids and also the gold that
             // belongs to planets 2 and 3.
             planets.insert(planets.begin() + 1, planets[0]);
             return std::string();
         },
         "Save repaired: planet 1 saved 2 times, the first kept",
         [](core::UserInfo& u) {
             ASSERT_EQ(u.GetBigMaps().size(), 3u);
             for (int p = 1; p <= 3; ++p) EXPECT_EQ(u.GetBigMapWithIndex(p)->GetId(), p);
             EXPECT_EQ(u.GetBigMapWithIndex(2)->GetGold(), 1e5);
             EXPECT_EQ(u.GetBigMapWithIndex(3)->GetGold(), 1e8);
         }},
        {"rows of tracks a planet does not list are dropped in one line",
         [](engine::Json& d) {
             auto& tracks = d["user"]["planets"][0]["track"];
             // Has to be a copy: changing the id through a reference would alter the sixth track
             // itself, and push_back may move the rows in memory.
             engine::Json row = tracks[5];
             for (int id : {17, 21, 99}) {
                 row["id"] = id;
                 tracks.push_back(row);
             }
             return std::string();
         },
         "planet 1: 3 rows of tracks its table does not list dropped (17, 21, 99)",
         [](core::UserInfo& u) {
             // The six tracks of the default save remain, so the three added rows are gone and no
             // listed track was lost with them.
             EXPECT_EQ(u.GetBigMapWithIndex(1)->GetTracks().size(), 6u);
             EXPECT_EQ(u.GetBigMapWithIndex(1)->GetTrackWithId(21), nullptr);
         }},
        {"100,000 queued boxes on a track are cut to a queue a field can hold",
         [](engine::Json& d) {
             engine::Json boxes = engine::Json::array();
             for (int i = 0; i < 100000; ++i) boxes.push_back({{"type", 2}, {"id", 1}, {"num", 1}});
             T11(d["user"])["boxes"] = std::move(boxes);
             return std::string();
         },
         "Save repaired: track 11 boxes hold 100000 queued boxes, the first 64 kept",
         [](core::UserInfo& u) { EXPECT_EQ(u.GetBigMapWithIndex(1)->GetTrackWithId(11)->GetBoxs().size(), 64u); }},
        {"a science leaf saved 5,000 times counts once",
         [](engine::Json& d) {
             engine::Json leaves = engine::Json::array();
             for (int i = 0; i < 5000; ++i) leaves.push_back({{"id", 101}, {"lv", 3}});
             // A second, different leaf at the very end shows that reading goes on past the
             // repeats: 5001 rows become two records.
             leaves.push_back({{"id", 102}, {"lv", 1}});
             d["user"]["science"] = {{"leaf", {{"1", leaves}}}, {"skill", engine::Json::object()}};
             return std::string();
         },
         "Save repaired: science leaf 101 saved 5000 times, the first kept",
         [](core::UserInfo& u) {
             const auto* link = u.GetScienceTree().GetLink(1);
             ASSERT_NE(link, nullptr);
             ASSERT_EQ(link->size(), 2u) << "one record per leaf, in saved order";
             EXPECT_EQ(link->front().GetId(), 101);
             EXPECT_EQ(link->front().GetLevel(), 3);
             EXPECT_EQ(link->back().GetId(), 102);
         }},
        {"fifty running copies of one boost share one boost, ending at the latest end",
         [](engine::Json& d) {
             engine::Json items = engine::Json::array();
             // The ends run from kNow + 100 to kNow + 149, all of them the same item.
             for (int i = 0; i < 50; ++i) items.push_back(RunningItem(140104, kNow + 100 + i));
             items.push_back(RunningItem(140103, kNow + 500));  // para 2: a boost of its own
             items.push_back({{"id", 140104}, {"state", 0}, {"start", 0}, {"end", 0}});  // idle: kept
             d["user"]["item"] = std::move(items);
             return std::string();
         },
         "Save repaired: 50 running boosts of item 140104 (type 4, para 1) share one",
         [](core::UserInfo& u) {
             int running = 0;
             // Each comparison adds 0 or 1. Of 52 saved rows three remain: the shared boost, the
             // boost with para 2 and the idle item. Two of these are running.
             for (const auto& i : u.GetItems()) running += i->GetStatus() == core::ItemStaus::Working;
             EXPECT_EQ(running, 2);
             ASSERT_EQ(u.GetItems().size(), 3u);
             // The first item holds the merged boost, and its end is the latest one saved, kNow +
             // 100 + 49. Adding the durations together would give far more.
             EXPECT_EQ(core::VyUtils::DateTime2Timestamp(u.GetItems()[0]->GetEndTime()), kNow + 149);
         }},
        {"a repeated task record cannot make a collected reward collectable again",
         [](engine::Json& d) {
             // The collected row comes first here. Letting a later row overwrite an earlier one
             // would turn the status back to 1 and offer the reward a second time.
             d["user"]["task"] = {Task(101, 30, 2), Task(101, 30, 1), Task(102, 1, 1)};
             return std::string();
         },
         "Save repaired: task 101 saved 2 times, the first kept",
         [](core::UserInfo& u) {
             EXPECT_EQ(u.GetTask(101).GetStatus(), core::TaskStatus::Received);
             EXPECT_EQ(u.GetTask(102).GetCount(), 1);
         }},
        {"a later copy that says collected keeps the task collected",
         [](engine::Json& d) {
             // The reverse order. Keeping the first row as it stands would leave status 1, so the
             // collected status of the later copy has to be carried over. Whatever the order, a
             // collected copy wins.
             d["user"]["task"] = {Task(101, 30, 1), Task(101, 30, 2)};
             return std::string();
         },
         "Save repaired: task 101 saved 2 times, the first kept",
         [](core::UserInfo& u) { EXPECT_EQ(u.GetTask(101).GetStatus(), core::TaskStatus::Received); }},
        {"Infinity cash is repaired as NaN is",
         [](engine::Json& d) {
             // JSON has no way to write Infinity, so the document holds the marker and WithToken
             // puts the bare word into the text.
             d["user"]["cash"] = "@@X@@";
             return WithToken(d, "Infinity");
         },
         "Save value not a finite number: user.cash = Infinity, ignored",
         [](core::UserInfo& u) { EXPECT_EQ(u.GetCash(), 0); }},
        {"-Infinity coins are repaired as NaN is",
         [](engine::Json& d) {
             // Index 2 is planet 3, and the warning counts from 0 as the document does. The gold
             // then reads 0 and not the 1e8 of the default save: a rejected value is dropped, not
             // restored.
             d["user"]["planets"][2]["gold"] = "@@X@@";
             return WithToken(d, "-Infinity");
         },
         "Save value not a finite number: user.planets[2].gold = -Infinity, ignored",
         [](core::UserInfo& u) { EXPECT_EQ(u.GetBigMapWithIndex(3)->GetGold(), 0.0); }},
        {"an overflowing number is repaired as NaN is",
         [](engine::Json& d) {
             // 1e400 is correct JSON but larger than any double, about 1.8e308 at most, so it
             // turns into an infinity unless it is caught while reading.
             d["user"]["planets"][0]["gold"] = "@@X@@";
             return WithToken(d, "1e400");
         },
         "Save value not a finite number: user.planets[0].gold = 1e400, ignored",
         [](core::UserInfo& u) { EXPECT_EQ(u.GetBigMapWithIndex(1)->GetGold(), 0.0); }},
        {"a vehicle above the ladder comes down to the track's own level",
         [](engine::Json& d) {
             // The last two digits of a vehicle id are its level: 1150 is level 50 of track 11.
             // With the track at level 7 it comes down to 1107. Two vehicles then share an id but
             // stand on lots 0 and 1, and both are kept.
             T11(d["user"])["lv"] = 7;
             T11(d["user"])["automobile"] = {{{"id", 1107}, {"index", 0}, {"status", 2}},
                                             {{"id", 1150}, {"index", 1}, {"status", 1}}};
             return std::string();
         },
         "track 11 vehicle 1150 level = 50, clamped to 7",
         [](core::UserInfo& u) {
             core::TrackInfo* t = u.GetBigMapWithIndex(1)->GetTrackWithId(11);
             EXPECT_EQ(t->GetLv(), 7);
             ASSERT_EQ(t->GetAutomobiles().size(), 2u);
             EXPECT_EQ(t->GetAutomobiles().back()->GetId(), 1107);
         }},
        {"negative talent points are repaired to 0",
         [](engine::Json& d) {
             // The leaf is an ordinary one, so the single allowed warning has to come from the
             // count of -100.
             d["user"]["science"] = {{"leaf", {{"1", {{{"id", 101}, {"lv", 1}}}}}},
                                     {"skill", {{"1", {{"id", 1}, {"count", -100}, {"buy", 0}}}}}};
             return std::string();
         },
         "Save value out of range: count = -100, clamped to 0",
         [](core::UserInfo& u) {
             ASSERT_NE(u.GetScienceTree().GetSkillInfo(1), nullptr);
             EXPECT_EQ(u.GetScienceTree().GetSkillInfo(1)->GetCount(), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case saved, so that this case cannot load an older file in
        // place of its own.
        Ctl().RemoveSave();
        // Built anew for each case, so the edits do not pile up.
        engine::Json doc = DefaultSave();
        std::string text = c.edit(doc);
        if (text.empty()) text = engine::json::Dump(doc);
        std::optional<std::string> cipher = core::VyUtils::AESEncrypt(text, core::VyUtils::ENCODE_KEY);
        ASSERT_TRUE(cipher.has_value());
        // The text is encrypted and written by hand because WriteSave takes a parsed document,
        // which could not carry a bare Infinity. The three bytes in front are the UTF-8 byte order
        // mark.
        ASSERT_TRUE(engine::Files::WriteAllAtomic(SavePath(), "\xEF\xBB\xBF" + *cipher));
        // Cleared right before the load, so the warnings counted below come from the load alone.
        m_pLog->Clear();
        ASSERT_TRUE(Ctl().LoadSave());
        // Without this, a load that took its data from another source could satisfy some checks
        // without having read the edited file.
        ASSERT_EQ(Ctl().GetLoadSource(), core::GameDataController::eLoadSource::save);
        const std::vector<std::string> warnings = m_pLog->Texts(engine::LogLevel::Warning);
        // The lambda that joins all warnings is evaluated only when the assertion fails.
        ASSERT_EQ(warnings.size(), 1u) << [&] {
            std::string all;
            for (const auto& w : warnings) all += w + "\n";
            return all;
        }();
        EXPECT_NE(warnings[0].find(c.warned), std::string::npos) << warnings[0];
        EXPECT_TRUE(m_pLog->Texts(engine::LogLevel::Error).empty());
        // User is asked for here, after the load, because the load replaces the record.
        c.check(User());
        // What the next save holds is the repair: it loads again unchanged
        // and without a warning.
        ASSERT_TRUE(Ctl().SaveToFile(true));
        m_pLog->Clear();
        // Empties the model, so the second round of checks cannot pass on values left in memory
        // from the first load.
        M().InitWithJson(engine::Json::object());
        ASSERT_TRUE(Ctl().LoadSave());
        // Index 0 is read only when the check fails, and then the list has at least one entry.
        EXPECT_TRUE(m_pLog->Texts(engine::LogLevel::Warning).empty()) << m_pLog->Texts(engine::LogLevel::Warning)[0];
        c.check(User());
    }
}

// The save's text is written straight from the records: the writer gives
// json::Dump's bytes for every value, and the whole save's text equals the
// dump of its document for the default save, a late-game model with every
// kind of record filled, and a save full of unusual values.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/config/Configures.h"
#include "core/model/PlanetInfo.h"
#include "engine/JsonWriter.h"

namespace model_test {
namespace {

using engine::Json;
using engine::JsonWriter;

// Each call uses a fresh writer, so no comma or nesting state left by an earlier value can reach
// the text, and Take hands back just that one value.
std::string WrittenDouble(double v) {
    JsonWriter w;
    w.Double(v);
    return w.Take();
}

std::string WrittenString(const std::string& s) {
    JsonWriter w;
    w.String(s);
    return w.Take();
}

// The expected text comes from Dump rather than from literals, so this pins the agreement of the
// two writers on every value and not one particular spelling.
TEST(JsonWriterTest, RealsAsDumpWritesThem) {
    const double kInf = std::numeric_limits<double>::infinity();
    const double cases[] = {
        0.0, -0.0, 1.0, -1.0, 3.0, 0.1, 0.5, -2.5, 123.456, 98765.25, 1.0 / 3.0,
        // whole reals around the switch to the exponent form
        999999999999999.0, -999999999999999.0, 1e15, -1e15, 1e15 + 1, 1e16, 9007199254740992.0, 9007199254740994.0,
        1e17, 123456789012345678.0, 1e21, 1e22, 1e23,
        // small ones around the switch to the exponent form
        0.001, 0.0001, 0.00012345, 1e-5, 1.5e-5,
        // the ends of the range
        DBL_MAX, -DBL_MAX, DBL_MIN, 5e-324, -5e-324, 2.2250738585072009e-308, 1e308, 1e-300,
        // late-game amounts and a value whose library form is not the shortest one
        1.234567e45, 9.87654321e40, 1.5e30, -3.556169393814842e-26, 4.35e100, 1e100, 1e-100,
        // not finite
        std::nan(""), -std::nan(""), kInf, -kInf};
    // The comparison is on text because comparing numbers would miss cases: 0.0 equals -0.0, and a
    // NaN equals nothing, not even itself.
    for (double v : cases) EXPECT_EQ(WrittenDouble(v), engine::json::Dump(Json(v))) << v;

    // Random bit patterns (every exponent) and fractions of small integers.
    std::mt19937_64 rng(20261230);
    // The fixed seed makes a failing run repeatable, and the printed index leads back to the
    // value. Odd rounds take raw bits and even rounds take fractions, 50,000 of each.
    for (int i = 0; i < 100000; ++i) {
        double v;
        if (i % 2) {
            const uint64_t bits = rng();
            // Copying the bytes is the defined way to read an integer's bits as a double; a
            // pointer cast would break the aliasing rules. The result may be a NaN, an infinity or
            // a subnormal, which are wanted here.
            std::memcpy(&v, &bits, sizeof v);
        } else {
            // The draw is unsigned, so a remainder below 1000000 wraps when 1000000 is taken off,
            // and the cast to int64_t turns it back into a negative number: remainder 0 gives
            // -1000000 and 2000000 gives 1000000. The divisor runs from 1 to 1000, so it is never
            // zero.
            v = (double)(int64_t)(rng() % 2000001 - 1000000) / (double)(1 + rng() % 1000);
        }
        // ASSERT ends the test at the first mismatch; EXPECT could print up to 100,000 failures.
        ASSERT_EQ(WrittenDouble(v), engine::json::Dump(Json(v))) << i;
    }
}

TEST(JsonWriterTest, IntegersBooleansAndNull) {
    const int64_t ints[] = {0, -1, 1, 42, -2147483648LL, 2147483647, std::numeric_limits<int64_t>::min(),
                            std::numeric_limits<int64_t>::max()};
    for (int64_t v : ints) {
        // Text returns all that the writer holds, so each number needs a writer of its own to be
        // compared alone.
        JsonWriter w;
        w.Int(v);
        EXPECT_EQ(w.Text(), engine::json::Dump(Json(v)));
    }
    JsonWriter w;
    // The largest uint64_t, 18446744073709551615, does not fit int64_t, so it has to go through
    // UInt. Putting the values in one array also checks the commas between values of different
    // kinds.
    w.BeginArray().UInt(std::numeric_limits<uint64_t>::max()).UInt(0).Bool(true).Bool(false).Null().EndArray();
    EXPECT_EQ(w.Text(), engine::json::Dump(Json::array({std::numeric_limits<uint64_t>::max(), 0u, true, false, nullptr})));
}

TEST(JsonWriterTest, StringsAsDumpWritesThem) {
    // The string with a NUL is given its length, 8, because the constructor from a plain literal
    // would stop after "nul". The "bom" literal is split off because a hex escape takes in every
    // hex digit that follows, and b is one. The last two entries cut a sequence short right before
    // a quote and a backslash: those bytes must still be escaped, not swallowed as part of the
    // broken character.
    std::vector<std::string> cases = {
        "", "plain text", "\"quoted\"", "back\\slash", "a/b", "\b\f\n\r\t", std::string("nul\0byte", 8), "\x7f",
        "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xEF\xBF\xBF", "\xF4\x8F\xBF\xBF", "\xE2\x80\xA8",
        "\xEF\xBB\xBF" "bom",
        // not UTF-8: stray continuation and lead bytes, overlong forms,
        // surrogates, beyond U+10FFFF, cut-off and broken sequences
        "\x80", "\xBF", "a\x80z", "\xC0\xAF", "\xC1\xBF", "\xE0\x80\x80", "\xE0\x9F\xBF", "\xED\xA0\x80",
        "\xED\xBF\xBF", "\xF0\x80\x80\x80", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xFE", "\xFF", "\xE2\x82",
        "\xF0\x9F\x98", "\xC3", "\xE2\x41", "\xE2\x82\x41", "\xF0\x9F\x41\x42", "\xE2\x82\xE2\x82\xAC", "\xC3\xC3\xA9",
        "\xE2\x82\"", "\xE2\\"};
    // Covers each control byte, those with a short escape and those without. The x after it shows
    // that the text following the escape is kept.
    for (int c = 0; c < 0x20; ++c) cases.push_back(std::string(1, (char)c) + "x");
    for (const std::string& s : cases) EXPECT_EQ(WrittenString(s), engine::json::Dump(Json(s))) << s;

    // Random strings over the bytes that matter (ASCII specials, every kind
    // of lead and continuation byte).
    const unsigned char alphabet[] = {'a', '"', '\\', 0x00, 0x1F, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC2,
                                      0xDF, 0xE0, 0xE1, 0xED, 0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF};
    std::mt19937 rng(1230);
    for (int i = 0; i < 50000; ++i) {
        // Lengths run from 0 to 9. A UTF-8 sequence takes at most four bytes, so the empty string,
        // cut-off sequences and two whole ones in a row can all come up.
        std::string s(rng() % 10, ' ');
        // The elements are single bytes, so sizeof is also their number. The continuation bytes
        // chosen include the edges of the ranges allowed after particular lead bytes: 0x9F and
        // 0xA0 part valid from invalid after 0xE0 and 0xED, 0x8F and 0x90 after 0xF0 and 0xF4.
        for (char& ch : s) ch = (char)alphabet[rng() % sizeof alphabet];
        ASSERT_EQ(WrittenString(s), engine::json::Dump(Json(s))) << i;
    }
}

// Writes one document call by call and builds the same one as a Json. The calls carry no commas,
// so the writer has to place them from its own nesting state.
TEST(JsonWriterTest, NestingCommasKeysAndBuiltValues) {
    JsonWriter w(16);
    w.BeginObject();
    // An empty container must leave no comma inside it, yet the key after it needs one.
    w.Key("empty object").BeginObject().EndObject();
    w.Key("empty array").BeginArray().EndArray();
    // Keys need the same escaping as string values: this one has a quote, a backslash, a control
    // byte and a two-byte character.
    w.Key("k\"\\\x01\xC3\xA9").String("v");
    // Gives [1,{"a":2.0},[],3]. The closing of a nested object or array must bring back the comma
    // state of the list around it, and the whole real keeps its ".0".
    w.Key("list").BeginArray().Int(1).BeginObject().Key("a").Double(2.0).EndObject().BeginArray().EndArray().Int(3).EndArray();
    // A finished Json is inserted in the middle of the stream, and the next key shows that the
    // writer counts it as one value and puts a comma after it.
    w.Key("built").Value(Json::object({{"x", Json::array({1.5, "y"})}, {"z", nullptr}}));
    w.Key("last").Bool(false);
    w.EndObject();

    // Json keeps members in the order they were added, so these assignments must follow the order
    // of the writer's calls above; swapping two would change the dump.
    Json doc = Json::object();
    doc["empty object"] = Json::object();
    doc["empty array"] = Json::array();
    doc["k\"\\\x01\xC3\xA9"] = "v";
    doc["list"] = Json::array({1, Json::object({{"a", 2.0}}), Json::array(), 3});
    doc["built"] = Json::object({{"x", Json::array({1.5, "y"})}, {"z", nullptr}});
    doc["last"] = false;
    // Text only looks at what was written. The Take below still returns the whole document.
    EXPECT_EQ(w.Text(), engine::json::Dump(doc));

    // Taking the text leaves a writer that starts afresh.
    EXPECT_EQ(w.Take(), engine::json::Dump(doc));
    EXPECT_EQ(w.Text(), "");
    // A comma or an open level left over from the document above would show up around this array.
    w.BeginArray().Int(1).EndArray();
    EXPECT_EQ(w.Take(), "[1]");
}

// Adds the steps the whole-save tests share: DefaultSave gives a valid document to edit,
// BuildLateGameModel fills the fixture's model from it, and ExpectTextMatchesDocument then
// compares the model's two outputs.
class SaveTextTest : public ModelFixture {
protected:
    // The whole-save check: the text equals the dump of the document.
    void ExpectTextMatchesDocument(const char* what) {
        const std::string text = M().GetJsonText();
        // A failure is reported at this line for every caller, so the label tells which model it
        // was. The parse below catches text that both writers would get wrong in the same way.
        EXPECT_EQ(text, engine::json::Dump(M().GetJsonData())) << what;
        EXPECT_TRUE(engine::json::Parse(text).has_value()) << what;
    }

    engine::Json DefaultSave() {
        std::optional<engine::Json> def =
            core::VyUtils::LoadJsonFromFileWithStreamingAssets("Config/config_default.json", false);
        EXPECT_TRUE(def.has_value());
        // ASSERT cannot be used in a function that returns a value. The failed EXPECT marks the
        // test, and the empty object lets it run on without reading an empty optional.
        return def.value_or(engine::Json::object());
    }

    // Every planet and track open and full, and every kind of record holding
    // content: boxes, energy locks with their times, workers, science leaves
    // and skills, mall items and trade entries, tasks, UFO rewards, the
    // adventure list, trigger tips and the guide. Null entries in the lists
    // that can be edited from outside are skipped by both writers.
    void BuildLateGameModel() {
        // The adventure, mall and talent tables are read further down, so the configuration has to
        // be loaded first.
        core::Configures::Init();
        engine::Json doc = DefaultSave();
        doc["user"]["card"] = engine::Json::array({engine::Json::object(), engine::Json::object()});
        doc["user"]["reward"] = engine::Json::object({{"1", 3}, {"2", 5}});
        M().InitWithJson(doc);
        core::UserInfo& user = User();
        user.SetCash(123456789);
        user.SetCurPlanetId(2);
        user.SetCurTrackId(13);
        const int64_t t0 = 1700000000;
        // Shared by planets and tracks and raised before each use, so records get different
        // amounts and times, and the division by n never meets zero.
        int n = 0;
        for (auto& planet : user.GetBigMaps()) {
            ++n;
            planet->SetLockState(n % 3 == 0);
            planet->SetGold(1.234567e45 / n + 0.1 * n);
            planet->SetAdsStartTime(core::VyUtils::Timestamp2DateTime(t0 + n));
            planet->SetAdsEndTime(core::VyUtils::Timestamp2DateTime(t0 + 3600 + n));
            for (auto& [trackId, track] : planet->GetTracks()) {
                ++n;
                track->SetLockState(false);
                track->SetLv(20 + n % 8);
                track->SetRebuild(n % 4);
                // Dividing by 7 gives most amounts a long run of digits, which tests the shortest
                // form harder than round numbers do.
                track->SetTmpIncome(9.87654321e40 * n / 7.0);
                track->SetLastOnlineTime(core::VyUtils::Timestamp2DateTime(t0 - n * 60));
                track->SetAdsStartTime(core::VyUtils::Timestamp2DateTime(t0 + n * 7));
                track->SetAdsEndTime(core::VyUtils::Timestamp2DateTime(t0 + n * 7 + 600));
                track->SetWorkerBuyCount(n);
                for (int i = 0; i < 14; ++i) {
                    // Ids follow the track: track 11 gets 1101 to 1114. The same id is used for
                    // the buy count below, so that table is filled too.
                    const int id = trackId * 100 + 1 + i;
                    track->AddAutomobile(std::make_shared<core::AutomobileInfo>(id, i, (core::AutomobileStatus)(i % 3)),
                                         core::AddAutomobileSrcType::Factory_Common);
                    track->SetAutomobileBuyCountWithId(id, 40 + i);
                }
                for (int w = 0; w < 3; ++w) {
                    auto worker = std::make_shared<core::WorkerInfo>();
                    worker->m_nId = 100 + w;
                    // The three prices are about 5e29, 1e30 and 1.5e30, all in exponent form.
                    worker->m_fBuyPrice = 1.5e30 * (w + 1) / 3.0;
                    worker->SetStatus((core::WorkStatus)(1 + w));
                    worker->SetStatusStartTime(core::VyUtils::Timestamp2DateTime(t0 + w));
                    worker->SetStatusEndTime(core::VyUtils::Timestamp2DateTime(t0 + 100 + w));
                    worker->SetUsing(w == 0);
                    track->AddWorker(worker);
                }
                for (int k = 5; k <= 25; k += 5) {
                    auto lock = std::make_shared<core::EnergyLockInfo>();
                    lock->SetId(trackId * 100 + k);
                    lock->SetLv(k);
                    // Levels 5, 10, 15, 20 and 25 give status values 0 to 4, one lock for each.
                    // Only the last three get unlock times, so locks with times left at their
                    // defaults are written as well.
                    lock->SetStatus((core::EnergyLockStatus)(k / 5 - 1));
                    if (k >= 15) {
                        lock->SetUnlockStartTime(core::VyUtils::Timestamp2DateTime(t0 + k));
                        lock->SetUnlockEndTime(core::VyUtils::Timestamp2DateTime(t0 + k + 3600));
                    }
                    if (k == 20) {
                        lock->SetWatchAdsColdDown(true);
                        lock->SetWatchAdsUseTims(2);
                        lock->SetWatchAdsColdDownStartTime(core::VyUtils::Timestamp2DateTime(t0 + 9));
                        lock->SetWatchAdsColdDownEndTime(core::VyUtils::Timestamp2DateTime(t0 + 99));
                    }
                    track->GetEnergyLockInfos().Set(k, lock);
                }
                track->InsertBox(core::AddAutomobileSrcType::UFfo_Reward, 3, 2);
                track->InsertBox(core::AddAutomobileSrcType::Drop, 1, 1);
            }
        }
        // Null entries, skipped by both writers.
        core::TrackInfo* first = user.GetBigMapWithIndex(1)->GetTracks().begin()->second.get();
        // These go straight into the lists, past the Add methods. A writer that failed to skip one
        // would crash on it or leave a stray comma or null that the other does not have.
        first->GetAutomobiles().push_back(nullptr);
        first->GetWorkers().push_back(nullptr);
        // The loop above filled 5 to 25, so key 30 is free and no real lock is lost.
        first->GetEnergyLockInfos().Set(30, nullptr);
        first->GetSortedBoxs().push_back(nullptr);
        user.GetItems().push_back(nullptr);

        // The last items run over the same moments as the first energy
        // locks: the end of one write meets the date-times that start the next.
        for (int i = 0; i < 20; ++i) {
            auto item = std::make_shared<core::ItemInfo>(1001 + i);
            if (i % 2) {
                item->SetStatus(core::ItemStaus::Working);
                // Items 15, 17 and 19 all start at t0 + 15 and end 3600 seconds later, the same
                // pair as the level 15 energy lock. Even items keep their default times.
                item->SetStartTime(core::VyUtils::Timestamp2DateTime(i < 15 ? t0 + i : t0 + 15));
                item->SetEndTime(core::VyUtils::Timestamp2DateTime(i < 15 ? t0 + 1800 + i : t0 + 15 + 3600));
            }
            user.AddItem(item);
        }
        for (int t : {101, 102, 103, 104}) user.GetTask(t).SetCount(t - 100);
        user.GetTask(102).SetStatus(core::TaskStatus::Received);

        core::UFOInfo& ufo = user.GetUFO();
        ufo.AddReward(core::UFORewardInfo::Create(12, 0, core::UFOType::FreeAutomobile, 2, 5));
        ufo.AddReward(core::UFORewardInfo::Create(13, 2001, core::UFOType::IncomeBuff, 1, 0));
        ufo.AddCount(250);

        core::AdventureInfo& adventure = user.GetAdventure();
        adventure.ResetList(3, core::Configures::adventure);
        adventure.GetListInfo()[3].SetSubReward(1001, 4);
        adventure.GetListInfo()[3].SetSubReward(1002, 0);
        adventure.SetCurId(1);
        adventure.SetStatusStartTime(core::VyUtils::Timestamp2DateTime(t0));
        adventure.SetStatusEndTime(core::VyUtils::Timestamp2DateTime(t0 + 7200));
        adventure.SetAdsCoolDownStartTime(core::VyUtils::Timestamp2DateTime(t0 + 1));
        adventure.SetAdsCoolDownEndTime(core::VyUtils::Timestamp2DateTime(t0 + 2));
        adventure.SetResetTime(core::VyUtils::Timestamp2DateTime(t0 + 86400));
        adventure.SetCount(4);

        user.GetTriggerTips().GetStep(1).IncCount(t0);
        user.GetTriggerTips().GetStep(5).IncCount(t0 + 5);
        user.GetTriggerTips().GetStep(5).IncCount(t0 + 6);
        user.GetGuide().SetGuideCount(101, 5);
        user.GetGuide().SetGuideCount(401, -1);

        core::MallInfo& mall = user.GetMall();
        // Counts purchases across all groups and stops at four. Rows without a cost are passed
        // over because front() on an empty list is undefined. Each purchase gets its own second.
        int bought = 0;
        for (const core::MallGroupCfg& group : core::Configures::mall)
            for (const core::MallItemCfg& row : group.content)
                if (!row.cost.empty() && bought < 4) {
                    mall.IncBuyCount(mall.GetItemInfo(row.id), row.cost.front().first, t0 + bought);
                    ++bought;
                }
        mall.GetItemInfo(999999);  // an id the catalogue does not know
        // Without a priced row in the mall table no trade would be recorded, and the comparison
        // would pass without testing trades.
        EXPECT_FALSE(mall.GetTradeInfos().empty());

        core::ScienceTreeInfo& science = user.GetScienceTree();
        science.InitWithConfig(core::Configures::talent);
        // ASSERT leaves only this helper, not the test that called it; the test is still marked as
        // failed.
        ASSERT_FALSE(science.GetLeafs().empty());
        // Only the first leaf of each link is raised, to a level from 1 to 5, so raised and
        // untouched leaves stand side by side.
        for (auto& [link, leaves] : science.GetLeafs())
            if (!leaves.empty()) leaves.front().SetLevel(link % 5 + 1);
        science.AddSkillInfo(core::ScienceTreeSkillInfo(1, 3, 2));
        science.AddSkillInfo(core::ScienceTreeSkillInfo(2, 0, 7));
    }
};

TEST_F(SaveTextTest, DefaultSaveTextMatchesItsDocument) {
    ASSERT_TRUE(Ctl().LoadSave());
    // Makes sure the text compared is that of the shipped default and not of some save found on
    // disk.
    ASSERT_EQ(Ctl().GetLoadSource(), core::GameDataController::eLoadSource::default_save);
    ExpectTextMatchesDocument("default save");
    // An empty model too (every record at its defaults).
    M().InitWithJson(engine::Json::object());
    ExpectTextMatchesDocument("empty model");
}

TEST_F(SaveTextTest, LateGameTextMatchesItsDocumentInEveryTimeZone) {
    BuildLateGameModel();
    const std::string text = M().GetJsonText();
    // Every kind of record reached the text.
    for (const char* part : {"\"boxes\":[", "\"energy\":{\"5\":", "\"start_unlock\":", "\"worker\":[{", "\"leaf\":{\"",
                             "\"skill\":{\"1\":", "\"trade\":[{", "\"reward\":[{", "\"sub\":[{", "\"step\":[{",
                             "\"401\":-1", "\"card\":[{},{}]", "\"buy\":{\""})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    ExpectTextMatchesDocument("late game, UTC");

    // Date-times are saved through the time zone: each write converts them
    // with the zone in force, none keeps an answer from an earlier write.
    m_pClock->SetUtcOffsetSeconds(5 * 3600 + 1800);
    ExpectTextMatchesDocument("late game, +05:30");
    m_pClock->SetUtcOffsetSeconds(-8 * 3600);
    ExpectTextMatchesDocument("late game, -08:00");
    // The clock's time has not moved, so only the offset can change the text. Without this check
    // the test would also pass if both writers ignored the time zone.
    EXPECT_NE(M().GetJsonText(), text);
}

// Puts extreme values in through a real file first, so that they pass the loader's own rules, and
// then sets directly on the model what JSON cannot carry.
TEST_F(SaveTextTest, SaveWithUnusualValuesTextMatchesItsDocument) {
    engine::Json doc = DefaultSave();
    doc["uid"] = "quote\" back\\slash \x01\x1f\x7f tab\t nl\n \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80";
    doc["__version"] = "v\xE2\x80\xA8\b\f\r";
    doc["__fileId"] = "ID-\xE4\xB8\xAD";
    engine::Json& user = doc["user"];
    user["cash"] = 2147483647;
    user["reward"] = engine::Json::object({{"2", 2147483647}, {"1", 0}});
    engine::Json& planets = user["planets"];
    // The edits below use planets 0 to 2, so a shorter default save must stop the test here.
    ASSERT_GE(planets.size(), 3u);
    planets[0]["gold"] = DBL_MAX;
    planets[1]["gold"] = 5e-324;
    planets[2]["gold"] = 1e15;
    engine::Json& track = planets[0]["track"][0];
    track["income"] = 123456789012345678.0;
    track["online"] = -62135596800LL;
    // The two ends of int64_t leave no room to add or take off a zone offset. Whatever the load
    // makes of them, both writers must give the same text.
    track["ads_start"] = std::numeric_limits<int64_t>::min();
    track["ads_end"] = std::numeric_limits<int64_t>::max();
    // The first price is a negative zero, whose sign must survive the load and the write. The
    // third worker lacks its state, times and use flag, so it is written with defaults.
    track["worker"] = engine::Json::array({
        engine::Json::object({{"id", -4}, {"state", 2}, {"start", -5}, {"end", -1}, {"price", -0.0}, {"use", true}}),
        engine::Json::object({{"id", 7}, {"state", 3}, {"start", 0}, {"end", 1}, {"price", -1.5e-300}, {"use", false}}),
        engine::Json::object({{"id", 8}, {"price", 2.5e-310}}),
    });
    track["energy"] = engine::Json::object({{"5", engine::Json::object({{"id", -1}, {"lv", 5}, {"state", 2},
                                                                        {"start_unlock", -1}, {"end_unlock", -86401},
                                                                        {"ads_start_t", 253402300799LL},
                                                                        {"ads_end_t", -62135596800LL},
                                                                        {"ads_cooldown", true}, {"ads_count", 3}})}});
    track["history_worker"] = engine::Json::array({-1, 0, 2147483647});
    track["boxes"] = engine::Json::array({engine::Json::object({{"type", 4}, {"id", 99}, {"num", 2147483647}})});
    user["item"] = engine::Json::array({
        engine::Json::object({{"id", -7}, {"state", 1}, {"start", -62135596800LL}, {"end", 253402300799LL}}),
        engine::Json::object({{"id", 1001}, {"state", 0}, {"start", -1}, {"end", 0}}),
    });
    user["task"] = engine::Json::array({engine::Json::object({{"id", -2}, {"count", -9}, {"days", -3}, {"status", 2}})});
    user["adventure"] = engine::Json::object(
        {{"id", -1}, {"start", -100}, {"end", std::numeric_limits<int64_t>::max()}, {"count", -3},
         {"list", engine::Json::array({engine::Json::object(
                      {{"id", 2}, {"main_id", -5}, {"main_count", -6},
                       {"sub", engine::Json::array({engine::Json::object({{"sub_id", 3}, {"sub_count", -4}})})}})})}});
    // The smallest int is spelled as a subtraction because 2147483648 does not fit int, so its
    // negation would have a wider type.
    user["guide"] = engine::Json::object({{"101", -1}, {"-5", 7}, {"2147483647", -2147483647 - 1}});
    user["trigger"] =
        engine::Json::object({{"step", engine::Json::array({engine::Json::object({{"id", 3}, {"count", -1}, {"last", -9}})})}});
    user["ufo"] = engine::Json::object(
        {{"reward", engine::Json::array({engine::Json::object({{"id", -1}, {"type", 77}, {"count", -2}, {"param", -3}, {"trackId", -4}})})},
         {"count", -250}});
    user["mall"] = engine::Json::object(
        {{"item", engine::Json::array({engine::Json::object({{"id", 5}, {"count", -1}, {"last", -1700000000}})})},
         {"trade", engine::Json::array({engine::Json::object({{"costId", -3}, {"items", engine::Json::object({{"-3", -7}, {"9", 0}})}})})}});
    // Link 3 and skill -1 are used again below, where a second entry is added for each.
    user["science"] = engine::Json::object(
        {{"leaf", engine::Json::object({{"3", engine::Json::array({engine::Json::object({{"id", 424242}, {"lv", 2147483647}})})},
                                        {"1", engine::Json::array()}})},
         {"skill", engine::Json::object({{"-1", engine::Json::object({{"id", -1}, {"count", -2}, {"buy", -3}})}})}});
    WriteSave(SavePath(), doc);
    ASSERT_TRUE(Ctl().LoadSave());
    // A rejected file would fall back to another source, and the test would then compare ordinary
    // values without anyone noticing.
    ASSERT_EQ(Ctl().GetLoadSource(), core::GameDataController::eLoadSource::save);
    // The offset is -12600 seconds, three and a half hours west of UTC. It is set after the load,
    // so the write has to use the zone now in force.
    m_pClock->SetUtcOffsetSeconds(-(3 * 3600 + 1800));
    ExpectTextMatchesDocument("unusual save");
    const std::string text = M().GetJsonText();
    for (const char* part : {"\"price\":-0.0", "\"gold\":1.7976931348623157e+308", "\"gold\":5e-324",
                             "\"gold\":1e+15", "\\u0001", "\\u007f", "\\ud83d\\ude00", "\\u2028", "\\\"", "\\\\"})
        EXPECT_NE(text.find(part), std::string::npos) << part;

    // Values a file cannot hold: text that is not UTF-8, reals that are not
    // finite, and a link listed twice in the science tree (its first place,
    // its last entry).
    const char raw[] = "bad \xC3\x28 \xED\xA0\x80 \xF0\x9F\x98 \0 end \xE2\x82";
    // The length is passed because the text has a NUL inside; without it the cut-off sequence at
    // the end would be lost. Taking off one leaves out only the literal's own terminator.
    M().SetUid(std::string(raw, sizeof raw - 1));
    M().SetSaveFileId("\xFF\xFE");
    User().GetBigMapWithIndex(1)->SetGold(std::nan(""));
    User().GetBigMapWithIndex(2)->SetGold(-std::numeric_limits<double>::infinity());
    User().GetBigMapWithIndex(1)->GetTracks().begin()->second->SetTmpIncome(std::numeric_limits<double>::infinity());
    auto& leafs = User().GetScienceTree().GetLeafs();
    // Appending straight to the list makes the duplicate possible. A document has one member per
    // key, so the later entry replaces the earlier value: the text must show key 3 once, with id 5
    // and level 1.
    leafs.emplace_back(3, core::ScienceTreeInfo::LeafList{core::ScienceTreeLeafInfo(5, 1)});
    leafs.emplace_back(8, core::ScienceTreeInfo::LeafList{});
    // The same duplicate case for skills, which have a writing path of their own.
    User().GetScienceTree().GetSkills().emplace_back(-1, core::ScienceTreeSkillInfo(4, 5, 6));
    ExpectTextMatchesDocument("values no file holds");
    const std::string odd = M().GetJsonText();
    for (const char* part : {"\\ufffd", "\"gold\":null", "\"income\":null", "\\u0000", "\"3\":[{\"id\":5,\"lv\":1}]"})
        EXPECT_NE(odd.find(part), std::string::npos) << part;
}

// Both save paths write the text of the model: the file decrypts to the
// dump of the document.
TEST_F(SaveTextTest, SavesWriteTheModelsText) {
    BuildLateGameModel();
    M().SetUid("u-\xE4\xB8\xAD \"x\"");
    // Taken before the save, so a change that saving made to the model's text would show as a
    // difference.
    const std::string expected = engine::json::Dump(M().GetJsonData());
    auto saved = [&] {
        const std::string bytes = engine::Files::ReadAll(SavePath()).value_or("");
        // Skips the three-byte mark at the front. A missing, too short or undecryptable file gives
        // an empty string, so the comparison fails plainly; substr(3) would throw on fewer than
        // three bytes.
        return bytes.size() > 3 ? core::VyUtils::AESDecrypt(bytes.substr(3), core::VyUtils::ENCODE_KEY).value_or("")
                                : std::string();
    };
    ASSERT_TRUE(Ctl().SaveToFile(true));
    EXPECT_EQ(saved(), expected);

    // The background save does nothing for an unchanged model, so something has to change first.
    User().SetCash(77);
    ASSERT_TRUE(Ctl().SaveInBackground());
    // The write runs on another thread; reading before it ends could still find the file of the
    // forced save.
    Ctl().WaitForBackgroundSave();
    EXPECT_EQ(saved(), engine::json::Dump(M().GetJsonData()));
    // Shows that the new cash reached the disk and that the file is no longer the one from the
    // first save.
    EXPECT_NE(saved(), expected);
}

}  // namespace
}  // namespace model_test

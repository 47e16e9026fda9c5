// Crafted saves in the running main scene: each one breaks one rule the game
// relies on (finite numbers, the ladder, the open lots, the tables' counts,
// the rows the field is built from, the ranges of states). Every case starts,
// keeps the rest of the save, repairs what it must with a warning naming the
// record, and writes the repaired state at quit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/boot/DataManager.h"
#include "core/config/Configures.h"
#include "core/model/GameDataController.h"
#include "core/model/TrackInfo.h"
#include "core/model/VyUtils.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "core/services/AccountSystem.h"
#include "field/VuvArIru.h"
#include "progression/AdministratorManager.h"
#include "harness/Harness.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Planet.h"
#include "world/WorldFixtures.h"

using namespace world_test;

namespace {

// Passed both to the fixture save and to the harness, so each case is saved and started at the
// same clock reading.
constexpr int64_t kT = 1767225600;

// Null before the map manager exists or when no district is current; the test asserts on it before
// it runs a case's checks.
world::District* Current() {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}

// Find returns a pointer to the stored entry, so a missing id and a missing map both have to be
// caught before the second dereference.
world::District* Track(int id) {
    auto* map = world::MapManager::GetInstance();
    auto* found = map ? map->GetTrackDic().Find(id) : nullptr;
    return found ? *found : nullptr;
}

// Needs a running game and an id present in the track dictionary: neither the district nor its
// model is checked for null here.
core::TrackInfo& Row(int id) { return *Track(id)->GetModelTrackInfo(); }

// Writes the save from its text, so values JSON cannot hold (NaN) can be put in.
void WriteSaveText(const std::string& dataDir, const std::string& plain) {
    std::optional<std::string> cipher = core::VyUtils::AESEncrypt(plain, core::VyUtils::ENCODE_KEY);
    ASSERT_TRUE(cipher.has_value());
    // The cipher text follows a UTF-8 byte order mark. The function returns void because gtest's
    // ASSERT macros leave the function with a plain return, which also means a failure here ends
    // this helper and not the calling test.
    ASSERT_TRUE(engine::Files::WriteAllAtomic(engine::Files::Join(dataDir, "vy.d0"), "\xEF\xBB\xBF" + *cipher));
}

// The dumped document with each string "@@TAG@@" replaced by its bare token.
std::string WithBareTokens(const engine::Json& doc, const std::vector<std::pair<std::string, std::string>>& tokens) {
    std::string text = engine::json::Dump(doc);
    for (const auto& [tag, token] : tokens) {
        // The quotes belong to the marker, so they go away with the tag: "gold":"@@X@@" with the
        // pair {X, NaN} becomes "gold":NaN, a bare token instead of a string.
        const std::string marker = "\"@@" + tag + "@@\"";
        size_t at = text.find(marker);
        // Replaces the first occurrence and leaves the text alone when the tag is absent, so each
        // tag should stand in the document once.
        if (at != std::string::npos) text.replace(at, marker.size(), token);
    }
    return text;
}

// Finds the row by place, not by id, and returns a reference into the document, so assigning
// through it edits the save. This still works in the case that erases the row's id.
engine::Json& T11(engine::Json& save) { return save["user"]["planets"][0]["track"][0]; }

// One broken rule and its expected repair. `craft` may change the document it is given, since each
// case gets its own, and returns the text to be encrypted. `inGame` runs before the quit and
// `saved` after it; either may be null and is then skipped.
struct Case {
    const char* name;
    std::function<std::string(engine::Json&)> craft;  // the save's plain text
    const char* logged;                               // part of the warning naming the record
    std::function<void()> inGame;                     // checks in the running game
    std::function<void(const engine::Json&)> saved;   // checks of the file written at quit
};

// The highest vehicle level for track 11, taken from the tables, so it must be called after they
// are loaded. The checks compare it with id % 100, which is the level part of a vehicle id: 1150
// gives 50.
int Ladder() { return core::DataManager::GetMaxAutomobileLevel(11); }

}  // namespace

// Each case goes through the same steps: craft a save, write it, boot the main scene, play three
// seconds, look for the warning, check the live state, quit, then read the file back. Checking
// both sides shows that a repair holds in memory and also reaches the disk.
TEST(HostileSaveTest, EachCraftedSaveStartsRepairedAndSavesTheRepair) {
    LoadTables();
    const Case cases[] = {
        {"a NaN coin count keeps the rest of the save",
         [](engine::Json& s) {
             s["user"]["planets"][0]["gold"] = "@@X@@";
             return WithBareTokens(s, {{"X", "NaN"}});
         },
         "Save value not a finite number: user.planets[0].gold = NaN",
         [] {
             // If the save had been refused and replaced as a whole, the coin count would look
             // repaired too; the load source tells the two apart.
             EXPECT_EQ(core::GameDataController::GetInstance()->GetLoadSource(),
                       core::GameDataController::eLoadSource::save);
             EXPECT_TRUE(Track(12)->IsUnlocked()) << "the rest of the save loaded";
             EXPECT_EQ(Row(11).GetAutomobiles().size(), 3u);
         },
         [](const engine::Json& f) { EXPECT_TRUE(f["user"]["planets"][0]["gold"].is_number_float()); }},
        {"an infinite and an overflowing number are repaired as NaN is, never to the largest amount",
         [](engine::Json& s) {
             s["user"]["cash"] = "@@X@@";
             s["user"]["planets"][0]["gold"] = "@@Z@@";
             T11(s)["income"] = "@@Y@@";
             // 1e400 is well-formed JSON but lies beyond the range of a double (about 1.8e308),
             // while the two infinities are not JSON numbers at all, so both ways to a non-finite
             // value are covered.
             return WithBareTokens(s, {{"X", "1e400"}, {"Y", "-Infinity"}, {"Z", "Infinity"}});
         },
         "Save value not a finite number: user.planets[0].gold = Infinity, ignored",
         [] {
             // An upper bound is enough here: a value clamped to the largest double would be far
             // above it.
             EXPECT_LT(core::Models::GetInstance()->GetUserInfo()->GetCash(), 1000) << "the default, as for NaN";
             EXPECT_LT(core::Models::GetInstance()->GetUserInfo()->GetBigMapWithIndex(1)->GetGold(), 1e6);
             EXPECT_LT(Row(11).GetTmpIncome(), 1.0) << "its default 0 (then three seconds earned)";
         },
         nullptr},
        {"a vehicle beyond the ladder keeps its lot",
         [](engine::Json& s) {
             // The arguments are id, lot and state. This replaces the fixture's third vehicle with
             // one of level 50 on lot 2, the lot checked below.
             T11(s)["automobile"][2] = Vehicle(1150, 2, 1);
             return engine::json::Dump(s);
         },
         "track 11 vehicle 1150 level = 50, clamped to ",
         [] {
             EXPECT_LE(Row(11).GetLv(), Ladder());
             for (const auto& a : Row(11).GetAutomobiles()) EXPECT_LE(a->GetId() % 100, Ladder());
             EXPECT_TRUE(Row(11).CheckIfAutoExistAtPos(2)) << "it keeps its lot";
         },
         [](const engine::Json& f) {
             for (const auto& a : f["user"]["planets"][0]["track"][0]["automobile"])
                 EXPECT_LE(a["id"].get<int>() % 100, Ladder());
         }},
        {"a vehicle far above the ladder comes down to the track's level and never raises it",
         [](engine::Json& s) {
             T11(s)["lv"] = 7;
             // The first vehicle matches the track's level 7 and the second is level 50. The
             // warning must say 7, so the limit is the track's own level and not the top of the
             // ladder.
             T11(s)["automobile"] = engine::Json::array({Vehicle(1107, 0, 2), Vehicle(1150, 1, 1)});
             return engine::json::Dump(s);
         },
         "track 11 vehicle 1150 level = 50, clamped to 7",
         [] {
             EXPECT_EQ(Row(11).GetLv(), 7);
             EXPECT_EQ(Current()->GetLevel(), 7);
             for (const auto& a : Row(11).GetAutomobiles()) EXPECT_LE(a->GetId() % 100, 7);
         },
         [](const engine::Json& f) { EXPECT_EQ(f["user"]["planets"][0]["track"][0]["lv"], 7); }},
        {"a queued vehicle reward of 2^31 - 1 boxes drops what one offer gives",
         [](engine::Json& s) {
             // `param` is the level of the boxes and `count` how many to drop, here the largest
             // 32-bit signed integer.
             s["user"]["ufo"]["reward"] = {
                 {{"id", 0}, {"type", 4}, {"count", 2147483647}, {"param", 30}, {"trackId", 11}}};
             return engine::json::Dump(s);
         },
         "ufo.reward[0].count = 2147483647, clamped to 3",
         [] {
             EXPECT_TRUE(core::Models::GetInstance()->GetUserInfo()->GetUFO().GetRewards().empty()) << "applied";
             // Boxes may already have opened into vehicles during the three seconds, so the two
             // are counted together: three fixture vehicles plus at most three from the clamped
             // reward.
             EXPECT_LE(Row(11).GetAutomobiles().size() + Row(11).GetBoxs().size(), 3u + 3u);
             EXPECT_LT(Row(11).GetLv(), 5) << "boxes of level 30 would lift the track to 30";
             for (const auto& b : Row(11).GetBoxs()) EXPECT_LT(b->Id, 5);
             for (const auto& a : Row(11).GetAutomobiles()) EXPECT_LT(a->GetId() % 100, 5);
         },
         nullptr},
        {"a hire count of 2^31 - 1 leaves a finite price and the game at its speed",
         [](engine::Json& s) {
             T11(s)["lv"] = 12;
             T11(s)["buy_worker"] = 2147483647;
             return engine::json::Dump(s);
         },
         "track 11 buy_worker = 2147483647, clamped to",
         [] {
             auto* admins = progression::AdministratorManager::GetInstance();
             ASSERT_NE(admins, nullptr);
             // isfinite is false for NaN as well as for both infinities, so one check covers each
             // way the price could break.
             EXPECT_TRUE(std::isfinite(admins->GetRealtimePrice()));
         },
         nullptr},
        {"a repeated first planet row does not shift planets 2 and 3",
         [](engine::Json& s) {
             auto& planets = s["user"]["planets"];
             // The rows now stand for planets 1, 1, 2, 3. Code that went by place would take the
             // copy for planet 2 and planet 2's row for planet 3.
             planets.insert(planets.begin(), planets[0]);
             return engine::json::Dump(s);
         },
         "Save repaired: planet 1 saved 2 times, the first kept",
         [] {
             auto* account = core::AccountSystem::GetInstance();
             // The amounts differ on purpose: a shift by one row would give planet 3 the 1e5 of
             // planet 2.
             EXPECT_EQ(account->GetCoin(3), 1e8);
             EXPECT_EQ(account->GetCoin(2), 1e5);
         },
         [](const engine::Json& f) { EXPECT_EQ(f["user"]["planets"].size(), 3u); }},
        {"a box beyond the ladder drops a vehicle of the track's own level",
         [](engine::Json& s) {
             T11(s)["lv"] = 4;
             // A box's `id` is its level, not a vehicle id, so it is compared with the track's
             // level directly, without % 100.
             T11(s)["boxes"] = engine::Json::array({{{"type", 2}, {"id", 99}, {"num", 1}}});
             return engine::json::Dump(s);
         },
         "track 11 box level = 99, clamped to 4",
         [] {
             for (const auto& b : Row(11).GetBoxs()) EXPECT_LE(b->Id, 4);
             EXPECT_EQ(Row(11).GetLv(), 4);
         },
         [](const engine::Json& f) { EXPECT_EQ(f["user"]["planets"][0]["track"][0]["lv"], 4); }},
        {"a vehicle on a lot that is not open moves to a free open lot",
         [](engine::Json& s) {
             T11(s)["automobile"][2] = Vehicle(1102, 9, 1);  // 4 lots open at level 1
             return engine::json::Dump(s);
         },
         "vehicle 1102 on lot 9 with state 1 (lot not open) moved to lot 2",
         [] {
             for (const auto& a : Row(11).GetAutomobiles()) {
                 // Lots count from 0, so four open lots are 0 to 3. Replacing the third vehicle
                 // left lot 2 free, which is where the warning says this one went.
                 EXPECT_LT(a->GetPosIndex(), 4);
                 EXPECT_NE(Current()->GetAutomobileViewByInfo(a), nullptr) << "every vehicle is shown";
             }
         },
         nullptr},
        {"a prestige count near 2^31 is clamped to the track's steps",
         [](engine::Json& s) {
             T11(s)["rebuild"] = 2147483647;
             return engine::json::Dump(s);
         },
         "track 11 rebuild = 2147483647, clamped to",
         [] { EXPECT_EQ(Row(11).GetRebuild(), core::DataManager::GetMaxPrestigeTimes(11)); },
         [](const engine::Json& f) {
             // The file must hold the clamped count, or the next start would have to repair it
             // again.
             EXPECT_EQ(f["user"]["planets"][0]["track"][0]["rebuild"], core::DataManager::GetMaxPrestigeTimes(11));
         }},
        {"a buy count near 2^31 is clamped to a finite price",
         [](engine::Json& s) {
             // The counts are keyed by vehicle id written as a string.
             T11(s)["buy"] = {{"1101", 2147483647}};
             return engine::json::Dump(s);
         },
         "track 11 buy 1101 = 2147483647, clamped to",
         [] {
             const core::AutomobileCfg* cfg = core::Configures::automobile.Find(1101);
             // The limit comes from the vehicle's own table row, so the expected value follows the
             // price table instead of being fixed here.
             EXPECT_EQ(Row(11).GetAutomobileBuyCountWithId(1101), cfg->MaxFiniteBuyCount());
             auto* shop = field::VuvArIru::GetInstance();
             shop->UpdateCarMallInfo();
             // An ASSERT leaves this lambda at once, so element 0 is not read from an empty list.
             ASSERT_FALSE(shop->GetInfoList().empty());
             EXPECT_TRUE(std::isfinite(shop->GetInfoList()[0].dPrice));
         },
         nullptr},
        {"a track row without its lock takes the default's, and the current track stays open",
         [](engine::Json& s) {
             T11(s).erase("lock");
             s["user"]["planets"][0]["track"][1].erase("lock");  // track 12: locked by default
             return engine::json::Dump(s);
         },
         "Save repaired: track 11 has no saved lock, now open",
         [] {
             EXPECT_EQ(Current()->GetId(), 11);
             // The fixture has track 12 open, as the first case shows, so finding it locked proves
             // that the default was applied and not a blanket "open".
             EXPECT_FALSE(Track(12)->IsUnlocked());
             EXPECT_EQ(Row(11).GetAutomobiles().size(), 3u);
         },
         [](const engine::Json& f) { EXPECT_EQ(f["user"]["planets"][0]["track"][0]["lock"], false); }},
        {"a track row without its id is the planet's track of its place",
         [](engine::Json& s) {
             // With the id gone, the place decides: row 0 of planet 1 is track 11.
             T11(s).erase("id");
             return engine::json::Dump(s);
         },
         "planet 1: track row 0 has no id, taken as track 11",
         [] {
             ASSERT_NE(Current(), nullptr);
             EXPECT_EQ(Current()->GetId(), 11);
             EXPECT_EQ(Row(11).GetAutomobiles().size(), 3u) << "with its vehicles";
         },
         [](const engine::Json& f) { EXPECT_EQ(f["user"]["planets"][0]["track"][0]["id"], 11); }},
        {"an empty planet list is taken from the default save",
         [](engine::Json& s) {
             s["user"]["planets"] = engine::Json::array();
             return engine::json::Dump(s);
         },
         "Save repaired: planet 1 has no saved row, taken from the default save",
         [] {
             ASSERT_NE(Current(), nullptr);
             EXPECT_EQ(Current()->GetId(), 11);
             EXPECT_GT(field::VuvArIru::GetInstance()->GetInfoList().size(), 0u);
         },
         [](const engine::Json& f) {
             // One row for each planet in the table must be written back, not just the one needed
             // to start.
             EXPECT_EQ(f["user"]["planets"].size(), core::Configures::planet.size());
             EXPECT_EQ(f["user"]["planets"][0]["track"][0]["id"], 11);
         }},
        {"a vehicle state out of range is reset with a line naming it",
         [](engine::Json& s) {
             T11(s)["automobile"][2]["status"] = 9;
             return engine::json::Dump(s);
         },
         "vehicle 1102 status = 9, reset to",
         nullptr, nullptr},
        {"an energy-lock state out of range is reset with a line naming it",
         [](engine::Json& s) {
             // The lock is keyed by its level, and 1105 with level 5 is consistent; the state
             // alone is out of range.
             T11(s)["energy"] = {{"5", {{"id", 1105}, {"lv", 5}, {"state", 7}}}};
             return engine::json::Dump(s);
         },
         "energy lock 1105 state = 7, reset to",
         nullptr, nullptr},
        {"a duplicate track row is named when it is dropped",
         [](engine::Json& s) {
             // Appends a copy of track 12's row. Here the later row wins, whereas for repeated
             // planets the first one is kept.
             s["user"]["planets"][0]["track"].push_back(s["user"]["planets"][0]["track"][1]);
             return engine::json::Dump(s);
         },
         "planet 1: two rows of track 12, the later one kept",
         [] { EXPECT_TRUE(Track(12)->IsUnlocked()); },
         [](const engine::Json& f) {
             int rows12 = 0;
             // The comparison adds 1 for a match and 0 otherwise.
             for (const auto& t : f["user"]["planets"][0]["track"]) rows12 += t["id"] == 12;
             EXPECT_EQ(rows12, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir dir;
        // Built anew for each case, as is the folder, because `craft` edits it in place and no
        // change may carry over.
        engine::Json save = FixtureSave(100.0, kT);
        WriteSaveText(dir.Path(), c.craft(save));
        {
            // Lives in an inner block, so the game is torn down before its file is read below.
            testing_support::Harness h(PlayOn(dir.Path(), kT));
            ASSERT_TRUE(h.Boot("MainScene"));
            h.StepSeconds(3);
            ASSERT_NE(Current(), nullptr) << "a track to play on";
            // gtest evaluates the streamed message on failure only, so the lambda that joins the
            // logged warnings costs nothing when the line is found.
            EXPECT_TRUE(h.Logs().ContainsSubstring(c.logged)) << c.logged << "\n" << [&] {
                std::string all;
                for (const auto& t : h.Logs().Texts(engine::LogLevel::Warning)) all += t + "\n";
                return all;
            }();
            EXPECT_FALSE(h.Logs().ContainsSubstring("Json Error")) << "the save was read";
            if (c.inGame) c.inGame();
            // Comes after the live checks, which need the running scene, and before the read
            // below, which needs the file written at quit.
            h.Quit();
        }
        std::optional<engine::Json> file =
            core::VyUtils::LoadJsonFromFile(engine::Files::Join(dir.Path(), "vy.d0"), true);
        ASSERT_TRUE(file.has_value()) << "the quit wrote a readable save";
        if (c.saved) c.saved(*file);
    }
}

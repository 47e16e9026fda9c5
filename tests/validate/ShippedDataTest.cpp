// The validator of the shipped balance data: loads assets/ through Configures
// and checks every constraint the code relies on, with one clear message per
// broken rule.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/config/Configures.h"
#include "core/config/FeatureCfgs.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

using core::Configures;

namespace {

// Tests that need parsed rows call LoadIn and then read the static tables of Configures. Tests
// that need a file as it is written call Raw, which goes round that loader. Both depend on the
// asset path set once for the suite.
class ShippedDataTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The asset path is static state shared by the
    // tests, so it has to be in place before LoadIn or Raw looks for a file.
    static void SetUpTestSuite() {
        engine::Log::SetConsoleEnabled(false);
        engine::Files::SetAssetPath(LOOPLINE_ASSET_DIR);
    }
    // The provider goes in before Init so that the load sees the chosen language. The lambda
    // copies lang because it stays installed after this call returns, while the argument may be a
    // temporary built from a literal such as "en".
    void LoadIn(const std::string& lang) {
        Configures::SetSettingLanguageProvider([lang] { return lang; });
        Configures::Init();
    }
    // The provider is static and would otherwise carry one test's language into whatever runs
    // next. The loaded tables are not reset here, so a test that reads them must load them itself.
    void TearDown() override { Configures::SetSettingLanguageProvider(nullptr); }
    // A file that cannot be read and a text that does not parse both come back as a null value
    // instead of an error. Callers therefore assert is_object() before they walk the result.
    static engine::Json Raw(const std::string& rel) {
        auto text = engine::Files::ReadAll(engine::Files::AssetFile(rel));
        auto doc = text ? engine::json::Parse(*text) : std::nullopt;
        return doc ? *doc : engine::Json();
    }
};

// Each entry serves both as the file stem under info/ and as the language handed to LoadIn, so a
// new language needs its text file under the same name.
const char* kLanguages[] = {"en", "ja", "ko", "zh_cn"};

}  // namespace

TEST_F(ShippedDataTest, LoadingLogsNothingButTheReaderLines) {
    // The capture has to exist before LoadIn, because the lines under test are written during the
    // load.
    engine::LogCapture log;
    LoadIn("en");
    for (const auto& line : log.Lines()) {
        if (line.m_eLevel == engine::LogLevel::Info && line.m_strText == "Configures Finished !!!") continue;
        // rfind with start position 0 can match only at the very beginning, so this is a "starts
        // with" test: it gives 0 for a reader line and npos for a line that merely contains the
        // prefix further on.
        EXPECT_EQ(line.m_strText.rfind("ReadStreamingAssetsFile: ", 0), 0u)
            << "unexpected log line while loading the shipped data (a wrong JSON kind, a missing key or an "
               "unknown member): "
            << line.m_strText;
    }
    // The row loops in the other tests pass without checking anything when a table is empty, so a
    // table that failed to load has to be caught here.
    EXPECT_FALSE(Configures::automobile.empty());
    EXPECT_FALSE(Configures::worker.empty());
    EXPECT_EQ(Configures::planet.size(), 3u) << "the currency, talent-point and image rules know three planets";
    EXPECT_FALSE(Configures::talent.empty());
    EXPECT_EQ(Configures::adventure.size(), 4u);
    EXPECT_FALSE(Configures::item.empty());
    EXPECT_FALSE(Configures::research.empty());
    EXPECT_FALSE(Configures::store.empty());
    EXPECT_FALSE(Configures::ufo.empty());
    EXPECT_FALSE(Configures::guide.empty());
    EXPECT_FALSE(Configures::triggerTips.empty());
    EXPECT_FALSE(Configures::mall.empty());
    EXPECT_FALSE(Configures::viewOpen.empty());
}

TEST_F(ShippedDataTest, IdsAndTheirArithmetic) {
    LoadIn("en");
    std::set<int> tracksOfPlanets;
    int expectPlanet = 1;
    for (const auto& [pid, planet] : Configures::planet) {
        EXPECT_EQ(pid, expectPlanet++) << "planet ids run 1, 2, 3 in table order";
        EXPECT_FALSE(planet.trackId.empty()) << "planet " << pid << " lists no tracks";
        for (int tid : planet.trackId) {
            // A track id is planet times 10 plus place: 23 gives 23 / 10 = 2 for the planet and 23
            // % 10 = 3 for the place. An id such as 20 has place 0 and fails the next check.
            EXPECT_EQ(tid / 10, pid) << "track " << tid << " is listed by planet " << pid;
            EXPECT_GE(tid % 10, 1) << "track " << tid << ": place 1..9";
            EXPECT_TRUE(Configures::track.Contains(tid)) << "planet " << pid << " lists track " << tid << " without a row";
            // Collected for the reverse check below: this loop proves that listed tracks have
            // rows, the next one that rows are listed by some planet.
            tracksOfPlanets.insert(tid);
        }
    }
    for (const auto& [tid, track] : Configures::track) {
        EXPECT_EQ(track.id, tid);
        EXPECT_EQ(track.planet, tid / 10) << "track " << tid << " names planet " << track.planet;
        EXPECT_TRUE(tracksOfPlanets.count(tid)) << "track " << tid << " belongs to no planet";
        EXPECT_GE(track.unlockCost, 0.0);
        // The starting values make the first step count too: it must cost more than 0 and pay more
        // than the track's own multiple. With a base multiple of 2, a first step of 2 fails and 3
        // passes.
        double lastCost = 0;
        int lastMultiple = track.multiple;
        int step = 1;
        for (const auto& [n, rebuild] : track.rebuild) {
            EXPECT_EQ(n, step++) << "track " << tid << ": prestige steps are numbered 1, 2, 3 ...";
            EXPECT_GT(rebuild.cost, lastCost) << "track " << tid << ": prestige step " << n << " must cost more";
            EXPECT_GT(rebuild.multiple, lastMultiple) << "track " << tid << ": prestige step " << n << " must pay more";
            lastCost = rebuild.cost;
            lastMultiple = rebuild.multiple;
        }
    }
    EXPECT_EQ(Configures::track.Find(11)->unlockCost, 0.0) << "the first track is free";
}

// The file itself, before the loader clamps: lap times above 0, 4 to 14
// lots and 1 to 12 lanes (the belt adds up to 2 for the science bonus).
TEST_F(ShippedDataTest, VehicleRowsInTheFileKeepTheFieldRanges) {
    engine::Json rows = Raw("Config/config_automobile.json");
    // A null value from Raw would give a loop of zero rounds and a test that passes unseen, so the
    // test stops here instead.
    ASSERT_TRUE(rows.is_object());
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        const engine::Json& r = it.value();
        double speed = 0;
        int place = 0, lanes = 0;
        // contains runs first, so the key is read only when present. These are ASSERTs because a
        // failed conversion gives no usable number, and the range checks below would then report a
        // misleading second error.
        ASSERT_TRUE(r.contains("speed") && engine::json::AsNumber(r["speed"], speed)) << "row " << it.key();
        ASSERT_TRUE(r.contains("maxPlace") && engine::json::AsInt(r["maxPlace"], place)) << "row " << it.key();
        ASSERT_TRUE(r.contains("maxTrack") && engine::json::AsInt(r["maxTrack"], lanes)) << "row " << it.key();
        EXPECT_GT(speed, 0.0) << "row " << it.key() << ": speed";
        EXPECT_GE(place, 4) << "row " << it.key() << ": maxPlace";
        EXPECT_LE(place, 14) << "row " << it.key() << ": maxPlace";
        EXPECT_GE(lanes, 1) << "row " << it.key() << ": maxTrack";
        EXPECT_LE(lanes, 12) << "row " << it.key() << ": maxTrack";
    }
}

TEST_F(ShippedDataTest, VehicleLaddersAreContiguousWithLotAndLaneBounds) {
    LoadIn("en");
    // Track id to level to row. The inner map sorts by level, which the first, last and neighbour
    // checks below rely on. The pointers refer to rows in Configures::automobile, so the tables
    // must not be loaded again while they are in use.
    std::map<int, std::map<int, const core::AutomobileCfg*>> ladders;
    for (const auto& [id, row] : Configures::automobile) {
        EXPECT_EQ(row.id, id);
        // A vehicle id is track times 100 plus level: 1105 gives track 11 and level 5. Two digits
        // for the level are also why a ladder may hold at most 99 levels.
        EXPECT_EQ(row.track, id / 100) << "vehicle " << id;
        EXPECT_EQ(row.lv, id % 100) << "vehicle " << id << ": level = id mod 100";
        EXPECT_TRUE(Configures::track.Contains(row.track)) << "vehicle " << id << " of a track without a row";
        EXPECT_GT(row.speed, 0.0) << "vehicle " << id << ": lap time 0 divides by zero";
        EXPECT_GT(row.profit, 0.0) << "vehicle " << id;
        EXPECT_GT(row.price, 0.0) << "vehicle " << id;
        EXPECT_GE(row.priceAdd, 0.0) << "vehicle " << id;
        ladders[row.track][row.lv] = &row;
    }
    for (const auto& [tid, track] : Configures::track) {
        // Must stop the test: ladders[tid] would insert an empty ladder for a missing track, and
        // begin()-> and rbegin()-> below need at least one row.
        ASSERT_TRUE(ladders.count(tid)) << "track " << tid << " has no vehicle ladder";
        const auto& ladder = ladders[tid];
        int levels = (int)ladder.size();
        EXPECT_LE(levels, 99) << "track " << tid;
        EXPECT_EQ(ladder.begin()->first, 1) << "track " << tid << ": the ladder starts at level 1";
        // Levels are distinct map keys, so starting at 1 and ending at the row count leaves no
        // room for a gap. Levels 1, 2, 4 give a count of 3 but a last level of 4, and fail.
        EXPECT_EQ(ladder.rbegin()->first, levels) << "track " << tid << ": levels 1.." << levels << " without gaps";
        // The starting values are the lowest ones allowed, so the first row is held to the same
        // comparisons as the later ones.
        int lastPlace = 4, lastLanes = 1, lastNeed = 1;
        double lastProfitRate = 0;
        for (const auto& [lv, row] : ladder) {
            EXPECT_GE(row->maxPlace, 4) << "vehicle " << row->id << ": at least 4 lots";
            EXPECT_LE(row->maxPlace, 14) << "vehicle " << row->id << ": at most 14 lots";
            EXPECT_GE(row->maxPlace, lastPlace) << "vehicle " << row->id << ": lots never shrink";
            EXPECT_GE(row->maxTrack, lastLanes) << "vehicle " << row->id << ": lanes never shrink";
            EXPECT_GE(row->maxTrack, 1) << "vehicle " << row->id;
            EXPECT_GE(row->needLv, lastNeed) << "vehicle " << row->id << ": the track level a purchase needs never falls";
            lastNeed = row->needLv;
            // speed is the time of a lap, so a larger value is slower. Profit 10 at speed 4 earns
            // 2.5, while profit 12 at speed 5 earns 2.4 and fails although its profit is higher.
            double rate = row->profit / row->speed;
            EXPECT_GT(rate, lastProfitRate) << "vehicle " << row->id << ": a higher level earns more per second";
            lastPlace = row->maxPlace;
            lastLanes = row->maxTrack;
            lastProfitRate = rate;
        }
    }
}

TEST_F(ShippedDataTest, FeatureTablesHoldTheRowsTheGameReads) {
    LoadIn("en");
    for (int id = 101; id <= 111; ++id) EXPECT_TRUE(Configures::adsPoint.Contains(id)) << "rewarded ad point " << id;
    for (int id = 201; id <= 203; ++id) EXPECT_TRUE(Configures::adsPoint.Contains(id)) << "interstitial ad point " << id;
    const core::AdsCfg* boost = Configures::ads.Find(160101);
    // Stops the test here because the next checks dereference the row.
    ASSERT_NE(boost, nullptr) << "the ad boost row 160101";
    EXPECT_GT(boost->effectTime, 0);
    EXPECT_GE(boost->maxTime, boost->effectTime);
    for (int id : {101, 102, 103, 104}) EXPECT_TRUE(Configures::task.Contains(id)) << "daily task " << id;
    for (int pid = 1; pid <= 3; ++pid)
        EXPECT_NE(Configures::GetCoinItemCfgByPlanetId(pid), nullptr) << "coin item of planet " << pid;
    for (int id : {110101, 120101, 120201, 120301, 130101, 130201, 130301})
        EXPECT_TRUE(Configures::item.Contains(id)) << "currency item " << id;
    for (const auto& [id, row] : Configures::item) {
        // For these types para is stored as one less than the factor: para 1 doubles, while para 0
        // would multiply by 1 and change nothing.
        bool timed = row.type == 4 || row.type == 6 || row.type == 9 || row.type == 10;
        if (timed) EXPECT_GE(row.para, 1) << "item " << id << ": a multiplier of para + 1 must exceed 1";
    }
    for (const auto& [id, row] : Configures::talent) {
        EXPECT_GE(row.type, 1) << "talent " << id;
        EXPECT_LE(row.type, 3) << "talent " << id;
        EXPECT_GT(row.maxLevel, 0) << "talent " << id;
    }
    EXPECT_GT(Configures::sys.offlineCommon_offlineRate, 0.0);
    EXPECT_GT(Configures::sys.freeUpgradeInterval, 0);
    EXPECT_GT(Configures::sys.freeVehicle_interval, 0);
    EXPECT_GT(Configures::sys.ufoUpdateInterval, 0);
    EXPECT_GT(Configures::sys.ufoStayTime, 0);
    EXPECT_FALSE(Configures::sys.talentCommon.empty());
    for (int adminId : Configures::sys.adminCommon_beginAdmin)
        EXPECT_TRUE(Configures::worker.Contains(adminId)) << "beginAdmin names administrator " << adminId;
    // Starts near the lowest int so that the first group passes even with a negative sequence.
    // Groups are compared in their stored order, and equal neighbours are allowed.
    int lastSeq = -2147483647;
    for (const auto& group : Configures::mall) {
        EXPECT_GE(group.sequence, lastSeq) << "shop groups sorted by sequence";
        lastSeq = group.sequence;
    }
}

TEST_F(ShippedDataTest, EveryTextIsPresentInAllFourLanguages) {
    // Ids in one language file are in all four, each language names itself.
    std::map<std::string, std::set<std::string>> ids;
    for (const char* lang : kLanguages) {
        engine::Json doc = Raw(std::string("info/") + lang + ".json");
        ASSERT_TRUE(doc.is_object()) << lang;
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            // The key is recorded before its value is checked, so an empty text is reported once
            // as empty and not again as lacking.
            ids[lang].insert(it.key());
            EXPECT_TRUE(it.value().is_string() && !it.value().get<std::string>().empty())
                << lang << ": text " << it.key() << " is empty";
        }
        EXPECT_TRUE(ids[lang].count("99999")) << lang << " has no own name (99999)";
    }
    // Needs the finished sets of all languages, hence a second loop. English is the reference:
    // each of its ids must be found in the others.
    for (const char* lang : kLanguages)
        for (const auto& id : ids["en"]) EXPECT_TRUE(ids[lang].count(id)) << lang << " lacks text " << id;
    // Texts the rows resolve while loading are found in every language.
    for (const char* lang : kLanguages) {
        // Loaded anew for each language, because name and desc hold the text resolved during the
        // load, not its id.
        LoadIn(lang);
        // The messages below name only the row; the trace adds the language to them.
        SCOPED_TRACE(lang);
        for (const auto& [id, r] : Configures::planet) EXPECT_FALSE(r.name.empty()) << "planet " << id;
        for (const auto& [id, r] : Configures::track) EXPECT_FALSE(r.name.empty()) << "track " << id;
        for (const auto& [id, r] : Configures::item) EXPECT_FALSE(r.name.empty()) << "item " << id;
        for (const auto& [id, r] : Configures::talent) EXPECT_FALSE(r.desc.empty()) << "talent " << id;
        for (const auto& [id, r] : Configures::task) EXPECT_FALSE(r.desc.empty()) << "task " << id;
        for (const auto& [id, r] : Configures::ufo) EXPECT_FALSE(r.desc.empty()) << "ufo " << id;
        for (const auto& [id, r] : Configures::adventure) EXPECT_FALSE(r.desc.empty()) << "adventure " << (int)id;
        for (const auto& [id, r] : Configures::worker) EXPECT_FALSE(r.desc.empty()) << "administrator " << id;
        for (const auto& [id, r] : Configures::store) EXPECT_FALSE(r.desc.empty()) << "store row " << id;
    }
    // Text ids kept as ids by their rows.
    for (const auto& group : Configures::mall) {
        // These rows keep the id, so the language loaded last does not matter. Looking in English
        // is enough, since its ids were required of the other languages above.
        EXPECT_TRUE(ids["en"].count(group.title)) << "shop group " << group.id << " title " << group.title;
        for (const auto& item : group.content)
            EXPECT_TRUE(ids["en"].count(item.title)) << "shop item " << item.id << " title " << item.title;
    }
    for (const auto& [gid, guide] : Configures::guide)
        for (const auto& step : guide.steps)
            if (!step.text.empty()) EXPECT_TRUE(ids["en"].count(step.text)) << "guide " << gid << " text " << step.text;
}

TEST_F(ShippedDataTest, DefaultSaveHoldsEveryPlanetAndTrack) {
    // The save is compared with the planet, track and vehicle tables, so they have to be loaded
    // first.
    LoadIn("en");
    auto doc = Configures::ParseConfigure("config_default.json");
    ASSERT_TRUE(doc.has_value());
    const engine::Json& user = (*doc)["user"];
    ASSERT_TRUE(user.is_object());
    EXPECT_EQ(user["plant_id"], 1);
    EXPECT_EQ(user["track_id"], 11);
    const engine::Json& planets = user["planets"];
    ASSERT_TRUE(planets.is_array());
    // The loop below takes planets[i++] once per planet, so a shorter array must stop the test
    // before it is read past its end.
    ASSERT_EQ(planets.size(), Configures::planet.size()) << "one row per planet, in planet-id order";
    size_t i = 0;
    for (const auto& [pid, planet] : Configures::planet) {
        const engine::Json& row = planets[i++];
        EXPECT_EQ(row["id"], pid) << "row " << i - 1 << " holds planet " << pid;
        EXPECT_EQ(row["lock"], pid != 1) << "only planet 1 starts unlocked";
        // The JSON type is what counts: 0.0 is a float and passes, while 0 is an integer and
        // fails.
        EXPECT_TRUE(row["gold"].is_number_float()) << "planet coins are a real";
        std::set<int> tracks;
        for (const auto& t : row["track"]) {
            int tid = t["id"].get<int>();
            tracks.insert(tid);
            EXPECT_EQ(t["lock"], tid != 11) << "only track 11 starts unlocked (track " << tid << ")";
            EXPECT_TRUE(t["income"].is_number_float()) << "track " << tid << " income is a real";
        }
        // Compared as sets, so the order of the tracks in the save is free, but a missing or
        // foreign track fails.
        EXPECT_EQ(tracks, std::set<int>(planet.trackId.begin(), planet.trackId.end())) << "tracks of planet " << pid;
    }
    // The first purchase is affordable at once.
    double coins = planets[0]["gold"].get<double>();
    // Row 0 is planet 1, as the loop above checked, and 1101 is level 1 of track 11, the track the
    // save starts on. At a price of 100 the starting coins must be at least 200.
    EXPECT_GE(coins, Configures::automobile.Find(1101)->price * 2) << "a new player can buy two vehicles and merge";
}

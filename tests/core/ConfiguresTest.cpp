// Loading of the tables and texts from a small asset folder, text lookup and
// formatting, and the asset reader's handling of bad files.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/config/AssetReader.h"
#include "core/config/Configures.h"
#include "core/config/TextFormat.h"
#include "engine/Files.h"
#include "engine/Log.h"

using core::Configures;
using engine::LogCapture;

namespace {

// A temporary asset folder that the engine reads from while the test runs.
class AssetFolder {
public:
    // Both subfolders are made here because opening an output file does not create missing
    // folders, so Write would have nowhere to put "info/en.json". The current asset path is saved
    // before it is replaced; in the opposite order the destructor would restore the temporary
    // path.
    AssetFolder() {
        static std::atomic<int> s_n{0};
        // The process id keeps test processes running side by side apart, and the static counter
        // keeps folders within one process apart: process 4711 gets loopline_cfg_4711_0, then
        // loopline_cfg_4711_1.
        m_path = std::filesystem::temp_directory_path() /
                 ("loopline_cfg_" + std::to_string(::getpid()) + "_" + std::to_string(s_n++));
        std::filesystem::create_directories(m_path / "Config");
        std::filesystem::create_directories(m_path / "info");
        m_strOldAssets = engine::Files::AssetPath();
        engine::Files::SetAssetPath(m_path.string());
    }
    // The engine is pointed back at the old assets before the folder goes, so the global path does
    // not name a deleted folder. The error_code overload reports a failed removal through ec
    // instead of throwing, since an exception leaving a destructor ends the program.
    ~AssetFolder() {
        engine::Files::SetAssetPath(m_strOldAssets);
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // Binary mode keeps "\r\n" exactly as given, which the line-break tests depend on. The stream
    // is a temporary, so it is flushed and closed at the end of the statement and a read straight
    // afterwards sees the whole text. An existing file is replaced.
    void Write(const std::string& rel, const std::string& text) const {
        std::ofstream(m_path / rel, std::ios::binary) << text;
    }

private:
    std::filesystem::path m_path;
    std::string m_strOldAssets;
};

// Texts and a few tables; every other table file is absent.
void WriteBasicFixture(const AssetFolder& a) {
    // Id 10033 has a different text in each of the four languages, so a lookup shows which
    // language answered. Ids 1 to 4 are for formatting: plain placeholders, escaped braces, an
    // unclosed brace and a repeated placeholder.
    a.Write("info/en.json", R"({"0":"zero","10033":"Not enough cash","1":"{0} of {1}","2":"a {{b}} {0}",
        "3":"bad {0","4":"{0}{0}{1}","30001":"Earth","30011":"Harbour","99999":"English"})");
    a.Write("info/ja.json", R"({"10033":"ja cash","30001":"ja Earth","99999":"ja name"})");
    a.Write("info/ko.json", R"({"10033":"ko cash"})");
    a.Write("info/zh_cn.json", R"({"10033":"zh cash"})");
    // Member names differ from the row ids on purpose.
    a.Write("Config/config_planet.json",
            R"({"7":{"id":5,"name":"30001","trackId":[52,51],"unlockCost":"1500.5","initCoin":100,"extra":1},
                "1":{"id":1,"name":"30001","trackId":[],"unlockCost":"0","initCoin":50}})");
    // Member "b" with id 52 stands before "a" with id 51, so file order can be told from sorting
    // by member name or by id. The rebuild steps are also written 2 before 1.
    a.Write("Config/config_track.json",
            R"({"b":{"id":52,"name":"30011","planet":5,"unlockCost":"2e3","multiple":1,"hireCost":10,
                     "rebuildInfo":{"2":{"cost":"200","multiple":3},"1":{"cost":"100","multiple":2}}},
                "a":{"id":51,"name":"30011","planet":5,"unlockCost":"0","multiple":0,"hireCost":5,"rebuildInfo":{}}})");
    a.Write("Config/config_automobile.json",
            R"({"1105":{"id":1106,"name":"Van","price":"12.5","priceAdd":0.15,"speed":8,"level":6,"needLevel":4,
                        "profit":"3","maxPlace":6,"maxTrack":3,"wings":2}})");
    // The ids 1 and 2 differ from the minusLevel values 3 and 5, so a lookup shows which of the
    // two fields is the key.
    a.Write("Config/config_freeUpgrade.json",
            R"({"1":{"id":1,"minusLevel":3,"addLevel":1,"rate":20},"2":{"id":2,"minusLevel":5,"addLevel":2,"rate":10}})");
    a.Write("Config/config_guide.json", R"({"601":[],"101":[],"1501":[],"201":[]})");
    // Groups 2 and 4 share sequence 1, which makes the order of equal elements visible after
    // sorting.
    a.Write("Config/config_shopAll.json",
            R"({"g1":{"id":1,"sequence":3},"g2":{"id":2,"sequence":1},"g3":{"id":3,"sequence":2},"g4":{"id":4,"sequence":1}})");
    a.Write("Config/config_pay.json",
            R"({"gp":{"cash":{"9":{"id":9,"code":"gp.cash","cost":1}}},
                "dev":{"cash":{"7":{"id":7,"code":"dev.cash","cost":2}}}})");
    a.Write("Config/config_adventure.json", R"({"x":{"id":1,"type":2,"time":60},"y":{"id":2,"type":1,"time":30}})");
    // The item of type 3 comes first and shares subType 1 with 120101, so a search that compared
    // only the subType would return the wrong row.
    a.Write("Config/config_item.json",
            R"({"a":{"id":130101,"itemType":3,"subType":1},"b":{"id":120101,"itemType":2,"subType":1},
                "c":{"id":120201,"itemType":2,"subType":2}})");
    // The second info list is empty on purpose: it must still take up index 1 in the loaded row.
    // The key "odd" sits inside a nested entry to check that unknown keys are reported from there
    // too.
    a.Write("Config/config_research.json",
            R"({"r":{"id":1101,"track":11,"info":[[{"level":8,"cost":{"id":120101,"num":"500"},"time":60,"cash":5},
                                                  {"level":4,"cost":{"id":120101,"num":"50"},"time":30,"cash":2,"odd":0}],
                                                 []]}})");
    a.Write("Config/config_task.json", "{ \"1\": {\"id\": 1,");  // malformed
    a.Write("Config/config_ads.json", "[1, 2]");                 // no object
}

class ConfiguresTest : public ::testing::Test {
protected:
    // Configures holds static state that outlives a test. The settings provider is cleared as well
    // as the language, because a provider left over from another test would win over the device
    // language set here.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Configures::SetSettingLanguageProvider(nullptr);
        Configures::SetLanguage("English");
    }
    // Only the language choice is reset. Loaded tables stay in place, so a test of this fixture
    // that reads them calls Init first.
    void TearDown() override {
        Configures::SetSettingLanguageProvider(nullptr);
        Configures::SetLanguage("English");
    }
};

TEST_F(ConfiguresTest, RowsAreKeyedByTheirOwnFieldAndKeepFileOrder) {
    AssetFolder a;
    WriteBasicFixture(a);
    // The capture has to exist before Init, since the messages checked below are logged while the
    // tables load.
    LogCapture log;
    Configures::Init();

    ASSERT_EQ(Configures::planet.size(), 2u);
    // The row is written under member "7" but carries id 5, so it is found under 5 and not under
    // 7.
    const core::PlanetCfg* p = Configures::planet.Find(5);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Configures::planet.Find(7), nullptr);
    // The file holds the text id "30001"; the row already holds the looked-up text, so the info
    // files must be loaded before this table.
    EXPECT_EQ(p->name, "Earth");
    EXPECT_EQ(p->trackId, (std::vector<int>{52, 51}));
    EXPECT_DOUBLE_EQ(p->unlockCost, 1500.5);
    EXPECT_EQ(p->initCoins, 100);
    EXPECT_TRUE(log.Contains("PlanetCfg => Key not found :extra"));
    // First follows the file, not the key: the row with key 5 is written before the row with key
    // 1.
    EXPECT_EQ(Configures::planet.First()->first, 5);

    // Track table keeps the file's order (52 before 51); rebuild steps by number.
    std::vector<int> trackOrder;
    for (const auto& [id, row] : Configures::track) trackOrder.push_back(id);
    EXPECT_EQ(trackOrder, (std::vector<int>{52, 51}));
    const core::TrackCfg* t = Configures::track.Find(52);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name, "Harbour");
    EXPECT_DOUBLE_EQ(t->unlockCost, 2000.0);
    ASSERT_EQ(t->rebuild.size(), 2u);
    // Steps are reached by their number. Step 1 costs 100 although step 2, costing 200, is written
    // first.
    EXPECT_DOUBLE_EQ(t->rebuild.at(1).cost, 100.0);
    EXPECT_EQ(t->rebuild.at(2).multiple, 3);
    EXPECT_TRUE(Configures::track.Find(51)->rebuild.empty());

    const core::AutomobileCfg* car = Configures::automobile.Find(1106);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(Configures::automobile.Find(1105), nullptr);
    EXPECT_EQ(car->name, "Van");
    EXPECT_DOUBLE_EQ(car->price, 12.5);
    EXPECT_DOUBLE_EQ(car->priceAdd, 0.15);
    EXPECT_DOUBLE_EQ(car->speed, 8.0);  // any number
    EXPECT_EQ(car->lv, 6);
    EXPECT_EQ(car->needLv, 4);
    EXPECT_EQ(car->maxPlace, 6);
    EXPECT_TRUE(log.Contains("AutomobileCfg => Key not found :wings"));

    // Row id 1 has minusLevel 3 and row id 2 has minusLevel 5, so keys 3 and 5 exist while key 1
    // finds nothing.
    ASSERT_NE(Configures::automobileFreeUpgrade.Find(3), nullptr);
    EXPECT_EQ(Configures::automobileFreeUpgrade.Find(5)->addLevel, 2);
    EXPECT_EQ(Configures::automobileFreeUpgrade.Find(1), nullptr);

    // Adventures are keyed by type. Row id 1 has type 2 and is found as Superior; row id 2 has
    // type 1 and is found as Normal.
    ASSERT_NE(Configures::adventure.Find(core::AdventureType::Superior), nullptr);
    EXPECT_EQ(Configures::adventure.Find(core::AdventureType::Superior)->id, 1);
    EXPECT_EQ(Configures::adventure.Find(core::AdventureType::Normal)->id, 2);

    const core::ResearchCfg* r = Configures::research.Find(1101);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->unlockInfo.size(), 2u);
    // Locks keep the order of the file, 8 before 4, so code walking the list must not expect
    // ascending levels.
    std::vector<int> levels;
    for (const auto& [lv, lock] : r->unlockInfo[0]) levels.push_back(lv);
    EXPECT_EQ(levels, (std::vector<int>{8, 4}));
    // FindLock takes the index of the info list and then the level. Index 1 exists but is empty,
    // and index 5 lies past the two lists; both give nullptr, so callers need no range check of
    // their own but must test the result.
    ASSERT_NE(r->FindLock(0, 4), nullptr);
    EXPECT_DOUBLE_EQ(r->FindLock(0, 4)->cost.num, 50.0);
    EXPECT_EQ(r->FindLock(0, 8)->time, 60);
    EXPECT_EQ(r->FindLock(1, 4), nullptr);
    EXPECT_EQ(r->FindLock(5, 4), nullptr);
    EXPECT_TRUE(log.Contains("ResearchCfg => Key not found :odd"));
    EXPECT_TRUE(log.Contains("Configures Finished !!!"));
}

TEST_F(ConfiguresTest, GuidesAscendShopSortsPayUsesDev) {
    AssetFolder a;
    WriteBasicFixture(a);
    Configures::Init();

    std::vector<int> guideIds;
    for (const auto& [id, g] : Configures::guide) guideIds.push_back(id);
    // The file lists 601, 101, 1501, 201. Numeric order gives the expected sequence, whereas
    // sorting the member names as text would put "1501" before "201".
    EXPECT_EQ(guideIds, (std::vector<int>{101, 201, 601, 1501}));

    std::vector<int> mallIds;
    for (const auto& g : Configures::mall) mallIds.push_back(g.id);
    EXPECT_EQ(mallIds, (std::vector<int>{2, 4, 3, 1}));  // equal sequences keep file order

    // Point 7 stands under "dev" and point 9 under "gp", so finding 7 and missing 9 shows that
    // just the "dev" catalogue was taken.
    EXPECT_NE(Configures::iap.GetPoint(7), nullptr);
    EXPECT_EQ(Configures::iap.GetPoint(9), nullptr);
}

TEST_F(ConfiguresTest, CoinItemOfAPlanetSkipsOtherItemTypes) {
    AssetFolder a;
    WriteBasicFixture(a);
    Configures::Init();
    // Planet 1 matches subType 1 of two items; the one with itemType 2 is taken although the other
    // is written first. Planet 3 has no such item and gives nullptr, so a caller must check before
    // using the result.
    ASSERT_NE(Configures::GetCoinItemCfgByPlanetId(1), nullptr);
    EXPECT_EQ(Configures::GetCoinItemCfgByPlanetId(1)->id, 120101);
    EXPECT_EQ(Configures::GetCoinItemCfgByPlanetId(2)->id, 120201);
    EXPECT_EQ(Configures::GetCoinItemCfgByPlanetId(3), nullptr);
}

TEST_F(ConfiguresTest, BadFilesLeaveTablesEmptyAndNameTheFile) {
    AssetFolder a;
    WriteBasicFixture(a);
    LogCapture log;
    Configures::Init();
    // Three causes, one result: task is cut off mid-object, ads is an array and stats has no file.
    // Each leaves an empty table and its own message, and loading goes on to the end.
    EXPECT_TRUE(Configures::task.empty());
    EXPECT_TRUE(Configures::ads.empty());
    EXPECT_TRUE(Configures::stats.empty());
    EXPECT_TRUE(log.Contains("Json File parse failed!!  Path: Config/config_task.json"));
    EXPECT_TRUE(log.Contains("Configures => table is no object: Config/config_ads.json"));
    EXPECT_TRUE(log.Contains("Json File Not found!!  Path: Config/config_stats.json"));
    EXPECT_TRUE(log.Contains("Json File Not found!!  Path: Config/config_system.json"));
    EXPECT_TRUE(log.Contains("Configures Finished !!!"));

    // A second start-up replaces every table: a table that disappeared is empty.
    std::filesystem::remove(engine::Files::AssetFile("Config/config_planet.json"));
    Configures::Init();
    EXPECT_TRUE(Configures::planet.empty());
    // The track file was read a second time, yet the size is still 2 and not 4: the old rows were
    // replaced, not added to.
    EXPECT_EQ(Configures::track.size(), 2u);
}

TEST_F(ConfiguresTest, EmptyAssetFolderStillStartsUp) {
    AssetFolder a;
    LogCapture log;
    Configures::Init();
    EXPECT_TRUE(Configures::info.empty());
    EXPECT_TRUE(Configures::automobile.empty());
    EXPECT_TRUE(Configures::mall.empty());
    // With no texts at all a lookup gives an empty text instead of failing, and the language still
    // reports "en".
    EXPECT_EQ(Configures::GetInfo(10033), "");
    EXPECT_EQ(Configures::GetInfoLanguage(), "en");
    EXPECT_TRUE(log.Contains("Configures Finished !!!"));
}

TEST_F(ConfiguresTest, DuplicateKeyKeepsFirstRow) {
    AssetFolder a;
    a.Write("Config/config_freeUpgrade.json",
            R"({"1":{"id":1,"minusLevel":3,"addLevel":1},"2":{"id":2,"minusLevel":3,"addLevel":9},"3":5})");
    LogCapture log;
    Configures::Init();
    // Members "1" and "2" both have minusLevel 3, so the second is dropped and addLevel stays 1
    // instead of becoming 9. The two messages mean different things by 3: the duplicate names the
    // row key, while "row is no object" names the member in the file.
    ASSERT_EQ(Configures::automobileFreeUpgrade.size(), 1u);
    EXPECT_EQ(Configures::automobileFreeUpgrade.Find(3)->addLevel, 1);
    EXPECT_TRUE(log.Contains("Configures => duplicate key 3 in Config/config_freeUpgrade.json"));
    EXPECT_TRUE(log.Contains("Configures => row is no object: Config/config_freeUpgrade.json 3"));
}

TEST_F(ConfiguresTest, WrongKindsKeepDefaults) {
    AssetFolder a;
    a.Write("Config/config_planet.json",
            R"({"1":{"id":1,"unlockCost":12,"initCoin":1.5,"trackId":[1,"x"]},"2":{"id":2,"unlockCost":"12abc"}})");
    LogCapture log;
    Configures::Init();
    const core::PlanetCfg* p = Configures::planet.Find(1);
    ASSERT_NE(p, nullptr);
    // Costs are written as text, so the bare number 12 is refused. "12abc" is refused as a whole
    // too and gives 0, not the leading 12.
    EXPECT_EQ(p->unlockCost, 0.0);
    EXPECT_EQ(p->initCoins, 0);
    // One wrong element discards the whole list; the valid 1 in front of "x" is not kept.
    EXPECT_TRUE(p->trackId.empty());
    EXPECT_EQ(Configures::planet.Find(2)->unlockCost, 0.0);
    EXPECT_TRUE(log.Contains("PlanetCfg => illegal value :unlockCost"));
    EXPECT_TRUE(log.Contains("PlanetCfg => illegal value :initCoin"));
}

// ---- Texts ----

TEST_F(ConfiguresTest, SetLanguageMapsSystemLanguageNames) {
    struct Case {
        const char* m_szName;
        const char* m_szCode;
    };
    // The three Chinese names share one code. A name without a mapping, such as "German" or the
    // empty name, gives "en".
    const Case cases[] = {{"English", "en"},       {"ChineseSimplified", "zh_cn"}, {"Chinese", "zh_cn"},
                          {"ChineseTraditional", "zh_cn"}, {"Japanese", "ja"}, {"Korean", "ko"},
                          {"German", "en"},        {"", "en"}};
    for (const Case& c : cases) {
        Configures::SetLanguage(c.m_szName);
        EXPECT_EQ(Configures::GetLanguage(), c.m_szCode) << c.m_szName;
    }
}

TEST_F(ConfiguresTest, GetInfoCases) {
    AssetFolder a;
    WriteBasicFixture(a);
    Configures::Init();
    // The capture starts after Init so that the count at the end covers only what the lookups log.
    LogCapture log;
    EXPECT_EQ(Configures::GetInfo(10033), "Not enough cash");
    EXPECT_EQ(Configures::GetInfo("10033"), "Not enough cash");
    // Ids may come as integers, texts or reals. Spaces around a text id are ignored, and 10033.0
    // names the same text as 10033.
    EXPECT_EQ(Configures::GetInfo(std::string(" 10033 ")), "Not enough cash");
    EXPECT_EQ(Configures::GetInfo(10033.0), "Not enough cash");
    EXPECT_EQ(Configures::GetInfo("abc"), "zero");  // not a number: id 0
    EXPECT_EQ(Configures::GetInfo(424242), "");
    EXPECT_EQ(Configures::GetInfo(1), "{0} of {1}");  // no arguments: unchanged
    EXPECT_EQ(Configures::GetInfo(1, 3, "ten"), "3 of ten");
    EXPECT_EQ(Configures::GetInfo(1, 1.5, 7LL), "1.5 of 7");
    EXPECT_EQ(Configures::GetInfo(2, "x"), "a {b} x");
    EXPECT_EQ(Configures::GetInfo(4, "a", "b"), "aab");
    EXPECT_EQ(Configures::GetInfoWithArgs("1", {"p", "q"}), "p of q");
    // A broken text, or too few arguments: the text unchanged, logged once.
    EXPECT_EQ(Configures::GetInfo(3, 1), "bad {0");
    // The same broken text is formatted a second time on purpose. Both calls return it unchanged,
    // but the count below must stay at 1, so a text drawn again and again does not flood the log.
    EXPECT_EQ(Configures::GetInfo(3, 2), "bad {0");
    EXPECT_EQ(Configures::GetInfo(1, "only"), "{0} of {1}");
    EXPECT_EQ(log.Count("GetInfo => text format illegal :bad {0"), 1u);
}

TEST_F(ConfiguresTest, LanguageChoiceAndFallback) {
    AssetFolder a;
    WriteBasicFixture(a);
    // The language is set before Init because rows copy their texts while loading; a later change
    // would not alter planet names already stored.
    Configures::SetLanguage("Japanese");
    Configures::Init();
    EXPECT_EQ(Configures::GetInfoLanguage(), "ja");
    EXPECT_EQ(Configures::GetInfo(10033), "ja cash");
    // Text 99999 serves as the language's own name. It is copied into languageDesc and also stays
    // in the ordinary texts.
    EXPECT_EQ(Configures::info.Find("ja")->languageDesc, "ja name");
    EXPECT_EQ(Configures::info.Find("ja")->tipInfos.at(99999), "ja name");
    // Rows read their texts in the start-up language.
    EXPECT_EQ(Configures::planet.Find(5)->name, "ja Earth");

    // The settings language wins over the device language.
    Configures::SetSettingLanguageProvider([] { return std::string("ko"); });
    // No second Init is needed: the provider's answer applies to the next lookup. Texts already
    // copied into rows are a different matter, as they are fixed at load time.
    EXPECT_EQ(Configures::GetInfo(10033), "ko cash");
    // An unknown code falls back to English.
    LogCapture log;
    Configures::SetSettingLanguageProvider([] { return std::string("xx"); });
    // The device language is still Japanese here, yet the answer is the English text. The fallback
    // goes to English, not to the device language.
    EXPECT_EQ(Configures::GetInfo(10033), "Not enough cash");
    EXPECT_TRUE(log.ContainsSubstring("language not found :xx"));
}

TEST_F(ConfiguresTest, DeviceLanguageWithoutTextsFallsBackToEnglish) {
    AssetFolder a;
    a.Write("info/en.json", R"({"5":"five"})");
    // The Korean file exists but does not parse, so a language counts as available only when its
    // texts could be loaded.
    a.Write("info/ko.json", "not json");
    Configures::SetLanguage("Korean");
    Configures::Init();
    EXPECT_EQ(Configures::GetInfoLanguage(), "en");
    EXPECT_EQ(Configures::GetInfo(5), "five");
}

TEST(TextFormatTest, CompositeCases) {
    struct Case {
        const char* m_szText;
        std::vector<std::string> m_lstArgs;
        bool m_bOk;
        const char* m_szOut;
    };
    // Doubled braces stand for one literal brace, so "{{{0}}}" is a literal "{", the argument and
    // a literal "}". A width pads with spaces: 4 puts two in front of "ab", -4 puts two behind it.
    // The part after ":" leaves a text argument unchanged. A space after the brace, an unclosed or
    // lone brace, a missing index and an index past the arguments all fail.
    const Case cases[] = {
        {"plain", {}, true, "plain"},
        {"{0}", {"a"}, true, "a"},
        {"{1}-{0}", {"a", "b"}, true, "b-a"},
        {"{{0}}", {"a"}, true, "{0}"},
        {"{{{0}}}", {"a"}, true, "{a}"},
        {"[{0,4}]", {"ab"}, true, "[  ab]"},
        {"[{0,-4}]", {"ab"}, true, "[ab  ]"},
        {"{0:N0}", {"12"}, true, "12"},
        {"{ 0}", {"a"}, false, ""},
        {"{0", {"a"}, false, ""},
        {"0}", {"a"}, false, ""},
        {"{}", {"a"}, false, ""},
        {"{2}", {"a"}, false, ""},
        {"{a}", {"a"}, false, ""},
        {"{0:{x}}", {"a"}, false, ""},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(core::TryFormatComposite(c.m_szText, c.m_lstArgs, out), c.m_bOk) << c.m_szText;
        // The output is compared only on success; what a failed call leaves in it is not pinned
        // down here.
        if (c.m_bOk) {
            EXPECT_EQ(out, c.m_szOut) << c.m_szText;
        }
    }
}

// ---- Asset reader ----

TEST(AssetReaderTest, LinesAreJoinedAndMissingFilesLogged) {
    // This suite does not use the ConfiguresTest fixture, so it has to silence the console itself.
    engine::Log::SetConsoleEnabled(false);
    AssetFolder a;
    a.Write("Config/multi.json", "{\r\n  \"a\":\n  1\n}\n");
    LogCapture log;
    // Only the line breaks go. The two spaces of indentation before "a" and before 1 remain in the
    // joined text.
    EXPECT_EQ(core::AssetReader::ReadStreamingAssetsFile("Config/multi.json"), "{  \"a\":  1}");
    EXPECT_TRUE(log.Contains("ReadStreamingAssetsFile: " + engine::Files::AssetFile("Config/multi.json")));
    // Every '\r' and '\n' goes wherever it stands; nothing else does.
    const std::pair<const char*, const char*> breaks[] = {
        {"\r\n\n\r[1,\r2]\r", "[1,2]"}, {"\r\r\n\n", ""}, {"[1, 2]", "[1, 2]"}, {"a\rb\nc\r\nd", "abcd"}};
    // Each round overwrites the same file, so it also checks that a plain read returns the current
    // content and not an earlier one.
    for (const auto& [text, joined] : breaks) {
        a.Write("Config/breaks.json", text);
        EXPECT_EQ(core::AssetReader::ReadStreamingAssetsFile("Config/breaks.json"), joined) << text;
    }
    // A table read as it should be is no error: the path is named at debug level.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    // One read of multi.json and four of breaks.json make five debug lines.
    EXPECT_EQ(log.Texts(engine::LogLevel::Debug).size(), 5u);
    std::optional<engine::Json> doc = Configures::ParseConfigure("multi.json");
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ((*doc)["a"], 1);
    // A table is read with its line breaks dropped, also where one splits a
    // text or a number.
    a.Write("Config/split.json", "{\"s\": \"ab\ncd\", \"n\": 1\r\n2, \"t\": tr\nue}");
    // Dropping the breaks before parsing turns 1 and 2 into 12 and joins "tr" and "ue" into true.
    // Parsed with the breaks in place, the text and the literal would be invalid JSON.
    doc = Configures::ParseConfigure("split.json");
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ((*doc)["s"], "abcd");
    EXPECT_EQ((*doc)["n"], 12);
    EXPECT_EQ((*doc)["t"], true);

    EXPECT_FALSE(core::AssetReader::LoadJsonFromFileWithStreamingAssets("Config/none.json", false).has_value());
    EXPECT_TRUE(log.Contains("Json File Not found!!  Path: Config/none.json"));
    a.Write("Config/empty.json", "\n\n");
    // The file exists but has nothing left once its breaks are dropped. It is reported with the
    // same message as a missing file, so that message does not prove the file is absent.
    EXPECT_FALSE(Configures::ParseConfigure("empty.json").has_value());
    EXPECT_TRUE(log.Contains("Json File Not found!!  Path: Config/empty.json"));
}

TEST(AssetReaderTest, DecodeUsesTheDecoder) {
    engine::Log::SetConsoleEnabled(false);
    AssetFolder a;
    a.Write("Config/enc.txt", "ENC:{\"k\":2}");
    LogCapture log;
    // Asking for decoding with no decoder set is a failure with its own message; the raw text is
    // not parsed as a substitute.
    core::AssetReader::SetDecoder(nullptr);
    EXPECT_FALSE(core::AssetReader::LoadJsonFromFileWithStreamingAssets("Config/enc.txt", true).has_value());
    EXPECT_TRUE(log.Contains("Json File decode failed!!  Path: Config/enc.txt"));
    core::AssetReader::SetDecoder([](const std::string& s) -> std::optional<std::string> {
        if (s.rfind("ENC:", 0) != 0) return std::nullopt;
        return s.substr(4);
    });
    auto doc = core::AssetReader::LoadJsonFromFileWithStreamingAssets("Config/enc.txt", true);
    // The decoder is static, so it is removed before the ASSERT below: a failing ASSERT returns
    // from the test at once and would leave it set for later tests.
    core::AssetReader::SetDecoder(nullptr);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ((*doc)["k"], 2);
}

// A file read ahead gives the document and the log lines (texts and levels)
// of a plain read, is handed over once, and a later load reads the file anew.
TEST(AssetReaderTest, ReadAheadLoadsAsAPlainReadDoes) {
    engine::Log::SetConsoleEnabled(false);
    AssetFolder a;
    a.Write("Config/good.json", "{\"a\":\n[1,2]}\n");
    a.Write("Config/bad.json", "{\"a\":");
    a.Write("Config/empty.json", "\n");
    const std::vector<std::string> files = {"Config/good.json", "Config/bad.json", "Config/empty.json",
                                            "Config/missing.json"};
    auto load = [&](bool ahead) {
        // Reading ahead happens before the capture starts. The lines compared are therefore those
        // logged by the loads themselves, which must match a plain read even though the file was
        // already fetched.
        if (ahead) core::AssetReader::Prefetch(files, 2);
        LogCapture log;
        std::vector<std::optional<engine::Json>> docs;
        for (const std::string& f : files) docs.push_back(core::AssetReader::LoadJsonFromFileWithStreamingAssets(f, false));
        std::vector<std::pair<engine::LogLevel, std::string>> lines;
        for (const engine::LogLine& l : log.Lines()) lines.emplace_back(l.m_eLevel, l.m_strText);
        return std::make_pair(docs, lines);
    };
    // The plain run comes first and serves as the reference; the files are not changed between the
    // two runs.
    auto plain = load(false);
    auto ahead = load(true);
    EXPECT_EQ(ahead.first, plain.first);
    EXPECT_EQ(ahead.second, plain.second);
    ASSERT_TRUE(plain.first[0].has_value());
    EXPECT_EQ((*plain.first[0])["a"][1], 2);
    EXPECT_EQ(std::count_if(plain.second.begin(), plain.second.end(),
                            [](const auto& l) { return l.first == engine::LogLevel::Error; }),
              3)
        << "bad, empty and missing files are errors; a good read is not";

    // Taken once: a changed file is read again.
    core::AssetReader::Prefetch({"Config/good.json"}, 1);
    // This load uses up the copy read ahead, while the file still holds 1. If that copy stayed in
    // use, the load after the rewrite would give 1 again instead of 7.
    EXPECT_EQ((*core::AssetReader::LoadJsonFromFileWithStreamingAssets("Config/good.json", false))["a"][0], 1);
    a.Write("Config/good.json", "{\"a\":[7]}");
    EXPECT_EQ((*core::AssetReader::LoadJsonFromFileWithStreamingAssets("Config/good.json", false))["a"][0], 7);
    // Anything still held ahead is discarded, so that the reader's shared state does not reach a
    // later test.
    core::AssetReader::DropPrefetched();
}

}  // namespace

// The shipped language files give one thing one name in each language (the
// managers, the tracks, the cash shop, the science tree next to the energy
// locks' research), task goals that read right for any count, and cash
// amounts with the thousands separator every other amount has.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"

namespace {

engine::Json Read(const std::string& rel) {
    auto text = engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/" + rel);
    if (!text) return engine::Json::object();
    return engine::json::Parse(*text).value_or(engine::Json::object());
}

std::string Text(const engine::Json& texts, const char* id) {
    return texts.contains(id) && texts[id].is_string() ? texts[id].get<std::string>() : std::string();
}

}  // namespace

TEST(LanguageNames, OneThingHasOneNameInEachLanguage) {
    struct Language {
        const char* code;
        std::vector<std::string> otherNames;  // words the game uses nowhere: it says manager and track
    };
    const Language languages[] = {
        {"en", {"dministrator", "istrict"}},
        {"ja", {"管理者", "地区"}},
        {"ko", {"관리자", "지구"}},
        {"zh_cn", {"管理员", "地区"}},
    };
    for (const Language& l : languages) {
        SCOPED_TRACE(l.code);
        engine::Json texts = Read(std::string("info/") + l.code + ".json");
        ASSERT_GT(texts.size(), 100u);
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            const std::string s = it.value().get<std::string>();
            for (const std::string& w : l.otherNames)
                EXPECT_EQ(s.find(w), std::string::npos) << "text " << it.key() << " \"" << s << "\" says " << w;
        }
        // The item bag's hint names the cash shop as its window and the
        // bottom bar call it (the vehicle shop is "Shop").
        const std::string market = Text(texts, "11043");
        EXPECT_NE(Text(texts, "10121").find(market), std::string::npos) << Text(texts, "10121");
        EXPECT_NE(market, Text(texts, "10038"));
        // The science tree is not named with the energy locks' research word.
        EXPECT_NE(Text(texts, "10063"), Text(texts, "10016").substr(0, Text(texts, "10063").size()));
        // A goal reads right for a count of one: no "{0} adventures".
        for (const char* id : {"31650", "31651", "31652", "31653"}) {
            const std::string goal = Text(texts, id);
            EXPECT_FALSE(std::regex_search(goal, std::regex(R"(\{0\} [A-Za-z]+s\b)"))) << id << " \"" << goal << "\"";
        }
    }
    engine::Json ja = Read("info/ja.json");
    EXPECT_EQ(Text(ja, "10063").find("研究"), std::string::npos) << "研究 names the energy locks' research";
}

TEST(LanguageNames, CashAmountsCarryTheThousandsSeparator) {
    engine::Json items = Read("Config/config_item.json");
    int bundles = 0;
    for (auto it = items.begin(); it != items.end(); ++it) {
        const engine::Json& row = it.value();
        if (!row.contains("desc") || row["desc"] != "31201") continue;
        ++bundles;
        for (const auto& a : row["descArgs"]) {
            const std::string s = a.get<std::string>();
            EXPECT_TRUE(s.size() <= 3 || s.find(',') != std::string::npos) << "item " << it.key() << ": " << s;
        }
    }
    EXPECT_GE(bundles, 3);
    engine::Json pay = Read("Config/config_pay.json");
    for (const char* market : {"dev", "gp"})
        for (auto it = pay[market]["cash"].begin(); it != pay[market]["cash"].end(); ++it) {
            const std::string name = it.value()["name"].get<std::string>();
            EXPECT_FALSE(std::regex_search(name, std::regex(R"(\d{4})"))) << name;
        }
}

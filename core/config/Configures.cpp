#include "core/config/Configures.h"

#include <algorithm>
#include <set>

#include "core/config/AssetReader.h"
#include "core/config/CfgUtil.h"
#include "core/config/TextFormat.h"
#include "engine/Log.h"

namespace core {

namespace {

std::string& SystemLanguage() {
    static std::string s_strLanguage = "en";
    return s_strLanguage;
}

std::function<std::string()>& SettingLanguageProvider() {
    static std::function<std::string()> s_funProvider;
    return s_funProvider;
}

const std::string CONFIG_FOLDER = "Config/";

// Reads a table file whose top-level object holds the rows; nullopt (logged)
// when the file is missing, malformed or no object.
std::optional<engine::Json> ReadTable(const std::string& fileName) {
    std::optional<engine::Json> doc = Configures::ParseConfigure(fileName);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        engine::Log::Error("Configures => table is no object: " + CONFIG_FOLDER + fileName);
        return std::nullopt;
    }
    return doc;
}

// Builds one row per member, in member order, and stores it under the row's
// own key. A member that is no row, or a key already taken, is logged and
// skipped (the first row with a key wins).
template <class Key, class Row, class KeyOf>
void LoadTable(const std::string& fileName, CfgDict<Key, Row>& table, KeyOf keyOf) {
    table = CfgDict<Key, Row>();
    std::optional<engine::Json> doc = ReadTable(fileName);
    if (!doc) return;
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        Row row;
        if (!row.InitWithJson(it.value())) {
            engine::Log::Error("Configures => row is no object: " + CONFIG_FOLDER + fileName + " " + it.key());
            continue;
        }
        Key key = keyOf(row);
        if (!table.Add(key, std::move(row)))
            engine::Log::Error("Configures => duplicate key " + ToText(key) + " in " + CONFIG_FOLDER + fileName);
    }
}

template <class Row>
void LoadById(const std::string& fileName, CfgDict<int, Row>& table) {
    LoadTable(fileName, table, [](const Row& r) { return r.id; });
}

bool ParseIdText(std::string_view text, int& out) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t' || text[b] == '\n' || text[b] == '\r')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\n' || text[e - 1] == '\r')) --e;
    return cfg::ParseIntKey(text.substr(b, e - b), out);
}

}  // namespace

const std::vector<std::string>& Configures::LanguageCodes() {
    static const std::vector<std::string> s_lstCodes = {"en", "ja", "ko", "zh_cn"};
    return s_lstCodes;
}

std::vector<std::string> Configures::AssetFiles() {
    std::vector<std::string> files;
    for (const char* name :
         {"config_automobile.json", "config_admin.json", "config_planet.json", "config_track.json",
          "config_talent.json", "config_adventure.json", "config_item.json", "config_research.json",
          "config_ads.json", "config_shopping.json", "config_task.json", "config_system.json", "config_pay.json",
          "config_freeUpgrade.json", "config_ufo.json", "config_guide.json", "config_triggerTips.json",
          "config_shopAll.json", "config_adsPoint.json", "config_viewOpen.json", "config_stats.json",
          "config_default.json"})
        files.push_back(CONFIG_FOLDER + name);
    for (const std::string& code : LanguageCodes()) files.push_back("info/" + code + ".json");
    return files;
}

void Configures::SetLanguage(std::string_view name) {
    std::string code = "en";
    if (name == "English")
        code = "en";
    else if (name == "ChineseSimplified" || name == "Chinese" || name == "ChineseTraditional")
        code = "zh_cn";
    else if (name == "Japanese")
        code = "ja";
    else if (name == "Korean")
        code = "ko";
    SystemLanguage() = code;
}

const std::string& Configures::GetLanguage() { return SystemLanguage(); }

std::string Configures::GetInfoLanguage() {
    const std::string& lang = SystemLanguage();
    return info.Contains(lang) ? lang : std::string("en");
}

void Configures::SetSettingLanguageProvider(std::function<std::string()> provider) {
    SettingLanguageProvider() = std::move(provider);
}

std::optional<engine::Json> Configures::ParseConfigure(const std::string& fileName) {
    return AssetReader::LoadJsonFromFileWithStreamingAssets(CONFIG_FOLDER + fileName, false);
}

void Configures::Init() {
    // 1. Texts first: most rows replace their text ids by texts while read.
    info = CfgDict<std::string, InfoCfg>();
    for (const std::string& code : LanguageCodes()) {
        std::string fileName = code + ".json";
        std::optional<engine::Json> doc = AssetReader::LoadJsonFromFileWithStreamingAssets("info/" + fileName, false);
        if (!doc) continue;
        // A language whose file is missing or broken gets no table, so its
        // texts fall back to English.
        InfoCfg cfgInfo;
        if (!cfgInfo.InitWithJson(*doc)) {
            engine::Log::Error("Configures => table is no object: info/" + fileName);
            continue;
        }
        info.Add(fileName.substr(0, fileName.find('.')), std::move(cfgInfo));
    }

    // 2. Tables 2 to 12.
    LoadById("config_automobile.json", automobile);
    LoadById("config_admin.json", worker);
    LoadById("config_planet.json", planet);
    LoadById("config_track.json", track);
    LoadById("config_talent.json", talent);
    LoadTable("config_adventure.json", adventure, [](const AdventureCfg& r) { return r.type; });
    LoadById("config_item.json", item);
    LoadById("config_research.json", research);
    LoadById("config_ads.json", ads);
    LoadById("config_shopping.json", store);
    LoadById("config_task.json", task);

    // 3. System constants.
    sys = SystemCfg();
    if (std::optional<engine::Json> doc = ParseConfigure("config_system.json")) {
        if (!sys.InitWithJson(*doc)) engine::Log::Error("Configures => table is no object: Config/config_system.json");
    }

    // 4. Store catalogue: the desktop build reads the member "dev".
    iap = IAPCfg();
    if (std::optional<engine::Json> doc = ParseConfigure("config_pay.json")) {
        const engine::Json* dev = engine::json::Find(*doc, "dev");
        if (!dev || !iap.InitWithJson(*dev)) {
            iap = IAPCfg();
            engine::Log::Error("Configures => member dev missing or no object: Config/config_pay.json");
        }
    }

    // 5. Tables 15 and 16.
    LoadTable("config_freeUpgrade.json", automobileFreeUpgrade, [](const FreeUpgradeCfg& r) { return r.minusLevel; });
    LoadById("config_ufo.json", ufo);

    // 6. Guides: the member name is the id; kept in ascending order.
    guide.clear();
    if (std::optional<engine::Json> doc = ReadTable("config_guide.json")) {
        for (auto it = doc->begin(); it != doc->end(); ++it) {
            int id = 0;
            if (!cfg::ParseIntKey(it.key(), id)) {
                engine::Log::Error("Configures => guide id is no integer: Config/config_guide.json " + it.key());
                continue;
            }
            GuideCfg row;
            if (!row.InitWithJson(id, it.value())) {
                engine::Log::Error("Configures => row is no array: Config/config_guide.json " + it.key());
                continue;
            }
            if (!guide.emplace(row.id, std::move(row)).second)
                engine::Log::Error("Configures => duplicate key " + std::to_string(id) + " in Config/config_guide.json");
        }
    }

    // 7. Trigger tips.
    LoadById("config_triggerTips.json", triggerTips);

    // 8. Shop groups, by ascending sequence (groups with one sequence keep
    // their file order).
    mall.clear();
    if (std::optional<engine::Json> doc = ReadTable("config_shopAll.json")) {
        for (auto it = doc->begin(); it != doc->end(); ++it) {
            MallGroupCfg row;
            if (!row.InitWithJson(it.value())) {
                engine::Log::Error("Configures => row is no object: Config/config_shopAll.json " + it.key());
                continue;
            }
            mall.push_back(std::move(row));
        }
        std::stable_sort(mall.begin(), mall.end(), MallGroupComparer());
    }

    // 9. Tables 20 to 22.
    LoadById("config_adsPoint.json", adsPoint);
    LoadById("config_viewOpen.json", viewOpen);
    LoadById("config_stats.json", stats);

    ++s_nLoadGeneration;
    engine::Log::Info("Configures Finished !!!");
}

std::string Configures::GetInfoWithArgs(std::string_view idText, const std::vector<std::string>& args) {
    return GetInfoFormatted(idText, &args);
}

std::string Configures::GetInfoFormatted(std::string_view idText, const std::vector<std::string>* args) {
    // A copy: the provider's first call may install the provider again.
    const std::function<std::string()> provider = SettingLanguageProvider();
    std::string lang = provider ? provider() : GetInfoLanguage();
    const InfoCfg* texts = info.Find(lang);
    if (!texts) {
        static std::set<std::string> s_setLogged;
        if (s_setLogged.insert(lang).second)
            engine::Log::Error("Configures => language not found :" + lang + ", using en");
        texts = info.Find("en");
        if (!texts) return {};
    }
    int id = 0;
    if (!ParseIdText(idText, id)) id = 0;
    const std::string* text = texts->Find(id);
    if (!text) return {};
    if (!args || args->empty()) return *text;
    return FormatComposite(*text, *args);
}

const ItemCfg* Configures::GetCoinItemCfgByPlanetId(int planetId) {
    // Talent-point items also carry a small subType (their link), so only
    // coin items are considered.
    for (const auto& [id, row] : item)
        if (row.type == ItemType::Coins && row.subType == planetId) return &row;
    return nullptr;
}

}  // namespace core

#pragma once
// Every balance table and the language texts, loaded once per start-up from
// the asset folder and then read by id.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/AutomobileCfg.h"
#include "core/config/CfgDict.h"
#include "core/config/FeatureCfgs.h"
#include "core/config/FreeUpgradeCfg.h"
#include "core/config/InfoCfg.h"
#include "core/config/PlanetCfg.h"
#include "core/config/ResearchCfg.h"
#include "core/config/SystemCfg.h"
#include "core/config/TextArg.h"
#include "core/config/TrackCfg.h"
#include "engine/Json.h"

namespace core {

class Configures {
public:
    // Tables, in load order. Dictionaries keep the order of the rows in the file.
    static inline CfgDict<std::string, InfoCfg> info;             // "info/<code>.json" by code
    static inline CfgDict<int, AutomobileCfg> automobile;         // config_automobile.json
    static inline CfgDict<int, WorkerCfg> worker;                 // config_admin.json
    static inline CfgDict<int, PlanetCfg> planet;                 // config_planet.json
    static inline CfgDict<int, TrackCfg> track;                   // config_track.json
    static inline CfgDict<int, TalentCfg> talent;                 // config_talent.json
    static inline CfgDict<AdventureType, AdventureCfg> adventure; // config_adventure.json, by type
    static inline CfgDict<int, ItemCfg> item;                     // config_item.json
    static inline CfgDict<int, ResearchCfg> research;             // config_research.json
    static inline CfgDict<int, AdsCfg> ads;                       // config_ads.json
    static inline CfgDict<int, StoreCfg> store;                   // config_shopping.json
    static inline CfgDict<int, TaskCfg> task;                     // config_task.json
    static inline SystemCfg sys;                                  // config_system.json
    static inline IAPCfg iap;                                     // config_pay.json, member "dev"
    static inline CfgDict<int, FreeUpgradeCfg> automobileFreeUpgrade;  // config_freeUpgrade.json, by minusLevel
    static inline CfgDict<int, UFOCfg> ufo;                       // config_ufo.json
    static inline std::map<int, GuideCfg> guide;                  // config_guide.json, ascending ids
    static inline CfgDict<int, TriggerTipsCfg> triggerTips;       // config_triggerTips.json
    static inline std::vector<MallGroupCfg> mall;                 // config_shopAll.json, by ascending sequence
    static inline CfgDict<int, AdsPointCfg> adsPoint;             // config_adsPoint.json
    static inline CfgDict<int, ViewOpenCfg> viewOpen;             // config_viewOpen.json
    static inline CfgDict<int, StatsItemCfg> stats;               // config_stats.json

    // The device language's code: "en" until SetLanguage runs.
    static void SetLanguage(std::string_view systemLanguageName);
    static const std::string& GetLanguage();
    // GetLanguage() when its texts are loaded, else "en".
    static std::string GetInfoLanguage();

    // The language the player chose in the settings; GetInfo asks it for the
    // language of every text. Without a provider GetInfoLanguage() is used.
    static void SetSettingLanguageProvider(std::function<std::string()> provider);

    // Loads every text and table. A missing or malformed file leaves its table
    // empty (logged with the file's path); the game goes on.
    static void Init();
    // Counts completed loads, so tables derived from these can tell they are stale.
    static int LoadGeneration() { return s_nLoadGeneration; }
    // "Config/" + file name from the asset folder, plain JSON.
    static std::optional<engine::Json> ParseConfigure(const std::string& fileName);

    // The text of an id in the settings language; "" when the language has no
    // such id. The id may be any value: its text form is parsed as an integer
    // (0 when it is none). With arguments the text is formatted ("{0}", "{1}",
    // "{{" and "}}"); without, it is returned as it stands.
    template <class Id, class... Args>
    static std::string GetInfo(const Id& id, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return GetInfoFormatted(ToText(id), nullptr);
        } else {
            std::vector<std::string> list{ToText(args)...};
            return GetInfoFormatted(ToText(id), &list);
        }
    }
    // Same with a ready list of arguments (an empty list means none).
    static std::string GetInfoWithArgs(std::string_view idText, const std::vector<std::string>& args);

    // The first item row, in table order, whose subType is the planet id.
    static const ItemCfg* GetCoinItemCfgByPlanetId(int planetId);

    // The language codes of the text files, in load order.
    static const std::vector<std::string>& LanguageCodes();
    // Every file of the asset folder that start-up reads (tables, the default
    // save, the language texts), as paths relative to the folder.
    static std::vector<std::string> AssetFiles();

private:
    static std::string GetInfoFormatted(std::string_view idText, const std::vector<std::string>* args);
    static inline int s_nLoadGeneration = 0;
};

}  // namespace core

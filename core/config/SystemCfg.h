#pragma once
// The constants of "config_system.json", by section.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/config/AdventureCfg.h"
#include "core/config/UFOCfg.h"
#include "engine/Json.h"

namespace core {

struct SystemCfg {
    // "adminCommon"
    int adminCommon_firstPrice = 0;
    int adminCommon_unlockLevel = 0;
    int adminCommon_hireMax = 0;
    double adminCommon_priceAdd = 0.0;
    std::vector<int> adminCommon_beginAdmin;
    std::vector<int> adminCommon_beginPrice;
    int adminCommon_forceGoldcount = 0;
    std::pair<int, int> adminCommon_guideLevel{0, 0};
    // "adventureCommon"
    int adventureCommon_cooldown = 0;
    int adventureCommon_effect = 0;
    int adventureCommon_resetCooldown = 0;
    std::vector<AdventureType> adventureCommon_firstColor;
    // "researchCommon"
    int researchCommon_effect = 0;
    int researchCommon_cooldown = 0;
    // "offlineCommon"
    double offlineCommon_offlineRate = 0.0;
    int offlineCommon_adsAdd = 0;
    int offlineCommon_cashAdd = 0;
    int offlineCommon_cashCost = 0;
    // "talentCommon": level -> talent points
    std::map<int, int> talentCommon;
    // "freeUpgradeCommon"
    int freeUpgradeUnlockLv = 0;
    int freeUpgradeCashCost = 0;
    int freeUpgradeInterval = 0;
    // "freeVehicleCommon"
    int freeVehicle_upgradeUnlockLevel = 0;
    int freeVehicle_minusLevel = 0;
    int freeVehicle_firstInterval = 0;
    int freeVehicle_interval = 0;
    // "ufoCommon"
    int ufoUnlockLv = 0;
    int ufoCashCost = 0;
    int ufoUpdateInterval = 0;
    int ufoStayTime = 0;
    std::vector<UFOType> ufoFirstType;
    int ufoFirstInterval = 0;
    // "guideCommon"
    int guide_freeVehicleGuideLevel = 0;
    int guide_adsBonusGuideLevel = 0;
    int guide_talentGuideItem = 0;
    // "taskCommon"
    int taskCommon_openLevel = 0;
    // "offlineBonusCommon"
    int offlineBonus_offlineTime = 0;
    int offlineBonus_onlineTime = 0;
    // "effectCommon"
    std::vector<int> effectCommon_speedupSection;
    std::vector<int> effectCommon_boostSection;
    // "interstitialCommon"
    int interstitialCommon_closeFactoryTriggerTimes = 0;
    int interstitialCommon_unlockTriggerLevel = 0;
    int interstitialCommon_unlockTriggerInterval = 0;
    std::vector<int> interstitialCommon_closeFactoryTriggerRate;

    // Reads every section of the document. Error logs (the game goes on, the
    // field keeps its default):
    //   "SystemCfg => Key not found :<member>"        top-level member that is no section
    //   "SystemCfg => Section missing :<section>"     a section is absent
    //   "SystemCfg => Key missing :<section>.<key>"   a key of a section is absent
    //   "SystemCfg => illegal value :<section>.<key>" a value of the wrong JSON kind
    //                                                 (or "<section>" when the section is no object)
    // False when doc is no object.
    bool InitWithJson(const engine::Json& doc);
};

}  // namespace core

// The constants of "config_system.json": every section and key, strict kinds,
// and the logs of missing, unknown and ill-typed members.
#include <gtest/gtest.h>

#include "core/config/SystemCfg.h"
#include "engine/Log.h"

namespace {

// A complete configuration document and one seeded with faults are each parsed and handed to
// InitWithJson, after which the tests compare the public fields and the captured log. This text is
// the complete one: each section holds the values that ReadsEverySection expects, so a change here
// needs the matching change there. Two members are deliberate extras, "other" in adminCommon and
// "max" in talentCommon, and loading must tolerate both. Field names do not always follow the
// keys: interval in ufoCommon lands in ufoUpdateInterval, for example.
const char* FULL = R"({
  "adminCommon": {"firstPrice": 100, "unlockLevel": 5, "hireMax": 4, "priceAdd": 0.25,
                  "beginAdmin": [1, 2], "beginPrice": [10, 20], "forceGoldcount": 6, "guideLevel": [3, 7], "other": 1},
  "adventureCommon": {"cooldown": 60, "effect": 30, "resetCooldown": 600, "firstColor": [1, 2, 3]},
  "researchCommon": {"effect": 120, "cooldown": 300},
  "offlineCommon": {"offlineRate": 0.3, "adsAdd": 1, "cashAdd": 2, "cashCost": 50},
  "talentCommon": {"0": 1, "1": 2, "2": 4, "max": 9},
  "freeUpgradeCommon": {"upgradeUnlockLevel": 4, "cashCost": 10, "interval": 90},
  "freeVehicleCommon": {"UnlockLevel": 3, "minusLevel": 2, "firstInterval": 60, "interval": 300},
  "ufoCommon": {"UnlockLevel": 6, "cashCost": 5, "interval": 600, "stayTime": 20, "firstType": [2, 4], "firstInterval": 120},
  "guideCommon": {"freeVehicleGuideLevel": 3, "adsBonusGuideLevel": 5, "talentGuideItem": 7},
  "taskCommon": {"openLevel": 4},
  "offlineBonusCommon": {"offlineTime": 300, "onlineTime": 60},
  "effectCommon": {"speedupSection": [2, 4, 8], "boostSection": [3, 6]},
  "interstitialCommon": {"closeFactoryTriggerTimes": 3, "unlockTriggerLevel": 8, "unlockTriggerInterval": 2,
                         "closeFactoryTriggerRate": [10, 20]}
})";

TEST(SystemCfgTest, ReadsEverySection) {
    engine::Log::SetConsoleEnabled(false);
    // The capture has to exist before InitWithJson runs, since the messages under test are logged
    // during that call.
    engine::LogCapture log;
    core::SystemCfg c;
    ASSERT_TRUE(c.InitWithJson(*engine::json::Parse(FULL)));
    // The extras "other" and "max" are present in the input, so this also fixes that an unknown
    // member inside a section is not an error.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    EXPECT_EQ(c.adminCommon_firstPrice, 100);
    EXPECT_EQ(c.adminCommon_unlockLevel, 5);
    EXPECT_EQ(c.adminCommon_hireMax, 4);
    EXPECT_DOUBLE_EQ(c.adminCommon_priceAdd, 0.25);
    EXPECT_EQ(c.adminCommon_beginAdmin, (std::vector<int>{1, 2}));
    EXPECT_EQ(c.adminCommon_beginPrice, (std::vector<int>{10, 20}));
    EXPECT_EQ(c.adminCommon_forceGoldcount, 6);
    EXPECT_EQ(c.adminCommon_guideLevel, (std::pair<int, int>{3, 7}));
    EXPECT_EQ(c.adventureCommon_cooldown, 60);
    EXPECT_EQ(c.adventureCommon_effect, 30);
    EXPECT_EQ(c.adventureCommon_resetCooldown, 600);
    // An ASSERT rather than an EXPECT, because indexing element 2 of a shorter vector would be
    // undefined behaviour.
    ASSERT_EQ(c.adventureCommon_firstColor.size(), 3u);
    EXPECT_EQ(c.adventureCommon_firstColor[2], core::AdventureType::Epic);
    EXPECT_EQ(c.researchCommon_effect, 120);
    EXPECT_EQ(c.researchCommon_cooldown, 300);
    EXPECT_DOUBLE_EQ(c.offlineCommon_offlineRate, 0.3);
    EXPECT_EQ(c.offlineCommon_adsAdd, 1);
    EXPECT_EQ(c.offlineCommon_cashAdd, 2);
    EXPECT_EQ(c.offlineCommon_cashCost, 50);
    // Keys that are numbers in text form become integer keys, so "2": 4 is read as {2, 4}. The
    // comparison covers the whole map, which shows that "max": 9 added no entry.
    EXPECT_EQ(c.talentCommon, (std::map<int, int>{{0, 1}, {1, 2}, {2, 4}}));
    EXPECT_EQ(c.freeUpgradeUnlockLv, 4);
    EXPECT_EQ(c.freeUpgradeCashCost, 10);
    EXPECT_EQ(c.freeUpgradeInterval, 90);
    EXPECT_EQ(c.freeVehicle_upgradeUnlockLevel, 3);
    EXPECT_EQ(c.freeVehicle_minusLevel, 2);
    EXPECT_EQ(c.freeVehicle_firstInterval, 60);
    EXPECT_EQ(c.freeVehicle_interval, 300);
    EXPECT_EQ(c.ufoUnlockLv, 6);
    EXPECT_EQ(c.ufoCashCost, 5);
    EXPECT_EQ(c.ufoUpdateInterval, 600);
    EXPECT_EQ(c.ufoStayTime, 20);
    // The integers 2 and 4 of firstType turn into enum values, in the order of the list.
    EXPECT_EQ(c.ufoFirstType, (std::vector<core::UFOType>{core::UFOType::CoinAdd, core::UFOType::FreeAutomobile}));
    EXPECT_EQ(c.ufoFirstInterval, 120);
    EXPECT_EQ(c.guide_freeVehicleGuideLevel, 3);
    EXPECT_EQ(c.guide_adsBonusGuideLevel, 5);
    EXPECT_EQ(c.guide_talentGuideItem, 7);
    EXPECT_EQ(c.taskCommon_openLevel, 4);
    EXPECT_EQ(c.offlineBonus_offlineTime, 300);
    EXPECT_EQ(c.offlineBonus_onlineTime, 60);
    EXPECT_EQ(c.effectCommon_speedupSection, (std::vector<int>{2, 4, 8}));
    EXPECT_EQ(c.effectCommon_boostSection, (std::vector<int>{3, 6}));
    EXPECT_EQ(c.interstitialCommon_closeFactoryTriggerTimes, 3);
    EXPECT_EQ(c.interstitialCommon_unlockTriggerLevel, 8);
    EXPECT_EQ(c.interstitialCommon_unlockTriggerInterval, 2);
    EXPECT_EQ(c.interstitialCommon_closeFactoryTriggerRate, (std::vector<int>{10, 20}));
}

TEST(SystemCfgTest, BadMembersAreLoggedAndKeepDefaults) {
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture log;
    core::SystemCfg c;
    // Loading still returns true with all these faults: a bad member costs only its own field, and
    // the members and sections after it are read as usual.
    ASSERT_TRUE(c.InitWithJson(*engine::json::Parse(R"({
        "adminCommon": {"firstPrice": 1.5, "unlockLevel": "5", "hireMax": 4, "priceAdd": 1,
                        "beginAdmin": [1, 2.5], "beginPrice": 3, "guideLevel": [1, 2, 3]},
        "offlineCommon": {"offlineRate": 0.5, "adsAdd": 1, "cashAdd": 2, "cashCost": 50},
        "taskCommon": 4,
        "bonusCommon": {"x": 1}
    })")));
    // The real 1.5 is refused, not truncated to 1, and below it the text "5" is not converted to
    // 5.
    EXPECT_EQ(c.adminCommon_firstPrice, 0);
    EXPECT_EQ(c.adminCommon_unlockLevel, 0);
    EXPECT_EQ(c.adminCommon_hireMax, 4);
    EXPECT_EQ(c.adminCommon_priceAdd, 0.0);  // an integer where a real belongs
    // One bad element rejects the whole list: the valid 1 ahead of 2.5 is not kept.
    EXPECT_TRUE(c.adminCommon_beginAdmin.empty());
    // Three numbers do not fit a pair, and the first two are not taken in their place.
    EXPECT_EQ(c.adminCommon_guideLevel, (std::pair<int, int>{0, 0}));
    EXPECT_DOUBLE_EQ(c.offlineCommon_offlineRate, 0.5);
    // taskCommon is the bare number 4 instead of an object, so the section is refused as a whole
    // and 4 does not reach openLevel.
    EXPECT_EQ(c.taskCommon_openLevel, 0);
    EXPECT_EQ(c.ufoStayTime, 0);  // section absent

    // The wording separates the cases: "Key not found" for a section the class does not know, "Key
    // missing" for an absent member, "Section missing" for an absent section, and "illegal value"
    // for a wrong kind or shape.
    const char* expected[] = {
        "SystemCfg => Key not found :bonusCommon",
        "SystemCfg => illegal value :adminCommon.firstPrice",
        "SystemCfg => illegal value :adminCommon.unlockLevel",
        "SystemCfg => illegal value :adminCommon.priceAdd",
        "SystemCfg => illegal value :adminCommon.beginAdmin",
        "SystemCfg => illegal value :adminCommon.beginPrice",
        "SystemCfg => illegal value :adminCommon.guideLevel",
        "SystemCfg => Key missing :adminCommon.forceGoldcount",
        "SystemCfg => illegal value :taskCommon",
        "SystemCfg => Section missing :ufoCommon",
    };
    // Only presence is checked, so neither the order of the messages nor additional ones matter.
    // Streaming the text names the message that was not logged.
    for (const char* e : expected) EXPECT_TRUE(log.Contains(e)) << e;
    // A root that is not an object is the case that makes loading itself fail, unlike the faulty
    // members above.
    EXPECT_FALSE(c.InitWithJson(engine::Json::array()));
}

}  // namespace

// Start-up wiring across the main scene's services: the table texts follow the
// language the player chose in an earlier run, and money changes reach the
// interface's money event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boot/Controllers.h"
#include "core/boot/DataManager.h"
#include "core/config/Configures.h"
#include "core/seams/AdsSeam.h"
#include "core/seams/DevPanelSeam.h"
#include "core/seams/FieldSeam.h"
#include "core/seams/MapSeam.h"
#include "core/seams/ProgressionSeam.h"
#include "core/seams/ShopSeam.h"
#include "core/services/AccountSystem.h"
#include "core/services/IdDefine.h"
#include "core/services/MoneyCounter.h"
#include "core/services/OrbelMath.h"
#include "core/services/SettingsController.h"
#include "core/ui/UICommonReward.h"
#include "core/ui/UIManager.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Seam.h"
#include "field/UIUnlockNewLevel.h"
#include "field/seams/AdminSeam.h"
#include "harness/Harness.h"
#include "progression/ItemSystem.h"
#include "progression/ScienceTree.h"
#include "world/MapManager.h"
#include "world/seams/ViewSeam.h"

using testing_support::Harness;

namespace {

struct DeviceLanguageScope {
    explicit DeviceLanguageScope(const std::string& name) { engine::Device::SetSystemLanguageOverride(name); }
    ~DeviceLanguageScope() { engine::Device::SetSystemLanguageOverride(""); }
};

// The harness gives every test a new data folder and unread settings, so the
// tests also pass together in one process.
TEST(StartupWiringTest, TableTextsUseTheLanguageChosenInAnEarlierRun) {
    DeviceLanguageScope device("English");
    Harness h;
    engine::Preferences::SetString(core::SettingsController::LANGUAGE_KEY, "ja");
    ASSERT_TRUE(h.Boot("MainScene"));
    EXPECT_EQ(core::Controllers::settings().GetSettingLanguage(), "ja");
    const core::PlanetCfg* row = core::Configures::planet.Find(1);
    ASSERT_NE(row, nullptr);
    const core::InfoCfg* ja = core::Configures::info.Find("ja");
    const core::InfoCfg* en = core::Configures::info.Find("en");
    ASSERT_TRUE(ja && en);
    ASSERT_NE(ja->Find(30001), nullptr);
    EXPECT_EQ(core::DataManager::GetPlanetNameById(1), *ja->Find(30001));
    EXPECT_NE(core::DataManager::GetPlanetNameById(1), *en->Find(30001));
}

TEST(StartupWiringTest, FirstRunStoresTheDeviceLanguageOnceTheTextsAreLoaded) {
    DeviceLanguageScope device("Korean");
    Harness h;
    ASSERT_TRUE(h.Boot("MainScene"));
    EXPECT_EQ(engine::Preferences::GetString(core::SettingsController::LANGUAGE_KEY), "ko");
    EXPECT_EQ(core::DataManager::GetPlanetNameById(1), *core::Configures::info.Find("ko")->Find(30001));
}

TEST(StartupWiringTest, MoneyChangesReachTheInterfaceMoneyEvent) {
    Harness h;
    ASSERT_TRUE(h.Boot("MainScene"));
    h.Step(2);
    auto* ui = core::UIManager::GetInstance();
    auto* account = core::AccountSystem::GetInstance();
    ASSERT_TRUE(ui && account);
    double value = -1;
    int kind = -1, sub = -1;
    ui->eventOnMOneyChanged.Subscribe([&](double v, int k, int s) { value = v, kind = k, sub = s; });
    account->SetGreenCash(77, core::Def::eUseCashType::none);
    EXPECT_EQ(value, 77);
    EXPECT_EQ(kind, (int)core::eCostType::cash);
    EXPECT_EQ(sub, 0);
    account->SetCoin(1, 1234);
    EXPECT_EQ(value, 1234);
    EXPECT_EQ(kind, (int)core::eCostType::coin);
    EXPECT_EQ(sub, 1);
}

// Counters follow the interface money event: cash and coins from the
// accounts, talent points from the science tree.
TEST(StartupWiringTest, MoneyCountersFollowTheInterfaceEventForEveryKind) {
    Harness h;
    ASSERT_TRUE(h.Boot("MainScene"));
    h.Step(2);
    auto* tree = progression::ScienceTree::GetInstance();
    auto* account = core::AccountSystem::GetInstance();
    ASSERT_TRUE(tree && account && core::UIManager::GetInstance());
    auto counter = [](core::eCostType kind, int sub) {
        auto* c = engine::GameObject::Create("Counter")->AddComponent<core::MoneyCounter>();
        c->m_eMoneyType = kind;
        c->m_nSubType = sub;
        return c;
    };
    core::MoneyCounter* talent2 = counter(core::eCostType::talent_point, 2);
    core::MoneyCounter* talent1 = counter(core::eCostType::talent_point, 1);
    core::MoneyCounter* coins1 = counter(core::eCostType::coin, 1);
    h.Step(1);
    // The event itself, as the science window raises it on every refresh.
    core::UIManager::GetInstance()->TriggerEventMoneyChanged(9, (int)core::eCostType::talent_point, 2);
    EXPECT_EQ(talent2->GetText(), core::OrbelMath::GetFormatMoney(9, true));
    tree->SetSkillPoint(2, 7);
    EXPECT_EQ(talent2->GetText(), core::OrbelMath::GetFormatMoney(7, true));
    EXPECT_EQ(talent1->GetText(), "") << "another link";
    tree->ChangeTalentPoint(1, 3);
    EXPECT_EQ(talent1->GetText(), core::OrbelMath::GetFormatMoney((double)tree->GetTalentPoint(1), true));
    account->SetCoin(1, 4321);
    EXPECT_EQ(coins1->GetText(), core::OrbelMath::GetFormatMoney(4321, true));
    // A counter gone from the scene hears nothing more.
    engine::GameObject::Destroy(coins1->gameObject());
    h.Step(1);
    account->SetCoin(1, 5);
}

// A bought package is shown in the common reward panel.
TEST(StartupWiringTest, ShopPackagesOpenTheRewardPanel) {
    Harness h;
    ASSERT_TRUE(h.Boot("MainScene"));
    h.Step(2);
    auto* items = progression::ItemSystem::GetInstance();
    auto* ui = core::UIManager::GetInstance();
    ASSERT_TRUE(items && ui);
    auto* panel = ui->GetUI<core::UICommonReward>(core::UIManager::eUIId::common_reward);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsVisible());
    items->ChangeItems({{core::ID_DEFINE::CASH, 100}}, {{core::ID_DEFINE::CASH, 100}});
    h.Step(2);
    EXPECT_TRUE(panel->IsVisible());
    ASSERT_NE(panel->m_dicCache.Find(core::ID_DEFINE::CASH), nullptr);
    EXPECT_EQ(*panel->m_dicCache.Find(core::ID_DEFINE::CASH), 100.0);
}

TEST(StartupWiringTest, TheSchedulerHostSurvivesSceneLoads) {
    Harness h;
    ASSERT_TRUE(h.Boot("SceneManager"));
    engine::GameObject* host = engine::SceneManager::FindInAll("Controller_GameTimer");
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(h.Boot("MainScene"));
    EXPECT_EQ(engine::SceneManager::FindInAll("Controller_GameTimer"), host);
}

}  // namespace

// The executable's wiring installs one answer per seam while the engine runs
// and takes every one of them back when it shuts down; the analytics hear the
// unlocks through the map's events.
TEST(StartupWiringTest, EverySeamIsInstalledWhileTheGameRunsAndRemovedAfter) {
    auto installed = [] {
        return std::vector<bool>{engine::Seam<core::MapSeam>::Installed(),
                                 engine::Seam<core::ProgressionSeam>::Installed(),
                                 engine::Seam<core::FieldSeam>::Installed(),
                                 engine::Seam<core::AdsSeam>::Installed(),
                                 engine::Seam<core::DevPanelSeam>::Installed() == (LOOPLINE_DEV_TOOLS != 0),
                                 engine::Seam<world::ViewSeam>::Installed(),
                                 engine::Seam<field::AdminSeam>::Installed(),
                                 engine::Seam<core::ShopSeam>::Installed()};
    };
    {
        Harness h;
        EXPECT_EQ(installed(), std::vector<bool>(8, true));
        EXPECT_EQ(world::MapManager::eventOnDistrictUnlocked.Count(), 1u);
        EXPECT_EQ(world::MapManager::eventOnPlanetUnlocked.Count(), 1u);
        EXPECT_EQ(field::UIUnlockNewLevel::eventOnNewLevelGain.Count(), 1u);
        ASSERT_TRUE(h.Boot("MainScene"));
        h.Step(3);
        EXPECT_EQ(core::Map().CurrentTrackId(), 11);
        EXPECT_EQ(core::Map().CurrentPlanetId(), 1);
    }
    EXPECT_EQ(installed(), (std::vector<bool>{false, false, false, false, LOOPLINE_DEV_TOOLS == 0, false, false, false}));
    EXPECT_TRUE(world::MapManager::eventOnDistrictUnlocked.Empty());
    EXPECT_TRUE(field::UIUnlockNewLevel::eventOnNewLevelGain.Empty());
    EXPECT_EQ(core::Map().CurrentTrackId(), 0) << "the seam's own answer: no map";
}

// The HUD's button rules ask for their tracks before the map has built them:
// a question the map's seam answers with "not yet", not an error. A lookup of
// a track that does not exist still logs one.
TEST(StartupWiringTest, AFreshStartLogsNoErrorAndARealMissStillDoes) {
    Harness h;
    ASSERT_TRUE(h.Boot("MainScene"));
    h.StepSeconds(3);
    EXPECT_EQ(h.Logs().Texts(engine::LogLevel::Error), std::vector<std::string>{});
    auto* map = world::MapManager::GetInstance();
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map->GetTrackById(11), nullptr);
    EXPECT_EQ(map->GetTrackById(99), nullptr);
    EXPECT_EQ(h.Logs().Count("GetTrackById() error!!"), 1u);
}

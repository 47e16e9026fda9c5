// Start-up wiring across the main scene's services: the table texts follow the
// language the player chose in an earlier run, and money changes reach the
// interface's money event.
#include <gtest/gtest.h>

#include <string>

#include "core/boot/Controllers.h"
#include "core/boot/DataManager.h"
#include "core/config/Configures.h"
#include "core/services/AccountSystem.h"
#include "core/services/SettingsController.h"
#include "core/ui/UIManager.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "harness/Harness.h"

using testing_support::Harness;

namespace {

struct DeviceLanguageScope {
    explicit DeviceLanguageScope(const std::string& name) { engine::Device::SetSystemLanguageOverride(name); }
    ~DeviceLanguageScope() { engine::Device::SetSystemLanguageOverride(""); }
};

// Each test runs in its own process, so the process-wide settings start unread.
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

TEST(StartupWiringTest, TheSchedulerHostSurvivesSceneLoads) {
    Harness h;
    ASSERT_TRUE(h.Boot("SceneManager"));
    engine::GameObject* host = engine::SceneManager::FindInAll("Controller_GameTimer");
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(h.Boot("MainScene"));
    EXPECT_EQ(engine::SceneManager::FindInAll("Controller_GameTimer"), host);
}

}  // namespace

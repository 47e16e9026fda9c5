/*
 * Sets up and clears away the surroundings of an ad test. A test may first fill m_strSettings or
 * m_fnBeforeScene, then calls Boot itself, since there is no SetUp. Boot opens the data folder,
 * puts the SDKs in place and only then boots the scene, so the wrappers made by BuildAdsScene
 * start with them installed. The controller, the SDK services, the settings and the adsPoint table
 * are shared by the whole process, so TearDown has to put them back for the next test.
 */
#pragma once
// A small scene for the ad tests: the scheduler, the item system and the ad
// and analytics wrappers over the SDKs a test installs (scripted ones, or the
// desktop ones), on a fresh data folder and the fake clock.
#include <gtest/gtest.h>

#include <memory>

#include "core/boot/Controllers.h"
#include "core/boot/GameTimerHost.h"
#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sdk.h"
#include "harness/Harness.h"
#include "monetization/AdsController.h"
#include "monetization/SdkSettings.h"
#include "monetization/ZelAnalyticsManager.h"
#include "monetization/ZelIronSourceManager.h"
#include "progression/ItemSystem.h"
#include "world/WorldFixtures.h"

namespace ads_test {

using monetization::AdsController;
using monetization::ZelIronSourceManager;
using AdsState = AdsController::AdsState;
namespace sdk = engine::sdk;

inline void BuildAdsScene(engine::Scene&) {
    core::GameTimerHost::Ensure();
    engine::GameObject::Create("ItemSystem")->AddComponent<progression::ItemSystem>();
    ZelIronSourceManager::Ensure();
    monetization::ZelAnalyticsManager::Ensure();
}

class AdsFixture : public ::testing::Test {
public:
    // Scripted SDKs unless a test asks for the desktop ones.
    void Boot(bool scripted = true, const std::string& dataDir = {}) {
        world_test::LoadTables();
        // The copy is taken once until TearDown clears the flag, so a second Boot in the same test
        // can't replace it with a table that AddPoint has changed.
        if (!m_bSaved) m_savedPoints = core::Configures::adsPoint;
        m_bSaved = true;
        testing_support::HarnessOptions opt;
        opt.m_bRegisterGameScenes = false;
        opt.m_strDataDir = dataDir;
        m_h = std::make_unique<testing_support::Harness>(opt);
        if (!m_strSettings.empty()) engine::Files::WriteAllAtomic(m_h->DataFile("sdk_settings.json"), m_strSettings);
        if (m_fnBeforeScene) m_fnBeforeScene();
        monetization::SdkSettings::Reload();
        // With scripted false, m_max and m_fallback aren't set here, so such a test can't rely on
        // them. The tracking SDKs below are scripted either way.
        if (scripted) {
            m_max = std::make_shared<sdk::ScriptedMediationAds>();
            m_fallback = std::make_shared<sdk::ScriptedFallbackAds>();
            sdk::Services::Install(m_max, m_fallback);
        }
        m_attribution = std::make_shared<sdk::ScriptedAttribution>();
        m_analytics = std::make_shared<sdk::ScriptedAnalytics>();
        sdk::Services::InstallTracking(m_attribution, m_analytics);
        monetization::ZelAnalyticsManager::ResetProcessState();
        monetization::AdsController::Instance().Reset();
        monetization::AdsController::Instance().m_fnShowSpinner = [this](bool show) { m_lstSpinner.push_back(show); };
        engine::SceneManager::Register("AdsScene", BuildAdsScene);
        // A failed ASSERT leaves Boot only, not the test that called it; Init and the first step
        // are then skipped.
        ASSERT_TRUE(m_h->Boot("AdsScene"));
        monetization::AdsController::Instance().Init();
        m_h->Step(1);
    }
    // Some tests call this between two boots and gtest calls it again at the end, so every step
    // must bear running twice.
    void TearDown() override {
        // The hook captures this fixture, but the controller outlives it; a later spinner call
        // would reach a destroyed object.
        monetization::AdsController::Instance().m_fnShowSpinner = nullptr;
        monetization::AdsController::Instance().Reset();
        Items().clear();
        m_h.reset();
        sdk::Services::Reset();
        monetization::SdkSettings::Reload();
        engine::Random::Unseed();
        // Without the flag, a test that never booted would overwrite the table with an empty copy.
        if (m_bSaved) core::Configures::adsPoint = m_savedPoints;
        m_bSaved = false;
    }
    static std::vector<std::shared_ptr<core::ItemInfo>>& Items() {
        return core::Models::GetInstance()->GetUserInfo()->GetItems();
    }
    // Belongs after Boot: the saved copy then lacks the row, and TearDown removes it.
    static void AddPoint(int id, core::AdsStyles style, int perGame, int perDay, int rate) {
        core::AdsPointCfg row;
        row.id = id;
        row.style = style;
        row.maxTimesPerGame = perGame;
        row.maxTimes = perDay;
        row.rate = rate;
        core::Configures::adsPoint.Add(id, row);
    }
    AdsController& Ads() { return monetization::AdsController::Instance(); }
    ZelIronSourceManager* W() { return ZelIronSourceManager::Instance(); }

    std::unique_ptr<testing_support::Harness> m_h;
    std::shared_ptr<sdk::ScriptedMediationAds> m_max;
    std::shared_ptr<sdk::ScriptedFallbackAds> m_fallback;
    std::shared_ptr<sdk::ScriptedAttribution> m_attribution;
    std::shared_ptr<sdk::ScriptedAnalytics> m_analytics;
    std::vector<bool> m_lstSpinner;
    std::string m_strSettings;              // written as sdk_settings.json before the scene
    std::function<void()> m_fnBeforeScene;  // runs on the new data folder before the scene
    core::CfgDict<int, core::AdsPointCfg> m_savedPoints;
    bool m_bSaved = false;
};

}  // namespace ads_test

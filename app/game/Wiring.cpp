/*
 * Joins the libraries at run time: it hands each seam the object that answers it, and subscribes
 * small lambdas that pass game events on to the analytics and the daily tasks. ConnectLayers and
 * DisconnectLayers mirror each other and share s_bConnected, so a repeated call of either does
 * nothing and the pair can be run again. A new seam or subscription therefore needs a line in
 * both.
 */
#include "game/Wiring.h"

#include "core/seams/AdsSeam.h"
#include "core/seams/DevPanelSeam.h"
#include "core/seams/FieldSeam.h"
#include "core/seams/MapSeam.h"
#include "core/seams/ProgressionSeam.h"
#include "core/seams/ShopSeam.h"
#include "devtools/Seams.h"
#include "engine/Engine.h"
#include "engine/Seam.h"
#include "field/Seams.h"
#include "field/UIUnlockNewLevel.h"
#include "field/seams/AdminSeam.h"
#include "monetization/AdsController.h"
#include "monetization/Seams.h"
#include "monetization/ZelAnalyticsManager.h"
#include "progression/Seams.h"
#include "progression/TaskManager.h"
#include "tutorial/Seams.h"
#include "world/MapManager.h"
#include "world/Seams.h"
#include "world/seams/ViewSeam.h"

namespace game {

namespace {

// One implementation per seam, for the whole process.
struct Implementations {
    world::MapForCore map;
    progression::ProgressionForCore progression;
    progression::AdminsForField admins;
    field::SceneForCore scene;
    field::ViewsForWorld views;
    monetization::AdsForCore ads;
    monetization::ShopForCore shop;
    tutorial::GuideForCore guide;
#if LOOPLINE_DEV_TOOLS
    devtools::PanelForCore devPanel;
#endif
};

// Built on first use and kept until the process exits, so the addresses given to the seams stay
// valid however often the layers are connected and disconnected.
Implementations& Impl() {
    static Implementations s_impl;
    return s_impl;
}

// Owner key of the subscriptions made here.
const int kOwner = 0;

// True between a connect and the matching disconnect; it prevents double subscriptions, which
// would report each event twice.
bool s_bConnected = false;

}  // namespace

void ConnectLayers() {
    static bool s_bHookAdded = false;
    // Has its own flag because DisconnectLayers clears s_bConnected: connecting again must not add
    // a second hook.
    if (!s_bHookAdded) {
        engine::Engine::AddShutdownHook([] { DisconnectLayers(); });
        s_bHookAdded = true;
    }
    if (s_bConnected) return;
    s_bConnected = true;
    Implementations& i = Impl();
    // core <- world, progression, field, monetization, tutorial, devtools
    engine::Seam<core::MapSeam>::Install(&i.map);
    engine::Seam<core::ProgressionSeam>::Install(&i.progression);
    engine::Seam<core::FieldSeam>::Install(&i.scene);
    engine::Seam<core::AdsSeam>::Install(&i.ads);
    engine::Seam<core::ShopSeam>::Install(&i.shop);
    engine::Seam<core::GuideSeam>::Install(&i.guide);
#if LOOPLINE_DEV_TOOLS
    engine::Seam<core::DevPanelSeam>::Install(&i.devPanel);
#endif
    // world <- field
    engine::Seam<world::ViewSeam>::Install(&i.views);
    // field <- progression
    engine::Seam<field::AdminSeam>::Install(&i.admins);

    // The analytics hear the unlocks and the new vehicle levels.
    world::MapManager::eventOnDistrictUnlocked.Subscribe(
        [](int track) { monetization::ZelAnalyticsManager::OnDistrictUnlocked(track); }, &kOwner);
    // The address of kOwner is the key that ties these subscriptions together; its value 0 plays
    // no part.
    world::MapManager::eventOnPlanetUnlocked.Subscribe(
        [](int planet) { monetization::ZelAnalyticsManager::OnPlanetUnlocked(planet); }, &kOwner);
    field::UIUnlockNewLevel::eventOnNewLevelGain.Subscribe(
        [](int level) { monetization::ZelAnalyticsManager::OnNewLevelGain(level); }, &kOwner);
    // The daily tasks count the rewarded ads.
    monetization::AdsController::AdsEvent.Subscribe(
        [](monetization::AdsController*, monetization::AdsController::EventData e) {
            // Only the ad's state is passed on; the controller that sent the event is ignored.
            progression::TaskManager::OnAdsEvent(e.State);
        },
        &kOwner);
}

void DisconnectLayers() {
    if (!s_bConnected) return;
    s_bConnected = false;
    Implementations& i = Impl();
    // Each Remove names the same object that was installed, so the list has to follow the one in
    // ConnectLayers, including the developer tools condition.
    engine::Seam<core::MapSeam>::Remove(&i.map);
    engine::Seam<core::ProgressionSeam>::Remove(&i.progression);
    engine::Seam<core::FieldSeam>::Remove(&i.scene);
    engine::Seam<core::AdsSeam>::Remove(&i.ads);
    engine::Seam<core::ShopSeam>::Remove(&i.shop);
    engine::Seam<core::GuideSeam>::Remove(&i.guide);
#if LOOPLINE_DEV_TOOLS
    engine::Seam<core::DevPanelSeam>::Remove(&i.devPanel);
#endif
    engine::Seam<world::ViewSeam>::Remove(&i.views);
    engine::Seam<field::AdminSeam>::Remove(&i.admins);
    // The lambdas were not stored anywhere, so they are taken out by their owner key.
    world::MapManager::eventOnDistrictUnlocked.UnsubscribeOwner(&kOwner);
    world::MapManager::eventOnPlanetUnlocked.UnsubscribeOwner(&kOwner);
    field::UIUnlockNewLevel::eventOnNewLevelGain.UnsubscribeOwner(&kOwner);
    monetization::AdsController::AdsEvent.UnsubscribeOwner(&kOwner);
}

}  // namespace game

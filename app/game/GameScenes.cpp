#include "game/GameScenes.h"

#include "core/boot/DataManager.h"
#include "core/boot/GameTimerHost.h"
#include "core/boot/MainController.h"
#include "core/boot/NuvrelSceneManager.h"
#include "core/model/GameDataController.h"
#include "core/model/ModelInfoBase.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/services/AccountSystem.h"
#include "field/Main.h"
#include "devtools/Cheat.h"
#include "monetization/AdsManager.h"
#include "progression/ItemSystem.h"
#include "progression/ScienceTree.h"
#include "world/MapManager.h"
#include "world/OfflineManager.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Report.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace game {

namespace {

void BuildBootScene(engine::Scene&) {
    core::GameTimerHost::Ensure();
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->AddComponent<engine::Camera>();
    auto* root = engine::GameObject::Create("SceneManager");
    root->AddComponent<core::NuvrelSceneManager>();
}

// The map of planets and tracks, the offline-profit offer, the ad boost
// manager and the developer panel's texts (single-instance managers: they
// register when created; the map is built by MainController's start step).
void BuildWorldObjects() {
    engine::GameObject::Create("MapManager")->AddComponent<world::MapManager>();
    engine::GameObject::Create("OfflineManager")->AddComponent<world::OfflineManager>();
    engine::GameObject::Create("AdsManager")->AddComponent<monetization::AdsManager>();
    engine::GameObject::Create("Cheat")->AddComponent<devtools::Cheat>();
}

// The science tree and the item system (single-instance managers: they fill
// the core's hooks and the item step of the game tick when created; the tree
// is built by MainController's start step).
void BuildProgressionObjects() {
    engine::GameObject::Create("ScienceTree")->AddComponent<progression::ScienceTree>();
    engine::GameObject::Create("ItemSystem")->AddComponent<progression::ItemSystem>();
}

// Creation order matters only where noted: the data start-up runs first, the
// field root comes before the scene dressing.
void BuildMainScene(engine::Scene&) {
    core::GameTimerHost::Ensure();
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->AddComponent<engine::Camera>();
    engine::GameObject::Create("DataManager")->AddComponent<core::DataManager>();
    engine::GameObject::Create("MainController")->AddComponent<core::MainController>();
    engine::GameObject::Create("AccountSystem")->AddComponent<core::AccountSystem>();
    engine::GameObject::Create("Main")->AddComponent<field::Main>();
    BuildWorldObjects();
    BuildProgressionObjects();
}

void BuildPuzzleScene(engine::Scene&) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->AddComponent<engine::Camera>();
}

}  // namespace

void RegisterScenes() {
    engine::SceneManager::Register("SceneManager", BuildBootScene);
    engine::SceneManager::Register("MainScene", BuildMainScene);
    engine::SceneManager::Register("Game", BuildPuzzleScene);
    engine::Report::Add("engine", [](engine::Json& r) {
        r["scene"] = engine::SceneManager::ActiveScene()->Name();
        r["frames"] = engine::Time::FrameCount();
        r["game_seconds"] = engine::Time::GameTime();
    });
    engine::Report::Add("model", [](engine::Json& r) {
        auto* models = core::Models::GetInstance();
        const auto& user = models->GetUserInfo();
        r["cash"] = user ? user->GetCash() : 0;
        r["planet_id"] = user ? user->GetCurPlanetId() : 0;
        r["track_id"] = user ? user->GetCurTrackId() : 0;
        auto* gdc = core::GameDataController::GetInstance();
        r["model_source"] = core::GameDataController::LoadSourceName(gdc->GetLoadSource());
        r["save_file_id"] = models->GetSaveFileId();
        r["dirty"] = core::ModelInfoBase::Dirty();
    });
}

}  // namespace game

#include "game/GameScenes.h"

#include "game/Wiring.h"

#include <cmath>

#include "core/boot/DataManager.h"
#include "core/boot/GameTimerHost.h"
#include "core/boot/MainController.h"
#include "core/boot/NuvrelSceneManager.h"
#include "core/model/GameDataController.h"
#include "core/model/ModelInfoBase.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/services/AccountSystem.h"
#include "core/services/AudioManager.h"
#include "core/services/EffectManager.h"
#include "core/services/ResourceManager.h"
#include "core/services/TransformManager.h"
#include "core/ui/UIHud.h"
#include "core/ui/UIManager.h"
#include "core/ui/UILoading.h"
#include "core/ui/UIMsgBox.h"
#include "field/FieldScene.h"
#include "field/ShopScene.h"
#include "devtools/Cheat.h"
#include "puzzle/PuzzleScene.h"
#include "monetization/AdsManager.h"
#include "monetization/GoogleMobileAdsScript.h"
#include "monetization/UIAds.h"
#include "monetization/UIShopMallMain.h"
#include "monetization/ZelAnalyticsManager.h"
#include "monetization/ZelIronSourceManager.h"
#include "progression/ProgressionScene.h"
#include "tutorial/TutorialScene.h"
#include "world/MapManager.h"
#include "world/OfflineManager.h"
#include "world/UIBigMapMain.h"
#include "world/UIOfflineProfit.h"
#include "engine/Engine.h"
#include "world/UIPrestige.h"
#include "world/UITracksManager.h"
#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Report.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace game {

namespace {

// ---- overlays: the boot scene's loading bar, the main scene's message window ----

// The loading bar of the boot scene, filled with the progress of loading the
// main scene.
void BuildBootLoadingBar(core::NuvrelSceneManager* loader) {
    core::UILoading* bar = core::UILoading::CreateForBootScene();
    if (!bar || !loader) return;
    bar->gameObject()->SetName("UILoading");
    engine::ObjectRef<core::UILoading> ref(bar);
    loader->m_fnSetPercent = [ref](float p) {
        if (core::UILoading* l = ref.Get()) l->SetPercent(p);
    };
}

// The message centre of the main scene and its message window (toasts and
// yes/no boxes, drawn above every window).
void BuildMessageObjects() {
    engine::GameObject::Create("NotificationCenter")->AddComponent<core::NotificationCenterHost>();
    if (core::UIMsgBox* box = core::UIMsgBox::Create()) box->gameObject()->SetName("UI_MsgBox");
}

// ---- end of overlays ----

void BuildBootScene(engine::Scene&) {
    core::GameTimerHost::Ensure();
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->AddComponent<engine::Camera>();
    auto* root = engine::GameObject::Create("SceneManager");
    root->AddComponent<core::NuvrelSceneManager>();
    BuildBootLoadingBar(root->GetComponent<core::NuvrelSceneManager>());
}

// The map of planets and tracks, the offline-profit offer, the ad boost
// manager and the developer panel's texts (single-instance managers: they
// register when created; the map is built by MainController's start step).
void BuildWorldObjects() {
    world::UIOfflineProfit::RegisterTemplate();  // before the window manager wakes
    world::UIBigMapMain::RegisterTemplate();
    world::UITracksManager::RegisterTemplate();
    world::UIPrestige::RegisterTemplate();
    monetization::UIAds::RegisterTemplate();
    monetization::UIShopMallMain::RegisterTemplate();
    engine::GameObject::Create("MapManager")->AddComponent<world::MapManager>();
    engine::GameObject::Create("OfflineManager")->AddComponent<world::OfflineManager>();
    engine::GameObject::Create("AdsManager")->AddComponent<monetization::AdsManager>();
    engine::GameObject::Create("GoogleMobileAdsScript")->AddComponent<monetization::GoogleMobileAdsScript>();
#if LOOPLINE_DEV_TOOLS
    engine::GameObject::Create("Cheat")->AddComponent<devtools::Cheat>();
#endif
}

// The science tree, the item system, the administrators and their HUD parts
// (single-instance managers: they join the game tick when created; the tree
// is built by MainController's start step, which reaches it through the
// core's seam).
void BuildProgressionObjects() { progression::BuildProgressionObjects(); }

// The window manager and the scene's resource, effect and audio services. The
// window manager comes after DataManager: its windows read the texts when
// they are built.
void BuildUIObjects() {
    field::RegisterShopTemplates();  // before the window manager wakes
    progression::RegisterProgressionTemplates();
    tutorial::RegisterTemplates();
    core::UIHudHost::RegisterTemplates();
    engine::GameObject::Create("ResourceManager")->AddComponent<core::ResourceManager>();
    engine::GameObject::Create("EffectManager")->AddComponent<core::EffectManager>();
    engine::GameObject::Create("AudioManager")->AddComponent<core::AudioManager>();
    engine::GameObject::Create("TransformManager")->AddComponent<core::TransformManager>();
    engine::GameObject::Create("ResolutionManager")->AddComponent<core::ResolutionManager>();
    engine::GameObject::Create("UIManager")->AddComponent<core::UIManager>();
    // The HUD bars, built under the window container once the manager is up.
    engine::GameObject::Create("UIHud")->AddComponent<core::UIHudHost>();
}

// Creation order matters only where noted: the data start-up runs first, the
// field root comes before the scene dressing.
void BuildMainScene(engine::Scene&) {
    core::GameTimerHost::Ensure();
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->AddComponent<engine::Camera>();
    // The ad and analytics wrappers live across scene loads (made once).
    monetization::ZelIronSourceManager::Ensure();
    monetization::ZelAnalyticsManager::Ensure();
    engine::GameObject::Create("DataManager")->AddComponent<core::DataManager>();
    // The view guide is there before any guided button starts.
    tutorial::BuildTutorialObjects();
    BuildUIObjects();
    BuildMessageObjects();
    engine::GameObject::Create("MainController")->AddComponent<core::MainController>();
    engine::GameObject::Create("AccountSystem")->AddComponent<core::AccountSystem>();
    field::BuildField();
    field::BuildShopObjects();
    BuildWorldObjects();
    BuildProgressionObjects();
}


}  // namespace

void RegisterScenes() {
    ConnectLayers();
    tutorial::RegisterReport();
    engine::SceneManager::Register("SceneManager", BuildBootScene);
    engine::SceneManager::Register("MainScene", BuildMainScene);
    engine::SceneManager::Register("Game", puzzle::BuildPuzzleScene);
    puzzle::RegisterPuzzleReport();
    engine::Report::Add("engine", [](engine::Json& r) {
        r["scene"] = engine::SceneManager::ActiveScene()->Name();
        r["frames"] = engine::Time::FrameCount();
        r["game_seconds"] = engine::Time::GameTime();
        // Game time stands still while paused; the run's clock goes on.
        r["run_seconds"] = engine::Engine::Get().RunSeconds();
        r["paused"] = engine::Engine::Get().IsPaused();
        // How the window is presented: "gpu", "software", or "none" headless.
        engine::IRenderBackend* be = engine::Engine::Get().Backend();
        const char* path = be ? be->WindowPath() : "";
        r["renderer"] = *path ? path : "none";
        // Images drawn as placeholders this run: empty once every picture exists.
        r["placeholders"] = engine::Resources::PlaceholderPaths();
    });
    // The sound effects played, oldest first (the last 200), each with its
    // clip and the game time it started: what a player heard, for scripted checks.
    engine::Report::Add("sounds", [](engine::Json& r) {
        engine::Json list = engine::Json::array();
        for (const engine::Audio::PlayedEffect& e : engine::Audio::RecentEffects())
            list.push_back({{"clip", e.m_strClip}, {"time", std::round(e.m_dGameTime * 1000) / 1000}});
        r["sounds"] = std::move(list);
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
        r["save_failed"] = gdc->LastSaveFailed();
    });
    engine::Report::Add("devtools", [](engine::Json& r) {
        r["dev_tools"] = devtools::kDevToolsBuilt;
        auto* cheat = devtools::Cheat::GetInstance();
        r["dev_panel_allowed"] = cheat != nullptr && cheat->_isCanShowPanel;
#if LOOPLINE_DEV_TOOLS
        if (cheat && cheat->_isCanShowPanel) {
            engine::Json p = engine::Json::object();
            p["open"] = cheat->IsPanelShowing();
            p["debug_buttons"] = cheat->DebugButtonsShowing();
            p["status"] = cheat->Status();
            p["actions"] = cheat->Actions();
            p["upload_off"] = cheat->UploadDisabledReason();
            p["upload_last"] = cheat->Upload().LastOutcome();
            r["dev_panel"] = p;
        }
#endif
    });
}

}  // namespace game

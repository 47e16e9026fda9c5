#include "game/GameScenes.h"

#include "core/boot/NuvrelSceneManager.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Report.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace game {

namespace {

void BuildBootScene(engine::Scene&) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->AddComponent<engine::Camera>();
    auto* root = engine::GameObject::Create("SceneManager");
    root->AddComponent<core::NuvrelSceneManager>();
}

void BuildMainScene(engine::Scene&) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->AddComponent<engine::Camera>();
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
}

}  // namespace game

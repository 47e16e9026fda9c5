#pragma once
// Boots the game headless in a data folder of its own and runs frames until
// the main controller's tick is open; the benchmarks that need a running
// field start from here. Returns the current track, or null when there is
// none. Drops stay off so the field holds still between iterations.
#include <filesystem>

#include "core/boot/MainController.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "field/BoxManager.h"
#include "game/GameScenes.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace bench_support {

inline world::District* BootGame(const std::filesystem::path& dir, bool offscreen = false) {
    engine::Log::SetConsoleEnabled(false);
    std::filesystem::create_directories(dir);
    engine::Files::SetAssetPath(LOOPLINE_ASSET_DIR);
    engine::Files::SetPersistentDataPath(dir.string());
    engine::Preferences::Reload();
    engine::EngineConfig cfg;
    cfg.m_eMode = engine::EngineConfig::Mode::Headless;
    cfg.m_bOffscreen = offscreen;
    cfg.m_bAudio = false;
    engine::Engine::Get().Init(cfg);
    game::RegisterScenes();
    engine::SceneManager::LoadSceneNow("SceneManager");
    for (int i = 0; i < 600; ++i) {
        engine::Engine::Get().RunFrame(1.0 / 60);
        auto* mc = core::MainController::GetInstance();
        if (mc && !mc->IsTickGated()) break;
    }
    auto* map = world::MapManager::GetInstance();
    world::District* d = map ? map->GetCurDistrict() : nullptr;
    if (d) field::BoxManager::GetInstance()->SetDropEnabled(false);
    return d;
}

}  // namespace bench_support

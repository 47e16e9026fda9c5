// The first frame of the main screen drawn by a fresh renderer, so every
// picture on it is decoded and turned into a texture (what a window pays when
// it first shows the field): with the committed pictures (Arg 0) and with no
// pictures at all, every image a placeholder (Arg 1).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/boot/MainController.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "game/GameScenes.h"

namespace {

namespace fs = std::filesystem;

void BM_MainScreenFirstFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    fs::path dir = fs::temp_directory_path() / "loopline_bench_art";
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::string assets = LOOPLINE_ASSET_DIR;
    if (state.range(0) == 1) {  // the same assets without their pictures
        fs::create_directories(dir / "assets");
        for (const char* sub : {"Config", "info", "Sounds"})
            fs::copy(fs::path(LOOPLINE_ASSET_DIR) / sub, dir / "assets" / sub, fs::copy_options::recursive);
        assets = (dir / "assets").string();
    }
    engine::Files::SetAssetPath(assets);
    engine::Files::SetPersistentDataPath((dir / "data").string());
    engine::Preferences::Reload();
    engine::EngineConfig cfg;
    cfg.m_eMode = engine::EngineConfig::Mode::Headless;
    engine::Engine::Get().Init(cfg);
    game::RegisterScenes();
    engine::SceneManager::LoadSceneNow("SceneManager");
    for (int frames = 0; frames < 600; ++frames) {
        engine::Engine::Get().RunFrame();
        auto* mc = core::MainController::GetInstance();
        if (mc && !mc->IsTickGated()) break;
    }
    engine::Engine::Get().RunFrame();
    for (auto _ : state) {
        auto backend = engine::CreateOffscreenBackend();
        engine::Renderer::RenderFrame(*backend);
    }
    engine::Engine::Get().Shutdown();
    engine::Resources::ClearCache();
    fs::remove_all(dir);
}
BENCHMARK(BM_MainScreenFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

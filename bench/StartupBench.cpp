// The whole start-up: engine up, boot scene, the asynchronous load of the main
// scene, its data start-up (tables, texts, save) and start step, until the first
// one-second game tick has run.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>

#include "core/boot/MainController.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "game/GameScenes.h"

namespace {

void BM_StartupToFirstGameTick(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    char pattern[] = "/tmp/loopline_bench_startup_XXXXXX";
    const char* made = ::mkdtemp(pattern);
    std::filesystem::path dir = made ? made : "/tmp";
    engine::Files::SetAssetPath(LOOPLINE_ASSET_DIR);
    engine::Files::SetPersistentDataPath(dir.string());
    engine::Preferences::Reload();
    for (auto _ : state) {
        engine::EngineConfig cfg;
        cfg.m_eMode = engine::EngineConfig::Mode::Headless;
        engine::Engine::Get().Init(cfg);
        game::RegisterScenes();
        engine::SceneManager::LoadSceneNow("SceneManager");
        int frames = 0;
        while (frames < 600) {
            engine::Engine::Get().RunFrame();
            ++frames;
            auto* mc = core::MainController::GetInstance();
            if (mc && !mc->IsTickGated()) break;
        }
        engine::Engine::Get().RunFrame();  // the first tick runs on the frame after the gate opens
        state.counters["frames"] = frames;
        engine::Engine::Get().Shutdown();
    }
    std::error_code ec;
    if (made) std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_StartupToFirstGameTick)->Unit(benchmark::kMillisecond);

}  // namespace

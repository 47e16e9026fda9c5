// A frame of the real game on a full field: the main scene booted from a save
// whose first track has a vehicle on each of its 14 lots, 12 of them running
// on the loop, the HUD showing and no input. Measured as game logic alone (a
// headless frame), as the drawing of each frame by the offscreen software
// renderer (what changed) and as a whole repaint.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/boot/MainController.h"
#include "core/model/VyUtils.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "field/FieldScene.h"
#include "field/StartBelt.h"
#include "game/GameScenes.h"

namespace {

constexpr int kLots = 14;
constexpr int kRunning = 12;

// The default save with track 11 raised far enough for 14 lots and a belt of
// 12, a vehicle on every lot and 12 of them sent onto the loop.
engine::Json FullFieldSave() {
    auto text = engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/Config/config_default.json");
    engine::Json doc = engine::json::Parse(text.value_or("{}")).value_or(engine::Json::object());
    auto& t11 = doc["user"]["planets"][0]["track"][0];
    t11["lv"] = 30;
    engine::Json cars = engine::Json::array();
    for (int lot = 0; lot < kLots; ++lot)
        cars.push_back({{"id", 1101 + lot % 5}, {"index", lot}, {"status", lot < kRunning ? 2 : 1}});
    t11["automobile"] = cars;
    t11["online"] = 1767225600;
    return doc;
}

// Boots the game on a fresh data folder (removed afterwards) and lets the
// running vehicles spread over the loop.
class FullFieldGame {
public:
    explicit FullFieldGame(bool offscreen) {
        engine::Log::SetConsoleEnabled(false);
        char pattern[] = "/tmp/loopline_bench_field_XXXXXX";
        const char* dir = ::mkdtemp(pattern);
        m_dir = dir ? dir : "";
        engine::Files::SetAssetPath(LOOPLINE_ASSET_DIR);
        engine::Files::SetPersistentDataPath(m_dir);
        engine::Preferences::Reload();
        core::VyUtils::SaveJsonToFile(FullFieldSave(), engine::Files::DataFile("/vy.d0"), true);
        engine::EngineConfig cfg;
        cfg.m_eMode = engine::EngineConfig::Mode::Headless;
        cfg.m_nStartUnixMs = 1767225600000LL;
        cfg.m_bOffscreen = offscreen;
        cfg.m_bAudio = false;
        engine::Engine::Get().Init(cfg);
        engine::Engine::Get().SetDrawEveryFrame(false);
        game::RegisterScenes();
        engine::SceneManager::LoadSceneNow("SceneManager");
        for (int i = 0; i < 600; ++i) {
            engine::Engine::Get().RunFrame(1.0 / 60.0);
            auto* mc = core::MainController::GetInstance();
            if (mc && !mc->IsTickGated()) break;
        }
        for (int i = 0; i < 60 * 20; ++i) engine::Engine::Get().RunFrame(1.0 / 60.0);
    }
    ~FullFieldGame() {
        engine::SceneManager::UnloadAll();
        engine::Engine::Get().Shutdown();
        std::error_code ec;
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ec);
    }
    static void Describe(benchmark::State& state) {
        engine::Json f = field::FieldReport();
        int filled = 0;
        for (const auto& lot : f["lots"])
            if (!lot["vehicle"].is_null()) ++filled;
        state.counters["lots_filled"] = filled;
        state.counters["running"] = f["belt"].value("running", 0);
    }

private:
    std::string m_dir;
};

// Game logic of one frame; "x_realtime" is game time over wall time.
void BM_GameFrameFullField(benchmark::State& state) {
    FullFieldGame game(false);
    for (auto _ : state) engine::Engine::Get().RunFrame(1.0 / 60.0);
    FullFieldGame::Describe(state);
    state.counters["x_realtime"] = benchmark::Counter((double)state.iterations() / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameFrameFullField)->Unit(benchmark::kMicrosecond);

// What a player gets at 60 frames a second: each iteration plays one game
// frame (not timed) and draws it into the offscreen canvas, which redraws
// only what changed since the previous frame.
void BM_GameDrawFullField(benchmark::State& state) {
    FullFieldGame game(true);
    engine::IRenderBackend* be = engine::Engine::Get().Backend();
    engine::Renderer::RenderFrame(*be);  // textures and text loaded once
    int64_t pixels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Get().RunFrame(1.0 / 60.0);
        state.ResumeTiming();
        engine::Renderer::RenderFrame(*be);
        pixels += be->LastDrawStats().m_nPixels;
    }
    FullFieldGame::Describe(state);
    state.counters["redrawn_share"] =
        (double)pixels / ((double)std::max<int64_t>(1, state.iterations()) * engine::Screen::Width() * engine::Screen::Height());
}
BENCHMARK(BM_GameDrawFullField)->Unit(benchmark::kMillisecond);

// A frame where everything changed: the same scene repainted whole.
void BM_GameDrawFullFieldRepaint(benchmark::State& state) {
    FullFieldGame game(true);
    engine::IRenderBackend* be = engine::Engine::Get().Backend();
    engine::Renderer::RenderFrame(*be);
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Get().RunFrame(1.0 / 60.0);
        be->InvalidateAll();
        state.ResumeTiming();
        engine::Renderer::RenderFrame(*be);
    }
    FullFieldGame::Describe(state);
}
BENCHMARK(BM_GameDrawFullFieldRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

// A frame of the real game on a full field: the main scene booted from a save
// whose first track has a vehicle on each of its 14 lots, 12 of them running
// on the loop, the HUD showing and no input. Measured as game logic alone (a
// headless frame), as the drawing of each frame by the offscreen software
// renderer (what changed) and as a whole repaint, and in a real window (the
// drawing and showing it, by the CPU path).
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/boot/MainController.h"
#include "core/ui/UIManager.h"
#include "core/model/VyUtils.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "field/FieldScene.h"
#include "field/StartBelt.h"
#include "field/UIVuvArIruMain.h"
#include "game/GameScenes.h"

namespace {

constexpr int kLots = 14;
constexpr int kRunning = 12;

// The default save with track 11 raised far enough for 14 lots and a belt of
// 12, a vehicle on every lot and 12 of them sent onto the loop.
engine::Json FullFieldSave(int64_t onlineUnix = 1767225600) {
    auto text = engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/Config/config_default.json");
    engine::Json doc = engine::json::Parse(text.value_or("{}")).value_or(engine::Json::object());
    auto& t11 = doc["user"]["planets"][0]["track"][0];
    t11["lv"] = 30;
    engine::Json cars = engine::Json::array();
    for (int lot = 0; lot < kLots; ++lot)
        cars.push_back({{"id", 1101 + lot % 5}, {"index", lot}, {"status", lot < kRunning ? 2 : 1}});
    t11["automobile"] = cars;
    t11["online"] = onlineUnix;
    return doc;
}

// Boots the game on a fresh data folder (removed afterwards) and lets the
// running vehicles spread over the loop.
class FullFieldGame {
public:
    struct Window {
        int m_nW, m_nH;
        engine::WindowRenderer m_eRenderer;
    };
    explicit FullFieldGame(bool offscreen, const Window* window = nullptr) {
        engine::Log::SetConsoleEnabled(false);
        char pattern[] = "/tmp/loopline_bench_field_XXXXXX";
        const char* dir = ::mkdtemp(pattern);
        m_dir = dir ? dir : "";
        engine::Files::SetAssetPath(LOOPLINE_ASSET_DIR);
        engine::Files::SetPersistentDataPath(m_dir);
        engine::Preferences::Reload();
        // A window runs on the system clock: the save was made just now.
        const int64_t online = window ? (int64_t)::time(nullptr) : 1767225600;
        core::VyUtils::SaveJsonToFile(FullFieldSave(online), engine::Files::DataFile("/vy.d0"), true);
        engine::EngineConfig cfg;
        cfg.m_eMode = window ? engine::EngineConfig::Mode::Window : engine::EngineConfig::Mode::Headless;
        cfg.m_nStartUnixMs = 1767225600000LL;
        cfg.m_bOffscreen = offscreen;
        cfg.m_bAudio = false;
        if (window) {
            cfg.m_nWindowWidth = window->m_nW;
            cfg.m_nWindowHeight = window->m_nH;
            cfg.m_eRenderer = window->m_eRenderer;
        }
        m_bReady = engine::Engine::Get().Init(cfg);
        if (!m_bReady) return;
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
    bool Ready() const { return m_bReady; }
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
    bool m_bReady = false;
};

// Game logic of one frame; "x_realtime" is game time over wall time.
void BM_GameFrameFullField(benchmark::State& state) {
    FullFieldGame game(false);
    for (auto _ : state) engine::Engine::Get().RunFrame(1.0 / 60.0);
    FullFieldGame::Describe(state);
    state.counters["x_realtime"] = benchmark::Counter((double)state.iterations() / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameFrameFullField)->Unit(benchmark::kMicrosecond);

// The same frame with the vehicle shop open over the field (its list of
// rows built and showing).
void BM_GameFrameShopOpen(benchmark::State& state) {
    FullFieldGame game(false);
    field::UIVuvArIruMain* shop = field::UIVuvArIruMain::GetInstance();
    if (!shop) {
        state.SkipWithError("no vehicle shop");
        return;
    }
    shop->OpenVuvArIruMain(-1);
    for (int i = 0; i < 120; ++i) engine::Engine::Get().RunFrame(1.0 / 60.0);
    if (!shop->IsVisible()) {
        state.SkipWithError("the vehicle shop did not open");
        return;
    }
    for (auto _ : state) engine::Engine::Get().RunFrame(1.0 / 60.0);
    state.counters["rows"] = (double)shop->Rows().size();
    state.counters["x_realtime"] = benchmark::Counter((double)state.iterations() / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameFrameShopOpen)->Unit(benchmark::kMicrosecond);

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

// The real window at a size (arguments: width, height; whether everything
// changed): each iteration plays one game frame (not timed), then draws the
// frame into the canvas and shows it in the window, by the CPU path: from
// the start of Renderer::RenderFrame to the pixels handed to the display
// (SDL_UpdateWindowSurface). With `whole` set the canvas is repainted and
// shown whole, as after a scene change; otherwise only what changed. The
// label names SDL's video driver (dummy in CI: the display's own copy is
// not included; x11 on a virtual display: it is).
void BM_WindowFrame(benchmark::State& state) {
    FullFieldGame::Window win{(int)state.range(0), (int)state.range(1), engine::WindowRenderer::Software};
    FullFieldGame game(false, &win);
    if (!game.Ready()) {
        state.SkipWithError("no window could be opened");
        return;
    }
    const bool whole = state.range(2) != 0;
    engine::IRenderBackend* be = engine::Engine::Get().Backend();
    engine::Renderer::RenderFrame(*be);
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Get().RunFrame(1.0 / 60.0);
        if (whole) be->InvalidateAll();
        state.ResumeTiming();
        engine::Renderer::RenderFrame(*be);
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    state.SetLabel(std::string(be->WindowPath()) + " path, " + (driver ? driver : "?") + " video");
}
BENCHMARK(BM_WindowFrame)
    ->ArgNames({"w", "h", "whole"})
    ->Args({1080, 1920, 1})
    ->Args({1080, 1920, 0})
    ->Args({540, 960, 1})
    ->Args({540, 960, 0})
    ->Unit(benchmark::kMillisecond);

// Resident memory of this process in MB (/proc/self/statm).
double ResidentMb() {
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    f >> pages >> resident;
    return (double)resident * (double)::sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0);
}

// Memory of a window over many visits of every heavy screen: a real window
// of 540 x 960 (CPU path) on the full field; each round opens, in turn, the
// vehicle shop, the cash shop, the item bag, the big map, the track list,
// the science tree, the administrators, the tasks and the settings, plays
// and draws 30 frames of each with the list scrolled, and closes them all
// again. Counters: resident memory after the first round, after the last
// one, and the most seen after any round (MB); a bounded drawing path keeps
// the last near the first.
void BM_WindowScreensMemory(benchmark::State& state) {
    FullFieldGame::Window win{540, 960, engine::WindowRenderer::Software};
    FullFieldGame game(false, &win);
    if (!game.Ready()) {
        state.SkipWithError("no window could be opened");
        return;
    }
    engine::IRenderBackend* be = engine::Engine::Get().Backend();
    const core::eUIId screens[] = {core::eUIId::vuvariru_main,    core::eUIId::shoppinmall_main, core::eUIId::itembag_main,
                                   core::eUIId::bigmap_main,      core::eUIId::tracks_manager,   core::eUIId::science_tree_main,
                                   core::eUIId::admin_main,       core::eUIId::task,             core::eUIId::settings_main};
    auto frame = [&] {
        engine::Engine::Get().RunFrame(1.0 / 60.0);
        engine::Renderer::RenderFrame(*be);
    };
    // LOOPLINE_BENCH_ROUNDS asks for a longer run than the registered one.
    int rounds = (int)state.range(0);
    if (const char* env = ::getenv("LOOPLINE_BENCH_ROUNDS")) rounds = std::max(1, ::atoi(env));
    double first = 0, last = 0, most = 0;
    for (auto _ : state) {
        for (int r = 0; r < rounds; ++r) {
            for (core::eUIId id : screens) {
                core::UIManager* ui = core::UIManager::GetInstance();
                if (core::UIBase* w = ui ? ui->GetUI(id) : nullptr) w->OpenByPlayer();
                for (int i = 0; i < 30; ++i) {
                    if (i == 10) engine::Input::FeedPointerMove({540, 900});
                    if (i >= 10 && i < 26) engine::Input::FeedScroll({0, i < 18 ? -1.0f : 1.0f});
                    frame();
                }
                if (ui) ui->CloseAllPopupWindows(nullptr);
                for (int i = 0; i < 5; ++i) frame();
            }
            last = ResidentMb();
            if (r == 0) first = last;
            most = std::max(most, last);
        }
    }
    state.counters["rss_first_round_mb"] = first;
    state.counters["rss_last_round_mb"] = last;
    state.counters["rss_most_mb"] = most;
    const char* driver = SDL_GetCurrentVideoDriver();
    state.SetLabel(std::string(be->WindowPath()) + " path, " + (driver ? driver : "?") + " video");
}
BENCHMARK(BM_WindowScreensMemory)->ArgName("rounds")->Arg(6)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// Shows the UI toolkit's sample screen in a window (or renders it once to a
// PNG with --screenshot). Clicks are logged to the console:
//   ui_sample [--frames N] [--screenshot out.png] [--width W --height H]
#include <cstdlib>
#include <cstring>
#include <string>

#include "../../tests/engine_ui/SampleCanvas.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scene.h"

int main(int argc, char** argv) {
    int frames = -1, w = 540, h = 960;
    std::string shot;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
        else if (a == "--screenshot" && i + 1 < argc) shot = argv[++i];
        else if (a == "--width" && i + 1 < argc) w = std::atoi(argv[++i]);
        else if (a == "--height" && i + 1 < argc) h = std::atoi(argv[++i]);
    }
    engine::Log::SetConsoleEnabled(true);
    engine::EngineConfig cfg;
    cfg.m_eMode = shot.empty() ? engine::EngineConfig::Mode::Window : engine::EngineConfig::Mode::Headless;
    cfg.m_bOffscreen = !shot.empty();
    cfg.m_nWindowWidth = w;
    cfg.m_nWindowHeight = h;
    cfg.m_strTitle = "Loopline UI sample";
    if (!engine::Engine::Get().Init(cfg)) return 1;
#ifdef LOOPLINE_ASSET_DIR
    engine::Files::SetAssetPath(LOOPLINE_ASSET_DIR);
#endif
    engine::SceneManager::Register("UiSample", [](engine::Scene&) { sample::BuildSampleCanvas(); });
    engine::SceneManager::LoadSceneNow("UiSample");
    if (!shot.empty()) {
        engine::Engine::Get().RunFrame();
        bool ok = engine::Engine::Get().SaveScreenshot(shot);
        engine::Engine::Get().Shutdown();
        return ok ? 0 : 2;
    }
    int n = 0;
    engine::Engine::Get().Run([&] { return frames >= 0 && ++n >= frames; });
    engine::Engine::Get().Shutdown();
    return 0;
}

// UI drawing cost: a full-screen interface of 200 elements (panels, buttons
// with captions, texts with colour tags, a scroll view) over 100 world sprites,
// repainted whole into the offscreen software canvas.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/UI.h"

namespace {

void BuildScreen() {
    using namespace engine;
    GameObject::Create("cam")->AddComponent<Camera>();
    auto sprite = std::make_shared<Sprite>();
    sprite->m_placeholderColor = Color::FromRgb(0x44aa66);
    sprite->m_strLabel = "car";
    for (int i = 0; i < 100; ++i) {
        auto* go = GameObject::Create("s" + std::to_string(i));
        go->GetTransform().SetLocalPosition({(float)(i % 10) - 4.5f, (float)(i / 10) * 1.8f - 8.5f, 0});
        go->AddComponent<SpriteRenderer>()->m_pSprite = sprite;
    }
    GameObject* canvas = UIFactory::CreateCanvas("UI");
    int elements = 0;
    // 10 x 6 grid of panels, each a button with a caption (2 elements): 120.
    for (int i = 0; i < 60; ++i) {
        Vec2 pos{-450.0f + (i % 6) * 180.0f, 800.0f - (i / 6) * 120.0f};
        UIFactory::CreateButton("b" + std::to_string(i), canvas, pos, {160, 100},
                                Color{0.2f, 0.3f + 0.005f * i, 0.5f, 0.9f}, "Item " + std::to_string(i), 30);
        elements += 2;
    }
    // 40 texts with colour tags.
    for (int i = 0; i < 40; ++i) {
        UIFactory::CreateText("t" + std::to_string(i), canvas, {-300.0f + (i % 2) * 600.0f, -450.0f - (i / 2) * 22.0f},
                              {500, 40}, "Coins <color=#FFD24D>" + std::to_string(i * 1234) + "</color> /s", 24);
        ++elements;
    }
    // A scroll view (3 elements) with 37 rows.
    ScrollRect* sr = UIFactory::CreateScrollView("scroll", canvas, {0, -200}, {900, 300});
    elements += 3;
    for (int i = 0; elements < 200; ++i, ++elements)
        UIFactory::CreateImage("r" + std::to_string(i), sr->Content()->Owner(), {0, -40.0f * i - 20}, {880, 36},
                               Color{0.3f, 0.3f, 0.4f, 1});
}

void BM_UiFullScreenDraw(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig cfg;
    cfg.m_eMode = engine::EngineConfig::Mode::Headless;
    cfg.m_bOffscreen = true;
    cfg.m_bAudio = false;
    engine::Engine::Get().Init(cfg);
    BuildScreen();
    engine::IRenderBackend* be = engine::Engine::Get().Backend();
    engine::Renderer::RenderFrame(*be);  // warm the text and image caches
    // The screen does not change: each drawing is asked to repaint it whole
    // (the canvas would otherwise redraw nothing).
    for (auto _ : state) {
        be->InvalidateAll();
        engine::Renderer::RenderFrame(*be);
    }
    state.counters["elements"] = 200;
    state.counters["sprites"] = 100;
    engine::SceneManager::UnloadAll();
    engine::Engine::Get().Shutdown();
}
BENCHMARK(BM_UiFullScreenDraw)->Unit(benchmark::kMillisecond);

void BM_UiHitTest(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig cfg;
    cfg.m_eMode = engine::EngineConfig::Mode::Headless;
    cfg.m_bAudio = false;
    engine::Engine::Get().Init(cfg);
    BuildScreen();
    float x = 0;
    for (auto _ : state) {
        x = x > 1000 ? 0 : x + 37;
        benchmark::DoNotOptimize(engine::EventSystem::RaycastAll({x, 1500}));
    }
    engine::SceneManager::UnloadAll();
    engine::Engine::Get().Shutdown();
}
BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

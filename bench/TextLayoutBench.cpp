// Text layout on the frame path: a Japanese paragraph wrapped and fitted for
// the first time (break places looked up, pieces measured, sizes tried), and
// the same text drawn again in the same rect (the cached answer every later
// frame takes).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/LineBreak.h"
#include "engine/Log.h"
#include "engine/TextRender.h"

namespace {

const char* kParagraph =
    "リビルドするとこの路線はレベル1に戻り、乗り物・マネージャー・エネルギーロックがリセットされますが、"
    "コイン倍率が永久に上がります。";

engine::TextDrawParams Params(const std::string& text) {
    engine::TextDrawParams p;
    p.m_strText = text;
    p.m_nFontSize = 36;
    p.m_rect = {0, 0, 600, 150};
    p.m_bShrinkToFit = true;
    return p;
}

void BootFonts() {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig cfg;
    cfg.m_eMode = engine::EngineConfig::Mode::Headless;
    engine::Engine::Get().Init(cfg);
}

void BM_TextFitFirstTime(benchmark::State& state) {
    BootFonts();
    int n = 0;
    for (auto _ : state) {
        // A text never laid out before (the counter makes each one new).
        engine::TextDrawParams p = Params(kParagraph + std::to_string(n++));
        benchmark::DoNotOptimize(engine::TextEngine::LayoutInRect(p).m_nFontSize);
        if (n % 1000 == 0) {
            engine::TextEngine::Clear();
            engine::LineBreaks::ClearCache();
        }
    }
    engine::Engine::Get().Shutdown();
}
BENCHMARK(BM_TextFitFirstTime)->Unit(benchmark::kMicrosecond);

void BM_TextFitCached(benchmark::State& state) {
    BootFonts();
    engine::TextDrawParams p = Params(kParagraph);
    engine::TextEngine::LayoutInRect(p);
    for (auto _ : state) benchmark::DoNotOptimize(engine::TextEngine::LayoutInRect(p).m_nFontSize);
    engine::Engine::Get().Shutdown();
}
BENCHMARK(BM_TextFitCached)->Unit(benchmark::kMicrosecond);

}  // namespace

// The trigger tips' periodic work on a full playfield: one re-evaluation of
// every tip row (every predicate in full, the tip lists nested), and one run
// of the view guide (tips, the gating of every gated button, the arrows of
// every guided button). The view guide does it once every sixth frame.
#include <benchmark/benchmark.h>

#include "BootGame.h"

#include <filesystem>

#include "core/boot/MainController.h"
#include "core/ui/UIManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "field/BoxManager.h"
#include "field/VuvArIru.h"
#include "game/GameScenes.h"
#include "tutorial/TriggerTipsController.h"
#include "tutorial/UIViewGuide.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace {

bool BootField(const std::filesystem::path& dir) {
    world::District* d = bench_support::BootGame(dir);
    if (!d) return false;
    d->GetModelTrackInfo()->SetLv(12);
    d->UpdateTrackLevel(12, true);
    for (int lot = 0; lot < 12; ++lot)
        if (!d->GetModelTrackInfo()->CheckIfAutoExistAtPos(lot))
            field::VuvArIru::GetInstance()->AddNewAutomobile(d->GetId() * 100 + 1 + lot % 6, core::AddAutomobileSrcType::Count,
                                                             lot);
    if (auto* ui = core::UIManager::GetInstance()) ui->CloseAllPopupWindows(nullptr);
    for (int i = 0; i < 60; ++i) engine::Engine::Get().RunFrame(1.0 / 60);
    return true;
}

template <class F>
void OnField(benchmark::State& state, const char* name, F fn) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    if (!BootField(dir)) {
        state.SkipWithError("no current track");
        return;
    }
    for (auto _ : state) fn();
    engine::Engine::Get().Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void BM_TriggerTipsCheck(benchmark::State& state) {
    OnField(state, "loopline_bench_tips", [] { tutorial::TriggerTipsController::Instance().Check(); });
}

void BM_ViewGuideRun(benchmark::State& state) {
    OnField(state, "loopline_bench_view_guide", [] {
        if (tutorial::UIViewGuide* v = tutorial::UIViewGuide::GetInstance()) v->Run();
    });
}

BENCHMARK(BM_TriggerTipsCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewGuideRun)->Unit(benchmark::kMicrosecond);

}  // namespace

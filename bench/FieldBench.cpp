// One frame of a full playfield: 14 lots taken, 12 vehicles running the loop,
// the loop effects shown and coins flying; once without drawing (the null
// backend) and once drawn by the offscreen software renderer.
#include <benchmark/benchmark.h>

#include "BootGame.h"

#include <filesystem>

#include "core/ui/UIManager.h"
#include "core/boot/MainController.h"
#include "core/config/Configures.h"
#include "core/model/TrackInfo.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "field/BoxManager.h"
#include "field/Lot.h"
#include "field/Main.h"
#include "field/PayFeedback.h"
#include "field/Plane.h"
#include "field/VuvArIru.h"
#include "game/GameScenes.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace {

// Boots the game, fills the current district's lots, sets vehicles running and then times single
// frames of that state. BootFullField does the untimed preparation and returns false when there is
// no current district, which FullFieldFrame reports as a skipped benchmark. The two registered
// functions differ only in the offscreen flag, which also decides whether each timed iteration
// draws.
bool BootFullField(bool offscreen, const std::filesystem::path& dir) {
    world::District* d = bench_support::BootGame(dir, offscreen);
    if (!d) return false;
    // The first level with 14 lots.
    int level = 1;
    // Rows are keyed by district id times 100 plus level, so district 11 at level 30 reads row
    // 1130. The scan ends at the first missing row, and level stays 1 if no row offers 14 places.
    for (int lv = 1; lv < 99; ++lv) {
        const core::AutomobileCfg* row = core::Configures::automobile.Find(d->GetId() * 100 + lv);
        if (!row) break;
        if (row->maxPlace >= 14) {
            level = lv;
            break;
        }
    }
    d->GetModelTrackInfo()->SetLv(level);
    d->UpdateTrackLevel(level, true);
    // Occupied lots keep their vehicle. The others cycle through ids up to the level: in district
    // 11 at level 5, lot 7 gets 1100 + 1 + 2 = 1103.
    for (int lot = 0; lot < 14; ++lot)
        if (!d->GetModelTrackInfo()->CheckIfAutoExistAtPos(lot))
            field::VuvArIru::GetInstance()->AddNewAutomobile(d->GetId() * 100 + 1 + lot % level, core::AddAutomobileSrcType::Count, lot);
    // A lot without a vehicle is skipped, so fewer than 12 may start; the "running" counter shows
    // the actual number.
    for (int i = 0; i < 12; ++i)
        if (field::Plane* p = field::Main::GetInstance()->GetAutoByLotId(i)) p->BeginRun_RandomPos();
    if (auto* fx = field::TrackEffectManager::GetInstance()) {
        fx->ShowTrackEffect(core::Def::eTrackEffectType::coin, 3.0f);
        fx->ShowTrackEffect(core::Def::eTrackEffectType::speed, 2.0f);
    }
    if (auto* ui = core::UIManager::GetInstance()) ui->CloseAllPopupWindows(nullptr);
    for (int i = 0; i < 120; ++i) engine::Engine::Get().RunFrame(1.0 / 60);  // pools and caches warm
    return true;
}

void FullFieldFrame(benchmark::State& state, bool offscreen) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / (offscreen ? "loopline_bench_field_drawn" : "loopline_bench_field");
    if (!BootFullField(offscreen, dir)) {
        state.SkipWithError("no current track");
        return;
    }
    engine::IRenderBackend* be = engine::Engine::Get().Backend();
    for (auto _ : state) {
        engine::Engine::Get().RunFrame(1.0 / 60);
        // The headless frame loop draws only for a screenshot: draw this frame.
        if (offscreen && be) engine::Renderer::RenderFrame(*be);
    }
    // Read while the game is still up, because the count comes from the live map.
    state.counters["running"] = (double)world::MapManager::GetInstance()->GetCurDistrict()->GetCurRunningAutoNum();
    engine::Engine::Get().Shutdown();
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the benchmark.
    std::filesystem::remove_all(dir, ec);
}

void BM_FullFieldFrameLogic(benchmark::State& state) { FullFieldFrame(state, false); }
void BM_FullFieldFrameDrawn(benchmark::State& state) { FullFieldFrame(state, true); }

BENCHMARK(BM_FullFieldFrameLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullFieldFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

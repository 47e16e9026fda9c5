// Start-up cost of reading every shipped table and language text.
#include <benchmark/benchmark.h>

#include "core/config/Configures.h"
#include "engine/Files.h"
#include "engine/Log.h"

// Times two uses of the configuration tables: a complete Init in each iteration, and a single
// formatted text lookup repeated on tables that are already loaded.
static void BM_ConfiguresInit(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Files::SetAssetPath(LOOPLINE_ASSET_DIR);
    for (auto _ : state) {
        core::Configures::Init();
        benchmark::DoNotOptimize(core::Configures::automobile.size());
    }
    state.counters["rows"] = (double)(core::Configures::automobile.size() + core::Configures::track.size() +
                                      core::Configures::item.size());
}
BENCHMARK(BM_ConfiguresInit)->Unit(benchmark::kMillisecond);

static void BM_GetInfoFormatted(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Files::SetAssetPath(LOOPLINE_ASSET_DIR);
    // Loading once ahead of the loop keeps file reading out of the measured time, which then
    // covers the lookup and formatting alone.
    core::Configures::Init();
    for (auto _ : state) benchmark::DoNotOptimize(core::Configures::GetInfo(10033, 12, "abc"));
}
BENCHMARK(BM_GetInfoFormatted);

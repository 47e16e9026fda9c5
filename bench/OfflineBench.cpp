// Offline gain of a 30-day absence for every track of three planets, with 50
// multiplier end moments (coin and speed items ending one after another and an
// ad window), as the resume step computes it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/config/Configures.h"
#include "core/model/ItemInfo.h"
#include "core/model/Models.h"
#include "core/model/TrackInfo.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "world/Boosts.h"
#include "world/District.h"

namespace {

struct OfflineWorld {
    std::shared_ptr<engine::FakeWallClock> clock = std::make_shared<engine::FakeWallClock>(1767225600000LL, 0);
    std::vector<std::shared_ptr<core::TrackInfo>> rows;
    std::vector<std::unique_ptr<world::District>> tracks;
    core::DateTime start;

    OfflineWorld() {
        engine::Log::SetConsoleEnabled(false);
        engine::Files::SetAssetPath(LOOPLINE_ASSET_DIR);
        core::Configures::Init();
        engine::WallClock::Set(clock);
        start = core::DateTime::Now();
        auto& items = core::Models::GetInstance()->GetUserInfo()->GetItems();
        items.clear();
        // 49 item ends spread over the absence, plus each track's ad window end.
        const int ids[] = {140101, 160101, 190101, 170101};
        for (int i = 0; i < 49; ++i) {
            auto item = std::make_shared<core::ItemInfo>(ids[i % 4]);
            item->m_eState = core::ItemStaus::Working;
            item->m_nEndTime = start.AddSeconds((int64_t)(i + 1) * 50000);
            items.push_back(item);
        }
        for (const auto& [pid, planet] : core::Configures::planet) {
            for (int tid : planet.trackId) {
                auto row = std::make_shared<core::TrackInfo>(tid);
                row->SetLockState(false);
                for (int lot = 0; lot < 8; ++lot)
                    row->AddAutomobile(std::make_shared<core::AutomobileInfo>(tid * 100 + 1 + lot % 3, lot,
                                                                              core::AutomobileStatus::Running),
                                       core::AddAutomobileSrcType::Factory_Common);
                row->SetAdsStartTime(start);
                row->SetAdsEndTime(start.AddSeconds((int64_t)86400 * 3));
                auto track = std::make_unique<world::District>();
                track->SetId(tid);
                track->SetModelTrackInfo(row);
                track->SetLastTime(start);
                rows.push_back(row);
                tracks.push_back(std::move(track));
            }
        }
        clock->AdvanceSeconds(30.0 * 86400);
    }
    ~OfflineWorld() {
        core::Models::GetInstance()->GetUserInfo()->GetItems().clear();
        engine::WallClock::Set(nullptr);
    }
};

// As a player's resume computes it (no developer trace).
void BM_OfflineGain30DaysAllTracks(benchmark::State& state) {
    OfflineWorld w;
    for (auto _ : state) {
        double total = 0;
        world::Boosts::ItemMomentScope itemMoments;  // as the resume step settles all tracks
        for (auto& t : w.tracks) total += t->CalculateOfflineGain(w.start, nullptr);
        benchmark::DoNotOptimize(total);
    }
    state.counters["tracks"] = (double)w.tracks.size();
    state.counters["segments"] = (double)w.tracks.front()->GetTimeStamps().size();
}
BENCHMARK(BM_OfflineGain30DaysAllTracks)->Unit(benchmark::kMicrosecond);

// With the developer panel's trace written as well.
void BM_OfflineGain30DaysAllTracksWithTrace(benchmark::State& state) {
    OfflineWorld w;
    std::string desc;
    for (auto _ : state) {
        double total = 0;
        world::Boosts::ItemMomentScope itemMoments;
        for (auto& t : w.tracks) total += t->CalculateOfflineGain(w.start, desc);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_OfflineGain30DaysAllTracksWithTrace)->Unit(benchmark::kMicrosecond);

}  // namespace

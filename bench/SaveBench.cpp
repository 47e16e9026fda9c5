// The once-a-second save of a late-game model: build the document, encrypt it
// and write it (with the backup copy), and the parts of that step alone.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <memory>
#include <string>

#include "core/model/GameDataController.h"
#include "core/model/Models.h"
#include "core/model/VyUtils.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

// Every planet and track of the default save unlocked, 14 vehicles, workers,
// buy counts and energy locks per track, items and tasks.
void BuildLateGameModel() {
    static bool s_built = false;
    if (s_built) return;
    s_built = true;
    engine::Log::SetConsoleEnabled(false);
    char pattern[] = "/tmp/loopline_savebench_XXXXXX";
    const char* dir = ::mkdtemp(pattern);
    engine::Files::SetPersistentDataPath(dir ? dir : "/tmp");
    engine::Files::SetAssetPath(LOOPLINE_ASSET_DIR);
    std::optional<engine::Json> def =
        core::VyUtils::LoadJsonFromFileWithStreamingAssets("Config/config_default.json", false);
    core::Models* models = core::Models::GetInstance();
    models->InitWithJson(def ? *def : engine::Json::object());
    core::UserInfo& user = *models->GetUserInfo();
    user.SetCash(123456);
    for (auto& planet : user.GetBigMaps()) {
        planet->SetLockState(false);
        planet->SetGold(1.234567e45);
        for (auto& [trackId, track] : planet->GetTracks()) {
            track->SetLockState(false);
            track->SetLv(28);
            track->SetRebuild(3);
            track->SetTmpIncome(9.87654321e40);
            track->SetLastOnlineTime(core::VyUtils::Timestamp2DateTime(1767225600));
            for (int i = 0; i < 14; ++i) {
                int id = trackId * 100 + 14 + i;
                track->AddAutomobile(
                    std::make_shared<core::AutomobileInfo>(id, i, i % 2 ? core::AutomobileStatus::Running
                                                                        : core::AutomobileStatus::Idle),
                    core::AddAutomobileSrcType::Factory_Common);
                track->SetAutomobileBuyCountWithId(id, 40 + i);
            }
            for (int w = 0; w < 3; ++w) {
                auto worker = std::make_shared<core::WorkerInfo>();
                worker->m_nId = 100 + w;
                worker->m_fBuyPrice = 1.5e30;
                track->AddWorker(worker);
            }
            for (int k = 5; k <= 25; k += 5) {
                auto lock = std::make_shared<core::EnergyLockInfo>();
                lock->SetId(trackId * 100 + 1);
                lock->SetLv(k);
                lock->SetStatus(core::EnergyLockStatus::completed);
                track->GetEnergyLockInfos().Set(k, lock);
            }
        }
    }
    for (int i = 0; i < 20; ++i) user.AddItem(std::make_shared<core::ItemInfo>(1001 + i));
    for (int t : {101, 102, 103, 104}) user.GetTask(t);
    user.GetUFO().AddCount(250);
}

void BM_SaveTick(benchmark::State& state) {
    BuildLateGameModel();
    core::GameDataController* ctl = core::GameDataController::GetInstance();
    for (auto _ : state) {
        core::ModelInfoBase::SetDirty();
        benchmark::DoNotOptimize(ctl->SaveToFile(false));
    }
    state.SetLabel(std::to_string(engine::Files::ReadAll(ctl->GetSaveFilePath()).value_or("").size()) + " bytes");
}
BENCHMARK(BM_SaveTick)->Unit(benchmark::kMicrosecond);

void BM_SaveBuildDocument(benchmark::State& state) {
    BuildLateGameModel();
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::Dump(core::Models::GetInstance()->GetJsonData()));
}
BENCHMARK(BM_SaveBuildDocument)->Unit(benchmark::kMicrosecond);

void BM_SaveEncrypt(benchmark::State& state) {
    BuildLateGameModel();
    const std::string text = engine::json::Dump(core::Models::GetInstance()->GetJsonData());
    for (auto _ : state) benchmark::DoNotOptimize(core::VyUtils::AESEncrypt(text, core::VyUtils::ENCODE_KEY));
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
}
BENCHMARK(BM_SaveEncrypt)->Unit(benchmark::kMicrosecond);

void BM_LoadSave(benchmark::State& state) {
    BuildLateGameModel();
    core::GameDataController* ctl = core::GameDataController::GetInstance();
    ctl->SaveToFile(true);
    const std::string saved = engine::Files::ReadAll(ctl->GetSaveFilePath()).value_or("");
    for (auto _ : state) {
        benchmark::DoNotOptimize(ctl->LoadFromFile());
    }
    // Later benchmarks keep the late-game model.
    core::Models::GetInstance()->InitWithJson(*engine::json::Parse(
        *core::VyUtils::AESDecrypt(saved.substr(3), core::VyUtils::ENCODE_KEY)));
}
BENCHMARK(BM_LoadSave)->Unit(benchmark::kMicrosecond);

}  // namespace

// The once-a-second save of a late-game model: write its JSON text, encrypt it
// and write it (keeping the previous save as the backup), side by side with a
// yardstick doing the same encryption, Base64 and durable write directly with
// OpenSSL; load and save of saves ten and a hundred times larger; and the
// parts of the save step alone (the text written straight from the records
// beside the document built and dumped). The data folder is removed at exit.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/model/GameDataController.h"
#include "core/model/Models.h"
#include "core/model/VyUtils.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

// The benchmark's data folder, made on first use and removed at exit.
struct BenchFolder {
    std::string m_strPath;
    BenchFolder() {
        char pattern[] = "/tmp/loopline_savebench_XXXXXX";
        const char* dir = ::mkdtemp(pattern);
        m_strPath = dir ? dir : "";
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!m_strPath.empty()) std::filesystem::remove_all(m_strPath, ec);
    }
};
const std::string& Folder() {
    static BenchFolder s_folder;
    return s_folder.m_strPath;
}

int g_nBuiltScale = 0;

// Every planet and track of the default save unlocked, 14 vehicles, workers,
// buy counts and energy locks per track, items and tasks; a larger scale adds
// items and daily-task records until the save text is about `scale` times as
// long (arrays and keyed records both grow).
void BuildLateGameModel(int scale = 1) {
    if (g_nBuiltScale == scale) return;
    g_nBuiltScale = scale;
    engine::Log::SetConsoleEnabled(false);
    engine::Files::SetPersistentDataPath(Folder());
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
    if (scale <= 1) return;
    const size_t base = engine::json::Dump(models->GetJsonData()).size();
    auto grow = [&](int from, int n) {
        for (int i = from; i < from + n; ++i) {
            user.AddItem(std::make_shared<core::ItemInfo>(1001 + i % 20));
            user.GetTask(1000 + i);
        }
    };
    grow(0, 100);
    const size_t step = engine::json::Dump(models->GetJsonData()).size() - base;
    const int more = step ? (int)((double)base * (scale - 1) / (double)step * 100.0) - 100 : 0;
    if (more > 0) grow(100, more);
}

std::string SavedBytesLabel() {
    return std::to_string(engine::Files::ReadAll(core::GameDataController::GetInstance()->GetSaveFilePath())
                              .value_or("")
                              .size()) +
           " bytes";
}

// The yardstick: AES-128-CBC with PKCS#7, Base64 and a durable write of the
// same plaintext, directly with OpenSSL and POSIX calls.
bool YardstickWrite(const std::string& plain, const std::string& path) {
    static const unsigned char key[16] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::vector<unsigned char> cipher(plain.size() + 16);
    int n1 = 0, n2 = 0;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key, key);
    EVP_EncryptUpdate(ctx, cipher.data(), &n1, (const unsigned char*)plain.data(), (int)plain.size());
    EVP_EncryptFinal_ex(ctx, cipher.data() + n1, &n2);
    EVP_CIPHER_CTX_free(ctx);
    std::vector<unsigned char> b64(4 * ((size_t)(n1 + n2) + 2) / 3 + 4);
    int len = EVP_EncodeBlock(b64.data(), cipher.data(), n1 + n2);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, b64.data(), (size_t)len) == len && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }
}  // namespace

// The save tick and the yardstick in turn on the same plaintext: the time of
// each and their ratio (the time shown is the save tick's). The argument is
// the save's scale: 1 is the late-game save (48 KB), 100 one a hundred times
// larger (4.8 MB). Each starts with the save's text written from the records
// and stops once the file is on disk, as the yardstick does.
static void BM_SaveTickBesideYardstick(benchmark::State& state) {
    BuildLateGameModel((int)state.range(0));
    core::GameDataController* ctl = core::GameDataController::GetInstance();
    const std::string plain = engine::json::Dump(core::Models::GetInstance()->GetJsonData());
    const std::string yardPath = engine::Files::DataFile("/yardstick.txt");
    double save = 0, yard = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        core::ModelInfoBase::SetDirty();
        benchmark::DoNotOptimize(ctl->SaveToFile(false));
        auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(YardstickWrite(plain, yardPath));
        auto t2 = std::chrono::steady_clock::now();
        save += Seconds(t1 - t0);
        yard += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    const double n = (double)state.iterations();
    state.counters["save_us"] = save / n * 1e6;
    state.counters["yardstick_us"] = yard / n * 1e6;
    state.counters["ratio"] = yard > 0 ? save / yard : 0;
    state.SetLabel(SavedBytesLabel());
}
BENCHMARK(BM_SaveTickBesideYardstick)->Arg(1)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Save and load of the late-game save and of one ten and a hundred times
// larger, in turn in one run: each size's fastest round (the disk flush makes
// single saves noisy) and its ratio to the first size's.
static void BM_SaveAndLoadGrowth(benchmark::State& state) {
    core::GameDataController* ctl = core::GameDataController::GetInstance();
    const int scales[] = {1, 10, 100};
    double save[3] = {}, load[3] = {};
    size_t bytes[3] = {};
    int rounds = 0;
    for (auto _ : state) {
        for (int k = 0; k < 3; ++k) {
            g_nBuiltScale = 0;
            BuildLateGameModel(scales[k]);
            ::sync();  // earlier writes are flushed outside the timed save
            auto t0 = std::chrono::steady_clock::now();
            core::ModelInfoBase::SetDirty();
            ctl->SaveToFile(false);
            auto t1 = std::chrono::steady_clock::now();
            ctl->LoadFromFile();
            auto t2 = std::chrono::steady_clock::now();
            save[k] = rounds == 0 ? Seconds(t1 - t0) : std::min(save[k], Seconds(t1 - t0));
            load[k] = rounds == 0 ? Seconds(t2 - t1) : std::min(load[k], Seconds(t2 - t1));
            bytes[k] = engine::Files::ReadAll(ctl->GetSaveFilePath()).value_or("").size();
        }
        ++rounds;
    }
    for (int k = 0; k < 3; ++k) {
        const std::string s = std::to_string(scales[k]);
        state.counters["bytes_x" + s] = (double)bytes[k];
        state.counters["save_ms_x" + s] = save[k] * 1e3;
        state.counters["load_ms_x" + s] = load[k] * 1e3;
        if (k > 0) {
            state.counters["save_ratio_x" + s] = save[0] > 0 ? save[k] / save[0] : 0;
            state.counters["load_ratio_x" + s] = load[0] > 0 ? load[k] / load[0] : 0;
            state.counters["size_ratio_x" + s] = bytes[0] ? (double)bytes[k] / (double)bytes[0] : 0;
        }
    }
    g_nBuiltScale = 0;
    BuildLateGameModel(1);
}
BENCHMARK(BM_SaveAndLoadGrowth)->Unit(benchmark::kMillisecond)->Iterations(3);

namespace {

void BM_SaveTick(benchmark::State& state) {
    BuildLateGameModel();
    core::GameDataController* ctl = core::GameDataController::GetInstance();
    for (auto _ : state) {
        core::ModelInfoBase::SetDirty();
        benchmark::DoNotOptimize(ctl->SaveToFile(false));
    }
    state.SetLabel(SavedBytesLabel());
}
BENCHMARK(BM_SaveTick)->Unit(benchmark::kMicrosecond);

void BM_SaveBuildDocument(benchmark::State& state) {
    BuildLateGameModel();
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::Dump(core::Models::GetInstance()->GetJsonData()));
}
BENCHMARK(BM_SaveBuildDocument)->Unit(benchmark::kMicrosecond);

// The same text written straight from the records, as the save does.
void BM_SaveWriteText(benchmark::State& state) {
    BuildLateGameModel();
    for (auto _ : state) benchmark::DoNotOptimize(core::Models::GetInstance()->GetJsonText());
    state.SetLabel(std::to_string(core::Models::GetInstance()->GetJsonText().size()) + " bytes");
}
BENCHMARK(BM_SaveWriteText)->Unit(benchmark::kMicrosecond);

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

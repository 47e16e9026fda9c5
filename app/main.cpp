// The loopline executable: opens the window (or runs headless), boots the
// game through the boot scene and runs it until it is closed.
#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include <malloc.h>
#include <unistd.h>

#include "core/config/AssetReader.h"
#include "core/config/Configures.h"
#include "core/model/GameDataController.h"
#include "engine/Crypto.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Report.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/UI.h"
#include "game/GameScenes.h"
#include "game/InputScript.h"

namespace {

std::atomic<bool> g_bSignalQuit{false};
// Set until the main scene has been built and started. Until then nothing
// has changed since the files were read and no save has been written (the
// first comes a second after the start at the earliest), so a signal then
// ends the process at once, however long a large save takes to read.
std::atomic<bool> g_bStarting{false};

void OnSignal(int) {
    if (g_bStarting) _exit(0);
    g_bSignalQuit = true;
}

const char* kUsage =
    "usage: loopline [--headless] [--seconds S] [--start-time UNIX] [--data-dir DIR] [--assets DIR]\n"
    "                [--input FILE] [--screenshot FILE.png] [--report FILE|-] [--seed N]\n"
    "                [--renderer auto|gpu|software]\n";

struct Options {
    bool m_bHeadless = false;
    std::optional<double> m_dSeconds;
    std::optional<long long> m_nStartTime;
    std::optional<unsigned long long> m_nSeed;
    engine::WindowRenderer m_eRenderer = engine::WindowRenderer::Auto;
    std::string m_strDataDir, m_strAssets, m_strInput, m_strScreenshot, m_strReport;
};

int Usage(const std::string& why) {
    std::cerr << "loopline: " << why << "\n" << kUsage;
    return 2;
}

// Whole-text number readers for option values: the entire value must be the
// number (an empty value or trailing characters are refused).
bool WholeDouble(const std::string& v, double& out) {
    if (v.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(v.c_str(), &end);
    return end == v.c_str() + v.size() && errno != ERANGE && std::isfinite(out);
}

bool WholeInt64(const std::string& v, long long& out) {
    if (v.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(v.c_str(), &end, 10);
    return end == v.c_str() + v.size() && errno != ERANGE;
}

// Input files are checked whole before the run; one this large is no script.
constexpr uintmax_t kMaxInputBytes = 32u << 20;

std::string DefaultAssets(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::weakly_canonical(fs::path(argv0), ec);
    std::vector<fs::path> candidates = {"assets", exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"};
#ifdef LOOPLINE_SOURCE_ASSETS
    candidates.push_back(LOOPLINE_SOURCE_ASSETS);
#endif
    for (auto& c : candidates)
        if (fs::is_directory(c / "Config", ec)) return c.string();
    return "assets";
}

}  // namespace

int main(int argc, char** argv) {
    // The heaps grow a megabyte at a time rather than a page: the worker
    // threads' heaps would otherwise be widened by one system call a page.
    mallopt(M_TOP_PAD, 1 << 20);
    Options opt;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option's value; an empty one (--data-dir "") is refused like a
        // missing one rather than taken for the default.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return !out.empty();
        };
        std::string v;
        if (a == "--headless") {
            opt.m_bHeadless = true;
        } else if (a == "--seconds") {
            if (!value(v)) return Usage("--seconds needs a value");
            double s = 0;
            if (!WholeDouble(v, s) || !(s >= 0) || s > 1e9) return Usage("--seconds needs a number of seconds >= 0");
            opt.m_dSeconds = s;
        } else if (a == "--start-time") {
            if (!value(v)) return Usage("--start-time needs a value");
            long long t = 0;
            if (!WholeInt64(v, t) || t < 0 || t > 32503680000LL) return Usage("--start-time needs Unix seconds");
            opt.m_nStartTime = t;
        } else if (a == "--seed") {
            if (!value(v)) return Usage("--seed needs a value");
            char* end = nullptr;
            errno = 0;
            unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            if (v[0] == '-' || end != v.c_str() + v.size() || errno == ERANGE)
                return Usage("--seed needs a whole number >= 0");
            opt.m_nSeed = n;
        } else if (a == "--renderer") {
            if (!value(v) || !engine::ParseWindowRenderer(v, opt.m_eRenderer))
                return Usage("--renderer needs auto, gpu or software");
        } else if (a == "--data-dir") {
            if (!value(opt.m_strDataDir)) return Usage("--data-dir needs a folder");
        } else if (a == "--assets") {
            if (!value(opt.m_strAssets)) return Usage("--assets needs a folder");
        } else if (a == "--input") {
            if (!value(opt.m_strInput)) return Usage("--input needs a file");
        } else if (a == "--screenshot") {
            if (!value(opt.m_strScreenshot)) return Usage("--screenshot needs a file");
        } else if (a == "--report") {
            if (!value(opt.m_strReport)) return Usage("--report needs a file or -");
        } else if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else {
            return Usage("unknown option " + a);
        }
    }

    // Folders.
    std::string assets = opt.m_strAssets.empty() ? DefaultAssets(argv[0]) : opt.m_strAssets;
    {
        std::error_code ec;
        if (!std::filesystem::is_directory(assets, ec) || ::access(assets.c_str(), R_OK | X_OK) != 0) {
            std::cerr << "loopline: the asset folder cannot be read: " << assets << "\n";
            return 1;
        }
    }
    // Every table, the default save and the texts must be there: a game
    // started without them would build an empty model (and must not save it).
    for (const std::string& rel : core::Configures::AssetFiles()) {
        if (!engine::Files::Exists(engine::Files::Join(assets, rel))) {
            std::cerr << "loopline: the asset folder is incomplete: " << rel << " is missing in " << assets << "\n";
            return 1;
        }
    }
    std::string data = opt.m_strDataDir.empty() ? engine::Files::DefaultPersistentDataPath() : opt.m_strDataDir;
    if (!engine::Files::EnsureFolder(data) || !engine::Files::IsWritableFolder(data)) {
        std::cerr << "loopline: the data folder cannot be written: " << data << "\n";
        return 1;
    }
    engine::Files::SetAssetPath(assets);
    engine::Files::SetPersistentDataPath(data);
    // Writes killed mid-way leave their temporary files behind.
    engine::Files::RemoveStaleTempFiles(data);

    std::optional<game::InputScript> script;
    if (!opt.m_strInput.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(opt.m_strInput, ec)) {
            std::cerr << "loopline: cannot read input file " << opt.m_strInput << ": "
                      << (std::filesystem::is_directory(opt.m_strInput, ec) ? "it is a folder" : "no such file") << "\n";
            return 1;
        }
        const uintmax_t size = std::filesystem::file_size(opt.m_strInput, ec);
        if (ec || size > kMaxInputBytes) {
            std::cerr << "loopline: cannot read input file " << opt.m_strInput << ": larger than "
                      << (kMaxInputBytes >> 20) << " MiB\n";
            return 1;
        }
        auto text = engine::Files::ReadAll(opt.m_strInput);
        if (!text) {
            std::cerr << "loopline: cannot read input file " << opt.m_strInput << "\n";
            return 1;
        }
        std::string err;
        script = game::InputScript::Parse(*text, err);
        if (!script) {
            std::cerr << "loopline: " << opt.m_strInput << ": " << err << "\n";
            return 1;
        }
    }
    if (opt.m_nStartTime && !opt.m_bHeadless)
        engine::Log::Warning("--start-time applies to headless runs only; using the system clock");

    // One seeded generator behind every random draw makes a run repeatable;
    // without --seed it seeds itself from the clock.
    if (opt.m_nSeed) engine::Random::Seed(*opt.m_nSeed);

    // In a window the tables, texts and default save are read and parsed on
    // worker threads while the engine opens the window and the boot scene
    // runs; the main scene takes them parsed. A headless run has no window to
    // wait for, so the threads would overlap almost nothing and only add
    // their own start, heaps and page faults (a tenth of the start's CPU
    // time): there the main scene reads the files itself, in the same order.
    if (!opt.m_bHeadless) core::AssetReader::Prefetch(core::Configures::AssetFiles(), 2);

    engine::EngineConfig cfg;
    cfg.m_eMode = opt.m_bHeadless ? engine::EngineConfig::Mode::Headless : engine::EngineConfig::Mode::Window;
    if (opt.m_nStartTime) cfg.m_nStartUnixMs = *opt.m_nStartTime * 1000LL;
    cfg.m_eRenderer = opt.m_eRenderer;
    // A laptop suspended with the game open comes back as a pause and a resume:
    // the absence is paid as offline gain, as on a phone sent to the background.
    cfg.m_dStallPauseSeconds = 30;
    if (engine::Resources::SpriteFileExists("Res/Common/app_icon"))
        cfg.m_strIconFile = engine::Resources::SpriteFile("Res/Common/app_icon");
    engine::Engine& eng = engine::Engine::Get();
    if (!eng.Init(cfg)) {
        core::AssetReader::DropPrefetched();
        std::cerr << "loopline: the window could not be opened (try --headless)\n";
        return 1;
    }
    // The cipher's one-time set-up, ahead of the save's decryption.
    engine::crypto::WarmUpInBackground();

    g_bStarting = true;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    game::RegisterScenes();
    engine::SceneManager::LoadSceneNow("SceneManager");

    // Every visible button a tap would reach, for scripted checks (`T press PATH`).
    engine::Report::Add("buttons", [](engine::Json& r) {
        engine::Json list = engine::Json::array();
        for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons())
            list.push_back({{"path", b.m_strPath}, {"x", std::round(b.m_vCentre.x * 10) / 10},
                            {"y", std::round(b.m_vCentre.y * 10) / 10}});
        r["buttons"] = std::move(list);
    });
    // Every text the player can read, with its place, so checks read what the
    // player reads instead of guessing from pixels.
    engine::Report::Add("texts", [](engine::Json& r) {
        engine::Json list = engine::Json::array();
        // "fits" is false when the drawn text is cut, spills out of its
        // frame or the frame's parent, or overlaps an icon beside it; "fault"
        // then says which.
        for (const engine::TextSpot& t : engine::EventSystem::VisibleTexts()) {
            engine::Json e = {{"path", t.m_strPath}, {"text", t.m_strText}, {"x", std::round(t.m_vCentre.x * 10) / 10},
                              {"y", std::round(t.m_vCentre.y * 10) / 10}, {"fits", t.m_bFits}};
            if (!t.m_bFits) e["fault"] = t.m_strFault;
            list.push_back(std::move(e));
        }
        r["texts"] = std::move(list);
    });

    int rc = 0;
    double elapsed = 0;
    int startedFrames = 0;
    while (!eng.QuitRequested()) {
        if (script) {
            script->Feed(elapsed);
            if (!script->Failure().empty()) {
                std::cerr << "loopline: " << opt.m_strInput << ": " << script->Failure() << "\n";
                rc = 1;
                break;
            }
        }
        if (g_bSignalQuit) engine::Input::FeedQuit();
        eng.RunFrame();
        // The main scene's start steps run on the frame after it is built.
        if (g_bStarting) {
            const engine::Scene* scene = engine::SceneManager::ActiveScene();
            if (scene && scene->Name() != "SceneManager" && ++startedFrames >= 2) g_bStarting = false;
        }
        if (core::GameDataController::GetInstance()->ModelMissing()) {
            // A table could not be read: nothing is saved, the run ends.
            std::cerr << "loopline: the asset folder is incomplete: no save could be loaded and "
                      << core::GameDataController::DEFAULT_SAVE << " cannot be read\n";
            eng.Shutdown();
            return 1;
        }
        // Run time, not game time: a paused game stands still while the run
        // (and a script's clock) goes on, so `5 pause` / `305 resume` ends.
        elapsed = eng.RunSeconds();
        if (opt.m_dSeconds && elapsed + 1e-9 >= *opt.m_dSeconds) break;
    }

    // Every way out goes through the same quit notice (the game saves there).
    eng.SendApplicationQuit();
    // A run whose last save failed has lost what changed since the last good
    // one: it does not end as a success.
    if (core::GameDataController* gdc = core::GameDataController::GetInstance(); gdc->LastSaveFailed()) {
        std::cerr << "loopline: the game could not be saved: " << gdc->LastSaveError() << "\n";
        rc = 1;
    }

    if (!opt.m_strScreenshot.empty() && !eng.SaveScreenshot(opt.m_strScreenshot)) {
        std::cerr << "loopline: the screenshot could not be written: " << opt.m_strScreenshot << "\n";
        rc = 1;
    }
    if (!opt.m_strReport.empty()) {
        std::string text = engine::json::DumpPretty(engine::Report::Build()) + "\n";
        if (opt.m_strReport == "-") {
            std::cout << text << std::flush;
        } else if (!engine::Files::WriteAllAtomic(opt.m_strReport, text)) {
            std::cerr << "loopline: the report could not be written: " << opt.m_strReport << "\n";
            rc = 1;
        }
    }
    eng.Shutdown();
#if !defined(__SANITIZE_ADDRESS__)
    // Everything that writes has finished above (the quit save and its
    // background writer, the report, the logs, the screenshot): the process
    // ends here without running the destructors of the tables and caches in
    // static storage, whose memory the system takes back at once; freeing it
    // piece by piece was a twentieth of the start's CPU time. (Sanitizer
    // builds end normally, so the leak check runs.)
    engine::Log::Flush();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(rc);
#endif
    return rc;
}

/*
 * Puts the process-wide engine into a known state for one test and drives it frame by frame. The
 * Harness constructor picks a data folder, points files, preferences and settings at it and only
 * then starts the engine, because later steps read what earlier ones set. Input helpers feed one
 * event and run one frame, so the code under test sees events in separate frames. The destructor
 * shuts the engine down before it deletes a folder of its own. Temporary folder names carry the
 * process id, which lets a later process tell abandoned folders from ones in use.
 */
#include "harness/Harness.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <signal.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
// The harness is built once per kind of test (tests/CMakeLists.txt): over the
// engine alone, over the core, and over the whole game.
#if LOOPLINE_HARNESS_CORE
#include "core/boot/Controllers.h"
#include "core/services/SettingsController.h"
#endif
#if LOOPLINE_HARNESS_GAME
#include "game/GameScenes.h"
#include "core/model/VyUtils.h"
#include "tutorial/TutorialScene.h"
#endif

namespace testing_support {

namespace fs = std::filesystem;

namespace {
// MakeTempDir builds names from this prefix and the sweep matches on it, so both must keep using
// the same constant.
constexpr const char* kTempPrefix = "loopline_test_";

}  // namespace

int RemoveTempFoldersOfEndedProcesses() {
    const fs::path base = fs::temp_directory_path();
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kTempPrefix, 0) != 0) continue;
        const std::string rest = name.substr(std::string(kTempPrefix).size());
        // Accepts only digits followed by an underscore: "1234_567" has its first non-digit at
        // index 4, which is also the separator, so it passes, while "12a_5" is skipped.
        const size_t sep = rest.find('_');
        if (sep == std::string::npos || sep == 0 || rest.find_first_not_of("0123456789") != sep) continue;
        const long pid = std::strtol(rest.c_str(), nullptr, 10);
        // Signal 0 delivers nothing and only tests whether the process exists. A folder goes only
        // on ESRCH; a failure such as EPERM means the process is there but belongs to someone
        // else. errno is meaningful only because kill has just failed.
        if (pid <= 0 || pid == (long)::getpid() || ::kill((pid_t)pid, 0) == 0 || errno != ESRCH) continue;
        std::error_code rm;
        if (fs::remove_all(it->path(), rm) > 0) ++removed;
    }
    return removed;
}

static std::string MakeTempDir() {
    static bool s_bSwept = false;
    fs::path base = fs::temp_directory_path();
    // Sweeps once per process, however many folders it makes.
    if (!s_bSwept) {
        s_bSwept = true;
        RemoveTempFoldersOfEndedProcesses();
    }
    std::random_device rd;
    const std::string prefix = kTempPrefix + std::to_string(::getpid()) + "_";
    for (int i = 0; i < 100; ++i) {
        fs::path p = base / (prefix + std::to_string(rd()) + std::to_string(i));
        std::error_code ec;
        // create_directory returns false for a name that already exists, so a collision moves on
        // to the next try and two callers never share a folder.
        if (fs::create_directory(p, ec)) return p.string();
    }
    return (base / (prefix + "0")).string();
}

TempDir::TempDir() : m_strPath(MakeTempDir()) {}
TempDir::~TempDir() {
    if (m_bKeep) return;
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(m_strPath, ec);
}
std::string TempDir::File(const std::string& rel) const { return engine::Files::Join(m_strPath, rel); }

Harness::Harness(HarnessOptions opt) : m_opt(std::move(opt)) {
    // Capture starts before anything else so that messages from the setup below are caught too.
    m_pLog = std::make_unique<engine::LogCapture>();
    engine::Log::SetConsoleEnabled(false);
    if (m_opt.m_strDataDir.empty()) {
        m_strDataDir = MakeTempDir();
        m_bOwnDir = true;
    } else {
        m_strDataDir = m_opt.m_strDataDir;
    }
    engine::Files::SetPersistentDataPath(m_strDataDir);
    engine::Files::SetAssetPath(m_opt.m_strAssets);
#if LOOPLINE_HARNESS_GAME
    // A save already in the folder wins, so a second Harness on the same folder continues from
    // what the first one left.
    if (m_opt.m_bReturningPlayer && !fs::exists(engine::Files::Join(m_strDataDir, "vy.d0")))
        WriteReturningPlayerSave(m_strDataDir, m_opt.m_strAssets);
#endif
    engine::Preferences::Reload();
#if LOOPLINE_HARNESS_CORE
    // The process-wide settings belong to the previous data folder.
    core::Controllers::settings().Reset();
#endif
    engine::EngineConfig cfg;
    cfg.m_eMode = engine::EngineConfig::Mode::Headless;
    cfg.m_nStartUnixMs = m_opt.m_nStartUnixMs;
    cfg.m_bOffscreen = m_opt.m_bOffscreen;
    cfg.m_dStallPauseSeconds = m_opt.m_dStallPauseSeconds;
    engine::Engine::Get().Init(cfg);
    // A zero offset keeps local times the same on every machine. The fake clock is fetched after
    // Init, which sets up the headless mode.
    engine::Engine::Get().FakeClock()->SetUtcOffsetSeconds(0);
#if LOOPLINE_HARNESS_GAME
    // The game's scenes, and the layers connected (game/Wiring.h).
    if (m_opt.m_bRegisterGameScenes) game::RegisterScenes();
#endif
}

Harness::~Harness() {
    // The log capture is a member and outlives this body, so shutdown messages can still be
    // captured.
    engine::Engine::Get().Shutdown();
    engine::Preferences::Reload();
    if (m_bOwnDir) {
        std::error_code ec;
        fs::remove_all(m_strDataDir, ec);
    }
}

bool Harness::Boot(const std::string& scene) { return engine::SceneManager::LoadSceneNow(scene); }

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Get().RunFrame(1.0 / 60.0);
}

// Rounds to the nearest frame: 0.03 s gives 1.8 + 0.5 = 2.3, so 2 frames; under half a frame runs
// none.
void Harness::StepSeconds(double seconds) { Step((int)(seconds * 60.0 + 0.5)); }

void Harness::Press(engine::Vec2 p) {
    engine::Input::FeedPointerDown(p);
    Step();
}
void Harness::Move(engine::Vec2 p) {
    engine::Input::FeedPointerMove(p);
    Step();
}
void Harness::Release(engine::Vec2 p) {
    engine::Input::FeedPointerUp(p);
    Step();
}
void Harness::Tap(engine::Vec2 p) {
    Press(p);
    Release(p);
}
// Takes frames + 2 frames in all, 12 by default. Moves start at i = 1 because the press already
// stands at a, and the last one lands on b before the release.
void Harness::Drag(engine::Vec2 a, engine::Vec2 b, int frames) {
    Press(a);
    for (int i = 1; i <= frames; ++i) Move(engine::Vec2::Lerp(a, b, (float)i / frames));
    Release(b);
}
void Harness::KeyBack() {
    engine::Input::FeedKeyDown(engine::Key::Escape);
    Step();
    engine::Input::FeedKeyUp(engine::Key::Escape);
    Step();
}
// Pause, Resume and Quit send their notice without running a frame; call Step to see later
// effects.
void Harness::Pause() { engine::Engine::Get().SendApplicationPause(true); }
void Harness::Resume() { engine::Engine::Get().SendApplicationPause(false); }
void Harness::Quit() { engine::Engine::Get().SendApplicationQuit(); }

engine::FakeWallClock& Harness::Clock() { return *engine::Engine::Get().FakeClock(); }

std::string Harness::DataFile(const std::string& rel) const { return engine::Files::Join(m_strDataDir, rel); }

std::string Harness::SceneName() const { return engine::SceneManager::ActiveScene()->Name(); }

#if LOOPLINE_HARNESS_GAME
void MarkTutorialsDone(engine::Json& saveDoc) {
    // A document that is not an object is left alone; a missing or mistyped "user" or "guide" is
    // replaced by an empty object.
    if (!saveDoc.is_object()) return;
    engine::Json& user = saveDoc["user"];
    if (!user.is_object()) user = engine::Json::object();
    engine::Json& guide = user["guide"];
    if (!guide.is_object()) guide = engine::Json::object();
    const engine::Json done = tutorial::FinishedGuideRecord();
    // Merges key by key, so other entries of the guide record survive.
    for (auto it = done.begin(); it != done.end(); ++it) guide[it.key()] = it.value();
}

bool WriteReturningPlayerSave(const std::string& dataDir, const std::string& assets) {
    auto text = engine::Files::ReadAll(engine::Files::Join(assets, "Config/config_default.json"));
    // A default config that is missing or does not parse returns false before anything is written.
    if (!text) return false;
    std::optional<engine::Json> doc = engine::json::Parse(*text);
    if (!doc) return false;
    MarkTutorialsDone(*doc);
    return core::VyUtils::SaveJsonToFile(*doc, engine::Files::Join(dataDir, "vy.d0"), true);
}
#endif

}  // namespace testing_support

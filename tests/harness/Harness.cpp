#include "harness/Harness.h"

#include <filesystem>
#include <random>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "core/boot/Controllers.h"
#include "core/services/SettingsController.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "game/GameScenes.h"

namespace testing_support {

namespace fs = std::filesystem;

static std::string MakeTempDir() {
    std::random_device rd;
    fs::path base = fs::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        fs::path p = base / ("loopline_test_" + std::to_string(rd()) + std::to_string(i));
        std::error_code ec;
        if (fs::create_directory(p, ec)) return p.string();
    }
    return (base / "loopline_test").string();
}

TempDir::TempDir() : m_strPath(MakeTempDir()) {}
TempDir::~TempDir() {
    if (m_bKeep) return;
    std::error_code ec;
    fs::remove_all(m_strPath, ec);
}
std::string TempDir::File(const std::string& rel) const { return engine::Files::Join(m_strPath, rel); }

Harness::Harness(HarnessOptions opt) : m_opt(std::move(opt)) {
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
    engine::Preferences::Reload();
    // The process-wide settings belong to the previous data folder.
    core::Controllers::settings().Reset();
    engine::EngineConfig cfg;
    cfg.m_eMode = engine::EngineConfig::Mode::Headless;
    cfg.m_nStartUnixMs = m_opt.m_nStartUnixMs;
    cfg.m_bOffscreen = m_opt.m_bOffscreen;
    cfg.m_dStallPauseSeconds = m_opt.m_dStallPauseSeconds;
    engine::Engine::Get().Init(cfg);
    engine::Engine::Get().FakeClock()->SetUtcOffsetSeconds(0);
    if (m_opt.m_bRegisterGameScenes) game::RegisterScenes();
}

Harness::~Harness() {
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
void Harness::Pause() { engine::Engine::Get().SendApplicationPause(true); }
void Harness::Resume() { engine::Engine::Get().SendApplicationPause(false); }
void Harness::Quit() { engine::Engine::Get().SendApplicationQuit(); }

engine::FakeWallClock& Harness::Clock() { return *engine::Engine::Get().FakeClock(); }

std::string Harness::DataFile(const std::string& rel) const { return engine::Files::Join(m_strDataDir, rel); }

std::string Harness::SceneName() const { return engine::SceneManager::ActiveScene()->Name(); }

}  // namespace testing_support

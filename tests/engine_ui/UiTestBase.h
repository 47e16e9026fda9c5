/*
 * Boots a headless engine around each UI test and drives it by simulated frames. SetUp leaves one
 * empty scene loaded, the pointer helpers feed input and then run a frame so that it is processed,
 * and TearDown unloads the scenes before the engine shuts down. The engine, its input and its
 * scene registry are reached through globals, so a fixture that overrides SetUp or TearDown has to
 * call these versions too.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/UI.h"
#include "harness/Harness.h"

// Headless engine with an empty scene; offscreen = true gives a software
// renderer for pixel checks.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override { Boot(false); }
    void Boot(bool offscreen) {
        engine::Log::SetConsoleEnabled(false);
        engine::EngineConfig cfg;
        cfg.m_eMode = engine::EngineConfig::Mode::Headless;
        cfg.m_nStartUnixMs = 1767225600000LL;
        cfg.m_bOffscreen = offscreen;
        cfg.m_bAudio = false;
        engine::Engine::Get().Init(cfg);
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::Register("Empty", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneNow("Empty");
    }
    void TearDown() override {
        engine::SceneManager::UnloadAll();
        engine::Engine::Get().Shutdown();
        engine::SceneManager::ClearRegistry();
        m_pTempDir.reset();
    }
    void Frames(int n = 1) {
        // The step is fixed, so Frames(30) advances half a simulated second however long it really
        // takes; zero or less runs nothing.
        for (int i = 0; i < n; ++i) engine::Engine::Get().RunFrame(1.0 / 60.0);
    }
    void Press(engine::Vec2 p) {
        engine::Input::FeedPointerMove(p);
        engine::Input::FeedPointerDown(p);
        Frames();
    }
    void MoveTo(engine::Vec2 p) {
        engine::Input::FeedPointerMove(p);
        Frames();
    }
    void Release(engine::Vec2 p) {
        engine::Input::FeedPointerUp(p);
        Frames();
    }
    void Tap(engine::Vec2 p) {
        // Press and release fall in separate frames, so one Tap costs two.
        Press(p);
        Release(p);
    }
    // A folder of this test's own, removed when the test ends (passed or not).
    const std::string& TempDir() {
        // Made on first use; later calls in the same test return the same folder.
        if (!m_pTempDir) m_pTempDir = std::make_unique<testing_support::TempDir>();
        return m_pTempDir->Path();
    }

private:
    std::unique_ptr<testing_support::TempDir> m_pTempDir;
};

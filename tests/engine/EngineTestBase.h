/*
 * Starts an engine with console logging off at a fixed clock time before each test and shuts it
 * down afterwards, emptying the scene registry both times so that one test's scenes never reach
 * the next.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

// Plain headless engine for engine-level tests (no game scenes).
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        engine::EngineConfig cfg;
        cfg.m_eMode = engine::EngineConfig::Mode::Headless;
        cfg.m_nStartUnixMs = 1767225600000LL;
        engine::Engine::Get().Init(cfg);
        engine::SceneManager::ClearRegistry();
    }
    void TearDown() override {
        engine::Engine::Get().Shutdown();
        engine::SceneManager::ClearRegistry();
    }
    void Frames(int n = 1) {
        // Sixty frames feed one second.
        for (int i = 0; i < n; ++i) engine::Engine::Get().RunFrame(1.0 / 60.0);
    }
};

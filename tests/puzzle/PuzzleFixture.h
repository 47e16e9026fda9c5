#pragma once
// The puzzle scene booted headless on a fresh data folder, with helpers to
// reach its managers and to play a level through the board's input.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Screens.h"
#include "harness/Harness.h"
#include "puzzle/BoosterManager.h"
#include "puzzle/GameManager.h"
#include "puzzle/PlayingManager.h"
#include "puzzle/PuzzleScene.h"
#include "puzzle/PuzzleScreens.h"

namespace puzzle_test {

using testing_support::Harness;

class PuzzleFixture : public ::testing::Test {
protected:
    std::unique_ptr<Harness> m_h;

    // The puzzle's own scene on a headless engine (the layer's tests hold
    // nothing of the idle game above it).
    Harness& H() {
        if (!m_h) {
            m_h = std::make_unique<Harness>();
            engine::SceneManager::Register("Game", puzzle::BuildPuzzleScene);
            puzzle::RegisterPuzzleReport();
        }
        return *m_h;
    }
    // Boots "Game" and waits for the pack screen (the home screen hands over to it).
    void Boot() {
        ASSERT_TRUE(H().Boot("Game"));
        ASSERT_TRUE(H().StepUntil([] { return Screens() && Screens()->CurrentScreenId() == puzzle::kScreenPack; }, 120));
    }
    static engine::ScreenManager* Screens() { return engine::ScreenManager::GetInstance(); }
    static engine::PopupManager* Popups() { return engine::PopupManager::GetInstance(); }
    static puzzle::GameManager* GM() { return puzzle::GameManager::GetInstance(); }
    static puzzle::PlayingManager* Board() { return puzzle::PlayingManager::GetInstance(); }
    static puzzle::Level& LevelOf(int pack, int stage) { return GM()->AllLevels[pack][stage - 1]; }

    // Opens a level on the board screen as a tap on its tile does, and waits
    // for its input-on step.
    void Open(int pack, int stage) {
        GM()->SelectedGameMode(pack);
        if (Screens()->CurrentScreenId() != puzzle::kScreenGame) Screens()->Show(puzzle::kScreenGame, true);
        GM()->CurrentLevel = &LevelOf(pack, stage);
        GM()->PlayGame();
        ASSERT_TRUE(H().StepUntil([] { return Board()->Rules().InputAllowed(); }, 600));
    }
    // A win of the current level with m moves, as the board's win step gives it.
    void WinWith(int moves) {
        GM()->move = moves;
        GM()->WinGame();
    }
    // Drags a block of the board by `by` cells along its axis over half a second.
    void DragBlock(int block, int by) {
        const auto& b = Board()->Rules().Blocks()[block];
        const engine::Vec2 from = Board()->CellToScreen(b.pos.x, b.pos.y);
        const engine::Vec2 to = Board()->CellToScreen(b.pos.x + (b.cell.horizontal ? by : 0),
                                                      b.pos.y + (b.cell.horizontal ? 0 : by));
        H().Drag(from, to, 30);
        H().Step(3);
    }
};

}  // namespace puzzle_test

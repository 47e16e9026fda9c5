// The puzzle's back key, popup by popup and screen by screen, until the home
// screen's back returns to the idle game (the whole game, so with the app's
// tests).
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "puzzle/PuzzleFixture.h"
#include "puzzle/PuzzlePopups.h"

namespace {

using namespace puzzle;
using puzzle_test::PuzzleFixture;

class ScreensTest : public PuzzleFixture {};

TEST_F(ScreensTest, TheBackKeyGoesBackAndOnTheHomeScreenReturnsToTheIdleGame) {
    Boot();
    Screens()->Show(kScreenLevels, true);
    Open(0, 1);
    Popups()->Show(kPopupPause);
    H().KeyBack();
    EXPECT_FALSE(Popups()->IsShowing(kPopupPause)) << "a popup closes first";
    EXPECT_FALSE(Board()->Rules().IsPause());
    EXPECT_EQ(Screens()->CurrentScreenId(), kScreenGame);
    Popups()->Show(kPopupWin, engine::Json::array({3, 2, 2}));
    H().KeyBack();
    EXPECT_FALSE(Popups()->IsShowing(kPopupWin));
    EXPECT_EQ(Screens()->CurrentScreenId(), kScreenLevels) << "the win popup leads back to the levels";
    H().KeyBack();
    EXPECT_EQ(Screens()->CurrentScreenId(), kScreenPack);
    H().KeyBack();
    EXPECT_EQ(Screens()->CurrentScreenId(), kScreenMain);
    H().Logs().Clear();
    H().KeyBack();
    H().Step(2);
    EXPECT_EQ(H().SceneName(), "SceneManager") << "the idle game starts again, the application goes on";
    EXPECT_FALSE(engine::Engine::Get().QuitRequested());
    EXPECT_TRUE(H().Logs().Contains("ReturnMergeScreen"));
    EXPECT_TRUE(H().Logs().Texts(engine::LogLevel::Error).empty());
}

}  // namespace

// The puzzle's screens and popups: level pages and tiles, the win popup's
// stars, the sound switches, the camera fit and a level played through the
// board's input (the back key that returns to the idle game is with the
// app's tests: it needs the whole game).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "puzzle/CameraSize.h"
#include "puzzle/PuzzleFixture.h"
#include "puzzle/PuzzlePopups.h"
#include "puzzle/SoundManager.h"

namespace {

using namespace puzzle;
using puzzle_test::PuzzleFixture;

// Adds access to the level screen and a way to give pack 0 a chosen length, so the page tests do
// not depend on how many levels the pack files hold.
class ScreensTest : public PuzzleFixture {
protected:
    LevelScreen* Levels() { return dynamic_cast<LevelScreen*>(Screens()->Get(kScreenLevels)); }
    // Shows pack 0's level screen with the pack made `count` levels long
    // (copies of its first level) and `reached` as its reached level.
    void ShowPack0(int count, int reached) {
        std::vector<Level>& levels = GM()->AllLevels[0];
        // A copy, not a reference: clear() below destroys the element. It also ends every pointer
        // or reference into pack 0's levels taken earlier, so call this before holding one.
        const Level first = levels.front();
        levels.clear();
        for (int i = 1; i <= count; ++i) {
            Level l = first;
            // The copies would otherwise all carry the number of the first level. In pack 0 the
            // shown number equals the stage, as no pack comes before it.
            l.levelStage = l.levelShowStage = i;
            levels.push_back(l);
        }
        // Set in memory only, not in the preferences, so the next Boot starts again from the
        // stored value.
        GM()->gameModeInfors[0].currentLevel = reached;
        GM()->SelectedGameMode(0);
        Screens()->Show(kScreenLevels, true);
        H().Step(2);
    }
    engine::ScrollSnapRect* View() { return Levels()->scrollSnapRects[0].Get(); }
};

TEST_F(ScreensTest, TheLevelScreenOpensOnTheReachedLevelsPage) {
    // A page holds 15 levels, so the page is (reached - 1) / 15: level 15 gives 0 and level 16
    // gives 1. Level 46 would give 3, but 45 levels fill three pages, so it is held at the last
    // one, 2.
    const std::pair<int, int> cases[] = {{15, 0}, {16, 1}, {1, 0}, {46, 2}};
    for (auto [reached, page] : cases) {
        Boot();
        ShowPack0(45, reached);
        EXPECT_EQ(View()->CurrentPage(), page) << "reached " << reached;
        EXPECT_EQ(Levels()->pageText->GetText(), std::to_string(page + 1) + "/3");
    }
}

TEST_F(ScreensTest, ThreePageObjectsFollowTheSwipes) {
    Boot();
    ShowPack0(150, 1);
    // The list has one entry per page object, holding the page it shows. Page 1 sits in the third
    // object and page 2 in the second, so the entries are not in page order.
    EXPECT_EQ(Levels()->PagesShown(0), (std::vector<int>{0, 2, 1}));
    View()->LerpToPage(1);
    H().Step(30);
    // Page 1 needs pages 0, 1 and 2 around it, and these are already shown.
    EXPECT_EQ(Levels()->PagesShown(0), (std::vector<int>{0, 2, 1})) << "nothing moves";
    View()->LerpToPage(2);
    H().Step(30);
    // Page 2 needs pages 1, 2 and 3. Only the object of page 0 is free, so it alone is refilled
    // and the other two keep their places.
    EXPECT_EQ(Levels()->PagesShown(0), (std::vector<int>{3, 2, 1})) << "the object of page 0 moves to page 3";
    // The page object shows the levels of its page.
    auto* page = Levels()->levelPageContainers[0].pages[0].Get();
    ASSERT_NE(page, nullptr);
    // Page 3, counted from 0, starts after 3 * 15 levels, at stage 46.
    EXPECT_EQ(page->levels.front()->levelStage, 46);
    EXPECT_EQ(page->levels.size(), 15u);
}

// On the desktop the wheel over the level pages turns one page a turn, down
// to the next and up back, and never past the first or the last page.
TEST_F(ScreensTest, TheWheelOverTheLevelPagesTurnsOnePage) {
    Boot();
    ShowPack0(45, 1);
    ASSERT_EQ(View()->CurrentPage(), 0);
    auto* rt = View()->gameObject()->GetComponent<engine::RectTransform>();
    ASSERT_NE(rt, nullptr);
    const engine::Vec2 over = rt->ScreenRect().Center();
    auto wheel = [&](float dy) {
        // The pointer is moved first because the wheel acts on what lies under it. The 30 frames
        // let one turn finish before the next is fed.
        engine::Input::FeedPointerMove(over);
        engine::Input::FeedScroll({0, dy});
        H().Step(30);
    };
    wheel(-1);
    EXPECT_EQ(View()->CurrentPage(), 1);
    wheel(-1);
    // The third turn down has no page left: the pages run 0, 1, 2 and stay at 2.
    wheel(-1);
    EXPECT_EQ(View()->CurrentPage(), 2) << "the last page";
    wheel(1);
    EXPECT_EQ(View()->CurrentPage(), 1);
    engine::Input::FeedPointerMove({5, 5});  // away from the pages
    engine::Input::FeedScroll({0, 1});
    H().Step(30);
    // A turn up that reached the pages would have gone back to page 0, so staying on 1 shows that
    // the pointer's place decides.
    EXPECT_EQ(View()->CurrentPage(), 1);
}

TEST_F(ScreensTest, APackOfFewerThanThreePagesUsesOnlyItsSlots) {
    // An entry of -1 is an object left without a page. With 20 levels there are two pages, and the
    // second object, which would hold page 2, stays unused.
    const std::pair<int, std::vector<int>> cases[] = {{20, {0, -1, 1}}, {10, {0, -1, -1}}};
    for (const auto& [count, shown] : cases) {
        Boot();
        ShowPack0(count, 1);
        EXPECT_EQ(Levels()->PagesShown(0), shown) << count << " levels";
        View()->LerpToPage(1);
        H().Step(30);
        // The last page of a two-page pack shows its five levels.
        if (count == 20) {
            // Index 2 is right for the second page, as the third object holds page 1. It has the
            // 20 - 15 = 5 levels left over.
            EXPECT_EQ(Levels()->levelPageContainers[0].pages[2]->levels.size(), 5u);
        }
    }
}

TEST_F(ScreensTest, TilesShowLockedCurrentAndCompletedLevelsWithTheirStars) {
    H();
    // Written before Boot, since the levels take their stars and the reached level from the
    // preferences while loading. Reached level 3 makes tiles 0 and 1 completed, tile 2 current and
    // tile 3 locked.
    engine::Preferences::SetInt("Mode_0", 3);
    engine::Preferences::SetInt("Star_0_1", 2);
    engine::Preferences::SetInt("Star_0_2", 3);
    Boot();
    GM()->SelectedGameMode(0);
    Screens()->Show(kScreenLevels, true);
    H().Step(3);
    LevelPage* page = Levels()->levelPageContainers[0].pages[0].Get();
    ASSERT_NE(page, nullptr);
    auto tile = [&](int i) { return page->levelListItems[i].Get(); };
    EXPECT_TRUE(tile(0)->completed);
    EXPECT_TRUE(tile(2)->current);
    EXPECT_TRUE(tile(2)->highLightObj->ActiveSelf());
    EXPECT_TRUE(tile(3)->locked);
    EXPECT_TRUE(tile(3)->fadeObj->ActiveSelf());
    // Counts the lights by their sprite, since all the lights of a tile exist and only the picture
    // differs between lit and unlit.
    auto lit = [&](int i) {
        int n = 0;
        for (auto& s : tile(i)->starsLight) n += s->GetSprite()->m_strPath == "Res/Puzzle/star_on";
        return n;
    };
    EXPECT_EQ(lit(0), 2) << "two of three lights";
    EXPECT_EQ(lit(1), 3);
    // One less than the records, because the closing record at the end of the list is not a block.
    EXPECT_EQ(tile(0)->blockObjsInLevel.size(), LevelOf(0, 1).levelData.blockInfors.size() - 1)
        << "the thumbnail draws every placed block";
    // A locked tile ignores the tap; an open one starts its level.
    tile(3)->OnEventClicked();
    EXPECT_EQ(Screens()->CurrentScreenId(), kScreenLevels);
    tile(2)->OnEventClicked();
    EXPECT_EQ(Screens()->CurrentScreenId(), kScreenGame);
    EXPECT_EQ(GM()->CurrentLevel, &LevelOf(0, 3));
}

TEST_F(ScreensTest, ALockedPackRowShowsTheLockPopupWithTheStarsEarned) {
    Boot();
    auto* pack = dynamic_cast<PackScreen*>(Screens()->Get(kScreenPack));
    ASSERT_GE(pack->list.Rows().size(), 2u);
    auto* row = dynamic_cast<PackListItem*>(pack->list.Rows()[1]);
    EXPECT_TRUE(row->locked->ActiveSelf());
    row->OnEventClicked();
    H().Step(2);
    EXPECT_TRUE(Popups()->IsShowing(kPopupLock));
    EXPECT_EQ(PopupLock::GetInstance()->starHaveText->GetText(), "0");
    EXPECT_EQ(Screens()->CurrentScreenId(), kScreenPack);
}

TEST_F(ScreensTest, WinStarsAppearEvery035SecondsWithTheirSoundsLater) {
    Boot();
    Open(0, 1);
    // Read before the popup is shown, so the times below count from its opening. They are in game
    // time, which the harness steps.
    const double opened = engine::Time::GameTime();
    // The arguments are the stars, then the moves and the best moves, both 4 here.
    Popups()->Show(kPopupWin, engine::Json::array({3, 4, 4}));
    auto* win = Popups()->Get<PopupWin>(kPopupWin);
    // The last sound is due at 1.80 seconds, so 2.0 covers the whole sequence.
    H().StepSeconds(2.0);
    ASSERT_EQ(win->starShownAt.size(), 3u);
    ASSERT_EQ(win->starSoundAt.size(), 3u);
    // Star i appears at 0.35 * (i + 1) and sounds at 0.60 * (i + 1), so the sound falls further
    // behind with each star: by 0.25, 0.50 and 0.75 seconds.
    const double shown[] = {0.35, 0.70, 1.05}, sound[] = {0.60, 1.20, 1.80};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(win->starShownAt[i] - opened, shown[i], 0.02) << i;
        EXPECT_NEAR(win->starSoundAt[i] - opened, sound[i], 0.02) << i;
    }
    EXPECT_EQ(win->moveText->GetText(), "move:4");
    EXPECT_EQ(win->bestMoveText->GetText(), "best:4");
}

TEST_F(ScreensTest, TheMusicSwitchStartsFromItsPreference) {
    H();
    // The stored value is reversed from what its name suggests: 1 means the music is off and 0
    // means it is on.
    engine::Preferences::SetInt("Music", 1);
    Boot();
    SoundManager* s = SoundManager::GetInstance();
    EXPECT_EQ(s->MusicVolume(), 0.0f);
    // Sound effects have their own switch, so muting the music leaves them at full volume.
    EXPECT_EQ(s->SoundVolume(), 1.0f);
    ASSERT_FALSE(s->buttonMusic.empty());
    EXPECT_EQ(s->buttonMusic[0]->GetSprite()->m_strPath, s->musicOff);
    s->OnEventMusic();
    EXPECT_EQ(engine::Preferences::GetInt("Music"), 0);
    EXPECT_EQ(s->MusicVolume(), 0.5f);
    EXPECT_EQ(s->buttonMusic[0]->GetSprite()->m_strPath, s->musicOn);
}

TEST(PuzzleCamera, FitsPortraitScreensAsSetAndKeepsTheBoardWholeOnWideOnes) {
    const float s = 3.62f, base = 0.25f;
    // The size is half the height of the view. A height-to-width ratio of 1.78 gives 0.25 + 1.78 *
    // 3.62 = 6.69; the 4:3 shape below has an extra factor of 0.97 and gives about 4.92.
    EXPECT_NEAR(FitOrthographicSize(1080, 1920, s, base), base + 1.78f * s, 1e-4);
    EXPECT_NEAR(FitOrthographicSize(1536, 2048, s, base), base + 0.97f * 1.33f * s, 1e-4);
    // Square and landscape shapes: the whole board and its frame stay in view.
    for (auto [w, h] : {std::pair{1000, 1000}, {1920, 1080}, {2560, 1080}, {1080, 1000}}) {
        const float size = FitOrthographicSize(w, h, s, base);
        // Half the width follows from the size and the shape. On 1920 x 1080 it is about 1.78
        // times the size, so there the height is the tighter limit, and it also has to hold the
        // margin for the controls.
        const float halfWidth = size * (float)w / (float)h;
        EXPECT_GE(size, kBoardHalfExtent + kBoardUiMargin) << w << " x " << h;
        EXPECT_GE(halfWidth, kBoardHalfExtent) << w << " x " << h;
    }
}

TEST_F(ScreensTest, LevelOnePlayedAsDragsWinsWithThreeStarsAndReusesItsBlocks) {
    Boot();
    Open(0, 1);
    const std::vector<HintInfor> hints = LevelOf(0, 1).hintContainer.hints;
    // Each step is a block index and a signed number of cells. A drag starts from where the block
    // stands now, so the steps must be played in their order.
    for (const HintInfor& step : hints) DragBlock(step.blockIndex, step.numberMove);
    EXPECT_TRUE(Board()->Rules().IsWin());
    ASSERT_TRUE(H().StepUntil([] { return Popups()->IsShowing(kPopupWin); }, 120));
    // N steps count as N - 1 moves here, inside the three-star limit of N + 1.
    EXPECT_EQ(Popups()->Get<PopupWin>(kPopupWin)->shownStars, 3);
    EXPECT_EQ(engine::Preferences::GetInt("Star_0_1"), 3);
    EXPECT_EQ(GM()->GetLevelCompleteMode(0), 2);
    EXPECT_EQ(GM()->move, (int)hints.size() - 1) << "the winning slide wins before it is counted";
    // The next level takes its blocks from the pools: no more objects than
    // either level needs of a kind.
    size_t before[4];
    for (int k = 0; k < 4; ++k) before[k] = Board()->PoolSize((BlockKind)k);
    Popups()->Get<PopupWin>(kPopupWin)->OnEventNext();
    ASSERT_TRUE(H().StepUntil([] { return Board()->Rules().InputAllowed(); }, 600));
    EXPECT_EQ(GM()->CurrentLevel, &LevelOf(0, 2));
    size_t need[4] = {0, 0, 0, 0};
    // The main block is left out, as the needs are counted for the four pooled kinds only.
    for (const auto& b : Board()->Rules().Blocks())
        if (!b.cell.main) ++need[(int)GetBlockType(b.cell.horizontal, b.cell.length, false)];
    // A pool grows to the need and does not shrink: 3 objects with 5 needed become 5, and 5 with 3
    // needed stay 5.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Board()->PoolSize((BlockKind)k), std::max(before[k], need[k])) << k;
    for (int y = 0; y < kGridHeight; ++y)
        for (int x = 0; x < kGridWidth; ++x) {
            // A slot holds a block's index, or a negative value when empty. A taken slot that
            // named an inactive block would be a leftover of the level before.
            const int i = Board()->Rules().GridInGame().At(x, y);
            if (i >= 0) {
                EXPECT_TRUE(Board()->Rules().Blocks()[i].active);
            }
        }
}

}  // namespace

// Stars, best moves, reached levels, the next level, the progress milestone,
// hints and the packs as the scene loads them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "monetization/ZelIronSourceManager.h"
#include "core/seams/DevPanelSeam.h"
#include "engine/Seam.h"
#include "puzzle/PuzzleHooks.h"
#include "puzzle/PuzzlePopups.h"
#include "puzzle/rules/Packs.h"
#include "puzzle/PuzzleFixture.h"

namespace {

using namespace puzzle;
using puzzle_test::PuzzleFixture;

using ProgressTest = PuzzleFixture;

// With H hint steps, up to H + 1 moves give three stars, up to H + 4 give two, and more give one.
// For H = 5 the edges are 6 and 7, then 9 and 10, so each limit is tried from both sides.
TEST(PuzzleStars, EdgesOfHPlusOneAndHPlusFour) {
    const std::pair<int, int> cases[] = {{0, 3}, {5, 3}, {6, 3}, {7, 2}, {9, 2}, {10, 1}, {40, 1}};
    for (auto [moves, stars] : cases) EXPECT_EQ(GameManager::CaculatorStarLevel(5, moves), stars) << moves;
    EXPECT_EQ(GameManager::CaculatorStarLevel(0, 1), 3) << "a level without steps counts H = 0";
    EXPECT_EQ(GameManager::CaculatorStarLevel(0, 2), 2);
}

TEST_F(ProgressTest, AFreshInstallOpensTheFirstPackOnlyWithTwoHintsAndNoTestMode) {
    Boot();
    ASSERT_GE(GM()->gameModeInfors.size(), 3u);
    for (const GameModeInfor& p : GM()->gameModeInfors) EXPECT_GE(p.datas.size(), 31u) << p.nameGameMode;
    EXPECT_TRUE(GM()->IsPackOpen(0)) << "pack 0 needs no star";
    EXPECT_FALSE(GM()->IsPackOpen(1));
    EXPECT_FALSE(GM()->testMode) << "the developer setting is off";
    EXPECT_EQ(BoosterManager::GetInstance()->hintNumber, 2);
    // The default of -1 tells a missing key from a stored one, so a count held only in memory
    // would fail here.
    EXPECT_EQ(engine::Preferences::GetInt("Hint", -1), 2) << "written once when the booster is created";
    EXPECT_EQ(GM()->TotalStarInAllMode(), "0/" + std::to_string(GM()->totalStarAllMode));
    // Level numbers run on across packs.
    EXPECT_EQ(LevelOf(1, 1).levelShowStage, (int)GM()->AllLevels[0].size() + 1);
    // A level refused at load logs an error, as the bad-levels test below shows, so an empty list
    // also covers the pack files.
    EXPECT_TRUE(H().Logs().Texts(engine::LogLevel::Error).empty());
}

TEST_F(ProgressTest, StarsOnlyGrowAndTheirIncreaseFillsTheTotals) {
    Boot();
    Open(0, 1);
    const int h = (int)LevelOf(0, 1).hintContainer.hints.size();
    // The moves choose the stars: h + 9 lies past the two-star limit of h + 4, h lies within h +
    // 1, and h + 3 falls between them.
    WinWith(h + 9);  // 1 star
    EXPECT_EQ(GM()->gameModeInfors[0].totalStarInMode, 1);
    Open(0, 1);
    WinWith(h);  // 3 stars: 2 more
    // Only the gain over the stored stars is added: 1, then 3 - 1 = 2, which makes 3. Adding each
    // win in full would give 4.
    EXPECT_EQ(GM()->gameModeInfors[0].totalStarInMode, 3);
    EXPECT_EQ(GM()->totalStarEarnAllMode, 3);
    Open(0, 1);
    WinWith(h + 3);  // 2 stars: nothing
    EXPECT_EQ(GM()->gameModeInfors[0].totalStarInMode, 3);
    EXPECT_EQ(engine::Preferences::GetInt("Star_0_1"), 3);
    EXPECT_EQ(engine::Preferences::GetInt("TotalStar_0"), 3);
    // The next visit builds everything again from the preferences.
    Boot();
    EXPECT_EQ(GM()->gameModeInfors[0].totalStarInMode, 3);
    EXPECT_EQ(LevelOf(0, 1).star, 3);
    // Three wins of level 1 move the reached level on once, from 1 to 2; replaying a completed
    // level does not advance it.
    EXPECT_EQ(GM()->GetLevelCompleteMode(0), 2);
}

TEST_F(ProgressTest, BestMovesOnlyFall) {
    Boot();
    // Each pair is the moves of a win and the best that must be stored after it. The middle win of
    // 25 is worse than 20 and has to leave the key alone.
    const std::pair<int, int> wins[] = {{20, 20}, {25, 20}, {18, 18}};
    for (auto [moves, best] : wins) {
        Open(0, 2);
        WinWith(moves);
        EXPECT_EQ(engine::Preferences::GetInt("Move_0_2"), best) << moves;
    }
    Open(0, 2);
    EXPECT_EQ(GM()->bestMoveText->GetText(), "18/" + std::to_string(LevelOf(0, 2).hintContainer.hints.size()));
    Open(0, 3);
    // rfind from position 0 can match only at the start of the text, so this checks the prefix and
    // leaves the step count after the slash open.
    EXPECT_EQ(GM()->bestMoveText->GetText().rfind("--/", 0), 0u) << "no best yet";
}

TEST_F(ProgressTest, TheLastLevelOfAPackCanBeCompletedAndNextGoesToTheFollowingPack) {
    Boot();
    const int count = (int)GM()->AllLevels[0].size();
    Open(0, count);
    WinWith(1);
    EXPECT_EQ(GM()->GetLevelCompleteMode(0), count + 1) << "the reached level passes the last";
    EXPECT_EQ(engine::Preferences::GetInt("Mode_0"), count + 1);
    Popups()->Hide(kPopupWin);
    GM()->NextLevel();
    ASSERT_NE(GM()->CurrentLevel, nullptr);
    EXPECT_EQ(GM()->CurrentLevel->gameMode, 1) << "the first level of the following pack";
    EXPECT_EQ(GM()->CurrentLevel->levelStage, 1);
    EXPECT_EQ(GM()->levelGameMode, 0) << "the chosen pack stays";
    // After the last pack comes the first.
    const int last = (int)GM()->gameModeInfors.size() - 1;
    // The next level is worked out from CurrentLevel, so pointing it at the last level is enough
    // and no play-through is needed. LevelOf counts stages from 1, which makes the size of the
    // pack its last stage.
    GM()->CurrentLevel = &LevelOf(last, (int)GM()->AllLevels[last].size());
    GM()->NextLevel();
    EXPECT_EQ(GM()->CurrentLevel->gameMode, 0);
    EXPECT_EQ(GM()->CurrentLevel->levelStage, 1);
}

TEST_F(ProgressTest, WinningStage29OfALaterPackSendsItsMilestoneOnce) {
    Boot();
    Open(1, 29);
    WinWith(1);
    EXPECT_EQ(GM()->GetLevelCompleteMode(1), 30);
    // The key carries the newly reached level, 30, and not the stage just won, 29.
    EXPECT_EQ(engine::Preferences::GetInt("Mode1_LV30"), 1);
    Open(0, 29);
    WinWith(1);
    // HasKey is asked because a read with GetInt could not tell an absent key from a stored
    // default.
    EXPECT_FALSE(engine::Preferences::HasKey("Mode0_LV30")) << "pack 0 sends none";
}

TEST_F(ProgressTest, EverySecondNextLevelAsksForAnInterstitial) {
    Boot();
    Open(0, 1);
    std::vector<int> counts;
    for (int i = 0; i < 4; ++i) {
        GM()->NextLevel();
        counts.push_back(GM()->countInterstitial);
    }
    // The counter shows the rhythm: the first call raises it to 1 and the second brings it back to
    // 0, so a pair of calls makes one full round.
    EXPECT_EQ(counts, (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(ProgressTest, HintsCostOneAndAnOldInstallBuysTwoWithAnAd) {
    Boot();
    Open(0, 1);
    BoosterManager* b = BoosterManager::GetInstance();
    b->OnEventHint();
    EXPECT_EQ(b->hintNumber, 1);
    EXPECT_TRUE(Board()->Rules().IsHint());
    b->AddHint(-1);
    // No hint left and a young install: the label shows the count and the hint still runs.
    Board()->ReplayGame(true);
    EXPECT_EQ(b->HintLabel(), "0");
    b->OnEventHint();
    EXPECT_TRUE(Board()->Rules().IsHint());
    EXPECT_EQ(b->hintNumber, 0);

    // An install two hours old with a rewarded ad ready.
    m_h.reset();
    // The new harness has to exist before the preferences are written, and they have to be written
    // before Boot, because the managers read them while the scene is built.
    H();
    // The install time is kept as text in whole Unix seconds, hence the division by 1000; 7200
    // seconds are the two hours.
    engine::Preferences::SetString("inst_time", std::to_string(H().Clock().NowUnixMs() / 1000 - 7200));
    engine::Preferences::SetInt("Hint", 0);
    Boot();
    Open(0, 1);
    // The earlier pointer belonged to the scene that went away with the old harness, so the
    // manager has to be fetched again.
    b = BoosterManager::GetInstance();
    EXPECT_EQ(b->HintLabel(), "AD");
    auto* ads = monetization::ZelIronSourceManager::Instance();
    // The ad must be ready before the hint is asked for, since the refill depends on it; the wait
    // gives up after 900 steps.
    ASSERT_TRUE(H().StepUntil([ads] { return ads->IsRewardedVideoReady(); }, 900));
    b->OnEventHint();
    EXPECT_TRUE(Board()->Rules().IsHint()) << "the hint runs at once";
    // Still 0 at this point: the hint does not wait for the reward, which is added only as the
    // frames below run.
    EXPECT_EQ(b->hintNumber, 0);
    H().StepSeconds(3);
    EXPECT_EQ(b->hintNumber, 2) << "two hints arrive with the reward";
}

// "prefs.json" is plain text: every counter the puzzle reads from it comes
// back inside its legal range, with one warning naming the key, and the
// clamped value is what stays stored.
TEST_F(ProgressTest, EditedCountersComeBackInTheirRangeWithOneWarningEach) {
    // A case writes one raw value and names what must be stored after loading. An expected -1 is a
    // marker, replaced below by a limit that depends on the size of pack 0. The reached level has
    // a floor of 1, as stages count from 1, while the other counters start at 0.
    struct Case {
        const char* key;
        int stored;
        int expected;
    };
    const Case cases[] = {
        {"Hint", 2147483647, BoosterManager::kMaxHints},
        {"Hint", -50, 0},
        {"Star_0_1", 99, 3},
        {"Star_0_2", -1, 0},
        {"Move_0_1", -7, 0},
        {"TotalStar_0", 2000000000, -1},  // -1: 3 stars per level of the pack
        {"TotalStar_1", -3, 0},
        {"Mode_0", 100000, -1},  // -1: the pack's last level
        {"Mode_1", -4, 1},
    };
    // Each case gets its own harness, so the warnings counted below come from that case alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        m_h.reset();
        H();
        engine::Preferences::SetInt(c.key, c.stored);
        Boot();
        if (std::string(c.key).rfind("Move", 0) == 0) Open(0, 1);  // read when its level is played
        const int levels0 = (int)GM()->AllLevels[0].size();
        int expected = c.expected;
        // Resolves the marker: a pack of 40 levels would give 3 * 40 = 120 for the star total and
        // 40 for the reached level.
        if (expected == -1) expected = std::string(c.key).rfind("TotalStar", 0) == 0 ? 3 * levels0 : levels0;
        EXPECT_EQ(engine::Preferences::GetInt(c.key), expected) << "stored clamped";
        size_t named = 0;
        // The search text runs on to the " = " after the key, so a warning about Star_0_10 would
        // not be counted for Star_0_1.
        for (const std::string& w : H().Logs().Texts(engine::LogLevel::Warning))
            named += w.find("Preference out of range: " + std::string(c.key) + " = ") != std::string::npos;
        EXPECT_EQ(named, 1u);
        if (std::string(c.key) == "Hint") EXPECT_EQ(BoosterManager::GetInstance()->hintNumber, expected);
        if (std::string(c.key) == "Star_0_1") EXPECT_EQ(LevelOf(0, 1).star, expected);
        // The other packs have no stars on this fresh folder, so the total over all packs equals
        // that of pack 0.
        if (std::string(c.key) == "TotalStar_0") EXPECT_EQ(GM()->totalStarEarnAllMode, expected);
        if (std::string(c.key) == "Mode_0") EXPECT_EQ(GM()->gameModeInfors[0].currentLevel, expected);
        engine::Preferences::DeleteKey(c.key);
    }
    // Hints never run past the most kept, whatever is added.
    BoosterManager* b = BoosterManager::GetInstance();
    // The last case left the starting 2 hints, and 2 + 2147483647 does not fit in an int, so the
    // cap has to hold without forming that sum in one.
    b->AddHint(2147483647);
    EXPECT_EQ(b->hintNumber, BoosterManager::kMaxHints);
}

#if LOOPLINE_DEV_TOOLS
TEST_F(ProgressTest, TestModeFollowsTheDeveloperSetting) {
    H();
    EXPECT_FALSE(PuzzleTestModeOn()) << "without the developer panel the setting is off";
    // The developer panel's answer, with the setting on.
    struct Panel : core::DevPanelSeam {
        bool ButtonShown() override { return true; }
    } panel;
    // Held by pointer so that the seam can be taken out in the middle of the test. The panel is
    // declared first and therefore outlives it.
    auto install = std::make_unique<engine::ScopedSeam<core::DevPanelSeam>>(&panel);
    Boot();
    EXPECT_TRUE(GM()->testMode);
    EXPECT_EQ(GM()->totalStarEarnAllMode, 1000);
    EXPECT_TRUE(GM()->IsPackOpen((int)GM()->gameModeInfors.size() - 1));
    EXPECT_EQ(BoosterManager::GetInstance()->hintNumber, BoosterManager::kTestModeHints);
    // Taking the panel out changes nothing in the running scene's checks above; the next Boot has
    // to ask again and find test mode off.
    install.reset();
    Boot();
    EXPECT_FALSE(GM()->testMode);
}
#endif

TEST_F(ProgressTest, BadLevelsAreRefusedAtLoadAndLeftOut) {
    H();
    testing_support::TempDir assets;
    engine::Files::EnsureFolder(assets.File("Puzzle"));
    // Builds a level as stored text and appends the empty record that closes a block list, so the
    // cases below list only real blocks.
    auto level = [](std::vector<BlockInfor> r, std::vector<HintInfor> h) {
        r.push_back({});
        return PackLevel{WriteBlocks(r), WriteHints(h)};
    };
    Pack pack;
    pack.name = "Bad";
    pack.starRequest = 0;
    // Only the first level is good. In the second, a block at x 5 with width 2 would need column
    // 6, past the last column, 5. In the third, the block covers (1, 2) and (1, 3), and the main
    // block already holds (1, 3).
    pack.levels = {level({{true, 0, 3, 2, 1}, {false, 3, 2, 1, 2}}, {{1, 2}, {0, 4}}),
                   level({{true, 0, 3, 2, 1}, {false, 5, 0, 2, 1}}, {{0, 4}}),         // off the board
                   level({{true, 0, 3, 2, 1}, {false, 1, 2, 1, 2}}, {{0, 4}}),         // overlaps the main block
                   level({{true, 0, 3, 2, 1}, {false, 3, 2, 1, 2}}, {}),               // no hint step
                   PackLevel{"not json", "{}"}};
    ASSERT_TRUE(engine::Files::WriteAllAtomic(assets.File("Puzzle/pack_0.json"), WritePack(pack)));
    const std::string saved = engine::Files::AssetPath();
    engine::Files::SetAssetPath(assets.Path());
    std::vector<GameModeInfor> packs = LoadPackFiles();
    // The asset path is shared by the whole process. It is put back before the first ASSERT, which
    // would leave the test on failure and keep later tests on the temporary folder.
    engine::Files::SetAssetPath(saved);
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0].datas.size(), 1u) << "only the good level is kept";
    const auto errors = H().Logs().Texts(engine::LogLevel::Error);
    // An ASSERT, because the lines below index the list. Errors come in level order, with levels
    // numbered from 1 and blocks from 0.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("level 2: block 1 lies outside the board"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("level 3: block 1 overlaps block 0"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("level 4: no hint step"), std::string::npos) << errors[2];
    EXPECT_NE(errors[3].find("level 5: blocks text"), std::string::npos) << errors[3];
}

}  // namespace

// The prestige screens in the running main scene: the prestige window's
// price, kept values and button, its maximum state, a done and a refused
// prestige, the overview's rows and its scroll to a planet, and the stars.
#include "BigMapFixture.h"

#include "core/config/Configures.h"
#include "core/services/AccountSystem.h"
#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "progression/ScienceTree.h"
#include "world/Boosts.h"
#include "world/UIStars.h"

using namespace bigmap_test;

namespace {

// Expected texts go through the game's own formatter, so the tests compare amounts without fixing
// how a large number is abbreviated.
std::string Money(double v) { return core::OrbelMath::GetFormatMoney(v, false); }
// The count n is the one the prestige leads to: 1 prices the step from 0 to 1, 2 the step from 1
// to 2.
double PrestigeCost(int track, int n) { return world::Boosts::PrestigeCost(track, n); }

engine::Button* Btn(const engine::ObjectRef<engine::Button>& b) { return b.Get(); }

}  // namespace

// Runs one window through three balances around the price, then closes it and opens it again from
// the top bar.
TEST(PrestigeTest, TheWindowShowsThePriceWhatIsKeptAndWhetherItCanBeDone) {
    Game g;
    g.Boot(Save(0.0));
    // Talent points differ per branch: the planet's own branch is shown.
    auto* tree = progression::ScienceTree::GetInstance();
    ASSERT_NE(tree, nullptr);
    tree->SetTalentPoint(1, 7);
    tree->SetTalentPoint(2, 9);
    const double price = PrestigeCost(11, 1);
    // Read after boot and compared below with the kept-diamond text, so the test doesn't depend on
    // the fixture's amount.
    const double cash = core::AccountSystem::GetInstance()->GetGreenCash();
    world::UIPrestige* w = g.Prestige();
    struct Case {
        double coins;
        bool usable;
    };
    // The middle case pins the boundary: a balance equal to the price is enough, one coin less is
    // not.
    for (Case c : {Case{price - 1, false}, Case{price, true}, Case{price * 3, true}}) {
        SCOPED_TRACE(c.coins);
        // The balance is set before the window opens, because the button, the colour and the texts
        // checked below must reflect this pass's coins. The window is not closed between passes,
        // so reopening has to refresh all of them.
        g.Planet(1)->SetCoin(c.coins);
        w->OpenPrestigeMainUI(0);
        EXPECT_EQ(w->GetPrestigeTrackId(), 11) << "0 opens the current track";
        EXPECT_TRUE(g.Visible(core::eUIId::prestige_panel));
        EXPECT_EQ(Btn(w->_btnDoPrestige)->IsInteractable(), c.usable);
        EXPECT_EQ(w->m_bCoinNotEnough, !c.usable);
        EXPECT_EQ(w->_txtCost.Get()->m_color, c.usable ? engine::Color::White() : w->m_colorCoinNotEnough);
        EXPECT_EQ(Text(w->_txtCost), Money(price));
        // The kept coins are the whole balance, not the balance less the price: with three times
        // the price in hand the text shows all three.
        EXPECT_EQ(Text(w->_txtCoinKeep), Money(c.coins));
        EXPECT_EQ(Text(w->_txtKeepDiamond), Money(cash));
        // Planet 1 shows branch 1's points. A window reading branch 2 would show 9 here.
        EXPECT_EQ(Text(w->_txtKeepSkillPoint), "7");
        EXPECT_EQ(w->_imgKeepSkillPointIcon.Get()->GetSprite(), core::ResourceManager::GetInstance()->GetSkillPointSprite(1));
        EXPECT_EQ(Text(w->_txtCurGainTimes), core::Configures::GetInfo(10023) + " x1.0");
        EXPECT_EQ(Text(w->_txtNextGainTimes), core::Configures::GetInfo(10023) + " x2.0");
        EXPECT_TRUE(Shown(w->m_containerCostAndKeep));
        EXPECT_FALSE(Shown(w->_groupMaxLevel));
        EXPECT_EQ(w->_prestigestarsCur.Get()->GetShownLevel(), 0);
        EXPECT_EQ(w->_prestigestarsNext.Get()->GetShownLevel(), 1);
    }
    ASSERT_TRUE(g.TapButton("UI_Prestige/Container/Panel/BtnClose"));
    EXPECT_FALSE(g.Visible(core::eUIId::prestige_panel));
    // Closing resets the id to 0, the same value that means the current track when passed to
    // OpenPrestigeMainUI.
    EXPECT_EQ(w->GetPrestigeTrackId(), 0);
    ASSERT_TRUE(g.TapButton("TopBar/BtnPrestige")) << "the top bar opens the current track's prestige";
    EXPECT_TRUE(g.Visible(core::eUIId::prestige_panel));
    EXPECT_EQ(w->GetPrestigeTrackId(), 11);
    EXPECT_EQ(world::UIPrestige::GainTimesText(3.0f), core::Configures::GetInfo(10023) + " x3.0");
}

TEST(PrestigeTest, AtTheMaximumCountTheWindowShowsTheFinalMultiplier) {
    // The balance is huge so that the disabled button further down comes from the maximum count
    // and not from missing coins.
    engine::Json save = Save(1e30);
    // The rebuild table has one entry per possible prestige, so its size is the highest count a
    // track can reach.
    const int max = (int)core::Configures::track.Find(11)->rebuild.size();  // derived tables exist only after boot
    TrackRow(save, 11)["rebuild"] = max;
    Game g;
    g.Boot(save);
    world::UIPrestige* w = g.Prestige();
    // Cleared after boot, so the check for no errors covers only what opening the window logs.
    g.h->Logs().Clear();
    w->OpenPrestigeMainUI(11);
    EXPECT_TRUE(Shown(w->_groupMaxLevel));
    EXPECT_FALSE(Shown(w->_groupNotMaxLevel));
    EXPECT_EQ(Text(w->_txtCost), "");
    EXPECT_EQ(Text(w->_txtNextGainTimes), core::Configures::GetInfo(10035));
    EXPECT_FALSE(Btn(w->_btnDoPrestige)->IsInteractable());
    // The count is passed explicitly here. The next test passes -1, which yields the multiplier
    // for the track's own count.
    std::string gain = world::UIPrestige::GainTimesText(g.Track(11)->GetTrackPromote(max));
    EXPECT_EQ(Text(w->_txtMaxLevelGain), gain);
    EXPECT_EQ(Text(w->_txtCurGainTimes), gain);
    // The next level's picture does not exist: the last one shows, nothing is logged.
    EXPECT_EQ(w->_prestigestarsNext.Get()->GetShownLevel(), max);
    EXPECT_EQ(w->_prestigestarsMaxLevel.Get()->GetShownLevel(), max);
    EXPECT_TRUE(g.h->Logs().Texts(engine::LogLevel::Error).empty());
    // This call logs an error on purpose, so it has to come after the check that the log holds
    // none.
    w->_prestigestarsCur.Get()->SetLevel(-1);
    EXPECT_TRUE(g.h->Logs().Contains("error: nLevel < 0 || nLevel >= m_aryStarsOfLevels.Length"));
    EXPECT_EQ(w->_prestigestarsCur.Get()->GetShownLevel(), max) << "a bad level leaves the picture";
    ASSERT_TRUE(g.TapButton("GroupMaxLevel/BtnOK"));
    EXPECT_FALSE(g.Visible(core::eUIId::prestige_panel));
}

// Goes through the real buttons from the big map to the overview to track 12's row, while another
// track is current, then repeats the prestige on the track just entered.
TEST(PrestigeTest, APrestigeRebuildsTheTrackClosesTheWindowsAndEntersIt) {
    Game g;
    g.Boot(Save(0.0));
    const double cost = PrestigeCost(12, 1);
    // Five coins above the price, so the balance left afterwards shows that exactly the price was
    // taken.
    g.Planet(1)->SetCoin(cost + 5);
    ASSERT_TRUE(g.TapButton("BtnBigMap"));
    ASSERT_TRUE(g.TapButton("GroupBottom/BtnZengshou"));
    ASSERT_TRUE(g.Visible(core::eUIId::tracks_manager));
    ASSERT_TRUE(g.TapButton("Content/Track12/BtnRebuild"));
    ASSERT_EQ(g.Prestige()->GetPrestigeTrackId(), 12);
    g.h->Logs().Clear();
    ASSERT_TRUE(g.TapButton("GroupNotMaxLevel/BtnDoPrestige"));
    // The streamed message is evaluated only when the check fails, so front() is reached only with
    // at least one error in the list.
    EXPECT_TRUE(g.h->Logs().Texts(engine::LogLevel::Error).empty())
        << "a track off screen has no vehicle views to recycle: " << g.h->Logs().Texts(engine::LogLevel::Error).front();
    world::District* t12 = g.Track(12);
    EXPECT_EQ(t12->GetPrestigeTimes(), 1);
    // The rebuild costs the track its vehicles as well as the coins.
    EXPECT_TRUE(t12->GetModelTrackInfo()->GetAutomobiles().empty());
    EXPECT_FLOAT_EQ(t12->GetTrackPromote(-1), world::Boosts::TrackPromote(12, 1));
    EXPECT_DOUBLE_EQ(g.Planet(1)->GetCoin(), 5);
    EXPECT_TRUE(g.Said(10040));
    EXPECT_EQ(g.Map()->GetCurDistrict()->GetId(), 12) << "the rebuilt track is entered";
    for (auto id : {core::eUIId::prestige_panel, core::eUIId::tracks_manager, core::eUIId::bigmap_main})
        EXPECT_FALSE(g.Visible(id)) << (int)id;
    EXPECT_TRUE(g.Overview()->Rows().empty()) << "the overview's rows go with it";

    // The current track rebuilt: it stays current, entered once.
    g.Planet(1)->SetCoin(PrestigeCost(12, 2));
    g.h->Logs().Clear();
    // Track 12 became current through the first prestige, so 0 now selects it.
    g.Prestige()->OpenPrestigeMainUI(0);
    g.Prestige()->OnClickButton_DoPrestige();
    EXPECT_EQ(t12->GetPrestigeTimes(), 2);
    EXPECT_EQ(g.Map()->GetCurDistrict()->GetId(), 12);
    // Entering a track logs this text. The log was cleared just before, so a second entry would
    // make the count 2.
    EXPECT_EQ(g.h->Logs().Count(core::Configures::GetInfo(11002)), 1u);
}

// The coins drop after the window has opened, so the press itself must compare them with the price
// again. The button still accepts the tap because its state dates from the opening.
TEST(PrestigeTest, ARefusedPrestigeKeepsTheWindowsOpenAndSaysWhy) {
    Game g;
    g.Boot(Save(0.0));
    const double cost = PrestigeCost(11, 1);
    g.Planet(1)->SetCoin(cost);
    g.BigMap()->OpenBigMap();
    g.Overview()->OpenTrackManageUI();
    g.Prestige()->OpenPrestigeMainUI(11);
    ASSERT_TRUE(Btn(g.Prestige()->_btnDoPrestige)->IsInteractable());
    g.Planet(1)->SetCoin(cost - 1);  // spent while the window was open
    g.h->Logs().Clear();
    ASSERT_TRUE(g.TapButton("GroupNotMaxLevel/BtnDoPrestige"));
    EXPECT_TRUE(g.Said(10012));
    EXPECT_EQ(g.Track(11)->GetPrestigeTimes(), 0);
    // The fixture's three vehicles are still there: a refusal leaves count, vehicles and coins
    // untouched.
    EXPECT_EQ(g.Track(11)->GetModelTrackInfo()->GetAutomobiles().size(), 3u);
    EXPECT_DOUBLE_EQ(g.Planet(1)->GetCoin(), cost - 1);
    for (auto id : {core::eUIId::prestige_panel, core::eUIId::tracks_manager, core::eUIId::bigmap_main})
        EXPECT_TRUE(g.Visible(id)) << (int)id;
    EXPECT_FALSE(Btn(g.Prestige()->_btnDoPrestige)->IsInteractable()) << "the window now shows the coins short";
}

TEST(PrestigeTest, TheOverviewListsOpenPlanetsAndTracksAndScrollsToAPlanet) {
    engine::Json save = Save(0.0);
    const int max = (int)core::Configures::track.Find(12)->rebuild.size();
    TrackRow(save, 12)["rebuild"] = max;
    PlanetRow(save, 2)["lock"] = false;
    // Track ids are the planet number followed by the track's place on it, so 21 to 26 belong to
    // planet 2.
    for (int t = 21; t <= 26; ++t) SetLock(save, t, false);
    PlanetRow(save, 3)["lock"] = false;
    for (int t = 31; t <= 36; ++t) SetLock(save, t, true);  // an open planet with no open track
    Game g;
    g.Boot(save);
    world::UITracksManager* o = g.Overview();
    g.BigMap()->OpenBigMap();
    o->OpenTrackManageUI();
    std::vector<std::pair<int, int>> rows;  // (planet, track)
    for (const auto& r : o->Rows()) rows.push_back({r.Get()->GetPlanetId(), r.Get()->GetTrackId()});
    // Track 0 marks a planet's header row. Planet 1 lists only its two open tracks, and planet 3
    // has a header with nothing under it.
    const std::vector<std::pair<int, int>> expected{{1, 0},  {1, 11}, {1, 12}, {2, 0},  {2, 21}, {2, 22},
                                                    {2, 23}, {2, 24}, {2, 25}, {2, 26}, {3, 0}};
    EXPECT_EQ(rows, expected);

    world::UIZengShouCounter* r11 = o->Rows()[1].Get();
    world::UIZengShouCounter* r12 = o->Rows()[2].Get();
    EXPECT_EQ(Text(r11->_txtPestigeCost), Money(PrestigeCost(11, 1)));
    EXPECT_TRUE(Shown(r11->_groupPrestigeCost));
    EXPECT_FLOAT_EQ(r11->_btnRebuildImage.Get()->m_color.a, 0.4f) << "coins short: dimmed";
    EXPECT_TRUE(Btn(r11->_btnRebuild)->IsInteractable()) << "dimmed, never disabled";
    EXPECT_EQ(r11->_txtBtnTitle.Get()->m_nFontSize, r11->m_nBtnTextFontSize_NotMaxTimes);
    EXPECT_FALSE(Shown(r12->_groupPrestigeCost)) << "at the maximum the price hides";
    EXPECT_EQ(r12->_txtBtnTitle.Get()->m_nFontSize, r12->m_nBtnTextFontSize_MaxTimes);
    EXPECT_EQ(r12->_preStart.Get()->GetStarLevel(), max);
    EXPECT_EQ(Text(r11->_txtDistrictRaise), "1.0" + core::Configures::GetInfo(10103));

    // Laid out on the first frame; the 20th scrolls to the big map's planet
    // (planet 1, the first row: the list stays).
    engine::ScrollRect* sr = o->_scrollRect.Get();
    // 25 frames take the list past the 20th, where the opening scroll happens. A position of 1 is
    // the top of the list.
    g.h->Step(25);
    EXPECT_FLOAT_EQ(sr->VerticalNormalizedPosition(), 1.0f);
    o->SetScrollPosition(2);
    g.h->StepSeconds(0.5);
    EXPECT_TRUE(g.h->Logs().Contains("scrollAnimation move completed"));
    EXPECT_LT(sr->VerticalNormalizedPosition(), 0.9f);
    // Screen y grows upwards, so the top edge is y plus the height.
    auto top = [](engine::RectTransform* rt) { return rt->ScreenRect().y + rt->ScreenRect().h; };
    // Index 3 is planet 2's header, after planet 1's header and its two tracks.
    EXPECT_NEAR(top(o->Rows()[3].Get()->gameObject()->GetComponent<engine::RectTransform>()), top(sr->Viewport()), 2.0f)
        << "planet 2's header at the top of the list";

    // A row's button opens that track's prestige window.
    o->Rows()[2].Get()->OnClick_ZengShou();
    EXPECT_EQ(g.Prestige()->GetPrestigeTrackId(), 12);
    o->CloseTrackManageUI();
    g.h->Step(1);
    EXPECT_TRUE(o->Rows().empty());
    o->SetScrollPosition(1);  // hidden: nothing happens
}

TEST(PrestigeTest, StarRowsShowACount) {
    Game g;
    g.Boot(Save(0.0));
    engine::GameObject* root = engine::UIFactory::CreateCanvas("StarsCanvas", 5);
    world::UIStars* row = world::UIStars::CreateRow("Row", root, {0, 0}, 5, 40, true);
    // Counts the stars that carry the normal sprite. Each comparison adds 0 or 1.
    auto lit = [&] {
        int n = 0;
        for (auto& s : row->m_aryType0Stars) n += s.Get()->GetSprite() == row->m_sprStarNormal;
        return n;
    };
    row->SetStarLevel(0);
    EXPECT_EQ(lit(), 0);
    EXPECT_TRUE(Shown(row->_imgGrayStar));
    row->SetStarLevel(2);
    EXPECT_EQ(lit(), 2);
    EXPECT_FALSE(Shown(row->_imgGrayStar));

    // Style 1: one prepared group per count; a count past them shows none.
    row->m_nStarType = 1;
    // Group i stands for a count of i + 1: level 2 shows group 1, and level 4 lies past the last
    // group, which is for 3.
    for (int i = 0; i < 3; ++i)
        row->m_aryType1StarsContainer.push_back(engine::UIFactory::CreateRect("Group" + std::to_string(i), root));
    row->SetStarLevel(2);
    EXPECT_TRUE(Shown(row->m_aryType1StarsContainer[1]));
    EXPECT_FALSE(Shown(row->m_aryType1StarsContainer[0]));
    row->SetStarLevel(4);
    for (auto& c : row->m_aryType1StarsContainer) EXPECT_FALSE(Shown(c));
    EXPECT_FALSE(Shown(row->_imgGrayStar));

    // A row that follows the current track shows the entered track's count.
    row->m_nStarType = 0;
    row->m_bCurTrack = true;
    // The row has to be started before the track is entered, or it would miss that event and keep
    // its old level of 4.
    g.h->Step(1);  // started: listening
    g.Track(12)->GetModelTrackInfo()->SetRebuild(3);
    g.Map()->EnterDistrict(1, 12, false);
    EXPECT_EQ(row->GetStarLevel(), 3);
}

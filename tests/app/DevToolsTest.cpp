// The developer panel exists only in builds configured with LOOPLINE_DEV_TOOLS;
// in such a build the developer setting decides whether anything of it exists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "core/boot/DataManager.h"
#include "core/model/GameDataController.h"
#include "core/model/Models.h"
#include "core/services/AccountSystem.h"
#include "core/ui/UIManager.h"
#include "devtools/Cheat.h"
#include "devtools/StrictNumber.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Report.h"
#include "engine/UI.h"
#include "engine/Widgets.h"
#include "field/BoxManager.h"
#include "field/Lot.h"
#include "field/Main.h"
#include "field/StartBelt.h"
#include "field/UIVuvArIruMain.h"
#include "harness/Harness.h"
#include "DevPanelFixture.h"
#include "progression/ScienceTree.h"
#include "progression/UfoAnimaitonController.h"
#include "tutorial/UIFreshGuideMain.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace {

// Sets LOOPLINE_DEV_PANEL for the life of the object. The destructor unsets it also when an ASSERT
// leaves the test early, so the variable does not reach later tests in the same process.
struct EnvScope {
    explicit EnvScope(const char* value) { ::setenv("LOOPLINE_DEV_PANEL", value, 1); }
    ~EnvScope() { ::unsetenv("LOOPLINE_DEV_PANEL"); }
};

// ---- strict numbers (both builds) ----

TEST(StrictNumberTest, OnlyAWholeNumberTextIsANumber) {
    // value is compared only where number is true, so the 0 in the refused rows is a filler.
    struct Case {
        const char* text;
        bool number;
        double value;
    };
    // Spaces around the number, one sign, an exponent and a bare point on either side pass.
    // Grouping commas, hex, inf, nan, text left over after the number and 1e400, which is past the
    // range of a double, must be refused.
    const Case cases[] = {
        {"5", true, 5},       {" 5 ", true, 5},       {"+5", true, 5},   {"-2.5", true, -2.5}, {"1e3", true, 1000},
        {".5", true, 0.5},    {"5.", true, 5},        {"", false, 0},    {" ", false, 0},      {"abc", false, 0},
        {"12abc", false, 0},  {"1,000", false, 0},    {"0x10", false, 0}, {"inf", false, 0},   {"nan", false, 0},
        {"1e400", false, 0},  {"--5", false, 0},      {"5-", false, 0},  {"1e", false, 0},     {".", false, 0},
        {"+-1", false, 0},    {"1 000", false, 0},
    };
    for (const Case& c : cases) {
        std::optional<double> v = devtools::ParseNumber(c.text);
        EXPECT_EQ(v.has_value(), c.number) << "'" << c.text << "'";
        // Dereferencing an empty optional is undefined. A wrong has_value has already been
        // reported by the line above, so nothing is lost by skipping the comparison.
        if (v && c.number) {
            EXPECT_DOUBLE_EQ(*v, c.value) << "'" << c.text << "'";
        }
    }
    struct WholeCase {
        const char* text;
        bool number;
        int32_t value;
    };
    // Both ends of int32_t pass, and 2147483648, one past the top, must be refused instead of
    // wrapping round. Exponents and fractions, which ParseNumber takes, are refused too.
    const WholeCase whole[] = {
        {"7", true, 7},          {"-7", true, -7},           {"+3", true, 3},     {" 14 ", true, 14},
        {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0}, {"1.5", false, 0},         {"1e3", false, 0},   {"", false, 0},
        {"-", false, 0},         {"++1", false, 0},          {"0x1", false, 0},   {"3 4", false, 0},
    };
    for (const WholeCase& c : whole) {
        std::optional<int32_t> v = devtools::ParseWholeNumber(c.text);
        EXPECT_EQ(v.has_value(), c.number) << "'" << c.text << "'";
        if (v && c.number) {
            EXPECT_EQ(*v, c.value) << "'" << c.text << "'";
        }
    }
}

#if LOOPLINE_DEV_TOOLS

using devtools::Cheat;

// Any button of the panel, its hidden tap control or the test screens a tap would reach.
bool AnyDevButton(bool panelOnly = false) {
    // rfind with position 0 looks only at the start of the path, so it works as a starts-with
    // test. The slash in "UI_Cheat/" keeps "UI_CheatHidden/" from matching, which is what lets
    // panelOnly pass over the hidden tap control.
    for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons()) {
        if (b.m_strPath.rfind("UI_Cheat/", 0) == 0) return true;
        if (!panelOnly && (b.m_strPath.rfind("UI_CheatHidden/", 0) == 0 || b.m_strPath.rfind("UI_DevTest/", 0) == 0))
            return true;
    }
    return false;
}

using testing_support::SettleDrops;

// Gives 0 when there is no Main. The tests compare a count from before an action with one from
// after it, so they need not know how many lots the boot has filled.
int TakenLots() {
    int n = 0;
    if (field::Main* m = field::Main::GetInstance())
        for (field::Lot* l : m->GetLots())
            if (l && l->IsTaken()) ++n;
    return n;
}

// The canvas point at which the headless run test finds UI_CheatHidden/BtnShowMeTheCheat; it has
// to move with that button.
constexpr engine::Vec2 kHiddenButton{55, 1685};

// ---- the gate ----

TEST(DevToolsTest, SettingOffLeavesNothingReachable) {
    testing_support::Harness h;
    ASSERT_TRUE(h.Boot("MainScene"));
    h.Step(30);
    Cheat* cheat = Cheat::GetInstance();
    ASSERT_NE(cheat, nullptr);
    EXPECT_FALSE(cheat->_isCanShowPanel) << "closed by default";
    EXPECT_EQ(cheat->uiCheatPanel.Get(), nullptr) << "no panel is built";
    EXPECT_EQ(cheat->m_goHiddenButton.Get(), nullptr) << "no hidden button is built";
    EXPECT_FALSE(AnyDevButton());

    // The double tap, the open controls and every key change nothing.
    SettleDrops(h);
    // Counted after SettleDrops has switched the timed drops off, so that a timed box cannot be
    // mistaken for one dropped by the D key.
    const int taken = TakenLots();
    h.Tap(kHiddenButton);
    // Shorter than the 0.3 s between the taps that show the container in
    // HiddenDoubleTapShowsTheContainerAndASlowTapHidesIt, so with the setting on this pair would
    // count as a double tap.
    h.StepSeconds(0.2);
    h.Tap(kHiddenButton);
    h.Step(2);
    EXPECT_FALSE(cheat->DebugButtonsShowing());
    // Calls the open handler directly, with no button to reach it by, so the handler itself has to
    // hold to the setting.
    cheat->OnClick_Open();
    EXPECT_FALSE(cheat->IsPanelShowing());
    for (engine::Key k : {engine::Key::D, engine::Key::C, engine::Key::G, engine::Key::P, engine::Key::S,
                          engine::Key::T, engine::Key::J}) {
        // Down and up each get a frame of their own, so every key is seen pressed and then
        // released before the next one comes.
        engine::Input::FeedKeyDown(k);
        h.Step();
        engine::Input::FeedKeyUp(k);
        h.Step();
    }
    // The same wait that the drop tests use before they count, so a box dropped by D would fill
    // its lot by now.
    h.StepSeconds(1.5);
    EXPECT_EQ(TakenLots(), taken) << "D dropped nothing";
    auto* shop = field::UIVuvArIruMain::GetInstance();
    // A shop that was never created counts as not opened, so a null instance passes; the UFO check
    // below works the same way.
    EXPECT_TRUE(!shop || !shop->IsVisible()) << "T opened nothing";
    EXPECT_FALSE(core::UIManager::GetInstance()->IsWindowVisible(core::eUIId::juhua_main)) << "J opened nothing";
    auto* ufo = progression::UfoAnimaitonController::GetInstance();
    EXPECT_TRUE(!ufo || ufo->GetStatus() == core::Def::eUfoStatus::none) << "C showed no UFO";
    EXPECT_FALSE(AnyDevButton());
    EXPECT_TRUE(cheat->Actions().empty());

    // dev_tools tells which kind of build this is, and dev_panel_allowed whether the setting lets
    // the panel exist. The dev_panel section must be missing altogether, not present and empty.
    engine::Json report = engine::Report::Build();
    EXPECT_EQ(report["dev_tools"], true);
    EXPECT_EQ(report["dev_panel_allowed"], false);
    EXPECT_FALSE(report.contains("dev_panel"));
}

// ---- the panel with the setting on ----

class PanelTest : public testing_support::DevPanelFixture {
protected:
    // An ASSERT here leaves only this helper, not the test that called it. The test is marked as
    // failed but still goes on to its handler call.
    static void Type(const engine::ObjectRef<engine::InputField>& f, const std::string& text) {
        ASSERT_NE(f.Get(), nullptr);
        f.Get()->SetText(text);
    }
    // These readers ask the model on each call and not the panel, so a control that changed only
    // its own text would fail.
    static double Coins(int planet) { return core::AccountSystem::GetInstance()->GetCoin(planet); }
    static double Cash() { return core::AccountSystem::GetInstance()->GetGreenCash(); }
    static int Talent(int link) { return progression::ScienceTree::GetInstance()->GetTalentPoint(link); }
    // Looked up on each use because a test may enter another track; a pointer kept from before
    // would still be the old one.
    static world::District* Track() { return world::MapManager::GetInstance()->GetCurDistrict(); }
    // A key pressed for one frame.
    void Press(engine::Key k) {
        // The second Step lets the release through, so pressing the same key twice gives two
        // separate presses, as the T and J toggles need.
        engine::Input::FeedKeyDown(k);
        H().Step();
        engine::Input::FeedKeyUp(k);
        H().Step();
    }
};

TEST_F(PanelTest, OpensWithTheSaveIdAndClosesOnlyItself) {
    EXPECT_EQ(cheat->GetUidText(), "UID: " + core::Models::GetInstance()->GetSaveFileId());
    EXPECT_TRUE(AnyDevButton());
    cheat->OnClick_Close();
    EXPECT_FALSE(cheat->IsPanelShowing());
    // Only the panel's own buttons are looked for, because the hidden tap control stays reachable
    // after the panel is closed.
    EXPECT_FALSE(AnyDevButton(true));
}

TEST_F(PanelTest, EachControlChangesTheModel) {
    // One row of the table: setup prepares the fields, handler is the panel method under test, and
    // read fetches the result. read may also run the game first, as the row that drops a box does.
    struct Case {
        const char* name;
        std::function<void()> setup;   // fields typed
        void (Cheat::*handler)();
        std::function<double()> read;  // the model value the control changes
        double expected;
    };
    // Top of the current track's level ladder. The row that types max + 1 tries the first level
    // past it.
    const int max = core::DataManager::GetMaxAutomobileLevel(Track()->GetId());
    // Written by the setup of the drop row and read by its read. Both lambdas capture it by
    // reference, so it has to live as long as the table.
    double before = 0;
    // The rows depend on their order. Planet 1 goes from 5000 up 50 to 5050, down 30 to 5020, then
    // down 1e9 to 0. After planet 2 is chosen, 7.5 + 2.5 gives 10, and the talent rows act on
    // branch 2: 0 + 3 = 3, then 3 - 1 = 2. Cash goes 300, 305, 200 and stays at 200 when 1000 is
    // to be taken. _inputTrackId holds the amount for the coin and talent rows, not a track.
    const Case cases[] = {
        {"set coins of planet 1", [&] { Type(cheat->_inputCoin0, "5000"); }, &Cheat::OnClick_ModifyCoin_0, [] { return Coins(1); }, 5000},
        {"set coins of planet 2", [&] { Type(cheat->_inputCoin1, "7.5"); }, &Cheat::OnClick_ModifyCoin_1, [] { return Coins(2); }, 7.5},
        {"set coins of planet 3", [&] { Type(cheat->_inputCoin2, "0"); }, &Cheat::OnClick_ModifyCoin_2, [] { return Coins(3); }, 0},
        {"raise coins of the chosen planet", [&] { Type(cheat->_inputTrackId, "50"); }, &Cheat::OnClick_IncCoin, [] { return Coins(1); }, 5050},
        {"lower coins of the chosen planet", [&] { Type(cheat->_inputTrackId, "30"); }, &Cheat::OnClick_DecCoin, [] { return Coins(1); }, 5020},
        {"lower coins below zero stops at zero", [&] { Type(cheat->_inputTrackId, "1e9"); }, &Cheat::OnClick_DecCoin, [] { return Coins(1); }, 0},
        {"choose planet 2 for the controls", [&] { Type(cheat->_inputPlanetId, "2"); }, &Cheat::OnInputValueChanged_PlanetId,
         [&] { return cheat->PlanetIdOfControls(); }, 2},
        {"raise coins of planet 2", [&] { Type(cheat->_inputTrackId, "2.5"); }, &Cheat::OnClick_IncCoin, [] { return Coins(2); }, 10},
        {"set cash", [&] { Type(cheat->_inputGreenCash, "300"); }, &Cheat::OnClick_ModifyGreenCash, Cash, 300},
        {"raise cash", [&] { Type(cheat->_inputGreenCash, "5"); }, &Cheat::OnClick_IncGreenCash, Cash, 305},
        {"lower cash", [&] { Type(cheat->_inputGreenCash, "105"); }, &Cheat::OnClick_DecGreenCash, Cash, 200},
        {"lowering cash below zero is refused", [&] { Type(cheat->_inputGreenCash, "1000"); }, &Cheat::OnClick_DecGreenCash, Cash, 200},
        {"set talent points of branch 1", [&] { Type(cheat->_inputSkillPoint0, "9"); }, &Cheat::OnClick_SetSkillPoint0, [] { return Talent(1); }, 9},
        {"set talent points of branch 3", [&] { Type(cheat->_inputSkillPoint2, "4"); }, &Cheat::OnClick_SetSkillPoint2, [] { return Talent(3); }, 4},
        {"set talent points of branch 2", [&] { Type(cheat->_inputSkillPoint1, "0"); }, &Cheat::OnClick_SetSkillPoint1, [] { return Talent(2); }, 0},
        {"raise talent points of the chosen branch", [&] { Type(cheat->_inputTrackId, "3"); }, &Cheat::OnClick_IncSkillPoint, [] { return Talent(2); }, 3},
        {"lower talent points of the chosen branch", [&] { Type(cheat->_inputTrackId, "1"); }, &Cheat::OnClick_DecSkillPoint, [] { return Talent(2); }, 2},
        {"set the track level", [&] { Type(cheat->_txtUIAnchorIndex, "5"); }, &Cheat::OnInputValueChanged_SetTrackLevel,
         [] { return Track()->GetLevel(); }, 5},
        {"track level 0 is refused", [&] { Type(cheat->_txtUIAnchorIndex, "0"); }, &Cheat::OnInputValueChanged_SetTrackLevel,
         [] { return Track()->GetLevel(); }, 5},
        {"track level above the ladder is refused", [&] { Type(cheat->_txtUIAnchorIndex, std::to_string(max + 1)); },
         &Cheat::OnInputValueChanged_SetTrackLevel, [] { return Track()->GetLevel(); }, 5},
        {"lay out 14 lots", [&] { Type(cheat->_inputLotNum, "14"); }, &Cheat::OnClickButton_ReArrangeLots,
         [] { return field::ParkingLotManager::GetInstance()->GetCurLotNum(); }, 14},
        {"15 lots change nothing", [&] { Type(cheat->_inputLotNum, "15"); }, &Cheat::OnClickButton_ReArrangeLots,
         [] { return field::ParkingLotManager::GetInstance()->GetCurLotNum(); }, 14},
        {"negative lots change nothing", [&] { Type(cheat->_inputLotNum, "-1"); }, &Cheat::OnClickButton_ReArrangeLots,
         [] { return field::ParkingLotManager::GetInstance()->GetCurLotNum(); }, 14},
        {"20 belt arrows lay out 14", [&] { Type(cheat->_inputStartArrowNum, "20"); }, &Cheat::OnClickButton_ReArrangeStartBelt,
         [] { return field::StartBelt::GetInstance()->GetCapacity(); }, 14},
        {"no timed drops", [&] { cheat->_toggleDoNotDropBox.Get()->SetIsOn(true, false); }, &Cheat::OnDropValueChanged_DoNotDrop,
         [] { return field::BoxManager::GetInstance()->m_bDropEnabled ? 1 : 0; }, 0},
        {"timed drops again", [&] { cheat->_toggleDoNotDropBox.Get()->SetIsOn(false, false); }, &Cheat::OnDropValueChanged_DoNotDrop,
         [] { return field::BoxManager::GetInstance()->m_bDropEnabled ? 1 : 0; }, 1},
        {"drop a box", [&] {
             // The row above has switched timed drops on again. They go off before the count, or a
             // timed box could land during the wait and make the difference 2.
             field::BoxManager::GetInstance()->m_bDropEnabled = false;
             before = TakenLots();
         }, &Cheat::OnClickButton_DoDrop, [&] {
             // The wait belongs in read, which runs after the handler: the box needs time to land
             // before its lot counts as taken.
             H().StepSeconds(1.5);
             return TakenLots() - before;
         }, 1},
        {"clear the vehicles", [] {}, &Cheat::OnClickButton_ClearAllAutos,
         [] { return (double)Track()->GetModelTrackInfo()->GetAutomobiles().size(); }, 0},
    };
    // A failed row does not stop the loop, and later rows build on its result, so when several
    // fail the first is the one to look at.
    for (const Case& c : cases) {
        c.setup();
        (cheat->*c.handler)();
        EXPECT_DOUBLE_EQ(c.read(), c.expected) << c.name << " (status: " << cheat->Status() << ")";
    }
    // Keeping level 5 would not show that the bad levels were noticed; the log has to say so as
    // well.
    EXPECT_TRUE(H().Logs().Contains("invalid track level"));
}

TEST_F(PanelTest, TextsThatAreNoNumbersChangeNothingAndSaySo) {
    // Noted before the bad texts go in, so the checks at the end assume no fixed starting amounts.
    const double coins = Coins(1), cash = Cash();
    const int talent = Talent(1), planet = cheat->PlanetIdOfControls();
    // The empty text matters because a field left blank must not be taken as 0, which would wipe
    // the coins, cash or talent points.
    for (const char* text : {"abc", "12abc", "", "1,000", "0x10", "inf"}) {
        Type(cheat->_inputCoin0, text);
        cheat->OnClick_ModifyCoin_0();
        // Checked straight after its own handler, since the ones that follow may write a status of
        // their own.
        EXPECT_NE(cheat->Status().find("not a number"), std::string::npos) << text << ": " << cheat->Status();
        Type(cheat->_inputGreenCash, text);
        cheat->OnClick_ModifyGreenCash();
        Type(cheat->_inputSkillPoint0, text);
        cheat->OnClick_SetSkillPoint0();
        Type(cheat->_inputTrackId, text);
        cheat->OnClick_IncCoin();
        Type(cheat->_inputPlanetId, text);
        cheat->OnInputValueChanged_PlanetId();
    }
    // 2.5 is a number but not a whole one, so talent points refuse it with a message of their own.
    Type(cheat->_inputSkillPoint0, "2.5");
    cheat->OnClick_SetSkillPoint0();
    EXPECT_NE(cheat->Status().find("not a whole number"), std::string::npos);
    // Compared exactly, without a tolerance: if nothing was written, the doubles are the same.
    EXPECT_EQ(Coins(1), coins);
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(Talent(1), talent);
    EXPECT_EQ(cheat->PlanetIdOfControls(), planet);
    // What it said is on the panel.
    EXPECT_EQ(cheat->_txtStatus.Get()->GetText(), cheat->Status());
}

TEST_F(PanelTest, UnlockMapsPositionsToIdsAndRefusesIdsThatDoNotExist) {
    world::MapManager* map = world::MapManager::GetInstance();
    engine::Dropdown* planets = cheat->_dropPlanetId.Get();
    engine::Dropdown* tracks = cheat->_dropDistrictId.Get();
    ASSERT_TRUE(planets && tracks);
    // The labels count from 0 while the ids count from 1, so a label cannot be used as an id:
    // position 1 of the tracks on planet 1 is track 12.
    EXPECT_EQ(planets->Options().front(), "0 - 青铜");
    EXPECT_EQ(tracks->Options().front(), "0赛道");
    // Plenty of coins, so that a price is not what stops the unlock.
    core::AccountSystem::GetInstance()->SetCoin(1, 1e15);
    // Position 0 of the planets and 1 of the tracks: planet 1, track 12.
    ASSERT_FALSE(map->GetTrackById(12)->IsUnlocked());
    planets->SetValue(0);
    tracks->SetValue(1);
    cheat->OnClick_UnlockDistrict();
    EXPECT_TRUE(map->GetTrackById(12)->IsUnlocked()) << cheat->Status();
    H().StepSeconds(2.5);  // the unlock enters the track after its loading bar
    EXPECT_EQ(Track()->GetId(), 12);

    // Options past the map's planets and tracks name nothing: refused.
    tracks->AddOptions({"8赛道", "9赛道"});
    // The last position is the option just appended by this test, so it lies past the real tracks
    // however many the list held.
    tracks->SetValue((int)tracks->Options().size() - 1);
    // Read after the unlock that succeeded, since that one may have cost coins. The two refusals
    // below must leave this amount as it is.
    const double coins = Coins(1);
    cheat->OnClick_UnlockDistrict();
    EXPECT_NE(cheat->Status().find("has no track"), std::string::npos) << cheat->Status();
    planets->AddOptions({"9 - none"});
    planets->SetValue((int)planets->Options().size() - 1);
    // Back to the first track, so that the missing planet is the one reason left to refuse.
    tracks->SetValue(0);
    cheat->OnClick_UnlockDistrict();
    EXPECT_NE(cheat->Status().find("no planet"), std::string::npos) << cheat->Status();
    EXPECT_EQ(Coins(1), coins);

    // Entering goes by the two typed ids, to tracks the map holds and that are open.
    Type(cheat->_inputPlanetId, "1");
    // Here the field holds a full track id, not a position as in the dropdown and not an amount as
    // for the coin controls.
    Type(cheat->_inputTrackId, "11");
    cheat->OnClick_EnterDistrict();
    EXPECT_EQ(Track()->GetId(), 11);
    Type(cheat->_inputTrackId, "13");
    cheat->OnClick_EnterDistrict();
    EXPECT_EQ(Track()->GetId(), 11) << "a locked track is not entered";
    Type(cheat->_inputTrackId, "21");
    cheat->OnClick_EnterDistrict();
    EXPECT_EQ(Track()->GetId(), 11) << "track 21 is not on planet 1";
    EXPECT_NE(cheat->Status().find("has no track"), std::string::npos);
}

TEST_F(PanelTest, BigMapControlOpensTheBigMapInPlaceOfThePanel) {
    auto* ui = core::UIManager::GetInstance();
    ASSERT_FALSE(ui->IsWindowVisible(core::eUIId::bigmap_main));
    // In spite of its name, this is the handler that opens the big map.
    cheat->OnClickButton_TestTemp();
    EXPECT_TRUE(ui->IsWindowVisible(core::eUIId::bigmap_main)) << cheat->Status();
    EXPECT_FALSE(cheat->IsPanelShowing());
}

TEST_F(PanelTest, UfoControlsAndKeysDriveTheFieldsUfo) {
    using Status = core::Def::eUfoStatus;
    progression::UfoAnimaitonController* ufo = progression::UfoAnimaitonController::GetInstance();
    ASSERT_NE(ufo, nullptr);
    cheat->OnClickButton_BeginUfoWander();
    EXPECT_NE(ufo->GetStatus(), Status::none) << cheat->Status();
    EXPECT_FALSE(ufo->m_bLeave);
    cheat->OnClickButton_EndUfoWander();
    EXPECT_TRUE(ufo->m_bLeave) << "a leave request";
    EXPECT_NE(ufo->GetStatus(), Status::none) << "the UFO finishes its pass first";
    // Ends the first flight, which may still be in its pass. Otherwise the status seen after C
    // could be left over from it and would prove nothing about the key.
    ufo->EndAnimation();

    // C shows it, P stops its flight where it is, S flies on, G asks it to leave.
    Press(engine::Key::C);
    EXPECT_NE(ufo->GetStatus(), Status::none);
    H().StepSeconds(0.3);
    Press(engine::Key::P);
    // Press has already run two frames, so the pause is in force when this position is taken.
    const float x = ufo->GetUfoPos().x;
    H().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(ufo->GetUfoPos().x, x) << "paused";
    Press(engine::Key::S);
    H().StepSeconds(0.2);
    EXPECT_NE(ufo->GetUfoPos().x, x) << "flying again";
    Press(engine::Key::G);
    EXPECT_TRUE(ufo->m_bLeave);
    EXPECT_EQ(cheat->Status(), "UFO leaves after its pass");
}

TEST_F(PanelTest, SpotlightRadiusRedrawsTheOverlaysHoleAtItsTarget) {
    tutorial::UIFreshGuideMain* guide = tutorial::UIFreshGuideMain::GetInstance();
    ASSERT_NE(guide, nullptr);
    // Set by hand so that the expected centre is known: (300, 700) has to turn up as the centre of
    // the hole once a radius is applied.
    guide->m_vecThingPos = {300, 700};
    Type(cheat->_inputGuideTest, "150");
    cheat->OnInputValueChanged_GuideTest();
    EXPECT_FLOAT_EQ(guide->m_fHoleRadius, 150) << cheat->Status();
    EXPECT_FLOAT_EQ(guide->m_vecHoleCentre.x, 300);
    EXPECT_FLOAT_EQ(guide->m_vecHoleCentre.y, 700);
    // Each bad text must leave the last good radius, 150, in place. -5 reads as a number, so it
    // has to be refused for its sign and not for its form.
    for (const char* bad : {"abc", "-5", ""}) {
        Type(cheat->_inputGuideTest, bad);
        cheat->OnInputValueChanged_GuideTest();
        EXPECT_FLOAT_EQ(guide->m_fHoleRadius, 150) << bad;
    }
    // Return in the field applies it too.
    engine::InputField* f = cheat->_inputGuideTest.Get();
    // The field gets the focus first, as it would from a user, and no handler is called by hand:
    // Return alone has to apply the 80.
    f->ActivateInputField();
    f->SetText("80");
    Press(engine::Key::Return);
    EXPECT_FLOAT_EQ(guide->m_fHoleRadius, 80) << cheat->Status();
}

TEST_F(PanelTest, KeysActOnTheFieldButNotWhileTyping) {
    auto press = [&](engine::Key k) { Press(k); };
    field::UIVuvArIruMain* shop = field::UIVuvArIruMain::GetInstance();
    ASSERT_NE(shop, nullptr);
    // T and J are toggles, so each is pressed twice, which also leaves both windows shut before
    // the drop is tried.
    press(engine::Key::T);
    EXPECT_TRUE(shop->IsVisible());
    press(engine::Key::T);
    EXPECT_FALSE(shop->IsVisible());
    auto* ui = core::UIManager::GetInstance();
    press(engine::Key::J);
    EXPECT_TRUE(ui->IsWindowVisible(core::eUIId::juhua_main));
    press(engine::Key::J);
    EXPECT_FALSE(ui->IsWindowVisible(core::eUIId::juhua_main));

    // The fixture has switched timed drops off, so the one extra lot comes from D.
    const int taken = TakenLots();
    press(engine::Key::D);
    H().StepSeconds(1.5);
    EXPECT_EQ(TakenLots(), taken + 1);

    // While a field has the focus a D is a letter.
    engine::InputField* f = cheat->_inputCoin0.Get();
    f->ActivateInputField();
    // The key and its letter arrive in the same frame, as one stroke on a keyboard gives both. The
    // focused field has to take the letter while the panel leaves the key alone. Press is not used
    // because it steps before text could be fed.
    engine::Input::FeedKeyDown(engine::Key::D);
    engine::Input::FeedText("d");
    H().Step();
    engine::Input::FeedKeyUp(engine::Key::D);
    H().StepSeconds(1.5);
    EXPECT_EQ(f->GetText(), "d");
    // Still the one box from the first D; a second drop would give taken + 2.
    EXPECT_EQ(TakenLots(), taken + 1);
}

TEST_F(PanelTest, HiddenDoubleTapShowsTheContainerAndASlowTapHidesIt) {
    // The fixture opens the panel. It is closed here so that the check at the end shows the
    // container's button opening it.
    cheat->OnClick_Close();
    // Taps at 0.0, 0.3 and 1.2 s: the first only stores its time, the second
    // shows the container, the third hides it.
    H().Tap(kHiddenButton);
    EXPECT_FALSE(cheat->DebugButtonsShowing());
    // The tap itself takes two frames of 1/60 s, which are taken off the wait: about 0.267 s of
    // stepping puts the two taps 0.3 s apart.
    H().StepSeconds(0.3 - 2.0 / 60);
    H().Tap(kHiddenButton);
    EXPECT_TRUE(cheat->DebugButtonsShowing());
    // The same sum for 0.9 s, which brings the third tap to 1.2 s, too late to pair with the
    // second.
    H().StepSeconds(0.9 - 2.0 / 60);
    H().Tap(kHiddenButton);
    EXPECT_FALSE(cheat->DebugButtonsShowing());
    // Two quick taps again, then the container's button opens the panel.
    H().Tap(kHiddenButton);
    H().Tap(kHiddenButton);
    ASSERT_TRUE(cheat->DebugButtonsShowing());
    // Tells a button that cannot be reached from one whose tap did nothing; in both cases the
    // panel would stay closed.
    bool found = false;
    for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons())
        if (b.m_strPath == "UI_CheatHidden/DebugButtons/BtnOpenCheat") {
            // The centre comes from the button itself, so unlike kHiddenButton this tap follows
            // the layout.
            H().Tap(b.m_vCentre);
            found = true;
        }
    EXPECT_TRUE(found);
    EXPECT_TRUE(cheat->IsPanelShowing());
}

TEST_F(PanelTest, ClearingTheSaveAsksFirstThenDeletesBothFilesAndSavesNoMore) {
    core::GameDataController* gdc = core::GameDataController::GetInstance();
    ASSERT_TRUE(gdc->SaveToFile(true));
    ASSERT_TRUE(gdc->SaveToFile(true));  // the second write makes the backup
    const std::string save = gdc->GetSaveFilePath(), bak = gdc->GetBakSaveFilePath();
    // Both files must be there at the start, or the checks that they are gone would pass without
    // anything having been deleted.
    ASSERT_TRUE(engine::Files::Exists(save) && engine::Files::Exists(bak));

    cheat->OnClickButton_ClearData();
    EXPECT_TRUE(cheat->IsClearDataConfirmShowing());
    EXPECT_TRUE(engine::Files::Exists(save) && engine::Files::Exists(bak)) << "nothing deleted before the answer";
    cheat->OnClickButton_ClearDataCancelled();
    EXPECT_FALSE(cheat->IsClearDataConfirmShowing());
    cheat->OnClickButton_ClearDataConfirmed();  // without the question: nothing
    EXPECT_TRUE(engine::Files::Exists(save));
    EXPECT_FALSE(engine::Engine::Get().QuitRequested());

    // The cancel took the question away, so it has to be asked again before a confirm counts.
    cheat->OnClickButton_ClearData();
    cheat->OnClickButton_ClearDataConfirmed();
    EXPECT_FALSE(engine::Files::Exists(save));
    EXPECT_FALSE(engine::Files::Exists(bak));
    EXPECT_TRUE(engine::Engine::Get().QuitRequested()) << "the game ends";
    EXPECT_TRUE(H().Logs().Contains("===>Remove Save:" + save));
    EXPECT_TRUE(H().Logs().Contains("===>Remove Bak Save:" + bak));
    // The quit's save (and any later one) writes nothing back.
    core::AccountSystem::GetInstance()->SetCoin(1, 42);
    H().Quit();
    // Runs on after the quit, so that a save made a little later would show up too.
    H().StepSeconds(1.5);
    EXPECT_FALSE(engine::Files::Exists(save));
    // A save that is held back on purpose must not be reported as one that failed.
    EXPECT_FALSE(gdc->LastSaveFailed());
    // The request is held by the shared engine and not by this test, so it is taken back here
    // before it can reach a later one.
    engine::Engine::Get().ClearQuit();
}

TEST_F(PanelTest, UploadIsOffWithoutAnAddressAndSaysWhy) {
    // An empty reason would mean that uploading is possible. With no address set there has to be a
    // text, the button is dead, and the label shows that same text.
    EXPECT_FALSE(cheat->UploadDisabledReason().empty());
    ASSERT_NE(cheat->_btnUploadSave.Get(), nullptr);
    EXPECT_FALSE(cheat->_btnUploadSave.Get()->IsInteractable());
    EXPECT_EQ(cheat->_txtUploadState.Get()->GetText(), cheat->UploadDisabledReason());
    // Each address breaks the expected form in its own way: a scheme other than http, no scheme,
    // no host, or a space in the host.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "127.0.0.1:5566/data/", "http://", "http://a b/"}) {
        engine::Preferences::SetString("dev_upload_url", url);
        // Opened again after each change, so that the button is checked against the new address
        // and not the previous one.
        cheat->OnClick_Open();
        EXPECT_FALSE(cheat->_btnUploadSave.Get()->IsInteractable()) << url;
        // Calls the handler although its button is disabled: the refusal has to hold there too,
        // and no upload may start.
        cheat->OnClickButton_UploadSave();
        EXPECT_FALSE(cheat->Upload().Running()) << url;
        EXPECT_NE(cheat->Status().find("refused"), std::string::npos) << url << ": " << cheat->Status();
    }
}

TEST_F(PanelTest, TheGameWritesItsTracesIntoThePanel) {
    // Written while its group is still hidden; the text has to be kept and be there when the
    // toggle shows the group.
    cheat->SetRecommendDetail("level 3: 2 owned");
    EXPECT_EQ(cheat->_txtRecommendDetail.Get()->GetText(), "level 3: 2 owned");
    EXPECT_FALSE(cheat->_groupRecommendDetail.Get()->ActiveSelf());
    // Called without the false that EachControlChangesTheModel passes as second argument. No
    // handler is called by hand here, so the change of the toggle itself has to show the group.
    cheat->_toggleShowRecommendDetail.Get()->SetIsOn(true);
    EXPECT_TRUE(cheat->_groupRecommendDetail.Get()->ActiveInHierarchy());
    cheat->SetOfflineDetail("track 11: 120 s");
    cheat->OpenOfflineDetailPannel();
    EXPECT_EQ(cheat->_txtOfflineDetailLabel.Get()->GetText(), "track 11: 120 s");
    EXPECT_TRUE(cheat->_subpanelOfflineDetail.Get()->ActiveInHierarchy());
    cheat->CloseOfflineDetailPannel();
    EXPECT_FALSE(cheat->_subpanelOfflineDetail.Get()->ActiveInHierarchy());
    // The slider's whole value, with its label.
    cheat->_sliderVibrateAmount.Get()->SetValue(37.6f);
    // 37.6 goes to the nearest whole number, 38; cutting off the fraction would give 37.
    EXPECT_EQ(cheat->VibrateAmount(), 38);
    EXPECT_EQ(cheat->_txtVibrateAmount.Get()->GetText(), "震动强度：38");
    // The nudge moves its target by 0.01 and shows the position with two decimals.
    engine::GameObject* target = cheat->m_goNudgeTarget.Get();
    ASSERT_NE(target, nullptr);
    // A known start makes the sum plain: 1.5 + 0.01 + 0.01 = 1.52, with y and z unchanged. The
    // check allows a small difference because 0.01 has no exact float.
    target->GetTransform().SetLocalPosition({1.5f, -2, 0});
    cheat->OnClick_Right();
    cheat->OnClick_Right();
    EXPECT_NEAR(target->GetTransform().LocalPosition().x, 1.52f, 1e-5);
    EXPECT_EQ(cheat->_txtDebugInfo.Get()->GetText(), "(1.52, -2.00, 0.00)");
}

#else

TEST(DevToolsTest, PlayerBuildHasNoPanelWhateverTheSettings) {
    // Declared before the harness, so the variable is set during the boot and, as locals are
    // destroyed in reverse order, still set while the harness goes away. With the preference
    // below, both settings ask for the panel at once.
    EnvScope env("1");
    testing_support::Harness h;
    engine::Preferences::SetInt("dev_panel", 1);
    ASSERT_TRUE(h.Boot("MainScene"));
    // There is no object at all here, whereas a developer build with the setting off still has the
    // Cheat instance and lacks only its panel and hidden button.
    EXPECT_EQ(devtools::Cheat::GetInstance(), nullptr);
    EXPECT_FALSE(devtools::Cheat::DeveloperSettingOn());
    engine::Json report = engine::Report::Build();
    EXPECT_EQ(report["dev_tools"], false);
    EXPECT_EQ(report["dev_panel_allowed"], false);
}

#endif

}  // namespace

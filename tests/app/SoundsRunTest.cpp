// What a player hears, read from the run report's "sounds" (the effects
// played, with their game time): a scripted run presses visible buttons by
// their paths, and each press must sound its button kind's clip, once; the
// events those presses cause (a research finished, talent points bought, a
// talent learnt, a merge, a level-up, a track unlocked, a prestige) sound
// theirs; with sound off nothing plays at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/services/AudioManager.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "harness/GameRun.h"
#include "harness/Harness.h"
#include "world/WorldFixtures.h"

namespace {

using testing_support::GameRun;
using testing_support::GameRunResult;

constexpr long long kT = 1767225600;
constexpr double kFirstPress = 1.5, kStep = 0.7;

const std::string kUi = "UI(Activity)/Container/";
const std::string kTop = kUi + "UI_Top/Container/TopBar/";
const std::string kBottom = kUi + "UI_Bottom/Container/BottomBar/";
const std::string kCluster = kUi + "UI_CPos_Buttons_Container/Container/Cluster/";
const std::string kMap = kUi + "UI_BigMap_Main/Container/";
const std::string kShop = kUi + "UI_VuvArIru_Main/Container/";
const std::string kLock8 = kShop + "ScrollView/Viewport/Content/Lock_8/";
const std::string kTree = kUi + "UI_ScienceTree_Main/Container/";
const std::string kMall = kUi + "UI_ShoppinMall_Main/Container/";
const std::string kYes = "UI_MsgBox_Canvas/UI_MsgBox/Container/ContainerYesNo/Panel/BtnOk";

// Sounds of the field that come and go by themselves during a run.
const std::set<std::string> kAmbient = {"e_trigger_money", "e_small_coin", "e_bank", "DaKaiBaoXiang",
                                        "e_begin_run_on_airline"};

// A player well into the first track: every HUD button open (track 11 at
// level 12), coins for a prestige and cash to spend, no tutorial.
engine::Json RichSave(double coins = 1e10) {
    engine::Json save = world_test::FixtureSave(coins, 0);
    save["user"]["cash"] = 100000;
    save["user"]["planets"][0]["track"][0]["lv"] = 12;
    auto& t12 = save["user"]["planets"][0]["track"][1];  // still to unlock
    t12["lock"] = true;
    t12["automobile"] = engine::Json::array();
    testing_support::MarkTutorialsDone(save);
    return save;
}

// One press and the clips it must sound (button and event), in any order.
struct Press {
    std::string path;
    std::vector<std::string> clips;
    std::set<std::string> maybe = {};  // may sound too, depending on the field
};

std::string Script(const std::vector<Press>& presses, double start = kFirstPress) {
    std::ostringstream s;
    for (size_t i = 0; i < presses.size(); ++i) s << start + kStep * (double)i << " press " << presses[i].path << "\n";
    return s.str();
}

// The clips heard in [from, to) of game time.
std::vector<std::string> Heard(const engine::Json& report, double from, double to) {
    std::vector<std::string> out;
    for (const auto& e : report["sounds"]) {
        double t = e["time"].get<double>();
        if (t >= from && t < to) out.push_back(e["clip"].get<std::string>());
    }
    return out;
}

// Every press sounded exactly its clips (the field's own sounds aside).
void ExpectEachPressSounds(const GameRunResult& r, const std::vector<Press>& presses, double start = kFirstPress) {
    for (size_t i = 0; i < presses.size(); ++i) {
        double t = start + kStep * (double)i;
        std::vector<std::string> heard = Heard(r.report, t, t + kStep * 0.9), got;
        for (const std::string& c : heard)
            if (!kAmbient.count(c) && !presses[i].maybe.count(c)) got.push_back(c);
        std::vector<std::string> want = presses[i].clips;
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << "press " << i << " at " << t << ": " << presses[i].path;
    }
}

GameRunResult RunOn(const engine::Json& save, const std::string& script, double seconds,
                    const std::string& prefs = "") {
    GameRun game;
    EXPECT_TRUE(world_test::WriteSave(game.DataDir(), save));
    if (!prefs.empty()) {
        EXPECT_TRUE(engine::Files::WriteAllAtomic(game.DataFile("prefs.json"), prefs));
    }
    return game.Run({.seconds = seconds, .startTime = kT, .seed = 1, .script = script});
}

std::set<std::string> AllHeard(const engine::Json& report) {
    std::set<std::string> out;
    for (const auto& e : report["sounds"]) out.insert(e["clip"].get<std::string>());
    return out;
}

using Clip = core::AudioManager::eSe_New;
std::string Name(Clip c) { return core::AudioManager::SENewTable()[(int)c]; }

const std::string kClick = Name(Clip::Default_Click_Button), kClose = Name(Clip::GuanBiJieMianAnNiu);

// The table of button kinds: every opener of the HUD, the top and bottom
// bars, the field's cluster and the big map, each with the window's close.
std::vector<Press> ButtonTable() {
    return {
        {kBottom + "BtnBigMap", {Name(Clip::DaDiTuAnNiu)}},
        {kMap + "GroupBottom/BtnZengshou", {Name(Clip::SaiDaoGuanLiAnNiu)}},
        {kUi + "UI_TrackManage_Main/Container/ScrollView/Viewport/Content/Track11/BtnRebuild",
         {Name(Clip::ChongShengAnNiu)}},
        {kUi + "UI_Prestige/Container/Panel/BtnClose", {kClose}},
        {kUi + "UI_TrackManage_Main/Container/GroupTop/BtnClose", {kClose}},
        {kMap + "GroupBottom/BtnTalent", {Name(Clip::KeYanZhongXinAnNiu)}},
        {kTree + "GroupTop/BtnClose", {kClose}},
        {kMap + "GroupBottom/BtnAdventure", {Name(Clip::TanXianAnNiu)}},
        {kUi + "UI_Adventure_Main/Container/Panel/SubpanelList/BtnRefresh", {Name(Clip::ChongWanTanXianAnNiu)}},
        {kUi + "UI_Adventure_Main/Container/Panel/SubpanelList/Card0/AdventureCounterBegin",
         {Name(Clip::KaiShiTanXianAnNiu)}},
        {kUi + "UI_Adventure_Main/Container/Panel/GroupTop/BtnClose", {kClose}},
        {kMap + "GroupTop/BtnClose", {kClose}},
        {kBottom + "BtnShop", {Name(Clip::ShangChengAnNiu)}},
        {kMall + "GroupTop/BtnClose", {kClose}},
        {kBottom + "BtnBag", {Name(Clip::DaoJuAnNiu)}},
        {kUi + "UI_ItemBag_Main/Container/GroupBottom/BtnOpenShop", {Name(Clip::ShangChengAnNiu)}},
        {kMall + "GroupTop/BtnClose", {kClose}},
        {kBottom + "BtnAdsBoost", {Name(Clip::GuangGaoAnNiu)}},
        {kUi + "UI_Ads_Main/Container/Panel/BtnClose", {kClose}},
        {kTop + "BtnPrestige", {Name(Clip::ChongShengAnNiu)}},
        {kUi + "UI_Prestige/Container/Panel/BtnClose", {kClose}},
        {kUi + "UI_GeneralMoney/Container/Counters/BtnCash", {Name(Clip::ZuanShiGouMaiJieMianAnNiu)}},
        {kMall + "GroupTop/BtnClose", {kClose}},
        {kCluster + "BtnAdmin", {Name(Clip::ZhuGuanAnNiu)}},
        {kUi + "UI_Admin_Main/Container/GroupTop/BtnClose", {kClose}},
        {kBottom + "BtnTask", {kClick}},
        {kUi + "UI_Task_Main/Container/GroupTop/BtnClose", {kClose}},
        {kBottom + "BtnActivity", {Name(Clip::ShangChengAnNiu)}},
        // The purchase itself sounds only when a lot is free.
        {kCluster + "RecommendButton/BtnRecommendBuy",
         {Name(Clip::TuiJianGouMaiAnNiu)},
         {core::AudioManager::SETable()[(int)core::AudioManager::eSE::e_buy_plane]}},
    };
}

// Closing the vehicle shop or the settings may show an interstitial over
// the screen: each is a run of its own.
std::vector<std::vector<Press>> ButtonSessions() {
    return {ButtonTable(),
            {{kCluster + "BtnVehicleShop", {Name(Clip::GongChangAnNiu)}}, {kShop + "GroupTop/BtnClose", {kClose}}},
            {{kTop + "BtnSettings", {kClick}}, {kUi + "UI_Setting_Main/Container/Panel/BtnClose", {kClose}}}};
}

double Length(const std::vector<Press>& presses) { return kFirstPress + kStep * (double)presses.size() + 0.5; }

}  // namespace

TEST(SoundsRunTest, EveryButtonPlaysTheClipOfItsKindOnce) {
    world_test::LoadTables();
    for (const std::vector<Press>& presses : ButtonSessions()) {
        GameRunResult r = RunOn(RichSave(), Script(presses), Length(presses));
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_TRUE(r.report["sounds"].is_array());
        ExpectEachPressSounds(r, presses);
        // Each entry names a clip and the game time it started, in order.
        double last = 0;
        for (const auto& e : r.report["sounds"]) {
            EXPECT_TRUE(engine::Files::Exists(std::string(LOOPLINE_ASSET_DIR) + "/Sounds/" +
                                              e["clip"].get<std::string>() + ".ogg"))
                << e.dump();
            EXPECT_GE(e["time"].get<double>(), last);
            last = e["time"].get<double>();
        }
    }
}

TEST(SoundsRunTest, EventsPlayTheirClipsWhereTheyHappen) {
    world_test::LoadTables();
    auto pooled = [](core::AudioManager::eSE id) { return core::AudioManager::SETable()[(int)id]; };
    std::vector<Press> presses = {
        // An energy lock researched, finished with cash and opened.
        {kCluster + "BtnVehicleShop", {Name(Clip::GongChangAnNiu)}},
        {kLock8 + "BeforePreUnlock/ResearchCounterUnlock", {Name(Clip::KeYanZhongXinAnNiu)}},
        {kYes, {kClick}},
        {kLock8 + "AfterPreUnlock/BtnUseCash", {kClick}},
        {kLock8 + "Unlocked/BtnFinallyCompleted", {kClick, Name(Clip::NengYuanJieSuoChengGong)}},
        {kShop + "GroupTop/BtnClose", {kClose}},
        // Talent points bought with coins in the shop, one learnt in the tree.
        {kBottom + "BtnBigMap", {Name(Clip::DaDiTuAnNiu)}},
        {kMap + "GroupBottom/BtnTalent", {Name(Clip::KeYanZhongXinAnNiu)}},
        {kTree + "GroupTop/TalentPoints1/BtnBuySkillPoint", {Name(Clip::ShangChengAnNiu)}},
        {kMall + "ScrollView/Viewport/Content/501/501_501_501/Item_50101/BtnCoinBuy",
         {kClick, Name(Clip::GouMaiJiNengDian), pooled(core::AudioManager::eSE::e_open_box)}},
        {kUi + "UI_CommonReward_Main/Container/BtnClose", {kClose}},
        {kMall + "GroupTop/BtnClose", {kClose}},
        {kTree + "GroupScrollView/ScrollView/Viewport/Content/ContainerTree/Link1/Leaf1", {kClick}},
        {kTree + "GroupBottom/SubpanelUpgrade/Container/BtnUpgrade", {kClick, Name(Clip::TianFuXueXi)}},
        {kTree + "GroupTop/BtnClose", {kClose}},
        // A track unlocked from the big map.
        {kMap + "PageView/Viewport/Content/Planet1/Tracks/Track12/MainContent/BtnLock", {kClick}},
        {kUi + "UI_Common_Confirm/Container/Panel/ObjUnlockPlanet/BtnUnlock",
         {kClick, Name(Clip::JieSuoSaiDaoHuoDaLu)}},
    };
    GameRunResult r = RunOn(RichSave(), Script(presses), kFirstPress + kStep * (double)presses.size() + 0.5);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectEachPressSounds(r, presses);

    // A prestige: its button and the rebirth.
    std::vector<Press> prestige = {
        {kTop + "BtnPrestige", {Name(Clip::ChongShengAnNiu)}},
        {kUi + "UI_Prestige/Container/Panel/GroupNotMaxLevel/BtnDoPrestige",
         {Name(Clip::ChongShengAnNiu), Name(Clip::ChongSheng)}},
    };
    GameRunResult p = RunOn(RichSave(), Script(prestige), kFirstPress + kStep * 2 + 0.5);
    ASSERT_EQ(p.status, 0) << p.err;
    ExpectEachPressSounds(p, prestige);
}

TEST(SoundsRunTest, AMergeToANewLevelSoundsTheMergeTheLevelUpTheCashAndTheClose) {
    world_test::LoadTables();
    // A new player's first track at level 1 with two parked level-1 vehicles
    // (a returning player: no tutorial): merging them reaches level 2.
    engine::Json save = world_test::FixtureSave(100.0, 0);
    auto& t11 = save["user"]["planets"][0]["track"][0];
    t11["automobile"] = engine::Json::array({world_test::Vehicle(1101, 0, 1), world_test::Vehicle(1101, 1, 1)});
    testing_support::MarkTutorialsDone(save);
    GameRunResult look = RunOn(save, "", 1.5);
    ASSERT_EQ(look.status, 0) << look.err;
    // The lots of the two vehicles, from the report.
    ASSERT_TRUE(look.report["field"].contains("lots")) << "the report lists the lots";
    std::vector<std::pair<double, double>> lots;
    for (const auto& l : look.report["field"]["lots"])
        if (l["status"] == "idle" && l["vehicle"].is_number() && l["vehicle"].get<int>() == 1101)
            lots.push_back({l["x"].get<double>(), l["y"].get<double>()});
    ASSERT_EQ(lots.size(), 2u) << look.report["field"]["lots"].dump();
    std::ostringstream s;
    s << "1.5 drag " << lots[1].first << " " << lots[1].second << " " << lots[0].first << " " << lots[0].second
      << " 0.4\n"
      << "6.5 tap 540 960\n";  // the level-up panel takes a tap after 3 s
    GameRunResult r = RunOn(save, s.str(), 7.5);
    ASSERT_EQ(r.status, 0) << r.err;
    std::set<std::string> heard = AllHeard(r.report);
    auto pooled = [](core::AudioManager::eSE id) { return core::AudioManager::SETable()[(int)id]; };
    for (const std::string& c :
         {pooled(core::AudioManager::eSE::e_merge_succeed), Name(Clip::saichehecheng),
          pooled(core::AudioManager::eSE::e_congratulations), Name(Clip::Great_Merge), Name(Clip::HuoDeMeiChao)})
        EXPECT_TRUE(heard.count(c)) << c << " in " << r.report["sounds"].dump();
    EXPECT_EQ(Heard(r.report, 6.4, 7.4), std::vector<std::string>{kClose}) << "the panel closes with the close clip";
}

TEST(SoundsRunTest, WithSoundOffNothingPlays) {
    world_test::LoadTables();
    for (const std::vector<Press>& presses : ButtonSessions()) {
        GameRunResult off = RunOn(RichSave(), Script(presses), Length(presses), "{\"set_sound\": 0}");
        ASSERT_EQ(off.status, 0) << off.err;
        EXPECT_TRUE(off.report["sounds"].empty()) << off.report["sounds"].dump();
    }

    // Turned off in the settings: the toggle's own tap is already silent,
    // and so is everything after it, a press and the field's laps alike.
    std::vector<Press> toggle = {
        {kTop + "BtnSettings", {kClick}},
        {kUi + "UI_Setting_Main/Container/Panel/GroupSettings/RowSound/ToggleSound", {}},
        {kUi + "UI_Setting_Main/Container/Panel/BtnClose", {}},
    };
    GameRunResult r = RunOn(RichSave(), Script(toggle), 12);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectEachPressSounds(r, toggle);
    EXPECT_TRUE(Heard(r.report, kFirstPress + kStep, 100).empty()) << r.report["sounds"].dump();
}

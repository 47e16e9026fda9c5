// What a player hears, read from the run report's "sounds" (the effects
// played, with their game time): a scripted run presses visible buttons by
// their paths, and each press must sound its button kind's clip, once; the
// events those presses cause (an energy lock opened, a vehicle, talent
// points and an item bought, a talent learnt, a track and a planet unlocked,
// a prestige, an administrator's skill and sale) and the field's drops and
// merges sound theirs; together they play every clip of the audio tables;
// with sound off nothing plays at all.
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
const std::set<std::string> kAmbient = {"e_trigger_money", "e_small_coin", "DaKaiBaoXiang", "e_begin_run_on_airline"};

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

// The events a press causes, each run on its save.
struct Session {
    engine::Json save;
    std::vector<Press> presses;
    double tail = 0.5;  // seconds the run goes on after the last press
};

std::string Pooled(core::AudioManager::eSE id) { return core::AudioManager::SETable()[(int)id]; }

std::vector<Session> EventSessions() {
    using E = core::AudioManager::eSE;
    const std::string admins = kUi + "UI_Admin_Main/Container/";
    const std::string hired = admins + "GroupNotUsing/ScrollView/Viewport/Content/preAdminCounter/ContainerAll/";
    const std::string items = kMall + "ScrollView/Viewport/Content/301/301_301_301/";
    engine::Json allOpen = RichSave(1e28);  // every track of the first planet open, coins for the second
    for (auto& t : allOpen["user"]["planets"][0]["track"]) t["lock"] = false;
    engine::Json paying = RichSave();
    paying["user"]["planets"][0]["track"][0]["worker"] = engine::Json::array(
        {{{"id", 103}, {"state", 1}, {"start", 0}, {"end", 0}, {"price", 2000.0}, {"use", true}}});
    return {
        {RichSave(),
         {
             // An energy lock researched, finished with cash and opened.
             {kCluster + "BtnVehicleShop", {Name(Clip::GongChangAnNiu)}},
             {kLock8 + "BeforePreUnlock/ResearchCounterUnlock", {Name(Clip::KeYanZhongXinAnNiu)}},
             {kYes, {kClick}},
             {kLock8 + "AfterPreUnlock/BtnUseCash", {kClick}},
             {kLock8 + "Unlocked/BtnFinallyCompleted", {kClick, Name(Clip::NengYuanJieSuoChengGong)}},
             {kShop + "ScrollView/Viewport/Content/Vehicle_7/VehicleCounterBuy", {kClick, Pooled(E::e_buy_plane)}},
             {kShop + "GroupTop/BtnClose", {kClose}},
             // Talent points bought with coins in the shop, one learnt in the tree.
             {kBottom + "BtnBigMap", {Name(Clip::DaDiTuAnNiu)}},
             {kMap + "GroupBottom/BtnTalent", {Name(Clip::KeYanZhongXinAnNiu)}},
             {kTree + "GroupTop/TalentPoints1/BtnBuySkillPoint", {Name(Clip::ShangChengAnNiu)}},
             {kMall + "ScrollView/Viewport/Content/501/501_501_501/Item_50101/BtnCoinBuy",
              {kClick, Name(Clip::GouMaiJiNengDian), Pooled(E::e_open_box)}},
             {kUi + "UI_CommonReward_Main/Container/BtnClose", {kClose}},
             {kMall + "GroupTop/BtnClose", {kClose}},
             {kTree + "GroupScrollView/ScrollView/Viewport/Content/ContainerTree/Link1/Leaf1", {kClick}},
             {kTree + "GroupBottom/SubpanelUpgrade/Container/BtnUpgrade", {kClick, Name(Clip::TianFuXueXi)}},
             {kTree + "GroupTop/BtnClose", {kClose}},
             // A track unlocked from the big map.
             {kMap + "PageView/Viewport/Content/Planet1/Tracks/Track12/MainContent/BtnLock", {kClick}},
             {kUi + "UI_Common_Confirm/Container/Panel/ObjUnlockPlanet/BtnUnlock",
              {kClick, Name(Clip::JieSuoSaiDaoHuoDaLu)}},
         }},
        // A prestige: its button and the rebirth.
        {RichSave(),
         {{kTop + "BtnPrestige", {Name(Clip::ChongShengAnNiu)}},
          {kUi + "UI_Prestige/Container/Panel/GroupNotMaxLevel/BtnDoPrestige",
           {Name(Clip::ChongShengAnNiu), Name(Clip::ChongSheng)}}}},
        // An administrator at work casts its skill of coins over time: the
        // first coins fly to the coin panel at once.
        {paying,
         {{kCluster + "BtnAdmin", {Name(Clip::ZhuGuanAnNiu)}},
          {admins + "SubpanelUsing/ContainerUsing/preAdminCounter/ContainerAll/BtnUseSkill",
           {kClick, Name(Clip::GuanLiYuanShiYongJiNeng), Pooled(E::e_bank)}}},
         5.0},  // the coins land within 4.5 s, each fifth with a chime
        // An administrator hired and sold.
        {RichSave(),
         {{kCluster + "BtnAdmin", {Name(Clip::ZhuGuanAnNiu)}},
          {admins + "GroupTop/BtnHireAdmin", {kClick}},
          {hired + "BtnSell", {kClick}},
          {kUi + "UI_Common_Confirm/Container/Panel/ObjAdmin/BtnHalfSell", {kClick, Name(Clip::ChuShouGuanLiYuan)}}}},
        // An item bought for cash from the bag's shop button: out of its box.
        {RichSave(),
         {{kBottom + "BtnBag", {Name(Clip::DaoJuAnNiu)}},
          {kUi + "UI_ItemBag_Main/Container/GroupBottom/BtnOpenShop", {Name(Clip::ShangChengAnNiu)}},
          {items + "Item_30101/BtnBuy", {kClick}},
          {kUi + "UI_Shop_Confirm/Container/Panel/BtnConfirm",
           {kClick, Name(Clip::GouMaiDaoJu), Pooled(E::e_open_box)}}}},
        // The second planet unlocked: the fanfare and fireworks.
        {allOpen,
         {{kBottom + "BtnBigMap", {Name(Clip::DaDiTuAnNiu)}},
          {kMap + "BtnToRight", {kClick}},
          {kMap + "PageView/Viewport/Content/Planet2/BtnClickMe", {kClick}},
          {kUi + "UI_Common_Confirm/Container/Panel/ObjUnlockPlanet/BtnUnlock",
           {kClick, Name(Clip::JieSuoSaiDaoHuoDaLu), Pooled(E::e_firework)}}}},
    };
}

GameRunResult RunSession(const Session& session, const std::string& prefs = "") {
    return RunOn(session.save, Script(session.presses), Length(session.presses) - 0.5 + session.tail, prefs);
}

// The field's own drops: onto the loop, onto the recycle box.
GameRunResult RunFieldDrops() {
    engine::Json save = RichSave();
    auto& t11 = save["user"]["planets"][0]["track"][0];
    t11["automobile"] = engine::Json::array({world_test::Vehicle(1101, 0, 2), world_test::Vehicle(1101, 1, 2),
                                             world_test::Vehicle(1102, 2, 1), world_test::Vehicle(1103, 3, 1)});
    // Lot 2 (390, 1090) to the start belt at (100, 890); lot 3 (690, 1090)
    // to the recycle box at (850, 1410).
    return RunOn(save, "1.5 drag 390 1090 100 890 0.4\n3.0 drag 690 1090 850 1410 0.4\n", 4.5);
}

// A first track at level 1 with two parked level-1 vehicles (a returning
// player: no tutorial): merging them reaches level 2, and 5 s later a tap
// closes the level-up panel (it takes one after 3 s).
GameRunResult RunMergeToNewLevel() {
    engine::Json save = world_test::FixtureSave(100.0, 0);
    auto& t11 = save["user"]["planets"][0]["track"][0];
    t11["automobile"] = engine::Json::array({world_test::Vehicle(1101, 0, 1), world_test::Vehicle(1101, 1, 1)});
    testing_support::MarkTutorialsDone(save);
    // Lots 0 (390, 1090) and 1 (690, 1090) hold the two vehicles.
    return RunOn(save, "1.5 drag 690 1090 390 1090 0.4\n6.5 tap 540 960\n", 7.5);
}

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
    for (const Session& session : EventSessions()) {
        GameRunResult r = RunSession(session);
        ASSERT_EQ(r.status, 0) << r.err;
        ExpectEachPressSounds(r, session.presses);
    }
    using E = core::AudioManager::eSE;
    GameRunResult drops = RunFieldDrops();
    ASSERT_EQ(drops.status, 0) << drops.err;
    EXPECT_EQ(Heard(drops.report, 1.5, 2.5), std::vector<std::string>{Pooled(E::e_begin_run_on_airline)})
        << drops.report["sounds"].dump();
    EXPECT_EQ(Heard(drops.report, 3.0, 4.0), std::vector<std::string>{Name(Clip::ZaiJuShanChu)})
        << drops.report["sounds"].dump();
}

TEST(SoundsRunTest, AMergeToANewLevelSoundsTheMergeTheLevelUpTheCashAndTheClose) {
    world_test::LoadTables();
    GameRunResult r = RunMergeToNewLevel();
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.report["field"]["level"], 2) << "the merge reached level 2";
    std::set<std::string> heard = AllHeard(r.report);
    using E = core::AudioManager::eSE;
    for (const std::string& c : {Pooled(E::e_merge_succeed), Name(Clip::saichehecheng), Pooled(E::e_congratulations),
                                 Name(Clip::Great_Merge), Name(Clip::HuoDeMeiChao)})
        EXPECT_TRUE(heard.count(c)) << c << " in " << r.report["sounds"].dump();
    EXPECT_EQ(Heard(r.report, 6.4, 7.4), std::vector<std::string>{kClose}) << "the panel closes with the close clip";
}

// Every clip of the audio manager's two tables is played by something a
// player does: the runs above together play them all (the shop's level
// raise, a random offer, is LevelRaiseSoundTest's).
TEST(SoundsRunTest, EveryClipOfTheTablesIsPlayedBySomething) {
    world_test::LoadTables();
    std::set<std::string> heard;
    auto add = [&heard](const GameRunResult& r) {
        EXPECT_EQ(r.status, 0) << r.err;
        std::set<std::string> got = AllHeard(r.report);
        heard.insert(got.begin(), got.end());
    };
    for (const std::vector<Press>& presses : ButtonSessions()) add(RunOn(RichSave(), Script(presses), Length(presses)));
    for (const Session& session : EventSessions()) add(RunSession(session));
    add(RunFieldDrops());
    add(RunMergeToNewLevel());
    heard.insert(Pooled(core::AudioManager::eSE::e_greate_merge));
    for (const auto* table : {&core::AudioManager::SETable(), &core::AudioManager::SENewTable()})
        for (const std::string& clip : *table) EXPECT_TRUE(heard.count(clip)) << clip << " is never played";
}

TEST(SoundsRunTest, WithSoundOffNothingPlays) {
    world_test::LoadTables();
    const std::string off = "{\"set_sound\": 0}";
    for (const std::vector<Press>& presses : ButtonSessions()) {
        GameRunResult r = RunOn(RichSave(), Script(presses), Length(presses), off);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(r.report["sounds"].empty()) << r.report["sounds"].dump();
    }
    for (const Session& session : EventSessions()) {
        GameRunResult r = RunSession(session, off);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(r.report["sounds"].empty()) << r.report["sounds"].dump();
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

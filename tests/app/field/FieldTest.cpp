// The playfield in the booted main scene: lot layouts, the release rules,
// merging, drop boxes and their queue, the loop and its pay point, and the
// repairs of damaged saves and ladder rows.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/boot/DataManager.h"
#include "core/ui/UIManager.h"
#include "core/config/AutomobileCfg.h"
#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/TrackInfo.h"
#include "core/model/UserInfo.h"
#include "core/model/VyUtils.h"
#include "core/services/AccountSystem.h"
#include "core/ui/UIManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Time.h"
#include "engine/UI.h"
#include "core/anim/TweenRecycleBox.h"
#include "core/ui/UICommonConfirm.h"
#include "field/AirlineManager.h"
#include "field/BoxManager.h"
#include "field/FieldScene.h"
#include "field/Lot.h"
#include "field/Main.h"
#include "field/MoneyTrigger.h"
#include "field/Plane.h"
#include "field/Seams.h"
#include "field/StartBelt.h"
#include "field/UICPosButtonsContainer.h"
#include "field/UIUnlockNewLevel.h"
#include "field/VuvArIru.h"
#include "harness/Harness.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace {

using field::Lot;
using field::Main;
using field::Plane;
using Status = field::Main::ePlaneStatus;
using Src = core::AddAutomobileSrcType;

// Fixture for the field tests: SetUp boots a new harness into the main scene before each test
// body, and the helpers below act on whatever track is current. A test that needs its own save
// calls Boot again with a data directory. Helpers speak in zero-based lot indices, vehicle levels
// and canvas points, so a test reads as moves on the field rather than as engine calls.
class FieldTest : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }
    void Boot(const std::string& dataDir = "") {
        testing_support::HarnessOptions opt;
        opt.m_strDataDir = dataDir;
        // The field's rules, not the first-play tutorial that leads a new player.
        opt.m_bReturningPlayer = true;
        // A fatal failure in this helper, when reached from SetUp, makes googletest skip the test
        // body, so tests may use the field and the current track without checking them again.
        h = std::make_unique<testing_support::Harness>(opt);
        ASSERT_TRUE(h->Boot("MainScene"));
        h->Step(3);
        ASSERT_NE(Main::GetInstance(), nullptr);
        ASSERT_NE(Track(), nullptr);
    }
    // No timed drops and nothing queued or standing: a clean field.
    void ClearField() {
        // The timer goes off first, so no timed drop can refill the field while it is being
        // emptied. It stays off afterwards: a test that wants timed drops has to enable them
        // again.
        field::BoxManager::GetInstance()->SetDropEnabled(false);
        while (!Info().GetBoxs().empty()) Info().RemoveBox(Info().GetBoxs().front());
        // The queue was emptied before this, because a freed lot is just what lets a waiting box
        // land.
        Track()->ClearAllAutomobiles();
        ClosePopups();
        h->Step(2);
    }
    // A level reached by a test opens the level-up panel over the field.
    void ClosePopups() {
        // An open panel would lie over the lots and take the presses and releases meant for them.
        if (auto* ui = core::UIManager::GetInstance()) ui->CloseAllPopupWindows(nullptr);
    }
    // The district is looked up anew on each call, so this and the helpers built on it follow a
    // change of track. A pointer kept from before the change would still mean the old track.
    world::District* Track() const { return world::MapManager::GetInstance()->GetCurDistrict(); }
    core::TrackInfo& Info() const { return *Track()->GetModelTrackInfo(); }
    Lot* LotAt(int i) const { return Main::GetInstance()->GetLotById(i); }
    // The point follows the present layout: after the lots are rearranged or the track changes it
    // must be asked for again, not kept.
    engine::Vec2 LotPoint(int i) const {
        engine::Vec2 c = LotAt(i)->GetBoundCenter();
        return Main::WorldToCanvas({c.x, c.y, 0});
    }
    // An idle vehicle of a level on a lot, without a box.
    Plane* Put(int lot, int level) {
        // Vehicle ids are the track id times 100 plus the level: track 11 at level 2 gives 1102.
        // The same sum is used wherever a test checks what a merge has produced.
        auto rec = field::VuvArIru::GetInstance()->AddNewAutomobile(Track()->GetId() * 100 + level, Src::Count, lot);
        // EXPECT and not ASSERT, because an ASSERT needs a function that returns void. Callers
        // check the returned view themselves where a null would matter.
        EXPECT_NE(rec, nullptr);
        // The new vehicle may raise the track level and so open the level-up panel; it is closed
        // before the frame runs and before the caller starts a drag.
        ClosePopups();
        h->Step(1);
        return field::ViewOf(*Track(), rec);
    }
    // Drags from the centre of a lot and then lets sixty frames pass, so that callers see the
    // settled result rather than a vehicle still in flight or a merge under way.
    void DragTo(int fromLot, engine::Vec2 to) {
        h->Drag(LotPoint(fromLot), to, 6);
        h->Step(60);  // flights and merges end
    }
    // The belt's own position lies on the band where vehicles run, not at the lane arrows beside
    // the road. Both are places to drop a vehicle, and the release table below tries them
    // separately.
    engine::Vec2 BeltPoint() const {
        return Main::WorldToCanvas(field::StartBelt::GetInstance()->GetTransform().Position());
    }
    // Counts vehicle records, not views. Running vehicles and those still shown as a box on a lot
    // are included; boxes waiting in the queue are not.
    int Count() const { return (int)Info().GetAutomobiles().size(); }
    double Coins() const { return core::AccountSystem::GetInstance()->GetCoin(1); }

    // Owns the running game for one test. To boot a second time, reset this first, so that two
    // games do not exist at once.
    std::unique_ptr<testing_support::Harness> h;
};

// ---------------------------------------------------------------- layouts

TEST_F(FieldTest, LotLayoutsFollowTheRowTable) {
    struct Case {
        int n;
        std::vector<int> rows;  // lots per row, top to bottom
    };
    // Up to ten lots the rows hold two, with a last row of one for odd counts. From eleven on the
    // five rows stay and are widened to three from the top down, so 14 lots give 3, 3, 3, 3, 2.
    const Case cases[] = {{4, {2, 2}},          {5, {2, 2, 1}},       {6, {2, 2, 2}},       {7, {2, 2, 2, 1}},
                          {8, {2, 2, 2, 2}},    {9, {2, 2, 2, 2, 1}}, {10, {2, 2, 2, 2, 2}}, {11, {3, 2, 2, 2, 2}},
                          {12, {3, 3, 2, 2, 2}}, {13, {3, 3, 3, 2, 2}}, {14, {3, 3, 3, 3, 2}}};
    auto* mgr = field::ParkingLotManager::GetInstance();
    for (const Case& c : cases) {
        mgr->ReArrangeLots(c.n);
        int rows = (int)c.rows.size();
        // Rows move closer as their number grows: 2 rows stand 4.0 apart, 3 rows 3.33, 4 rows 2.67
        // and 5 rows 2.0. The float divisor matters, since an integer division would give the same
        // gap for 2, 3 and 4 rows.
        float gap = 4.0f - (rows - 2) / 3.0f * 2.0f;
        int id = 0;
        for (int r = 0; r < rows; ++r) {
            // Row factors are centred on zero, top row first. Five rows give 2, 1, 0, -1, -2, and
            // with a gap of 2.0 the top row lies at y = 4. Four rows give 1.5, 0.5, -0.5, -1.5, as
            // no row sits on the middle line.
            float vf = rows % 2 ? (rows / 2 - r) : (rows / 2 - r - 0.5f);
            int m = c.rows[r];
            for (int k = 0; k < m; ++k, ++id) {
                Lot* lot = LotAt(id);
                ASSERT_TRUE(lot->IsVisible()) << c.n << " lots: lot " << id;
                // A single lot stands in the middle, a pair at -1.5 and 1.5, and three at -2.4, 0
                // and 2.4.
                float x = m == 1 ? 0.0f : m == 2 ? (k ? 1.5f : -1.5f) : (k - 1) * 2.4f;
                EXPECT_NEAR(lot->GetLocalPos().x, x, 1e-4) << c.n << " lots: lot " << id;
                EXPECT_NEAR(lot->GetLocalPos().y, vf * gap, 1e-4) << c.n << " lots: lot " << id;
            }
        }
        // The id runs on from the rows above, so this covers the lots left over from a larger
        // layout. They are kept as objects and hidden, which is why LotAt still returns them.
        for (; id < Main::MAX_LOT_NUM; ++id) EXPECT_FALSE(LotAt(id)->IsVisible()) << c.n << " lots: lot " << id;
    }
    // More lots than before flags new lots; the same count does not.
    mgr->ReArrangeLots(6);
    // The table above ended at 14 lots, so the count was first brought down to 6; going to 8 is
    // then a real growth.
    mgr->ReArrangeLots(8);
    EXPECT_TRUE(mgr->CheckIfHasNewLot());
    mgr->ReArrangeLots(8);
    EXPECT_FALSE(mgr->CheckIfHasNewLot());
}

// Every lot's whole click area is free of the interface over the field (a
// press there reaches the lot, not a button), and the field's cluster buttons
// stay reachable, at the first track level and on a full field.
TEST_F(FieldTest, EveryLotIsClearOfTheButtonsAndTheClusterStaysReachable) {
    // The two levels give the smallest and the fullest layout, 4 and 14 lots. The level is written
    // into a copy of the default save and the game is booted from it, so the field is laid out by
    // the normal loading path.
    for (int level : {1, 21}) {
        testing_support::TempDir dir;
        auto text = engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/Config/config_default.json");
        engine::Json doc = engine::json::Parse(*text).value();
        doc["user"]["planets"][0]["track"][0]["lv"] = level;
        testing_support::MarkTutorialsDone(doc);
        ASSERT_TRUE(core::VyUtils::SaveJsonToFile(doc, engine::Files::Join(dir.Path(), "vy.d0"), true));
        // Assigning a new harness to h would build it while the old one still lives, so the old
        // one is ended here before Boot makes its successor.
        h.reset();
        Boot(dir.Path());
        ClearField();
        // Coins for the recommended vehicle, so its buy button is interactable.
        core::AccountSystem::GetInstance()->SetCoin(1, 1e30);
        h->StepSeconds(2);
        int lots = field::ParkingLotManager::GetInstance()->GetCurLotNum();
        EXPECT_EQ(lots, level == 1 ? 4 : 14);
        for (int i = 0; i < lots; ++i) {
            engine::Vec2 c = LotAt(i)->GetBoundCenter();
            engine::Vec2 half = LotAt(i)->GetBoundSize() * 0.5f;
            // Samples the middle, the four corners and the middle of the lower edge. The 0.02
            // taken off the half size keeps the points just inside the click area, so a button
            // that merely touches its border does not count.
            for (engine::Vec2 d : {engine::Vec2{0, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, -1}}) {
                engine::Vec2 p = Main::WorldToCanvas({c.x + d.x * (half.x - 0.02f), c.y + d.y * (half.y - 0.02f), 0});
                std::vector<engine::UIHit> hits = engine::EventSystem::RaycastAll(p);
                // The message is evaluated only when the check fails, and then there is at least
                // one hit, so reading the front element is valid.
                EXPECT_TRUE(hits.empty()) << "level " << level << ": lot " << i << " at (" << p.x << ", " << p.y
                                          << ") is under " << hits.front().m_pObject->Name();
            }
        }
        std::vector<std::string> want = {"Cluster/BtnVehicleShop", "RecommendButton/BtnRecommendBuy"};
        // The admin button is looked for only above level 1.
        if (level > 1) want.push_back("Cluster/BtnAdmin");
        std::vector<engine::ButtonSpot> reach = engine::EventSystem::ReachableButtons();
        for (const std::string& name : want) {
            bool found = false;
            // Matches a part of the object path, so a button is identified by its parent and its
            // name wherever the cluster hangs in the scene.
            for (const engine::ButtonSpot& b : reach) found = found || b.m_strPath.find(name) != std::string::npos;
            EXPECT_TRUE(found) << "level " << level << ": " << name << " reachable";
        }
    }
    // On the full field a vehicle pressed near the bottom edge of a lowest-row
    // lot drags onto its neighbour and merges.
    Plane* a = Put(12, 1);
    Plane* b = Put(13, 1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Press and release are shifted down by the same 72 units. The vehicle keeps its grab offset
    // during the drag, so its centre still ends on the centre of lot 12.
    engine::Vec2 from = LotPoint(13) - engine::Vec2{0, 72};
    h->Drag(from, LotPoint(12) - engine::Vec2{0, 72}, 6);
    h->Step(60);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(LotAt(13)->GetPlane(), nullptr);
    ASSERT_NE(LotAt(12)->GetPlane(), nullptr);
    // The vehicle on the target lot is the one that stays, now one level higher, and the lot the
    // drag came from is empty.
    EXPECT_EQ(LotAt(12)->GetPlane()->GetLevel(), 2);
}

// ---------------------------------------------------------------- release rules

// The shop button's pictogram shows the vehicles the current track runs: a
// car, a boat or a plane, changing as the player moves between tracks.
TEST_F(FieldTest, TheShopButtonShowsTheVehicleFamilyOfTheTrack) {
    auto* cluster = core::UIManager::GetInstance()->GetUI<field::UICPosButtonsContainer>(core::eUIId::cpos_container);
    ASSERT_NE(cluster, nullptr);
    // Gives an empty string when the image or its sprite is absent, so the comparison fails with a
    // readable message instead of a null access.
    auto icon = [&] {
        engine::Image* i = cluster->_imgShopIcon.Get();
        return i && i->GetSprite() ? i->GetSprite()->m_strPath : std::string();
    };
    EXPECT_EQ(cluster->GetShopIconFamily(), "car");
    EXPECT_EQ(icon(), "Res/Main/icon_shop_small");
    struct Case {
        int track;
        const char* family;
        const char* sprite;
    };
    // The game starts on a track with cars. The list ends on a car track again, so a pictogram
    // that changes once and then sticks is caught as well.
    for (Case c : {Case{12, "boat", "Res/Main/icon_shop_small_boat"}, Case{13, "plane", "Res/Main/icon_shop_small_plane"},
                   Case{11, "car", "Res/Main/icon_shop_small"}}) {
        SCOPED_TRACE(c.track);
        auto* map = world::MapManager::GetInstance();
        ASSERT_NE(map->GetTrackById(c.track), nullptr);
        // The lock is lifted on the record before the track is entered. The check of the track id
        // further down makes sure that the move took place before the pictogram is judged.
        map->GetTrackById(c.track)->GetModelTrackInfo()->SetLockState(false);
        map->EnterDistrict(1, c.track);
        ClosePopups();
        // The change of track takes time, so the current id and the pictogram are read only after
        // this wait.
        h->StepSeconds(1.2);
        ASSERT_EQ(Track()->GetId(), c.track);
        EXPECT_EQ(cluster->GetShopIconFamily(), c.family);
        EXPECT_EQ(icon(), c.sprite);
    }
}

TEST_F(FieldTest, ReleaseRulesMoveMergeSwapOrSendBack) {
    ClearField();
    auto* cur = Track();
    // The top level comes from the loaded configuration, so the last row of the table follows a
    // change of the vehicle ladder.
    int maxLevel = core::DataManager::GetMaxAutomobileLevel(cur->GetId());
    enum class Expect { Moved, Back, Merged, Swapped, Recycled, Running };
    struct Case {
        const char* name;
        int targetLevel;  // 0: the target lot is empty
        int draggedLevel;
        bool targetRunning;
        int dropAt;  // -1 own lot, -2 recycle box, -3 start band, -4 a lane slot, -5 beside the slots, else a lot
        Expect expect;
    };
    // In every row the dragged vehicle starts on lot 0 and the target, if there is one, stands on
    // lot 1. A target level of 0 means that no second vehicle is placed.
    const Case cases[] = {
        {"empty lot", 0, 1, false, 1, Expect::Moved},
        {"own lot", 0, 1, false, -1, Expect::Back},
        {"same level", 1, 1, false, 1, Expect::Merged},
        {"other level", 2, 1, false, 1, Expect::Swapped},
        {"target running", 1, 1, true, 1, Expect::Back},
        {"recycle box", 0, 1, false, -2, Expect::Recycled},
        {"start band", 0, 1, false, -3, Expect::Running},
        // The lane slots beside the road are the belt a player sees.
        {"lane slot", 0, 1, false, -4, Expect::Running},
        {"beside the slots", 0, 1, false, -5, Expect::Back},
        // Last: reaching the top level opens the level-up panel and its ad.
        {"max level", maxLevel, maxLevel, false, 1, Expect::Swapped},
    };
    for (const Case& c : cases) {
        // Each row starts from an empty field. Otherwise a vehicle sent running or swapped by one
        // row would hold a lot or a lane in the next.
        ClearField();
        Plane* d = Put(0, c.draggedLevel);
        Plane* t = c.targetLevel ? Put(1, c.targetLevel) : nullptr;
        ASSERT_NE(d, nullptr) << c.name;
        // The target leaves for the loop but still owns lot 1. A drop there must neither merge
        // with it nor swap, although the levels are equal.
        if (t && c.targetRunning) {
            t->BeginRun(0);
            h->Step(1);
        }
        engine::Vec2 slot = Main::WorldToCanvas(field::StartBelt::GetInstance()->m_aryStartArrows[0]->GetTransform().Position());
        // Turns the negative codes of the table into canvas points. The point for -5 lies 75 units
        // to the right of the first slot, outside both the slots and the band, so the vehicle has
        // to fly home; -3 falls through to the band itself.
        engine::Vec2 to = c.dropAt >= 0    ? LotPoint(c.dropAt)
                          : c.dropAt == -1 ? LotPoint(0)
                          : c.dropAt == -2 ? Main::WorldToCanvas(Main::GetInstance()->_goRecycleBox->GetTransform().Position())
                          : c.dropAt == -4 ? slot
                          : c.dropAt == -5 ? engine::Vec2{slot.x + 75, slot.y}
                                           : BeltPoint();
        // The drag keeps the grab offset: press on the lot centre, release at the target centre.
        DragTo(0, to);
        // Only the outcomes that keep the dragged vehicle look at its record. Merging and
        // recycling are judged by the count, the lots and the target.
        auto rec = d->GetModelAutomobileInfo();
        switch (c.expect) {
            case Expect::Moved:
                EXPECT_EQ(LotAt(1)->GetPlane(), d) << c.name;
                EXPECT_EQ(LotAt(0)->GetPlane(), nullptr) << c.name;
                EXPECT_EQ(rec->GetPosIndex(), 1) << c.name;
                EXPECT_EQ(d->GetPlaneStatus(), Status::idle) << c.name;
                break;
            case Expect::Back:
                EXPECT_EQ(LotAt(0)->GetPlane(), d) << c.name;
                EXPECT_EQ(d->GetPlaneStatus(), Status::idle) << c.name;
                if (t) EXPECT_EQ(t->GetPlaneStatus(), Status::running_on_airline) << c.name;
                // Nothing may be lost on a refused drop: two vehicles remain when there was a
                // target, otherwise one.
                EXPECT_EQ(Count(), t ? 2 : 1) << c.name;
                break;
            case Expect::Merged:
                EXPECT_EQ(Count(), 1) << c.name;
                EXPECT_EQ(LotAt(0)->GetPlane(), nullptr) << c.name;
                EXPECT_EQ(t->GetLevel(), 2) << c.name;
                // The record id must move along with the view's level: two vehicles 1101 on track
                // 11 leave one 1102.
                EXPECT_EQ(t->GetId(), cur->GetId() * 100 + 2) << c.name;
                break;
            case Expect::Swapped:
                EXPECT_EQ(Count(), 2) << c.name;
                // Views and records are checked both ways, since the positions in the records are
                // what the views are rebuilt from. Two vehicles of the top level end here too:
                // having no next level, they trade places instead of merging.
                EXPECT_EQ(LotAt(0)->GetPlane(), t) << c.name;
                EXPECT_EQ(LotAt(1)->GetPlane(), d) << c.name;
                EXPECT_EQ(rec->GetPosIndex(), 1) << c.name;
                EXPECT_EQ(t->GetModelAutomobileInfo()->GetPosIndex(), 0) << c.name;
                break;
            case Expect::Recycled:
                EXPECT_EQ(Count(), 0) << c.name;
                EXPECT_EQ(LotAt(0)->GetPlane(), nullptr) << c.name;
                break;
            case Expect::Running:
                EXPECT_EQ(d->GetPlaneStatus(), Status::running_on_airline) << c.name;
                EXPECT_EQ(rec->GetStatus(), core::AutomobileStatus::Running) << c.name;
                EXPECT_EQ(LotAt(0)->GetPlane(), d) << c.name << ": a running vehicle keeps its lot";
                break;
        }
    }
}

TEST_F(FieldTest, StartBandFullShowsTheMessageAndTheVehicleGoesBack) {
    ClearField();
    auto* belt = field::StartBelt::GetInstance();
    std::vector<Plane*> runners;
    // The runners take lots 1 and up, which keeps lot 0 free for the vehicle that will be refused.
    // This needs a layout with more lots than the belt has lanes.
    for (int i = 0; i < belt->GetCapacity(); ++i) {
        runners.push_back(Put(i + 1, 1));
        runners.back()->BeginRun(0);
    }
    h->Step(1);
    EXPECT_FALSE(belt->CheckIfCanRun());
    Plane* d = Put(0, 1);
    // The log is emptied here so that the message found below can come only from this drag.
    h->Logs().Clear();
    DragTo(0, BeltPoint());
    EXPECT_TRUE(h->Logs().ContainsSubstring("msg 10018"));
    EXPECT_EQ(d->GetPlaneStatus(), Status::idle);
    EXPECT_EQ(LotAt(0)->GetPlane(), d);
    // A tap on a running vehicle's lot brings it back.
    h->Tap(LotPoint(1));
    h->Step(30);
    // The first runner was placed on lot 1, the lot just tapped. Its return frees one lane, which
    // is enough for the belt to accept vehicles again.
    EXPECT_EQ(runners[0]->GetPlaneStatus(), Status::idle);
    EXPECT_TRUE(belt->CheckIfCanRun());
}

// ---------------------------------------------------------------- merge

TEST_F(FieldTest, MergeWritesTheNextLevelOnceAndPaysTheNewLevel) {
    ClearField();
    // The track level is set to 1 so that the merged vehicle of level 2 is a new best and raises
    // it by exactly one.
    Info().SetLv(1);
    Plane* d = Put(0, 1);
    Plane* t = Put(1, 1);
    ASSERT_TRUE(d && t);
    // Taken after both vehicles are placed, so anything their arrival paid is not mistaken for the
    // bonus of the merge.
    double cash = core::AccountSystem::GetInstance()->GetGreenCash();
    int levelUps = 0;
    // The second argument is the level before the rise. Counting the calls shows that one merge
    // reports one level-up, and so one bonus.
    world::MapManager::GetInstance()->eventOnTrackLevelUp.Subscribe([&](int, int old) {
        EXPECT_EQ(old, 1);
        ++levelUps;
    });
    DragTo(0, LotPoint(1));
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Info().GetAutomobiles().front()->GetId(), Track()->GetId() * 100 + 2);
    EXPECT_EQ(t->GetLevel(), 2);
    EXPECT_EQ(Track()->GetLevel(), 2);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(core::AccountSystem::GetInstance()->GetGreenCash(),
              cash + core::DataManager::GetNewLevelCashBonus(Track()->GetId(), 2));
}

TEST_F(FieldTest, MergeTakesTheSameTimeAtAnyFrameRate) {
    ClearField();
    auto mergeSeconds = [&](double frame) {
        ClearField();
        Plane* d = Put(0, 1);
        Plane* t = Put(1, 1);
        // Sets up by hand the state that a drag leaves at its release: the vehicle registered as
        // dragged, its status set and its old lot empty. Merge is called on the target with the
        // dragged vehicle as argument, so no pointer frames blur the measured time.
        Main::GetInstance()->SetDraggingAuto(d);
        d->SetPlaneStatus(Status::dragging);
        LotAt(0)->SetPlane(nullptr, true);
        t->Merge(d);
        double start = engine::Time::GameTime();
        // Frames are run with an explicit length instead of the harness step. The limit of 1000
        // frames ends a merge that never finishes: at 60 frames a second it would report about
        // 16.7 s and fail the comparison.
        for (int i = 0; i < 1000 && t->GetPlaneStatus() == Status::merging; ++i) engine::Engine::Get().RunFrame(frame);
        Main::GetInstance()->SetDraggingAuto(nullptr);
        return engine::Time::GameTime() - start;
    };
    double at60 = mergeSeconds(1.0 / 60), at20 = mergeSeconds(1.0 / 20);
    EXPECT_NEAR(at60, 0.6, 0.1);
    // At 20 frames a second a frame lasts 0.05 s, so the tolerance allows a difference of two such
    // frames.
    EXPECT_NEAR(at20, at60, 0.1);
}

TEST_F(FieldTest, MergeInterruptedByLeavingTheTrackEndsWithOneVehicleOfTheNextLevel) {
    ClearField();
    Plane* d = Put(0, 1);
    Plane* t = Put(1, 1);
    LotAt(0)->SetPlane(nullptr, true);
    t->Merge(d);
    // A merge takes about 0.6 s, so a few frames lead into the middle of it; the assertion below
    // confirms that it has not ended yet.
    h->Step(5);
    ASSERT_EQ(t->GetPlaneStatus(), Status::merging);
    // Leaving and entering again rebuilds the views from the records.
    Track()->ClearAllViewContent();
    Track()->AddAllAutomobileViews();
    h->Step(60);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Info().GetAutomobiles().front()->GetId(), Track()->GetId() * 100 + 2);
    // One record could still be shown by two views; this makes sure that nothing of the dragged
    // vehicle is left behind.
    EXPECT_EQ(Track()->GetViewCount(), 1u);
    Plane* v = field::ViewOf(*Track(), Info().GetAutomobiles().front());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetLevel(), 2);
    EXPECT_EQ(v->GetPlaneStatus(), Status::idle);
    EXPECT_EQ(Track()->GetLevel(), 2);
}

// ---------------------------------------------------------------- drops

TEST_F(FieldTest, DropTimerSkipsAFullFieldAndTheQueuePlacesHighestSourcesFirst) {
    ClearField();
    auto* boxes = field::BoxManager::GetInstance();
    int interval = Track()->GetDropInterval();
    ASSERT_GT(interval, 0);
    int lots = field::ParkingLotManager::GetInstance()->GetCurLotNum();
    for (int i = 0; i < lots; ++i) Put(i, 1);
    // The elapsed time starts from zero, and the wait is 1.5 s longer than the interval, so the
    // timer is sure to come due once while no lot is free.
    boxes->m_fTimeElapse = 0;
    boxes->SetDropEnabled(true);
    h->StepSeconds(interval + 1.5);
    EXPECT_TRUE(Info().GetBoxs().empty()) << "a full field skips the timed drop";
    boxes->SetDropEnabled(false);

    // The order of entry mixes the sources on purpose. With two free lots the reward and the free
    // box must land and both plain drops must stay, which a first-come queue would not do.
    Track()->AddBox(Src::Drop, 1);
    Track()->AddBox(Src::UFfo_Reward, 1);
    Track()->AddBox(Src::Drop, 1);
    Track()->AddBox(Src::Watch_Ads_Free, 1);
    // Two lots free up.
    Info().RemoveAutomobile(Info().GetAutomobiles().front());
    Info().RemoveAutomobile(Info().GetAutomobiles().front());
    // The timer is off, so the queue is worked through by this direct call. It fills the two free
    // lots and stops, leaving the rest queued.
    boxes->ReallyDropBoxLoop();
    ASSERT_EQ(Info().GetBoxs().size(), 2u);
    for (const auto& b : Info().GetBoxs()) EXPECT_EQ(b->GetType(), Src::Drop);
    // A placed box already has a vehicle record, so the count is back to the full number of lots
    // before any box has opened.
    EXPECT_EQ(Count(), lots);
    // The new ones arrive as boxes that open after their fall and 5 s.
    h->Step(1);
    int asBoxes = 0;
    for (int i = 0; i < lots; ++i)
        if (LotAt(i)->GetPlane()->GetPlaneStatus() == Status::treasure_box) ++asBoxes;
    EXPECT_EQ(asBoxes, 2);
    // The 5 s before opening leave about 2 s of this wait for the fall.
    h->StepSeconds(7);
    for (int i = 0; i < lots; ++i) EXPECT_EQ(LotAt(i)->GetPlane()->GetPlaneStatus(), Status::idle);
}

TEST(FieldRestartTest, QueuedBoxesSurviveARestart) {
    testing_support::TempDir dir;
    {
        // The first game lives in its own block, so it is gone before the second one boots from
        // the same directory.
        testing_support::HarnessOptions opt;
        opt.m_strDataDir = dir.Path();
        testing_support::Harness h(opt);
        ASSERT_TRUE(h.Boot("MainScene"));
        h.Step(3);
        auto* track = world::MapManager::GetInstance()->GetCurDistrict();
        field::BoxManager::GetInstance()->SetDropEnabled(false);
        int lots = field::ParkingLotManager::GetInstance()->GetCurLotNum();
        // The starting save may already hold vehicles, so just the free lots are filled. With no
        // lot left, the boxes added next have to wait in the queue.
        for (int i = 0; i < lots; ++i)
            if (!track->GetModelTrackInfo()->CheckIfAutoExistAtPos(i))
                field::VuvArIru::GetInstance()->AddNewAutomobile(1101, Src::Count, i);
        track->AddBox(Src::Watch_Ads_Free, 2);
        track->AddBox(Src::UFfo_Reward, 1);
        h.StepSeconds(2);
        ASSERT_EQ(track->GetModelTrackInfo()->GetBoxs().size() >= 2, true);
        h.Quit();
    }
    testing_support::HarnessOptions opt;
    opt.m_strDataDir = dir.Path();
    testing_support::Harness h(opt);
    ASSERT_TRUE(h.Boot("MainScene"));
    h.Step(3);
    const auto& boxes = world::MapManager::GetInstance()->GetCurDistrict()->GetModelTrackInfo()->GetBoxs();
    // Each box is recognised by its source together with its level, which a box keeps as its id. A
    // count of exactly one catches a box saved twice as well as a lost one.
    int free = 0, ufo = 0;
    for (const auto& b : boxes) {
        if (b->GetType() == Src::Watch_Ads_Free && b->GetId() == 2) ++free;
        if (b->GetType() == Src::UFfo_Reward && b->GetId() == 1) ++ufo;
    }
    EXPECT_EQ(free, 1);
    EXPECT_EQ(ufo, 1);
}

TEST(FieldRestartTest, ASaveWithoutTheBoxKeyStillLoads) {
    core::TrackInfo t;
    engine::Json row = engine::json::Parse(R"({"id":11,"lock":false,"lv":3,"automobile":[{"id":1101,"index":0,"status":1}]})").value();
    EXPECT_TRUE(t.InitWithJson(row));
    EXPECT_TRUE(t.GetBoxs().empty());
    EXPECT_FALSE(t.GetJsonData().contains("boxes")) << "no key while the queue is empty";
    t.InsertBox(Src::Drop, 3, 1);
    core::TrackInfo back;
    // Goes through the written form and back, so writer and reader must agree on how a queued box
    // is stored.
    back.InitWithJson(t.GetJsonData());
    ASSERT_EQ(back.GetBoxs().size(), 1u);
    EXPECT_EQ(back.GetBoxs()[0]->GetId(), 3);
    // Damaged entries are skipped.
    engine::Json bad = engine::json::Parse(R"({"boxes":[{"type":9,"id":1},{"type":2},{"type":2,"id":0},"x",{"type":3,"id":4}]})").value();
    core::TrackInfo b2;
    b2.InitWithJson(bad);
    ASSERT_EQ(b2.GetBoxs().size(), 1u);
    EXPECT_EQ(b2.GetBoxs()[0]->GetType(), Src::Watch_Ads_Free);
}

// ---------------------------------------------------------------- loop

TEST_F(FieldTest, ALapTakesTheRowsLapTimeAndPaysItsProfit) {
    ClearField();
    Plane* p = Put(0, 1);
    p->BeginRun(0);
    // Holds the game time of each payment. The first one is not compared with the start of the
    // run, because the way from the lot to the pay point is not a full lap.
    std::vector<double> paid;
    field::MoneyTrigger::GetInstance()->eventOnTriggerMoney.Subscribe(
        [&] { paid.push_back(engine::Time::GameTime()); });
    double coins = Coins();
    h->StepSeconds(40);
    ASSERT_GE(paid.size(), 3u);
    // Despite its name the value is used as the seconds a lap takes: the gaps between payments are
    // compared with it directly, to within one and a half frames at 60 frames a second.
    double lap = core::DataManager::GetAutoBaseSpeed(p->GetId());
    for (size_t i = 1; i < paid.size(); ++i) EXPECT_NEAR(paid[i] - paid[i - 1], lap, 1.5 / 60) << "lap " << i;
    const core::AutomobileCfg* row = core::DataManager::GetAutomobileConfigure(p->GetId());
    // Each payment is exactly the row's profit, so the balance must grow by the number of payments
    // times that amount.
    EXPECT_NEAR(Coins() - coins, paid.size() * row->profit, 1e-6);
}

TEST_F(FieldTest, TenMinutesOnTheLoopPayTheCoinsPerSecondTimesTheTime) {
    ClearField();
    Plane* a = Put(0, 1);
    Plane* b = Put(1, 1);
    a->BeginRun(0);
    b->BeginRun(0);
    h->Step(70);  // the game tick has recomputed the coins per second
    double cps = Track()->GetCPS();
    ASSERT_GT(cps, 0);
    double coins = Coins();
    h->StepSeconds(600);
    // What one lap pays with the current coin multiplier. Payments come in whole laps while the
    // rate is smooth, so each of the two vehicles may be off by up to one lap.
    double lapPay = core::DataManager::GetAutomobileConfigure(a->GetId())->profit * Track()->GetRealtimeCoinPromote();
    EXPECT_NEAR(Coins() - coins, cps * 600, 2 * lapPay) << "within one lap of each vehicle";
}

// Play that creates, pools, activates and destroys objects all the time:
// boxes, merges, flights to the loop, laps with their flying coins and the
// level-up panel. After every frame the behaviours each pass would run are
// those a scan of all behaviours finds.
TEST_F(FieldTest, FramePassesRunWhatAScanOfAllBehavioursFinds) {
    ClearField();
    ASSERT_TRUE(engine::FramePassesMatchScan());
    // Stops at the first frame that differs. The frame number in the message starts from 0 in each
    // call, so it is relative to the play step just before.
    auto stepChecked = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            h->Step(1);
            ASSERT_TRUE(engine::FramePassesMatchScan()) << "after frame " << i;
        }
    };
    for (int lot = 0; lot < 4; ++lot) Put(lot, 1);
    // ClearField turned the timed drops off; they are needed here, and the merge that follows
    // frees a lot for them.
    field::BoxManager::GetInstance()->SetDropEnabled(true);
    h->Drag(LotPoint(0), LotPoint(1), 6);
    stepChecked(60);
    h->Drag(LotPoint(2), BeltPoint(), 6);
    stepChecked(60);
    h->Drag(LotPoint(3), BeltPoint(), 6);
    stepChecked(600);
    ClosePopups();
    stepChecked(120);
}

TEST_F(FieldTest, ALongStepNeverSkipsThePayPointNorPaysTwice) {
    ClearField();
    Plane* p = Put(0, 1);
    p->BeginRun(0);
    h->Step(1);
    auto* a = field::AirlineManager::GetInstance();
    auto* mt = field::MoneyTrigger::GetInstance();
    // A speed that carries the vehicle past the whole right straight in one step.
    Main::GetInstance()->PERIMETER *= 10;
    // The running speed is worked out from the perimeter and then kept, so it must be calculated
    // again for the longer loop to have an effect.
    p->CalculateRunningSpeed();
    p->SetPosType(Main::ePosType::right);
    // Places the vehicle on the right straight 0.2 above the pay point and heading down, so the
    // point lies inside the next step and not at its end. The paid mark is cleared below, as a set
    // one would hold back the payment.
    p->SetPos(a->m_vecRight.x, mt->GetTriggerPointAbsolutePos().y + 0.2f, 0, -1);
    p->SetMoneyTriggered(false);
    int before = mt->GetLapsPaid();
    p->Run_NewVer(0.2f);
    EXPECT_EQ(mt->GetLapsPaid(), before + 1);
    EXPECT_NE(p->GetPosType(), Main::ePosType::right) << "the step left the straight";
    // A stall: bounded work, the vehicle stays on the loop and is paid at most once per pass.
    p->Run_NewVer(1e6f);
    engine::Vec3 pos = p->GetPos();
    Main::ePosType seg{};
    EXPECT_TRUE(field::StartBelt::GetInstance()->CheckIfPlaneOn(pos.x, pos.y, pos.z, seg));
    // One payment came from the step before, so the huge step may add one at most, however many
    // laps its time would cover.
    EXPECT_LE(mt->GetLapsPaid(), before + 2);
}

TEST_F(FieldTest, BeltCapacityStaysWithinItsFourteenLanes) {
    auto* belt = field::StartBelt::GetInstance();
    belt->ReArrangeArrow(30);
    EXPECT_EQ(belt->GetCapacity(), field::StartBelt::MAX_START_ARROW_NUM);
    int shown = 0;
    for (auto* arrow : belt->m_aryStartArrows) shown += arrow->gameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 14);
    belt->ReArrangeArrow(4);
    // The arrows are centred on the belt with index 0 lowest: four of them stand at -1.5, -0.5,
    // 0.5 and 1.5 gaps.
    EXPECT_NEAR(belt->m_aryStartArrows[0]->GetLocalPos().y, -1.5f * belt->m_fGap, 1e-5);
    EXPECT_NEAR(belt->m_aryStartArrows[3]->GetLocalPos().y, 1.5f * belt->m_fGap, 1e-5);
    // Zero is not a capacity but a request for the standard one: the maximum in the vehicle row of
    // the current track and level.
    belt->ReArrangeArrow(0);
    EXPECT_EQ(belt->GetCapacity(), core::Configures::automobile.Find(Track()->GetId() * 100 + Track()->GetLevel())->maxTrack);
}

// ---------------------------------------------------------------- bad input

TEST(FieldDataTest, LadderRowsOutOfTheFieldsRangesAreClampedWithOneError) {
    // The capture has to exist before the row is read, as the errors are written during the
    // reading.
    engine::LogCapture log;
    core::AutomobileCfg row;
    // Three values are out of range at once: the speed must become positive, 20 places are cut to
    // 14 and 0 lanes raised to 1. All of it is reported in one line that names the row.
    row.InitWithJson(engine::json::Parse(R"({"id":1105,"speed":0.0,"maxPlace":20,"maxTrack":0})").value());
    EXPECT_GT(row.speed, 0.0);
    EXPECT_EQ(row.maxPlace, 14);
    EXPECT_EQ(row.maxTrack, 1);
    int errors = 0;
    for (const auto& l : log.Lines())
        if (l.m_strText.find("AutomobileCfg 1105") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
    core::AutomobileCfg fine;
    // A row within the ranges passes through unchanged. 6.5 has an exact binary form, so it can be
    // compared for equality.
    fine.InitWithJson(engine::json::Parse(R"({"id":1106,"speed":6.5,"maxPlace":4,"maxTrack":12})").value());
    EXPECT_EQ(fine.speed, 6.5);
    EXPECT_EQ(fine.maxTrack, 12);
}

TEST(FieldDataTest, DamagedVehicleRecordsMoveToFreeLotsOrTheQueue) {
    testing_support::TempDir dir;
    auto text = engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/Config/config_default.json");
    engine::Json doc = engine::json::Parse(*text).value();
    auto vehicle = [](int id, int lot, int status) { return engine::Json{{"id", id}, {"index", lot}, {"status", status}}; };
    doc["user"]["planets"][0]["track"][0]["automobile"] = engine::Json::array({
        vehicle(1101, 0, 1),   // fine
        vehicle(1201, 1, 1),   // another track's vehicle
        vehicle(1101, 20, 1),  // no such lot
        vehicle(1101, 0, 1),   // shares lot 0
        vehicle(1101, 2, 7),   // unknown state
        vehicle(1101, 3, 1),   // fine
    });
    ASSERT_TRUE(core::VyUtils::SaveJsonToFile(doc, engine::Files::Join(dir.Path(), "vy.d0"), true));
    testing_support::HarnessOptions opt;
    opt.m_strDataDir = dir.Path();
    testing_support::Harness h(opt);
    ASSERT_TRUE(h.Boot("MainScene"));
    h.Step(3);
    auto* track = world::MapManager::GetInstance()->GetCurDistrict();
    ASSERT_NE(track, nullptr);
    const auto& autos = track->GetModelTrackInfo()->GetAutomobiles();
    size_t queued = track->GetModelTrackInfo()->GetBoxs().size();
    // All six records must turn up again, on a lot or in the queue; a repair may move a vehicle
    // but not drop it.
    EXPECT_EQ(autos.size() + queued, 6u) << "no vehicle lost";
    bool used[14] = {};
    for (const auto& a : autos) {
        // The record 1201 belongs to track 12, since 1201 / 100 is 12, so it must not stand on
        // this track under that id.
        EXPECT_EQ(a->GetId() / 100, 11);
        // The range is asserted fatally because the position is used as an index into the array
        // just below.
        ASSERT_GE(a->GetPosIndex(), 0);
        ASSERT_LT(a->GetPosIndex(), 14);
        EXPECT_FALSE(used[a->GetPosIndex()]) << "lot " << a->GetPosIndex() << " shared";
        used[a->GetPosIndex()] = true;
    }
    // Both ways of repair are expected: free lots are used first, and there are fewer of them than
    // displaced vehicles.
    EXPECT_TRUE(h.Logs().ContainsSubstring("moved to lot"));
    EXPECT_TRUE(h.Logs().ContainsSubstring("queued as a box"));
}

}  // namespace

// ---------------------------------------------------------------- marks beside the vehicles

// The lane arrows and their counter stand beside the road, never on the band
// where vehicles run nor on a lot, for every capacity and lot layout; the
// belt's own point stays on the band, where a vehicle is dropped to run.
TEST_F(FieldTest, BeltArrowsAndCounterStandBesideTheRoadClearOfTheLots) {
    ClearField();
    auto* belt = field::StartBelt::GetInstance();
    auto* lots = field::ParkingLotManager::GetInstance();
    auto* air = field::AirlineManager::GetInstance();
    // The left straight's middle line plus half the road's width is the edge that faces the lots.
    // Marks have to keep to the right of it.
    const float innerEdge = air->m_vecLeft.x + belt->GetAirlineHalfWidth();
    // A mark's world box: its position with its sprite's half size.
    auto box = [](engine::GameObject* go, engine::Vec2 size) {
        engine::Vec3 p = go->GetTransform().Position();
        engine::Vec3 s = go->GetTransform().LossyScale();
        return engine::Rect{p.x - size.x * s.x / 2, p.y - size.y * s.y / 2, size.x * s.x, size.y * s.y};
    };
    auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        // The strict comparisons let boxes that just share an edge pass as separate.
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    // Twenty combinations of lot and lane counts. Both managers are rearranged for each, because
    // the marks must fit between the road and a lot grid whose width changes with the count.
    for (int nLots : {4, 8, 11, 14})
        for (int lanes : {1, 2, 5, 9, 14}) {
            lots->ReArrangeLots(nLots);
            belt->ReArrangeArrow(lanes);
            std::vector<engine::Rect> marks;
            for (int j = 0; j < lanes; ++j) {
                engine::SpriteRenderer* bg = belt->m_aryStartArrows[j]->m_srBg;
                marks.push_back(box(bg->gameObject(), bg->m_vSize));
            }
            engine::GameObject* counter = belt->_srTxtNumBg->gameObject();
            engine::Rect counterBox = box(counter, belt->_srTxtNumBg->m_vSize);
            marks.push_back(counterBox);
            // The lower edge may lie at most one counter height under the floor line, which means
            // that the counter's upper edge never falls below it.
            EXPECT_GE(counterBox.y, field::FieldLayout::BELT_TEXT_FLOOR_Y - counterBox.h)
                << lanes << " lanes: the counter sinks onto the buttons under the field";
            for (const engine::Rect& m : marks) {
                EXPECT_GE(m.x, innerEdge) << nLots << " lots, " << lanes << " lanes: a mark on the road";
                for (int i = 0; i < nLots; ++i) {
                    engine::Vec2 c = LotAt(i)->GetBoundCenter(), sz = LotAt(i)->GetBoundSize();
                    EXPECT_FALSE(overlap(m, {c.x - sz.x / 2, c.y - sz.y / 2, sz.x, sz.y}))
                        << nLots << " lots, " << lanes << " lanes: a mark on lot " << i;
                }
            }
        }
    engine::Vec3 p = belt->GetTransform().Position();
    Main::ePosType seg;
    EXPECT_TRUE(belt->CheckIfPlaneOn(p.x, p.y, p.z, seg));
    EXPECT_EQ(seg, Main::ePosType::left);
}

// The red flag of a new lot draws under the vehicles and goes as soon as a
// vehicle takes that lot; a new lot already in use gets no flag.
TEST_F(FieldTest, NewLotFlagGoesOnceTheLotIsUsedAndDrawsUnderVehicles) {
    ClearField();
    auto* lots = field::ParkingLotManager::GetInstance();
    engine::GameObject* flag = lots->_LotFlag->gameObject();
    lots->ReArrangeLots(4);
    // Growing from 4 to 5 makes lot 4 the new one. The flag itself appears only with the animation
    // started next.
    lots->ReArrangeLots(5);
    lots->ShowNewLotAnimation();
    h->StepSeconds(2);
    ASSERT_TRUE(LotAt(4)->HasNewLotFlag());
    Plane* p = Put(4, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_LT(flag->GetComponent<engine::SpriteRenderer>()->m_nSortingOrder, p->MainRenderer()->m_nSortingOrder);
    EXPECT_FALSE(LotAt(4)->HasNewLotFlag());
    EXPECT_FALSE(flag->ActiveInHierarchy());

    // Here the order is turned round: lot 5 is taken after the layout has grown but before the
    // animation starts, so the animation has to check for itself whether the lot is still free.
    lots->ReArrangeLots(6);
    Put(5, 1);
    lots->ShowNewLotAnimation();
    h->Step(2);
    EXPECT_FALSE(LotAt(5)->HasNewLotFlag()) << "the newest lot is in use already";
}

// A drag released over a dialog is ignored (the vehicle flies home), but the
// drag is over: the recycle bin closes.
TEST_F(FieldTest, RecycleBinClosesWhenADragEndsOverADialog) {
    ClearField();
    Plane* p = Put(0, 1);
    ASSERT_NE(p, nullptr);
    auto* bin = Main::GetInstance()->_tweenRecycleBox;
    using Box = core::TweenRecycleBox::TweenRecycleBoxStatus;
    engine::Vec2 from = LotPoint(0), over{540, 1100};
    h->Press(from);
    h->Step(2);
    // The drag is made by hand in six equal moves, because the dialog has to open while the finger
    // is still down; the fixture's drag helper would release at once.
    for (int i = 1; i <= 6; ++i) {
        h->Move({from.x + (over.x - from.x) * i / 6, from.y + (over.y - from.y) * i / 6});
        h->Step(1);
    }
    // Confirms that the drag is really under way and the bin has opened. Without this the closed
    // bin at the end would prove nothing.
    ASSERT_EQ(p->GetPlaneStatus(), Status::dragging);
    ASSERT_EQ(bin->GetBoxStatus(), Box::Bigger);
    // A dialog opens under the finger, and the finger lifts over it.
    auto* box = core::UIManager::GetInstance()->GetUI<core::UICommonConfirm>(core::eUIId::common_confirm);
    ASSERT_NE(box, nullptr);
    box->OpenBox("OK", "A dialog", [] {});
    h->Step(2);
    // The release must happen over the interface. If the dialog did not cover this point, the drop
    // would follow the normal release rules instead.
    ASSERT_TRUE(engine::EventSystem::IsPointerOverUI(over));
    h->Release(over);
    h->Step(40);
    EXPECT_EQ(bin->GetBoxStatus(), Box::Normal);
    EXPECT_EQ(Main::GetInstance()->GetDraggingAuto(), nullptr);
    EXPECT_EQ(LotAt(0)->GetPlane(), p) << "the vehicle went home";
}

// The level-up panel's badges count what the level opened: a skip from level
// 2 to 5 opens two lots and one lane, and brings level 5's cash bonus.
TEST_F(FieldTest, LevelUpBadgesShowHowManyLotsAndLanesTheLevelOpened) {
    ClearField();
    ASSERT_EQ(Track()->GetLevel(), 1);
    // Level 2 is laid out first, so the lot and belt managers hold its counts, 4 lots and 2 lanes,
    // as the starting point for the gains.
    Info().SetLv(2);
    Track()->ReArrangeLotAndStartBelt();
    ASSERT_EQ(field::ParkingLotManager::GetInstance()->GetCurLotNum(), 4);
    ASSERT_EQ(field::StartBelt::GetInstance()->GetCapacity(), 2);
    Info().SetLv(5);
    Track()->ReArrangeLotAndStartBelt();
    // The event gives 4 as the old level, yet the badges are expected to cover the whole step from
    // the layout of level 2. The layout is therefore rearranged for level 5 before the event opens
    // the panel.
    world::MapManager::GetInstance()->TriggerEvent_TrackLevelUp(Track()->GetId(), 4);
    auto* panel = core::UIManager::GetInstance()->GetUI<field::UIUnlockNewLevel>(core::eUIId::unlock_new_level);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsVisible());
    // An absent or invisible badge reads as "hidden", so a missing gain shows up in the failure
    // text. The indices stand for lanes, lots and cash, in that order.
    auto badge = [&](size_t i) {
        field::UINewLevelGain* g = panel->m_aryNewLevelGainCouters[i].Get();
        return g && g->IsVisible() ? g->_txtNum->GetText() : std::string("hidden");
    };
    EXPECT_EQ(badge(0), "+1") << "lanes 2 -> 3";
    EXPECT_EQ(badge(1), "+2") << "lots 4 -> 6";
    EXPECT_EQ(badge(2), "+" + std::to_string(core::DataManager::GetNewLevelCashBonus(Track()->GetId(), 5)));
}

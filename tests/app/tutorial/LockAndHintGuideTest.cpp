// The energy-lock guides, the free-vehicle guide and two idle hints on the
// real field and vehicle shop: the full lock guide leads a guided lock from
// the closed shop through beginning, speeding up and completing with the
// dialogs of its level; the complete-lock guide leads to the first lock's
// complete button; the free-vehicle guide makes the offer due and gives the
// vehicle without an ad; the next-level hint points at a merge or a running
// vehicle of the track's level; the drag hint waits for room on the belt.
#include <cmath>
#include <string>
#include <vector>

#include "core/model/EnergyLockInfo.h"
#include "core/model/VyUtils.h"
#include "core/services/AccountSystem.h"
#include "core/ui/UIDialogMain.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIMsgBox.h"
#include "engine/Files.h"
#include "engine/UI.h"
#include "field/ResearchManager.h"
#include "field/StartBelt.h"
#include "field/UICPosButtonsContainer.h"
#include "field/UIVuvArIruMain.h"
#include "monetization/ZelIronSourceManager.h"
#include "tests/app/tutorial/GuideFixture.h"
#include "tutorial/EnergyGuides.h"
#include "tutorial/FeatureGuides.h"
#include "tutorial/IdleHints.h"

namespace {

using core::EnergyLockStatus;
using tutorial::UIFreshGuideMain;
using tutorial::UIGuideBase;
using LockPtr = std::shared_ptr<core::EnergyLockInfo>;

struct SaveSpec {
    int level = 14;
    double coins = 1e12;
    int cash = 20;
    int prestige = 0;
    std::vector<int> guidesToRun;  // guide ids whose record is 0 (all others done)
};

class LockAndHintGuideTest : public tutorial_test::GuideFixture {
protected:
    void SetUp() override {}
    void BootWith(const SaveSpec& spec) {
        auto text = engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/Config/config_default.json");
        engine::Json doc = engine::json::Parse(*text).value();
        doc["user"]["planets"][0]["track"][0]["lv"] = spec.level;
        doc["user"]["planets"][0]["gold"] = spec.coins;
        doc["user"]["cash"] = spec.cash;
        doc["user"]["planets"][0]["track"][0]["rebuild"] = spec.prestige;
        testing_support::MarkTutorialsDone(doc);
        for (int id : spec.guidesToRun) doc["user"]["guide"][std::to_string(id)] = 0;
        ASSERT_TRUE(core::VyUtils::SaveJsonToFile(doc, engine::Files::Join(dir.Path(), "vy.d0"), true));
        Boot(true, dir.Path());
        ClosePopups();
        h->Step(2);
    }
    LockPtr LockAt(int level) const {
        for (const auto& [key, lock] : Info().GetEnergyLockInfos())
            if (lock && lock->GetLv() == level) return lock;
        return nullptr;
    }
    // Every lock below `level` done; the rules then open the one at `level`.
    void CompleteLocksBelow(int level) {
        for (const auto& [key, lock] : Info().GetEnergyLockInfos())
            if (lock && lock->GetLv() < level) lock->SetStatus(EnergyLockStatus::completed);
        field::ResearchManager::GetInstance()->MainLoop();
    }
    // Begins a lock as the shop's row does: the confirmation, then its Yes.
    void BeginLock(const LockPtr& lock) {
        field::ResearchManager::GetInstance()->BeginUnlock(lock);
        h->Step(2);
        core::UIMsgBox* box = core::UIMsgBox::GetInstance();
        ASSERT_TRUE(box->IsYesNoShowing());
        box->OnClickButton_Ok();
        h->Step(2);
        ASSERT_EQ(lock->GetStaus(), EnergyLockStatus::unlocking);
        ASSERT_FALSE(box->IsYesNoShowing());
    }
    engine::Vec2 LegalCentre() const {
        UIFreshGuideMain* o = Overlay();
        return {(o->m_vecLegalUIClickAreaLeftTop.x + o->m_vecLegalUIClickAreaRightBottom.x) * 0.5f,
                (o->m_vecLegalUIClickAreaLeftTop.y + o->m_vecLegalUIClickAreaRightBottom.y) * 0.5f};
    }
    static engine::Vec2 Centre(engine::Button* b) {
        engine::Rect r = b->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    // The guide's hole (its legal rectangle) lies on that button.
    void ExpectLegalOn(engine::Button* b, const char* what) {
        ASSERT_NE(b, nullptr) << what;
        engine::Rect r = b->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
        engine::Vec2 c = LegalCentre();
        EXPECT_TRUE(c.x >= r.x && c.x <= r.x + r.w && c.y >= r.y && c.y <= r.y + r.h)
            << what << ": the legal centre " << c.x << "," << c.y << " is off the button";
    }
    core::UIDialogMain* Dialog() const {
        return dynamic_cast<core::UIDialogMain*>(core::UIManager::GetInstance()->GetUI(core::eUIId::dialog_main));
    }
    bool DialogShows() const { return Dialog() && Dialog()->IsVisible(); }
    // Taps through the dialog until it closes; the ids it showed.
    std::vector<int> ReadDialog() {
        std::vector<int> ids = Dialog()->m_lstInfoId;
        for (int i = 0; i < 20 && DialogShows(); ++i) {
            h->StepSeconds(1.2);
            Dialog()->OnTapMe();
        }
        h->StepSeconds(1.5);
        EXPECT_FALSE(DialogShows());
        return ids;
    }
    field::UIVuvArIruMain* Shop() const { return field::UIVuvArIruMain::GetInstance(); }
    engine::Button* OpenShopButton() const {
        auto* c = core::UIManager::GetInstance()->GetUI<field::UICPosButtonsContainer>(core::eUIId::cpos_container);
        return c ? c->GetOpenVuvArIruButton() : nullptr;
    }
    // With the shop closed the guide lights the open-shop button; its tap
    // opens the shop with the lock's row in view.
    void OpenShopThroughTheGuide(UIGuideBase* g) {
        ASSERT_FALSE(Shop()->IsVisible());
        // A dialog the guide showed for an earlier state is read first.
        if (DialogShows()) ReadDialog();
        ASSERT_TRUE(h->StepUntil([&] { return g->IsDoing(); }, 120));
        h->Step(40);
        ExpectLegalOn(OpenShopButton(), "the open-shop button");
        h->Tap(LegalCentre());
        h->Step(5);
        ASSERT_TRUE(Shop()->IsVisible());
    }
    testing_support::TempDir dir;
};

// ---- the full lock guide -------------------------------------------------------------

// Lock 13 with the shop closed: the enter dialog, the open-shop button, then
// the begin dialog alone in the shop, the begin button and the confirmation.
TEST_F(LockAndHintGuideTest, TheLockGuideLeadsFromTheClosedShopThroughTheBeginWithOneDialogEach) {
    BootWith({.level = 14, .cash = 0, .guidesToRun = {tutorial::eGuideId::energy_unlock}});
    auto* g = Guide<tutorial::UIGuideEnergyUnlock>();
    ASSERT_NE(g, nullptr);
    CompleteLocksBelow(13);
    LockPtr lock = LockAt(13);
    ASSERT_EQ(lock->GetStaus(), EnergyLockStatus::can_operate);
    ASSERT_TRUE(h->StepUntil([&] { return g->IsDoing(); }, 120));
    ASSERT_TRUE(DialogShows());
    EXPECT_EQ(ReadDialog(), std::vector<int>{20010}) << "the enter dialog of level 13";
    // A release on the open-shop button while the dialog showed did nothing;
    // now the finger is on it.
    h->Step(40);
    ExpectLegalOn(OpenShopButton(), "the open-shop button");
    h->Tap(LegalCentre());
    h->Step(5);
    ASSERT_TRUE(Shop()->IsVisible());
    h->Step(2);
    ASSERT_TRUE(DialogShows());
    EXPECT_EQ(ReadDialog(), std::vector<int>{20011}) << "the begin dialog follows alone";
    field::ResearchCounter* row = Shop()->GetEnergyLockCounter(lock.get());
    ASSERT_NE(row, nullptr);
    h->Step(40);
    ExpectLegalOn(row->GetButtonBeginUnlocking(), "the begin button");
    h->Tap(LegalCentre());
    h->Step(5);
    core::UIMsgBox* box = core::UIMsgBox::GetInstance();
    ASSERT_TRUE(box->IsYesNoShowing());
    h->Step(40);
    h->Tap(Centre(box->GetButtonYes()));
    h->Step(5);
    EXPECT_EQ(lock->GetStaus(), EnergyLockStatus::unlocking);
}

// The shop already open before the enter dialog ever showed: both begin
// dialogs come together, once.
TEST_F(LockAndHintGuideTest, TheLockGuideInAnOpenShopShowsBothBeginDialogsTogether) {
    BootWith({.level = 14, .cash = 0, .guidesToRun = {tutorial::eGuideId::energy_unlock}});
    auto* g = Guide<tutorial::UIGuideEnergyUnlock>();
    Shop()->OpenVuvArIruMain(-1);
    h->Step(3);
    CompleteLocksBelow(13);
    ASSERT_TRUE(h->StepUntil([&] { return DialogShows(); }, 120));
    EXPECT_TRUE(g->IsDoing());
    EXPECT_EQ(ReadDialog(), (std::vector<int>{20010, 20011}));
    h->StepSeconds(2);
    EXPECT_FALSE(DialogShows()) << "not shown again";
}

// The speed-up stage of a running lock, by level, cash and ads count: the
// first guided level (13) with enough cash points at the cash button, which
// finishes the lock; otherwise the watch-ad button, which for a level whose
// ads count is 0 cuts the time at once without an ad; after that press the
// lock is not guided again while it runs.
struct SpeedUpCase {
    const char* name;
    int level;
    int cash;
    bool cashButton;
};
const SpeedUpCase kSpeedUp[] = {
    {"level 13 with the cash: the cash button", 13, 10000, true},
    {"level 13 without the cash: the ad button, no ad shown", 13, 0, false},
    {"level 18 with the cash: the ad button (not the first level)", 18, 10000, false},
};

TEST_F(LockAndHintGuideTest, TheSpeedUpStagePointsAtCashOrTheAdButtonByLevelAndCash) {
    for (const SpeedUpCase& c : kSpeedUp) {
        SCOPED_TRACE(c.name);
        BootWith({.level = c.level + 1, .cash = c.cash, .guidesToRun = {tutorial::eGuideId::energy_unlock}});
        auto* g = Guide<tutorial::UIGuideEnergyUnlock>();
        ASSERT_NE(g, nullptr);
        CompleteLocksBelow(c.level);
        LockPtr lock = LockAt(c.level);
        BeginLock(lock);
        OpenShopThroughTheGuide(g);
        if (DialogShows()) ReadDialog();
        field::ResearchCounter* row = Shop()->GetEnergyLockCounter(lock.get());
        ASSERT_NE(row, nullptr);
        const core::DateTime endBefore = lock->GetUnlockEndTime();
        const double cashBefore = core::AccountSystem::GetInstance()->GetGreenCash();
        h->Step(40);
        ExpectLegalOn(c.cashButton ? row->GetButtonUseCash() : row->GetButtonWatchAds(),
                      c.cashButton ? "the cash button" : "the watch-ad button");
        h->Tap(LegalCentre());
        h->StepSeconds(0.2);
        if (c.cashButton) {
            EXPECT_EQ(lock->GetStaus(), EnergyLockStatus::can_complete) << "finished with cash";
            EXPECT_LT(core::AccountSystem::GetInstance()->GetGreenCash(), cashBefore);
        } else if (c.level == 13) {
            EXPECT_LT(lock->GetUnlockEndTime(), endBefore) << "ads count 0: the time is cut at once, without an ad";
            EXPECT_EQ(g->m_dicAdsWatched[c.level], 1);
            h->StepSeconds(2);
            EXPECT_FALSE(g->IsDoing()) << "not guided again after its ad press";
            EXPECT_EQ(g->SelectLock(), nullptr);
        }
        h.reset();
    }
}

// A lock on which an ad was already watched elsewhere is not guided; one that
// can be completed is, to its complete button, whose release completes it.
TEST_F(LockAndHintGuideTest, TheLockGuideSkipsALockWithAnAdWatchedAndLeadsToTheCompleteButton) {
    BootWith({.level = 14, .cash = 0, .guidesToRun = {tutorial::eGuideId::energy_unlock}});
    auto* g = Guide<tutorial::UIGuideEnergyUnlock>();
    CompleteLocksBelow(13);
    LockPtr lock = LockAt(13);
    BeginLock(lock);
    field::ResearchManager::GetInstance()->WatchAdsToReduceTime(lock);
    h->StepSeconds(2);
    EXPECT_EQ(g->SelectLock(), nullptr);
    EXPECT_FALSE(g->IsDoing());

    lock->SetStatus(EnergyLockStatus::can_complete);
    OpenShopThroughTheGuide(g);
    h->Step(2);
    ASSERT_TRUE(DialogShows());
    EXPECT_EQ(ReadDialog(), std::vector<int>{20013}) << "the complete dialog of level 13";
    field::ResearchCounter* row = Shop()->GetEnergyLockCounter(lock.get());
    ASSERT_NE(row, nullptr);
    h->Step(40);
    ExpectLegalOn(row->GetButtonFinallyCompleted(), "the complete button");
    h->Tap(LegalCentre());
    h->Step(3);
    EXPECT_EQ(lock->GetStaus(), EnergyLockStatus::completed);
    EXPECT_FALSE(g->IsDoing());
}

// ---- the complete-lock guide --------------------------------------------------------------

// The first lock's time is up: the guide lights the open-shop button, then
// the lock's complete button; completing it ends the guide for good. While
// the lock still runs it shows nothing.
TEST_F(LockAndHintGuideTest, TheCompleteGuideLeadsToTheFirstLocksCompleteButtonOnceItsTimeIsUp) {
    BootWith({.level = 9, .guidesToRun = {tutorial::eGuideId::energy_complete_unlock}});
    auto* g = Guide<tutorial::UIGuideEnergyCompleteUnlock>();
    ASSERT_NE(g, nullptr);
    LockPtr lock = LockAt(8);
    ASSERT_NE(lock, nullptr);
    h->StepSeconds(1.1);
    BeginLock(lock);
    h->StepSeconds(2);
    EXPECT_FALSE(g->IsDoing()) << "the lock still runs";

    lock->SetUnlockEndTime(core::DateTime::Now().AddSeconds((int64_t)-1));
    ASSERT_TRUE(h->StepUntil([&] { return g->IsDoing(); }, 60)) << "unlocking with its end passed is enough";
    EXPECT_TRUE(Overlay()->IsBgMaskEnabled());
    h->Step(40);
    ExpectLegalOn(OpenShopButton(), "the open-shop button");
    h->Tap(LegalCentre());
    h->Step(5);
    ASSERT_TRUE(Shop()->IsVisible());
    ASSERT_TRUE(h->StepUntil([&] { return lock->GetStaus() == EnergyLockStatus::can_complete; }, 120));
    field::ResearchCounter* row = Shop()->GetEnergyCounter(0);
    ASSERT_NE(row, nullptr);
    h->Step(40);
    ExpectLegalOn(row->GetButtonFinallyCompleted(), "the complete button");
    h->Tap(LegalCentre());
    h->Step(3);
    EXPECT_EQ(lock->GetStaus(), EnergyLockStatus::completed);
    EXPECT_EQ(Record().GetGuideCount(tutorial::eGuideId::energy_complete_unlock), UIGuideBase::END_VALUE);
    EXPECT_FALSE(g->IsDoing());
}

// ---- the free-vehicle guide ------------------------------------------------------------

// On the first track at the guide's level: the open-shop button, then the free
// row's buy button (the offer is made due at once); its release gives the
// vehicle without an ad and ends the guide for good. Below the level, or after
// a prestige, it shows nothing.
TEST_F(LockAndHintGuideTest, TheFreeVehicleGuideMakesTheOfferDueAndGivesTheVehicleWithoutAnAd) {
    struct Case {
        const char* name;
        int level;
        int prestige;
        bool shows;
    };
    for (const Case& c : {Case{"below the guide's level", 4, 0, false}, Case{"after a prestige", 6, 1, false},
                          Case{"at the guide's level", 5, 0, true}}) {
        SCOPED_TRACE(c.name);
        BootWith({.level = c.level, .prestige = c.prestige, .guidesToRun = {tutorial::eGuideId::free_auto}});
        ClearField();
        auto* g = Guide<tutorial::UIGuideFreeAuto>();
        ASSERT_NE(g, nullptr);
        h->StepSeconds(1);
        ASSERT_EQ(g->IsDoing(), c.shows);
        if (!c.shows) {
            h.reset();
            continue;
        }
        h->Step(40);
        ExpectLegalOn(OpenShopButton(), "the open-shop button");
        h->Tap(LegalCentre());
        h->Step(5);
        ASSERT_TRUE(Shop()->IsVisible());
        h->Step(5);
        field::UIVehicleCounter* row = Shop()->GetFirstFreeCounter();
        ASSERT_NE(row, nullptr) << "the offer is due now";
        const size_t before = Info().GetAutomobiles().size() + Info().GetBoxs().size();
        const int adsBefore = monetization::ZelIronSourceManager::GetTotalAdsCount();
        h->Step(40);
        h->Tap(LegalCentre());
        h->StepSeconds(0.5);
        EXPECT_EQ(Info().GetAutomobiles().size() + Info().GetBoxs().size(), before + 1) << "the free vehicle is given";
        EXPECT_EQ(monetization::ZelIronSourceManager::GetTotalAdsCount(), adsBefore) << "without an ad";
        EXPECT_EQ(Record().GetGuideCount(tutorial::eGuideId::free_auto), UIGuideBase::END_VALUE);
        h.reset();
    }
}

// ---- idle hints -----------------------------------------------------------------------

// The next-level hint on the first track, checked once a second: two idle
// vehicles of the track's level get a merge finger (from the second lot to
// the first), one idle and one running a tap on the running one; a single
// one, or a merge the energy lock blocks, shows nothing.
TEST_F(LockAndHintGuideTest, TheNextLevelHintPointsAtAMergeOrTheRunningVehicleOfTheTrackLevel) {
    enum class Shown { nothing, merge, tap };
    struct Case {
        const char* name;
        int level;
        std::vector<int> idleLots;  // lots holding an idle vehicle of the track's level
        int runningLot;             // a vehicle of that level sent onto the loop (-1: none)
        Shown shown;
    };
    const Case cases[] = {
        {"two idle", 3, {2, 4}, -1, Shown::merge},
        {"one idle, one running", 3, {2}, 4, Shown::tap},
        {"one alone", 3, {2}, -1, Shown::nothing},
        {"the level's merge is energy-locked", 9, {2, 4}, -1, Shown::nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BootWith({.level = c.level, .guidesToRun = {tutorial::eGuideId::merge_to_new_level}});
        ClearField();
        auto* g = Guide<tutorial::UIGuideMergeToNextLevel>();
        ASSERT_NE(g, nullptr);
        Restart(g);
        for (int lot : c.idleLots) Put(lot, c.level);
        if (c.runningLot >= 0) {
            field::Plane* p = Put(c.runningLot, c.level);
            ASSERT_NE(p, nullptr);
            p->BeginRun(-1);  // sent onto the loop
            h->Step(5);
            ASSERT_NE(LotAt(c.runningLot)->GetPlane(), nullptr);
            ASSERT_EQ(LotAt(c.runningLot)->GetPlane()->GetPlaneStatus(), field::Main::ePlaneStatus::running_on_airline);
        }
        ClosePopups();
        h->StepSeconds(2.1);
        EXPECT_EQ(g->IsDoing(), c.shown != Shown::nothing);
        tutorial::UIFinger* f = Overlay()->GetFinger();
        if (c.shown == Shown::merge) {
            EXPECT_TRUE(f->m_bMoving);
            EXPECT_NEAR(f->m_vecMoveStartPos.x, LotPoint(c.idleLots[1]).x, 1) << "from the second idle lot";
            EXPECT_NEAR(f->m_vecMoveEndPos.x, LotPoint(c.idleLots[0]).x, 1) << "to the first";
            EXPECT_FALSE(Overlay()->IsBgMaskEnabled());
        } else if (c.shown == Shown::tap) {
            EXPECT_NEAR(f->GetPos().x, LotPoint(c.runningLot).x, 2) << "a tap on the running vehicle's lot";
            EXPECT_NEAR(f->GetPos().y, LotPoint(c.runningLot).y, 2);
        }
        if (c.shown == Shown::merge) {
            // Merged: one vehicle of the next level, fewer than two of this one.
            Track()->ClearAllAutomobiles();
            Put(c.idleLots[0], c.level);
            ClosePopups();
            h->StepSeconds(1.1);
            EXPECT_FALSE(g->IsDoing()) << "hidden at the first check its conditions fail";
            EXPECT_EQ(Record().GetGuideCount(g->m_eGuidId), 0) << "never ended for good";
        }
        h.reset();
    }
}

// The drag hint: nothing while the start belt is full, however long the
// player waits, nor while a pop window shows; with room, after 10 idle
// seconds the finger goes from the best vehicle's lot to the belt, and the
// first press ends the hint for good.
TEST_F(LockAndHintGuideTest, TheDragHintWaitsForRoomOnTheBeltAndEndsForGoodAtThePress) {
    BootWith({.level = 5, .guidesToRun = {tutorial::eGuideId::idle_drag_to_airline}});
    ClearField();
    auto* g = Guide<tutorial::UIGuideDragToAirline>();
    ASSERT_NE(g, nullptr);
    Restart(g);
    // Other hints keep away: this test watches only this one.
    for (auto* other : std::vector<UIGuideBase*>{Guide<tutorial::UIGuideMerge>(), Guide<tutorial::UIGuideMergeAndDrag>(),
                                                 Guide<tutorial::UIGuideMergeToNextLevel>()})
        if (other) other->m_nBigStep = UIGuideBase::END_VALUE;
    Put(1, 2);
    Put(3, 4);
    Put(5, 3);
    field::StartBelt* belt = field::StartBelt::GetInstance();
    g->m_fTimeElaspe = 0;
    for (int i = 0; i < 15 * 60; ++i) {
        belt->SetRunningPlanesNum(belt->GetCapacity());
        h->Step(1);
    }
    EXPECT_FALSE(g->IsDoing()) << "the belt is full";
    belt->UpdateRunningPlaneNum();
    ASSERT_TRUE(belt->CheckIfCanRun());

    // A pop window keeps it away (it has no exclusion list).
    field::UIVuvArIruMain::GetInstance()->OpenVuvArIruMain(-1);
    h->StepSeconds(12);
    EXPECT_FALSE(g->IsDoing()) << "the shop shows";
    ClosePopups();
    g->m_fTimeElaspe = 0;
    h->StepSeconds(9.8);
    EXPECT_FALSE(g->IsDoing());
    h->StepSeconds(0.4);
    ASSERT_TRUE(g->IsDoing());
    tutorial::UIFinger* f = Overlay()->GetFinger();
    engine::Vec2 arrows = field::Main::WorldToCanvas(belt->GetArrowContainerAbsolutePos());
    EXPECT_NEAR(f->m_vecMoveStartPos.x, LotPoint(3).x, 1) << "the highest level's lot";
    EXPECT_NEAR(f->m_vecMoveEndPos.x, arrows.x, 1);
    EXPECT_NEAR(f->m_vecMoveEndPos.y, arrows.y, 1);
    h->Tap({540, 1700});
    EXPECT_FALSE(g->IsDoing());
    EXPECT_EQ(Record().GetGuideCount(g->m_eGuidId), UIGuideBase::END_VALUE) << "for good";
}

}  // namespace

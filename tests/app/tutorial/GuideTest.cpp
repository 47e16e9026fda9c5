// The tutorial overlay and its guides in the main scene: the spotlight's
// maths and animation, arbitration between guides, a target that cannot be
// found, the idle hints' timing and the first-play tutorial's own rules.
#include <cmath>

#include "core/model/VyUtils.h"
#include "core/ui/UIDialogMain.h"
#include "engine/Files.h"
#include "core/ui/UIManager.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "field/StartBelt.h"
#include "tests/app/tutorial/GuideFixture.h"
#include "core/model/EnergyLockInfo.h"
#include "core/ui/UIMsgBox.h"
#include "field/UIVuvArIruMain.h"
#include "tutorial/EnergyGuides.h"
#include "tutorial/IdleHints.h"
#include "tutorial/UIGuideFirstIn.h"
#include "tutorial/UIUnlockMain.h"

namespace {

using tutorial::UIFreshGuideMain;
using tutorial::UIGuideBase;

// A guide that only does what the test asks.
class TestGuide : public UIGuideBase {
public:
    const char* GuideName() const override { return "TestGuide"; }
    void FrameStep() override { UIGuideBase::FrameStep(); }
};

class GuideTest : public tutorial_test::GuideFixture {
protected:
    TestGuide* AddTestGuide(int id, bool forced) {
        engine::GameObject* go = engine::GameObject::Create("TestGuide" + std::to_string(id), Overlay()->_groupGuide.Get());
        auto* g = go->AddComponent<TestGuide>();
        g->m_eGuidId = id;
        g->m_bForce = forced;
        g->m_nEndStep = 3;
        g->_uiFreshGuideMain = engine::ObjectRef<UIFreshGuideMain>(Overlay());
        h->Step(1);
        Overlay()->CollectGuides();
        return g;
    }
    float Hole(const char* key) const { return Overlay()->_matBgMask.Get()->GetFloat(key); }
};

TEST_F(GuideTest, SpotlightCoversTheScreenAndWritesTheHoleInUnitsOfTheMask) {
    UIFreshGuideMain* o = Overlay();
    // The mask is a square of the screen's larger side, centred on it.
    float side = (float)std::max(engine::Screen::Width(), engine::Screen::Height());
    EXPECT_FLOAT_EQ(o->m_fMaskSize, side);
    EXPECT_FLOAT_EQ(o->m_fCirclePosOffset, (side - engine::Screen::Width()) * 0.5f);
    o->SetBgMaskEnable(true);
    engine::Rect r = o->_imgBgMask.Get()->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_LE(r.x, 0.5f);
    EXPECT_LE(r.y, 0.5f);
    EXPECT_GE(r.x + r.w, engine::Screen::Width() - 0.5f);
    EXPECT_GE(r.y + r.h, engine::Screen::Height() - 0.5f);
    o->m_bIsUI = false;
    o->UpdateSpotlightCircle(540, 960, 96);
    EXPECT_FLOAT_EQ(Hole("_X"), 0.5f);
    EXPECT_FLOAT_EQ(Hole("_Y"), 0.5f);
    EXPECT_FLOAT_EQ(Hole("_Radius"), 0.05f);
    o->ClearAll();
}

TEST_F(GuideTest, SpotlightClosesByTimeOncePausesForTheDialogAndRestartsOnANewStep) {
    UIFreshGuideMain* o = Overlay();
    TestGuide* g = AddTestGuide(9101, true);
    g->SetIsDoing();
    engine::GameObject* target = LotAt(0)->gameObject();
    o->BeginSpotlightCircle({540, 960}, 400, 100, 3, target, 1, {}, {});
    h->StepSeconds(0.25);
    // Called again each frame with the same target and step: the animation goes on.
    o->BeginSpotlightCircle({540, 960}, 400, 100, 3, target, 1, {}, {});
    EXPECT_NEAR(o->m_fRadius, 250, 12);
    EXPECT_FALSE(o->GetFinger()->IsVisible()) << "the finger shows when the hole has closed";
    // The dialog pauses it: no hole, no finger, the radius stands still.
    auto* dialog = dynamic_cast<core::UIDialogMain*>(core::UIManager::GetInstance()->GetUI(core::eUIId::dialog_main));
    ASSERT_NE(dialog, nullptr);
    dialog->SetVisible(true, false);
    float held = o->m_fRadius;
    h->StepSeconds(0.5);
    EXPECT_FLOAT_EQ(o->m_fRadius, held);
    EXPECT_FLOAT_EQ(Hole("_Radius"), 0.0f);
    dialog->SetVisible(false, false);
    h->StepSeconds(0.3);
    EXPECT_FLOAT_EQ(o->m_fRadius, 100);
    EXPECT_FALSE(o->m_bSpotLightAnimating);
    EXPECT_TRUE(o->GetFinger()->IsVisible());
    // A new step restarts from the start radius.
    o->BeginSpotlightCircle({540, 960}, 400, 100, 4, target, 1, {}, {});
    EXPECT_FLOAT_EQ(o->m_fRadius, 400);
    // Start and end 0: no hole at all, the finger at once.
    o->BeginSpotlightCircle({540, 960}, 0, 0, 5, target, 1, {}, {});
    h->Step(1);
    EXPECT_TRUE(o->GetFinger()->IsVisible());
    EXPECT_FLOAT_EQ(Hole("_Radius"), 0.0f);
}

TEST_F(GuideTest, ArbitrationBetweenGuides) {
    UIFreshGuideMain* o = Overlay();
    TestGuide* plain = AddTestGuide(9201, false);
    TestGuide* plain2 = AddTestGuide(9202, false);
    TestGuide* forced = AddTestGuide(9203, true);
    TestGuide* forced2 = AddTestGuide(9204, true);
    std::vector<core::eUIId> none;
    // A plain guide doing holds back every plain guide, not a forced one.
    plain->SetIsDoing();
    EXPECT_TRUE(plain2->DoNotShowThisGuide(&none));
    EXPECT_FALSE(forced->DoNotShowThisGuide(&none));
    // A forced guide becoming doing ends the plain one and clears the overlay.
    o->SetBgMaskEnable(true);
    forced->SetIsDoing();
    EXPECT_FALSE(plain->IsDoing());
    EXPECT_TRUE(forced->IsDoing());
    EXPECT_EQ(o->CurDoingGuide(), forced);
    EXPECT_TRUE(forced2->DoNotShowThisGuide(&none)) << "a forced guide is held back by another forced one";
    EXPECT_TRUE(plain->DoNotShowThisGuide(&none));
    // IsDoing by id answers for the first guide of that id.
    TestGuide* twin = AddTestGuide(9203, false);
    EXPECT_TRUE(o->IsDoing(9203));
    EXPECT_FALSE(twin->IsDoing());
    EXPECT_FALSE(o->IsDoing(424242));
    forced->EndDoing();
    EXPECT_FALSE(o->CheckIsGuideDoing());
    // Pop windows hide a guide unless they are on its list; the overlay never does.
    core::UIBase* settings = core::UIManager::GetInstance()->GetUI(core::eUIId::settings_main);
    settings->SetVisible(true, false);
    EXPECT_TRUE(plain->DoNotShowThisGuide(&none));
    std::vector<core::eUIId> allowed = {core::eUIId::settings_main};
    EXPECT_FALSE(plain->DoNotShowThisGuide(&allowed));
    settings->SetVisible(false, false);
    // A finished guide, or one past its end step, stays hidden and never does.
    plain->m_nBigStep = UIGuideBase::END_VALUE;
    EXPECT_TRUE(plain->DoNotShowThisGuide(&none));
    plain->SetIsDoing();
    EXPECT_FALSE(plain->IsDoing());
    plain2->m_nBigStep = plain2->m_nEndStep + 1;
    EXPECT_TRUE(plain2->DoNotShowThisGuide(&none));
}

TEST_F(GuideTest, ATargetThatCannotBeFoundIsGivenUpWithOneWarning) {
    TestGuide* g = AddTestGuide(9301, true);
    engine::LogCapture log;
    g->SetIsDoing();
    Overlay()->SetBgMaskEnable(true);
    // The target lies off the screen: it cannot be touched.
    engine::GameObject* off = engine::GameObject::Create("Offscreen");
    off->GetTransform().SetPosition({100, 100, 0});
    for (int i = 0; i < 300 && !g->GaveUp(); ++i) {
        g->FocusOnObj(off, false);
        h->Step(1);
    }
    EXPECT_TRUE(g->GaveUp());
    EXPECT_FALSE(g->IsDoing());
    EXPECT_FALSE(Overlay()->IsBgMaskEnabled()) << "the mask does not stay up";
    int warnings = 0;
    for (const std::string& t : log.Texts(engine::LogLevel::Warning))
        if (t.find("TestGuide") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1) << "one warning, when it gives up";
    std::vector<core::eUIId> none;
    EXPECT_TRUE(g->DoNotShowThisGuide(&none)) << "it stays away for the rest of the scene";
}

TEST_F(GuideTest, MergeHintWaitsTenIdleSecondsAndEndsAtTheFirstPress) {
    ClearField();
    Put(0, 1);
    Put(1, 2);
    Put(2, 1);
    Put(3, 2);
    auto* hint = Guide<tutorial::UIGuideMerge>();
    ASSERT_NE(hint, nullptr);
    Restart(hint);
    hint->m_fTimeElaspe = 0;
    // A held pointer keeps the idle time from growing.
    h->Press({540, 1700});
    h->StepSeconds(12);
    EXPECT_FALSE(hint->IsDoing());
    h->Release({540, 1700});
    h->StepSeconds(9.8);
    EXPECT_FALSE(hint->IsDoing());
    h->StepSeconds(0.4);
    ASSERT_TRUE(hint->IsDoing());
    // The highest level two idle vehicles share (2), its first two lots in field order.
    tutorial::UIFinger* f = Overlay()->GetFinger();
    EXPECT_TRUE(f->m_bMoving);
    EXPECT_NEAR(f->m_vecMoveStartPos.x, LotPoint(1).x, 1);
    EXPECT_NEAR(f->m_vecMoveEndPos.x, LotPoint(3).x, 1);
    EXPECT_NEAR(f->m_vecMoveEndPos.y, LotPoint(3).y, 1);
    h->Tap({540, 1700});
    EXPECT_FALSE(hint->IsDoing());
    EXPECT_EQ(Record().GetGuideCount(hint->m_eGuidId), -1) << "for good";
}

TEST_F(GuideTest, MergeOrDragHintPicksByLevelLeadAndComesBackAfterAPress) {
    ClearField();
    auto* hint = Guide<tutorial::UIGuideMergeAndDrag>();
    ASSERT_NE(hint, nullptr);
    Restart(hint);
    Put(0, 9);
    Put(1, 7);
    Put(2, 7);
    hint->m_fTimeElaspe = 0;
    h->StepSeconds(hint->m_fIntervalBefore + 0.1);
    ASSERT_TRUE(hint->IsDoing());
    tutorial::UIFinger* f = Overlay()->GetFinger();
    engine::Vec2 belt = field::Main::WorldToCanvas(field::StartBelt::GetInstance()->GetArrowContainerAbsolutePos());
    EXPECT_NEAR(f->m_vecMoveEndPos.x, belt.x, 1) << "a lead of 2 over the pair: drag the best one onto the loop";
    EXPECT_FALSE(Overlay()->IsBgMaskEnabled()) << "no dimming";
    // A press hides it; it comes back after the next idle period.
    h->Tap({540, 1700});
    EXPECT_FALSE(hint->IsDoing());
    EXPECT_EQ(Record().GetGuideCount(hint->m_eGuidId), 0);
    Track()->ClearAllAutomobiles();
    h->Step(2);
    Put(0, 9);
    Put(1, 8);
    Put(2, 8);
    // The tap also closed the level-up panel: the features it opened are
    // announced first (a pop window, which keeps the hint away).
    ASSERT_TRUE(h->StepUntil([] { return !tutorial::UIUnlockMain::GetInstance()->IsAnnouncing(); }, 1200));
    hint->m_fTimeElaspe = 0;
    h->StepSeconds(hint->m_fIntervalBefore + 0.1);
    ASSERT_TRUE(hint->IsDoing());
    EXPECT_NEAR(f->m_vecMoveEndPos.x, LotPoint(1).x, 1) << "a lead of 1: merge the pair (finger from j to i)";
    EXPECT_NEAR(f->m_vecMoveStartPos.x, LotPoint(2).x, 1);
}

// ---- first-play tutorial -------------------------------------------------------------

class FirstPlayTest : public tutorial_test::GuideFixture {
protected:
    void SetUp() override { Boot(false); }
    tutorial::UIGuideFirstIn* First() { return Guide<tutorial::UIGuideFirstIn>(); }
};

TEST_F(FirstPlayTest, AFreshSaveStartsAtTheFirstPurchaseWithDropsOff) {
    ASSERT_NE(First(), nullptr);
    EXPECT_TRUE(First()->IsDoing());
    EXPECT_EQ(First()->m_nBigStep, tutorial::UIGuideFirstIn::buy_first_auto);
    EXPECT_EQ(Record().GetGuideCount(101), 0) << "nothing saved before the step first advances";
    EXPECT_FALSE(field::BoxManager::GetInstance()->m_bDropEnabled);
    h->StepSeconds(20);
    EXPECT_TRUE(Info().GetAutomobiles().empty()) << "no drop box falls while it runs";
}

TEST_F(FirstPlayTest, APlayerPastTheFirstTrackNeverSeesIt) {
    testing_support::TempDir dir;
    auto text = engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/Config/config_default.json");
    engine::Json doc = engine::json::Parse(*text).value();
    doc["user"]["planets"][0]["track"][0]["lv"] = 4;
    ASSERT_TRUE(core::VyUtils::SaveJsonToFile(doc, engine::Files::Join(dir.Path(), "vy.d0"), true));
    Boot(false, dir.Path());
    EXPECT_EQ(Record().GetGuideCount(101), -1);
    EXPECT_FALSE(First()->IsDoing());
    EXPECT_TRUE(field::BoxManager::GetInstance()->m_bDropEnabled);
}

TEST_F(FirstPlayTest, AtTheMergeStepOnlyTheGuidedDragIsPassedOn) {
    // Two purchases through the spotlight.
    for (int i = 0; i < 2; ++i) {
        tutorial::UIFreshGuideMain* o = Overlay();
        engine::Vec2 c{(o->m_vecLegalUIClickAreaLeftTop.x + o->m_vecLegalUIClickAreaRightBottom.x) * 0.5f,
                       (o->m_vecLegalUIClickAreaLeftTop.y + o->m_vecLegalUIClickAreaRightBottom.y) * 0.5f};
        h->Tap(c);
        h->Step(5);
    }
    ASSERT_EQ(First()->m_nBigStep, tutorial::UIGuideFirstIn::dialog_merge_level_1_to_2);
    ClosePopups();
    h->Step(5);
    ASSERT_EQ(First()->m_nBigStep, tutorial::UIGuideFirstIn::drag_to_merge_level1);
    // A drag from lot 0 is not passed on; a drag from lot 1 dropped elsewhere
    // sends the vehicle back; the guided drag merges.
    h->Drag(LotPoint(0), LotPoint(1), 10);
    h->Step(40);
    EXPECT_EQ(LotAt(0)->GetPlane()->GetLevel(), 1);
    EXPECT_EQ(LotAt(1)->GetPlane()->GetLevel(), 1);
    h->Drag(LotPoint(1), {540, 1400}, 10);
    h->Step(40);
    ASSERT_NE(LotAt(1)->GetPlane(), nullptr);
    EXPECT_EQ(LotAt(1)->GetPlane()->GetPlaneStatus(), field::Main::ePlaneStatus::idle) << "back on its lot";
    EXPECT_EQ(field::Main::GetInstance()->GetDraggingAuto(), nullptr);
    h->Drag(LotPoint(1), LotPoint(0), 10);
    h->Step(60);
    EXPECT_EQ(LotAt(0)->GetPlane()->GetLevel(), 2);
    ClosePopups();
    h->Step(3);
    EXPECT_EQ(First()->m_nBigStep, tutorial::UIGuideFirstIn::dialog_drag_to_airline);
    EXPECT_EQ(Record().GetGuideCount(101), tutorial::UIGuideFirstIn::dialog_drag_to_airline);
}

// A drop onto a full loop at the loop step: the field's own message, the
// vehicle back on its lot, and the step waits for a real run.
TEST_F(FirstPlayTest, AtTheLoopStepAFullLoopSaysSoAndTheStepWaits) {
    ClearField();
    ASSERT_NE(First(), nullptr);
    First()->ChangeBigStep(tutorial::UIGuideFirstIn::drag_to_airline_level2);
    field::Plane* d = Put(0, 2);
    auto* belt = field::StartBelt::GetInstance();
    for (int i = 0; i < belt->GetCapacity(); ++i) Put(i + 1, 1)->BeginRun(0);
    h->Step(30);
    ASSERT_FALSE(belt->CheckIfCanRun());
    ASSERT_TRUE(First()->IsDoing());
    ASSERT_EQ(First()->m_nBigStep, tutorial::UIGuideFirstIn::drag_to_airline_level2);
    h->Logs().Clear();
    h->Drag(LotPoint(0), field::Main::WorldToCanvas(belt->GetTransform().Position()), 10);
    h->Step(60);
    EXPECT_TRUE(h->Logs().ContainsSubstring("msg 10018"));
    EXPECT_EQ(First()->m_nBigStep, tutorial::UIGuideFirstIn::drag_to_airline_level2);
    EXPECT_EQ(LotAt(0)->GetPlane(), d);
    EXPECT_EQ(d->GetPlaneStatus(), field::Main::ePlaneStatus::idle);
}

}  // namespace

// ---- energy locks ---------------------------------------------------------------------

TEST_F(GuideTest, TheFirstLockIsBegunThroughItsOneShotGuide) {
    testing_support::TempDir dir;
    auto text = engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/Config/config_default.json");
    engine::Json doc = engine::json::Parse(*text).value();
    doc["user"]["planets"][0]["track"][0]["lv"] = 9;
    doc["user"]["planets"][0]["gold"] = 1e12;
    testing_support::MarkTutorialsDone(doc);
    doc["user"]["guide"][std::to_string(tutorial::eGuideId::energy_begin_unlock)] = 0;
    ASSERT_TRUE(core::VyUtils::SaveJsonToFile(doc, engine::Files::Join(dir.Path(), "vy.d0"), true));
    Boot(false, dir.Path());
    ClosePopups();
    auto* guide = Guide<tutorial::UIGuideEnergyBeginUnlock>();
    ASSERT_NE(guide, nullptr);
    auto legalCentre = [&] {
        UIFreshGuideMain* o = Overlay();
        return engine::Vec2{(o->m_vecLegalUIClickAreaLeftTop.x + o->m_vecLegalUIClickAreaRightBottom.x) * 0.5f,
                            (o->m_vecLegalUIClickAreaLeftTop.y + o->m_vecLegalUIClickAreaRightBottom.y) * 0.5f};
    };
    ASSERT_TRUE(h->StepUntil([&] { return guide->IsDoing(); }, 180));
    EXPECT_TRUE(Overlay()->IsBgMaskEnabled());
    // The open-shop button first; the tap in the hole opens the shop.
    h->Step(40);
    h->Tap(legalCentre());
    h->Step(10);
    auto* shop = field::UIVuvArIruMain::GetInstance();
    ASSERT_TRUE(shop->IsVisible());
    // Then the first lock row's begin button: it asks for the confirmation.
    h->Step(40);
    h->Tap(legalCentre());
    h->Step(5);
    core::UIMsgBox* box = core::UIMsgBox::GetInstance();
    ASSERT_TRUE(box->IsYesNoShowing()) << "the begin button lay in the hole";
    // Yes is drawn above the mask and takes the tap itself, once.
    h->Step(40);
    engine::Rect yes = box->GetButtonYes()->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
    h->Tap({yes.x + yes.w * 0.5f, yes.y + yes.h * 0.5f});
    h->Step(5);
    EXPECT_FALSE(box->IsYesNoShowing());
    EXPECT_EQ(Record().GetGuideCount(tutorial::eGuideId::energy_begin_unlock), -1);
    auto lock = Info().GetEnergyLockInfos().begin()->second;
    EXPECT_EQ(lock->GetStaus(), core::EnergyLockStatus::unlocking) << "begun once";
}

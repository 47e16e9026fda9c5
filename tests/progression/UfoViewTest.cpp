// The UFO's view: its flight in, its patrol and its flight out, which ends an
// offer nobody tapped; its tap square.
#include "engine/Physics2D.h"
#include "progression/BonusFixture.h"
#include "progression/UfoAnimaitonController.h"
#include "progression/UfoManager.h"

namespace progression_test {

using core::Def;
using progression::UfoAnimaitonController;

class UfoViewTest : public BonusTest {
protected:
    void SetUp() override {
        BonusTest::SetUp();
        engine::GameObject::Create("UfoManager")->AddComponent<progression::UfoManager>();
        StepSeconds(0.25);  // the manager starts and makes the view
        m_pView = UfoAnimaitonController::GetInstance();
        ASSERT_NE(m_pView, nullptr);
        m_pView->m_nAutoOpenPercent = 0;
    }
    UfoAnimaitonController* m_pView = nullptr;
};

// Shown, the UFO flies in and patrols; asked to leave it finishes its pass
// and flies out, and the end of the flight ends the offer as declined.
TEST_F(UfoViewTest, AUfoAskedToLeaveFliesOutAndEndsItsOffer) {
    Offer().SetCurUFOCfgId(kUfoIncome);
    Offer().SetState(core::UFOStatus::Waitting);
    m_pView->Appear();
    EXPECT_EQ(m_pView->GetStatus(), Def::eUfoStatus::appear);
    StepSeconds(UfoAnimaitonController::APPEAR_SECONDS + 0.5);
    EXPECT_EQ(m_pView->GetStatus(), Def::eUfoStatus::move);
    m_pView->Leave();
    StepSeconds(4.5);  // at most one patrol pass
    EXPECT_EQ(m_pView->GetStatus(), Def::eUfoStatus::leave);
    EXPECT_EQ(Offer().GetState(), core::UFOStatus::Waitting);
    StepSeconds(UfoAnimaitonController::LEAVE_SECONDS + 0.5);
    EXPECT_EQ(m_pView->GetStatus(), Def::eUfoStatus::none);
    EXPECT_FALSE(m_pView->GetUfo()->ActiveSelf());
    EXPECT_EQ(Offer().GetState(), core::UFOStatus::Empty);
    EXPECT_EQ(Offer().GetCount(), 1);
}

// The tap square is the collider's width on both axes about its centre,
// edges included: a collider twice as high as wide misses above the square.
TEST_F(UfoViewTest, TheTapSquareIsTheCollidersWidthAboutItsCentre) {
    m_pView->Appear();
    progression::Ufo* ufo = m_pView->GetUfo()->GetComponent<progression::Ufo>();
    auto* col = m_pView->GetUfo()->GetComponent<engine::BoxCollider2D>();
    col->m_vSize = {1.0f, 2.0f};
    m_pView->SetUfoPos({0, 0, 0});
    m_pView->SetUfoScale({1, 1, 1});
    ufo->CalculateMyClickArea();
    EXPECT_TRUE(ufo->CheckIfClickOnMe(engine::Vec2{0.5f, 0.5f})) << "the corner of the square";
    EXPECT_TRUE(ufo->CheckIfClickOnMe(engine::Vec2{-0.5f, -0.5f}));
    EXPECT_FALSE(ufo->CheckIfClickOnMe(engine::Vec2{0.0f, 0.8f})) << "inside the collider, above the square";
    EXPECT_FALSE(ufo->CheckIfClickOnMe(engine::Vec2{0.51f, 0.0f}));
}

// 30 % of shown UFOs open their offer by themselves 2 s later, when it
// still waits.
TEST_F(UfoViewTest, AShownUfoMayOpenItsOfferByItself) {
    m_pView->m_nAutoOpenPercent = 100;
    Offer().SetCurUFOCfgId(kUfoIncome);
    Offer().SetState(core::UFOStatus::Waitting);
    m_pView->Appear();
    StepSeconds(1.75);
    EXPECT_EQ(Offer().GetState(), core::UFOStatus::Waitting);
    StepSeconds(0.5);
    EXPECT_EQ(Offer().GetState(), core::UFOStatus::Running);
    EXPECT_EQ(m_pView->GetStatus(), Def::eUfoStatus::none) << "the open offer hides the UFO";
}

}  // namespace progression_test

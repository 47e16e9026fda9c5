// The mouse wheel over a scroll view: up shows what lies above, down what
// lies below, within the content's ends; the innermost view under the pointer
// that can move takes the turn; a view under a dialog, a view whose wheel is
// off and the pointer away from every view move nothing.
#include "UiTestBase.h"

using namespace engine;

namespace {

class ScrollWheelTest : public UiTest {
protected:
    GameObject* m_pCanvas = nullptr;

    // A list (vertical, or running sideways) whose content is `length` long.
    ScrollRect* List(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, float length, bool vertical = true) {
        ScrollRect* sr = UIFactory::CreateScrollView(name, parent, pos, size, vertical);
        RectTransform* content = sr->Content();
        if (vertical) {
            content->SetSizeDelta({0, length});
        } else {
            content->SetAnchors({0, 0.5f}, {0, 0.5f});
            content->SetPivot({0, 0.5f});
            content->SetSize({length, size.y});
            content->SetAnchoredPosition({0, 0});
        }
        return sr;
    }
    void Wheel(Vec2 at, Vec2 turn) {
        Input::FeedPointerMove(at);
        Input::FeedScroll(turn);
        Frames();
    }
};

TEST_F(ScrollWheelTest, TheWheelScrollsTheListUnderThePointerWithinItsEnds) {
    m_pCanvas = UIFactory::CreateCanvas("Canvas");
    ScrollRect* list = List("List", m_pCanvas, {0, 0}, {1000, 600}, 1600);
    Frames();
    ASSERT_NEAR(list->VerticalNormalizedPosition(), 1.0f, 1e-4) << "a list starts at its top";
    Wheel({540, 960}, {0, -1});  // down: what lies below
    const float hidden = 1600 - 600;
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1.0f - ScrollRect::WHEEL_STEP_PER_NOTCH / hidden, 1e-4);
    Wheel({540, 960}, {0, 1});  // up again
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1.0f, 1e-4);
    Wheel({540, 960}, {0, 3});
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1.0f, 1e-4) << "never past the top";
    Wheel({540, 960}, {0, -40});
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.0f, 1e-4) << "never past the bottom";
    Wheel({540, 1800}, {0, 2});
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.0f, 1e-4) << "the pointer away from the list";

    // A list that only runs sideways takes the ordinary wheel as left and right.
    ScrollRect* row = List("Row", m_pCanvas, {0, 600}, {1000, 200}, 3000, false);
    Frames();
    Wheel({540, 1560}, {0, -1});
    EXPECT_NEAR(row->HorizontalNormalizedPosition(), ScrollRect::WHEEL_STEP_PER_NOTCH / 2000, 1e-4);
    Wheel({540, 1560}, {-1, 0});
    EXPECT_NEAR(row->HorizontalNormalizedPosition(), 0.0f, 1e-4);
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.0f, 1e-4) << "only the list under the pointer";
}

TEST_F(ScrollWheelTest, TheInnermostMovableViewTakesTheTurnAndCoveredOrOffViewsStayStill) {
    m_pCanvas = UIFactory::CreateCanvas("Canvas");
    ScrollRect* outer = List("Outer", m_pCanvas, {0, 0}, {1000, 1200}, 3000);
    // A list inside the outer one whose content fits: it cannot move, so
    // the outer list scrolls under it; once it can, it takes the wheel.
    ScrollRect* inner = List("Inner", outer->Content()->Owner(), {0, 1200}, {800, 400}, 300);
    Frames();
    const float outerTop = outer->VerticalNormalizedPosition();
    Vec2 overInner = inner->Viewport()->ScreenRect().Center();
    Wheel(overInner, {0, -1});
    EXPECT_LT(outer->VerticalNormalizedPosition(), outerTop) << "a list that cannot move passes the turn on";
    inner->Content()->SetSizeDelta({0, 1200});
    Frames();
    const float outerNow = outer->VerticalNormalizedPosition();
    overInner = inner->Viewport()->ScreenRect().Center();
    Wheel(overInner, {0, -1});
    EXPECT_LT(inner->VerticalNormalizedPosition(), 1.0f);
    EXPECT_NEAR(outer->VerticalNormalizedPosition(), outerNow, 1e-5) << "one view takes one turn";

    outer->m_bWheel = false;
    Wheel({1000, 700}, {0, -1});
    EXPECT_NEAR(outer->VerticalNormalizedPosition(), outerNow, 1e-5) << "a view whose wheel is off";
    outer->m_bWheel = true;

    GameObject* top = UIFactory::CreateCanvas("Dialog", 10);
    UIFactory::CreateImage("Backdrop", top, {0, 0}, {1080, 1920}, Color(0, 0, 0, 0.5f));
    Frames();
    Wheel({1000, 700}, {0, -1});
    EXPECT_NEAR(outer->VerticalNormalizedPosition(), outerNow, 1e-5) << "a dialog over the list keeps the wheel";
}

}  // namespace

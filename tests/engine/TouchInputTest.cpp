// Touches of a touch screen and the desktop's zoom steps, as the frame loop
// turns their events into per-frame states.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "EngineTestBase.h"

using engine::Input;
using engine::TouchPhase;

class TouchInputTest : public EngineTest {};

TEST_F(TouchInputTest, FingersGoThroughTheirPhasesAndMultiTouchOffKeepsTheFirst) {
    Input::SetMultiTouchEnabled(true);
    Input::FeedTouchDown(7, {100, 200});
    Frames();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).m_nFingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).m_ePhase, TouchPhase::Began);

    // A second finger lands; the first rests, then both move.
    Input::FeedTouchDown(9, {300, 200});
    Frames();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).m_ePhase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).m_ePhase, TouchPhase::Began);
    Input::FeedTouchMove(7, {90, 200});
    Input::FeedTouchMove(9, {320, 210});
    Frames();
    EXPECT_EQ(Input::GetTouch(0).m_ePhase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).m_vDeltaPosition.x, -10);
    EXPECT_FLOAT_EQ(Input::GetTouch(1).m_vPosition.y, 210);

    // With multi-touch off only the first finger counts.
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).m_nFingerId, 7);
    Input::SetMultiTouchEnabled(true);

    // A lift shows for one frame (Ended), then the finger is gone; a down and
    // an up of one finger queued together take two frames.
    Input::FeedTouchUp(7, {90, 200});
    Frames();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).m_ePhase, TouchPhase::Ended);
    Frames();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).m_nFingerId, 9);
    Input::FeedTouchUp(9, {320, 210});
    Input::FeedTouchDown(9, {500, 500});
    Frames();
    EXPECT_EQ(Input::GetTouch(0).m_ePhase, TouchPhase::Ended);
    Frames();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).m_ePhase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).m_vPosition.x, 500);
}

TEST_F(TouchInputTest, WithoutFingersTheMouseIsOneTouch) {
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::FeedPointerDown({40, 50});
    Frames();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).m_ePhase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).m_vPosition.y, 50);
    Frames();
    EXPECT_EQ(Input::GetTouch(0).m_ePhase, TouchPhase::Stationary);
    Input::FeedPointerUp({40, 50});
    Frames();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).m_ePhase, TouchPhase::Ended);
    Frames();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(TouchInputTest, ZoomStepsAndWheelTurnsAddUpWithinAFrameAndLastOne) {
    Input::FeedZoom(0.02f, {10, 20});
    Input::FeedZoom(0.03f, {30, 40});
    Input::FeedScroll({0, 1});
    Input::FeedScroll({0, 2});
    Frames();
    EXPECT_FLOAT_EQ(Input::ZoomDelta(), 0.05f);
    EXPECT_FLOAT_EQ(Input::ZoomAnchor().x, 30);
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 3);
    Frames();
    EXPECT_FLOAT_EQ(Input::ZoomDelta(), 0);
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 0);
}

#pragma once
// The running loop's geometry: eight key points (ends of the four straights)
// and four corners of one radius; the segment of a point and the start pose
// of a vehicle that begins to run.
#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "field/Main.h"

namespace field {

class Plane;

class AirlineManager : public engine::SingletonBehaviour<AirlineManager> {
public:
    using ePosType = Main::ePosType;
    // Markers in the order left, left_top, top, right_top, right, right_bottom, bottom, left_bottom.
    std::array<engine::ObjectRef<engine::GameObject>, 8> m_aryKeyFramePoints;

    engine::Vec3 m_vecLeft, m_vecLeftTop, m_vecTop, m_vecRightTop, m_vecRight, m_vecRightBottom, m_vecBottom,
        m_vecLeftBottom;
    engine::Vec3 m_vecCenterLeftTop, m_vecCenterRightTop, m_vecCenterRightBottom, m_vecCenterLeftBottom;

    void Awake() override;
    void CalculateParams();
    // The same computation from given key points (tests, and the builder).
    void SetKeyPoints(const std::array<engine::Vec3, 8>& points);
    engine::Vec3 GetStartPosOfSeg(ePosType e) const;
    ePosType CheckPosTypeByRealtimePos(float x, float y, float z) const;
    void CalculateAndSetStartMoveStatus(Plane* plane, float x, float y, float z, ePosType e) const;
    // Half the band's width, for the band hit test.
    float TurnRadius() const { return m_fRadius; }
    // The geometric length of one lap as drawn.
    float LoopLength() const { return m_fLoopLength; }

private:
    float m_fRadius = 0;
    float m_fLoopLength = 0;
};

}  // namespace field

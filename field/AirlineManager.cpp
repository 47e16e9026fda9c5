/*
 * Derives a rounded loop from eight key points and answers where on it a position lies. The points
 * come from scene markers or directly through SetKeyPoints, which computes radius, lap length and
 * corner centres and copies the lengths to Main. The segment queries and start poses read these
 * results, so the points must be set first. Travel is clockwise, with y upwards: up the left side,
 * along the top, down the right, back along the bottom.
 */
#include "field/AirlineManager.h"

#include "field/Plane.h"
#include "field/QuorvSceneManager.h"

namespace field {

void AirlineManager::Awake() {
    SingletonBehaviour<AirlineManager>::Awake();
    CalculateParams();
}

void AirlineManager::CalculateParams() {
    std::array<engine::Vec3, 8> pts{};
    // Without a single marker the present geometry is kept. If only some are missing, their points
    // stay at the origin.
    bool any = false;
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* go = m_aryKeyFramePoints[i].Get();
        if (!go) continue;
        // The position is read after DoAdjust, so any move it makes is included.
        if (auto* qsm = QuorvSceneManager::GetInstance()) qsm->DoAdjust(go);
        pts[i] = go->GetTransform().Position();
        any = true;
    }
    if (any) SetKeyPoints(pts);
}

void AirlineManager::SetKeyPoints(const std::array<engine::Vec3, 8>& p) {
    m_vecLeft = p[0];
    m_vecLeftTop = p[1];
    m_vecTop = p[2];
    m_vecRightTop = p[3];
    m_vecRight = p[4];
    m_vecRightBottom = p[5];
    m_vecBottom = p[6];
    m_vecLeftBottom = p[7];
    m_fRadius = m_vecTop.x - m_vecLeftTop.x;
    // A quarter circle, radius times pi over 2: radius 2 gives about 3.14. With straights of 10,
    // 6, 10 and 6 the lap is 32 + 12.57 = 44.57.
    float lengthOfTurn = m_fRadius * 0.5f * 3.1415927f;
    // One lap is the loop as drawn: the four straights and the four corners,
    // so a vehicle laps in exactly its row's lap time.
    float straights = (m_vecRightTop.x - m_vecTop.x) + (m_vecRight.y - m_vecRightBottom.y) +
                      (m_vecBottom.x - m_vecLeftBottom.x) + (m_vecLeftTop.y - m_vecLeft.y);
    m_fLoopLength = straights + 4.0f * lengthOfTurn;
    if (Main* m = Main::GetInstance()) {
        m->TURN_RADIUS = m_fRadius;
        m->LENGTH_OF_TURN = lengthOfTurn;
        m->PERIMETER = m_fLoopLength;
    }
    m_vecCenterLeftTop = {m_vecTop.x, m_vecLeftTop.y, 0};
    m_vecCenterRightTop = {m_vecRightTop.x, m_vecRight.y, 0};
    m_vecCenterRightBottom = {m_vecBottom.x, m_vecRightBottom.y, 0};
    m_vecCenterLeftBottom = {m_vecLeftBottom.x, m_vecLeft.y, 0};
}

// Gives the point where a straight is entered in the direction of travel; corners and other values
// give the origin.
engine::Vec3 AirlineManager::GetStartPosOfSeg(ePosType e) const {
    switch (e) {
        case ePosType::left: return m_vecLeft;
        case ePosType::top: return m_vecTop;
        case ePosType::right: return m_vecRight;
        case ePosType::bottom: return m_vecBottom;
        default: return {0, 0, 0};
    }
}

// The first match wins, which settles shared borders: a point level with the top of the left
// straight is left, not left_top. The side tests have no inner edge at the track, and a point that
// matches nothing counts as left.
AirlineManager::ePosType AirlineManager::CheckPosTypeByRealtimePos(float x, float y, float) const {
    if (x <= m_vecTop.x && y >= m_vecLeft.y && y <= m_vecLeftTop.y) return ePosType::left;
    if (x <= m_vecTop.x && y >= m_vecLeftTop.y) return ePosType::left_top;
    if (x >= m_vecTop.x && x <= m_vecRightTop.x && y >= m_vecLeftTop.y) return ePosType::top;
    if (x >= m_vecRightTop.x && y >= m_vecRight.y) return ePosType::right_top;
    if (x >= m_vecRightTop.x && y >= m_vecRightBottom.y && y <= m_vecRight.y) return ePosType::right;
    if (x >= m_vecRightTop.x && y <= m_vecRightBottom.y) return ePosType::right_bottom;
    if (x >= m_vecLeftBottom.x && x <= m_vecBottom.x && y <= m_vecRightBottom.y) return ePosType::bottom;
    if (x <= m_vecLeftBottom.x && y <= m_vecLeft.y) return ePosType::left_bottom;
    return ePosType::left;
}

// On a straight the plane is snapped to the line, keeps its coordinate along it and is turned to
// the direction of travel. In a corner only the angle is set here.
void AirlineManager::CalculateAndSetStartMoveStatus(Plane* plane, float x, float y, float, ePosType e) const {
    if (!plane) return;
    plane->SetPosType(e);
    plane->SetAngle(0);
    // Keeps the divisions below defined before a radius is known.
    float r = m_fRadius > 0 ? m_fRadius : 1.0f;
    switch (e) {
        case ePosType::left:
            plane->SetPos(m_vecLeft.x, y, 0, -1);
            plane->Rotate(0);
            break;
        case ePosType::top:
            plane->SetPos(x, m_vecTop.y, 0, -1);
            plane->Rotate(-90);
            break;
        case ePosType::right:
            plane->SetPos(m_vecRight.x, y, 0, -1);
            plane->Rotate(180);
            break;
        case ePosType::bottom:
            plane->SetPos(x, m_vecBottom.y, 0, -1);
            plane->Rotate(90);
            break;
        // The angle grows from 0 to 90 with the share of the corner's width covered: radius 2 and
        // 1 unit in give 45. The right-bottom and left-bottom corners subtract the other way
        // round, because x falls there.
        case ePosType::left_top: plane->SetAngle((x - m_vecLeftTop.x) / r * 90); break;
        case ePosType::right_top: plane->SetAngle((x - m_vecCenterRightTop.x) / r * 90); break;
        case ePosType::right_bottom: plane->SetAngle((m_vecRightBottom.x - x) / r * 90); break;
        case ePosType::left_bottom: plane->SetAngle((m_vecCenterLeftBottom.x - x) / r * 90); break;
        default: break;
    }
}

}  // namespace field

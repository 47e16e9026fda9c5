/*
 * Works out a constant speed when a move begins, adds it to the local position each frame, and on
 * arrival snaps to the end or, when looping, jumps back to the start.
 */
#include "core/anim/BaseMove.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace core {

namespace {
// The sign of the speed tells from which side the end is approached, and so which comparison means
// "reached or passed".
bool AxisArrived(float pos, float end, float speed) {
    if (speed > 0) return pos >= end;
    if (speed < 0) return pos <= end;
    return true;
}
}  // namespace

bool BaseMove::HasArrived(engine::Vec3 pos, engine::Vec3 end, engine::Vec3 speed) {
    return AxisArrived(pos.x, end.x, speed.x) && AxisArrived(pos.y, end.y, speed.y);
}

void BaseMove::BeginMove(engine::Vec3 start, engine::Vec3 end, float fTime) {
    if (fTime <= 0) {
        engine::Log::Error("error: m_fTime <= 0");
        fTime = 1;
    }
    m_vecStartPos = start;
    m_vecEndPos = end;
    m_fTime = fTime;
    // Units per second: from x = 0 to x = 10 in 2 s gives 5.
    m_vecSpeed = (end - start) / fTime;
    m_bMoving = true;
    GetTransform().SetLocalPosition(start);
}

void BaseMove::EndMove() {
    GetTransform().SetLocalPosition(m_vecEndPos);
    m_bMoving = false;
}

void BaseMove::Update() {
    if (!m_bMoving) return;
    engine::Transform& t = GetTransform();
    engine::Vec3 p = t.LocalPosition() + m_vecSpeed * engine::Time::DeltaTime();
    // Tested before the position is applied, so an overshoot is never shown.
    if (HasArrived(p, m_vecEndPos, m_vecSpeed)) {
        if (m_bLoop) {
            t.SetLocalPosition(m_vecStartPos);
        } else {
            t.SetLocalPosition(m_vecEndPos);
            m_bMoving = false;
        }
        return;
    }
    t.SetLocalPosition(p);
}

}  // namespace core

/*
 * Derives a signed speed once at the start, then shifts local y by it each frame and flips its
 * sign at either edge of the band.
 */
#include "core/anim/BaseFloat.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace core {

void BaseFloat::Start() {
    if (m_fMoveTime == 0) {
        engine::Log::Error("error : 0");
        m_fMoveTime = 1;
    }
    m_fMoveSpeed = m_fMoveDis / m_fMoveTime * m_fStartDir;
}

void BaseFloat::Update() {
    engine::Transform& t = GetTransform();
    engine::Vec3 p = t.LocalPosition();
    p.y += m_fMoveSpeed * engine::Time::DeltaTime();
    // The sign is tested too, so an object still outside the band after turning is not turned back
    // again.
    if ((m_fMoveSpeed > 0 && p.y >= m_fMoveDis) || (m_fMoveSpeed < 0 && p.y <= -m_fMoveDis)) m_fMoveSpeed = -m_fMoveSpeed;
    t.SetLocalPosition(p);
}

}  // namespace core

/*
 * Collects fixed-step time up to the interval, then tilts the object by the parity of m_nCount.
 */
#include "core/anim/BaseShake.h"

#include "engine/Time.h"

namespace core {

void BaseShake::BeginShake() {
    m_nStatus = 1;
    m_nCount = 0;
}

void BaseShake::Start() {
    if (m_bAutoPlay) BeginShake();
}

void BaseShake::FixedUpdate() {
    if (m_nStatus != 1) return;
    m_fTimeElapse += engine::Time::FixedDeltaTime();
    if (m_fTimeElapse < m_fShakeInterval) return;
    m_fTimeElapse = 0;
    // The count starts at 0, which is even, so the first swing goes to the negative angle.
    GetTransform().SetLocalEulerZ(m_nCount % 2 == 0 ? -m_fShakeAngle : m_fShakeAngle);
    ++m_nCount;
    if (m_nCount >= m_nTotalTimes) {
        m_nStatus = 2;
        GetTransform().SetLocalEulerZ(0);
    }
}

}  // namespace core

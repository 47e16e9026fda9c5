#include "core/anim/BaseRotate.h"

#include "engine/Time.h"

namespace core {

void BaseRotate::FixedUpdate() {
    if (!m_bRotating) return;
    m_fCurAngle += m_fRotateSpeed * engine::Time::FixedDeltaTime();
    GetTransform().SetLocalEulerZ(m_fCurAngle);
}

}  // namespace core

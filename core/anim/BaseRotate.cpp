/*
 * Adds up the angle in its own field and applies the total, without reading the object's rotation
 * back.
 */
#include "core/anim/BaseRotate.h"

#include "core/services/TransformManager.h"
#include "engine/Time.h"

namespace core {

void BaseRotate::FixedUpdate() {
    if (!m_bRotating) return;
    m_fCurAngle += m_fRotateSpeed * engine::Time::FixedDeltaTime();
    TransformManager::RotateObj(gameObject(), m_fCurAngle);
}

}  // namespace core

/*
 * Adds up frame time and plays the shine when the interval is reached; the timer restarts even
 * without a skeleton.
 */
#include "core/anim/UIFlowLight.h"

#include "engine/Effects.h"
#include "engine/Time.h"

namespace core {

void UIFlowLight::Update() {
    m_fTimeElapse += engine::Time::DeltaTime();
    if (m_fTimeElapse < m_fInterval) return;
    m_fTimeElapse = 0;
    if (engine::SkeletonAnimation* ske = _skeShine.Get()) ske->PlayAnimation("an1", false);
}

}  // namespace core

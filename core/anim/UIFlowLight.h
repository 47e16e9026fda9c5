#pragma once
// A shine that sweeps over a button every m_fInterval seconds (the first one
// on the first frame).
#include "engine/Behaviour.h"

namespace engine {
class SkeletonAnimation;
}

namespace core {

class UIFlowLight : public engine::Behaviour {
public:
    float m_fInterval = 5;
    float m_fTimeElapse = 50;
    engine::ObjectRef<engine::SkeletonAnimation> _skeShine;

    void Update() override;
};

}  // namespace core

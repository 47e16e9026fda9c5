#pragma once
// Turns its object about the screen axis at a constant speed, in fixed steps.
#include "engine/Behaviour.h"

namespace core {

class BaseRotate : public engine::CloneableComponent<BaseRotate, engine::Behaviour> {
public:
    bool m_bRotating = false;
    float m_fRotateSpeed = 0;  // degrees per second
    float m_fCurAngle = 0;

    void FixedUpdate() override;
};

}  // namespace core

#pragma once
// Linear bobbing on the local y axis: moves up and down between -m_fMoveDis
// and +m_fMoveDis (the band is centred on local y = 0) at a constant speed.
#include "engine/Behaviour.h"

namespace core {

class BaseFloat : public engine::CloneableComponent<BaseFloat, engine::Behaviour> {
public:
    float m_fMoveTime = 0;   // seconds for one distance; 0 is replaced by 1
    float m_fMoveDis = 0;
    float m_fStartDir = 1;   // 1 up first, -1 down first
    float m_fMoveSpeed = 0;  // computed when the object starts

    void Start() override;
    void Update() override;
};

}  // namespace core

#pragma once
// Swings its object left and right: every interval the rotation alternates
// between -angle and +angle; after the given number of swings it returns to 0.
#include "engine/Behaviour.h"

namespace core {

class BaseShake : public engine::CloneableComponent<BaseShake, engine::Behaviour> {
public:
    int m_nTotalTimes = 0;
    float m_fShakeInterval = 0;  // seconds
    float m_fShakeAngle = 0;     // degrees
    bool m_bAutoPlay = false;
    int m_nStatus = 0;  // 0 idle, 1 shaking, 2 ended
    int m_nCount = 0;
    float m_fTimeElapse = 0;

    void BeginShake();
    int GetStatus() const { return m_nStatus; }
    void SetStatus(int n) { m_nStatus = n; }

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace core

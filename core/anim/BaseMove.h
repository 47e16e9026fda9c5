#pragma once
// A straight move of the local position from a start to an end point in a
// given time, once or looping.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace core {

class BaseMove : public engine::CloneableComponent<BaseMove, engine::Behaviour> {
public:
    engine::Vec3 m_vecStartPos;
    engine::Vec3 m_vecEndPos;
    float m_fTime = 1;
    bool m_bLoop = false;
    engine::Vec3 m_vecSpeed;
    bool m_bMoving = false;

    // Stores the values, places the object at start and starts moving. A
    // non-positive time is logged and replaced by 1 s.
    void BeginMove(engine::Vec3 start, engine::Vec3 end, float fTime);
    // Places the object at the end and stops.
    void EndMove();
    bool IsMoving() const { return m_bMoving; }

    void Update() override;

    // True when, on x and y, pos has reached end in the direction of speed
    // (an axis without motion counts as arrived; z is not tested).
    static bool HasArrived(engine::Vec3 pos, engine::Vec3 end, engine::Vec3 speed);
};

}  // namespace core

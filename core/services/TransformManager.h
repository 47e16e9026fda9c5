#pragma once
// Rotation helper for the rotate behaviour, and the screen-fit service that
// only registers itself.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace core {

class TransformManager : public engine::SingletonBehaviour<TransformManager> {
public:
    // Clears the object's local rotation, then turns it by fAngle degrees about z.
    static void RotateObj(engine::GameObject* obj, float fAngle) {
        if (!obj) return;
        obj->GetTransform().SetLocalEulerZ(0);
        obj->GetTransform().SetLocalEulerZ(obj->GetTransform().LocalEulerZ() + fAngle);
    }
};

class ResolutionManager : public engine::SingletonBehaviour<ResolutionManager> {};

}  // namespace core

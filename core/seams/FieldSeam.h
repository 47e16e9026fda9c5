#pragma once
// What the core asks of the playfield: the scene images at start, the loop
// that carries the loop-effect overlay, and the pay point's special coin
// scale. Declared here, implemented by the field library, installed by the
// executable (see engine/Seam.h). Every body below is what happens while no
// playfield exists.
#include "engine/Seam.h"

namespace engine {
class GameObject;
}

namespace core {

class FieldSeam {
public:
    virtual ~FieldSeam() = default;

    // Start step: the images of the scene's track and planet.
    virtual void LoadSceneResources() {}
    // The loop object under which the loop-effect overlay is placed.
    virtual engine::GameObject* LoopObject() { return nullptr; }
    // The coin panel's special scale ended: the pay point answers it.
    virtual void TriggerCoinSpecialScale() {}
};

inline FieldSeam& Field() { return engine::Seam<FieldSeam>::Get(); }

}  // namespace core

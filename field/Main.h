#pragma once
// The playfield's root. Today it runs the save tick: its own one-second
// accumulator calls DataManager::OneSecLoop, which writes the model when it
// changed.
#include "engine/Behaviour.h"

namespace field {

class Main : public engine::SingletonBehaviour<Main> {
public:
    void Update() override;

private:
    float m_fSaveLoopTimeElapse = 0;
};

}  // namespace field

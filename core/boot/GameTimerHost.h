#pragma once
// Drives the scheduler GameTimer from the frame loop. Lives on an object that
// survives scene loads, like the scheduler itself.
#include "engine/Behaviour.h"

namespace core {

class GameTimerHost : public engine::Behaviour {
public:
    // Creates the host object once per process (later calls do nothing).
    static void Ensure();
    void Update() override;
    void OnDestroy() override;

private:
    static inline GameTimerHost* s_pInstance = nullptr;
};

}  // namespace core

#pragma once
// How the SDK stand-ins deliver their events: on the game thread from the
// frame loop, never from inside the call that caused them.
#include <functional>
#include <memory>

#include "engine/Waits.h"

namespace engine::sdk {

// Runs fn after `seconds` of game time on the frame loop (on the next frame
// for 0), unless the object that asked (its liveness token) is gone by then.
inline void Later(const std::shared_ptr<int>& token, float seconds, std::function<void()> fn) {
    std::weak_ptr<int> alive = token;
    auto run = [alive, fn = std::move(fn)] {
        if (alive.lock()) fn();
    };
    if (seconds <= 0.0f) Waits::NextFrame(nullptr, run);
    else Waits::After(nullptr, seconds, run);
}

}  // namespace engine::sdk

#pragma once
// The UFO bonus's process-wide controller (held by core::Controllers).
namespace progression {

class UFOController {
public:
    UFOController() = default;
};

}  // namespace progression

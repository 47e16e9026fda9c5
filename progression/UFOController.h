#pragma once
// The UFO bonus's process-wide controller, created on first use and kept
// for the process.
namespace progression {

class UFOController {
public:
    UFOController() = default;

    static UFOController& Instance() {
        static UFOController s_controller;
        return s_controller;
    }
};

}  // namespace progression

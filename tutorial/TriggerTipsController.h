#pragma once
// The trigger tips' process-wide controller, created on first use and kept
// for the process.
namespace tutorial {

class TriggerTipsController {
public:
    TriggerTipsController() = default;

    static TriggerTipsController& Instance() {
        static TriggerTipsController s_controller;
        return s_controller;
    }
};

}  // namespace tutorial

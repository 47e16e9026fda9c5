#pragma once
// The trigger tips' process-wide controller (held by core::Controllers).
namespace tutorial {

class TriggerTipsController {
public:
    TriggerTipsController() = default;
};

}  // namespace tutorial

#pragma once
// The shop's process-wide controller, created on first use and kept
// for the process.
namespace monetization {

class MallController {
public:
    MallController() = default;

    static MallController& Instance() {
        static MallController s_controller;
        return s_controller;
    }
};

}  // namespace monetization

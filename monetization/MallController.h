#pragma once
// The shop's process-wide controller (held by core::Controllers).
namespace monetization {

class MallController {
public:
    MallController() = default;
};

}  // namespace monetization

#pragma once
// The process-wide settings controller, created on first use and kept for the
// whole process (it survives scene loads and language reloads). The feature
// controllers above the core (ads, shop, UFO, trigger tips) keep their own
// process-wide instances.
namespace core {

class SettingsController;

class Controllers {
public:
    static SettingsController& settings();
};

}  // namespace core

#pragma once
// What the game writes into the hidden developer panel and how it opens.
// Declared here, implemented by the developer tools, installed by the
// executable of a build that holds them (see engine/Seam.h). Every body below
// is what happens without the panel (a player's build).
#include <string>

#include "engine/Seam.h"

namespace core {

class DevPanelSeam {
public:
    virtual ~DevPanelSeam() = default;

    // The developer setting: it shows the panel's button and turns on the
    // puzzle's test mode.
    virtual bool ButtonShown() { return false; }
    // The panel's button was pressed.
    virtual void Open() {}
    // The vehicle shop's recommendation trace.
    virtual void SetRecommendDetail(const std::string& text) {}
    // The offline computation trace is written only when the panel can show it.
    virtual bool WantsOfflineDetail() { return false; }
    virtual void SetOfflineDetail(const std::string& text) {}
};

inline DevPanelSeam& DevPanel() { return engine::Seam<DevPanelSeam>::Get(); }

}  // namespace core

#pragma once
// The busy spinner (window 138) shown while a rewarded ad is being prepared.
// It is opened and closed by the ad service and has no behaviour of its own
// beyond turning its wheel.
#include "core/ui/UIBase.h"

namespace core {

class UIJuHuaMain : public UIBase {
public:
    // Opens (true) or closes (false) the spinner of the current main scene;
    // nothing without one.
    static void ShowSpinner(bool show);

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

}  // namespace core

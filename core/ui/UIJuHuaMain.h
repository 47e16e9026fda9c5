#pragma once
// The busy spinner (window 138) shown while a rewarded ad is being prepared.
// It is opened and closed by the ad service and has no behaviour of its own
// beyond turning its wheel.
#include "core/ui/UIBase.h"

namespace core {

class UIJuHuaMain : public UIBase {
public:
    // Connects the ad service's spinner requests to the main scene's spinner
    // (done by the window manager's scene once the window exists).
    static void ConnectAdsSpinner();
    static void DisconnectAdsSpinner();
    // Opens (true) or closes (false) the spinner of the current main scene.
    static void ShowSpinner(bool show);

    void Start() override;
    void OnDestroy() override;

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

}  // namespace core

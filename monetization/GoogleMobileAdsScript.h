#pragma once
// A small scene component that shows the bottom banner when it starts.
#include "engine/Behaviour.h"

namespace monetization {

class GoogleMobileAdsScript : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace monetization

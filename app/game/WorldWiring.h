#pragma once
// Connects the world's windows (big map, prestige) to the features built
// above the world: the ad controller and the ad wrapper, the science tree and
// the adventure window. Installed when the main scene's objects wake and
// cleared when they are destroyed.
#include "engine/Behaviour.h"

namespace game {

class WorldWiring : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    // Fills world::WorldLinks (also for tests that build a scene by hand).
    static void Install();
    static void Remove();
};

}  // namespace game

#pragma once
// What the main scene holds of the progression features: the window and row
// templates, the managers (science tree, items, administrators; the UFO, the
// daily tasks and the adventures' report in BonusScene.h) and the HUD
// parts (the boost line; the administrator button goes into the field's
// button cluster through field::AdminSeam), and the run report's "admins",
// "boosts" and "science".
#include "engine/Behaviour.h"
#include "engine/Json.h"

namespace progression {

// Registers the templates of the progression windows; run before the window
// manager wakes.
void RegisterProgressionTemplates();

// Creates the managers and the HUD host (the main scene's builder calls it
// after the window manager, the field and the map exist).
void BuildProgressionObjects();

// Places the HUD parts once the window manager is up, reprices the vehicle
// shop when a discount skill starts or ends, and adds the report's keys;
// undoes all of it when the scene ends.
class ProgressionHost : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
};

// The report's "boosts" (multipliers in force on the current track and their
// sources) and "science" (talent points, spent points and unlocked leaves).
engine::Json BoostsReport();
engine::Json ScienceReport();

}  // namespace progression

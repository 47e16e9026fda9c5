#pragma once
// What the main scene holds of the UFO bonus, the daily tasks and the
// adventures: their window templates, their managers, and the run report's
// "ufo", "tasks" and "adventure".
#include "engine/Behaviour.h"
#include "engine/Json.h"

namespace progression {

// Registers the templates of the UFO popup, the task window and its rows,
// the adventure window and the UFO's view; run before the window manager wakes.
void RegisterBonusTemplates();

// Creates the UFO and task managers and the report's host.
void BuildBonusObjects();

// Adds the report's keys while the scene lives.
class BonusHost : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
};

engine::Json UfoReport();
engine::Json TasksReport();
engine::Json AdventureReport();

}  // namespace progression

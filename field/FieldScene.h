#pragma once
// Builds the playfield of the main scene: the field root with its 14 lots,
// the loop with its key points, start belt and pay point, the recycle box,
// the scene dressing, the drop boxes and the shop's entry for new vehicles;
// the templates of vehicle views, thrown coins, floating values and loop
// effects; and the "field" part of the run report.
#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Math.h"

namespace field {

// Loop geometry in world units (the camera shows 10.8 x 19.2 units, origin
// at the canvas centre).
struct FieldLayout {
    static constexpr float LOOP_LEFT = -4.4f, LOOP_RIGHT = 4.4f, LOOP_TOP = 5.6f, LOOP_BOTTOM = -7.0f;
    static constexpr float LOOP_RADIUS = 1.2f;
    static constexpr float BAND_WIDTH = 1.0f;
    static constexpr float LOTS_Y = -0.7f;
    static constexpr float PAY_POINT_Y = 0.0f;
    static constexpr float BELT_Y = -0.7f;
    // The lane arrows' column: right of the left straight's inner edge
    // (x -3.9), left of the lots (the widest rows start at x -3.15).
    static constexpr float BELT_ARROWS_X = 0.87f;  // from the belt's point on the road
    // The lowest the lane counter may sit: above the shop buttons' strip
    // (its top at y -5.56) with the counter's half height to spare.
    static constexpr float BELT_TEXT_FLOOR_Y = -5.3f;
    static constexpr engine::Vec2 RECYCLE_POS{3.1f, 4.5f};
    static constexpr engine::Vec2 RECYCLE_SIZE{0.8f, 0.7f};
    static constexpr float LOT_SIZE = 1.5f;
    static constexpr float VEHICLE_SIZE = 1.0f;
};

// Creates every object of the field in the current creation batch, in the
// order the field relies on (root, scene dressing, loop).
void BuildField();

// Installs the field's calls into the map and the report (done by the field
// root's wiring when it wakes; cleared when it goes).
class FieldWiring : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    // A field's wiring is awake: the tracks' vehicle views go through it.
    static bool Active() { return s_nActive > 0; }

private:
    static inline int s_nActive = 0;
};

// The loop object of the current field (null without one).
engine::GameObject* LoopObject();

// The "field" member of the run report.
engine::Json FieldReport();

}  // namespace field

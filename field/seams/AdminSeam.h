#pragma once
// What the playfield's button cluster asks of the administrators
// (progression): the HUD administrator button, which they build with its
// avatar, lock and taps. Declared here, implemented by the progression
// library, installed by the executable (see engine/Seam.h). Every body below
// is what happens while there are no administrator views: the cluster shows a
// plain button that opens the administrator window.
#include "engine/Math.h"
#include "engine/Seam.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace field {

class AdminSeam {
public:
    virtual ~AdminSeam() = default;

    // Builds the HUD administrator button under parent at pos; the button
    // handles its own taps. Null: the cluster builds its plain one.
    virtual engine::Button* BuildHudButton(engine::GameObject* parent, engine::Vec2 pos) { return nullptr; }
};

inline AdminSeam& Admins() { return engine::Seam<AdminSeam>::Get(); }

}  // namespace field

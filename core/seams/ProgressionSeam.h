#pragma once
// What the core, the world and the playfield ask of the progression features
// (science tree, items, UFO). Declared here, implemented by the progression
// library, installed by the executable (see engine/Seam.h). Every body below
// is what happens while no progression feature exists.
#include "engine/Render.h"
#include "engine/Seam.h"

namespace engine {
class GameObject;
}

namespace core {

class ProgressionSeam {
public:
    virtual ~ProgressionSeam() = default;

    // Start step: binds the science tree to the player's record (before the
    // scene images and the map are built).
    virtual void InitScienceTree() {}
    // Summed bonus of a science-tree branch for an effect type and parameter.
    virtual float ScienceValue(int link, int type, int para) { return 0.0f; }
    // Talent points of a science-tree branch (the prestige window shows the
    // planet's own branch as kept).
    virtual int SkillPoints(int link) { return 0; }
    // Sum of the working offline multipliers of the player's items.
    virtual float OfflineCpsPromote() { return 0.0f; }

    // The effect layer's UFO gain: starts the reveal of a UFO reward with that
    // image on the effect object; and the pending UFO rewards are applied.
    virtual void BeginUfoGain(engine::GameObject* effect, engine::SpritePtr sprite) {}
    virtual void UseUfoRewardLoop() {}
    // No UFO remains on the field (entering a track, a prestige).
    virtual void ClearUfo() {}
    // The top bar's UFO button: shown while an offer waits to be opened; a
    // press opens it as a tap on the flying UFO does.
    virtual bool UfoOfferWaiting() { return false; }
    virtual void OnClickUfoButton() {}

    // The bottom bar's red dot: some daily task can be collected now.
    virtual bool AnyTaskCollectable() { return false; }
};

inline ProgressionSeam& Progression() { return engine::Seam<ProgressionSeam>::Get(); }

}  // namespace core

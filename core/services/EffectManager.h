#pragma once
// Hands out the merge effect from a ring of five reused copies, makes copies of
// the other effects, and creates the loop-effect overlay of the scene.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace core {

class EffectManager : public engine::SingletonBehaviour<EffectManager> {
public:
    enum class eEffectType {
        merge_succeed = 0,
        recylce = 1,
        open_box = 2,
        unlock_new_plane_explosion = 3,
        firework0 = 4,
        firework1 = 5,
        firework2 = 6,
        firework3 = 7,
        firework4 = 8,
        firework5 = 9,
        accelerate_light = 10,
        Count = 11,
    };
    static constexpr int MERGE_RING_SIZE = 5;
    static constexpr const char* TRACK_EFFECT_TEMPLATE = "Prefabs/Effect/preTrackEffectManager";

    static EffectManager* s_Instance() { return GetInstance(); }

    // Effect templates by type (set up with the scene; a missing one gives an
    // empty effect object).
    std::vector<engine::ObjectRef<engine::GameObject>> m_aryEffectTemplates;
    std::vector<engine::ObjectRef<engine::GameObject>> m_lstMergeAnimation;
    int m_nMergeEffectIndex = 0;
    // The loop-effect overlay (its behaviour belongs to the loop).
    engine::ObjectRef<engine::GameObject> _TrackEffect;

    void Start() override;

    engine::GameObject* NewEffect(eEffectType eType);
    static void DeleteEffect(engine::GameObject* goEffect);

    // Builds the ring now (Start does it; tests may call it earlier).
    void InitMergeRing();

private:
    engine::GameObject* CopyTemplate(eEffectType eType);
    bool m_bRingBuilt = false;
};

}  // namespace core

#pragma once
// The full-screen effect layer (window 15): plays one of its effects (speed
// up, collected coins, UFO gain) for a given time behind every other window,
// then hides itself and lets the UFO rewards held back meanwhile through.
#include <functional>
#include <vector>

#include "core/Def.h"
#include "core/ui/UIBase.h"
#include "engine/Render.h"

namespace engine {
class SkeletonAnimation;
}

namespace core {

class UIEffectMain : public UIBase {
public:
    std::vector<engine::ObjectRef<engine::GameObject>> m_aryGroups;  // one per effect type (index)
    engine::ObjectRef<engine::SkeletonAnimation> _skeleJiaSu1, _skeleJiaSu2;
    engine::ObjectRef<engine::SkeletonAnimation> _skeleCollectCoins1, _skeleCollectCoins2;
    // The UFO gain effect (its behaviour comes with the UFO feature).
    engine::ObjectRef<engine::GameObject> _UfoGainEffect;
    float m_fTotalTime = 2;
    Def::eUIEffectType m_eType = Def::eUIEffectType::none;

    void PlayEffect(Def::eUIEffectType eType, float fTotalTime, engine::SpritePtr sprite);
    Def::eUIEffectType GetCurType() const { return m_eType; }
    void OpenUIEffectMain();
    void CloseUIEffectMain();
    void HideAll();

    void Update() override;

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    void EndEffect();
};

}  // namespace core

#pragma once
// The UFO bonus in the main scene: runs the rules step and applies the
// claimed rewards once a second from the game tick, creates the UFO's view
// controller under the loop when it starts, and shows or sends away the UFO.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace core {
class UIEffectMain;
class UFORewardInfo;
}

namespace progression {

class UfoManager : public engine::SingletonBehaviour<UfoManager> {
public:
    static constexpr const char* CONTROLLER_TEMPLATE = "Prefabs/UfoPrefabs/UfoAnimationController";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Creates the view controller as a child of the loop object.
    void InitUfoAnimationController();
    // The game tick's UFO step: the rules, then the queued rewards.
    void MainLoop();
    void CheckLoop();
    // Shows the UFO; it makes no offer by itself.
    void Come();
    // At once, or at the end of the UFO's current patrol pass.
    void Go(bool bImmediately);
    // Applies the queued rewards, unless the UFO gain effect is playing: items
    // are added and one of each used; vehicles drop as boxes on the track on
    // which they were won, and only while it is the current track.
    void UseRewardLoop();

    // Rewards applied in this scene (the run report).
    int AppliedCount() const { return m_nApplied; }

private:
    core::UIEffectMain* EffectWindow();
    static int BoxLevel(const core::UFORewardInfo& r);

    engine::ObjectRef<core::UIEffectMain> _uiEffectMain;
    int m_nApplied = 0;
};

}  // namespace progression

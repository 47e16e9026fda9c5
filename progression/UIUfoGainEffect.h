#pragma once
// The reveal of a claimed UFO reward inside the effect window (its UFO gain
// group): a band sweeps in, the UFO comes with the reward, speed streaks
// race past, the reward drops out of the UFO and pulses, then everything
// sweeps out. The effect window shows the group for its time and then lets
// the queued rewards through.
#include <vector>

#include "core/anim/BaseMove.h"
#include "core/anim/BaseScale.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace engine {
class Image;
}

namespace progression {

class UIUfoGainEffect : public engine::Behaviour {
public:
    float m_fComeTime = 0.5f;
    float m_fStayTime = 1;
    float m_fGoTime = 0.5f;
    float m_fAngle = 20;
    float m_fMotionEffectMoveTime = 0.3f;
    float m_fBoxDropTime = 0.3f;
    engine::Vec3 m_vecStartPos{1300, 0, 0}, m_vecMiddlePos{0, 0, 0}, m_vecEndPos{-1300, 0, 0};
    engine::ObjectRef<engine::Image> _imgGainAvatar;
    engine::ObjectRef<engine::GameObject> _groupBg, _groupUfoAndGain, _groupBling;
    engine::ObjectRef<core::BaseScale> _basescaleTheGain;
    engine::ObjectRef<core::BaseMove> _basemoveTheGain, _basemoveBg, _basemoveUfoAndGain, _basemoveBling;
    engine::ObjectRef<engine::GameObject> _anchorMotionStartTop, _anchorMotionStartBottom, _anchorMotionEndLeft;
    engine::ObjectRef<engine::GameObject> _anchorBoxDropStartPos, _anchorBoxDropEndPos;
    engine::ObjectRef<engine::GameObject> _groupMotionEffects;
    std::vector<engine::ObjectRef<core::BaseMove>> m_aryMotionEffect;
    bool m_bGeneratingMotionEffects = false;
    int m_nMotionEffectIndex = 0;
    float m_fTimeElapse = 0;

    // The effect's pictures, built inside the effect window's UFO group the
    // first time a reward is revealed.
    static UIUfoGainEffect* Ensure(engine::GameObject* group);

    void Start() override;
    void Update() override;
    void BeginAnimaton(engine::SpritePtr sprGain);

    // Streaks launched by this reveal (tests).
    int LaunchedStreaks() const { return m_nMotionEffectIndex; }

private:
    void Build();
    void FindStreaks();
    void LaunchStreak();
};

}  // namespace progression

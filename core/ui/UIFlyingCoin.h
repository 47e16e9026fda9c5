#pragma once
// The coin burst of the interface: 30 pooled coins fly from a point, each
// through a random point of a spread area, to the coin panel, accelerating
// uniformly in each of the two phases. Each arrival raises the window
// manager's flying-coin event; every fifth arrival (over all bursts) plays
// the small-coin sound.
#include "core/ui/UIBase.h"
#include "engine/Math.h"
#include "engine/Render.h"

namespace engine {
class Image;
}

namespace core {

class UIRoot;

class UIFlyingCoin : public engine::CloneableComponent<UIFlyingCoin, engine::Behaviour> {
public:
    static inline engine::Vec3 vecTempPos;
    engine::Vec3 m_vecStartPos;  // kept for the record, not read
    engine::Vec3 m_vecEndPos;    // final target
    float m_fSession0_Time = 0, m_fSession1_Time = 0;
    engine::Vec2 m_vecSession0End;  // target of the first phase
    engine::Vec2 m_vecSession0_A, m_vecSession1_A;  // accelerations of the two phases
    engine::Vec2 m_vecVelocity;
    int m_nStatus = -1;  // -1 idle, 0 first phase, 1 second phase
    static inline int s_nArrivalCount = 0;  // shared by every coin
    static constexpr int kArrivalsPerSound = 5;
    engine::ObjectRef<engine::Image> _imgMain;

    void SetSpr(engine::SpritePtr sprite);
    void SetPos(engine::Vec3 pos);
    engine::Vec3 GetPos() const;
    void BeginFly();

    void Update() override;

    // The pooled coin's template object (inactive).
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

    // Per-axis arrival: moving in + direction, target <= position; in -
    // direction, target >= position; not moving on that axis: reached.
    static bool AxisReached(float pos, float target, float velocity);

private:
    engine::Image* Img();
    void Arrive();
};

// The root window's coin burst state and operation.
class UICoinBurst : public engine::Behaviour {
public:
    static constexpr int kCoinCount = 30;
    engine::Vec3 vecTempPosLeft, vecTempPosRight;  // corners of the spread area
    engine::Vec2 m_vecCoinFlySeesion0EndPosRangeX, m_vecCoinFlySeesion0EndPosRangeY;  // not read
    engine::Vec2 m_vecCoinFlyStartPos, m_vecCoinFlyEndPos;
    float m_fSession0Time = 0.5f;
    float m_fSession1Time = 1.5f;

    // Screen positions of the interface canvas.
    void PlayCoinFlyAnimation(engine::Vec3 posStart, engine::Vec3 posEnd, engine::Vec3 posLeft, engine::Vec3 posRight);

    // The burst of the main scene's root window (added to it on first use);
    // null without a window manager.
    static UICoinBurst* Get();
    static void Play(engine::Vec3 posStart, engine::Vec3 posEnd, engine::Vec3 posLeft, engine::Vec3 posRight);

private:
    engine::GameObject* CoinContainer() const;
    engine::GameObject* NewCoin(engine::GameObject* container);
};

}  // namespace core

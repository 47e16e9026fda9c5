#pragma once
// A pointing arrow's bob: dips by m_fMoveDis (0.4 s, ease-in) and comes back
// (0.6 s), then waits for the next multiple of 60 frames of its own counter.
// Every arrow runs its tweens under its own key ("arrowFloat" + a counter).
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace core {

class TweenFloat : public engine::Behaviour {
public:
    float m_fMoveDis = 0;
    float m_fInterval = 1.4f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    const std::string& Key() const { return m_strKey; }
    int FrameCounter() const { return m_nFrameCounter; }
    bool HasTween() const { return (bool)m_pTween; }

private:
    static inline int s_nInstanceCounter = 0;
    engine::Vec3 m_vecInitPos;
    engine::TweenPtr m_pTween;
    int m_nFrameCounter = 60;
    std::string m_strKey = "arrowFloat";
};

}  // namespace core

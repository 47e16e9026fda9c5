#pragma once
// A scale pulse in fixed steps: grow from the start scale to full size, hold,
// shrink back to the rest scale; optionally fades a sprite in while growing,
// repeats, hides the object at the end and raises an end event.
//
// m_nCount counts the pulses left and is not reset by a new begin: a count
// above 1 repeats only on the first run; m_bLoop repeats for ever.
#include "core/Def.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace core {

class BaseScale : public engine::CloneableComponent<BaseScale, engine::Behaviour> {
public:
    enum class eScaleAxis : int { all = 0, x = 1, y = 2 };

    engine::ObjectRef<engine::SpriteRenderer> _srMain;  // optional: its alpha follows the pulse
    engine::Vec3 m_vecCurScale{1, 1, 1};
    bool m_bHalf = false;      // grow only
    bool m_bHalfHalt = false;  // hold at full size until EndHalt
    int m_nCount = 1;          // pulses left
    Def::eScaleEndType m_eEventType = Def::eScaleEndType::none;
    bool m_bTriggerEvent = false;
    bool m_bAutoaPlay = false;
    bool m_bLoop = false;
    bool _bHideWhenEnd = false;
    float m_fScaleTime = 0.2f;          // growing time, s
    float m_fScaletime_Second = -1;     // shrinking time, s; <= 0: the growing time
    float m_fWaitTime = 0.2f;           // hold time, s
    float m_fMaxScale = 1.5f;
    float m_fForceStartScale = -1;      // > 0: a pulse starts from this scale
    float m_fStartScale = 1;
    float m_fStartAlpha = 1;
    float m_fAlphaSpeed = 0;            // per second
    int m_nStatus = 0;                  // 0 idle, 1 growing, 2 holding, 3 shrinking
    float m_fFirstSpeed = 0;            // scale change per fixed step while growing
    float m_fSecondSpeed = 0;           // ... while shrinking
    float m_fWaitTimeElapse = 0;
    float m_fInitScale = 1;             // rest scale
    float m_fDestScale = 1.5f;          // full size
    engine::ObjectRef<engine::GameObject> _goShadow;  // optional: hidden at the end
    eScaleAxis m_eAxis = eScaleAxis::all;

    engine::Event<Def::eScaleEndType> eventScaleEnd;

    // Begins a pulse after fDelayTime seconds (at once when not above 0). With
    // bDoNotReBegin a running pulse is left alone.
    void BeginScale(bool bDoNotReBegin, float fDelayTime);
    void DoBeginScale(bool bDoNotReBegin);
    void EndHalt();
    bool IsHalting() const { return m_nStatus == 2; }
    void SetScale(float f);
    void SetInitAndDestScale(float init, float dest);
    void LetEnd() { m_nStatus = 0; }
    bool IsEnd() const { return m_nStatus == 0; }
    void HalfEnd();
    bool IsForceStartScale() const { return m_fForceStartScale > 0; }
    bool IsForceScaleTimeSecond() const { return m_fScaletime_Second > 0; }

    void Start() override;
    void FixedUpdate() override;

private:
    void ComputeSpeeds(float start);
    float ShrinkTime() const { return m_fScaletime_Second <= 0 ? m_fScaleTime : m_fScaletime_Second; }
    void StepAxes(engine::Vec3& s, float delta) const;
    float Watched(const engine::Vec3& s) const { return m_eAxis == eScaleAxis::y ? s.y : s.x; }
    void AddAlpha();
    void DoEnd();
};

}  // namespace core

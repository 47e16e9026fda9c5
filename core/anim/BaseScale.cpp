/*
 * Runs a scale pulse as a small state machine held in m_nStatus. DoBeginScale sets the start
 * scale, the speeds and status 1; FixedUpdate then grows, holds and shrinks the object step by
 * step, and DoEnd returns to status 0, begins the next pulse if one is due and raises the event.
 * The speeds are worked out in advance per fixed step, so a change of times or scales takes effect
 * only when ComputeSpeeds runs again.
 */
#include "core/anim/BaseScale.h"

#include "engine/Render.h"
#include "engine/Time.h"
#include "engine/Waits.h"

namespace core {

void BaseScale::Start() {
    if (m_bAutoaPlay) DoBeginScale(false);
}

void BaseScale::BeginScale(bool bDoNotReBegin, float fDelayTime) {
    if (fDelayTime > 0) {
        // The delayed call makes its bDoNotReBegin check when the delay is over, so a pulse begun
        // in the meantime counts as running.
        engine::TimedSequence::Create(gameObject())
            ->Interval(fDelayTime)
            ->Callback([this, bDoNotReBegin] { DoBeginScale(bDoNotReBegin); })
            ->Play();
        return;
    }
    DoBeginScale(bDoNotReBegin);
}

void BaseScale::ComputeSpeeds(float start) {
    const float step = engine::Time::FixedDeltaTime();
    // A time of 0 or less is replaced by one fixed step, which avoids a division by zero and
    // covers the whole change in a single step.
    float grow = m_fScaleTime > 0 ? m_fScaleTime : step;
    float shrink = ShrinkTime() > 0 ? ShrinkTime() : step;
    // With a step of 0.02 s, growing from 1 to 1.5 in 0.2 s gives 0.5 / 0.2 * 0.02 = 0.05 per
    // step.
    m_fFirstSpeed = (m_fDestScale - start) / grow * step;
    m_fSecondSpeed = (m_fInitScale - m_fDestScale) / shrink * step;
}

void BaseScale::DoBeginScale(bool bDoNotReBegin) {
    if (bDoNotReBegin && m_nStatus > 0) return;
    // An earlier pulse may have hidden the object at its end (_bHideWhenEnd).
    if (engine::GameObject* go = gameObject()) go->SetActive(true);
    m_nStatus = 1;
    m_fWaitTimeElapse = 0;
    // m_fMaxScale is a factor on the rest scale: a rest scale of 2 and a factor of 1.5 give a full
    // size of 3.
    m_fDestScale = m_fInitScale * m_fMaxScale;
    m_fStartScale = m_fForceStartScale > 0 ? m_fForceStartScale : m_fInitScale;
    ComputeSpeeds(m_fStartScale);
    m_fAlphaSpeed = m_fScaleTime > 0 ? (1 - m_fStartAlpha) / m_fScaleTime : 0;
    SetScale(m_fStartScale);
    if (engine::SpriteRenderer* sr = _srMain.Get()) sr->m_color.a = m_fStartAlpha;
}

void BaseScale::SetScale(float f) {
    m_vecCurScale = {f, f, f};
    GetTransform().SetLocalScale(m_vecCurScale);
}

void BaseScale::SetInitAndDestScale(float init, float dest) {
    m_fInitScale = init;
    m_fDestScale = dest;
    ComputeSpeeds(m_fStartScale);
}

void BaseScale::EndHalt() {
    // Has an effect only during the hold; a call while growing or shrinking is ignored.
    if (m_nStatus == 2) m_nStatus = 3;
}

void BaseScale::HalfEnd() {
    if (m_bHalf)
        DoEnd();
    else
        m_nStatus = 2;
}

void BaseScale::StepAxes(engine::Vec3& s, float delta) const {
    switch (m_eAxis) {
        case eScaleAxis::x: s.x += delta; break;
        case eScaleAxis::y: s.y += delta; break;
        case eScaleAxis::all:
            s.x += delta;
            // y is copied from x, so a pulse on all axes also evens out a y that differed before.
            s.y = s.x;
            break;
    }
    s.z = s.x;
}

void BaseScale::AddAlpha() {
    engine::SpriteRenderer* sr = _srMain.Get();
    if (!sr || m_fAlphaSpeed == 0) return;
    sr->m_color.a += m_fAlphaSpeed * engine::Time::FixedDeltaTime();
}

void BaseScale::FixedUpdate() {
    switch (m_nStatus) {
        case 1: {
            m_vecCurScale = GetTransform().LocalScale();
            StepAxes(m_vecCurScale, m_fFirstSpeed);
            GetTransform().SetLocalScale(m_vecCurScale);
            AddAlpha();
            float v = Watched(m_vecCurScale);
            // The first phase can also run downwards, for instance when m_fMaxScale is below 1, so
            // the sign of the speed picks the comparison.
            bool reached = m_fFirstSpeed >= 0 ? v >= m_fDestScale : v <= m_fDestScale;
            if (reached) {
                if (m_bHalf)
                    DoEnd();
                else
                    m_nStatus = 2;
            }
            break;
        }
        case 2:
            // The hold timer stands still here, so only a status change from outside, such as
            // EndHalt, goes on to shrinking.
            if (m_bHalfHalt) break;
            m_fWaitTimeElapse += engine::Time::FixedDeltaTime();
            if (m_fWaitTimeElapse >= m_fWaitTime) m_nStatus = 3;
            break;
        case 3: {
            m_vecCurScale = GetTransform().LocalScale();
            StepAxes(m_vecCurScale, m_fSecondSpeed);
            float v = Watched(m_vecCurScale);
            bool reached = m_fSecondSpeed <= 0 ? v <= m_fInitScale : v >= m_fInitScale;
            // The end sets the stored scale back to the rest scale (or a new
            // pulse sets its start scale); either way that is what is applied.
            if (reached) DoEnd();
            GetTransform().SetLocalScale(m_vecCurScale);
            break;
        }
        default: break;
    }
}

void BaseScale::DoEnd() {
    m_nStatus = 0;
    // With m_bHalf the growing step has already applied its scale, so the object stays at full
    // size unless another pulse begins.
    m_vecCurScale.x = m_fInitScale;
    m_vecCurScale.y = m_fInitScale;
    if (_bHideWhenEnd)
        if (engine::GameObject* go = gameObject()) go->SetActive(false);
    if (engine::GameObject* shadow = _goShadow.Get()) shadow->SetActive(false);
    --m_nCount;
    // A count of 3 drops to 2 and 1, each beginning another pulse, and then to 0, which stops.
    if (m_nCount > 0 || m_bLoop) DoBeginScale(false);
    // Raised after every pulse, not just the last; when another pulse follows, it has already
    // begun and IsEnd() is false for the listeners.
    if (m_bTriggerEvent) eventScaleEnd(m_eEventType);
}

}  // namespace core

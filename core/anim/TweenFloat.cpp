/*
 * Builds the bob as a sequence whenever Update finds no tween held. Once that sequence has ended,
 * Update drops it on a frame where the counter is a multiple of 60, and the following Update
 * builds the next one. Start must run first, since it records the rest position both moves are
 * measured from.
 */
#include "core/anim/TweenFloat.h"

namespace core {

void TweenFloat::Start() {
    m_vecInitPos = GetTransform().LocalPosition();
    ++s_nInstanceCounter;
    m_strKey = "arrowFloat" + std::to_string(s_nInstanceCounter);
    // The default interval of 1.4 starts the counter at 84. At 60 frames a second the one-second
    // bob is still running at 120, so the first release comes at 180.
    m_nFrameCounter = (int)(m_fInterval * 60);
}

void TweenFloat::Update() {
    engine::GameObject* go = gameObject();
    if (!m_pTween) {
        engine::Vec3 down = m_vecInitPos - engine::Vec3{0, m_fMoveDis, 0};
        engine::ObjectRef<engine::GameObject> ref(go);
        engine::Vec3 init = m_vecInitPos;
        auto seq = engine::Sequence::Create(go);
        seq->Append(engine::Tween::MoveLocal(go, down, 0.4f)->SetEase(engine::Ease::InQuad));
        seq->Append(engine::Tween::MoveLocal(go, init, 0.6f)->SetEase(engine::Ease::Linear)->OnComplete([ref, init] {
            // Writes the exact rest position so that rounding cannot add up over many bobs; the
            // reference is checked because the object may be gone by then.
            if (engine::GameObject* g = ref.Get()) g->GetTransform().SetLocalPosition(init);
        }));
        seq->SetId(m_strKey);
        m_pTween = seq;
    } else if ((m_pTween->IsComplete() || !m_pTween->IsActive()) && m_nFrameCounter % 60 == 0) {
        m_pTween.reset();
    }
    ++m_nFrameCounter;
}

void TweenFloat::OnDestroy() {
    if (m_pTween && m_pTween->IsActive()) engine::Tween::KillByKey(m_strKey, true);
    m_pTween.reset();
}

}  // namespace core

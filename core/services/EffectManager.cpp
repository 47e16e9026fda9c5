/*
 * Supplies effect objects copied from templates. The merge effect comes from a small ring filled
 * once, by Start or by the first request, and each request takes the next slot; other types get a
 * new copy per call. Callers can pass a copy to DeleteEffect, and a ring slot emptied that way is
 * refilled when its turn comes.
 */
#include "core/services/EffectManager.h"

#include <set>
#include <string>

#include "core/seams/FieldSeam.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace core {

void EffectManager::Start() {
    InitMergeRing();
    engine::GameObject* overlay = engine::Resources::HasTemplate(TRACK_EFFECT_TEMPLATE)
                                      ? engine::Resources::Instantiate(TRACK_EFFECT_TEMPLATE, nullptr)
                                      : nullptr;
    if (overlay) {
        if (engine::GameObject* loop = Field().LoopObject()) overlay->SetParent(loop, false);
        _TrackEffect = overlay;
    }
}

void EffectManager::InitMergeRing() {
    // Both Start and NewEffect call this; the flag keeps a second call from adding five more
    // copies.
    if (m_bRingBuilt) return;
    m_bRingBuilt = true;
    for (int i = 0; i < MERGE_RING_SIZE; ++i) {
        engine::GameObject* go = CopyTemplate(eEffectType::merge_succeed);
        go->SetName("MergeEffect_" + std::to_string(i));
        go->SetActive(false);
        m_lstMergeAnimation.push_back(go);
    }
}

engine::GameObject* EffectManager::CopyTemplate(eEffectType eType) {
    int index = static_cast<int>(eType);
    engine::GameObject* tmpl = index >= 0 && index < (int)m_aryEffectTemplates.size()
                                   ? m_aryEffectTemplates[index].Get()
                                   : nullptr;
    if (tmpl) return tmpl->Clone(nullptr, false);
    // Kept across calls so that each missing index is logged once, not on every effect.
    static std::set<int> s_reported;
    if (s_reported.insert(index).second)
        engine::Log::Warning("EffectManager: no effect template " + std::to_string(index));
    return engine::GameObject::Create("Effect_" + std::to_string(index));
}

engine::GameObject* EffectManager::NewEffect(eEffectType eType) {
    if (eType != eEffectType::merge_succeed) return CopyTemplate(eType);
    InitMergeRing();
    if (m_lstMergeAnimation.empty()) return nullptr;
    // The index moves before it is used, so slots go out as 1, 2, 3, 4, 0, and the sixth request
    // gets the first one's object again, even if it is still showing.
    ++m_nMergeEffectIndex;
    if (m_nMergeEffectIndex >= (int)m_lstMergeAnimation.size()) m_nMergeEffectIndex = 0;
    engine::GameObject* go = m_lstMergeAnimation[m_nMergeEffectIndex].Get();
    if (!go) {
        // A copy was destroyed by someone else: replace it in its slot.
        go = CopyTemplate(eEffectType::merge_succeed);
        m_lstMergeAnimation[m_nMergeEffectIndex] = go;
    }
    return go;
}

void EffectManager::DeleteEffect(engine::GameObject* goEffect) {
    if (goEffect) engine::GameObject::Destroy(goEffect);
}

}  // namespace core

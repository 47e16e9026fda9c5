/*
 * Switches the box between two looks, each a sprite paired with a scale tween. Start captures the
 * rest scale that both tweens use, so it has to run before the first status change.
 */
#include "core/anim/TweenRecycleBox.h"

#include "core/services/ResourceManager.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/UI.h"

namespace core {

void TweenRecycleBox::Start() {
    m_vecRest = GetTransform().LocalScale();
    // Relative to the scene's own scale: a rest scale of 2 grows to 2.4.
    m_vecBig = m_vecRest * 1.2f;
}

void TweenRecycleBox::SetImage(const char* pathName) {
    engine::SpritePtr spr = ResourceManager::GetSpriteByPathName(pathName);
    engine::GameObject* go = gameObject();
    // A UI Image is tried first, then a SpriteRenderer, so the same code serves canvas and world
    // objects; with neither, nothing changes.
    if (auto* img = go->GetComponent<engine::Image>())
        img->SetSprite(spr);
    else if (auto* sr = go->GetComponent<engine::SpriteRenderer>())
        sr->m_pSprite = spr;
}

void TweenRecycleBox::SetBoxStatus(TweenRecycleBoxStatus status) {
    // Callers may repeat a request every frame without restarting the tween. The initial state is
    // Normal, so a first request for Normal also ends here.
    if (status == _boxStatus) return;
    _boxStatus = status;
    engine::GameObject* go = gameObject();
    engine::ObjectRef<engine::GameObject> ref(go);
    auto writer = [ref](engine::Vec3 v) {
        if (engine::GameObject* g = ref.Get()) g->GetTransform().SetLocalScale(v);
    };
    if (status == TweenRecycleBoxStatus::Bigger) {
        SetImage("Common/recycle_box_open");
        engine::Tween::Value(go, m_vecRest, m_vecBig, _scaleTime, writer)->SetEase(engine::Ease::InQuad)->SetId(kBiggerKey);
    } else {
        SetImage("Common/recycle_box");
        engine::Tween::Value(go, m_vecBig, m_vecRest, _scaleTime, writer)->SetEase(engine::Ease::InQuad)->SetId(kResetKey);
    }
}

}  // namespace core

/*
 * Switches a busy spinner through the window registry, so callers need no pointer to it; the
 * template is a dimmed backdrop with a wheel that a BaseRotate component turns.
 */
#include "core/ui/UIJuHuaMain.h"

#include "core/anim/BaseRotate.h"
#include "core/ui/UIManager.h"
#include "engine/Resources.h"
#include "engine/UI.h"

namespace core {

void UIJuHuaMain::ShowSpinner(bool show) {
    UIManager* mgr = UIManager::GetInstance();
    // The manager or its registered window may not exist yet; the call is then dropped and not
    // repeated later.
    UIBase* w = mgr ? mgr->GetUI(eUIId::juhua_main) : nullptr;
    if (!w) return;
    if (show)
        w->Open();
    else
        w->Close();
}

engine::GameObject* UIJuHuaMain::BuildTemplate(engine::GameObject* parent) {
    using engine::Color;
    UIJuHuaMain* w = BuildWindow<UIJuHuaMain>("UI_JuHua_Main", "UIJuHuaMain", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    CreateBackdrop(c, 0.4f);
    engine::Image* wheel = engine::UIFactory::CreateImage("ImgWheel", c, {0, 0}, {160, 160}, Color::White(),
                                                          engine::Resources::LoadSprite("Res/Common/juhua"));
    // The wheel takes no pointer hits itself and leaves them to what lies behind it.
    wheel->m_bRaycastTarget = false;
    auto* rot = wheel->gameObject()->AddComponent<BaseRotate>();
    rot->m_bRotating = true;
    rot->m_fRotateSpeed = -360;
    return w->gameObject();
}

}  // namespace core

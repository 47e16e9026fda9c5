/*
 * Builds the canvases and placeholder windows that the rest of the interface hangs from, and
 * carries debug text from the notification centre to the screen. The BuildTemplate methods create
 * an object, add the component and fill its references, while Start does the work that depends on
 * live services or the camera. UIRoot passes coin bursts on to UICoinBurst and offers AddFlyCoin
 * to place a coin in its own layer.
 */
#include "core/ui/UIRoot.h"

#include "core/ui/UIFlyingCoin.h"
#include "core/seams/DevPanelSeam.h"

#include "core/services/NotificationCenter.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/UI.h"

namespace core {

// ---- UIRoot -------------------------------------------------------------------

void UIRoot::Start() {
    UIBase::Start();
    if (NotificationCenter* nc = NotificationCenter::GetInstance())
        m_nDebugSub = nc->eventOnDebugInfo.Subscribe([this](const std::string& t) { Handle_EventOnDebugInfo(t); }, this);
}

void UIRoot::OnDestroy() {
    // The handler captures this, so it has to be dropped by owner here; otherwise a later debug
    // event would call into a destroyed window.
    if (NotificationCenter* nc = NotificationCenter::GetInstance()) nc->eventOnDebugInfo.UnsubscribeOwner(this);
}

void UIRoot::SetDebugInfo(const std::string& text) {
    if (engine::Text* t = _txtDebugInfo.Get()) t->SetText(text);
}

void UIRoot::OnClickButton_OpenCheatPanel() {
    DevPanel().Open();
}

void UIRoot::PlayCoinFlyAnimation(engine::Vec3 posStart, engine::Vec3 posEnd, engine::Vec3 posLeft,
                                  engine::Vec3 posRight) {
    UICoinBurst::Play(posStart, posEnd, posLeft, posRight);
}

void UIRoot::AddFlyCoin(engine::GameObject* coin) {
    if (coin && _containerFlyingCoins) coin->SetParent(_containerFlyingCoins.Get(), false);
}

engine::GameObject* UIRoot::BuildTemplate(engine::GameObject* parent) {
    engine::GameObject* go = engine::UIFactory::CreateCanvas("UI_Main", 10);
    if (parent) go->SetParent(parent, false);
    auto* scaler = go->GetComponent<engine::CanvasScaler>();
    if (scaler) scaler->m_fMatchWidthOrHeight = 0;
    UIRoot* root = go->AddComponent<UIRoot>();
    root->m_strClassName = "UIRoot";
    root->_canvas = go->GetComponent<engine::Canvas>();
    // Windows live under the container; flying coins and the debug text above them.
    root->_containerUI = CreateStretchedChild("Container", go);
    // Sibling order decides what is drawn on top, so this layer has to be created after Container
    // and before the debug text.
    root->_containerFlyingCoins = CreateStretchedChild("FlyingCoins", go);
    engine::Text* dbg = engine::UIFactory::CreateText("DebugInfo", go, {0, 0}, {1040, 60}, "", 24,
                                                      engine::TextAnchor::LowerLeft, engine::Color(1, 1, 0.6f, 1));
    // Anchors and pivot both sit at the lower left, so the text's corner stays 20 units in from
    // the canvas corner at any canvas size. The 1040 by 60 rect then reaches to x 1060, y 80.
    if (auto* rt = dbg->gameObject()->GetComponent<engine::RectTransform>()) {
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({20, 20});
    }
    root->_txtDebugInfo = dbg;
    return go;
}

// ---- UIRoot_Low ---------------------------------------------------------------

void UIRoot_Low::Start() {
    UIBase::Start();
    // The camera is looked up at Start, when the canvas is in use, and not stored by
    // BuildTemplate.
    if (engine::Canvas* c = _canvas.Get()) c->m_pWorldCamera = engine::Camera::Main();
}

engine::GameObject* UIRoot_Low::BuildTemplate(engine::GameObject* parent) {
    engine::GameObject* go = engine::UIFactory::CreateCanvas("UI_Main_Low", 0, engine::RenderMode::ScreenSpaceCamera);
    if (parent) go->SetParent(parent, false);
    UIRoot_Low* low = go->AddComponent<UIRoot_Low>();
    low->m_strClassName = "UIRoot_Low";
    low->_canvas = go->GetComponent<engine::Canvas>();
    return go;
}

// ---- UISceneMain --------------------------------------------------------------

engine::GameObject* UISceneMain::GetGameObjectByName(const std::string& name) const {
    // Entries whose reference yields no object are skipped. With duplicate names the first in list
    // order wins.
    for (const auto& ref : _objBtnList)
        if (engine::GameObject* g = ref.Get())
            if (g->Name() == name) return g;
    return nullptr;
}

engine::GameObject* UISceneMain::BuildTemplate(engine::GameObject* parent) {
    UISceneMain* w = BuildWindow<UISceneMain>("UI_Scene_Main", "UISceneMain", parent, true);
    return w->gameObject();
}

// ---- UIEmptyWindow ------------------------------------------------------------

engine::GameObject* UIEmptyWindow::Build(engine::GameObject* parent, const std::string& templateName,
                                         const std::string& className) {
    UIEmptyWindow* w =
        BuildWindow<UIEmptyWindow>(templateName.empty() ? "UI_Empty" : templateName, className, parent, true);
    return w->gameObject();
}

}  // namespace core

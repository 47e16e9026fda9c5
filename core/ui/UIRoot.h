#pragma once
// The three frame windows: the root canvas (parent of the windows), the low
// canvas rendered through the main camera, and the main-scene button panel.
#include <functional>
#include <string>
#include <vector>

#include "core/ui/UIBase.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace core {

// Root canvas, template "UI_Main". Its container parents every window created
// with root mode 0; _containerFlyingCoins parents the flying coins (the coin
// burst adds its objects there).
class UIRoot : public UIBase {
public:
    engine::ObjectRef<engine::Text> _txtDebugInfo;
    engine::ObjectRef<engine::GameObject> _containerFlyingCoins;
    engine::ObjectRef<engine::Canvas> _canvas;

    void Start() override;
    void OnDestroy() override;
    void MainLoop() {}
    void SetDebugInfo(const std::string& text);
    void Handle_EventOnDebugInfo(const std::string& text) { SetDebugInfo(text); }
    void OnClickButton_OpenCheatPanel();
    // The coin burst: 30 pooled coins from start, through a spread between
    // left and right, to end (screen positions of the interface canvas).
    static void PlayCoinFlyAnimation(engine::Vec3 posStart, engine::Vec3 posEnd, engine::Vec3 posLeft,
                                     engine::Vec3 posRight);
    // Parents a coin under the flying-coin container.
    void AddFlyCoin(engine::GameObject* coin);

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    int m_nDebugSub = -1;
};

// Second canvas, template "UI_Main_Low", drawn through the main camera.
class UIRoot_Low : public UIBase {
public:
    engine::ObjectRef<engine::Canvas> _canvas;
    engine::ObjectRef<UIBase> _uiCPosMain;
    engine::ObjectRef<UIBase> _uiDpsMain;

    void Start() override;
    UIBase* GetCPosButton() const { return _uiCPosMain.Get(); }

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

// Main-scene button panel, template "UI_Scene_Main".
class UISceneMain : public UIBase {
public:
    std::vector<engine::ObjectRef<engine::GameObject>> _objBtnList;

    engine::GameObject* GetGameObjectByName(const std::string& name) const;
    void MatchScreen() {}

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

// Stand-in for a window whose subsystem has not registered its own template
// yet: an empty, hidden-able window with the id, template and class name of
// the window table.
class UIEmptyWindow : public UIBase {
public:
    static engine::GameObject* Build(engine::GameObject* parent, const std::string& templateName,
                                     const std::string& className);
};

}  // namespace core

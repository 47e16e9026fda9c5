#pragma once
// The message window behind NotificationCenter's message event: a short
// rising toast (kind none), or a yes/no box whose OK can start one follow-up
// action. It has no registry id (so it never counts as a pop window) and
// lives on a canvas of its own above every window of the main scene.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/services/NotificationCenter.h"
#include "core/ui/UIBase.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace core {

class UIMsgBox : public UIBase {
public:
    using eCallBackEventType = NotificationCenter::eCallBackEventType;

    static constexpr const char* TEMPLATE_PATH = "Prefabs/UIPrefab/UI_MsgBox";
    static constexpr const char* kTweenKey = "MoveMsg";
    static constexpr float kToastHoldTime = 1.0f;
    static constexpr float kToastRiseTime = 0.8f;
    static constexpr float kToastRise = 40.0f;

    eCallBackEventType m_eType = eCallBackEventType::none;
    static inline UIMsgBox* s_Instance = nullptr;
    engine::ObjectRef<engine::GameObject> _containerOnlyOk;  // the toast group
    engine::ObjectRef<engine::GameObject> _containerYesNo;   // the yes/no group
    engine::ObjectRef<engine::Text> _txtMsgOnlyOk, _txtMsgYesNo;
    engine::ObjectRef<engine::Text> _txtBtnOK, _txtBtnCancel;
    engine::ObjectRef<engine::Button> _btnYes, _btnNo;
    engine::Vec3 _containerOKPos;  // world position of the toast group at start
    engine::TweenPtr _msgTween;    // the running toast motion
    float m_fTimeElapse = 0;       // countdown of a yes/no message (informational)

    // What OK starts for a yes/no kind (the energy-lock research registers
    // begin_energy_unlocking). Kinds without a handler only close.
    static void SetYesHandler(eCallBackEventType eType, std::function<void()> fn);
    static void ClearYesHandlers();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowMsg(const std::string& szMsg, eCallBackEventType eType, float fTotalTime);
    void OnClickButton_Ok();
    void OnClickButton_Cancel();
    void CloseMsg();
    void SetTotalTime(float f) { m_fTimeElapse = f; }
    engine::Button* GetButtonYes() const;

    bool IsToastRunning() const { return (bool)_msgTween; }
    bool IsYesNoShowing() const;

    static UIMsgBox* GetInstance() { return s_Instance; }
    // Builds the window (template builder) under parent, or on a canvas of
    // its own when parent is null.
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    // Creates the main scene's message window (scene builders).
    static UIMsgBox* Create();

private:
    void RunToast();
    void EndToast();
    static std::map<int, std::function<void()>>& YesHandlers();
    int m_nSub = -1;
};

// Owns the main scene's message centre: created with the scene's objects (so
// every window that subscribes when it starts finds it) and gone with them.
class NotificationCenterHost : public engine::Behaviour {
public:
    NotificationCenterHost() : m_pCenter(std::make_unique<NotificationCenter>()) {}
    NotificationCenter* Center() const { return m_pCenter.get(); }

private:
    std::unique_ptr<NotificationCenter> m_pCenter;
};

}  // namespace core

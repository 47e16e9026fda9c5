#pragma once
// The unlock announcement (window 136, template "UI_Unlock_Main"): when the
// track level-up window closes, each newly opened feature is presented in
// turn: its icon shows for 1.2 s, then a copy of it flies to the feature's
// button and shrinks on the way (0.5 s); the button is then shown for good by
// the view guide's next run. The motion runs by time, not by frames.
#include <vector>

#include "core/ui/UIBase.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace core {
class ViewGuideScript;
}
namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tutorial {

class UIUnlockMain : public core::UIBase {
public:
    static constexpr float kHoldSeconds = 1.2f;
    static constexpr float kFlySeconds = 0.5f;

    engine::ObjectRef<engine::GameObject> _objGroupUnlock;
    engine::ObjectRef<engine::GameObject> _objGRP;
    engine::ObjectRef<engine::Image> _imgIcon;
    engine::ObjectRef<engine::Text> _txtDesc;
    engine::ObjectRef<engine::GameObject> _grpClone;
    std::vector<engine::ObjectRef<core::ViewGuideScript>> _unlockList;
    engine::ObjectRef<core::ViewGuideScript> _curView;

    static UIUnlockMain* GetInstance() { return s_Instance; }
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Queues a button (once).
    void ShowUnlockPanel(core::ViewGuideScript* view);
    // Starts the next announcement unless one runs or none is pending.
    void ShowUnlockAnimation();
    core::ViewGuideScript* GetNextShowView() const;
    void CloseUnlockPanel();
    void StartTweenAnimation();
    bool IsAnnouncing() const { return _curView.Get() != nullptr; }

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    float m_fElapsed = 0;
    bool m_bMoving = false;
    engine::Vec3 m_vecFrom, m_vecTo;
    float m_fStartScale = 1;
    static inline UIUnlockMain* s_Instance = nullptr;
};

}  // namespace tutorial

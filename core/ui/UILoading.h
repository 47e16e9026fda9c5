#pragma once
// The loading bar (window 116). In the main scene it covers track and planet
// changes for a fixed time (BeginProgress); in the boot scene a second
// instance shows the progress of loading the main scene (SetPercent).
#include "core/ui/UIBase.h"
#include "engine/Math.h"

namespace engine {
class Image;
}

namespace core {

class UILoading : public UIBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UIPrefab/UI_Loading";
    static constexpr int kSortingOrder = 40;

    static inline UILoading* s_Instance = nullptr;  // the instance created last
    engine::ObjectRef<engine::GameObject> _progressBar;  // its rect width is the bar's length
    engine::ObjectRef<engine::Image> _imgProgressBar;    // filled image
    engine::ObjectRef<engine::Image> _imgFlag;           // rides on the bar's tip
    engine::Vec2 _imgWidth;
    engine::Vec3 _imgInitPos;
    float m_fTotalTime = 0;
    float m_fCurTime = 0;
    bool m_bProgressing = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Fill 0..1 (clamped); the flag follows the tip.
    void SetPercent(float p);
    float GetPercent() const;
    void BeginProgress(float fTotalTime);
    void EndProgress();

    static UILoading* GetInstance() { return s_Instance; }
    // On a canvas of its own (root mode 2: no parent).
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    // The boot scene's bar: built visible, connected by the caller.
    static UILoading* CreateForBootScene();

private:
    void MeasureBar();
};

}  // namespace core

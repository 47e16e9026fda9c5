#pragma once
// The dialog window (window 127): an avatar slides in and speaks a list of
// language texts, one bubble per tap; the tutorials use it. A tap counts only
// while the bubble is fully shown. The dialog ends after the last text, or as
// soon as another window is opened over it.
#include <memory>
#include <vector>

#include "core/ui/UIBase.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Text;
class TimedSequence;
}  // namespace engine

namespace core {

class BaseMove;
class BaseScale;

class UIDialogMain : public UIBase {
public:
    engine::ObjectRef<engine::Image> _imgBgMask;
    engine::ObjectRef<engine::GameObject> _goBottom;
    engine::ObjectRef<engine::GameObject> _groupDialog;
    engine::ObjectRef<engine::GameObject> _groupAvatar;
    engine::ObjectRef<BaseScale> _basescaleDialog;
    engine::ObjectRef<BaseMove> _basemoveAvatar;
    engine::ObjectRef<engine::Text> _txtDialogContent;
    std::vector<int> m_lstInfoId;
    int m_nIndex = 0;
    float m_fAvatarMoveTime = 0.5f;
    float m_fDialogAniTime = 0.5f;
    engine::Vec3 m_vecAvatarHidePos{-900, 0, 0};
    engine::Vec3 m_vecAvatarShowPos{-330, 0, 0};

    void Start() override;
    void Update() override;

    void BeginDialog(const std::vector<int>& ids);
    void OnTapMe();
    bool IsEnding() const { return m_bEnding; }

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    void ShowNextInfo();
    void EndDialog();
    void Schedule(float seconds, void (UIDialogMain::*fn)());
    bool m_bEnding = false;
    std::shared_ptr<engine::TimedSequence> m_pPending;
};

}  // namespace core

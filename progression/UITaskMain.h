#pragma once
// The daily-task window (window 119): one row per task of the table with
// its description, progress, reward and the two collect buttons (once, or
// twice over after a rewarded ad of point 111). Collected tasks leave the
// list until their next day.
#include <string>

#include "core/config/TaskCfg.h"
#include "core/model/TaskInfo.h"
#include "core/ui/UIBase.h"
#include "core/ui/UIWidgets.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace progression {

class UITaskCounter : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "Prefabs/UIPrefab/Task/UI_Task_Counter";
    // Heights of the collect button: beside the ad button, or alone.
    float m_fOrdinaryCollectPosY_CanCollect = 48;
    float m_fOrdinaryCollectPosY_CanNotCollect = 0;

    engine::ObjectRef<engine::Text> _txtDesc, _txtReward, _txtBtnCollect, _txtBtnAdsCollect;
    engine::ObjectRef<engine::Image> _imgIcon, _imgReward, _imgCollectBg, _imgAdsCollectBg;
    engine::ObjectRef<engine::Button> _btnCollect, _btnAdsCollect;
    engine::ObjectRef<core::UIProgressBar> _progress;
    engine::ObjectRef<core::UIPriceLabel> _priceAdsCollect;  // the ad claim's caption with the advert sign

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

    void Start() override;
    // Fills the row; true when the task can be collected.
    bool SetInfo(core::TaskInfo& info, const core::TaskCfg& cfg);
    void OnClickButton_CollectReward();
    void OnClickButton_WatchAdsCollect();
    void DoCollect(bool bWatchAds);
    int GetTaskId() const { return m_nTaskId; }
    bool CanCollect() const { return m_bCanCollect; }

private:
    void Bind();
    bool m_bBound = false;
    int m_nTaskId = 0;
    bool m_bCanCollect = false;
};

class UITaskMain : public core::UIBase {
public:
    static constexpr const char* TEMPLATE = "Prefabs/UIPrefab/UI_Task_Main";

    engine::ObjectRef<engine::Text> _txtTitle;
    engine::ObjectRef<engine::Button> _btnClose;
    engine::ObjectRef<engine::ScrollRect> _scrollRect;
    engine::ObjectRef<engine::GameObject> _objContent, _objGroupTop, _objNoTasks;
    engine::ObjectRef<engine::Text> _txtNoTasks;

    static void RegisterTemplates();
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

    void Start() override;

    void OpenTaskMain();
    void OpenByPlayer() override { OpenTaskMain(); }
    void OnClickButton_Close();
    void UpdateTaskList();
    // The row of a task id shown in the list, or none.
    UITaskCounter* RowOf(int nTaskId) const;
};

}  // namespace progression

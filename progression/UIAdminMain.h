#pragma once
// The administrator views of the current track: the panel (hire button and
// price, the appointed administrator's slot above a list of the others, one
// row each with assign, dismiss, cast and sell buttons and a countdown bar),
// and the HUD button in the field's button cluster (the appointed
// administrator's picture, skill state and countdown, the cast button, and a
// coin flight at every coin-time payment). Both follow the administrator
// manager's events and the interface tick; they change administrators only
// through the manager.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/config/WorkerCfg.h"
#include "core/model/WorkerInfo.h"
#include "core/ui/UIBase.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace core {
class BaseScale;
class UIProgressBar;
}  // namespace core

namespace progression {

class UIAdminMain;

class UIAdministratorCounter : public engine::Behaviour {
public:
    using WorkerPtr = std::shared_ptr<core::WorkerInfo>;
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UIPrefab/preAdminCounter";

    engine::ObjectRef<engine::GameObject> _containerAll, goNewFlag;
    engine::ObjectRef<engine::Text> _txtName, _txtQuality, _txtDuration, _txtDesc, _txtTriangleTag, _txtOperateTitle;
    engine::ObjectRef<engine::Button> _btnAssign, _btnSell, _btnCancel, _btnUseSkill;
    engine::ObjectRef<engine::Image> _btnSkillImage, _imgAvatar, _imgBg, _imgSkillCD;
    engine::ObjectRef<core::BaseScale> _basescaleNew;
    engine::ObjectRef<core::UIProgressBar> _progressbarColdDown;
    WorkerPtr m_modelWorkerInfo;
    const core::WorkerCfg* m_Cfg = nullptr;
    bool m_bDestroyed = false;

    void Start() override;
    void OnDestroy() override;

    void SetInfo(const WorkerPtr& info);
    void UpdateStatus();
    void UpdateUsingStatus();
    void SetSkillBtnStatus(bool enabled);
    void Counting();
    void MainLoop() { Counting(); }
    void SetNewFlagVisible(bool b);
    void SetOperateTitle(const std::string& s);
    void DestroySelf();
    void SetDestroyed(bool b);
    bool IsDestroyed() const { return m_bDestroyed; }

    void OnClickButton_UseOrCancel();
    void OnClickButton_Cancel();
    void OnClickButton_CastSkill();
    void OnClickButton_Sell();

    const WorkerPtr& GetInfo() const { return m_modelWorkerInfo; }
    engine::SpritePtr GetAvatar() const;
    engine::Button* GetButtonAssign() const { return _btnAssign.Get(); }
    engine::Button* GetButtonSkill() const { return _btnUseSkill.Get(); }

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    void Unsubscribe();
    bool m_bSubscribed = false;
};

class UIAdminButton : public core::UIBase {
public:
    using WorkerPtr = std::shared_ptr<core::WorkerInfo>;

    engine::ObjectRef<engine::Button> _btnOpenAminMain, _btnCastSkill;
    engine::ObjectRef<engine::Image> _imgUsingAdminAvatar, _imgAvatarMask, _imgSkillIcon, _imgColorBg, _imgCastFace;
    engine::ObjectRef<engine::Text> _txtLeftTime, _txtName;
    engine::ObjectRef<engine::GameObject> _goCastingSkillEffect, _goLeft, _goRight;
    WorkerPtr m_modelWorkerInfo;
    const core::WorkerCfg* m_Cfg = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetInfo(const WorkerPtr& info);
    void UpdateStatus();
    void SetAdminButtonStatus();
    void SetCastingSkillEffectVisible(bool b);
    void RefreshOnEnterTrack();

    void OnClickButton_OpenAdminMain();
    void OnClickButton_CastSkill();
    void HandleEvent_Counting(const WorkerPtr& worker, double left);
    void HandleEvent_IntervalGain();

    engine::Button* GetCastSkillButton() const { return _btnCastSkill.Get(); }
    engine::Button* GetButtonCastSkill() const { return _btnCastSkill.Get(); }
    engine::Button* GetButtonOpenAdminMain() const { return _btnOpenAminMain.Get(); }
    engine::Image* GetUsingAdminAvatar() const { return _imgUsingAdminAvatar.Get(); }
    engine::Image* GetAvatarMask() const { return _imgAvatarMask.Get(); }
    engine::Text* GetLeftTime() const { return _txtLeftTime.Get(); }
    engine::Image* GetSkillIcon() const { return _imgSkillIcon.Get(); }
    const WorkerPtr& GetInfo() const { return m_modelWorkerInfo; }

    // Builds the button under parent (the field's button cluster); the
    // component sits on the open button's own object ("BtnAdmin").
    static UIAdminButton* Build(engine::GameObject* parent, engine::Vec2 pos);
};

class UIAdminMain : public core::UIBase {
public:
    using WorkerPtr = std::shared_ptr<core::WorkerInfo>;

    engine::ObjectRef<engine::GameObject> _objGroupTop, _objGroupNotUsing, _viewPort, _containerNotUsing, _containerUsing,
        _subpanelUsing, _subpanelNotUsing, _panelMain, _subpanelSell, _goUsingCounterLocation, _goAnimationContainer,
        _goMaskForAnimation, m_containerRecycledCounters;
    engine::ObjectRef<engine::ScrollRect> _scrollRect;
    engine::ObjectRef<engine::Button> _btnBuy, _btnClose;
    engine::ObjectRef<engine::Text> _txtTitle, _txtCost, _txtBuyButton, _txtCostNum;
    engine::ObjectRef<engine::GameObject> _goEmptySlot;
    engine::ObjectRef<engine::Image> _imgMoneyIcon;

    std::vector<std::pair<WorkerPtr, engine::ObjectRef<UIAdministratorCounter>>> m_dicWorkInfo2Counter;
    std::vector<engine::ObjectRef<UIAdministratorCounter>> m_lstSortedCounters;
    WorkerPtr m_modelCurOperatingWorker;
    int m_nPlanetId = -1;
    engine::ObjectRef<UIAdminButton> m_uiAdminButton;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The way every opening goes: refused with a toast below the unlock level.
    void OpenAdminMainPanel();
    // A player's button opens it through OpenAdminMainPanel().
    void OpenByPlayer() override { OpenAdminMainPanel(); }
    // Whether the current track has reached the panel's unlock level.
    static bool IsUnlocked();
    void UpdateAdminMainPanelInfo(const WorkerPtr& new_add_worker, bool bDonNotSetPosition);
    void MainLoop();
    UIAdministratorCounter* GetHighestAndAvailableAdmin(int& nCounterIndex) const;
    void SetScrollPosition(int nIndex);
    void BeginUseAdminAnimation(UIAdministratorCounter* row);
    void EndUseAdminAnimation();
    bool IsAnimating() const;
    void ConfirmSellAdminPanel(const WorkerPtr& record);
    void OnClickButton_HalfPriceSell();
    void OnClickButton_FullPriceSell();
    void SetSellPanelVisible(bool b);
    void OnClickButton_CloseSellPanel();
    void OnClickButton_Buy();
    void OnClickButton_CloseMainPanel();
    engine::Button* GetButtonBuy() const { return _btnBuy.Get(); }
    engine::Button* GetButtonClose() const { return _btnClose.Get(); }
    static core::eWorkerColor GetColorById(int nId);
    engine::GameObject* GetFirstCounterOfList() const;
    void ListGoToTop();
    void LocateCounter(int n);
    void SetCoinIcon();
    // The rows in display order: the appointed one first, then the list.
    std::vector<UIAdministratorCounter*> Rows() const;
    UIAdministratorCounter* GetUsingRow() const;
    UIAdminButton* GetAdminButton() const { return m_uiAdminButton.Get(); }

    static UIAdminMain* GetInstance() { return s_Instance; }
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    static void RegisterTemplates();

private:
    void ClearAllCounters();
    void InsertSortCounterByColor(UIAdministratorCounter* row);
    // The sale of the record chosen when the ad was asked for.
    void SellAfterAd(const WorkerPtr& record);
    static inline UIAdminMain* s_Instance = nullptr;
};

}  // namespace progression

#pragma once
// The two small windows between a buy click and the purchase: the pack
// popup (window 129: a pack's artwork, title, its rewards and a buy button
// with the price) and the confirm box (window 130: the item's main reward,
// its description, the price the player pays and a confirm button). The
// purchase flow opens them with the step to run; each runs it when its
// button is pressed and closes itself once the purchase is recorded (the
// item's buy-count event). Each opening puts one handler on the item's event
// and takes it off again when the window closes or shows another item.
#include <functional>
#include <string>
#include <vector>

#include "core/ui/UIBase.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace core {
class MallItemInfo;
}

namespace monetization {

class PreShopSubMainItem;

class UIShopMallSubMain : public core::UIBase {
public:
    using Step = std::function<void()>;

    static UIShopMallSubMain* GetInstance() { return s_Instance; }
    static void RegisterTemplate();
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Opens for a pack; nCostId is the currency it is bought in (-1 for the
    // store), buy the step the buy button runs.
    void OpenMain(core::MallItemInfo* itemInfo, int nCostId, Step cbAction);
    void OnBuy();
    void CloseMain();
    void OnBuySuccess();
    void InitListItems();
    void updateMain();
    void HiddenBuyButton();

    core::MallItemInfo* GetMallItemInfo() const { return _mallItemInfo; }
    const std::vector<engine::ObjectRef<PreShopSubMainItem>>& Rows() const { return m_lstRows; }
    engine::Button* GetBuyButton() const { return _containerButton.Get(); }

    engine::ObjectRef<engine::GameObject> _objGroupTop, _objGroupMain, _objContentList, _objGroupList, _cloneContentList;
    engine::ObjectRef<engine::Button> _containerButton, _btnClose;
    engine::ObjectRef<engine::Image> _imgBG, _imgTitleBar, _imgPerson;
    engine::ObjectRef<engine::Text> _txtButton, _txtTitle;

private:
    void MatchScreen();
    void Unfollow();

    static inline UIShopMallSubMain* s_Instance = nullptr;
    bool _isMatched = false;
    bool m_bBound = false;
    core::MallItemInfo* _mallItemInfo = nullptr;
    core::MallItemInfo* m_pFollowed = nullptr;  // the record whose event carries our handler
    int m_nFollowedId = 0;
    int m_nCostId = -1;
    std::vector<engine::ObjectRef<PreShopSubMainItem>> m_lstRows;
    Step _callback;
    int _nUpdateCount = 0;
};

class UIShopConfirm : public core::UIBase {
public:
    using Step = std::function<void()>;

    static UIShopConfirm* GetInstance() { return s_Instance; }
    static void RegisterTemplate();
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Opens for an item bought in nCostId (-1 for the store) with the step
    // its confirm button runs.
    void OpenBox(core::MallItemInfo* mallItemInfo, int nCostId, Step cb);
    void UpdateInfo();
    void OnClickedConfirm();
    void CloseBox();

    core::MallItemInfo* GetMallItemInfo() const { return _mallItemInfo; }
    engine::Button* GetConfirmButton() const { return _btnConfirm.Get(); }
    std::string CostText() const;

    engine::ObjectRef<engine::Text> _txtTitle, _txtDesc, _txtTips, _txtCost, _txtButton;
    engine::ObjectRef<engine::Image> _imgIcon, _imgCostIcon;
    engine::ObjectRef<engine::Button> _btnConfirm, _btnClose;

private:
    void Unfollow();

    static inline UIShopConfirm* s_Instance = nullptr;
    bool m_bBound = false;
    core::MallItemInfo* _mallItemInfo = nullptr;
    core::MallItemInfo* m_pFollowed = nullptr;
    int m_nFollowedId = 0;
    int m_nCostId = -1;
    Step _ClickOkCb;
};

}  // namespace monetization

#pragma once
// The shop window (window 103): the catalogue as one vertical list, a title
// row per catalogue group followed by its offered items, packs as big rows
// and every other item as a small row in a grid of three. It opens at a
// chosen group and scrolls there with a short tween; prices and the store's
// price texts are refreshed at every opening, and every buy click goes to
// the purchase flow (MallController).
//
// The list is built at the first opening and rebuilt only after
// ReOpenMain (a pack purchase), so sold-out and newly offered items sort out
// at the next opening. The bottom banner is hidden while the window is open
// and shown again when it closes.
#include <map>
#include <string>
#include <vector>

#include "core/config/MallGroupCfg.h"
#include "core/seams/ShopSeam.h"
#include "core/ui/UIBase.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace core {
class MallInfo;
class MallItemInfo;
}  // namespace core

namespace progression {
class PreItemCounterBase;
}  // namespace progression

namespace monetization {

using progression::PreItemCounterBase;
class PreGridGroupNormal;
class PreVerticalGroup;

class UIShopMallMain : public core::UIBase {
public:
    static UIShopMallMain* GetInstance() { return s_Instance; }
    static void RegisterTemplate();
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    // Registers the "mall" and "store" report keys.
    static void RegisterReport();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OpenMain(int nShopAllId, bool isForceScroll);
    // A player's plain opening (a button that names no group): the start.
    void OpenByPlayer() override { OpenMain(core::ShopSeam::GROUP_DEFAULT, false); }
    void CloseMain();
    void ReOpenMain(int nShopAllId);
    void updateList();
    void SetItemsImage();
    void SetItemsTextInfo();
    void UpdateSkillItemsInfo();
    // A row's buy click: the purchase flow with the record's id and currency.
    void OnBuy(core::MallItemInfo* mallItemInfo, int costId);
    void SetScrollPosition(int nGroupId);

    void InitListItems();
    void InitListItemsH2(const core::MallGroupCfg& group, PreVerticalGroup* vertical);
    void RemoveAllItems();
    // The grid key of an item: its catalogue group, its sub-group and its id
    // / 100, so items of different groups never share a grid.
    static std::string GetItemGroupID(const core::MallGroupCfg& group, const core::MallItemCfg& itemCfg);

    // World position of the top centre of a rectangle.
    static engine::Vec3 ConvertLocalPosToWorldPos(const engine::RectTransform* rect);

    bool IsOpened() const { return _isOpened; }
    bool IsNeedReOpen() const { return _isNeedReOpen; }
    int LastScrollIndex() const { return _nLasScrollIndex; }
    const std::vector<engine::ObjectRef<PreVerticalGroup>>& VerticalGroups() const { return _verticalGroupList; }
    const std::map<std::string, engine::ObjectRef<PreGridGroupNormal>>& GridGroups() const { return _gridGroupList; }
    const std::vector<engine::ObjectRef<PreItemCounterBase>>& ShopItems() const { return _shopItemList; }
    engine::ScrollRect* GetScrollRect() const { return _scrollRect.Get(); }

    engine::ObjectRef<engine::GameObject> _objGroupTop, _objGroupScrollView, _objContent, _viewPort;
    engine::ObjectRef<engine::ScrollRect> _scrollRect;
    engine::ObjectRef<engine::Button> _btnClose;
    engine::ObjectRef<engine::Text> _txtTitle, _txtCash;

private:
    void MatchScreen();
    // Asks the store for its price texts once; the rows show them when they come.
    void QueryStorePrices();
    void RefreshCash();

    static inline UIShopMallMain* s_Instance = nullptr;
    bool _isMatched = false;
    bool _isOpened = false;
    bool _isNeedReOpen = true;
    bool m_bBound = false;
    bool m_bPricesAsked = false;
    int _nUpdateCount = 0;
    int _nOpenShopId = core::ShopSeam::GROUP_DEFAULT;
    int _nLasScrollIndex = 0;
    int m_nShownCash = -1;
    std::vector<engine::ObjectRef<PreVerticalGroup>> _verticalGroupList;
    std::map<std::string, engine::ObjectRef<PreGridGroupNormal>> _gridGroupList;
    std::vector<engine::ObjectRef<PreItemCounterBase>> _shopItemList;
    core::MallInfo* _mallInfo = nullptr;
};

}  // namespace monetization

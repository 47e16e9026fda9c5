#pragma once
// The item bag: one row per item id the player holds unused (the count and a
// use button) and one row per item id with a running boost (its time left, or
// the for-ever mark). Using an item goes through the item system, whose list
// event rebuilds both lists; a button leads to the shop's item page.
#include <vector>

#include "core/config/ItemCfg.h"
#include "core/ui/UIBase.h"
#include "engine/Object.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
}  // namespace engine

namespace progression {

class PreShopItemCounter;
class PreUsedItemCounter;

class UIItemBagMain : public core::UIBase {
public:
    engine::ObjectRef<engine::GameObject> _objGroupTop, _objGroupScrollView, _objScrollView, _objContent, _objContentIdle,
        _objContentWorking;
    engine::ObjectRef<engine::ScrollRect> _scrollRect;
    engine::ObjectRef<engine::Text> _txtNoneWokdingDesc, _txtTitleUsing, _txtTitleNotUsing, _txtDesc, _txtItemDesc,
        _txtItemBtnText, _txtTitle;
    engine::ObjectRef<engine::Button> _btnClose, _btnOpenShop;
    std::vector<engine::ObjectRef<PreShopItemCounter>> _itemIdleList;
    std::vector<engine::ObjectRef<PreUsedItemCounter>> _itemWorkingList;
    bool _isMatched = false;
    int _nUpdateCount = 0;
    bool _isRefreshContentSize = false;
    bool _isBoxOpened = false;

    static UIItemBagMain* GetInstance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OpenItemBagMain();
    // A player's button opens it through OpenItemBagMain().
    void OpenByPlayer() override { OpenItemBagMain(); }
    void CloseItemBagMain();
    void OnClickOpenShopMain();
    void OnClickUse(const core::ItemCfg& itemCfg);
    void MainLoop();
    void UpdateList();
    PreShopItemCounter* GetShopItemCounter();
    PreUsedItemCounter* GetUsedItemCounter();

    const std::vector<engine::ObjectRef<PreShopItemCounter>>& IdleRows() const { return _itemIdleList; }
    const std::vector<engine::ObjectRef<PreUsedItemCounter>>& WorkingRows() const { return _itemWorkingList; }

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    static void RegisterTemplates();

private:
    static inline UIItemBagMain* s_Instance = nullptr;
    bool m_bSubscribed = false;
};

}  // namespace progression

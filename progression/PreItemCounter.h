#pragma once
// Rows of item lists: the base every shop and bag row derives from (an icon,
// the catalogue record or the owned item it shows), the timed-item row the
// shop sells and the item bag uses for owned items (count, name, duration, a
// buy or a use button), and the bag's row of a running boost (time left or
// the for-ever mark). The bag's rows are built here; the shop builds its own
// grid cells of the same classes.
#include <functional>
#include <memory>
#include <string>

#include "core/config/ItemCfg.h"
#include "core/model/ItemInfo.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace core {
class MallItemInfo;
class UIProgressBar;
struct StoreCfg;
}  // namespace core

namespace progression {

// Kind of a row of the shop's list (recharge rows share the talent-point kind).
enum class ShopItemType : int { ItemTitle = 1, ItemBig = 2, ItemNormal = 3, ItemSkillPoint = 4 };

class PreItemCounterBase : public engine::Behaviour {
public:
    using ItemPtr = std::shared_ptr<core::ItemInfo>;

    engine::ObjectRef<engine::Image> _imgAvatar;
    bool isResetScale = false;
    ItemPtr _itemInfo;
    // The catalogue record a shop row shows (held by the player's purchase
    // record, which outlives the row unless a reload replaces it).
    core::MallItemInfo* _mallItemInfo = nullptr;
    ShopItemType itemType = ShopItemType::ItemNormal;

    void Start() override;

    virtual void SetMallItemInfo(core::MallItemInfo* record);
    virtual void SetItemInfo(const ItemPtr& item) { _itemInfo = item; }
    virtual const ItemPtr& GetItemInfo() const { return _itemInfo; }
    core::MallItemInfo* GetMallItemInfo() const { return _mallItemInfo; }
    // The catalogue id of the bound record (0 for none), kept apart so a
    // record replaced by a reload is never read.
    int GetMallItemId() const { return m_nMallItemId; }
    // Sets the icon and sizes it to the picture's own size.
    void SetImageAvatar(engine::SpritePtr sprite);
    void SetVisible(bool bVisible);
    // Local scale 1, once: rows are re-parented by code and show at scale 1.
    void ResetScale();

protected:
    int m_nMallItemId = 0;
};

class PreShopItemCounter : public PreItemCounterBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UIPrefab/ShoppinMall/preShopItemCounter";

    engine::ObjectRef<engine::Text> _txtNumber, _txtDuration, _txtName, _txtPrice, _txtBtnUse, _txtLeftTimeTitle;
    engine::ObjectRef<engine::Image> _moneyIcon;
    engine::ObjectRef<engine::GameObject> _containerStatus;
    engine::ObjectRef<core::UIProgressBar> _progressBar;
    engine::ObjectRef<engine::Button> _btnBuy, _btnUse;
    engine::Vec3 _btnInitScale{1, 1, 1};
    const core::StoreCfg* _cfg = nullptr;
    const core::ItemCfg* _itemCfg = nullptr;
    // The buy (set by the shop's cells; without it the buy button does nothing).
    std::function<void(PreShopItemCounter&)> m_fnOnBuy;

    void Start() override;

    void SetTxtNumber(const std::string& s);
    void SetTxtName(const std::string& s);
    void SetTxtDuration(const std::string& s);
    void SetTxtPrice(const std::string& s);
    void SetItemCfg(const core::ItemCfg* cfg) { _itemCfg = cfg; }
    void SetCfg(const core::StoreCfg* cfg) { _cfg = cfg; }
    core::UIProgressBar* GetProgressBar() const { return _progressBar.Get(); }
    // Binds an owned item: the buy button hides and the use button shows
    // (for a running item the status shows instead).
    void SetInfo(const ItemPtr& item);
    void UpdateProgressBar();
    void OnClickBuy();
    void OnClickUse();
    engine::Button* GetButtonUse() const { return _btnUse.Get(); }
    engine::Button* GetButtonBuy() const { return _btnBuy.Get(); }

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    bool m_bBound = false;
};

class PreUsedItemCounter : public PreItemCounterBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UIPrefab/ShoppinMall/preUsedItemCounter";
    // More time left than this (2000 days) counts as for ever.
    static constexpr double BIG_TIME_VALUE = 172800000.0;

    engine::ObjectRef<engine::Text> _txtName, _txtDuration;
    engine::ObjectRef<engine::Image> _txtForever;  // the for-ever mark
    engine::ObjectRef<core::UIProgressBar> _progressBar;
    const core::ItemCfg* _itemCfg = nullptr;

    void SetItemInfo(const ItemPtr& item) override { _itemInfo = item; }
    void SetItemCfg(const core::ItemCfg* cfg) { _itemCfg = cfg; }
    void SetTxtName(const std::string& s);
    void UpdateTxtDuration();
    void UpdateProgressBar();
    core::UIProgressBar* GetProgressBar() const { return _progressBar.Get(); }
    bool IsForeverShown() const;
    std::string GetDurationText() const;

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

}  // namespace progression

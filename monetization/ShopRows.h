#pragma once
// The rows and groups of the shop's list: a title row per catalogue group,
// big pack rows, and grids of small rows (timed items, talent points, cash
// recharges), plus the reward rows of the pack popup. Each row shows one
// catalogue item's record and hands its buy clicks to the shop window.
//
// Rows connect their buttons once, when they start, and every handler they
// put on a catalogue record is removed when they are bound to another record
// or destroyed, so building, opening and rebuilding the list never stacks
// handlers.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/config/IAPCfg.h"
#include "core/config/ItemCfg.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "progression/PreItemCounter.h"

namespace monetization {

// The shop's rows build on the item lists' rows: their base (icon, record,
// row kind) and the timed-item row.
using progression::PreItemCounterBase;
using progression::PreShopItemCounter;
using progression::ShopItemType;

// Kind of a list group.
enum class ShopGroupType : int { GroupVertical = 1, GroupGridThree = 2 };

// Template paths of the shop's rows and groups.
struct ShopTemplates {
    static constexpr const char* FOLDER = "Prefabs/UIPrefab/ShoppinMall/";
    static std::string Path(const char* name) { return std::string(FOLDER) + name; }
    // Registers every row and group template that is not registered yet.
    static void Register();
    // A new instance of a row or group template, without a parent.
    static engine::GameObject* New(const char* name);
    // A new instance and its row or group of class T; nullptr (logged, and
    // the instance dropped) when the template carries none.
    template <class T>
    static T* NewOf(const char* name) {
        engine::GameObject* go = New(name);
        T* c = go ? go->GetComponent<T>() : nullptr;
        if (!c) Missing(name, go);
        return c;
    }

private:
    static void Missing(const char* name, engine::GameObject* go);
};

class PreShopTitle : public PreItemCounterBase {
public:
    engine::ObjectRef<engine::Text> _txtTitleH1;
    engine::ObjectRef<engine::Image> _imgTitleH1Bg;
    void SetTitleText(const std::string& s);
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

// A pack: its artwork, title, what it holds and a button with its price.
class PreShopItemBig : public PreItemCounterBase {
public:
    engine::ObjectRef<engine::Text> _txtTitle, _txtPrice;
    engine::ObjectRef<engine::Image> _imgBG, _imgBorder, _imgHead, _imgTitleBar;
    engine::ObjectRef<engine::Button> _containerBtn;
    engine::ObjectRef<engine::GameObject> _groupSpecial, _groupRewards;
    std::vector<engine::ObjectRef<engine::GameObject>> _specialList;  // badges, each named by an item id
    engine::Vec3 _btnInitScale{1, 1, 1};

    void Start() override;
    void SetTitleText(const std::string& s);
    void SetPriceText(const std::string& s);
    // A pack that cannot be bought here shows its button grey.
    void SetBuyable(bool bBuyable);
    // Background, border and badges of the pack; the icons of its contents.
    void SetImageViews();
    void OnClicked();
    engine::Button* GetButton() const { return _containerBtn.Get(); }
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    bool m_bBound = false;
};

// A timed item sold for cash: a grid cell of the item lists' timed-item row
// (progression::PreShopItemCounter) whose buy goes to the shop window.
engine::GameObject* BuildShopItemCell(engine::GameObject* parent);

// Talent points sold for cash or for a planet's coins.
class PreSkillPointCounter : public PreItemCounterBase {
public:
    enum class SkillButtonType : int { CASH = 1, COIN = 2 };

    engine::ObjectRef<engine::Button> _btnCashBuy, _btnCoinBuy;
    engine::ObjectRef<engine::Image> _imgCoinIcon, _imgSkillIcon;
    engine::ObjectRef<engine::Text> _txtNumber, _txtCash, _txtCoin, _txtSkillNumber;
    std::map<int, engine::ObjectRef<engine::Text>> _txtDics;  // currency id -> its price text
    std::map<SkillButtonType, int> _btnDic;                    // button -> currency id
    const core::StoreCfg* _cfg = nullptr;

    void Start() override;
    void OnDestroy() override;
    // Binds the record and follows its purchases (every talent-point row of
    // the shop refreshes after any of them is bought).
    void SetMallItemInfo(core::MallItemInfo* record) override;
    void UpdateSkillInfo();
    void SetTxtCost(const std::vector<std::pair<int, double>>& cost);
    void IninTxtDics();
    void OnClickBuyCash();
    void OnClickBuyCoin();
    void SetTxtNumber(const std::string& s);
    void SetTxtCash(const std::string& s);
    void SetTexCoin(const std::string& s);
    void SetSkillIcon(engine::SpritePtr sprite);
    void SetSkillPointsNum(int n);
    engine::Button* GetCashBuyButton() const { return _btnCashBuy.Get(); }
    engine::Button* GetCoinBuyButton() const { return _btnCoinBuy.Get(); }
    static int GetPlanetIdByItemId(int nItemId);
    void SetCfg(const core::StoreCfg* cfg) { _cfg = cfg; }
    const core::StoreCfg* GetCfg() const { return _cfg; }
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    bool m_bBound = false;
};

// A cash recharge sold in the store.
class PreRechargeCashCounter : public PreItemCounterBase {
public:
    engine::ObjectRef<engine::Text> _txtNumber, _txtMoney;
    engine::ObjectRef<engine::Button> _btnBuy;
    const core::IAPPointCfg* _cfg = nullptr;

    void Start() override;
    void SetCfg(const core::IAPPointCfg* cfg) { _cfg = cfg; }
    const core::IAPPointCfg* GetCfg() const { return _cfg; }
    void SetTxtNumber(const std::string& s);
    void SetTxtMoney(const std::string& s);
    // A recharge that cannot be bought here shows its price label grey.
    void SetBuyable(bool bBuyable);
    void OnClickButton();
    engine::Button* GetButton() const { return _btnBuy.Get(); }
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    bool m_bBound = false;
};

// One reward of the pack popup: the first one a large headline row, the
// following ones smaller rows on alternating backgrounds.
class PreShopSubMainItem : public PreItemCounterBase {
public:
    engine::ObjectRef<engine::Image> _imgBG, _imgIcon;
    std::vector<engine::ObjectRef<engine::Image>> _imgItems;  // two backgrounds, taken in turn
    engine::ObjectRef<engine::Text> _txtDesc, _txtNumber;
    float fBigIcon = 1.1f;
    float fSmallIcon = 0.4f;
    int fontSize = 30;

    // Fills the row with a reward (item id, units) at its place in the list.
    void SetImagesAndText(int nRewardId, int nNum, int nIndex);
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

// ---- groups ---------------------------------------------------------------------------

class PreGroupBase : public engine::Behaviour {
public:
    bool isResetScale = false;
    ShopGroupType groupType = ShopGroupType::GroupVertical;

    void Start() override;
    void ResetScale();
    // Hides every row below the group.
    void HiddenAll();
    // The rows below the group, inactive ones included, in hierarchy order.
    std::vector<PreItemCounterBase*> GetCounterList() const;
    PreItemCounterBase* GetCounterOfIndex(int i) const;
};

// One catalogue group: its title and its rows and grids.
class PreVerticalGroup : public PreGroupBase {
public:
    int groupID = 0;
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

// Three small rows a line.
class PreGridGroupNormal : public PreGroupBase {
public:
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

class PreGridGroupSkill : public PreGridGroupNormal {
public:
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

}  // namespace monetization

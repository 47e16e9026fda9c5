/*
 * Shows the catalogue as one scrolling list of groups and keeps that list between openings until
 * it is marked for rebuilding. OpenMain builds the rows when _isNeedReOpen is set, refreshes their
 * pictures and texts, and normally leaves the scrolling to Update, which waits for a layout pass.
 * Item rows are bound to records of the mall, and the refresh methods read prices and rewards
 * through them; a buy goes through OnBuy to MallController. The row, grid and group lists describe
 * one built list, so they are cleared together. Store prices arrive later through a callback that
 * rewrites the texts.
 */
#include "monetization/UIShopMallMain.h"

#include <algorithm>
#include <cstdlib>

#include "core/config/Configures.h"
#include "core/model/MallInfo.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/services/IdDefine.h"
#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/Report.h"
#include "engine/Resources.h"
#include "engine/Store.h"
#include "engine/Tween.h"
#include "engine/UI.h"
#include "monetization/MallController.h"
#include "monetization/ShopCommon.h"
#include "monetization/ShopRows.h"
#include "monetization/UIShopMallSubMain.h"
#include "monetization/ZelIronSourceManager.h"
#include "monetization/ZelSdkHelper.h"

namespace monetization {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UIFactory;

using shop::SetText;

const core::ItemCfg* ItemRow(int id) { return core::Configures::item.Find(id); }

// The catalogue keeps text ids as strings: "11043" becomes 11043, and a string that does not start
// with a number becomes 0.
std::string TextOf(const std::string& textId) { return core::Configures::GetInfo(std::atoi(textId.c_str())); }

using shop::RectOf;

}  // namespace

// ---- template --------------------------------------------------------------------------

void UIShopMallMain::RegisterTemplate() {
    std::string path = core::UIManager::GetUiPrefabNameById(core::eUIId::shoppinmall_main);
    if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, &UIShopMallMain::BuildTemplate);
    // InitListItems makes its groups and rows from these templates, so they have to be registered
    // before the shop first opens.
    ShopTemplates::Register();
    UIShopMallSubMain::RegisterTemplate();
    UIShopConfirm::RegisterTemplate();
}

engine::GameObject* UIShopMallMain::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIShopMallMain>("UI_ShoppinMall_Main", "UIShopMallMain", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    // The shop covers the field: an opaque backdrop that takes every touch.
    engine::Image* back = CreateBackdrop(c, 1.0f);
    back->m_color = Color::FromRgb(0x14203A);
    // The picture replaces the flat colour only when its file exists; white then keeps that colour
    // from tinting it.
    if (engine::Resources::SpriteFileExists("Res/Shop/shop_main_bg")) {
        back->SetSprite(engine::Resources::LoadSprite("Res/Shop/shop_main_bg"));
        back->m_color = Color::White();
    }
    engine::GameObject* top = UIFactory::CreateRect("GroupTop", c, {0, -110}, {1080, 220}, {0.5f, 1}, {0.5f, 1});
    if (auto* rt = RectOf(top)) rt->SetPivot({0.5f, 1});
    w->_objGroupTop = top;
    engine::Image* topBg = UIFactory::CreateImage("Back", top, {0, 0}, {1080, 220}, Color::FromRgb(0x16223A));
    if (engine::Resources::SpriteFileExists("Res/Shop/shop_top_bg")) {
        topBg->SetSprite(engine::Resources::LoadSprite("Res/Shop/shop_top_bg"));
        topBg->m_color = Color::White();
    }
    topBg->m_bRaycastTarget = true;
    engine::Text* title = UIFactory::CreateText("Title", top, {0, 0}, {560, 110}, "", 64, TextAnchor::MiddleCenter,
                                                Color::FromRgb(0xFFF6E0));
    title->m_bBold = true;
    w->_txtTitle = title;
    // The player's cash, so a price can be read against it.
    engine::GameObject* cash = UIFactory::CreateRect("Cash", top, {-350, 0}, {300, 100});
    engine::Image* cashBg = UIFactory::CreateImage("Back", cash, {0, 0}, {300, 90}, Color(0, 0, 0, 0.35f));
    cashBg->m_bRaycastTarget = false;
    engine::Image* gem = UIFactory::CreateImage("Icon", cash, {-110, 0}, {80, 80}, Color::White(),
                                                engine::Resources::LoadSprite("Res/Common/cash"));
    gem->m_bRaycastTarget = false;
    // Room for the longest balance the money text gives ("999,999").
    engine::Text* cashText = UIFactory::CreateText("Value", cash, {42, 0}, {210, 80}, "0", 38, TextAnchor::MiddleLeft,
                                                   Color::FromRgb(0x7FF0C8));
    cashText->m_bBold = true;
    w->_txtCash = cashText;
    engine::Button* close = UIFactory::CreateButton("BtnClose", top, {450, 0}, {130, 130}, Color::FromRgb(0xC0392B), "X", 60);
    SkinButton(close, "Res/Common/btn_close");
    w->_btnClose = close;

    engine::ScrollRect* sr = UIFactory::CreateScrollView("ScrollView", c, {0, 0}, {1080, 1700}, true);
    w->_scrollRect = sr;
    w->_objGroupScrollView = sr->gameObject();
    // Anchored and pivoted at the bottom centre, so when MatchScreen changes the height only the
    // top edge moves. The 1700 given above is a starting size.
    if (auto* rt = RectOf(sr->gameObject())) {
        rt->SetAnchors({0.5f, 0}, {0.5f, 0});
        rt->SetPivot({0.5f, 0});
        rt->SetAnchoredPosition({0, 0});
    }
    if (auto* img = sr->gameObject()->GetComponent<engine::Image>()) img->m_color = Color::Clear();
    if (engine::RectTransform* vp = sr->Viewport()) w->_viewPort = vp->Owner();
    engine::RectTransform* content = sr->Content();
    w->_objContent = content->Owner();
    auto* layout = content->Owner()->AddComponent<engine::VerticalLayoutGroup>();
    layout->m_fSpacing = 30;
    layout->m_padding.m_fTop = 24;
    layout->m_padding.m_fBottom = 80;
    layout->m_eChildAlignment = TextAnchor::UpperCenter;
    layout->m_bChildForceExpandWidth = false;
    // Lets the content's height follow its groups; SetScrollPosition works out the scroll range
    // from that height.
    content->Owner()->AddComponent<engine::ContentSizeFitter>();
    return w->gameObject();
}

void UIShopMallMain::RegisterReport() {
    // The callback captures nothing and looks up the mall and the window when a report is written,
    // so it does not depend on this window staying alive.
    engine::Report::Add("mall", [](engine::Json& r) {
        engine::Json items = engine::Json::object();
        engine::Json trades = engine::Json::object();
        if (core::MallInfo* mall = shop::CurrentMall()) {
            for (const auto& item : mall->GetItemInfos())
                if (item && item->GetBuyCount() > 0) items[std::to_string(item->GetId())] = item->GetBuyCount();
            for (const core::MallTradeInfo& t : mall->GetTradeInfos()) {
                engine::Json units = engine::Json::object();
                int total = 0;
                // Units per product, then their sum: 2 of one product and 3 of another give a
                // total of 5 under that cost id.
                for (const auto& [id, n] : t.GetProducts()) {
                    units[std::to_string(id)] = n;
                    total += n;
                }
                trades[std::to_string(t.GetCostId())] = {{"items", units}, {"total", total}};
            }
        }
        UIShopMallMain* shopWindow = GetInstance();
        r["mall"] = {{"items", items},
                     {"trades", trades},
                     {"open", shopWindow != nullptr && shopWindow->IsOpened()}};
    });
    engine::Report::Add("store", [](engine::Json& r) {
        engine::Json pending = engine::Json::array();
        // The store services give the name and availability by default. The helper's own answers
        // replace them when it exists, and only the helper adds pending products.
        std::string bridge = engine::sdk::StoreServices::Store()->Name();
        bool available = engine::sdk::StoreServices::Store()->IsAvailable();
        if (ZelSdkHelper* helper = ZelSdkHelper::GetInstance()) {
            bridge = helper->StoreName();
            available = helper->IsStoreAvailable();
            for (const std::string& p : helper->PendingProducts()) pending.push_back(p);
        }
        const MallController& mc = MallController::Instance();
        r["store"] = {{"bridge", bridge},
                      {"available", available},
                      {"pending", pending},
                      {"refusals", mc.RefusalCount()},
                      {"last_refusal", mc.LastRefusal()}};
    });
}

// ---- lifecycle ---------------------------------------------------------------------------

void UIShopMallMain::Awake() {
    // The first window to wake stays the instance. A second one does not replace it, and its
    // OnDestroy does not clear it.
    if (!s_Instance) s_Instance = this;
    RegisterReport();
}

void UIShopMallMain::OnDestroy() {
    if (s_Instance == this) s_Instance = nullptr;
}

void UIShopMallMain::Start() {
    UIBase::Start();
    _mallInfo = shop::CurrentMall();
    // The store bridge is there from the start (the developer setting that
    // puts the sandbox store in place is read then).
    ZelSdkHelper::GetInstance();
    MatchScreen();
    SetText(_txtTitle, core::Configures::GetInfo(11043));
    if (!m_bBound) {
        m_bBound = true;
        if (engine::Button* b = _btnClose.Get()) b->eventOnClick.Subscribe([this] { CloseMain(); }, this);
    }
    RefreshCash();
}

void UIShopMallMain::MatchScreen() {
    if (_isMatched) return;
    _isMatched = true;
    MatchScreenTop(_objGroupTop.Get(), 0);
    MatchScreenBottom(_objGroupScrollView.Get(), 0);
    // The top bar is matched before its size is read here. With a design height of 1920 and a bar
    // of 220 the scroll view gets a height of 1700.
    float h = GetDesignMatchHeight();
    engine::RectTransform* top = RectOf(_objGroupTop.Get());
    if (engine::RectTransform* sv = RectOf(_objGroupScrollView.Get()))
        sv->SetSize({ScreenDesignWidth, h - (top ? top->Size().y : 0)});
}

void UIShopMallMain::Update() {
    ++_nUpdateCount;
    // OpenMain sets the count back to 0, so frames are counted per opening. Scrolling in the first
    // frame would read the places the groups had before the layout pass.
    if (_nUpdateCount <= 1) {
        // The first frame lays the list out, the second scrolls to the group.
        if (engine::RectTransform* content = RectOf(_objContent.Get()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    } else if (_nUpdateCount == 2) {
        SetScrollPosition(_nOpenShopId);
    }
    RefreshCash();
}

void UIShopMallMain::RefreshCash() {
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    int cash = user ? user->GetCash() : 0;
    // Update calls this each frame; the text is formatted again only when the balance differs from
    // the one shown.
    if (cash == m_nShownCash) return;
    m_nShownCash = cash;
    SetText(_txtCash, core::OrbelMath::GetFormatMoney(cash, false));
}

// ---- opening and closing -------------------------------------------------------------------

void UIShopMallMain::OpenMain(int nShopAllId, bool isForceScroll) {
    SetVisible(true, false);
    SetAsLastSibling();
    // Fetched at each opening and before InitListItems, which takes its records from it.
    _mallInfo = shop::CurrentMall();
    if (_isNeedReOpen) InitListItems();
    // Runs for a kept list too, so texts and pictures are brought up to date at each opening.
    updateList();
    _nUpdateCount = 0;
    _nOpenShopId = nShopAllId;
    _isOpened = true;
    _isNeedReOpen = false;
    if (isForceScroll) {
        // Forgetting the last index makes the scroll start even for the group scrolled to before.
        // The layout is forced first because this call does not wait for Update. The call in the
        // second frame then finds the same index and does nothing.
        _nLasScrollIndex = -1;
        if (engine::RectTransform* content = RectOf(_objContent.Get()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        SetScrollPosition(nShopAllId);
    }
    if (ZelIronSourceManager* ads = ZelIronSourceManager::Instance()) ads->HideMaxBanner();
    QueryStorePrices();
}

void UIShopMallMain::CloseMain() {
    SetVisible(false, false);
    _isOpened = false;
    _nLasScrollIndex = -1;
    // An unmarked list stays built for the next opening; a marked one is destroyed here.
    if (_isNeedReOpen) RemoveAllItems();
    // The banner the shop hid comes back with the field.
    if (ZelIronSourceManager* ads = ZelIronSourceManager::Instance()) ads->ShowMaxBanner();
}

void UIShopMallMain::ReOpenMain(int) {
    // The flag has to be set before CloseMain, which drops the rows because of it. The shop is
    // left closed, and the next OpenMain builds the list from the item states of that moment. The
    // argument is not used.
    _isNeedReOpen = true;
    CloseMain();
}

void UIShopMallMain::QueryStorePrices() {
    if (m_bPricesAsked) return;
    ZelSdkHelper* bridge = ZelSdkHelper::GetInstance();
    if (!bridge || !bridge->IsStoreAvailable()) return;
    // Set only after the store proved available, so an opening without a store leaves the query to
    // a later one. Once sent, this window does not send it again.
    m_bPricesAsked = true;
    std::vector<std::string> codes;
    for (const core::IAPPointCfg* p : core::Configures::iap.GetPoints()) codes.push_back(p->code);
    engine::ObjectRef<UIShopMallMain> self(this);
    bridge->QuerySkuDetails(codes, [self](bool) {
        // The answer may come when the window is destroyed or closed. A closed shop needs nothing
        // here, since OpenMain rewrites the texts.
        if (UIShopMallMain* w = self.Get())
            if (w->IsOpened()) w->SetItemsTextInfo();
    });
}

// ---- list ---------------------------------------------------------------------------------

std::string UIShopMallMain::GetItemGroupID(const core::MallGroupCfg& group, const core::MallItemCfg& itemCfg) {
    // Items share a grid when all three parts match. In group 3 with item group 1, ids 30101 and
    // 30112 both give "3_1_301", because the integer division drops the last two digits; id 30201
    // gives "3_1_302" and so another grid.
    return std::to_string(group.id) + "_" + std::to_string(itemCfg.group) + "_" + std::to_string(itemCfg.id / 100);
}

void UIShopMallMain::InitListItems() {
    engine::GameObject* content = _objContent.Get();
    if (!content || !_mallInfo) return;
    for (const core::MallGroupCfg& group : core::Configures::mall) {
        auto* vertical = ShopTemplates::NewOf<PreVerticalGroup>("preVerticalGroup");
        if (!vertical) continue;
        engine::GameObject* vg = vertical->gameObject();
        vg->SetParent(content, false);
        vg->SetName(std::to_string(group.id));
        vertical->groupID = group.id;
        // Added before its rows are made, so this group is still the last entry when pop_back
        // below takes an empty one out again.
        _verticalGroupList.push_back(vertical);
        if (auto* title = ShopTemplates::NewOf<PreShopTitle>("preShopTitle")) {
            title->gameObject()->SetParent(vg, false);
            title->SetTitleText(TextOf(group.title));
            // Titles join the row list so that RemoveAllItems destroys them too. They are given no
            // record here, and the refresh methods skip rows without one.
            _shopItemList.push_back(title);
        }
        InitListItemsH2(group, vertical);
        if (vg->ChildCount() <= 1) {
            // Nothing of the group is offered: not even its title shows.
            _verticalGroupList.pop_back();
            // Detached before Destroy, so the content no longer counts it as a child even if the
            // destruction takes effect later.
            vg->SetParent(nullptr, false);
            engine::GameObject::Destroy(vg);
        }
    }
}

void UIShopMallMain::InitListItemsH2(const core::MallGroupCfg& group, PreVerticalGroup* vertical) {
    for (const core::MallItemCfg& itemCfg : group.content) {
        core::MallItemInfo& record = _mallInfo->GetItemInfo(itemCfg.id);
        core::MallItemState state = record.GetState();
        // States are read while the list is built, so an item that becomes available later gets
        // its row at the next rebuild.
        if (state == core::MallItemState::Hide || state == core::MallItemState::Disabled) continue;
        std::string rowName = "Item_" + std::to_string(itemCfg.id);
        // Packs go directly below the vertical group; the other kinds go on to a grid shared by
        // key.
        if (itemCfg.type == core::MallCfgViewType::NeedOpen) {
            auto* big = ShopTemplates::NewOf<PreShopItemBig>("preShopItemBig");
            if (!big) continue;
            big->gameObject()->SetName(rowName);
            big->gameObject()->SetParent(vertical->gameObject(), false);
            _shopItemList.push_back(big);
            big->SetMallItemInfo(&record);
            big->SetTitleText(TextOf(itemCfg.title));
            big->SetImageViews();
            continue;
        }
        std::string key = GetItemGroupID(group, itemCfg);
        PreGridGroupNormal* grid = nullptr;
        auto it = _gridGroupList.find(key);
        // A listed grid whose object is gone counts as missing and is replaced under the same key.
        if (it != _gridGroupList.end()) grid = it->second.Get();
        if (!grid) {
            // The first item of a key chooses the kind of grid; later items with that key join it
            // whatever their type.
            grid = ShopTemplates::NewOf<PreGridGroupNormal>(
                itemCfg.type == core::MallCfgViewType::SkillPoint ? "preGridGroupSkill" : "preGridGroupNormal");
            if (!grid) continue;
            grid->gameObject()->SetParent(vertical->gameObject(), false);
            grid->gameObject()->SetName(key);
            _gridGroupList[key] = grid;
        }
        const char* tpl = itemCfg.type == core::MallCfgViewType::Cash         ? "preRechargeCashCounter"
                          : itemCfg.type == core::MallCfgViewType::SkillPoint ? "preShopSkillPointCounter"
                                                                               : "preShopItemCell";
        // Asked for by the base class, so one path serves the three kinds of small row;
        // SetItemsTextInfo later casts each to its own class.
        auto* row = ShopTemplates::NewOf<PreItemCounterBase>(tpl);
        if (!row) continue;
        row->gameObject()->SetName(rowName);
        row->gameObject()->SetParent(grid->gameObject(), false);
        _shopItemList.push_back(row);
        // The row is given the address of the mall's own record, not a copy, so later refreshes
        // read its current price.
        row->SetMallItemInfo(&record);
    }
}

void UIShopMallMain::RemoveAllItems() {
    for (auto& ref : _shopItemList)
        if (PreItemCounterBase* row = ref.Get()) engine::GameObject::Destroy(row->gameObject());
    for (auto& [key, ref] : _gridGroupList)
        if (PreGridGroupNormal* g = ref.Get()) engine::GameObject::Destroy(g->gameObject());
    for (auto& ref : _verticalGroupList)
        if (PreVerticalGroup* g = ref.Get()) {
            // Taken out of the content at once, so groups built next are not laid out among the
            // old ones.
            g->gameObject()->SetParent(nullptr, false);
            engine::GameObject::Destroy(g->gameObject());
        }
    // InitListItems appends to these lists, and SetScrollPosition uses places in
    // _verticalGroupList as indexes, so entries left over would shift them.
    _shopItemList.clear();
    _gridGroupList.clear();
    _verticalGroupList.clear();
}

// ---- refresh -------------------------------------------------------------------------------

void UIShopMallMain::updateList() {
    SetItemsImage();
    SetItemsTextInfo();
}

void UIShopMallMain::SetItemsImage() {
    for (auto& ref : _shopItemList) {
        PreItemCounterBase* row = ref.Get();
        // Packs are passed over because SetImageViews gave them their pictures when they were
        // built.
        if (!row || (row->itemType != ShopItemType::ItemNormal && row->itemType != ShopItemType::ItemSkillPoint)) continue;
        core::MallItemInfo* record = row->GetMallItemInfo();
        const core::MallItemCfg* cfg = record ? record->GetConfigure() : nullptr;
        if (!cfg) continue;
        int rewardId = shop::MainRewardId(*cfg);
        // An id of 0 means there is no main reward, and the row keeps the picture it has.
        if (rewardId) row->SetImageAvatar(core::ResourceManager::GetItemIconSpriteById(rewardId));
    }
}

void UIShopMallMain::SetItemsTextInfo() {
    for (auto& ref : _shopItemList) {
        PreItemCounterBase* row = ref.Get();
        if (!row) continue;
        core::MallItemInfo* record = row->GetMallItemInfo();
        const core::MallItemCfg* cfg = record ? record->GetConfigure() : nullptr;
        if (!cfg) continue;
        // The cast below is unchecked and rests on the row kind, so only PreShopItemBig rows may
        // carry ItemBig.
        if (row->itemType == ShopItemType::ItemBig) {
            // The pack's price on its button: the store's, or its game-currency price.
            auto* big = static_cast<PreShopItemBig*>(row);
            const core::IAPPointCfg* point = shop::PointOf(*cfg);
            // A pack with a store product can be bought only while the store is available; one
            // priced in game currency does not depend on the store.
            big->SetBuyable(!point || shop::StoreAvailable());
            if (point) big->SetPriceText(shop::StorePriceText(*point));
            else big->SetPriceText(shop::PlainDecimal(shop::PriceIn(record->GetPrice(), MallController::PackCurrency(*cfg))));
            continue;
        }
        if (row->itemType != ShopItemType::ItemNormal && row->itemType != ShopItemType::ItemSkillPoint) continue;
        switch (cfg->type) {
            case core::MallCfgViewType::Normal: {
                auto* item = dynamic_cast<PreShopItemCounter*>(row);
                // A row of another class or an item without rewards keeps its texts; front() needs
                // at least one reward.
                if (!item || cfg->reward.empty()) break;
                const core::ItemCfg* r = ItemRow(cfg->reward.front().id);
                item->SetItemCfg(r);
                item->SetTxtNumber("");
                if (const core::IAPPointCfg* point = shop::PointOf(*cfg)) {
                    item->SetTxtPrice(shop::StorePriceText(*point));
                    // The money icon goes with the cash price of the other branch, so it is hidden
                    // beside a store price.
                    if (engine::Image* icon = item->_moneyIcon.Get()) icon->gameObject()->SetActive(false);
                } else {
                    item->SetTxtPrice(shop::PlainDecimal(shop::PriceIn(record->GetPrice(), core::ID_DEFINE::CASH)));
                }
                // Instant and permanent items have no duration to show.
                int secs = r ? r->effectTime : 0;
                item->SetTxtDuration(secs > 0 ? core::OrbelMath::FormatTime(secs, false) : "");
                item->SetTxtName(r ? r->name : "");
                break;
            }
            case core::MallCfgViewType::SkillPoint: {
                auto* skill = dynamic_cast<PreSkillPointCounter*>(row);
                if (!skill || cfg->reward.empty()) break;
                // A first reward of 5 units reads "x5".
                skill->SetTxtNumber("x" + std::to_string(cfg->reward.front().count));
                skill->UpdateSkillInfo();
                break;
            }
            case core::MallCfgViewType::Cash: {
                auto* recharge = dynamic_cast<PreRechargeCashCounter*>(row);
                const core::IAPPointCfg* point = shop::PointOf(*cfg);
                // Recharges take their price from a store product, so without one there is nothing
                // to show and the row is left as it is.
                if (!recharge || !point) break;
                recharge->SetCfg(point);
                // The amount comes from the description of the first reward's item; with no reward
                // or no item row the text is empty.
                const core::ItemCfg* r = point->rewards.empty() ? nullptr : ItemRow(point->rewards.front().rewardId);
                recharge->SetTxtNumber(r ? r->desc : "");
                recharge->SetTxtMoney(shop::StorePriceText(*point));
                recharge->SetBuyable(shop::StoreAvailable());
                break;
            }
            case core::MallCfgViewType::NeedOpen: break;
        }
    }
}

void UIShopMallMain::UpdateSkillItemsInfo() {
    for (auto& ref : _shopItemList) {
        // Casting a null pointer gives null again, so this one test skips both rows that are gone
        // and rows of other kinds.
        auto* skill = dynamic_cast<PreSkillPointCounter*>(ref.Get());
        if (!skill) continue;
        core::MallItemInfo* record = skill->GetMallItemInfo();
        const core::MallItemCfg* cfg = record ? record->GetConfigure() : nullptr;
        if (!cfg || cfg->type != core::MallCfgViewType::SkillPoint || cfg->reward.empty()) continue;
        skill->SetTxtNumber("x" + std::to_string(cfg->reward.front().count));
        skill->UpdateSkillInfo();
    }
}

void UIShopMallMain::OnBuy(core::MallItemInfo* mallItemInfo, int costId) {
    if (!mallItemInfo) return;
    // The record only supplies its id; the controller looks after the purchase from there.
    MallController::Instance().ClickBuy(this, mallItemInfo->GetId(), costId);
}

// ---- scrolling --------------------------------------------------------------------------------

engine::Vec3 UIShopMallMain::ConvertLocalPosToWorldPos(const engine::RectTransform* rect) {
    if (!rect) return {0, 0, 0};
    engine::Vec3 c[4];
    rect->WorldCorners(c);
    // The point midway between corners 2 and 3: heights of 100 and 300 give 200. SetScrollPosition
    // takes it on both the viewport and the group, so the difference tells how far apart they are.
    // A null rectangle gives the origin.
    return {(c[2].x + c[3].x) * 0.5f, (c[2].y + c[3].y) * 0.5f, (c[2].z + c[3].z) * 0.5f};
}

void UIShopMallMain::SetScrollPosition(int nGroupId) {
    // An unknown group id leaves 0, the first group; if an id occurs twice, the later group wins.
    int index = 0;
    for (int i = 0; i < (int)_verticalGroupList.size(); ++i)
        if (PreVerticalGroup* g = _verticalGroupList[i].Get())
            if (g->groupID == nGroupId) index = i;
    // The last scroll already went to this group, so no second one starts. CloseMain and a forced
    // opening set the index to -1 to let the next call through.
    if (index == _nLasScrollIndex) return;
    _nLasScrollIndex = index;
    engine::ScrollRect* sr = _scrollRect.Get();
    engine::RectTransform* content = RectOf(_objContent.Get());
    engine::RectTransform* viewport = RectOf(_viewPort.Get());
    if (!sr || !content || !viewport) return;
    engine::Log::Info("------------------Content height: " + std::to_string(content->Size().y));
    // Holds for an empty list, where index is still 0.
    if (index >= (int)_verticalGroupList.size()) return;
    PreVerticalGroup* group = _verticalGroupList[index].Get();
    if (!group) return;
    engine::Vec3 view = ConvertLocalPosToWorldPos(viewport);
    engine::Vec3 target = ConvertLocalPosToWorldPos(RectOf(group->gameObject()));
    engine::Vec3 scale = sr->gameObject()->GetTransform().LossyScale();
    // The corners are in world units and the sizes below in local ones, hence the division by the
    // scale; a scale of 0 counts as 1.
    engine::Vec2 d{(view.x - target.x) / (scale.x != 0 ? scale.x : 1), (view.y - target.y) / (scale.y != 0 ? scale.y : 1)};
    engine::Vec2 from = sr->NormalizedPosition();
    engine::Vec2 to = from;
    float spanX = content->Size().x - viewport->Size().x;
    float spanY = content->Size().y - viewport->Size().y;
    // An axis on which the content is no larger than the viewport has nothing to scroll and keeps
    // its position, which also avoids a division by zero.
    if (spanX > 0) to.x = std::clamp(from.x - d.x / spanX, 0.0f, 1.0f);
    // If the group's point lies 800 units below the viewport's, d.y is 800; with a span of 2000 a
    // position of 1 becomes 1 - 0.4 = 0.6. The clamp stops the scroll at the ends of the list.
    if (spanY > 0) to.y = std::clamp(from.y - d.y / spanY, 0.0f, 1.0f);
    // A scroll still running would go on writing the position, so it is ended before the new one
    // starts.
    engine::Tween::KillByKey("scrollAnimation");
    engine::ObjectRef<engine::ScrollRect> ref(sr);
    engine::Tween::Value(sr->gameObject(), engine::Vec3{from.x, from.y, 0}, engine::Vec3{to.x, to.y, 0}, 0.3f,
                         [ref](engine::Vec3 v) {
                             // The scroll view may be destroyed during the 0.3 seconds, so each
                             // step tests the reference before moving it.
                             if (engine::ScrollRect* s = ref.Get()) s->SetNormalizedPosition({v.x, v.y});
                         })
        ->SetEase(engine::Ease::OutCubic)
        ->SetId("scrollAnimation")
        ->OnComplete([] { engine::Log::Info("scrollAnimation move completed"); });
}

}  // namespace monetization

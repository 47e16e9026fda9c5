/*
 * Builds the shop's rows and groups in code and fills them with the data of a purchase record.
 * ShopTemplates registers one builder per template path; a builder lays out the child objects and
 * stores references to them in the row component. A row is then bound to a core::MallItemInfo, its
 * setters write texts and pictures, and its Start connects the buttons. Buy clicks end in ShopBuy,
 * which hands the record and a currency id to the running UIShopMallMain. Setters that reach their
 * widgets through ObjectRef::Get check for nullptr, so a row without some widget can still be
 * filled.
 */
#include "monetization/ShopRows.h"

#include "core/config/Configures.h"
#include "core/model/MallInfo.h"
#include "core/services/IdDefine.h"
#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "core/ui/UIBase.h"
#include "core/ui/UIManager.h"
#include "core/ui/ViewGuideScript.h"
#include "core/ui/UIWidgets.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "monetization/ShopCommon.h"
#include "monetization/UIShopMallMain.h"
#include "progression/ScienceTree.h"

namespace monetization {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UIFactory;

using shop::Label;
using shop::SetText;

// Returns nullptr for a file that does not exist, which is how Picture and SetImageViews know to
// keep a flat colour.
engine::SpritePtr Sprite(const std::string& path) {
    return engine::Resources::SpriteFileExists(path) ? engine::Resources::LoadSprite(path) : nullptr;
}

// A picture that catches no touch; drawn flat in `fallback` while its file is missing.
engine::Image* Picture(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                       const std::string& path = "", Color fallback = Color::White()) {
    // A sprite that was found is tinted white so that it shows its own colours; the fallback
    // colour is used only without one.
    engine::SpritePtr spr = path.empty() ? nullptr : Sprite(path);
    engine::Image* img = UIFactory::CreateImage(name, parent, pos, size, spr ? Color::White() : fallback, spr);
    img->m_bRaycastTarget = false;
    return img;
}


// A button with a drawn face and a caption beside an optional money icon.
engine::Button* PriceButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                            const std::string& face, const std::string& icon, engine::ObjectRef<engine::Text>& caption,
                            engine::ObjectRef<engine::Image>* iconOut = nullptr) {
    engine::Button* b = UIFactory::CreateButton(name, parent, pos, size, Color::FromRgb(0x20C090), "", 34);
    core::UIBase::SkinButton(b, face);
    b->m_fPressedScale = 1.05f;
    // For a 270 by 100 button the icon is 60 wide and centred at x = -91, covering -121 to -61.
    // The caption becomes 186 wide and is centred at 36, covering -57 to 129, so the two do not
    // overlap.
    float iconSize = size.y * 0.6f;
    // The caption is the button's own child named "Text"; if it is not found, the caller's
    // reference is left as it was.
    if (engine::GameObject* cap = b->gameObject()->Find("Text")) {
        auto* t = cap->GetComponent<engine::Text>();
        t->m_bBold = true;
        t->m_nFontSize = 34;
        if (!icon.empty())
            if (auto* rt = cap->GetComponent<engine::RectTransform>()) {
                rt->SetSize({size.x - iconSize - 24, size.y});
                rt->SetAnchoredPosition({iconSize * 0.5f + 6, 0});
            }
        caption = t;
    }
    if (!icon.empty()) {
        engine::Image* ic = Picture("MoneyIcon", b->gameObject(), {-size.x * 0.5f + iconSize * 0.5f + 14, 0},
                                    {iconSize, iconSize}, icon);
        if (iconOut) *iconOut = ic;
    }
    return b;
}

// Gives the sprite's own size, or the fallback when there is no sprite to measure.
engine::Vec2 Native(const engine::SpritePtr& s, engine::Vec2 fallback) {
    return s ? engine::Vec2{s->m_fWidth, s->m_fHeight} : fallback;
}

const core::ItemCfg* ItemRow(int id) { return core::Configures::item.Find(id); }

// The shop of the running scene's buy entry.
void ShopBuy(core::MallItemInfo* record, int costId) {
    // Without a running shop window the click is dropped. The record is passed on as it is, so it
    // may be null for a row that was never bound.
    if (UIShopMallMain* shop = UIShopMallMain::GetInstance()) shop->OnBuy(record, costId);
}

}  // namespace

// ---- templates ----------------------------------------------------------------------

void ShopTemplates::Register() {
    // Paths that already have a template are skipped, so calling this again is harmless and a
    // builder registered earlier under the same path is kept.
    auto reg = [](const char* name, engine::Resources::TemplateBuilder fn) {
        std::string path = Path(name);
        if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(fn));
    };
    reg("preVerticalGroup", &PreVerticalGroup::BuildTemplate);
    reg("preShopTitle", &PreShopTitle::BuildTemplate);
    reg("preGridGroupNormal", &PreGridGroupNormal::BuildTemplate);
    reg("preGridGroupSkill", &PreGridGroupSkill::BuildTemplate);
    reg("preShopItemBig", &PreShopItemBig::BuildTemplate);
    reg("preShopItemCell", &BuildShopItemCell);
    reg("preShopSkillPointCounter", &PreSkillPointCounter::BuildTemplate);
    reg("preRechargeCashCounter", &PreRechargeCashCounter::BuildTemplate);
    reg("preShopSubMainItem", &PreShopSubMainItem::BuildTemplate);
}

// Logs the template's name and destroys the object, so the caller must not use go afterwards; a
// null go is only logged.
void ShopTemplates::Missing(const char* name, engine::GameObject* go) {
    engine::Log::Error(std::string("shop template without its row: ") + name);
    if (go) engine::GameObject::Destroy(go);
}

// The first request for an unregistered path registers the whole set, so no separate setup call
// has to come first. The object is created without a parent, and the caller has to attach it.
engine::GameObject* ShopTemplates::New(const char* name) {
    std::string path = Path(name);
    if (!engine::Resources::HasTemplate(path)) Register();
    return engine::Resources::Instantiate(path, nullptr);
}

// ---- title row ------------------------------------------------------------------------

engine::GameObject* PreShopTitle::BuildTemplate(engine::GameObject* parent) {
    engine::GameObject* go = UIFactory::CreateRect("preShopTitle", parent, {0, 0}, {1000, 110});
    auto* row = go->AddComponent<PreShopTitle>();
    row->itemType = ShopItemType::ItemTitle;
    row->_imgTitleH1Bg = Picture("TitleBg", go, {0, 0}, {1000, 110}, "Res/Shop/shop_title_bg", Color::FromRgb(0x2C3E63));
    row->_txtTitleH1 = Label("Title", go, {0, 2}, {900, 90}, 50, TextAnchor::MiddleCenter, Color::FromRgb(0xFFF6E0), true);
    return go;
}

void PreShopTitle::SetTitleText(const std::string& s) { SetText(_txtTitleH1, s); }

// ---- big row (pack) ------------------------------------------------------------------

engine::GameObject* PreShopItemBig::BuildTemplate(engine::GameObject* parent) {
    // The background, border and head start without a sprite because their art depends on the
    // item. Until SetImageViews finds it, the background is a flat colour and the other two are
    // invisible.
    engine::GameObject* go = UIFactory::CreateRect("preShopItemBig", parent, {0, 0}, {1000, 380});
    auto* row = go->AddComponent<PreShopItemBig>();
    row->itemType = ShopItemType::ItemBig;
    row->_imgBG = Picture("BG", go, {0, 0}, {1000, 380}, "", Color::FromRgb(0x3A4F7A));
    row->_imgBorder = Picture("Border", go, {0, 0}, {1000, 380}, "", Color::Clear());
    row->_imgHead = Picture("Head", go, {-340, 10}, {260, 260}, "", Color::Clear());
    row->_imgTitleBar = Picture("TitleBar", go, {-110, 140}, {700, 90}, "Res/Shop/shop_ribbon", Color::FromRgb(0xE8484A));
    row->_txtTitle = Label("Title", row->_imgTitleBar.Get()->gameObject(), {0, 4}, {660, 80}, 46, TextAnchor::MiddleCenter,
                           Color::White(), true);
    // The pack's contents: up to four icons with their units.
    engine::GameObject* rewards = UIFactory::CreateRect("Rewards", go, {50, 10}, {500, 150});
    // Four cells of 110 with three gaps of 12 take 476, which fits the 500 wide container;
    // SetImageViews stops at four cells for that reason.
    auto* h = rewards->AddComponent<engine::HorizontalLayoutGroup>();
    h->m_fSpacing = 12;
    h->m_eChildAlignment = TextAnchor::MiddleLeft;
    h->m_bChildForceExpandHeight = false;
    row->_groupRewards = rewards;
    // With no icon path the caption keeps the full width of the button.
    engine::Button* btn = PriceButton("BtnBuy", go, {330, -125}, {300, 100}, "Res/Common/green_button_bg", "", row->_txtPrice);
    row->_containerBtn = btn;
    engine::GameObject* special = UIFactory::CreateRect("Special", go, {420, 130}, {150, 150});
    row->_groupSpecial = special;
    // Badges are named by the item ids they belong to; SetImageViews shows the row's own.
    for (int id : {10101, 10104}) {
        engine::Image* badge = Picture(std::to_string(id), special, {0, 0}, {150, 150}, "Res/Shop/shop_badge_" +
                                       std::to_string(id), Color::FromRgb(0xFFC12E));
        // All badges sit on the same spot and start hidden; SetImageViews turns on the one whose
        // name equals the item id.
        badge->gameObject()->SetActive(false);
        row->_specialList.push_back(badge->gameObject());
    }
    return go;
}

void PreShopItemBig::Start() {
    PreItemCounterBase::Start();
    if (engine::Button* b = _containerBtn.Get()) _btnInitScale = b->gameObject()->GetTransform().LocalScale();
    // The flag keeps a second Start from subscribing again, which would make one tap buy twice.
    if (!m_bBound) {
        m_bBound = true;
        if (engine::Button* b = _containerBtn.Get()) b->eventOnClick.Subscribe([this] { OnClicked(); }, this);
    }
}

void PreShopItemBig::SetTitleText(const std::string& s) { SetText(_txtTitle, s); }
void PreShopItemBig::SetPriceText(const std::string& s) { SetText(_txtPrice, s); }

void PreShopItemBig::SetBuyable(bool bBuyable) {
    // Changes the face of the button and stores nothing: OnClicked does not ask whether the pack
    // is buyable, so a tap on a grey button still reaches the shop's OnBuy.
    core::UIBase::SkinButton(_containerBtn.Get(), bBuyable ? "Res/Common/green_button_bg" : "Res/Common/btn_gray");
}

// Needs a bound record with a configuration and does nothing otherwise. The item id names both art
// and badge: id 10101 loads shop_bg_10101, shop_bg_border_10101 and shop_bg_person_10101, and
// shows the badge object called "10101".
void PreShopItemBig::SetImageViews() {
    core::MallItemInfo* record = _mallItemInfo;
    const core::MallItemCfg* cfg = record ? record->GetConfigure() : nullptr;
    if (!cfg) return;
    std::string id = std::to_string(cfg->id);
    auto set = [](const engine::ObjectRef<engine::Image>& ref, const std::string& path) {
        engine::Image* img = ref.Get();
        if (!img) return;
        // A missing file leaves the picture as it was. The colour has to turn white along with the
        // sprite, since the border and the head start fully transparent and would stay invisible.
        if (engine::SpritePtr s = Sprite(path)) {
            img->SetSprite(s);
            img->m_color = Color::White();
        }
    };
    set(_imgBG, "Res/Shop/shop_bg_" + id);
    set(_imgBorder, "Res/Shop/shop_bg_border_" + id);
    set(_imgHead, "Res/Shop/shop_bg_person_" + id);
    for (const auto& ref : _specialList)
        if (engine::GameObject* g = ref.Get())
            if (g->Name() == id) g->SetActive(true);
    // The contents the pack grants, as the popup lists them.
    engine::GameObject* rewards = _groupRewards.Get();
    if (!rewards) return;
    // Cells from an earlier call are removed first, so filling the row again does not double its
    // contents. Detaching a cell before destroying it lowers ChildCount at once, and that is what
    // ends the loop.
    while (rewards->ChildCount() > 0) {
        engine::GameObject* c = rewards->Child(0);
        c->SetParent(nullptr);
        engine::GameObject::Destroy(c);
    }
    // The contents come from the store point when the item has one, otherwise from the item's own
    // reward list, which also covers a payID with no matching point.
    std::vector<std::pair<int, int>> list;
    if (const core::IAPPointCfg* point = shop::PointOf(*cfg))
        for (const core::IAPRewardCfg& r : point->rewards) list.emplace_back(r.rewardId, r.num);
    else
        for (const core::MallRewardCfg& r : cfg->reward) list.emplace_back(r.id, r.count);
    int shown = 0;
    for (const auto& [rid, num] : list) {
        // The counter is compared before it is raised: with six rewards it reads 0 to 3 for the
        // cells drawn, and at 4 the loop ends before a fifth.
        if (shown++ == 4) break;
        engine::GameObject* cell = UIFactory::CreateRect("Reward_" + std::to_string(rid), rewards, {0, 0}, {110, 150});
        engine::Image* icon = Picture("Icon", cell, {0, 18}, {100, 100});
        icon->SetSprite(core::ResourceManager::GetItemIconSpriteById(rid));
        engine::Text* t = Label("Num", cell, {0, -52}, {110, 40}, 30, TextAnchor::MiddleCenter, Color::FromRgb(0xFFF6E0), true);
        t->SetText("x" + core::OrbelMath::GetFormatMoney(num, false));
    }
}

// Passes -1 in place of a currency id, because this row offers no choice of currency.
void PreShopItemBig::OnClicked() { ShopBuy(_mallItemInfo, -1); }

// ---- item row --------------------------------------------------------------------------

engine::GameObject* BuildShopItemCell(engine::GameObject* parent) {
    // BtnBuy, BtnUse and Status share the place at y = -150, so only one of them should be active
    // at a time. The template starts with the buy button showing and the other two switched off.
    engine::GameObject* go = UIFactory::CreateRect("preShopItemCell", parent, {0, 0}, {320, 440});
    auto* row = go->AddComponent<PreShopItemCounter>();
    row->itemType = ShopItemType::ItemNormal;
    // The record is read from the row at the moment of the click, so a row bound to another item
    // buys the new one. This cell asks for cash whatever else the price list holds.
    row->m_fnOnBuy = [](PreShopItemCounter& r) { ShopBuy(r.GetMallItemInfo(), core::ID_DEFINE::CASH); };
    Picture("BG", go, {0, 0}, {320, 440}, "Res/Shop/shop_cell_bg", Color::FromRgb(0x2C3E63));
    row->_imgAvatar = Picture("Icon", go, {0, 120}, {128, 128});
    row->_txtNumber = Label("Number", go, {100, 180}, {100, 44}, 30, TextAnchor::MiddleRight, Color::FromRgb(0xFFD54A), true);
    engine::Text* name = Label("Name", go, {0, 10}, {300, 80}, 30, TextAnchor::MiddleCenter, Color::White(), true);
    name->m_bWrap = true;
    row->_txtName = name;
    row->_txtDuration = Label("Duration", go, {0, -56}, {300, 44}, 28, TextAnchor::MiddleCenter, Color::FromRgb(0xBFE6FF));
    row->_btnBuy = PriceButton("BtnBuy", go, {0, -150}, {270, 100}, "Res/Common/button_cash_buy", "Res/Common/cash",
                               row->_txtPrice, &row->_moneyIcon);
    engine::Button* use = UIFactory::CreateButton("BtnUse", go, {0, -150}, {270, 100}, Color::FromRgb(0x2F8CEB), "", 34);
    core::UIBase::SkinButton(use, "Res/Common/blue_button_bg");
    // The caption of the use button is kept apart from the button so that its text can be changed
    // later.
    if (engine::GameObject* cap = use->gameObject()->Find("Text")) row->_txtBtnUse = cap->GetComponent<engine::Text>();
    use->gameObject()->SetActive(false);
    row->_btnUse = use;
    engine::GameObject* status = UIFactory::CreateRect("Status", go, {0, -150}, {280, 100});
    row->_txtLeftTimeTitle = Label("LeftTimeTitle", status, {0, 26}, {280, 40}, 26);
    row->_progressBar = core::UIProgressBar::Create("Progress", status, {0, -20}, {260, 36}, Color::FromRgb(0x3DBE4A));
    status->SetActive(false);
    row->_containerStatus = status;
    return go;
}

// ---- talent-point row -----------------------------------------------------------------

engine::GameObject* PreSkillPointCounter::BuildTemplate(engine::GameObject* parent) {
    // One row offers the same item for two currencies: the upper button shows the cash price and
    // the lower one the coin price. The coin icon is kept in the row because SetTxtCost changes it
    // to match the coin.
    engine::GameObject* go = UIFactory::CreateRect("preShopSkillPointCounter", parent, {0, 0}, {320, 520});
    auto* row = go->AddComponent<PreSkillPointCounter>();
    row->itemType = ShopItemType::ItemSkillPoint;
    Picture("BG", go, {0, 0}, {320, 520}, "Res/Shop/shop_cell_skill_bg", Color::FromRgb(0x2C3E63));
    row->_imgSkillIcon = Picture("SkillIcon", go, {0, 160}, {140, 140});
    row->_imgAvatar = Picture("Icon", go, {-104, 212}, {64, 64});
    row->_imgAvatar.Get()->gameObject()->SetActive(false);  // the branch icon stands for the reward
    row->_txtNumber = Label("Number", go, {0, 60}, {300, 60}, 44, TextAnchor::MiddleCenter, Color::FromRgb(0xFFD54A), true);
    row->_txtSkillNumber = Label("Owned", go, {0, 10}, {300, 40}, 26, TextAnchor::MiddleCenter, Color::FromRgb(0xD8C8FF));
    row->_btnCashBuy = PriceButton("BtnCashBuy", go, {0, -70}, {270, 100}, "Res/Common/button_cash_buy", "Res/Common/cash",
                                   row->_txtCash);
    row->_btnCoinBuy = PriceButton("BtnCoinBuy", go, {0, -190}, {270, 100}, "Res/Common/button_coin_buy",
                                   "Res/Common/coin_1", row->_txtCoin, &row->_imgCoinIcon);
    // The hint tips point at the coin price of the talent-point pack's row.
    core::ViewGuideScript::Attach(row->_btnCoinBuy.Get(), core::ViewGuideScript::LinkType::SkillPointCounter, row);
    return go;
}

// The text map is filled here as well as on binding, since either may come first. The flag then
// keeps each button at one handler if Start runs again.
void PreSkillPointCounter::Start() {
    PreItemCounterBase::Start();
    IninTxtDics();
    if (!m_bBound) {
        m_bBound = true;
        if (engine::Button* b = _btnCashBuy.Get()) b->eventOnClick.Subscribe([this] { OnClickBuyCash(); }, this);
        if (engine::Button* b = _btnCoinBuy.Get()) b->eventOnClick.Subscribe([this] { OnClickBuyCoin(); }, this);
    }
}

// The record belongs to the player's model and can outlive the row, so the row's handler must be
// removed from it. LiveRecord leaves out a record that a reload has replaced, whose pointer must
// not be touched.
void PreSkillPointCounter::OnDestroy() {
    if (core::MallItemInfo* live = shop::LiveRecord(m_nMallItemId, _mallItemInfo))
        live->BuyCountUpdateEvent.UnsubscribeOwner(this);
}

void PreSkillPointCounter::SetMallItemInfo(core::MallItemInfo* record) {
    // This has to run before the base class takes the new record, because the lookup needs the old
    // pointer together with the old id. Without it, the row would keep its handler on a record it
    // no longer shows.
    if (_mallItemInfo && _mallItemInfo != record)
        if (core::MallItemInfo* live = shop::LiveRecord(m_nMallItemId, _mallItemInfo))
            live->BuyCountUpdateEvent.UnsubscribeOwner(this);
    PreItemCounterBase::SetMallItemInfo(record);
    if (!record) return;
    // One handler per row and record: a row bound again replaces its own.
    record->BuyCountUpdateEvent.UnsubscribeOwner(this);
    record->BuyCountUpdateEvent.Subscribe(
        [](core::MallItemInfo&, const core::MallItemInfo::EventData&) {
            // The handler captures nothing from the row and looks up the shop window when the
            // event fires, so a closed window simply means no refresh. The row pointer given to
            // Subscribe is the owner key that UnsubscribeOwner uses.
            auto* mgr = core::UIManager::GetInstance();
            if (auto* shopWindow = mgr ? mgr->GetUI<UIShopMallMain>(core::eUIId::shoppinmall_main) : nullptr)
                shopWindow->UpdateSkillItemsInfo();
        },
        this);
    IninTxtDics();
    // Rebuilt on each binding so that no currency of the former item stays behind a button. Cash
    // goes to the cash button and any other id to the coin button; if the list holds several
    // coins, the last one is what the coin button charges.
    _btnDic.clear();
    for (const auto& [id, price] : record->GetPrice())
        _btnDic[id == core::ID_DEFINE::CASH ? SkillButtonType::CASH : SkillButtonType::COIN] = id;
}

void PreSkillPointCounter::IninTxtDics() {
    // Filled once and then kept. The three coin ids share the single coin caption, so a price in
    // any of them is written to the same place.
    if (!_txtDics.empty()) return;
    _txtDics[core::ID_DEFINE::CASH] = _txtCash;
    for (int c : {core::ID_DEFINE::COINS_1, core::ID_DEFINE::COINS_2, core::ID_DEFINE::COINS_3}) _txtDics[c] = _txtCoin;
}

void PreSkillPointCounter::SetTxtCost(const std::vector<std::pair<int, double>>& cost) {
    IninTxtDics();
    for (const auto& [c, price] : cost) {
        // Cash is shown as a plain number and needs no icon change, while coins take the shortened
        // money format and their planet's icon below.
        if (c == core::ID_DEFINE::CASH) {
            SetText(_txtCash, shop::PlainDecimal(price));
            continue;
        }
        // Takes the hundreds digit of the currency id: for an id of 1203 this is 12 - 1 * 10 = 2.
        int planet = c / 100 - (c / 1000) * 10;
        if (engine::Image* img = _imgCoinIcon.Get())
            if (auto* rm = core::ResourceManager::GetInstance()) img->SetSprite(rm->GetCoinSpriteByPlanetId(planet, false));
        // A currency that is not in the map leaves the caption unchanged.
        auto it = _txtDics.find(c);
        if (it != _txtDics.end()) SetText(it->second, core::OrbelMath::GetFormatMoney(price, false));
    }
}

// Refreshes the prices, the owned points and the icon from the bound record, and leaves all three
// alone when the item has no reward. The first reward decides the branch.
void PreSkillPointCounter::UpdateSkillInfo() {
    core::MallItemInfo* record = _mallItemInfo;
    const core::MallItemCfg* cfg = record ? record->GetConfigure() : nullptr;
    if (!cfg || cfg->reward.empty()) return;
    SetTxtCost(record->GetPrice());
    const core::ItemCfg* row = ItemRow(cfg->reward.front().id);
    // The subType of the reward item is the branch, with 1 standing in for an unknown item.
    // Branches count from 1 and icon files from 0, so branch 1 loads "Common/skill0".
    int branch = row ? row->subType : 1;
    progression::ScienceTree* tree = progression::ScienceTree::GetInstance();
    // Before a ScienceTree exists the row shows 0 owned points.
    SetSkillPointsNum(tree ? tree->GetTalentPoint(branch) : 0);
    SetSkillIcon(core::ResourceManager::GetSpriteByPathName("Common/skill" + std::to_string(branch - 1)));
}

void PreSkillPointCounter::OnClickBuyCash() {
    // The map gives the currency id to charge. If the price list had no cash entry, nothing is
    // found and the tap does nothing; the coin button works the same way.
    auto it = _btnDic.find(SkillButtonType::CASH);
    if (it != _btnDic.end()) ShopBuy(_mallItemInfo, it->second);
}

void PreSkillPointCounter::OnClickBuyCoin() {
    auto it = _btnDic.find(SkillButtonType::COIN);
    if (it != _btnDic.end()) ShopBuy(_mallItemInfo, it->second);
}

void PreSkillPointCounter::SetTxtNumber(const std::string& s) { SetText(_txtNumber, s); }
void PreSkillPointCounter::SetTxtCash(const std::string& s) { SetText(_txtCash, s); }
void PreSkillPointCounter::SetTexCoin(const std::string& s) { SetText(_txtCoin, s); }
void PreSkillPointCounter::SetSkillIcon(engine::SpritePtr sprite) {
    if (engine::Image* img = _imgSkillIcon.Get()) {
        img->SetSprite(std::move(sprite));
        img->m_color = Color::White();
    }
}
void PreSkillPointCounter::SetSkillPointsNum(int n) {
    // The count is passed as the argument of configured text 11044, so the wording around the
    // number lives in the configuration.
    SetText(_txtSkillNumber, core::Configures::GetInfo(11044, std::to_string(n)));
}

int PreSkillPointCounter::GetPlanetIdByItemId(int nItemId) {
    const core::ItemCfg* row = ItemRow(nItemId);
    // Reads the same subType column that UpdateSkillInfo takes as the branch, but an unknown item
    // gives 0 here and not 1.
    return row ? row->subType : 0;
}

// ---- recharge row -----------------------------------------------------------------------

engine::GameObject* PreRechargeCashCounter::BuildTemplate(engine::GameObject* parent) {
    // The whole cell is the button, and the icon, labels and price plate are its children. They
    // are built with raycasts off, so a tap on any of them goes to the button.
    engine::GameObject* go = UIFactory::CreateRect("preRechargeCashCounter", parent, {0, 0}, {320, 440});
    auto* row = go->AddComponent<PreRechargeCashCounter>();
    row->itemType = ShopItemType::ItemSkillPoint;  // recharge rows share the talent-point kind
    engine::Button* b = UIFactory::CreateButton("BtnRecharge", go, {0, 0}, {320, 440}, Color::FromRgb(0x2C3E63), "", 30);
    core::UIBase::SkinButton(b, "Res/Shop/shop_cell_cash_bg");
    b->m_fPressedScale = 1.04f;
    // The button's built-in caption is switched off because the amount and the price have labels
    // of their own.
    if (engine::GameObject* cap = b->gameObject()->Find("Text")) cap->SetActive(false);
    row->_btnBuy = b;
    row->_imgAvatar = Picture("Icon", b->gameObject(), {0, 100}, {128, 128});
    row->_txtNumber = Label("Number", b->gameObject(), {0, -30}, {300, 70}, 34, TextAnchor::MiddleCenter,
                            Color::FromRgb(0xFFF6E0), true);
    engine::Image* plate = Picture("PricePlate", b->gameObject(), {0, -150}, {270, 96}, "Res/Shop/shop_price_plate",
                                   Color::FromRgb(0x16223A));
    row->_txtMoney = Label("Money", plate->gameObject(), {0, 0}, {260, 90}, 32, TextAnchor::MiddleCenter, Color::White(), true);
    return go;
}

void PreRechargeCashCounter::Start() {
    PreItemCounterBase::Start();
    // As in the other rows, the flag keeps a repeated Start from adding a second purchase handler.
    if (!m_bBound) {
        m_bBound = true;
        if (engine::Button* b = _btnBuy.Get()) b->eventOnClick.Subscribe([this] { OnClickButton(); }, this);
    }
}

void PreRechargeCashCounter::SetTxtNumber(const std::string& s) { SetText(_txtNumber, s); }
void PreRechargeCashCounter::SetTxtMoney(const std::string& s) { SetText(_txtMoney, s); }

void PreRechargeCashCounter::SetBuyable(bool bBuyable) {
    // Only the colour of the price tells the player that the item is unavailable; the button stays
    // connected and its taps still go to OnBuy.
    if (engine::Text* t = _txtMoney.Get()) t->m_color = bBuyable ? Color::White() : Color::FromRgb(0x9AA3B0);
}
// The -1 means that no in-game currency is chosen, as for the pack row.
void PreRechargeCashCounter::OnClickButton() { ShopBuy(_mallItemInfo, -1); }

// ---- pack popup reward row ----------------------------------------------------------------

engine::GameObject* PreShopSubMainItem::BuildTemplate(engine::GameObject* parent) {
    // Holds the looks of both kinds of popup row: a 240 high background for the first reward and
    // two 140 high stripes for the rest. All three start hidden until SetImagesAndText picks one.
    engine::GameObject* go = UIFactory::CreateRect("preShopSubMainItem", parent, {0, 0}, {900, 240});
    auto* row = go->AddComponent<PreShopSubMainItem>();
    engine::Image* bg = Picture("BG", go, {0, 0}, {900, 240}, "Res/Shop/sub_item_bg", Color::FromRgb(0x3A4F7A));
    bg->gameObject()->SetActive(false);
    row->_imgBG = bg;
    for (int i = 0; i < 2; ++i) {
        engine::Image* img = Picture("Item" + std::to_string(i), go, {0, 0}, {900, 140}, "Res/Shop/sub_item_" +
                                     std::to_string(i), Color::FromRgb(i ? 0x2C3E63 : 0x34496F));
        img->gameObject()->SetActive(false);
        row->_imgItems.push_back(img);
    }
    row->_imgIcon = Picture("Icon", go, {-340, 0}, {128, 128});
    // The inherited avatar reference points at the same picture, so code that works on the base
    // row reaches this icon too.
    row->_imgAvatar = row->_imgIcon;
    // The description and the count side by side with a gap between, the
    // count kept off the row's rounded edge.
    engine::Text* desc = Label("Desc", go, {30, 0}, {500, 120}, 36, TextAnchor::MiddleLeft, Color::White());
    desc->m_bWrap = true;
    row->_txtDesc = desc;
    row->_txtNumber = Label("Number", go, {350, 0}, {140, 80}, 40, TextAnchor::MiddleRight, Color::FromRgb(0xFFD54A), true);
    // The icons are drawn at their own size: the small rows' factor fits the
    // 128-pixel icons into their 140-pixel rows.
    row->fSmallIcon = 0.75f;
    return go;
}

// The index selects the layout: 0 is the large leading row, and higher numbers are the smaller
// striped rows. Call it once per new row, since it shows the chosen background without hiding one
// shown before.
void PreShopSubMainItem::SetImagesAndText(int nRewardId, int nNum, int nIndex) {
    const core::ItemCfg* r = ItemRow(nRewardId);
    engine::SpritePtr icon = core::ResourceManager::GetItemIconSpriteById(nRewardId);
    if (engine::Image* img = _imgIcon.Get()) {
        img->SetSprite(icon);
        img->m_color = Color::White();
    }
    // An item missing from the configuration gets an empty description, but its count is still
    // shown.
    SetText(_txtDesc, r ? r->desc : "");
    SetText(_txtNumber, "x" + core::OrbelMath::GetFormatMoney(nNum, false));
    float factor = fBigIcon;
    if (nIndex == 0) {
        if (engine::Image* bg = _imgBG.Get()) bg->gameObject()->SetActive(true);
    } else {
        for (const auto& t : {_txtDesc, _txtNumber})
            if (engine::Text* text = t.Get()) text->m_nFontSize = fontSize;
        if (_imgItems.size() == 2) {
            // Stripes alternate by index: 1 uses Item1, 2 uses Item0 and 3 uses Item1 again. The
            // size check above keeps this lookup within the list.
            engine::Image* img = _imgItems[nIndex % 2].Get();
            if (img) {
                img->gameObject()->SetActive(true);
                // The row object shrinks with its stripe, from 240 to 140 high, so that a layout
                // measuring the row sees the smaller height.
                if (auto* rt = gameObject()->GetComponent<engine::RectTransform>())
                    rt->SetSize(img->gameObject()->GetComponent<engine::RectTransform>()->Size());
            }
        }
        factor = fSmallIcon;
    }
    if (engine::Image* img = _imgIcon.Get())
        if (auto* rt = img->gameObject()->GetComponent<engine::RectTransform>()) {
            // The factor scales the sprite's own size, so a 128 by 128 icon in a striped row
            // becomes 96 by 96 at 0.75. Without a sprite the same 128 by 128 is assumed.
            engine::Vec2 n = Native(icon, {128, 128});
            rt->SetSize({n.x * factor, n.y * factor});
        }
}

// ---- groups -------------------------------------------------------------------------------

void PreGroupBase::Start() {
    // If ResetScale was already called before Start, the scale is left alone, so a scale set in
    // between is kept.
    if (!isResetScale) ResetScale();
}

void PreGroupBase::ResetScale() {
    gameObject()->GetTransform().SetLocalScale({1, 1, 1});
    isResetScale = true;
}

namespace {
// Walks the tree depth first and adds a row before the rows nested inside it, so the list follows
// child order. Activity is not tested, which means hidden rows are listed as well.
void CollectRows(engine::GameObject* go, std::vector<PreItemCounterBase*>& out) {
    for (int i = 0; i < go->ChildCount(); ++i) {
        engine::GameObject* c = go->Child(i);
        if (auto* row = c->GetComponent<PreItemCounterBase>()) out.push_back(row);
        CollectRows(c, out);
    }
}
}  // namespace

std::vector<PreItemCounterBase*> PreGroupBase::GetCounterList() const {
    // The list is built anew on each call and owns nothing; its pointers hold only as long as the
    // rows exist.
    std::vector<PreItemCounterBase*> out;
    CollectRows(Owner(), out);
    return out;
}

PreItemCounterBase* PreGroupBase::GetCounterOfIndex(int i) const {
    // Each call walks the whole group again, so a loop over many rows does better with one
    // GetCounterList. An index outside the list gives nullptr.
    std::vector<PreItemCounterBase*> rows = GetCounterList();
    return i >= 0 && i < (int)rows.size() ? rows[i] : nullptr;
}

void PreGroupBase::HiddenAll() {
    // Rows are hidden and not destroyed, so they stay in the list and keep their indexes for later
    // use.
    for (PreItemCounterBase* row : GetCounterList()) row->SetVisible(false);
}

engine::GameObject* PreVerticalGroup::BuildTemplate(engine::GameObject* parent) {
    engine::GameObject* go = UIFactory::CreateRect("preVerticalGroup", parent, {0, 0}, {1000, 100});
    auto* g = go->AddComponent<PreVerticalGroup>();
    g->groupType = ShopGroupType::GroupVertical;
    auto* layout = go->AddComponent<engine::VerticalLayoutGroup>();
    layout->m_fSpacing = 20;
    layout->m_padding.m_fBottom = 24;
    layout->m_eChildAlignment = TextAnchor::UpperCenter;
    // Rows keep the width of their own template and are not stretched to the group.
    layout->m_bChildForceExpandWidth = false;
    go->AddComponent<engine::ContentSizeFitter>();
    return go;
}

namespace {
engine::GameObject* BuildGrid(engine::GameObject* parent, const char* name, engine::Vec2 cell) {
    // Three 320 wide cells with two gaps of 20 fill the 1000 wide group exactly, so a wider cell
    // also needs a wider group or fewer columns. The starting height is that of a single row.
    engine::GameObject* go = UIFactory::CreateRect(name, parent, {0, 0}, {1000, cell.y});
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    grid->m_vCellSize = cell;
    grid->m_vSpacing = {20, 20};
    grid->m_eConstraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->m_nConstraintCount = 3;
    grid->m_eChildAlignment = TextAnchor::UpperLeft;
    go->AddComponent<engine::ContentSizeFitter>();
    return go;
}
}  // namespace

engine::GameObject* PreGridGroupNormal::BuildTemplate(engine::GameObject* parent) {
    // The cell size equals the 320 by 440 of the item and recharge templates; change them
    // together, or the rows no longer match their cells.
    engine::GameObject* go = BuildGrid(parent, "preGridGroupNormal", {320, 440});
    go->AddComponent<PreGridGroupNormal>()->groupType = ShopGroupType::GroupGridThree;
    return go;
}

engine::GameObject* PreGridGroupSkill::BuildTemplate(engine::GameObject* parent) {
    // The cells are 520 high to hold the talent-point row with its two price buttons, one above
    // the other.
    engine::GameObject* go = BuildGrid(parent, "preGridGroupSkill", {320, 520});
    go->AddComponent<PreGridGroupSkill>()->groupType = ShopGroupType::GroupGridThree;
    return go;
}

}  // namespace monetization

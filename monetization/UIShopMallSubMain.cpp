/*
 * Builds and drives two windows that stand between a buy click and the purchase. In both, the
 * template function lays out the widgets and keeps references to them, Start binds the buttons
 * once, and an opening stores the record, the currency and the step before it fills in the texts.
 * A press only runs the stored step; closing after a purchase comes from the record's
 * BuyCountUpdateEvent, so the windows never judge the result themselves. The popup also builds
 * reward rows at each opening and must destroy them at closing, while the confirm box has fixed
 * widgets that are simply rewritten. Both take their price from PriceText.
 */
#include "monetization/UIShopMallSubMain.h"

#include <cstdlib>

#include "core/config/Configures.h"
#include "core/model/MallInfo.h"
#include "core/services/IdDefine.h"
#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "monetization/MallController.h"
#include "monetization/ShopCommon.h"
#include "monetization/ShopRows.h"
#include "monetization/UIShopMallMain.h"

namespace monetization {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UIFactory;

using shop::Label;
using shop::SetText;

// Shows the picture at path on the image, keeping what it had when the file is missing.
void SetPicture(const engine::ObjectRef<engine::Image>& ref, const std::string& path) {
    engine::Image* img = ref.Get();
    if (!img || !engine::Resources::SpriteFileExists(path)) return;
    img->SetSprite(engine::Resources::LoadSprite(path));
    // The tint set in the template would colour the loaded picture. White shows it as drawn, and
    // Person, which is built fully transparent, would stay invisible without it.
    img->m_color = Color::White();
}

using shop::RectOf;


// The price a click in nCostId pays for the item, as the shop writes it.
std::string PriceText(core::MallItemInfo& item, int nCostId) {
    const core::MallItemCfg* cfg = item.GetConfigure();
    if (!cfg) return "";
    // An item with a store point shows the store's price whatever nCostId says; the currency only
    // matters for the items that get past this line.
    if (const core::IAPPointCfg* point = shop::PointOf(*cfg)) return shop::StorePriceText(*point);
    double price = shop::PriceIn(item.GetPrice(), nCostId);
    // A negative amount counts as no price in this currency and leaves the label empty; zero is
    // still written out as a price.
    if (price < 0) return "";
    return nCostId == core::ID_DEFINE::CASH ? shop::PlainDecimal(price) : core::OrbelMath::GetFormatMoney(price, false);
}

// The money picture of a currency: the cash gem, a planet's coin, none for the store.
engine::SpritePtr MoneyIcon(int nCostId) {
    if (nCostId == core::ID_DEFINE::CASH) return engine::Resources::LoadSprite("Res/Common/cash");
    if (core::ID_DEFINE::IsCoins(nCostId))
        if (auto* rm = core::ResourceManager::GetInstance())
            return rm->GetCoinSpriteByPlanetId(core::ID_DEFINE::PlanetOf(nCostId), false);
    // Reached for a currency that is neither cash nor a coin, such as -1 for the store, and also
    // for a coin while there is no ResourceManager. UpdateInfo hides the icon on null.
    return nullptr;
}

}  // namespace

// ============================================================ pack popup

void UIShopMallSubMain::RegisterTemplate() {
    // The template is filed under the path that the UIManager gives for this window id. A repeated
    // call finds the path taken and keeps the first registration.
    std::string path = core::UIManager::GetUiPrefabNameById(core::eUIId::shop_sub_main);
    if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, &UIShopMallSubMain::BuildTemplate);
}

// Lays out the tree and fills the window's references, with no behaviour attached: the clicks are
// bound in Start, and the pack's pictures, title and price arrive with updateMain.
engine::GameObject* UIShopMallSubMain::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIShopMallSubMain>("UI_ShoppinMall_SubMain", "UIShopMallSubMain", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    // The popup covers the shop: an opaque backdrop that takes every touch.
    engine::Image* back = CreateBackdrop(c, 1.0f);
    back->m_color = Color::FromRgb(0x101A2E);

    engine::GameObject* top = UIFactory::CreateRect("GroupTop", c, {0, -110}, {1080, 220}, {0.5f, 1}, {0.5f, 1});
    if (auto* rt = RectOf(top)) rt->SetPivot({0.5f, 1});
    w->_objGroupTop = top;
    engine::Image* bar = UIFactory::CreateImage("TitleBar", top, {0, 0}, {1080, 220}, Color::FromRgb(0xE8484A));
    bar->m_bRaycastTarget = true;
    w->_imgTitleBar = bar;
    w->_txtTitle = Label("Title", top, {0, 0}, {700, 110}, 62, TextAnchor::MiddleCenter, Color::White(), true);
    engine::Button* close = UIFactory::CreateButton("BtnClose", top, {450, 0}, {130, 130}, Color::FromRgb(0xC0392B), "X", 60);
    SkinButton(close, "Res/Common/btn_close");
    w->_btnClose = close;

    // The height of 1700 is only a starting value; MatchScreen replaces it with the space the
    // title bar leaves.
    engine::GameObject* main = UIFactory::CreateRect("GroupMain", c, {0, 0}, {1080, 1700}, {0.5f, 0}, {0.5f, 0});
    if (auto* rt = RectOf(main)) rt->SetPivot({0.5f, 0});
    w->_objGroupMain = main;
    // The pack's artwork above its contents.
    engine::GameObject* art = UIFactory::CreateRect("Art", main, {0, -220}, {1000, 380}, {0.5f, 1}, {0.5f, 1});
    engine::Image* bg = UIFactory::CreateImage("BG", art, {0, 0}, {1000, 380}, Color::FromRgb(0x3A4F7A));
    bg->m_bRaycastTarget = false;
    w->_imgBG = bg;
    engine::Image* person = UIFactory::CreateImage("Person", art, {-330, 0}, {300, 300}, Color::Clear());
    person->m_bRaycastTarget = false;
    w->_imgPerson = person;

    engine::GameObject* list = UIFactory::CreateRect("GroupList", main, {0, -440}, {940, 900}, {0.5f, 1}, {0.5f, 1});
    if (auto* rt = RectOf(list)) rt->SetPivot({0.5f, 1});
    w->_objGroupList = list;
    // A pattern for the reward list, not the list itself. Start switches it off and InitListItems
    // clones it for each opening, so the pattern never receives rows.
    engine::GameObject* tpl = UIFactory::CreateRect("ContentList", list, {0, 0}, {940, 900}, {0.5f, 1}, {0.5f, 1});
    if (auto* rt = RectOf(tpl)) rt->SetPivot({0.5f, 1});
    auto* layout = tpl->AddComponent<engine::VerticalLayoutGroup>();
    layout->m_fSpacing = 8;
    layout->m_eChildAlignment = TextAnchor::UpperCenter;
    layout->m_bChildForceExpandWidth = false;
    w->_objContentList = tpl;

    engine::Button* buy = UIFactory::CreateButton("BtnBuy", main, {0, 0}, {560, 160}, Color::FromRgb(0x3DBE4A), "", 56);
    if (auto* rt = RectOf(buy->gameObject())) {
        // Anchored to the group's bottom edge, so the button keeps its distance from there when
        // MatchScreen changes the group's height.
        rt->SetAnchors({0.5f, 0}, {0.5f, 0});
        rt->SetAnchoredPosition({0, 190});
    }
    SkinButton(buy, "Res/Common/green_button_bg");
    buy->m_fPressedScale = 1.05f;
    // The caption is created empty and looked up by its child name; updateMain later writes the
    // price into it through _txtButton.
    if (engine::GameObject* cap = buy->gameObject()->Find("Text")) {
        auto* t = cap->GetComponent<engine::Text>();
        t->m_bBold = true;
        w->_txtButton = t;
    }
    w->_containerButton = buy;
    return w->gameObject();
}

// The first window to wake holds the instance slot; a later one leaves it alone, and OnDestroy
// clears it only for its holder.
void UIShopMallSubMain::Awake() {
    if (!s_Instance) s_Instance = this;
}

// The event handler captures this window, so it has to come off the record before the window is
// gone.
void UIShopMallSubMain::OnDestroy() {
    Unfollow();
    if (s_Instance == this) s_Instance = nullptr;
}

void UIShopMallSubMain::Start() {
    UIBase::Start();
    if (engine::GameObject* tpl = _objContentList.Get()) tpl->SetActive(false);
    MatchScreen();
    // Guards against a second subscription, which would run the step twice per press. One binding
    // is enough for all openings because OnBuy reads _callback at the moment of the press.
    if (!m_bBound) {
        m_bBound = true;
        if (engine::Button* b = _containerButton.Get()) b->eventOnClick.Subscribe([this] { OnBuy(); }, this);
        if (engine::Button* b = _btnClose.Get()) b->eventOnClick.Subscribe([this] { CloseMain(); }, this);
    }
}

// Runs its body once. The group's height is the matched design height less the title bar: with
// 1920 and a bar of 220 it becomes 1700, with 2400 it becomes 2180. The bar is measured after
// MatchScreenTop has placed it, and a missing bar counts as 0.
void UIShopMallSubMain::MatchScreen() {
    if (_isMatched) return;
    _isMatched = true;
    MatchScreenTop(_objGroupTop.Get(), 0);
    MatchScreenBottom(_objGroupMain.Get(), 0);
    engine::RectTransform* top = RectOf(_objGroupTop.Get());
    if (engine::RectTransform* main = RectOf(_objGroupMain.Get()))
        main->SetSize({ScreenDesignWidth, GetDesignMatchHeight() - (top ? top->Size().y : 0)});
}

// The remembered pointer may have outlived its record, so it is not dereferenced here: LiveRecord
// is asked with the id and the pointer, and the event is touched only if a record comes back.
// Clearing the pointer makes a second call do nothing.
void UIShopMallSubMain::Unfollow() {
    if (m_pFollowed)
        if (core::MallItemInfo* live = shop::LiveRecord(m_nFollowedId, m_pFollowed))
            live->BuyCountUpdateEvent.UnsubscribeOwner(this);
    m_pFollowed = nullptr;
}

// A null record leaves whatever is showing untouched. Otherwise the old content is cleared first,
// then the record is stored, and only then are the rows, texts and button built, since all three
// read _mallItemInfo.
void UIShopMallSubMain::OpenMain(core::MallItemInfo* itemInfo, int nCostId, Step cbAction) {
    if (!itemInfo) return;
    if (_mallItemInfo) CloseMain();  // a popup opened over itself shows the new pack alone
    _callback = std::move(cbAction);
    m_nCostId = nCostId;
    SetVisible(true, false);
    SetAsLastSibling();
    _mallItemInfo = itemInfo;
    // One handler on the shown pack's event: the purchase closes the popup.
    Unfollow();
    // The id is copied now because Unfollow needs it later, when the record itself may no longer
    // be there to ask.
    m_pFollowed = itemInfo;
    m_nFollowedId = itemInfo->GetId();
    // The last argument marks this window as the handler's owner; UnsubscribeOwner finds the
    // handler by it.
    itemInfo->BuyCountUpdateEvent.Subscribe(
        [this](core::MallItemInfo&, const core::MallItemInfo::EventData&) { OnBuySuccess(); }, this);
    InitListItems();
    updateMain();
    HiddenBuyButton();
}

// Builds a fresh list for the current pack and expects the previous clone and rows to be gone
// already, which CloseMain sees to. Without a configuration nothing is built and the popup has no
// rows.
void UIShopMallSubMain::InitListItems() {
    engine::GameObject* tpl = _objContentList.Get();
    engine::GameObject* list = _objGroupList.Get();
    const core::MallItemCfg* cfg = _mallItemInfo ? _mallItemInfo->GetConfigure() : nullptr;
    if (!tpl || !list || !cfg) return;
    engine::GameObject* clone = tpl->Clone(list);
    clone->SetName("ContentListClone");
    clone->SetAsFirstSibling();
    clone->GetTransform().SetLocalScale({1, 1, 1});
    // The pattern has been inactive since Start, so its clone has to be switched on explicitly.
    clone->SetActive(true);
    _cloneContentList = clone;
    // A store pack lists its store point's rewards; a pack sold for game
    // currency has no point and lists its own rewards.
    std::vector<std::pair<int, int>> rewards;
    if (const core::IAPPointCfg* point = shop::PointOf(*cfg))
        for (const core::IAPRewardCfg& r : point->rewards) rewards.emplace_back(r.rewardId, r.num);
    else
        for (const core::MallRewardCfg& r : cfg->reward) rewards.emplace_back(r.id, r.count);
    // A row whose template cannot be made is skipped, but i still advances: if the first of three
    // fails, the other two are filled with indexes 1 and 2, matching their places in the rewards.
    for (int i = 0; i < (int)rewards.size(); ++i) {
        auto* row = ShopTemplates::NewOf<PreShopSubMainItem>("preShopSubMainItem");
        if (!row) continue;
        row->gameObject()->SetName("Reward_" + std::to_string(rewards[i].first));
        row->SetImagesAndText(rewards[i].first, rewards[i].second, i);
        row->gameObject()->SetParent(clone, false);
        // Kept so that CloseMain can destroy the rows one by one.
        m_lstRows.push_back(row);
    }
}

void UIShopMallSubMain::updateMain() {
    const core::MallItemCfg* cfg = _mallItemInfo ? _mallItemInfo->GetConfigure() : nullptr;
    if (!cfg) return;
    // The id picks the artwork files: pack 12 looks for shop_bg_12, shop_bg_person_12 and
    // shop_title_12.
    std::string id = std::to_string(cfg->id);
    SetPicture(_imgBG, "Res/Shop/shop_bg_" + id);
    SetPicture(_imgPerson, "Res/Shop/shop_bg_person_" + id);
    SetPicture(_imgTitleBar, "Res/Shop/shop_title_" + id);
    // The configured title is a text id written as a string, hence the conversion before the
    // lookup.
    SetText(_txtTitle, core::Configures::GetInfo(std::atoi(cfg->title.c_str())));
    // The price the press pays: the store's ("not available" where there is
    // none), or the pack's game-currency price.
    SetText(_txtButton, PriceText(*_mallItemInfo, m_nCostId));
    // The condition groups as (no store point, or store available). Grey is therefore left for a
    // store pack while the store is unavailable; a pack sold for game currency is green
    // regardless. OnBuy does not look at this, so a press on the grey button still runs the step.
    SkinButton(_containerButton.Get(),
               !shop::PointOf(*cfg) || shop::StoreAvailable() ? "Res/Common/green_button_bg" : "Res/Common/btn_gray");
}

// Works both ways despite its name: the button is shown again for a pack that is not Disabled,
// which matters because the window is reused between packs.
void UIShopMallSubMain::HiddenBuyButton() {
    bool show = _mallItemInfo && _mallItemInfo->GetState() != core::MallItemState::Disabled;
    if (engine::Button* b = _containerButton.Get()) b->gameObject()->SetActive(show);
}

// Leaves the popup open and keeps the step, so the player can press again if no purchase followed.
void UIShopMallSubMain::OnBuy() {
    if (_callback) _callback();
}

// The popup drops its rows and its record before the shop is told to reopen. With no UIManager or
// no shop window, only the popup closes.
void UIShopMallSubMain::OnBuySuccess() {
    CloseMain();
    auto* mgr = core::UIManager::GetInstance();
    if (auto* shopWindow = mgr ? mgr->GetUI<UIShopMallMain>(core::eUIId::shoppinmall_main) : nullptr)
        shopWindow->ReOpenMain(core::ShopSeam::GROUP_DEFAULT);
}

// Rows are detached before they are destroyed, so destroying the clone afterwards does not reach
// them a second time. With nothing open the lists and pointers are already empty and the call
// merely hides the window. The step is not cleared; the next opening overwrites it.
void UIShopMallSubMain::CloseMain() {
    SetVisible(false, false);
    for (auto& ref : m_lstRows)
        if (PreShopSubMainItem* row = ref.Get()) {
            row->gameObject()->SetParent(nullptr, false);
            engine::GameObject::Destroy(row->gameObject());
        }
    if (engine::GameObject* clone = _cloneContentList.Get()) engine::GameObject::Destroy(clone);
    _cloneContentList = nullptr;
    m_lstRows.clear();
    Unfollow();
    _mallItemInfo = nullptr;
}

// ============================================================ confirm box

void UIShopConfirm::RegisterTemplate() {
    std::string path = core::UIManager::GetUiPrefabNameById(core::eUIId::shop_confirm);
    if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, &UIShopConfirm::BuildTemplate);
}

engine::GameObject* UIShopConfirm::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIShopConfirm>("UI_Shop_Confirm", "UIShopConfirm", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    CreateBackdrop(c, 0.6f);
    engine::GameObject* panel = CreatePanel("Panel", c, 880, 1000)->gameObject();
    w->_txtTitle = Label("Title", panel, {0, 400}, {700, 110}, 58, TextAnchor::MiddleCenter, Color::FromRgb(0xFFF6E0), true);
    engine::Button* close = UIFactory::CreateButton("BtnClose", panel, {370, 430}, {110, 110}, Color::FromRgb(0xC0392B), "X", 50);
    SkinButton(close, "Res/Common/btn_close");
    w->_btnClose = close;
    engine::Image* halo = UIFactory::CreateImage("IconBack", panel, {0, 200}, {230, 230}, Color(1, 1, 1, 0.08f));
    halo->m_bRaycastTarget = false;
    // Without the halo picture the square stays a faint white patch at 8 percent opacity; with it,
    // full white lets the picture show unchanged.
    if (engine::Resources::SpriteFileExists("Res/Shop/shop_icon_halo")) {
        halo->SetSprite(engine::Resources::LoadSprite("Res/Shop/shop_icon_halo"));
        halo->m_color = Color::White();
    }
    engine::Image* icon = UIFactory::CreateImage("Icon", panel, {0, 200}, {128, 128}, Color::White());
    icon->m_bRaycastTarget = false;
    w->_imgIcon = icon;
    engine::Text* desc = Label("Desc", panel, {0, 10}, {760, 150}, 38);
    desc->m_bWrap = true;
    w->_txtDesc = desc;
    // One strip holds caption, money icon and price. Centred at -170, -20 and 140 with widths 200,
    // 76 and 240, they span -270 to -70, -58 to 18 and 20 to 260, inside the strip's -280 to 280.
    // A wider part would run into its neighbour.
    engine::Image* costBack = UIFactory::CreateImage("CostBack", panel, {0, -140}, {560, 100}, Color(0, 0, 0, 0.3f));
    costBack->m_bRaycastTarget = false;
    w->_txtTips = Label("Tips", panel, {-170, -140}, {200, 90}, 38, TextAnchor::MiddleRight, Color::FromRgb(0xBFE6FF));
    engine::Image* money = UIFactory::CreateImage("CostIcon", panel, {-20, -140}, {76, 76}, Color::White());
    money->m_bRaycastTarget = false;
    w->_imgCostIcon = money;
    w->_txtCost = Label("Cost", panel, {140, -140}, {240, 90}, 46, TextAnchor::MiddleLeft, Color::FromRgb(0x7FF0C8), true);
    engine::Button* ok = UIFactory::CreateButton("BtnConfirm", panel, {0, -340}, {480, 150}, Color::FromRgb(0x3DBE4A), "", 54);
    SkinButton(ok, "Res/Common/green_button_bg");
    ok->m_fPressedScale = 1.05f;
    if (engine::GameObject* cap = ok->gameObject()->Find("Text")) {
        auto* t = cap->GetComponent<engine::Text>();
        t->m_bBold = true;
        w->_txtButton = t;
    }
    w->_btnConfirm = ok;
    return w->gameObject();
}

void UIShopConfirm::Awake() {
    if (!s_Instance) s_Instance = this;
}

void UIShopConfirm::OnDestroy() {
    Unfollow();
    if (s_Instance == this) s_Instance = nullptr;
}

void UIShopConfirm::Start() {
    UIBase::Start();
    if (!m_bBound) {
        m_bBound = true;
        if (engine::Button* b = _btnConfirm.Get()) b->eventOnClick.Subscribe([this] { OnClickedConfirm(); }, this);
        if (engine::Button* b = _btnClose.Get()) b->eventOnClick.Subscribe([this] { CloseBox(); }, this);
    }
}

// Same rule as in the popup: the record is reached through LiveRecord, not through the stored
// pointer.
void UIShopConfirm::Unfollow() {
    if (m_pFollowed)
        if (core::MallItemInfo* live = shop::LiveRecord(m_nFollowedId, m_pFollowed))
            live->BuyCountUpdateEvent.UnsubscribeOwner(this);
    m_pFollowed = nullptr;
}

// Can be called while the box already shows another item: Unfollow drops the old record's handler,
// and UpdateInfo rewrites the fixed widgets, so no closing is needed in between. A null record
// changes nothing.
void UIShopConfirm::OpenBox(core::MallItemInfo* mallItemInfo, int nCostId, Step cb) {
    if (!mallItemInfo) return;
    _mallItemInfo = mallItemInfo;
    m_nCostId = nCostId;
    _ClickOkCb = std::move(cb);
    Unfollow();
    m_pFollowed = mallItemInfo;
    m_nFollowedId = mallItemInfo->GetId();
    // Once the purchase is recorded the box lets go of the record and hides. Unlike the popup, it
    // does not ask the shop window to reopen.
    mallItemInfo->BuyCountUpdateEvent.Subscribe(
        [this](core::MallItemInfo&, const core::MallItemInfo::EventData&) {
            Unfollow();
            _mallItemInfo = nullptr;
            SetVisible(false, false);
        },
        this);
    SetVisible(true, false);
    SetAsLastSibling();
    UpdateInfo();
}

std::string UIShopConfirm::CostText() const { return _mallItemInfo ? PriceText(*_mallItemInfo, m_nCostId) : ""; }

// Icon and description come from the item's main reward, not from the shop item itself. Needs the
// record and currency set by OpenBox, and leaves the old contents if the record has no
// configuration.
void UIShopConfirm::UpdateInfo() {
    const core::MallItemCfg* cfg = _mallItemInfo ? _mallItemInfo->GetConfigure() : nullptr;
    if (!cfg) return;
    int rewardId = shop::MainRewardId(*cfg);
    const core::ItemCfg* r = core::Configures::item.Find(rewardId);
    SetText(_txtTitle, core::Configures::GetInfo(10119));
    SetText(_txtButton, core::Configures::GetInfo(10069));
    SetText(_txtTips, core::Configures::GetInfo(10007));
    // The price this confirmation pays (a cash price never grows, a coin price does).
    SetText(_txtCost, CostText());
    if (engine::Image* money = _imgCostIcon.Get()) {
        // A store price carries its own currency, so an item with a payID gets no money picture.
        engine::SpritePtr s = cfg->payID > 0 ? nullptr : MoneyIcon(m_nCostId);
        money->gameObject()->SetActive(s != nullptr);
        money->SetSprite(s);
    }
    // A reward id missing from the item table clears the text, so the previous item's description
    // does not linger.
    SetText(_txtDesc, r ? r->desc : "");
    if (engine::Image* icon = _imgIcon.Get()) {
        icon->SetSprite(core::ResourceManager::GetItemIconSpriteById(rewardId));
        // Has to follow SetSprite, because the size is taken from the sprite; it replaces the
        // template's 128 by 128.
        icon->SetNativeSize();
    }
}

void UIShopConfirm::OnClickedConfirm() {
    if (_ClickOkCb) _ClickOkCb();
}

// Closes without running the step, which is how the player backs out. The handler goes too, so a
// later purchase of the item no longer reaches this box.
void UIShopConfirm::CloseBox() {
    Unfollow();
    _mallItemInfo = nullptr;
    SetVisible(false, false);
}

}  // namespace monetization

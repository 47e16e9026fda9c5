/*
 * Shows the player's items in a scrolling window, running ones above and unused ones below, and
 * passes taps on to the item system and the shop. The templates of the window and of its two kinds
 * of row have to be registered before they can be instantiated. UpdateList is the centre: opening
 * the bag and each list change reported by ItemSystem discard the rows and build them anew, while
 * MainLoop only refreshes the times of running rows. Each rebuild also arms a few frames of forced
 * layout in Update. Opening and closing belong together, as they switch the advertising banner off
 * and on.
 */
#include "progression/UIItemBagMain.h"

#include <algorithm>

#include "core/services/AudioManager.h"
#include "core/config/Configures.h"
#include "core/seams/AdsSeam.h"
#include "core/seams/ShopSeam.h"
#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "core/ui/UIHud.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "progression/ItemSystem.h"
#include "progression/PreItemCounter.h"
#include "progression/UIKit.h"

namespace progression {

using namespace uikit;

namespace {

// A section title of the list.
engine::GameObject* SectionTitle(const std::string& name, engine::GameObject* parent, engine::ObjectRef<engine::Text>& text) {
    engine::GameObject* go = UIFactory::CreateRect(name, parent, {0, 0}, {1000, 80});
    // The list's layout group arranges children by their preferred size, and the layout element
    // supplies one for this otherwise plain rectangle.
    auto* le = go->AddComponent<engine::LayoutElement>();
    le->m_fPreferredWidth = 1000;
    le->m_fPreferredHeight = 80;
    text = Label("Text", go, {0, 0}, {1000, 80}, 44, TextAnchor::MiddleLeft, Color::FromRgb(0xFFE27A), true);
    return go;
}

// A column of rows that grows with them.
engine::GameObject* Column(const std::string& name, engine::GameObject* parent) {
    // The height of 10 is only a start value; the size fitter replaces it once the rows are laid
    // out.
    engine::GameObject* go = UIFactory::CreateRect(name, parent, {0, 0}, {1000, 10});
    auto* layout = go->AddComponent<engine::VerticalLayoutGroup>();
    layout->m_fSpacing = 14;
    layout->m_eChildAlignment = TextAnchor::UpperCenter;
    layout->m_bChildForceExpandWidth = false;
    go->AddComponent<engine::ContentSizeFitter>();
    return go;
}

}  // namespace

// Null while no bag window is alive, so callers have to check the result.
UIItemBagMain* UIItemBagMain::GetInstance() { return s_Instance; }

void UIItemBagMain::RegisterTemplates() {
    // Paths that already have a template are skipped, so calling this again changes nothing.
    auto reg = [](const std::string& path, engine::Resources::TemplateBuilder fn) {
        if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(fn));
    };
    reg(core::UIManager::GetUiPrefabNameById(core::eUIId::itembag_main), &UIItemBagMain::BuildTemplate);
    reg(PreShopItemCounter::TEMPLATE_PATH, &PreShopItemCounter::BuildTemplate);
    reg(PreUsedItemCounter::TEMPLATE_PATH, &PreUsedItemCounter::BuildTemplate);
}

engine::GameObject* UIItemBagMain::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIItemBagMain>("UI_ItemBag_Main", "UIItemBagMain", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    CreateBackdrop(c, 0.88f);
    engine::GameObject* top = TopGroup("GroupTop", c, 220);
    w->_objGroupTop = top;
    engine::Image* topBg = UIFactory::CreateImage("Back", top, {0, 0}, {1080, 220}, Color::FromRgb(0x16263F));
    topBg->m_bRaycastTarget = true;
    w->_txtTitle = Label("Title", top, {0, 0}, {700, 100}, 62, TextAnchor::MiddleCenter, Color::White(), true);
    w->_btnClose = CloseButton(top, {460, 0});

    // The list between the top bar and the shop hint at the bottom.
    constexpr float kBottom = 250;
    // The list gets what the two bars leave: 1920 - 220 - 250 = 1450 in height, starting 250 above
    // the bottom edge. Changing a bar's height means changing it here as well.
    engine::GameObject* area = BottomGroup("GroupScrollView", c, 1080, 1920 - 220 - kBottom, kBottom);
    w->_objGroupScrollView = area;
    engine::ScrollRect* sr = UIFactory::CreateScrollView("ScrollView", area, {0, 0}, {1080, 1920 - 220 - kBottom}, true);
    if (auto* rt = sr->gameObject()->GetComponent<engine::RectTransform>()) rt->Stretch();
    w->_scrollRect = sr;
    w->_objScrollView = sr->gameObject();
    engine::RectTransform* content = sr->Content();
    w->_objContent = content->Owner();
    auto* layout = content->Owner()->AddComponent<engine::VerticalLayoutGroup>();
    layout->m_fSpacing = 14;
    layout->m_padding.m_fTop = 20;
    layout->m_padding.m_fBottom = 40;
    layout->m_eChildAlignment = TextAnchor::UpperCenter;
    layout->m_bChildForceExpandWidth = false;
    content->Owner()->AddComponent<engine::ContentSizeFitter>();
    // The layout group stacks the children in the order they are created: running title, running
    // rows, the text for no running items, unused title, unused rows. Moving one of these blocks
    // moves it on screen.
    SectionTitle("TitleUsing", content->Owner(), w->_txtTitleUsing);
    w->_objContentWorking = Column("ContentWorking", content->Owner());
    engine::GameObject* none = UIFactory::CreateRect("NoneWorking", content->Owner(), {0, 0}, {1000, 110});
    auto* le = none->AddComponent<engine::LayoutElement>();
    le->m_fPreferredWidth = 1000;
    le->m_fPreferredHeight = 110;
    w->_txtNoneWokdingDesc = Label("Text", none, {0, 0}, {1000, 110}, 36, TextAnchor::MiddleCenter, Color(1, 1, 1, 0.7f));
    // Both references name the same label. Start writes the text through _txtDesc, and UpdateList
    // shows or hides it through the other one.
    w->_txtDesc = w->_txtNoneWokdingDesc;
    SectionTitle("TitleNotUsing", content->Owner(), w->_txtTitleNotUsing);
    w->_objContentIdle = Column("ContentIdle", content->Owner());

    engine::GameObject* bottom = BottomGroup("GroupBottom", c, 1080, kBottom);
    engine::Image* bottomBg = UIFactory::CreateImage("Back", bottom, {0, 0}, {1080, kBottom}, Color::FromRgb(0x16263F));
    bottomBg->m_bRaycastTarget = true;
    w->_txtItemDesc = Label("ItemDesc", bottom, {-170, 0}, {640, 120}, 36, TextAnchor::MiddleLeft);
    engine::Button* shop = SkinnedButton("BtnOpenShop", bottom, {330, 0}, {320, 120}, Color::FromRgb(0x2F8CEB),
                                         "Res/Common/blue_button_bg", 44);
    w->_btnOpenShop = shop;
    core::AudioManager::BindClickSound(shop, core::AudioManager::eSe_New::ShangChengAnNiu);
    w->_txtItemBtnText = CaptionOf(shop);
    return w->gameObject();
}

void UIItemBagMain::Awake() {
    // The first window to wake becomes the instance and a later one does not replace it. Start
    // tries again, in case the earlier holder has gone in the meantime.
    if (!s_Instance) s_Instance = this;
    m_fnMainLoop = [this] { MainLoop(); };
}

void UIItemBagMain::OnDestroy() {
    // Only the window that holds the instance may clear it; otherwise destroying a second one
    // would cut off the first while it is still in use.
    if (s_Instance == this) s_Instance = nullptr;
    if (ItemSystem* items = ItemSystem::GetInstance()) items->eventOnItemListUpdate.UnsubscribeOwner(this);
}

void UIItemBagMain::Start() {
    UIBase::Start();
    PlaceEdgeGroups(_containerUI.Get());
    if (!s_Instance) s_Instance = this;
    // The flag is set only when an ItemSystem was there to subscribe to, and it keeps the window
    // from subscribing twice, which would rebuild the list twice per change.
    if (!m_bSubscribed)
        if (ItemSystem* items = ItemSystem::GetInstance()) {
            m_bSubscribed = true;
            items->eventOnItemListUpdate.Subscribe([this] { UpdateList(); }, this);
        }
    if (engine::Button* b = _btnClose.Get()) b->eventOnClick.Subscribe([this] { CloseItemBagMain(); }, this);
    if (engine::Button* b = _btnOpenShop.Get()) b->eventOnClick.Subscribe([this] { OnClickOpenShopMain(); }, this);
    _isMatched = true;
    SetText(_txtTitle, core::Configures::GetInfo(10132));
    SetText(_txtDesc, core::Configures::GetInfo(11020));
    SetText(_txtTitleUsing, core::Configures::GetInfo(10078));
    SetText(_txtTitleNotUsing, core::Configures::GetInfo(10079));
    SetText(_txtItemDesc, core::Configures::GetInfo(10121));
    SetText(_txtItemBtnText, core::Configures::GetInfo(10120));
}

void UIItemBagMain::Update() {
    if (!m_bVisible || !_isRefreshContentSize) return;
    // The scrolled content takes its new size in the frames after a rebuild.
    if (++_nUpdateCount > 4) {
        _isRefreshContentSize = false;
        return;
    }
    if (engine::GameObject* c = _objContent.Get())
        if (auto* rt = c->GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

void UIItemBagMain::OpenItemBagMain() {
    SetVisible(true, false);
    _isBoxOpened = true;
    // The rows are rebuilt on every opening, so the list does not depend on events having arrived
    // earlier.
    UpdateList();
    core::Ads().ShowBanner(false);
}

void UIItemBagMain::CloseItemBagMain() {
    SetVisible(false, true);
    _isBoxOpened = false;
    core::Ads().ShowBanner(true);
}

void UIItemBagMain::OnClickOpenShopMain() {
    // The bag closes first: its closing brings the bottom banner back, which
    // the shop then hides for as long as it is open.
    CloseItemBagMain();
    // The shop at its items (a shop still to come says so).
    core::HudButtons::OpenShop(core::ShopSeam::GROUP_ITEMS, false);
}

void UIItemBagMain::OnClickUse(const core::ItemCfg& itemCfg) {
    // Only the configuration id is passed on, so ItemSystem decides which of several equal items
    // is used. Nothing is redrawn here; the rows change when its list event runs UpdateList.
    if (ItemSystem* items = ItemSystem::GetInstance()) items->UseItem(itemCfg.id);
}

// Touches nothing but the times of running rows. Rows are neither added nor removed here, which is
// left to UpdateList.
void UIItemBagMain::MainLoop() {
    if (!m_bVisible) return;
    for (const auto& ref : _itemWorkingList)
        if (PreUsedItemCounter* row = ref.Get()) row->UpdateTxtDuration();
}

// Gives null when the template yields no object or the object lacks the row component; UpdateList
// then leaves that row out.
PreShopItemCounter* UIItemBagMain::GetShopItemCounter() {
    engine::GameObject* go = engine::Resources::Instantiate(PreShopItemCounter::TEMPLATE_PATH, _objContentIdle.Get());
    return go ? go->GetComponent<PreShopItemCounter>() : nullptr;
}

PreUsedItemCounter* UIItemBagMain::GetUsedItemCounter() {
    engine::GameObject* go = engine::Resources::Instantiate(PreUsedItemCounter::TEMPLATE_PATH, _objContentWorking.Get());
    return go ? go->GetComponent<PreUsedItemCounter>() : nullptr;
}

void UIItemBagMain::UpdateList() {
    // Detaching takes the old row out of its column at once, so the new layout does not measure it
    // even if the destruction takes effect later.
    auto drop = [](engine::GameObject* go) {
        go->SetActive(false);
        go->SetParent(nullptr, false);
        engine::GameObject::Destroy(go);
    };
    for (const auto& ref : _itemIdleList)
        if (PreShopItemCounter* r = ref.Get()) drop(r->gameObject());
    for (const auto& ref : _itemWorkingList)
        if (PreUsedItemCounter* r = ref.Get()) drop(r->gameObject());
    _itemIdleList.clear();
    _itemWorkingList.clear();
    ItemSystem* items = ItemSystem::GetInstance();
    // Without an ItemSystem the old rows are already gone and both lists stay empty.
    if (!items) return;
    const ItemSystem::ItemGroups& groups = items->GetItemList();
    std::vector<PreUsedItemCounter*> working;
    for (const auto& [id, list] : groups) {
        // An id without a configuration entry is skipped, since name, effect time and the row
        // itself depend on it.
        const core::ItemCfg* cfg = core::Configures::item.Find(id);
        if (!cfg) continue;
        ItemSystem::ItemPtr lastIdle, firstWorking;
        int idle = 0;
        for (const auto& item : list) {
            if (!item) continue;
            // Any status other than Idle counts as running. Of three items with one id, two idle
            // and one running, the idle row shows x2 and a second row shows the running one. Of
            // several running items with the same id only the first in the list gets a row.
            if (item->GetStatus() == core::ItemStaus::Idle) {
                ++idle;
                lastIdle = item;
            } else if (!firstWorking) {
                firstWorking = item;
            }
        }
        if (idle > 0)
            if (PreShopItemCounter* row = GetShopItemCounter()) {
                row->gameObject()->SetName("Item_" + std::to_string(id));
                row->SetItemCfg(cfg);
                row->SetInfo(lastIdle);
                row->SetTxtNumber("x" + std::to_string(idle));
                row->SetTxtName(cfg->name);
                // This is the full effect time from the configuration; the time of a running row
                // is filled in by UpdateTxtDuration instead.
                row->SetTxtDuration(core::OrbelMath::FormatTime(cfg->effectTime, false));
                row->SetImageAvatar(core::ResourceManager::GetItemIconSpriteById(id));
                _itemIdleList.emplace_back(row);
            }
        if (firstWorking)
            if (PreUsedItemCounter* row = GetUsedItemCounter()) {
                row->gameObject()->SetName("Running_" + std::to_string(id));
                row->SetItemCfg(cfg);
                row->SetItemInfo(firstWorking);
                row->SetTxtName(cfg->name);
                row->SetImageAvatar(core::ResourceManager::GetItemIconSpriteById(id));
                working.push_back(row);
            }
    }
    // Orders running rows by the id of the item itself, not by the configuration id that the
    // groups are keyed with. Each row in this list was given a non-null item above, which the
    // comparison relies on.
    std::stable_sort(working.begin(), working.end(), [](PreUsedItemCounter* a, PreUsedItemCounter* b) {
        return a->GetItemInfo()->GetId() < b->GetItemInfo()->GetId();
    });
    for (PreUsedItemCounter* row : working) {
        // Moving each row to the end in sorted order leaves the column sorted: rows 9, 4 become 9,
        // 4 after moving 4 and 4, 9 after moving 9.
        row->gameObject()->SetAsLastSibling();
        _itemWorkingList.emplace_back(row);
    }
    // The label's parent is switched, not the label, because the parent holds the preferred height
    // of 110; hiding the text alone would leave a gap in the list.
    if (engine::Text* t = _txtNoneWokdingDesc.Get()) t->gameObject()->Parent()->SetActive(_itemWorkingList.empty());
    // Fills in the times at once, so new rows do not wait for the next MainLoop pass.
    for (const auto& ref : _itemWorkingList)
        if (PreUsedItemCounter* r = ref.Get()) r->UpdateTxtDuration();
    // Starts the run of forced layouts over, even if one from an earlier rebuild is still going
    // on.
    _nUpdateCount = 0;
    _isRefreshContentSize = true;
}

}  // namespace progression

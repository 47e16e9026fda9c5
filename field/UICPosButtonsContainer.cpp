/*
 * Builds the row of buttons under the field and keeps it current: a shop button with a hint
 * bubble, a recommended-vehicle button and a manager button. BuildTemplate creates the widgets,
 * and the Start methods register both components with the UI manager, fill in the captions and
 * subscribe to events. After that, each component refreshes itself through its MainLoop, which
 * rereads the shop, the research state and the current track. The container owns the click on the
 * recommended vehicle, while UIRecommendButton owns its look; both rely on PressOpensShop, so
 * label and press agree.
 */
#include "field/UICPosButtonsContainer.h"

#include <cmath>

#include "core/services/AudioManager.h"
#include "core/config/Configures.h"
#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "core/ui/UIHud.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIWidgets.h"
#include "core/ui/ViewGuideScript.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "field/QuorvSceneManager.h"
#include "field/ResearchManager.h"
#include "field/ShopMoney.h"
#include "field/UIVuvArIruMain.h"
#include "field/seams/AdminSeam.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Planet.h"

namespace field {

using engine::Color;
using engine::TextAnchor;
using engine::UIFactory;

namespace {
// Tolerates a reference that was never filled, which happens here: the manager caption stays unset
// when the admin seam supplies its own button.
void SetText(const engine::ObjectRef<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}
// Null both before the map manager exists and while no district is current, so callers must test
// the result.
world::District* CurTrack() {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}
// The button starts out in the fallback colour. If the sprite file exists, the tint is set to
// white as well, because the fallback colour would otherwise tint the picture.
engine::Button* RoundButton(engine::GameObject* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                            const std::string& sprite, Color fallback) {
    engine::Button* b = UIFactory::CreateButton(name, parent, pos, size, fallback, "", 40);
    if (auto* img = b->gameObject()->GetComponent<engine::Image>())
        if (engine::Resources::SpriteFileExists(sprite)) {
            img->SetSprite(engine::Resources::LoadSprite(sprite));
            img->m_color = Color::White();
        }
    return b;
}
}  // namespace

// ---- template --------------------------------------------------------------------

void UICPosButtonsContainer::RegisterTemplates() {
    // The UI manager's path for this window is the key, so lookup and registration agree. The
    // HasTemplate test makes repeated calls harmless: the first builder stays.
    std::string path = core::UIManager::GetUiPrefabNameById(core::eUIId::cpos_container);
    if (!engine::Resources::HasTemplate(path))
        engine::Resources::RegisterTemplate(path, &UICPosButtonsContainer::BuildTemplate);
}

// Builds the widget tree and stores references to the parts that Start and the refresh code use
// later. Texts are left for Start, which takes them from the configuration.
engine::GameObject* UICPosButtonsContainer::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UICPosButtonsContainer>("UI_CPos_Buttons_Container", "UICPosButtonsContainer", parent, true);
    // The cluster sits inside the loop, in the strip between its bottom
    // straight (inner edge near y 318) and the lowest row of lots (whose click
    // areas start at y 415 in every layout): 84 pixels tall, from y 320 to
    // 404, so no lot of any track level lies under a button. The shop
    // button's hint bubble rises into the free corner left of the lowest
    // row's lots (x below 315), which no layout fills.
    engine::GameObject* group = UIFactory::CreateRect("Cluster", w->_containerUI.Get(), {0, 362}, {1080, 84},
                                                      {0.5f, 0}, {0.5f, 0});
    // Offsets are from the cluster's centre. The shop button spans x -370 to -220, the recommend
    // button -130 to 210 and the manager button 235 to 365, so widening one means checking the gap
    // to its neighbour.
    engine::Button* shop = RoundButton(group, "BtnVehicleShop", {-295, 0}, {150, 84}, "Res/Main/button_shop",
                                       Color::FromRgb(0x2E86C1));
    w->_btnOpenVuvArIru = shop;
    core::AudioManager::BindClickSound(shop, core::AudioManager::eSe_New::GongChangAnNiu);
    core::ViewGuideScript::Attach(shop);
    // The pictogram (an awning over a car, drawn for this size) at the left,
    // the caption beside it: both as large as the button allows.
    engine::Image* shopIcon = UIFactory::CreateImage("Icon", shop->gameObject(), {-42, 2}, {62, 62}, Color::White(),
                                                     engine::Resources::LoadSprite("Res/Main/icon_shop_small"));
    // Keeps the picture from catching taps meant for the button under it.
    shopIcon->m_bRaycastTarget = false;
    w->_imgShopIcon = shopIcon;
    if (engine::GameObject* cap = shop->gameObject()->Find("Text")) {
        // The caption came with the button and so precedes the pictogram among the children; this
        // moves it behind the pictogram in sibling order.
        cap->SetAsLastSibling();
        if (auto* rt = cap->GetComponent<engine::RectTransform>()) {
            rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            // With its centre at 29 the caption covers x -12 to 70, while the pictogram covers -73
            // to -11. Together they nearly fill the button's -75 to 75, so neither can grow alone.
            rt->SetSize({82, 80});
            rt->SetAnchoredPosition({29, 0});
        }
        w->_txtBuyName = cap->GetComponent<engine::Text>();
        if (engine::Text* t = w->_txtBuyName.Get()) {
            t->m_nFontSize = 26;
            t->m_bBold = true;
        }
    }
    // Centre (235, 444): x 165..305, y 412..476.
    w->_popo = core::UIPopo::Create("Popo", shop->gameObject(), {-10, 82}, {140, 64});
    // The position in this list matters: FlagLoop picks entry 0 for a lock that can be started and
    // entry 2 for one that can be completed, and uses the same number in the sprite name. All
    // start hidden.
    for (int i = 0; i < 3; ++i) {
        engine::Image* ani = UIFactory::CreateImage("EnergyAni" + std::to_string(i), shop->gameObject(), {62, 36}, {40, 40},
                                                    Color::White(),
                                                    engine::Resources::LoadSprite("Res/Main/energy_flag_" + std::to_string(i)));
        ani->m_bRaycastTarget = false;
        ani->gameObject()->SetActive(false);
        w->m_aryFrameAniEnergy.emplace_back(ani->gameObject());
    }
    engine::GameObject* free = UIFactory::CreateRect("GoFree", shop->gameObject(), {0, 0}, {10, 10});
    free->SetActive(false);
    w->_goFree = free;
    w->_txtFlagContent = UIFactory::CreateText("FlagContent", free, {0, 0}, {100, 40}, "", 24);

    // The recommend button: the recommended vehicle with its price.
    engine::GameObject* recGo = UIFactory::CreateRect("RecommendButton", group, {40, 0}, {340, 84});
    // This component is added directly instead of through BuildWindow, so its class name is set by
    // hand on the next line.
    auto* rec = recGo->AddComponent<UIRecommendButton>();
    rec->m_strClassName = "UIRecommendButton";
    engine::Button* buy = RoundButton(recGo, "BtnRecommendBuy", {0, 0}, {340, 84}, "Res/Common/button_cash_buy",
                                      Color::FromRgb(0x27AE60));
    rec->_btnRecommendBuyAuto = buy;
    core::AudioManager::BindClickSound(buy, core::AudioManager::eSe_New::TuiJianGouMaiAnNiu);
    rec->_imgButtonBg = buy->gameObject()->GetComponent<engine::Image>();
    rec->_imgAutoAvatar = UIFactory::CreateImage("AutoAvatar", buy->gameObject(), {-118, 0}, {76, 76}, Color::White());
    rec->_imgAutoAvatar->m_bRaycastTarget = false;
    if (engine::GameObject* cap = buy->gameObject()->Find("Text")) {
        // Same reordering as on the shop button: the avatar was created after the caption.
        cap->SetAsLastSibling();
        if (auto* rt = cap->GetComponent<engine::RectTransform>()) {
            // The raised position leaves the lower half to the price. UpdateLabel moves the
            // caption down to the middle when there is no price, and back to this height when
            // there is one.
            rt->SetAnchoredPosition({48, 20});
            rt->SetSize({224, 40});
        }
        rec->_txtRecommnend = cap->GetComponent<engine::Text>();
        if (rec->_txtRecommnend.Get()) rec->_txtRecommnend.Get()->m_nFontSize = 34;
    }
    // Inside the 224 wide group the coin covers x -108 to -68 and the price text -66 to 110,
    // leaving two pixels between them.
    engine::GameObject* price = UIFactory::CreateRect("GroupPrice", buy->gameObject(), {48, -18}, {224, 48});
    rec->_objGroupPrice = price;
    rec->_imgCoinIcon = UIFactory::CreateImage("CoinIcon", price, {-88, 0}, {40, 40}, Color::White());
    rec->_imgCoinIcon->m_bRaycastTarget = false;
    rec->_txtPrice = UIFactory::CreateText("Price", price, {22, 0}, {176, 48}, "", 34);
    if (engine::Text* t = rec->_txtPrice.Get()) t->m_bBold = true;
    // A tag on the avatar's upper left corner, inside the button.
    engine::Image* disc = UIFactory::CreateImage("DiscountFlag", recGo, {-126, 26}, {84, 28}, Color::FromRgb(0xE53935));
    // The tag covers part of the buy button, so it must not take taps. It spans x -168 to -84 and
    // y 12 to 40, within the button's half size of 170 by 42.
    disc->m_bRaycastTarget = false;
    w->_containerDiscountFlagOnRecommendBtn = disc->gameObject();
    w->_txtDiscountFlagOnRecommendBtn = UIFactory::CreateText("Text", disc->gameObject(), {0, 0}, {84, 28}, "", 20);
    disc->gameObject()->SetActive(false);
    w->_RecommendButton = rec;

    // The admin seam may supply its own manager button. In that case the default one is not built,
    // and the flag tells Start not to add a click handler. A null result falls through to the
    // default button below.
    if (engine::Button* built = Admins().BuildHudButton(group, {300, 0})) {
        w->_btnAdmin = built;
        core::AudioManager::BindClickSound(built, core::AudioManager::eSe_New::ZhuGuanAnNiu);
        w->m_bAdminButtonOwnsTaps = true;
        return w->gameObject();
    }
    engine::Button* admin = RoundButton(group, "BtnAdmin", {300, 0}, {130, 84}, "Res/Main/button_admin",
                                        Color::FromRgb(0x8E44AD));
    w->_btnAdmin = admin;
    core::AudioManager::BindClickSound(admin, core::AudioManager::eSe_New::ZhuGuanAnNiu);
    core::ViewGuideScript::Attach(admin);
    if (engine::GameObject* cap = admin->gameObject()->Find("Text")) {
        w->_txtAdminName = cap->GetComponent<engine::Text>();
        if (w->_txtAdminName.Get()) w->_txtAdminName.Get()->m_nFontSize = 28;
    }
    return w->gameObject();
}

// ---- cluster -----------------------------------------------------------------------

void UICPosButtonsContainer::Start() {
    // Registers the window so it can be found by id, fills the captions and connects the clicks.
    // The closing FlagLoop call sets the bubble at once instead of waiting for the next refresh.
    UIBase::Start();
    if (auto* mgr = core::UIManager::GetInstance()) mgr->SetUI(core::eUIId::cpos_container, this);
    m_fnMainLoop = [this]() { MainLoop(); };
    SetText(_txtBuyName, core::Configures::GetInfo(10038));
    // One line beside the pictogram, drawn smaller when the word is long, so
    // it stays clear of the energy flags in the button's corner.
    if (engine::Text* t = _txtBuyName.Get()) {
        // Without wrapping, a long word has to shrink to fit; 16 is the smallest size it may take,
        // down from the 26 set in the template.
        t->m_bWrap = false;
        t->m_nMinFontSize = 16;
    }
    SetText(_txtFlagContent, core::Configures::GetInfo(10096));
    SetText(_txtAdminName, core::Configures::GetInfo(10042));
    if (engine::Button* b = _btnOpenVuvArIru.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_OpenVuvArIru(); }, this);
    // The recommend button does not subscribe to its own click. The purchase is handled here,
    // where the row is looked up again and the shop can be opened.
    if (UIRecommendButton* r = _RecommendButton.Get())
        if (engine::Button* b = r->GetButtonRecommendBuy())
            b->eventOnClick.Subscribe([this] { OnClickButton_RecommendBuy(); }, this);
    if (!m_bAdminButtonOwnsTaps)
        if (engine::Button* b = _btnAdmin.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_OpenAdminMain(); }, this);
    // A new track can change the discount, the pictogram and the locks, so the flags are refreshed
    // on entry. The track id is ignored because FlagLoop asks the map itself.
    if (auto* map = world::MapManager::GetInstance()) map->eventOnEnterTrack.Subscribe([this](int) { FlagLoop(); }, this);
    FlagLoop();
}

// The subscribed callback holds a plain pointer to this object, and the map manager may outlive
// it. Removing the subscription by owner prevents a call into a destroyed window.
void UICPosButtonsContainer::OnDestroy() {
    if (auto* map = world::MapManager::GetInstance()) map->eventOnEnterTrack.UnsubscribeOwner(this);
}

void UICPosButtonsContainer::OnClickButton_OpenVuvArIru() {
    if (auto* mgr = core::UIManager::GetInstance())
        if (auto* w = mgr->GetUI<UIVuvArIruMain>(core::eUIId::vuvariru_main)) w->OpenVuvArIruMain(-1);
}

// Works from a freshly read row instead of the one the label was drawn from, since status or cost
// type may have changed in between. The row then decides between buying and opening the shop, and
// the label is refreshed on each path past the null check.
void UICPosButtonsContainer::OnClickButton_RecommendBuy() {
    UIRecommendButton* rec = _RecommendButton.Get();
    VuvArIru* shop = VuvArIru::GetInstance();
    if (!rec || !shop) return;
    // Must come before the row is read, so the decision below uses updated shop data.
    shop->UpdateCarMallInfo();
    VuvArIru::sVuvArIruAutomobileInfo row;
    int level = shop->GetCurSelecetedLevel();
    // Levels start at 1, so a lower value means nothing is selected. The press then only refreshes
    // the button.
    if (level < 1 || !shop->GetAutomobileInfoByLevel(level, row)) {
        rec->MainLoop();
        return;
    }
    // Only what the shop itself sells for coins now, at its price.
    if (UIRecommendButton::PressOpensShop(row)) {
        if (auto* mgr = core::UIManager::GetInstance())
            if (auto* w = mgr->GetUI<UIVuvArIruMain>(core::eUIId::vuvariru_main)) {
                // The window is opened before its rows are read, because the search below goes
                // through the rows it holds.
                w->OpenVuvArIruMain(-1);
                // The row of that level, counted over vehicle and lock rows.
                std::vector<engine::GameObject*> rows = w->Rows();
                // Rows are matched by object name and the scroll position counts from 1: if level
                // 7 is found at index 4, the position is 5. If no row has that name, the shop
                // stays where it opened.
                for (size_t i = 0; i < rows.size(); ++i)
                    if (rows[i]->Name() == "Vehicle_" + std::to_string(level)) w->SetScrollPosition((int)i + 1);
            }
        rec->MainLoop();
        return;
    }
    // Keeps the last row handed to DoBuy; a press that only opened the shop leaves it alone.
    info = row;
    shop->DoBuy(info, true);
    rec->MainLoop();
}

// Connected only to the default manager button; a button supplied by the admin seam handles its
// own taps.
void UICPosButtonsContainer::OnClickButton_OpenAdminMain() {
    core::HudButtons::OpenOrSoon(core::eUIId::admin_main, nullptr);
}

// Runs on each FlagLoop with a current track, so it returns early while the family is unchanged.
// Without a scene manager the family counts as "car".
void UICPosButtonsContainer::ShowShopIconOf(int nTrackId) {
    QuorvSceneManager* scene = QuorvSceneManager::GetInstance();
    std::string family = scene ? scene->FamilyOf(nTrackId) : std::string("car");
    if (family == m_strShopIconFamily) return;
    // Stored before the file is looked up, so a family without a picture is not looked up again on
    // each refresh. The previous pictogram then stays.
    m_strShopIconFamily = family;
    // The shop sells the track's own vehicles: its pictogram shows a car, a
    // boat or a plane as the track runs them.
    std::string path = family == "car" ? "Res/Main/icon_shop_small" : "Res/Main/icon_shop_small_" + family;
    if (engine::Image* img = _imgShopIcon.Get())
        if (engine::Resources::SpriteFileExists(path)) img->SetSprite(engine::Resources::LoadSprite(path));
}

// Recomputes the bubble from scratch. It fills four status slots, where -1 means nothing to show,
// and the lowest filled slot wins: 0 a lock to start, 1 a lock to complete, 2 a free vehicle, 3 a
// discount. For example, slots of -1, 4, 1, 1 choose slot 1, set the locate level to 6 and show
// animation 2.
void UICPosButtonsContainer::FlagLoop() {
    // Both results are cleared before the track test, so without a track the getters report "none"
    // instead of an old choice.
    m_nSpecialLocateLevel = -1;
    m_nChosenSlot = -1;
    if (engine::Button* b = _btnAdmin.Get()) b->gameObject()->SetActive(core::HudButtons::IsOpen("BtnAdmin"));
    world::District* track = CurTrack();
    if (!track) return;
    ShowShopIconOf(track->GetId());
    // Hidden first and shown again below only for a discount with a text, so the tag of an earlier
    // track cannot linger.
    if (engine::GameObject* g = _containerDiscountFlagOnRecommendBtn.Get()) g->SetActive(false);
    VuvArIru* shop = VuvArIru::GetInstance();
    ResearchManager* rm = ResearchManager::GetInstance();
    // The vector is public and could have been made shorter; the code below indexes up to 3.
    if (m_aryPopoStatus.size() < 4) m_aryPopoStatus.resize(4, -1);
    bool discount = track->HasDiscount();
    m_aryPopoStatus[3] = discount ? 1 : -1;
    // The tag does not depend on which slot wins: with both a lock and a discount waiting, the
    // bubble shows the lock and the tag still shows the discount.
    if (discount && shop && !shop->m_szDiscount.empty()) {
        if (engine::GameObject* g = _containerDiscountFlagOnRecommendBtn.Get()) g->SetActive(true);
        SetText(_txtDiscountFlagOnRecommendBtn, shop->m_szDiscount);
    }
    // For slots 2 and 3 the 1 is just a marker. Slots 0 and 1 hold the key found by the research
    // manager, from which the locate level is computed.
    m_aryPopoStatus[2] = shop && shop->m_bHasFreeAuto ? 1 : -1;
    int key = -1;
    m_aryPopoStatus[0] = rm && rm->CheckIfHasCanOperate(key, true) ? key : -1;
    m_aryPopoStatus[1] = rm && rm->CheckIfHasCanComplete(key) ? key : -1;
    int chosen = -1;
    // Stops at the first filled slot, so the slot order is the priority order.
    for (int i = 0; i < 4; ++i)
        if (m_aryPopoStatus[(size_t)i] != -1) {
            chosen = i;
            break;
        }
    // Switches off the animation of the previous choice before one is switched on, so two never
    // show together.
    for (auto& ref : m_aryFrameAniEnergy)
        if (engine::GameObject* g = ref.Get()) g->SetActive(false);
    core::UIPopo* popo = _popo.Get();
    if (chosen < 0) {
        if (popo) popo->SetVisible(false);
        if (engine::GameObject* g = _containerDiscountFlagOnRecommendBtn.Get()) g->SetActive(false);
        return;
    }
    m_nChosenSlot = chosen;
    if (popo) {
        // The bubble's text and image parts are both hidden here, and the branch for the chosen
        // slot turns on the one it needs.
        popo->SetVisible(true);
        popo->SetTextContentVisible(false);
        popo->SetImageContentVisible(false);
        popo->SetContent(chosen == 2 ? core::Configures::GetInfo(10096) : chosen == 3 ? core::Configures::GetInfo(10112) : "");
    }
    if (chosen <= 1) {
        // Turns the research key into a level by adding 2, so key 0 gives level 2 and key 3 gives
        // level 5.
        m_nSpecialLocateLevel = m_aryPopoStatus[(size_t)chosen] + 2;
        size_t ani = chosen == 0 ? 0 : 2;
        engine::GameObject* g = ani < m_aryFrameAniEnergy.size() ? m_aryFrameAniEnergy[ani].Get() : nullptr;
        if (g) g->SetActive(true);
        else engine::Log::Error("frame_ani error");
        // The bubble itself shows only the lock's animation.
        if (popo) popo->SetImageContentVisible(true);
        if (popo) popo->SetImageContent(engine::Resources::LoadSprite("Res/Main/energy_flag_" + std::to_string(ani)));
    } else {
        if (popo) popo->SetTextContentVisible(true);
        // The free vehicle names its own level. A discount sets none, so the locate level keeps
        // the -1 from the top.
        if (chosen == 2 && shop) m_nSpecialLocateLevel = shop->m_nFreeAutoLevel;
        if (chosen == 3 && shop && !shop->m_szDiscount.empty()) {
            if (engine::GameObject* g = _containerDiscountFlagOnRecommendBtn.Get()) g->SetActive(true);
            SetText(_txtDiscountFlagOnRecommendBtn, shop->m_szDiscount);
        }
    }
}

// ---- recommend button ------------------------------------------------------------

void UIRecommendButton::Start() {
    // Registers the button, subscribes to planet changes and recommendations, then refreshes once.
    // MainLoop runs last because it may ask for a recommendation, and the handler for the answer
    // has to be subscribed by then.
    UIBase::Start();
    if (auto* mgr = core::UIManager::GetInstance()) mgr->SetUI(core::eUIId::recommend_buy_button, this);
    m_fnMainLoop = [this]() { MainLoop(); };
    if (auto* map = world::MapManager::GetInstance())
        map->eventOnEnterPlanet.Subscribe([this](int id) { HandleEvent_OnEnterPlanets(id); }, this);
    if (VuvArIru* shop = VuvArIru::GetInstance())
        shop->eventOnRecommendInfo.Subscribe([this](int lv) { HandleEvent_OnRecommendInfo(lv); }, this);
    SetText(_txtRecommnend, core::Configures::GetInfo(10076));
    MainLoop();
}

// Both publishers are singletons that may outlive this button, and their callbacks hold a plain
// pointer to it.
void UIRecommendButton::OnDestroy() {
    if (auto* map = world::MapManager::GetInstance()) map->eventOnEnterPlanet.UnsubscribeOwner(this);
    if (VuvArIru* shop = VuvArIru::GetInstance()) shop->eventOnRecommendInfo.UnsubscribeOwner(this);
}

// The single rule behind the label, the button's enabled state and the click. An unlocked row
// priced in coins returns false and is bought directly; an unlocked row priced in cash, or a
// locked row priced in coins, returns true.
bool UIRecommendButton::PressOpensShop(const VuvArIru::sVuvArIruAutomobileInfo& row) {
    return row.eStatus != VuvArIru::eVuvArIruAutomobileStatus::unlocked || row.eCostType != core::eCostType::coin;
}

// The label says what a press does: "Buy" with the coin price when the press
// buys the vehicle for coins; otherwise the press opens the shop at its row,
// and the label reads "View" with the price the shop asks there (the gem and
// the cash, or the advert sign).
void UIRecommendButton::UpdateLabel() {
    bool opens = PressOpensShop(m_info);
    // "View", not the shop button's own "Shop" beside it: two neighbouring
    // buttons never carry one name.
    SetText(_txtRecommnend, core::Configures::GetInfo(opens ? 10174 : 10076));
    // Both stay unset for a row that is not unlocked, which hides the icon and centres the caption
    // further down.
    engine::SpritePtr icon;
    std::string price;
    if (!opens) {
        price = core::OrbelMath::GetFormatMoney(m_info.dPrice, false);
        if (auto* rm = core::ResourceManager::GetInstance()) icon = rm->GetCoinSpriteByPlanetId(ShopMoney::CurPlanetId(), false);
    } else if (m_info.eStatus == VuvArIru::eVuvArIruAutomobileStatus::unlocked &&
               m_info.eCostType == core::eCostType::cash) {
        // A row without a configuration shows a cash price of 0.
        price = core::OrbelMath::GetFormatMoney(m_info.cfg ? (double)m_info.cfg->cashCost : 0.0, false);
        icon = core::UIPriceLabel::IconOf(core::UIPriceLabel::Money::cash, 0);
    } else if (m_info.eStatus == VuvArIru::eVuvArIruAutomobileStatus::unlocked &&
               m_info.eCostType == core::eCostType::ads) {
        price = core::Configures::GetInfo(10096);
        icon = core::UIPriceLabel::IconOf(core::UIPriceLabel::Money::ad, 0);
    }
    // Remembered for HandleEvent_OnEnterPlanets, which must not put the planet's coin over a cash
    // or advert icon.
    m_bOpensShop = opens;
    if (icon) SetCoinIcon(icon);
    if (engine::Image* i = _imgCoinIcon.Get()) i->gameObject()->SetActive(icon != nullptr);
    // SetPrice forces a layout rebuild, so it is skipped while the text is unchanged; this method
    // runs on each refresh.
    if (engine::Text* t = _txtPrice.Get())
        if (t->GetText() != price) SetPrice(price);
    // Without a price (a row the shop does not sell yet) the caption alone
    // fills the button.
    if (engine::Text* cap = _txtRecommnend.Get())
        if (auto* rt = cap->GetRectTransform()) {
            // With a price the caption sits at y 20, above it; without one it sits at 0. The
            // tolerance below avoids setting the same position again.
            engine::Vec2 at{48, price.empty() ? 0.0f : 20.0f};
            if (std::fabs(rt->AnchoredPosition().y - at.y) > 0.01f) rt->SetAnchoredPosition(at);
        }
}

// Takes over a recommended level: row, label, avatar and price width. If the shop has no such row
// it returns before m_nLevel is set, so a button still at -1 will ask again.
void UIRecommendButton::HandleEvent_OnRecommendInfo(int level) {
    VuvArIru* shop = VuvArIru::GetInstance();
    if (!shop || !shop->GetAutomobileInfoByLevel(level, m_info)) return;
    SetPrice(core::OrbelMath::GetFormatMoney(m_info.dPrice, false));
    UpdateLabel();
    if (auto* rm = core::ResourceManager::GetInstance())
        SetAutoAvatar(rm->GetAutomobileSprite(m_info.nTrackId, m_info.nAutomobileId, 0));
    if (engine::Text* t = _txtPrice.Get()) {
        // Compared in whole pixels, so a tiny change in width does not trigger the toggle below.
        // Switching the group off and on makes it lay out again around the new width.
        int w = (int)t->PreferredWidth();
        if (w != _txtPriceWidth) {
            _txtPriceWidth = w;
            if (engine::GameObject* g = _objGroupPrice.Get()) {
                g->SetActive(false);
                g->SetActive(true);
            }
        }
    }
    // Any value other than -1 stops MainLoop from asking for another recommendation.
    m_nLevel = level;
}

// Runs on each refresh as well as on the event, so a repeated id returns at once. The id is stored
// even when the icon is left alone; UpdateLabel fetches the coin itself once a row is sold for
// coins.
void UIRecommendButton::HandleEvent_OnEnterPlanets(int planetId) {
    if (planetId == m_nPlanetId) return;
    // A press that opens the shop shows the shop's money, not the planet's coin.
    if (!m_bOpensShop)
        if (auto* rm = core::ResourceManager::GetInstance()) SetCoinIcon(rm->GetCoinSpriteByPlanetId(planetId, false));
    m_nPlanetId = planetId;
}

void UIRecommendButton::MainLoop() {
    // Comes first because it brings m_bOpensShop up to date, and the planet step reads that flag.
    CheckIfCanBuy();
    HandleEvent_OnEnterPlanets(ShopMoney::CurPlanetId());
    // Repeated on each refresh until a recommendation has arrived, but only while a track is
    // current.
    if (m_nLevel == -1)
        if (VuvArIru* shop = VuvArIru::GetInstance())
            if (CurTrack()) shop->SmartRecommend();
}

// Reloads the selected row, redraws the label and sets whether the button can be pressed. Having
// exactly the price is enough: 500 coins buy a vehicle at 500. With no valid row the button keeps
// its last state.
void UIRecommendButton::CheckIfCanBuy() {
    VuvArIru* shop = VuvArIru::GetInstance();
    if (!shop || shop->GetCurSelecetedLevel() < 1) return;
    if (!shop->GetAutomobileInfoByLevel(shop->GetCurSelecetedLevel(), m_info)) return;
    UpdateLabel();
    // Opening the shop is always possible; a coin purchase needs the coins.
    bool affordable = PressOpensShop(m_info) || ShopMoney::GetCoin(ShopMoney::CurPlanetId()) >= m_info.dPrice;
    auto* rm = core::ResourceManager::GetInstance();
    if (engine::Image* bg = _imgButtonBg.Get())
        if (rm) bg->SetSprite(affordable ? rm->m_sprButtonCash : rm->m_sprButtonGray);
    SetButtonStatus(affordable);
}

// The layout is rebuilt right away, so the group fits the new text at once.
void UIRecommendButton::SetPrice(const std::string& text) {
    SetText(_txtPrice, text);
    if (engine::GameObject* g = _objGroupPrice.Get())
        if (auto* rt = g->GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

void UIRecommendButton::SetAutoAvatar(engine::SpritePtr spr) {
    if (engine::Image* i = _imgAutoAvatar.Get()) i->SetSprite(std::move(spr));
}

void UIRecommendButton::SetCoinIcon(engine::SpritePtr spr) {
    if (engine::Image* i = _imgCoinIcon.Get()) i->SetSprite(std::move(spr));
}

// A disabled button is also faded to 55 percent opacity. Only alpha is changed, so the background
// keeps its tint.
void UIRecommendButton::SetButtonStatus(bool enabled) {
    if (engine::Button* b = _btnRecommendBuyAuto.Get()) b->SetInteractable(enabled);
    if (engine::Image* bg = _imgButtonBg.Get()) bg->m_color.a = enabled ? 1.0f : 0.55f;
}

}  // namespace field

/*
 * Runs one dialog with three layouts: a message with one button, an administrator sale with two
 * choices, and an unlock with a cost. Each opening method shows the window, stores its callbacks,
 * fills in the texts and images, and ends in OpenCommon, which leaves a single layout active. A
 * click runs the stored callback and then CloseBox hides everything. BuildTemplate creates all
 * three layouts up front and connects the buttons; captions that don't depend on the caller are
 * filled in by Start.
 */
#include "core/ui/UICommonConfirm.h"

#include "core/config/Configures.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIWidgets.h"
#include "engine/UI.h"

namespace core {

void UICommonConfirm::Awake() { s_Instance = this; }

void UICommonConfirm::OnDestroy() {
    // Another instance may have registered itself since; destroying this one must not clear that
    // newer pointer.
    if (s_Instance == this) s_Instance = nullptr;
}

void UICommonConfirm::Start() {
    UIBase::Start();
    // ShowGroup may have filled the map already if a box was opened before Start; the same
    // references are then written again.
    _allType[UICommonConfirmType::Common] = _objCommon;
    _allType[UICommonConfirmType::Admin] = _objAdmin;
    _allType[UICommonConfirmType::UnlockPlanet] = _objUnlockPlanet;
    FillStaticTexts();
}

void UICommonConfirm::FillStaticTexts() {
    if (engine::Text* t = _txtAdminTitle.Get()) t->SetText(Configures::GetInfo(10125));
    if (engine::Text* t = _txtHalf.Get()) t->SetText(Configures::GetInfo(10127));
    // With a price label attached, the caption goes through it so that the advert sign stays with
    // the text. The plain text is the fallback.
    if (UIPriceLabel* l = _priceSell.Get())
        l->SetAd(Configures::GetInfo(10126));
    else if (engine::Text* t = _txtSell.Get())
        t->SetText(Configures::GetInfo(10126));
}

void UICommonConfirm::ShowGroup(UICommonConfirmType type) {
    // Also before the window started (a box opened in the frame it was made).
    if (_allType.empty()) {
        _allType[UICommonConfirmType::Common] = _objCommon;
        _allType[UICommonConfirmType::Admin] = _objAdmin;
        _allType[UICommonConfirmType::UnlockPlanet] = _objUnlockPlanet;
    }
    // Walks all the layouts instead of only switching one on, so whatever was shown last is turned
    // off. For Admin, Common and UnlockPlanet become inactive and Admin active.
    for (auto& [t, ref] : _allType)
        if (engine::GameObject* g = ref.Get()) g->SetActive(t == type);
}

void UICommonConfirm::OpenCommon(UICommonConfirmType type) {
    // CloseBox deactivates the title object, so each opening has to bring it back.
    if (engine::Text* t = _txtTitle.Get()) t->gameObject()->SetActive(true);
    confirmType = type;
    ShowGroup(type);
}

// The callback replaces the one from the previous box. It may be empty, in which case the button
// just closes the box.
void UICommonConfirm::OpenBox(const std::string& btnText, const std::string& desc, Callback cb) {
    Open();
    _ClickOkCB = std::move(cb);
    if (engine::Text* t = _txtDesc.Get()) t->SetText(desc);
    if (engine::Text* t = _txtButton.Get()) t->SetText(btnText);
    if (engine::Text* t = _txtTitle.Get()) t->SetText(Configures::GetInfo(10130));
    OpenCommon(UICommonConfirmType::Common);
}

// Stores two separate callbacks, one per sale button, and leaves those of the other layouts
// untouched. The cost arrives as finished text and is shown as given.
void UICommonConfirm::OpenAdminBox(const std::string& cost, engine::SpritePtr sprite, Callback adsCb, Callback halfCb) {
    Open();
    _ClickAdsSellCB = std::move(adsCb);
    _ClickHalfSellCB = std::move(halfCb);
    if (engine::Text* t = _txtAdminCost.Get()) t->SetText(cost);
    if (engine::Image* img = _imgMoneyIcon.Get()) img->SetSprite(std::move(sprite));
    if (engine::Text* t = _txtTitle.Get()) t->SetText(Configures::GetInfo(10129));
    OpenCommon(UICommonConfirmType::Admin);
    // Done on each opening, not once at build time. The button is registered under the
    // administrator window's id, not this box's own.
    if (UIManager* mgr = UIManager::GetInstance())
        mgr->AddAdsStatusComponet(kAdsPointSellAdmin, _btnWatchAdsSellAdmin.Get(), eUIId::admin_main);
    // This is the only layout that shows this advert; CloseBox hides it again whichever layout was
    // open.
    UIMRecAds::Show();
}

// The caller supplies the description, cost and coin image, while the button caption is a fixed
// text, unlike in OpenBox.
void UICommonConfirm::OpenUnlockBox(const std::string& desc, const std::string& cost, engine::SpritePtr sprite,
                                    Callback cb) {
    Open();
    _ClickUnlockCB = std::move(cb);
    if (engine::Text* t = _txtTitle.Get()) t->SetText(Configures::GetInfo(10130));
    if (engine::Text* t = _txtDescUnlock.Get()) t->SetText(desc);
    if (engine::Text* t = _txtBtnUnlock.Get()) t->SetText(Configures::GetInfo(10069));
    if (engine::Text* t = _txtCoinCost.Get()) t->SetText(cost);
    if (engine::Image* img = _imgItemCoin.Get()) img->SetSprite(std::move(sprite));
    OpenCommon(UICommonConfirmType::UnlockPlanet);
}

// Runs a copy because reopening the box assigns to the stored member. Without it, the function
// object would be replaced while still executing, along with the values it captured.
void UICommonConfirm::Invoke(const Callback& cb) {
    Callback copy = cb;  // the callback may open the box again
    if (copy) copy();
}

// The callback runs while the box is still showing, and the close follows even when there is no
// callback. The other three action buttons keep the same order.
void UICommonConfirm::OnClickedConfirm() {
    Invoke(_ClickOkCB);
    CloseBox();
}

void UICommonConfirm::OnClickedAdsSell() {
    Invoke(_ClickAdsSellCB);
    CloseBox();
}

void UICommonConfirm::OnClickedHalfSell() {
    Invoke(_ClickHalfSellCB);
    CloseBox();
}

void UICommonConfirm::OnClickedUnlock() {
    Invoke(_ClickUnlockCB);
    CloseBox();
}

// Closing by the cross runs no callback, so the caller isn't told of a cancelled box.
void UICommonConfirm::OnClickCloseButton() { CloseBox(); }

void UICommonConfirm::CloseBox() {
    if (engine::Text* t = _txtTitle.Get()) t->gameObject()->SetActive(false);
    // Deactivates the root object as well as the container, unlike UIBase::Close, which leaves the
    // root active.
    SetVisible(false, false);
    UIMRecAds::Hide();
}

// Returns the root object with the window component on it. The click handlers capture the raw
// window pointer, which relies on the buttons being its descendants and not outliving it.
engine::GameObject* UICommonConfirm::BuildTemplate(engine::GameObject* parent) {
    using engine::Color;
    using engine::TextAnchor;
    using engine::UIFactory;
    UICommonConfirm* w = BuildWindow<UICommonConfirm>("UI_Common_Confirm", "UICommonConfirm", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    CreateBackdrop(c, 0.6f);
    // Each layout below is a group of the panel's own size, 900 x 820, placed at its origin, so
    // the positions in all three share one coordinate system and the groups overlap. Only one may
    // be active at a time.
    engine::Image* panel = CreatePanel("Panel", c, 900, 820);
    engine::GameObject* p = panel->gameObject();
    w->_txtTitle = UIFactory::CreateText("TxtTitle", p, {0, 330}, {820, 90}, "", 56, TextAnchor::MiddleCenter);
    engine::Button* close = UIFactory::CreateButton("BtnClose", p, {390, 350}, {90, 90}, Color::FromRgb(0x8A3B3B), "X", 44);
    SkinButton(close, "Res/Common/btn_close");
    close->eventOnClick.Subscribe([w] { w->OnClickCloseButton(); });

    // Common layout: a description and one button.
    engine::GameObject* common = UIFactory::CreateRect("ObjCommon", p, {0, 0}, {900, 820});
    w->_txtDesc = UIFactory::CreateText("TxtDesc", common, {0, 60}, {800, 360}, "", 44, TextAnchor::MiddleCenter);
    engine::Button* ok = UIFactory::CreateButton("BtnConfirm", common, {0, -270}, {420, 130}, Color::FromRgb(0x3C9A50), "", 46);
    SkinButton(ok, "Res/Common/green_button_bg");
    ok->eventOnClick.Subscribe([w] { w->OnClickedConfirm(); });
    // The button is made with an empty caption; OpenBox writes the real one through this
    // reference.
    w->_txtButton = ok->gameObject()->GetComponentInChildren<engine::Text>(true);
    w->_objCommon = common;

    // Administrator sale: price with its money icon, watch-ad sale and half sale.
    engine::GameObject* admin = UIFactory::CreateRect("ObjAdmin", p, {0, 0}, {900, 820});
    w->_txtAdminTitle = UIFactory::CreateText("TxtAdminTitle", admin, {0, 190}, {800, 100}, "", 44, TextAnchor::MiddleCenter);
    // Has no image yet; OpenAdminBox sets the money icon on each opening.
    w->_imgMoneyIcon = UIFactory::CreateImage("ImgMoneyIcon", admin, {-150, 60}, {90, 90}, Color::White());
    w->_txtAdminCost = UIFactory::CreateText("TxtAdminCost", admin, {60, 60}, {360, 100}, "", 48, TextAnchor::MiddleLeft);
    engine::Button* ads = UIFactory::CreateButton("BtnWatchAdsSellAdmin", admin, {-200, -250}, {360, 130},
                                                  Color::FromRgb(0x2F6FB5), "", 40);
    SkinButton(ads, "Res/Common/button_watch_ads_free");
    ads->eventOnClick.Subscribe([w] { w->OnClickedAdsSell(); });
    w->_btnWatchAdsSellAdmin = ads;
    // Must be set before the label is attached, since the label is built on this text.
    w->_txtSell = ads->gameObject()->GetComponentInChildren<engine::Text>(true);
    // The advert sign before the caption (the ad-button registry fades it too).
    w->_priceSell = UIPriceLabel::Attach(w->_txtSell.Get(), 52);
    // The two sale buttons sit 400 apart and are 360 wide, which leaves a gap of 40; a wider
    // button needs new positions too.
    engine::Button* half = UIFactory::CreateButton("BtnHalfSell", admin, {200, -250}, {360, 130},
                                                   Color::FromRgb(0x3C9A50), "", 40);
    SkinButton(half, "Res/Common/green_button_bg");
    half->eventOnClick.Subscribe([w] { w->OnClickedHalfSell(); });
    w->_txtHalf = half->gameObject()->GetComponentInChildren<engine::Text>(true);
    w->_objAdmin = admin;

    // Unlock: description, the paying planet's coin and the cost.
    engine::GameObject* unlock = UIFactory::CreateRect("ObjUnlockPlanet", p, {0, 0}, {900, 820});
    w->_txtDescUnlock = UIFactory::CreateText("TxtDescUnlock", unlock, {0, 120}, {800, 260}, "", 44, TextAnchor::MiddleCenter);
    w->_imgItemCoin = UIFactory::CreateImage("ImgItemCoin", unlock, {-150, -60}, {90, 90}, Color::White());
    w->_txtCoinCost = UIFactory::CreateText("TxtCoinCost", unlock, {90, -60}, {360, 100}, "", 48, TextAnchor::MiddleLeft);
    engine::Button* unl = UIFactory::CreateButton("BtnUnlock", unlock, {0, -270}, {420, 130}, Color::FromRgb(0x3C9A50), "", 46);
    SkinButton(unl, "Res/Common/green_button_bg");
    unl->eventOnClick.Subscribe([w] { w->OnClickedUnlock(); });
    w->_txtBtnUnlock = unl->gameObject()->GetComponentInChildren<engine::Text>(true);
    w->_objUnlockPlanet = unlock;

    // The common layout stays active as the starting state until ShowGroup picks one.
    admin->SetActive(false);
    unlock->SetActive(false);
    return w->gameObject();
}

}  // namespace core

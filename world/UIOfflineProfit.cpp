/*
 * Builds the window that offers the offline gain and fills it when an offer arrives. BuildTemplate
 * lays out the widgets and keeps references to them, Start writes the fixed captions, and
 * Handle_EventOnOffline opens the window and writes the amounts of one offer. Clicks are passed on
 * to OfflineManager, so no coins or cash change hands in this code. Opening, closing and
 * destroying share one pending wait, which brings the close button back after a delay.
 */
#include "world/UIOfflineProfit.h"

#include <sstream>

#include "core/boot/Controllers.h"
#include "core/config/Configures.h"
#include "core/services/OrbelMath.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIWidgets.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "engine/Waits.h"
#include "world/Money.h"
#include "world/MapManager.h"
#include "world/OfflineManager.h"
#include "world/Planet.h"

namespace world {

namespace {
constexpr int kCollectOfflineAdsPoint = 101;
void SetText(const engine::ObjectRef<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}
// Falls back to planet 1 when there is no map manager or no current planet, so the profit label
// gets a planet id in either case.
int CurPlanetId() {
    auto* map = MapManager::GetInstance();
    Planet* p = map ? map->GetCurPlanet() : nullptr;
    return p ? p->GetId() : 1;
}
}  // namespace

void UIOfflineProfit::RegisterTemplate() {
    std::string path = core::UIManager::GetUiPrefabNameById(core::eUIId::offline_profit);
    if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, &UIOfflineProfit::BuildTemplate);
}

engine::GameObject* UIOfflineProfit::BuildTemplate(engine::GameObject* parent) {
    using engine::Color;
    using engine::TextAnchor;
    using engine::UIFactory;
    auto* w = BuildWindow<UIOfflineProfit>("UI_OfflineProfit_Main", "UIOfflineProfit", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    CreateBackdrop(c, 0.6f);
    engine::GameObject* panel = CreatePanel("Panel", c, 900, 1000)->gameObject();
    w->_txtTitle = UIFactory::CreateText("Title", panel, {0, 420}, {760, 110}, "", 60, TextAnchor::MiddleCenter);
    w->_txtProfitTitle = UIFactory::CreateText("ProfitTitle", panel, {0, 260}, {760, 80}, "", 44, TextAnchor::MiddleCenter);
    w->_txtProfit = UIFactory::CreateText("Profit", panel, {0, 150}, {760, 120}, "", 72, TextAnchor::MiddleCenter);

    // The glow sits behind the watch-ad button, not inside it: the ad-button
    // refresh sets every image of the button to full or faded alpha.
    engine::Image* light = UIFactory::CreateImage("FlowLight", panel, {-210, -120}, {400, 170}, Color(1, 1, 1, 0.25f));
    // With the picture the glow is drawn at 0.8 alpha; without it, it stays a plain white
    // rectangle at 0.25. Placed at the button's own point and 20 units larger each way, it shows
    // as a rim of 10 units.
    if (engine::Resources::SpriteFileExists("Res/Common/button_glow")) {
        light->SetSprite(engine::Resources::LoadSprite("Res/Common/button_glow"));
        light->m_color = Color(1, 1, 1, 0.8f);
    }
    // The glow is larger than the button it surrounds; as a raycast target it could take pointer
    // input meant for something else.
    light->m_bRaycastTarget = false;
    w->_goFlowLight = light->gameObject();
    engine::Button* ads = UIFactory::CreateButton("BtnWatchAds", panel, {-210, -120}, {380, 150},
                                                  Color::FromRgb(0x27AE60), "", 44);
    w->_btnWatchAds = ads;
    // The caption is looked up by its child name "Text". If it is not found the reference stays
    // empty, and the later writes to it are skipped.
    if (engine::GameObject* cap = ads->gameObject()->Find("Text")) w->_txtBtnAds = cap->GetComponent<engine::Text>();
    w->_txtAdsPromote = UIFactory::CreateText("AdsPromote", panel, {-210, -230}, {380, 70}, "", 40, TextAnchor::MiddleCenter);

    engine::Button* cash = UIFactory::CreateButton("BtnCash", panel, {210, -120}, {380, 150},
                                                   Color::FromRgb(0x2E86C1), "", 44);
    w->_btnCash = cash;
    // The cash offer names its price on the button itself, with the gem:
    // "Collect" above, the cash it takes below.
    if (engine::GameObject* cap = cash->gameObject()->Find("Text")) {
        w->_txtBtnCash = cap->GetComponent<engine::Text>();
        // The caption makes room for the price below it. At y 28 with height 60 it covers -2 to
        // 58, and the price at y -34 with height 48 covers -58 to -10, which leaves a gap of 8.
        // Change one and the other has to move too.
        if (auto* rt = cap->GetComponent<engine::RectTransform>()) {
            rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rt->SetSize({340, 60});
            rt->SetAnchoredPosition({0, 28});
        }
    }
    w->_txtCashPromote = UIFactory::CreateText("CashPromote", panel, {210, -230}, {380, 70}, "", 40, TextAnchor::MiddleCenter);
    core::UIPriceLabel* price = core::UIPriceLabel::Create("CashPrice", cash->gameObject(), {0, -34}, {300, 48}, 38, true);
    // This is the price label's own text, so the fallback in Handle_EventOnOffline writes to the
    // same place as the label would.
    w->_txtCashPrice = price->_txtPrice;
    w->_priceCash = price;
    w->_priceProfit = core::UIPriceLabel::Attach(w->_txtProfit.Get(), 96);
    if (engine::Text* cap = w->_txtBtnAds.Get()) w->_priceAds = core::UIPriceLabel::Attach(cap, 56);

    engine::Button* close = UIFactory::CreateButton("BtnClose", panel, {0, -400}, {420, 120},
                                                    Color::FromRgb(0x7F8C8D), "OK", 44);
    w->_btnClose = close;
    // The common button pictures: purple for an advert, emerald for cash, blue for OK.
    SkinButton(ads, "Res/Common/button_watch_ads_free");
    SkinButton(cash, "Res/Common/button_cash_buy");
    SkinButton(close, "Res/Common/blue_button_bg");
    return w->gameObject();
}

// The manager's window wins. The last window that woke is the fallback, used both when there is no
// manager and when the manager does not have this window.
UIOfflineProfit* UIOfflineProfit::Find() {
    if (auto* mgr = core::UIManager::GetInstance())
        if (auto* w = mgr->GetUI<UIOfflineProfit>(core::eUIId::offline_profit)) return w;
    return s_current.Get();
}

void UIOfflineProfit::Awake() { s_current = this; }

// The buttons exist only once the template is built, which may be after the
// window woke: bound on first use.
void UIOfflineProfit::BindButtons() {
    if (m_bBound) return;
    // The flag is set whether or not the buttons were found, so the first call has to come after
    // BuildTemplate has filled the references. Start and Handle_EventOnOffline both call this; the
    // flag keeps one click from being handled twice.
    m_bBound = true;
    if (engine::Button* b = _btnClose.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_Close(); }, this);
    if (engine::Button* b = _btnCash.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_CollectByCash(); }, this);
    if (engine::Button* b = _btnWatchAds.Get())
        b->eventOnClick.Subscribe([this] { OnClickButton_CollectByWatchAds(); }, this);
}

void UIOfflineProfit::Start() {
    UIBase::Start();
    BindButtons();
    SetText(_txtTitle, core::Configures::GetInfo(10067));
    SetText(_txtProfitTitle, core::Configures::GetInfo(10085));
    if (auto* mgr = core::UIManager::GetInstance())
        if (engine::Button* b = _btnWatchAds.Get())
            mgr->AddAdsStatusComponet(kCollectOfflineAdsPoint, b, core::eUIId::offline_profit);
}

void UIOfflineProfit::OnDestroy() {
    // The wait's callback captures this window, so it must not outlive it.
    if (m_nCloseWait) engine::Waits::Cancel(m_nCloseWait);
    m_nCloseWait = 0;
}

// General notation drops trailing zeros: 2.0 gives "2" and 1.5 gives "1.5". Seven digits also hide
// float noise, so 1.1f reads "1.1".
std::string UIOfflineProfit::FormatMultiple(float f) {
    std::ostringstream os;
    os.precision(7);
    os << f;
    return os.str();
}

void UIOfflineProfit::Handle_EventOnOffline(double dCoinToCollect, double dTimeElapse, float fDelayTime) {
    BindButtons();
    m_dTimeElapse = dTimeElapse;
    // Seconds to whole minutes, rounded down: 3599 / 60 is 59.98 and is stored as 59.
    m_dTotalOfflineTime = (int)(dTimeElapse / 60.0);
    OpenOfflineProfitMain(fDelayTime);
    std::string profit = "+ " + core::OrbelMath::GetFormatMoney(dCoinToCollect, false);
    // The label is the normal path; the bare text is written only when no label is attached. The
    // cash price and the advert caption below follow the same pattern.
    if (core::UIPriceLabel* l = _priceProfit.Get()) l->Set(core::UIPriceLabel::Money::coin, CurPlanetId(), profit);
    else SetText(_txtProfit, profit);
    std::string collect = core::Configures::GetInfo(10111);
    SetText(_txtAdsPromote, collect + " x" + FormatMultiple(OfflineManager::GetAdsPromote()));
    SetText(_txtCashPromote, collect + " x" + FormatMultiple(OfflineManager::GetCashPromote()));
    if (core::UIPriceLabel* l = _priceCash.Get()) l->SetCash(core::Configures::sys.offlineCommon_cashCost);
    else SetText(_txtCashPrice, std::to_string(core::Configures::sys.offlineCommon_cashCost));
    if (core::UIPriceLabel* l = _priceAds.Get()) l->SetAd(core::Configures::GetInfo(10053));
    else SetText(_txtBtnAds, core::Configures::GetInfo(10053));
    SetText(_txtBtnCash, collect);
}

void UIOfflineProfit::OpenOfflineProfitMain(float fDelayTime) {
    if (engine::Button* b = _btnClose.Get()) b->gameObject()->SetActive(false);
    // A wait left from an earlier opening would show the button too soon: reopened 1.5 s into a 2
    // s wait, it would appear after another 0.5 s.
    if (m_nCloseWait) engine::Waits::Cancel(m_nCloseWait);
    m_nCloseWait = engine::Waits::After(gameObject(), fDelayTime, [this] {
        // The wait has fired, so its id is cleared and nobody cancels a finished wait later.
        m_nCloseWait = 0;
        if (engine::Button* b = _btnClose.Get()) b->gameObject()->SetActive(true);
    });
    SetVisible(true, false);
    if (engine::GameObject* c = GetContainerUI()) ShowOpenAnimaiton(c);
    // The glow follows the watch-ad button, whose point was rolled once when
    // the window opened: the two never disagree.
    if (engine::GameObject* light = _goFlowLight.Get()) {
        engine::Button* ads = _btnWatchAds.Get();
        light->SetActive(ads && ads->IsInteractable());
    }
}

// Drops the pending wait first, so it does not switch on the close button of a window that is
// already hidden.
void UIOfflineProfit::CloseOfflineProfitMain(bool bPlayCoinEffect) {
    if (m_nCloseWait) engine::Waits::Cancel(m_nCloseWait);
    m_nCloseWait = 0;
    SetVisible(false, true);
    if (bPlayCoinEffect) Money::PlayUIEffect((int)core::Def::eUIEffectType::collect_coins, 2.0f);
}

// The click does not hide the window by itself, and without an OfflineManager it does nothing. The
// two collect handlers below work the same way.
void UIOfflineProfit::OnClickButton_Close() {
    if (auto* om = OfflineManager::GetInstance()) om->OnClickButton_Close();
}

void UIOfflineProfit::OnClickButton_CollectByCash() {
    if (auto* om = OfflineManager::GetInstance()) om->OnClickButton_CollectByCash();
}

void UIOfflineProfit::OnClickButton_CollectByWatchAds() {
    if (auto* om = OfflineManager::GetInstance()) om->OnClickButton_CollectByWatchAds();
}

}  // namespace world

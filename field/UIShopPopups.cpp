/*
 * Builds and runs two shop popups: one presents a free vehicle, the other offers to raise a bought
 * vehicle by several levels for cash or for watching an advert. Each template lays a tappable
 * backdrop under a panel that lets taps through, so a tap beside the buttons closes the popup. The
 * raise popup has two states, the offer (0) and the result (1). Both ways of paying end in
 * DoUpgrade, which has the shop perform the raise and then switches to the result. The shop holds
 * the chosen vehicle, and its validity is checked again before a payment starts.
 */
#include "field/UIShopPopups.h"

#include "core/boot/Controllers.h"
#include "core/boot/DataManager.h"
#include "core/config/Configures.h"
#include "core/services/AccountSystem.h"
#include "core/services/AudioManager.h"
#include "core/services/ResourceManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIWidgets.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "field/ShopMoney.h"
#include "field/UIVuvArIruMain.h"
#include "field/VuvArIru.h"
#include "core/seams/AdsSeam.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace field {

using engine::Color;
using engine::TextAnchor;
using engine::UIFactory;

namespace {
// Used both for the status component on the advert button and for showing the advert, so the
// button reflects the same advert point that a tap plays.
constexpr int kAdsPointFreeUpgrade = 104;

void SetText(const engine::ObjectRef<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}
// Returns 0 when there is no map manager or no current track.
int CurTrackId() {
    auto* map = world::MapManager::GetInstance();
    world::District* t = map ? map->GetCurDistrict() : nullptr;
    return t ? t->GetId() : 0;
}
// Picture and name come from different sources: the sprite from the track and vehicle ids, the
// name and level from the vehicle's configuration. A missing resource manager therefore does not
// stop the name from being set.
void ShowVehicle(const engine::ObjectRef<engine::Image>& img, const engine::ObjectRef<engine::Text>& name, int trackId,
                 int autoId) {
    auto* rm = core::ResourceManager::GetInstance();
    if (engine::Image* i = img.Get())
        if (rm) i->SetSprite(rm->GetAutomobileSprite(trackId, autoId, 0));
    const core::AutomobileCfg* cfg = core::DataManager::GetAutomobileConfigure(autoId);
    SetText(name, cfg ? cfg->name + "  Lv " + std::to_string(cfg->lv) : "");
}
void SetBars(const engine::ObjectRef<core::UIProgressBar>& speed, const engine::ObjectRef<core::UIProgressBar>& profit,
             int autoId) {
    // The configured values are on a scale of 100 and the bars take a fraction, so 65 becomes
    // 0.65. An unknown vehicle gives empty bars.
    const core::AutomobileCfg* cfg = core::DataManager::GetAutomobileConfigure(autoId);
    if (core::UIProgressBar* s = speed.Get()) s->SetPercent(cfg ? cfg->speedShow / 100.0f : 0);
    if (core::UIProgressBar* p = profit.Get()) p->SetPercent(cfg ? cfg->profitShow / 100.0f : 0);
}
// Pictures and bars of a popup's panel let taps through to the backdrop
// under them; only its buttons catch taps of their own.
void LetTapsThrough(engine::GameObject* go) {
    // Walks down the panel and turns off tap catching on each graphic, but stops at anything
    // selectable and leaves its whole subtree alone, so buttons keep working. It must run after
    // the panel's children exist, as later ones would not be reached.
    if (!go->GetComponent<engine::Selectable>())
        for (auto* g : go->GetComponents<engine::Graphic>()) g->m_bRaycastTarget = false;
    for (auto& ch : go->Children())
        if (!ch->GetComponent<engine::Selectable>()) LetTapsThrough(ch.get());
}
// A full-screen invisible button that closes a popup on a tap anywhere.
engine::Button* TapAnywhere(engine::GameObject* parent) {
    engine::Button* b = UIFactory::CreateButton("BtnTapToClose", parent, {0, 0}, {1080, 1920}, Color(0, 0, 0, 0.7f), "", 10);
    // Stretching fits the button to its parent, so it also covers screens that are not 1080 by
    // 1920. Its colour is black at 70 percent opacity, which dims what lies behind the popup.
    if (auto* rt = b->gameObject()->GetComponent<engine::RectTransform>()) rt->Stretch();
    core::AudioManager::BindClickSound(b, core::AudioManager::eSe_New::GuanBiJieMianAnNiu);
    return b;
}
}  // namespace

void RegisterShopPopupTemplates() {
    // Registers a builder under the UI manager's path for the id and skips paths that already have
    // one, so calling this function again changes nothing.
    auto reg = [](core::eUIId id, engine::Resources::TemplateBuilder fn) {
        std::string path = core::UIManager::GetUiPrefabNameById(id);
        if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(fn));
    };
    reg(core::eUIId::get_free_auto_main, &UIGetFreeAutoMain::BuildTemplate);
    reg(core::eUIId::random_level_up_main, &UIRandomLevelUpMain::BuildTemplate);
}

// ---- free vehicle ----------------------------------------------------------------

engine::GameObject* UIGetFreeAutoMain::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIGetFreeAutoMain>("UI_GetFreeAuto_Main", "UIGetFreeAutoMain", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    // Created before the panel, so the panel comes later in sibling order and lies over it. This
    // popup has no cross; the backdrop is its close button.
    w->_btnClose = TapAnywhere(c);
    engine::GameObject* top = UIFactory::CreateRect("GroupTop", c, {0, 500}, {1080, 200});
    w->_groupTop = top;
    w->_txtTitle = UIFactory::CreateText("Title", top, {0, 0}, {1000, 120}, "", 72, TextAnchor::MiddleCenter,
                                         Color::FromRgb(0xFFE27A));
    engine::GameObject* panel = CreatePanel("Panel", c, 860, 760)->gameObject();
    if (auto* img = panel->GetComponent<engine::Image>()) img->m_bRaycastTarget = false;
    w->_imgUpAvatar = UIFactory::CreateImage("UpAvatar", panel, {0, 150}, {360, 360}, Color::White());
    w->_imgUpAvatar->m_bRaycastTarget = false;
    w->_txtUpName = UIFactory::CreateText("UpName", panel, {0, -70}, {760, 70}, "", 48);
    w->_txtSpeedTitle = UIFactory::CreateText("SpeedTitle", panel, {-250, -170}, {200, 50}, "", 34, TextAnchor::MiddleLeft);
    w->_pbSpeedShow = core::UIProgressBar::Create("SpeedBar", panel, {110, -170}, {460, 36}, Color::FromRgb(0x32C5FF));
    w->_txtGainTitle = UIFactory::CreateText("GainTitle", panel, {-250, -240}, {200, 50}, "", 34, TextAnchor::MiddleLeft);
    w->_pbProfitShow = core::UIProgressBar::Create("ProfitBar", panel, {110, -240}, {460, 36}, Color::FromRgb(0xF5B800));
    engine::GameObject* bottom = UIFactory::CreateRect("GroupBottom", c, {0, -600}, {1080, 120});
    w->_groupBottom = bottom;
    w->_txtTapToExit = UIFactory::CreateText("TapToExit", bottom, {0, 0}, {1000, 80}, "", 40);
    // Called last, once the pictures, texts and bars exist. The panel holds no buttons, so a tap
    // anywhere on it reaches the backdrop.
    LetTapsThrough(panel);
    return w->gameObject();
}

// Sets the fixed captions once; the vehicle's picture, name and bars change with each opening and
// are set in Open.
void UIGetFreeAutoMain::Start() {
    UIBase::Start();
    SetText(_txtTitle, core::Configures::GetInfo(10114));
    SetText(_txtTapToExit, core::Configures::GetInfo(10105));
    SetText(_txtSpeedTitle, core::Configures::GetInfo(10093));
    SetText(_txtGainTitle, core::Configures::GetInfo(10026));
    if (engine::Button* b = _btnClose.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_Close(); }, this);
}

void UIGetFreeAutoMain::MatchScreen() {}

// Shows the vehicle of the given level on the current track. Track and level are first turned into
// a vehicle id, which then drives the picture, the name and both bars.
void UIGetFreeAutoMain::Open(int level) {
    SetVisible(true, false);
    // Moves the popup behind its siblings in order, so it shows above windows opened earlier.
    SetAsLastSibling();
    m_nLevel = level;
    int track = CurTrackId();
    int id = core::DataManager::GetAutoId(track, level);
    ShowVehicle(_imgUpAvatar, _txtUpName, track, id);
    SetBars(_pbSpeedShow, _pbProfitShow, id);
}

void UIGetFreeAutoMain::Close() { SetVisible(false, true); }

// ---- level raise -----------------------------------------------------------------

engine::GameObject* UIRandomLevelUpMain::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIRandomLevelUpMain>("UI_RandomLevelUp_Main", "UIRandomLevelUpMain", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    // "Tap anywhere to close": the dimmed backdrop is itself the close
    // button, and the panel lets taps through to it; only the offer's
    // buttons and the cross catch their own.
    w->_btnTapToClose = TapAnywhere(c);
    engine::GameObject* top = UIFactory::CreateRect("GroupTop", c, {0, 560}, {1080, 200});
    w->_groupTop = top;
    w->_txtTitle = UIFactory::CreateText("Title", top, {0, 0}, {1000, 120}, "", 72, TextAnchor::MiddleCenter,
                                         Color::FromRgb(0xFFE27A));
    engine::GameObject* panel = CreatePanel("Panel", c, 940, 900)->gameObject();
    if (auto* img = panel->GetComponent<engine::Image>()) img->m_bRaycastTarget = false;
    engine::GameObject* cur = UIFactory::CreateRect("GroupCurAuto", panel, {-260, 180}, {320, 360});
    w->_groupCurAuto = cur;
    w->_imgCurAvatar = UIFactory::CreateImage("CurAvatar", cur, {0, 30}, {260, 260}, Color::White());
    w->_imgCurAvatar->m_bRaycastTarget = false;
    w->_txtCurName = UIFactory::CreateText("CurName", cur, {0, -140}, {320, 60}, "", 36);
    w->_imgArrow = UIFactory::CreateImage("Arrow", panel, {0, 200}, {120, 90}, Color::White(),
                                          engine::Resources::LoadSprite("Res/Common/arrow_right"));
    w->_imgArrow->m_bRaycastTarget = false;
    engine::GameObject* up = UIFactory::CreateRect("GroupUpAuto", panel, {260, 180}, {320, 360});
    w->_groupUpAuto = up;
    w->_imgUpAvatar = UIFactory::CreateImage("UpAvatar", up, {0, 30}, {260, 260}, Color::White());
    w->_imgUpAvatar->m_bRaycastTarget = false;
    w->_txtUpName = UIFactory::CreateText("UpName", up, {0, -140}, {320, 60}, "", 36);
    // The bars span y -220 to -20 and the buttons below span -300 to -100 in the same panel, so
    // they overlap. SetStatus shows only one of the two groups at a time.
    engine::GameObject* bars = UIFactory::CreateRect("GroupBars", panel, {0, -120}, {860, 200});
    w->_groupBars = bars;
    w->_txtSpeedTitle = UIFactory::CreateText("SpeedTitle", bars, {-300, 40}, {200, 50}, "", 34, TextAnchor::MiddleLeft);
    w->_pbSpeedShow = core::UIProgressBar::Create("SpeedBar", bars, {90, 40}, {520, 36}, Color::FromRgb(0x32C5FF));
    w->_txtGainTitle = UIFactory::CreateText("GainTitle", bars, {-300, -40}, {200, 50}, "", 34, TextAnchor::MiddleLeft);
    w->_pbProfitShow = core::UIProgressBar::Create("ProfitBar", bars, {90, -40}, {520, 36}, Color::FromRgb(0xF5B800));
    engine::GameObject* buttons = UIFactory::CreateRect("GroupButtons", panel, {0, -200}, {860, 200});
    w->_groupButtons = buttons;
    engine::Button* cash = UIFactory::CreateButton("BtnUseCash", buttons, {-220, 0}, {360, 150}, Color::White(), "", 40);
    if (auto* img = cash->gameObject()->GetComponent<engine::Image>())
        img->SetSprite(engine::Resources::LoadSprite("Res/Common/button_cash_buy"));
    w->_btnUseCash = cash;
    // The raise's price on its button, with the gem on a dark plate.
    if (engine::GameObject* cap = cash->gameObject()->Find("Text")) cap->SetActive(false);
    core::UIPriceLabel* price = core::UIPriceLabel::Create("CashPrice", cash->gameObject(), {0, 0}, {300, 70}, 48, true);
    w->_txtCashPrice = price->_txtPrice;
    w->_priceCash = price;
    engine::Button* ads = UIFactory::CreateButton("BtnWatchAds", buttons, {220, 0}, {360, 150}, Color::White(), "", 40);
    if (auto* img = ads->gameObject()->GetComponent<engine::Image>())
        img->SetSprite(engine::Resources::LoadSprite("Res/Common/button_watch_ads_free"));
    w->_btnWatchAds = ads;
    if (engine::GameObject* cap = ads->gameObject()->Find("Text")) {
        // Here the caption is kept and the price label is attached to it. Start writes through the
        // label if there is one and straight to the caption otherwise.
        w->_txtBtnAds = cap->GetComponent<engine::Text>();
        w->_priceAds = core::UIPriceLabel::Attach(w->_txtBtnAds.Get(), 60);
    }
    engine::Button* close = UIFactory::CreateButton("BtnClose", panel, {400, 380}, {110, 110}, Color::FromRgb(0xC0392B), "X", 50);
    core::UIBase::SkinButton(close, "Res/Common/btn_close");
    w->_btnClose = close;
    engine::GameObject* bottom = UIFactory::CreateRect("GroupBottom", c, {0, -600}, {1080, 120});
    w->_groupBottom = bottom;
    w->_txtTapToExit = UIFactory::CreateText("TapToExit", bottom, {0, 0}, {1000, 80}, "", 40);
    // The buttons are selectable, so they and their contents keep their taps while the rest of the
    // panel lets taps fall to the backdrop.
    LetTapsThrough(panel);
    return w->gameObject();
}

// Sets the fixed captions and connects the four buttons. The title set here is that of the offer;
// SetStatus replaces it whenever the state changes.
void UIRandomLevelUpMain::Start() {
    UIBase::Start();
    SetText(_txtTitle, core::Configures::GetInfo(10104));
    SetText(_txtTapToExit, core::Configures::GetInfo(10105));
    SetText(_txtSpeedTitle, core::Configures::GetInfo(10093));
    SetText(_txtGainTitle, core::Configures::GetInfo(10026));
    if (core::UIPriceLabel* l = _priceAds.Get()) l->SetAd(core::Configures::GetInfo(10096));
    else SetText(_txtBtnAds, core::Configures::GetInfo(10096));
    if (engine::Button* b = _btnUseCash.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_UseCash(); }, this);
    if (engine::Button* b = _btnWatchAds.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_WatchAds(); }, this);
    if (engine::Button* b = _btnClose.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_Close(); }, this);
    if (engine::Button* b = _btnTapToClose.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_Close(); }, this);
    // Ties the advert button to the state of its advert point, under this window's id.
    if (auto* mgr = core::UIManager::GetInstance())
        if (engine::Button* b = _btnWatchAds.Get())
            mgr->AddAdsStatusComponet(kAdsPointFreeUpgrade, b, core::eUIId::random_level_up_main);
}

void UIRandomLevelUpMain::MatchScreen() {}

// Switches between the offer (0) and the result (1); other values are ignored and leave the state
// as it was. The offer shows the current vehicle, the arrow and the buttons, the result shows the
// bars. The raised vehicle is visible in both, so it is not toggled.
void UIRandomLevelUpMain::SetStatus(int status) {
    if (status != 0 && status != 1) return;
    m_nStatus = status;
    SetText(_txtTitle, core::Configures::GetInfo(status == 0 ? 10104 : 10106));
    auto show = [](const engine::ObjectRef<engine::GameObject>& g, bool b) {
        if (engine::GameObject* o = g.Get()) o->SetActive(b);
    };
    show(_groupBars, status == 1);
    show(_groupCurAuto, status == 0);
    show(_groupButtons, status == 0);
    if (engine::Image* a = _imgArrow.Get()) a->gameObject()->SetActive(status == 0);
}

// Opens the offer for the vehicle the shop has picked; without a pick nothing opens. Current and
// raised vehicle are shown side by side with the cash price.
void UIRandomLevelUpMain::OpenFreeLevelUpMain() {
    VuvArIru* shop = VuvArIru::GetInstance();
    if (!shop || !shop->m_automobileinfoRandomFreeLevelUp) return;
    SetVisible(true, false);
    SetAsLastSibling();
    int id = shop->m_automobileinfoRandomFreeLevelUp->GetId();
    // A vehicle id is the track times 100 plus the level, so 312 means track 3, level 12. The
    // track is taken from the id rather than from the current track.
    int track = id / 100, L = id % 100;
    ShowVehicle(_imgCurAvatar, _txtCurName, track, id);
    // With level 12 and a raise of 3 the popup promises level 15. This value serves the preview;
    // DoUpgrade gets the final vehicle from the shop.
    m_nUpToLevel = L + shop->m_FreeUpgradeCfg.addLevel;
    ShowVehicle(_imgUpAvatar, _txtUpName, track, core::DataManager::GetAutoId(track, m_nUpToLevel));
    if (core::UIPriceLabel* l = _priceCash.Get()) l->SetCash(core::Configures::sys.freeUpgradeCashCost);
    else SetText(_txtCashPrice, std::to_string(core::Configures::sys.freeUpgradeCashCost));
    // The popup is reused and may still be in the result state of the last raise, so it is put
    // back to the offer.
    SetStatus(0);
}

// Returns true when the offer was cancelled, so callers must stop. The vehicle can go away while
// the popup is open, and this check keeps the player from paying for a raise that cannot happen.
// Only the popup closes; the shop stays open.
bool UIRandomLevelUpMain::CancelIfInvalid() {
    VuvArIru* shop = VuvArIru::GetInstance();
    if (shop && shop->IsFreeLevelUpStillValid()) return false;
    engine::Log::Warning("level raise cancelled: the vehicle is gone or the raise is no longer allowed");
    CloseFreeLevelUpMain(false);
    return true;
}

void UIRandomLevelUpMain::OnClickButton_UseCash() {
    // The status test refuses a second payment once the result is showing.
    if (m_nStatus != 0 || CancelIfInvalid()) return;
    int cost = core::Configures::sys.freeUpgradeCashCost;
    // Cash equal to the cost is enough. With less, a message appears and the offer stays open.
    if (ShopMoney::GetCash() < cost) {
        ShopMoney::MsgBox(10033);
        return;
    }
    // The account system may answer after the popup is gone, so the callback holds an object
    // reference and tests it instead of keeping a plain pointer.
    engine::ObjectRef<UIRandomLevelUpMain> self(this);
    auto done = [self](int code) {
        // Zero means the cash was taken; on any other code the offer stays as it is.
        if (code != 0) return;
        if (UIRandomLevelUpMain* w = self.Get()) w->DoUpgrade();
    };
    // With an account system the payment goes through it and the raise waits for its answer.
    // Without one the cash is deducted here and the callback is run directly with the success
    // code.
    if (auto* acc = core::AccountSystem::GetInstance()) {
        core::Def::UseCashData data;
        data.num = cost;
        acc->CosumeCash(data, done);
    } else {
        ShopMoney::SetCash(ShopMoney::GetCash() - cost);
        done(0);
    }
}

void UIRandomLevelUpMain::OnClickButton_WatchAds() {
    if (m_nStatus != 0 || CancelIfInvalid()) return;
    engine::ObjectRef<UIRandomLevelUpMain> self(this);
    core::Ads().Show(kAdsPointFreeUpgrade, [self](core::AdState s) {
        // Only a rewarded advert earns the raise; any other state leaves the offer open.
        if (s != core::AdState::Rewarded) return;
        UIRandomLevelUpMain* w = self.Get();
        // Checked a second time because the vehicle may have gone while the advert was playing.
        if (w && !w->CancelIfInvalid()) w->DoUpgrade();
    });
}

// The common end of both ways of paying. The shop performs the raise and returns the id of the
// resulting vehicle, or 0 when nothing was raised, in which case the popup stays on the offer
// without sound.
void UIRandomLevelUpMain::DoUpgrade() {
    VuvArIru* shop = VuvArIru::GetInstance();
    int id = shop ? shop->DoFreeUpgradeAutomobileInfo() : 0;
    if (!id) return;
    // The bought vehicle jumps several levels at once: the great merge's sound.
    core::AudioManager::Play(core::AudioManager::eSE::e_greate_merge);
    SetStatus(1);
    // Uses the id returned by the shop, so the bars show the vehicle the player really got. Its
    // picture and name were already set when the offer opened.
    SetBars(_pbSpeedShow, _pbProfitShow, id);
}

// Hides the popup and, on request, the shop window too. A cancelled offer passes false, so the
// player returns to the shop.
void UIRandomLevelUpMain::CloseFreeLevelUpMain(bool bCloseShop) {
    SetVisible(false, false);
    if (bCloseShop)
        if (UIVuvArIruMain* w = UIVuvArIruMain::GetInstance()) w->CloseVuvArIruMain();
}

}  // namespace field

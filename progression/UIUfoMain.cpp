/*
 * Builds and runs the popup that offers a UFO reward, and passes the player's choice on to
 * UFOController. BuildTemplate creates the widgets hidden, Start fills the fixed texts and wires
 * the buttons, and OpenUfoMain shows the window with the current offer. While the window is
 * visible, Update refreshes the buttons about once a second, since cash and advert availability
 * can change under it. The offer itself stays in the player's UFO record: UpdateInfo reads it, and
 * the record's RewardUpdateEvent comes back here to start the gain effect.
 */
#include "progression/UIUfoMain.h"

#include <sstream>

#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/seams/AdsSeam.h"
#include "core/seams/GuideSeam.h"
#include "core/services/AccountSystem.h"
#include "core/services/NotificationCenter.h"
#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "core/ui/UIEffectMain.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIWidgets.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "progression/BonusUi.h"
#include "progression/ItemSystem.h"
#include "progression/UFOController.h"

namespace progression {

using namespace bonusui;

namespace {

// Formats with up to seven significant digits and no trailing zeros, so 2.0 gives "2" and
// 1.10000000149 gives "1.1"; float noise never reaches the description.
std::string Real(double v) {
    std::ostringstream os;
    os.precision(7);
    os << v;
    return os.str();
}

// Points into the live player model, not at a copy, and is null while there is no user info;
// callers must check it.
core::UFOInfo* Record() {
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    return user ? &user->GetUFO() : nullptr;
}

}  // namespace

void UIUfoMain::RegisterTemplate() { RegisterWindow(TEMPLATE, &UIUfoMain::BuildTemplate); }

engine::GameObject* UIUfoMain::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIUfoMain>("UI_UFO_Main", "UIUfoMain", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    // The dimmed backdrop is the close control: a tap beside the panel declines.
    engine::Button* close = UIFactory::CreateButton("BtnClose", c, {0, 0}, {1080, 1920}, Color(0, 0, 0, 0.65f), "", 10);
    if (auto* rt = close->gameObject()->GetComponent<engine::RectTransform>()) rt->Stretch();
    // The backdrop is a button only to catch taps: without these two settings a press would shrink
    // or tint the whole dimmed screen.
    close->m_fPressedScale = 1;
    close->m_pressedColor = Color::White();
    w->_btnClose = close;
    engine::GameObject* panel = CreatePanel("Panel", c, 920, 1180, "Res/Ufo/popup_bg")->gameObject();
    w->_goPanel = panel;
    w->_txtTitle = Label("Title", panel, {0, 500}, {760, 100}, 64, TextAnchor::MiddleCenter, Color::White(), true);
    Picture("AvatarGlow", panel, {0, 190}, {520, 520}, "Res/Ufo/avatar_glow");
    // Created without a picture; UpdateInfo sets it from the reward on each opening.
    engine::Image* avatar = Picture("Avatar", panel, {0, 190}, {360, 360});
    w->_imgAvatar = avatar;
    w->_txtDesc = Label("Desc", panel, {0, -110}, {820, 110}, 52, TextAnchor::MiddleCenter, Color::FromRgb(0xFFE27A), true);

    engine::Button* ads = SkinnedButton("BtnWatchAds", panel, {-210, -320}, {380, 150}, Color::FromRgb(0x9B4DE0),
                                        "Res/Common/button_watch_ads_free", 44);
    w->_btnWatchAds = ads;
    w->_txtBtnAds = CaptionOf(ads);
    w->_priceAds = core::UIPriceLabel::Attach(w->_txtBtnAds.Get(), 60);
    w->_imgWatchAds = ads->gameObject()->GetComponent<engine::Image>();

    engine::Button* cash = SkinnedButton("BtnUseCash", panel, {210, -320}, {380, 150}, Color::FromRgb(0x2F8CEB),
                                         "Res/Common/blue_button_bg", 44);
    w->_btnUseCash = cash;
    w->_imgUseCashButtonBg = cash->gameObject()->GetComponent<engine::Image>();
    w->_txtBtnCash = CaptionOf(cash);
    w->_priceCash = core::UIPriceLabel::Attach(w->_txtBtnCash.Get(), 76);
    // The icon belongs to the price label; keeping a reference lets UpdateButtonStatus grey it
    // together with the button.
    if (core::UIPriceLabel* price = w->_priceCash.Get()) w->_imgCashIcon = price->_imgIcon;
    // The arrow points at the free claim while the cash falls short.
    engine::Image* arrow = Picture("GuideArrow", panel, {-210, -170}, {110, 110}, "Res/Ufo/guide_arrow");
    w->_goGuideArrow = arrow->gameObject();
    arrow->gameObject()->SetActive(false);

    // The canvas is the 1080 x 1920 design: the hint sits near its bottom.
    engine::GameObject* bottom = UIFactory::CreateRect("GroupBottom", c, {0, -800}, {1080, 120});
    w->_objGroupBottom = bottom;
    w->_txtTapToExit = Label("TapToExit", bottom, {0, 0}, {900, 80}, 40, TextAnchor::MiddleCenter, Color(1, 1, 1, 0.85f));

    // Reward pictures by item type (coin boost 4, instant coins 5, speed 6; 0: vehicles).
    w->m_aryRewardAvatars.resize(7);
    // The index is the item type, so the size must stay one above the highest type listed here.
    // UpdateInfo rejects anything outside it.
    for (int t : {0, 1, 2, 3, 4, 5, 6}) w->m_aryRewardAvatars[t] = Sprite("Res/Ufo/avatar_" + std::to_string(t));
    w->SetVisible(false, true);
    return w->gameObject();
}

void UIUfoMain::Start() {
    UIBase::Start();
    // A second run would subscribe the click handlers again, and one tap would then claim twice.
    if (m_bStarted) return;
    m_bStarted = true;
    SetText(_txtTitle, core::Configures::GetInfo(10094));
    SetText(_txtDesc, core::Configures::GetInfo(10095));
    if (core::UIPriceLabel* ads = _priceAds.Get()) ads->SetAd(core::Configures::GetInfo(10096));
    SetText(_txtTapToExit, core::Configures::GetInfo(10105));
    if (engine::Button* b = _btnWatchAds.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_WatchAds(true); }, this);
    if (engine::Button* b = _btnUseCash.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_UseCash(); }, this);
    if (engine::Button* b = _btnClose.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_Close(); }, this);
    Subscribe();
    // Also hands the watch-ad button to the UI manager, under the same advert point that
    // UpdateButtonStatus checks.
    if (auto* mgr = core::UIManager::GetInstance())
        if (engine::Button* b = _btnWatchAds.Get())
            mgr->AddAdsStatusComponet((int)core::Def::eAdsPointId::ufo, b, core::eUIId::ufo_main);
}

// Runs at Start and again on each opening, because the record may not exist yet at Start or may
// have been replaced since. An unchanged record returns early, which keeps the handler from being
// added twice and the effect from playing twice.
void UIUfoMain::Subscribe() {
    core::UFOInfo* info = Record();
    if (info == m_pSubscribed) return;
    if (m_pSubscribed) m_pSubscribed->RewardUpdateEvent.UnsubscribeOwner(this);
    m_pSubscribed = info;
    if (info)
        info->RewardUpdateEvent.Subscribe(
            [this](core::UFOInfo& s, const core::UFOInfo::EventData& e) { Handle_RewardUpdateEvent(s, e); }, this);
}

void UIUfoMain::OnDestroy() {
    // The record lives with the player model, which outlives the scene.
    if (m_pSubscribed && m_pSubscribed == Record()) m_pSubscribed->RewardUpdateEvent.UnsubscribeOwner(this);
    // Cleared in either case. A pointer that no longer matches the current record is dropped
    // without being dereferenced.
    m_pSubscribed = nullptr;
}

void UIUfoMain::Update() {
    if (!m_bVisible) return;
    m_fTimeElapse += engine::Time::DeltaTime();
    if (m_fTimeElapse < 1.0f) return;
    // Restarts from zero instead of subtracting a second, so a long frame causes one refresh and
    // not a burst of them.
    m_fTimeElapse = 0;
    UpdateButtonStatus();
}

// Subscribes first so that a claim made from this opening is heard. The button state is set before
// UpdateInfo, which may return early on a bad configuration row.
void UIUfoMain::OpenUfoMain() {
    Subscribe();
    SetVisible(true, false);
    SetAsLastSibling();
    m_fTimeElapse = 0;
    UpdateButtonStatus();
    UpdateInfo();
    if (engine::GameObject* p = _goPanel.Get()) ShowOpenAnimaiton(p);
    core::Ads().ShowMRec(true);
}

void UIUfoMain::CloseUfoMain() {
    // The guard keeps a repeated close from switching the MRec off when this popup is not the one
    // showing it.
    if (!m_bVisible) return;
    SetVisible(false, true);
    core::Ads().ShowMRec(false);
}

int UIUfoMain::GetUfoCashPrice() { return core::Configures::sys.ufoCashCost; }

// Settles the buttons in three passes whose order matters: cash decides the arrow first, a missing
// advert then hides it, and the tutorial has the last word. Swapping them would let the arrow
// point at a button that cannot be used.
void UIUfoMain::UpdateButtonStatus() {
    auto* account = core::AccountSystem::GetInstance();
    double cash = account ? account->GetGreenCash() : 0.0;
    // An exact match is enough: with a price of 10, a balance of 10 enables the button and 9.5
    // does not. Without an account the balance counts as 0.
    bool affordable = cash >= GetUfoCashPrice();
    if (engine::Button* b = _btnUseCash.Get()) b->SetInteractable(affordable);
    SetActive(_goGuideArrow, !affordable);
    if (engine::Image* icon = _imgCashIcon.Get()) icon->m_bGreyscale = !affordable;
    SetImageSprite(_imgUseCashButtonBg,
                   affordable ? core::ResourceManager::GetBlueButtonSpr() : core::ResourceManager::GetGrayButtonSpr());
    if (core::Ads().CheckEnable((int)core::Def::eAdsPointId::ufo, true)) {
        if (engine::Button* b = _btnWatchAds.Get()) b->SetInteractable(true);
        SetImageSprite(_imgWatchAds, core::ResourceManager::GetPurpleButtonSpr());
    } else {
        SetActive(_goGuideArrow, false);
        if (engine::Button* b = _btnWatchAds.Get()) b->SetInteractable(false);
    }
    // The UFO tutorial claims through this button without an ad: it looks
    // ready and the hint arrow leaves the tutorial's finger alone.
    if (core::Guide().IsGuideDoing((int)core::Def::eGuideId::ufo)) {
        SetImageSprite(_imgWatchAds, core::ResourceManager::GetPurpleButtonSpr());
        SetActive(_goGuideArrow, false);
    }
}

void UIUfoMain::UpdateInfo() {
    core::UFOInfo* info = Record();
    int id = info ? info->GetCurCfgId() : 0;
    const core::UFOCfg* row = core::Configures::ufo.Find(id);
    // A miss returns before anything is written, so the popup keeps its earlier price, text and
    // picture.
    if (!row) {
        engine::Log::Error("invalid cfg id: " + std::to_string(id));
        return;
    }
    if (core::UIPriceLabel* price = _priceCash.Get()) price->SetCash(GetUfoCashPrice());
    if (row->bonus.empty()) return;
    // The popup describes the first bonus of the row; further entries are not shown.
    const core::UFORewardCfg& b = row->bonus.front();
    int avatar = 0;
    bool sized = false;
    // Id 0 stands for vehicles and is not looked up as an item. The picture index stays 0 and the
    // text takes the count.
    if (b.rewardId == 0) {
        SetText(_txtDesc, core::Configures::GetInfo(13904, std::to_string(b.num)));
    } else if (const core::ItemCfg* item = core::Configures::item.Find(b.rewardId)) {
        avatar = item->type;
        // For types 4 and 6 the parameter is the extra part of a multiplier, so 1 is added for
        // display: a parameter of 0.5 reads "1.5".
        if (item->type == 4) {
            SetText(_txtDesc, core::Configures::GetInfo(13901, Real(item->para + 1.0)));
        } else if (item->type == 6) {
            SetText(_txtDesc, core::Configures::GetInfo(13902, Real(item->para + 1.0)));
        } else if (item->type == 5) {
            ItemSystem* items = ItemSystem::GetInstance();
            // The amount is worked out when the popup opens and is not refreshed while it stays
            // open.
            double gain = items ? items->GetImmediatelyGainByCfg(*item) : 0.0;
            SetText(_txtDesc, core::Configures::GetInfo(13903, core::OrbelMath::GetFormatMoney(gain, false)));
        } else if (item->type < 0) {
            engine::Log::Error("error : invalid item type ");
            sized = true;
        }
    } else {
        engine::Log::Error("error : invalid item id");
    }
    if (!sized) {
        // The item type doubles as the picture index: with seven pictures, 6 is the last one
        // accepted and 7 is logged, leaving the old picture.
        if (avatar >= 0 && avatar < (int)m_aryRewardAvatars.size()) {
            const engine::SpritePtr& spr = m_aryRewardAvatars[avatar];
            if (!spr) engine::Log::Error("error : sprite null");
            SetImageSprite(_imgAvatar, spr);
        } else {
            engine::Log::Error("error : invalid item type ");
        }
    }
}

void UIUfoMain::OnClickButton_WatchAds(bool bNeedAds) { UFOController::Instance().ClickFinishedWithAds(bNeedAds); }

void UIUfoMain::OnClickButton_UseCash() {
    auto* account = core::AccountSystem::GetInstance();
    double cash = account ? account->GetGreenCash() : 0.0;
    // Checked again at the tap because the button state can be up to a second old, and the cash
    // may have been spent meanwhile.
    if (cash >= GetUfoCashPrice()) {
        UFOController::Instance().ClickFinishedWithCash();
        return;
    }
    if (auto* nc = core::NotificationCenter::GetInstance())
        nc->ShowMsgBox(core::Configures::GetInfo(10033), core::NotificationCenter::eCallBackEventType::none, 1.0f);
    // Points at the free claim straight away; the next refresh decides the arrow afresh.
    SetActive(_goGuideArrow, true);
}

void UIUfoMain::OnClickButton_Close() {
    UFOController::Instance().CancelUFOReward();
    UFOController::AddEvent(13004, StatsActionType::Click);
}

void UIUfoMain::Handle_RewardUpdateEvent(core::UFOInfo&, const core::UFOInfo::EventData& e) {
    // The event also reports changes that add no reward, and those must not play the effect.
    if (!e.isAddReward) return;
    auto* mgr = core::UIManager::GetInstance();
    auto* fx = mgr ? mgr->GetUI<core::UIEffectMain>(core::eUIId::ui_effect_main) : nullptr;
    engine::Image* avatar = _imgAvatar.Get();
    // Passes the picture now on the popup, so the effect shows the reward that UpdateInfo last
    // displayed.
    if (fx) fx->PlayEffect(core::Def::eUIEffectType::ufo_gain, m_fGainEffectTotalTime, avatar ? avatar->GetSprite() : nullptr);
}

}  // namespace progression

/*
 * Builds the boost window in code, starts a rewarded ad from its button and shows the boost time
 * left of the current district. Refresh writes the changing values: the main loop, opening the
 * window and a rewarded ad all lead to it. It works for a hidden window too, because the bottom
 * bar's controls are borrowed here and have to follow the same time. The district holds the start
 * stamp and the time left, so the window keeps no time of its own. BuildTemplate sets the control
 * references that Start later fills with captions and click handlers.
 */
#include "monetization/UIAds.h"

#include <cstdio>

#include "core/config/Configures.h"
#include "core/services/OrbelMath.h"
#include "core/ui/UICommonConfirm.h"
#include "core/ui/UIHud.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIWidgets.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "monetization/AdsController.h"
#include "monetization/AdsManager.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Planet.h"

namespace monetization {

namespace {
void SetText(const engine::ObjectRef<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}

// Prints the factor with up to seven significant digits and no trailing zeros, so 2.0f reads "2"
// and 1.5f reads "1.5".
std::string Factor(float f) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%.7g", (double)f);
    return buf;
}

// Null without a map manager or a current district; MainLoop and Refresh then do nothing.
world::District* CurTrack() {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}
}  // namespace

void UIAds::RegisterTemplate() {
    std::string path = core::UIManager::GetUiPrefabNameById(core::eUIId::ads_main);
    if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, &UIAds::BuildTemplate);
}

engine::GameObject* UIAds::BuildTemplate(engine::GameObject* parent) {
    using engine::Color;
    using engine::TextAnchor;
    using engine::UIFactory;
    auto* w = BuildWindow<UIAds>("UI_Ads_Main", "UIAds", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    CreateBackdrop(c, 0.6f);
    engine::GameObject* panel = CreatePanel("Panel", c, 900, 940)->gameObject();
    w->_txtTitle = UIFactory::CreateText("Title", panel, {0, 370}, {780, 110}, "", 60, TextAnchor::MiddleCenter);
    engine::Text* desc = UIFactory::CreateText("Desc", panel, {0, 170}, {780, 220}, "", 40, TextAnchor::MiddleCenter);
    desc->m_bWrap = true;
    w->_txtDesc = desc;
    UIFactory::CreateImage("ProgressBg", panel, {0, -10}, {760, 60}, Color(0, 0, 0, 0.45f));
    engine::Image* fill =
        UIFactory::CreateImage("ProgressBar", panel, {0, -10}, {760, 60}, Color::FromRgb(0xF1C40F));
    // The bar keeps its full size and is cut by a fill amount from 0 to 1, so Refresh changes only
    // that number.
    fill->m_eType = engine::ImageType::Filled;
    fill->m_eFillMethod = engine::FillMethod::Horizontal;
    fill->m_fFillAmount = 0;
    fill->m_bRaycastTarget = false;
    w->_imgProgressBar = fill;
    w->_txtTotalLeftTime =
        UIFactory::CreateText("TotalLeftTime", panel, {0, -90}, {760, 70}, "", 40, TextAnchor::MiddleCenter);
    engine::Button* watch =
        UIFactory::CreateButton("BtnWatchAds", panel, {0, -230}, {520, 150}, Color::FromRgb(0x27AE60), "", 46);
    w->_btnWatchAds = watch;
    if (engine::GameObject* cap = watch->gameObject()->Find("Text")) {
        w->_txtBtnWatch = cap->GetComponent<engine::Text>();
        // The advert sign before the caption (the ad-button registry fades it too).
        w->_priceWatch = core::UIPriceLabel::Attach(w->_txtBtnWatch.Get(), 56);
    }
    engine::Button* close =
        UIFactory::CreateButton("BtnClose", panel, {380, 400}, {100, 100}, Color::FromRgb(0x7F8C8D), "X", 50);
    w->_btnClose = close;
    // The common button pictures: purple for an advert, the round close button.
    auto skin = [](engine::Button* b, const char* path) {
        // Without the picture file the button keeps its flat colour, and the false return tells
        // the caller so.
        if (!engine::Resources::SpriteFileExists(path)) return false;
        if (auto* img = b->gameObject()->GetComponent<engine::Image>()) {
            img->SetSprite(engine::Resources::LoadSprite(path));
            img->m_color = Color::White();
        }
        return true;
    };
    skin(watch, "Res/Common/button_watch_ads_free");
    // The "X" caption is hidden only when the picture has taken its place; otherwise it stays as
    // the button's mark.
    if (skin(close, "Res/Common/btn_close"))
        if (engine::GameObject* cap = close->gameObject()->Find("Text")) cap->SetActive(false);
    return w->gameObject();
}

UIAds* UIAds::Find() {
    if (auto* mgr = core::UIManager::GetInstance()) return mgr->GetUI<UIAds>(core::eUIId::ads_main);
    return nullptr;
}

void UIAds::Awake() {
    // Set in Awake, so the callback is already in place when Start calls UIBase::Start.
    m_fnMainLoop = [this] { MainLoop(); };
}

void UIAds::Start() {
    UIBase::Start();
    SetText(_txtTitle, core::Configures::GetInfo(10052));
    if (core::UIPriceLabel* l = _priceWatch.Get())
        l->SetAd(core::Configures::GetInfo(10053));
    else
        SetText(_txtBtnWatch, core::Configures::GetInfo(10053));
    TakeBottomBarControls();
    // Keeps one subscription per button even if Start runs again; a doubled one would ask for two
    // ads per click.
    if (!m_bBound) {
        m_bBound = true;
        if (engine::Button* b = _btnWatchAds.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_WatchAds(); }, this);
        if (engine::Button* b = _btnClose.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_Close(); }, this);
    }
    if (auto* mgr = core::UIManager::GetInstance())
        if (engine::Button* b = _btnWatchAds.Get()) mgr->AddAdsStatusComponet(ADS_POINT, b, core::eUIId::ads_main);
}

void UIAds::TakeBottomBarControls() {
    // The search ends only when both controls are held. Refresh calls this each time, so a bottom
    // bar that appears after this window is still picked up.
    if (_txtAdsLeftTime_Bottom.Get() && _containerPromoteTitle_Bottom.Get()) return;
    auto* mgr = core::UIManager::GetInstance();
    auto* bar = mgr ? mgr->GetUI<core::UIBottomButtonsContainer>(core::eUIId::bottom_buttons_container) : nullptr;
    if (!bar) return;
    _txtAdsLeftTime_Bottom = bar->GetAdsLeftTimeText();
    _containerPromoteTitle_Bottom = bar->GetAdsPromoteTitleContainer();
}

void UIAds::OpenAdsMain() {
    // The window is made visible first, because Refresh returns before its own texts while
    // m_bVisible is false.
    SetVisible(true, false);
    SetAsLastSibling();
    if (engine::GameObject* c = GetContainerUI()) ShowOpenAnimaiton(c);
    Refresh();
    core::UIMRecAds::Show();
}

void UIAds::CloseAdsMain() {
    SetVisible(false, true);
    core::UIMRecAds::Hide();
}

void UIAds::OnClickButton_Close() { CloseAdsMain(); }

void UIAds::OnClickButton_WatchAds() {
    // The ad can outlast the window, so the callback holds a reference it can test instead of a
    // bare pointer. The boost itself goes through the map manager and needs no window; only the
    // last Refresh does.
    engine::ObjectRef<UIAds> self(this);
    AdsController::Instance().Show(
        ADS_POINT,
        [self](AdsController::AdsState s) {
            if (s != AdsController::AdsState::Rewarded) return;
            auto* map = world::MapManager::GetInstance();
            if (!map || !map->GetCurPlanet()) return;
            map->PromoteTracksOfThisPlanet(map->GetCurPlanet()->GetId());
            // Runs before Refresh, which reads its times from this same district.
            if (world::District* t = map->GetCurDistrict()) t->AdsLoop();
            if (UIAds* w = self.Get()) w->Refresh();
        },
        gameObject());
}

void UIAds::MainLoop() {
    if (CurTrack()) Refresh();
}

void UIAds::Refresh() {
    world::District* track = CurTrack();
    if (!track) return;
    TakeBottomBarControls();
    int maxTime = AdsManager::GetAdsTimeMax();
    double left = track->GetAdsLeftTime();
    // The start stamp, not the time left, decides whether a boost counts as running. It switches
    // the bottom bar between its time text and its promote title, so the two are not shown
    // together.
    bool hasWindow = track->GetAdsStartTimeStamp() > 0;
    if (engine::Text* t = _txtAdsLeftTime_Bottom.Get()) {
        t->gameObject()->SetActive(hasWindow);
        if (hasWindow) t->SetText(core::OrbelMath::FormatTime((int)left, true));
    }
    if (engine::GameObject* title = _containerPromoteTitle_Bottom.Get()) title->SetActive(!hasWindow);
    // The part above serves the bottom bar and runs for a hidden window as well; the rest touches
    // only this window's controls.
    if (!m_bVisible) return;
    SetText(_txtDesc, core::Configures::GetInfo(12002, core::OrbelMath::FormatTime(AdsManager::GetAdsEffectTime(), true),
                                                Factor(AdsManager::GetAdsPromote())));
    std::string total = core::OrbelMath::FormatTime(maxTime, true);
    engine::Image* bar = _imgProgressBar.Get();
    if (!hasWindow) {
        SetText(_txtTotalLeftTime, "0 / " + total);
        if (bar) bar->SetFillAmount(0);
    } else {
        SetText(_txtTotalLeftTime, core::OrbelMath::FormatTime((int)left, true) + " / " + total);
        // With 900 left of 3600 the bar fills to 0.25. The text drops fractions while the bar
        // keeps them, and a maximum of 0 gives an empty bar instead of a division by zero.
        if (bar) bar->SetFillAmount(maxTime > 0 ? (float)(left / maxTime) : 0.0f);
    }
}

}  // namespace monetization

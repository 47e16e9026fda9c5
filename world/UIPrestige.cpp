/*
 * Builds the window that offers a track's next prestige and carries the player's choice through.
 * OpenPrestigeMainUI stores the track id, and UpdateInfo looks the track up, compares its prestige
 * count with the maximum and fills one of two groups laid over the same spot. The prestige button
 * asks the District to do the work; on success the windows are closed and the map enters the
 * track, on refusal the figures are filled in again. Only the id is kept between calls, and
 * ShownTrack turns it into a District each time.
 */
#include "world/UIPrestige.h"

#include "core/services/AudioManager.h"
#include "core/config/Configures.h"
#include "core/seams/ProgressionSeam.h"
#include "core/services/AccountSystem.h"
#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "world/Boosts.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Money.h"
#include "world/Planet.h"
#include "world/UIStars.h"
#include "world/UITracksManager.h"
#include "world/WindowParts.h"

namespace world {

using engine::Color;
using engine::TextAnchor;
using engine::UIFactory;
using namespace parts;

namespace {
const Color kGold = Color::FromRgb(0xFFD54A);
}

std::string UIPrestige::GainTimesText(float multiple) {
    return core::Configures::GetInfo(10023) + " x" + OneDecimal(multiple);
}

void UIPrestige::RegisterTemplate() {
    std::string path = core::UIManager::GetUiPrefabNameById(core::eUIId::prestige_panel);
    if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, &UIPrestige::BuildTemplate);
}

engine::GameObject* UIPrestige::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIPrestige>("UI_Prestige", "UIPrestige", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    CreateBackdrop(c, 0.7f);
    engine::GameObject* panel = CreatePanel("Panel", c, 960, 1440)->gameObject();
    w->_txtTitle = Label("Title", panel, {0, 640}, {700, 90}, 60, TextAnchor::MiddleCenter, kGold, true);
    engine::Button* close = PictureButton("BtnClose", panel, {410, 640}, {120, 120}, "Res/Common/btn_close");
    w->_btnClose = close;
    w->_txtDesc = Label("Desc", panel, {0, 500}, {840, 150}, 32);

    // Current and next multiplier, each under its star picture.
    w->_prestigestarsCur = UIPrestigeMainUIStars::Create("StarsCur", panel, {-230, 320});
    w->_prestigestarsNext = UIPrestigeMainUIStars::Create("StarsNext", panel, {230, 320});
    Picture("Arrow", panel, {0, 300}, {120, 90}, "Res/Common/arrow_right");
    w->_txtCurGainTimes = Label("CurGainTimes", panel, {-230, 200}, {420, 60}, 38, TextAnchor::MiddleCenter,
                                Color::White(), true);
    w->_txtNextGainTimes = Label("NextGainTimes", panel, {230, 200}, {420, 60}, 38, TextAnchor::MiddleCenter,
                                 Color::FromRgb(0x7AF08A), true);

    // Not at the maximum: the price, what is kept and the prestige button.
    engine::GameObject* notMax = UIFactory::CreateRect("GroupNotMaxLevel", panel, {0, -250}, {960, 860});
    // This group and the maximum group below have the same position and size, so only one of them
    // may be active at a time. UpdateInfo sees to that.
    w->_groupNotMaxLevel = notMax;
    engine::GameObject* costKeep = UIFactory::CreateRect("CostAndKeep", notMax, {0, 160}, {960, 520});
    // Price and kept values have a container of their own, so UpdateInfo can switch them
    // separately from the prestige button.
    w->m_containerCostAndKeep = costKeep;
    Picture("CostBack", costKeep, {0, 170}, {820, 190}, "", Color(0, 0, 0, 0.3f));
    w->_txtCostTitle = Label("CostTitle", costKeep, {0, 230}, {800, 50}, 34, TextAnchor::MiddleCenter, kGold, true);
    // Created without a picture because the coin depends on the track's planet; UpdateInfo sets
    // the sprite. The kept-coin and talent-point icons below are filled the same way.
    w->_imgCostCoinIcon = Picture("CostCoinIcon", costKeep, {-215, 170}, {72, 72});
    w->_txtCost = Label("Cost", costKeep, {25, 170}, {380, 70}, 52, TextAnchor::MiddleLeft, Color::White(), true);
    w->_txtCostTip = Label("CostTip", costKeep, {0, 105}, {800, 40}, 26, TextAnchor::MiddleCenter,
                           Color(0.85f, 0.9f, 1.0f, 1.0f));
    w->_txtReserve = Label("Reserve", costKeep, {0, 10}, {800, 50}, 34, TextAnchor::MiddleCenter, kGold, true);
    Picture("KeepBack", costKeep, {0, -110}, {820, 170}, "", Color(0, 0, 0, 0.3f));
    // Three kept values side by side: cash, the planet's coins, its talent points.
    Picture("KeepCashIcon", costKeep, {-270, -80}, {72, 72}, "Res/Common/cash");
    w->_txtKeepDiamond = Label("KeepDiamond", costKeep, {-270, -150}, {250, 50}, 34);
    w->_imgKeepCoinIcon = Picture("KeepCoinIcon", costKeep, {0, -80}, {72, 72});
    w->_txtCoinKeep = Label("CoinKeep", costKeep, {0, -150}, {250, 50}, 34);
    w->_imgKeepSkillPointIcon = Picture("KeepSkillPointIcon", costKeep, {270, -80}, {72, 72});
    w->_txtKeepSkillPoint = Label("KeepSkillPoint", costKeep, {270, -150}, {250, 50}, 34);

    engine::Button* doIt = PictureButton("BtnDoPrestige", notMax, {0, -270}, {460, 150}, "Res/Common/green_button_bg", 50);
    w->_btnDoPrestige = doIt;
    core::AudioManager::BindClickSound(doIt, core::AudioManager::eSe_New::ChongShengAnNiu);
    w->_imgDoPrestige_Image = doIt->gameObject()->GetComponent<engine::Image>();
    // Both references point at the same caption: UpdateInfo colours it through this one, and Start
    // writes its string through _txtBtnPrestige.
    w->_txtDoPrestige_Text = CaptionOf(doIt);
    w->_txtBtnPrestige = CaptionOf(doIt);

    // At the maximum: the final multiplier and OK.
    engine::GameObject* max = UIFactory::CreateRect("GroupMaxLevel", panel, {0, -250}, {960, 860});
    w->_groupMaxLevel = max;
    w->_txtMaxLevelTitle1 = Label("MaxLevelTitle1", max, {0, 300}, {840, 70}, 44, TextAnchor::MiddleCenter, kGold, true);
    w->_prestigestarsMaxLevel = UIPrestigeMainUIStars::Create("StarsMaxLevel", max, {0, 160});
    w->_txtMaxLevelTitle2 = Label("MaxLevelTitle2", max, {0, 60}, {400, 50}, 34, TextAnchor::MiddleCenter,
                                  Color::FromRgb(0xFF8A2A), true);
    w->_txtMaxLevelTitle3 = Label("MaxLevelTitle3", max, {0, -20}, {840, 50}, 34);
    w->_txtMaxLevelGain = Label("MaxLevelGain", max, {0, -90}, {840, 70}, 48, TextAnchor::MiddleCenter,
                                Color::FromRgb(0x7AF08A), true);
    engine::Button* ok = PictureButton("BtnOK", max, {0, -270}, {420, 140}, "Res/Common/blue_button_bg", 50);
    w->_btnOK = ok;
    w->_txtMaxLevelOkButton = CaptionOf(ok);
    // Hidden until UpdateInfo finds the track at its maximum, so the two groups never start out on
    // top of each other.
    max->SetActive(false);
    return w->gameObject();
}

void UIPrestige::Awake() {
    s_Instance = this;
    BindButtons();
}

void UIPrestige::OnDestroy() {
    // Clears the pointer only if it is still this window's. A newer window that woke before this
    // one was destroyed keeps its own entry.
    if (s_Instance == this) s_Instance = nullptr;
}

void UIPrestige::BindButtons() {
    if (m_bBound) return;
    m_bBound = true;
    if (engine::Button* b = _btnDoPrestige.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_DoPrestige(); }, this);
    if (engine::Button* b = _btnClose.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_Close(); }, this);
    if (engine::Button* b = _btnOK.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_OK(); }, this);
}

void UIPrestige::Start() {
    UIBase::Start();
    // Kept for OnClickButton_DoPrestige, which closes the track overview after a successful
    // prestige. If the overview is not found, that step is skipped.
    if (auto* mgr = core::UIManager::GetInstance()) m_uiTrackManager = mgr->GetUI<UITracksManager>(core::eUIId::tracks_manager);
    // Only the texts that are the same for each track are set here; what depends on the track is
    // written by UpdateInfo.
    SetText(_txtTitle, core::Configures::GetInfo(10086));
    SetText(_txtDesc, core::Configures::GetInfo(11022));
    SetText(_txtReserve, core::Configures::GetInfo(10087));
    SetText(_txtBtnPrestige, core::Configures::GetInfo(10088));
    SetText(_txtCostTitle, core::Configures::GetInfo(10007));
    SetText(_txtCostTip, core::Configures::GetInfo(10041));
    SetText(_txtMaxLevelTitle1, core::Configures::GetInfo(11028));
    SetText(_txtMaxLevelTitle2, core::Configures::GetInfo(10035));
    SetText(_txtMaxLevelTitle3, core::Configures::GetInfo(10128));
    SetText(_txtMaxLevelOkButton, core::Configures::GetInfo(10069));
}

void UIPrestige::OpenPrestigeMainUI(int nTrackId) {
    SetVisible(true, false);
    // Moves the window behind its siblings in the order, so it is drawn over those that were
    // opened before it.
    SetAsLastSibling();
    if (nTrackId == 0) {
        auto* map = MapManager::GetInstance();
        District* cur = map ? map->GetCurDistrict() : nullptr;
        // With no current district either, the id stays 0.
        nTrackId = cur ? cur->GetId() : 0;
    }
    // Has to be stored before UpdateInfo runs, because ShownTrack looks the track up by this id.
    m_nPrestigeTrackId = nTrackId;
    UpdateInfo();
}

// Find gives a pointer to the dictionary's entry, which itself holds a District pointer, hence the
// dereference at the end. A missing map manager ends in the same log line and nullptr as an
// unknown id, so callers must check the result.
District* UIPrestige::ShownTrack() const {
    auto* map = MapManager::GetInstance();
    auto* found = map ? map->GetTrackDic().Find(m_nPrestigeTrackId) : nullptr;
    if (!found) engine::Log::Error("track == null");
    return found ? *found : nullptr;
}

void UIPrestige::UpdateInfo() {
    District* track = ShownTrack();
    // Without a track nothing is touched, and the window keeps whatever it showed before.
    if (!track) return;
    int planet = track->GetPlanetId();
    auto* rm = core::ResourceManager::GetInstance();
    if (rm) SetSprite(_imgCostCoinIcon, rm->GetCoinSpriteByPlanetId(planet, false));
    int n = track->GetPrestigeTimes();
    int max = Boosts::MaxPrestigeTimes(track->GetId());
    // Both groups go off first, so the branch below has to turn on only its own, whatever the
    // previous track left active.
    SetActive(_groupMaxLevel, false);
    SetActive(_groupNotMaxLevel, false);
    engine::Button* btn = _btnDoPrestige.Get();
    // With a maximum of 5, a count of 4 still offers the fifth prestige, while a count of 5 goes
    // to the final group.
    if (n < max) {
        SetActive(_groupNotMaxLevel, true);
        SetActiveOf(_btnDoPrestige, true);
        // The price is that of the step about to be bought: a track with 2 prestiges asks for the
        // cost of number 3.
        double price = Boosts::PrestigeCost(track->GetId(), n + 1);
        double coins = Money::GetCoin(planet);
        // Coins equal to the price are enough: 500 against 500 leaves the button on. This only
        // sets up the display; DoPrestige on the track has the last word when the button is
        // clicked.
        m_bCoinNotEnough = price > coins;
        if (m_bCoinNotEnough) {
            SetColor(_imgDoPrestige_Image, m_colorGray);
            SetTextColor(_txtDoPrestige_Text, m_colorGray);
            SetTextColor(_txtCost, m_colorCoinNotEnough);
            if (btn) btn->SetInteractable(false);
        } else {
            // The same widgets serve every track, so the colours and the button state must be put
            // back here. Otherwise the grey of a track that was too expensive would carry over to
            // the next one.
            SetColor(_imgDoPrestige_Image, Color::White());
            SetTextColor(_txtDoPrestige_Text, Color::White());
            SetTextColor(_txtCost, Color::White());
            if (btn) btn->SetInteractable(true);
        }
        SetText(_txtCost, core::OrbelMath::GetFormatMoney(price, false));
        SetText(_txtCurGainTimes, GainTimesText(track->GetTrackPromote(n)));
        SetText(_txtNextGainTimes, GainTimesText(track->GetTrackPromote(n + 1)));
        // Without an account system the kept cash reads as 0.
        double cash = 0;
        if (auto* acc = core::AccountSystem::GetInstance()) cash = acc->GetGreenCash();
        SetText(_txtKeepDiamond, core::OrbelMath::GetFormatMoney(cash, false));
        if (rm) SetSprite(_imgKeepCoinIcon, rm->GetCoinSpriteByPlanetId(planet, false));
        SetText(_txtCoinKeep, core::OrbelMath::GetFormatMoney(coins, false));
        // Talent points are kept per science branch, and the branches are
        // numbered like the planets: the planet's own branch is its id.
        int points = core::Progression().SkillPoints(planet);
        SetText(_txtKeepSkillPoint, std::to_string(points));
        if (rm) SetSprite(_imgKeepSkillPointIcon, rm->GetSkillPointSprite(planet));
        SetActive(m_containerCostAndKeep, true);
    } else {
        // A count above the maximum also lands here, so the picture is taken from the maximum and
        // not from the count.
        if (UIPrestigeMainUIStars* s = _prestigestarsMaxLevel.Get()) s->SetLevel(max);
        SetActive(_groupMaxLevel, true);
        SetText(_txtCost, "");
        SetText(_txtCurGainTimes, GainTimesText(track->GetTrackPromote(n)));
        SetText(_txtNextGainTimes, core::Configures::GetInfo(10035));
        SetActive(m_containerCostAndKeep, false);
        // The button sits in the group that is hidden now, but GetButtonDoPrestige still hands it
        // out, so it is disabled as well.
        if (btn) btn->SetInteractable(false);
        SetColor(_imgDoPrestige_Image, m_colorGray);
        SetText(_txtMaxLevelGain, GainTimesText(track->GetTrackPromote(n)));
    }
    if (UIPrestigeMainUIStars* s = _prestigestarsCur.Get()) s->SetLevel(n);
    // At the top count this asks for one level too many. SetLevel limits it to the last picture:
    // with pictures 0 to 5 and a count of 5, both sides show number 5.
    if (UIPrestigeMainUIStars* s = _prestigestarsNext.Get()) s->SetLevel(n + 1);
}

void UIPrestige::OnClickButton_DoPrestige() {
    District* track = ShownTrack();
    if (!track) return;
    // The coins are judged again at the click, since the window does not follow them while it is
    // open.
    if (!track->DoPrestige()) {
        // Refused (the coins fell since the window opened): the message says
        // why, and the windows stay open showing the price against the coins
        // now, so the player can earn the rest and try again.
        UpdateInfo();
        return;
    }
    // The prestige is done, so this window, the track overview and the big map are closed before
    // the map enters the track. The track pointer is read again after DoPrestige, which relies on
    // the District object surviving its own prestige.
    SetVisible(false, false);
    if (UITracksManager* overview = m_uiTrackManager.Get()) overview->CloseTrackManageUI();
    if (auto* mgr = core::UIManager::GetInstance())
        if (core::UIBase* bigMap = mgr->GetUI(core::eUIId::bigmap_main)) bigMap->Close();
    if (MapManager* map = MapManager::GetInstance()) map->EnterDistrict(track->GetPlanetId(), track->GetId(), false);
}

void UIPrestige::ClosePrestigeMainUI() {
    SetVisible(false, true);
    // After the player closes the window, GetPrestigeTrackId answers 0 until it is opened again.
    m_nPrestigeTrackId = 0;
}

void UIPrestige::OnClickButton_Close() { ClosePrestigeMainUI(); }

// OK belongs to the maximum group, where there is nothing to confirm, so it closes just like the
// close button.
void UIPrestige::OnClickButton_OK() { ClosePrestigeMainUI(); }

}  // namespace world

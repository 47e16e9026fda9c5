/*
 * Presents a level-up: the track event opens the panel and fills in the vehicle, its bars and the
 * gain badges, and a touch closes it once the waiting time is over. m_nStatus carries the state
 * between the calls: 0 is idle, 1 is shown but not yet closable, 2 is closable. Begin sets 1,
 * MainLoop turns it into 2 after m_fCanNotExitSessionTime, and End returns it to 0. Begin and End
 * form a pair around the drop boxes, switching them off and on again through the field hooks, so
 * an opened panel has to go through End.
 */
#include "field/UIUnlockNewLevel.h"

#include "core/seams/GuideSeam.h"

#include <algorithm>

#include "core/boot/Controllers.h"
#include "core/boot/DataManager.h"
#include "core/config/Configures.h"
#include "core/services/AudioManager.h"
#include "core/services/ResourceManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIWidgets.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "field/ShopMoney.h"
#include "core/seams/AdsSeam.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace field {

using engine::Color;
using engine::TextAnchor;
using engine::UIFactory;

namespace {
void SetText(const engine::ObjectRef<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}
constexpr int kAdsPointNewLevel = 202;
}  // namespace

// The flag and the active state change together, which keeps IsVisible in step with the object.
void UINewLevelGain::SetVisible(bool b) {
    m_bVisible = b;
    gameObject()->SetActive(b);
}

void UINewLevelGain::SetNum(int n) { SetText(_txtNum, "+" + std::to_string(n)); }

void UIUnlockNewLevel::RegisterTemplate() {
    std::string path = core::UIManager::GetUiPrefabNameById(core::eUIId::unlock_new_level);
    // A path that already has a template is left alone, so the call can be repeated.
    if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, &UIUnlockNewLevel::BuildTemplate);
}

// Builds the panel with empty captions; Start fills in the fixed texts and Begin the ones that
// depend on the level.
engine::GameObject* UIUnlockNewLevel::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIUnlockNewLevel>("UI_NewLevel", "UIUnlockNewLevel", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    CreateBackdrop(c, 0.8f);
    engine::GameObject* top = UIFactory::CreateRect("GroupTop", c, {0, 650}, {1080, 200});
    w->_objGroupTop = top;
    w->_txtTitle = UIFactory::CreateText("Title", top, {0, 20}, {1000, 130}, "", 96, TextAnchor::MiddleCenter,
                                         Color::FromRgb(0xFFE27A));
    if (engine::Text* t = w->_txtTitle.Get()) t->m_bBold = true;
    w->_txtLevel = UIFactory::CreateText("Level", top, {0, -80}, {1000, 70}, "", 52);
    engine::Image* car = UIFactory::CreateImage("NewCar", c, {0, 230}, {460, 460}, Color::White());
    car->m_bRaycastTarget = false;
    w->imageNewCar = car;
    w->_txtSpeedTitle = UIFactory::CreateText("SpeedTitle", c, {-300, -60}, {200, 50}, "", 36, TextAnchor::MiddleLeft);
    w->_pbSpeedShow = core::UIProgressBar::Create("SpeedBar", c, {90, -60}, {520, 38}, Color::FromRgb(0x32C5FF));
    w->_txtGainTitle = UIFactory::CreateText("GainTitle", c, {-300, -130}, {200, 50}, "", 36, TextAnchor::MiddleLeft);
    w->_pbProfitShow = core::UIProgressBar::Create("ProfitBar", c, {90, -130}, {520, 38}, Color::FromRgb(0xF5B800));
    w->_txtGetNew = UIFactory::CreateText("GetNew", c, {0, -240}, {900, 60}, "", 40);
    // The order is a contract with UpdateNewLevelGain, which addresses the badges by index.
    const char* icons[3] = {"Res/NewLevel/gain_lane", "Res/NewLevel/gain_lot", "Res/NewLevel/gain_cash"};
    for (int i = 0; i < 3; ++i) {
        // The badges all start at x 0; UpdateNewLevelGain spreads out those it shows.
        engine::Image* img = UIFactory::CreateImage("Gain" + std::to_string(i), c, {0, -360}, {160, 160}, Color::White(),
                                                    engine::Resources::LoadSprite(icons[i]));
        img->m_bRaycastTarget = false;
        auto* gain = img->gameObject()->AddComponent<UINewLevelGain>();
        gain->_imgMain = img;
        gain->_txtNum = UIFactory::CreateText("Num", img->gameObject(), {0, -100}, {200, 50}, "", 40);
        // Hidden to begin with, in agreement with m_bVisible starting out false.
        img->gameObject()->SetActive(false);
        w->m_aryNewLevelGainCouters.emplace_back(gain);
    }
    engine::GameObject* bottom = UIFactory::CreateRect("GroupBottom", c, {0, -700}, {1080, 120});
    w->_objGroupBottom = bottom;
    w->_txtTapToExit = UIFactory::CreateText("TapToExit", bottom, {0, 0}, {1000, 80}, "", 44);
    return w->gameObject();
}

void UIUnlockNewLevel::Awake() { m_fnMainLoop = [this]() { MainLoop(); }; }

void UIUnlockNewLevel::Start() {
    UIBase::Start();
    // Subscribed with this as the owner, the key by which OnDestroy takes the handler off again.
    if (auto* map = world::MapManager::GetInstance())
        map->eventOnTrackLevelUp.Subscribe([this](int t, int old) { Handle_EventOnTrackLevelUp(t, old); }, this);
    SetText(_txtTitle, core::Configures::GetInfo(10084));
    SetText(_txtTapToExit, core::Configures::GetInfo(11021));
    SetText(_txtGetNew, core::Configures::GetInfo(10113));
    SetText(_txtSpeedTitle, core::Configures::GetInfo(10093));
    SetText(_txtGainTitle, core::Configures::GetInfo(10026));
}

void UIUnlockNewLevel::OnDestroy() {
    // The handler captured a raw this, so it must leave the event before the panel is gone.
    if (auto* map = world::MapManager::GetInstance()) map->eventOnTrackLevelUp.UnsubscribeOwner(this);
}

void UIUnlockNewLevel::MatchScreen() {}

void UIUnlockNewLevel::Handle_EventOnTrackLevelUp(int nTrackId, int nOldLevel) {
    // The level the track actually reached: a box can carry it past old + 1.
    int reached = nOldLevel + 1;
    // For example, with old level 4 and the track now at 7, max(5, 7) gives 7; if the track is not
    // found the result stays 5.
    if (auto* map = world::MapManager::GetInstance())
        if (world::District* t = map->GetTrackById(nTrackId)) reached = std::max(reached, t->GetLevel());
    Begin(nTrackId, nOldLevel, reached);
}

// Opens the panel or, if it is still up, restarts it for the new level with a fresh waiting time.
void UIUnlockNewLevel::Begin(int nTrackId, int nOldLevel, int nNewLevel) {
    SetVisible(true, false);
    SetAsLastSibling();
    // MainLoop measures the waiting time from this moment, so it is set together with status 1.
    m_dtStartTime = ShopMoney::Now();
    m_nStatus = 1;
    m_nShownLevel = nNewLevel;
    int id = core::DataManager::GetAutoId(nTrackId, nNewLevel);
    if (auto* rm = core::ResourceManager::GetInstance())
        if (engine::Image* img = imageNewCar.Get()) img->SetSprite(rm->GetAutomobileSprite(nTrackId, id, 0));
    // Without a configuration the name is dropped and the line reads just Lv and the number.
    const core::AutomobileCfg* cfg = core::DataManager::GetAutomobileConfigure(id);
    SetText(_txtLevel, (cfg ? cfg->name + "  " : std::string()) + "Lv " + std::to_string(nNewLevel));
    if (engine::Text* t = _txtTapToExit.Get()) t->gameObject()->SetActive(false);
    if (auto* audio = core::AudioManager::GetInstance()) {
        audio->PlaySE(core::AudioManager::eSE::e_congratulations);
        audio->PlaySE_New(core::AudioManager::eSe_New::Great_Merge);
    }
    UpdateNewLevelGain(nNewLevel);
    UpdateBarInfo(nNewLevel);
    if (s_field.SetDropEnabled) s_field.SetDropEnabled(false);
}

void UIUnlockNewLevel::UpdateNewLevelGain(int nNewLevel) {
    // The analytics SDK starts at level 8; levels from 15 in steps of 3 are milestones.
    eventOnNewLevelGain.Invoke(nNewLevel);
    // The announcement above goes out even without a map or district; here their absence makes the
    // bonus 0 and hides the cash badge.
    auto* map = world::MapManager::GetInstance();
    world::District* track = map ? map->GetCurDistrict() : nullptr;
    // An empty hook counts as nothing gained; the test before each call is needed because calling
    // an empty std::function throws.
    bool shows[3] = {s_field.HasNewAirline && s_field.HasNewAirline(), s_field.HasNewLot && s_field.HasNewLot(), false};
    int bonus = track ? core::DataManager::GetNewLevelCashBonus(track->GetId(), nNewLevel) : 0;
    shows[2] = bonus > 0;
    m_lstNewLevelGainCouters.clear();
    for (size_t i = 0; i < m_aryNewLevelGainCouters.size() && i < 3; ++i) {
        UINewLevelGain* g = m_aryNewLevelGainCouters[i].Get();
        if (!g) continue;
        g->SetVisible(shows[i]);
        // Each badge counts what the level opened: the lanes and lots the
        // layouts added (a level skip can add more than one), the cash bonus.
        if (i == 2 && shows[i]) g->SetNum(bonus);
        else if (i == 1 && shows[i]) g->SetNum(std::max(1, s_field.NewLotCount ? s_field.NewLotCount() : 1));
        else if (i == 0 && shows[i]) g->SetNum(std::max(1, s_field.NewAirlineCount ? s_field.NewAirlineCount() : 1));
        if (shows[i]) m_lstNewLevelGainCouters.emplace_back(g);
    }
    size_t n = m_lstNewLevelGainCouters.size();
    for (size_t i = 0; i < n; ++i) {
        UINewLevelGain* g = m_lstNewLevelGainCouters[i].Get();
        engine::Vec3 p = g->GetTransform().LocalPosition();
        // Centres the shown badges on x 0. With a gap of 200, three land on -200, 0 and 200, two
        // on -100 and 100, and a single one on 0.
        p.x = ((float)i - (float)(n - 1) * 0.5f) * m_fNewLevelGainGap;
        g->GetTransform().SetLocalPosition(p);
    }
}

std::vector<float> UIUnlockNewLevel::ShownBadgeX() const {
    std::vector<float> out;
    for (auto& ref : m_lstNewLevelGainCouters)
        if (UINewLevelGain* g = ref.Get()) out.push_back(g->GetTransform().LocalPosition().x);
    return out;
}

void UIUnlockNewLevel::UpdateBarInfo(int nNewLevel) {
    auto* map = world::MapManager::GetInstance();
    world::District* track = map ? map->GetCurDistrict() : nullptr;
    const core::AutomobileCfg* cfg =
        track ? core::DataManager::GetAutomobileConfigure(core::DataManager::GetAutoId(track->GetId(), nNewLevel)) : nullptr;
    // The configured figure is a percentage: a speedShow of 45 fills the bar to 0.45. Without a
    // configuration the bar is empty.
    if (core::UIProgressBar* s = _pbSpeedShow.Get()) s->SetPercent(cfg ? cfg->speedShow / 100.0f : 0);
    if (core::UIProgressBar* p = _pbProfitShow.Get()) p->SetPercent(cfg ? cfg->profitShow / 100.0f : 0);
}

void UIUnlockNewLevel::MainLoop() {
    if (m_nStatus == 0) return;
    if ((ShopMoney::Now() - m_dtStartTime).TotalSeconds() >= m_fCanNotExitSessionTime) {
        m_nStatus = 2;
        if (engine::Text* t = _txtTapToExit.Get()) t->gameObject()->SetActive(true);
    }
}

void UIUnlockNewLevel::Update() {
    // This reads the held button, not the press, so a finger already down when the waiting time
    // ends closes the panel too.
    if (m_nStatus == 2 && engine::Input::GetMouseButton(0)) End();
}

void UIUnlockNewLevel::End() {
    // Cleared first, because the button may still be down in the next frame and Update would then
    // call End again.
    m_nStatus = 0;
    SetVisible(false, true);
    // Closed by a tap anywhere: the close button's sound.
    core::AudioManager::Play(core::AudioManager::eSe_New::GuanBiJieMianAnNiu);
    if (s_field.ShowNewLotAnimation) s_field.ShowNewLotAnimation();
    if (s_field.SetDropEnabled) s_field.SetDropEnabled(true);
    // Features the level opened are announced now.
    core::Guide().ShowUnlockAnimation();
    // The interstitial of a new level (its point, the level and the interval decide).
    core::Ads().PlayInsertScreenAds(kAdsPointNewLevel);
}

}  // namespace field

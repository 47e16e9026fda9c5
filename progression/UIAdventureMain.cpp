/*
 * Builds the adventure window from code and keeps it in step with the player's adventure record.
 * Cards are laid out once and then refilled: a press on a card goes to the window, which wraps the
 * record in a short-lived AdventureRules, lets it decide, and redraws from the result. Redrawing
 * has two halves: UpdateAdventureInfo() picks the list or the running panel and fills its cards,
 * and Tick() writes the countdowns and swaps the buttons that depend on time. The order matters
 * for a running adventure, because filling its card resets the time and status that Tick() then
 * corrects.
 */
#include "progression/UIAdventureMain.h"

#include <algorithm>

#include "core/config/Configures.h"
#include "core/seams/AdsSeam.h"
#include "core/services/AudioManager.h"
#include "core/services/NotificationCenter.h"
#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "core/ui/UICommonReward.h"
#include "core/ui/UIManager.h"
#include "core/ui/ViewGuideScript.h"
#include "core/ui/UIWidgets.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "progression/AdventureRules.h"
#include "progression/BonusUi.h"

namespace progression {

using namespace bonusui;

namespace {

// The lower bound is applied before the narrowing cast, so an overdue time such as -5 shows as
// zero.
std::string Clock(int64_t seconds) { return core::OrbelMath::FormatTime((int)std::max<int64_t>(0, seconds), true); }

// Measures are fractions of size, so one layout serves both card kinds. The picture ends 0.19 of
// the size below the centre (0.12 - 0.31), exactly where the number's box begins (-0.34 + 0.15).
// At size 120 both edges lie at -22.8, so changing one factor alone makes them overlap or drift
// apart.
UIAdventureRewardCounter* BuildCell(engine::GameObject* parent, int index, engine::Vec2 pos, float size) {
    engine::GameObject* go = UIFactory::CreateRect("Reward" + std::to_string(index), parent, pos, {size, size});
    auto* cell = go->AddComponent<UIAdventureRewardCounter>();
    Picture("Back", go, {0, 0}, {size, size}, "Res/Adventure/cell_bg");
    // The picture above the count, so the number never sits on it.
    cell->_imgAvatar = Picture("Avatar", go, {0, size * 0.12f}, {size * 0.62f, size * 0.62f});
    cell->_txtNum = Label("Num", go, {0, -size * 0.34f}, {size, size * 0.3f}, (int)(size * 0.22f), TextAnchor::MiddleCenter,
                          Color::White(), true);
    cell->_txtNum.Get()->gameObject()->AddComponent<engine::Outline>()->m_effectColor = Color(0, 0, 0, 0.7f);
    cell->_txtQuestionMar = Label("QuestionMark", go, {0, 0}, {size, size}, (int)(size * 0.5f), TextAnchor::MiddleCenter,
                                  Color::FromRgb(0xFFE27A), true);
    cell->_txtDesc = Label("Desc", go, {0, size * 0.62f}, {size * 1.4f, 40}, 26, TextAnchor::MiddleCenter);
    return cell;
}

// A card of the list (big: the running adventure).
UIAdventureCounter* BuildCard(engine::GameObject* parent, const std::string& name, engine::Vec2 pos, bool big) {
    // Both kinds carry the same component and differ in size, offsets and which buttons exist, so
    // an offset changed here usually needs its counterpart for the other kind.
    const engine::Vec2 size = big ? engine::Vec2{900, 640} : engine::Vec2{900, 330};
    engine::GameObject* go = UIFactory::CreateRect(name, parent, pos, size);
    auto* card = go->AddComponent<UIAdventureCounter>();
    engine::Image* bg = Picture("QualityBg", go, {0, 0}, size);
    card->_imgQualityBg = bg;
    // Offsets are measured from the card's centre, so the upper edge is half the height: 165 on a
    // list card, 320 on the big one. The list card's time line therefore sits at 165 - 128 = 37.
    const float top = size.y * 0.5f;
    card->_txtName = Label("Name", go, {-150, top - 62}, {520, 70}, 48, TextAnchor::MiddleLeft, Color::White(), true);
    card->_txtName.Get()->gameObject()->AddComponent<engine::Outline>()->m_effectColor = Color(0, 0, 0, 0.6f);
    // Occupies the same rectangle as the name; Init() hides it so the two texts never print over
    // each other.
    card->_txtTitle = Label("Title", go, {-150, top - 62}, {520, 70}, 40, TextAnchor::MiddleLeft);
    Picture("ClockIcon", go, {big ? -230.0f : -380.0f, big ? top - 190 : top - 128}, big ? engine::Vec2{84, 84} : engine::Vec2{56, 56},
            "Res/Adventure/clock");
    card->_txtTotalTime = Label("TotalTime", go, big ? engine::Vec2{40, top - 190} : engine::Vec2{-200, top - 128},
                                big ? engine::Vec2{400, 100} : engine::Vec2{300, 60}, big ? 80 : 40, TextAnchor::MiddleLeft,
                                Color::FromRgb(0xFFE27A), true);
    const float cellSize = big ? 150 : 120;
    const float cellsY = big ? -40 : -60;
    // The order of creation is the order of filling: cell 0 takes the main reward, the later ones
    // the extras. On a list card the centres are -330, -185 and -40, so the last cell ends at 20
    // and leaves the right side to the begin button, which starts at 175.
    for (int i = 0; i < UIAdventureMain::REWARD_CELLS; ++i) {
        float x = big ? -200 + i * 200.0f : -330 + i * 145.0f;
        card->m_aryRewardCounters.emplace_back(BuildCell(go, i, {x, cellsY}, cellSize));
    }
    // The running card gets no begin button, so its reference stays empty and Bind() passes over
    // it.
    if (!big) {
        engine::Button* begin = SkinnedButton("AdventureCounterBegin", go, {300, -60}, {250, 110}, Color::FromRgb(0x3DBE4A),
                                              "Res/Common/green_button_bg", 44);
        card->_btnBeginAdventure = begin;
        core::AudioManager::BindClickSound(begin, core::AudioManager::eSe_New::KaiShiTanXianAnNiu);
        card->_txtGoto = CaptionOf(begin);
        // The hint tip of the best offer lights its begin button.
        core::ViewGuideScript::Attach(begin, core::ViewGuideScript::LinkType::AdventureCounter, card);
    }
    // Shares its place with the play container below; SetStatus() shows at most one of the two.
    engine::Button* collect = SkinnedButton("BtnCollect", go, {0, big ? -230.0f : -60.0f}, {360, 130},
                                            Color::FromRgb(0x3DBE4A), "Res/Common/green_button_bg", 48);
    card->_btnCollectRewards = collect;
    card->_txtBtnCollect = CaptionOf(collect);
    // Stays empty on list cards. BuildTemplate() puts the advert buttons into the big card's
    // container, so hiding the container hides them too.
    engine::GameObject* play = UIFactory::CreateRect("ContainerPlay", go, {0, big ? -230.0f : -60.0f}, {900, 140});
    card->_containerPlay = play;
    return card;
}

}  // namespace

// ---- reward cell -------------------------------------------------------------------

void UIAdventureRewardCounter::Init(int nItemId, int nAmount, bool bHidden) {
    // Icon and amount are filled in even for a hidden reward; bHidden decides only whether they or
    // the question mark are shown.
    if (engine::Image* img = _imgAvatar.Get()) {
        img->SetSprite(core::ResourceManager::GetItemIconSpriteById(nItemId));
        img->m_color = engine::Color::White();
    }
    SetText(_txtNum, std::to_string(nAmount));
    // The card switches its cells off before refilling them, so a cell in use has to switch itself
    // on again.
    gameObject()->SetActive(true);
    SetActiveOf(_txtNum, !bHidden);
    SetActiveOf(_imgAvatar, !bHidden);
    SetActiveOf(_txtQuestionMar, bHidden);
    SetText(_txtQuestionMar, "?");
}

// ---- card ------------------------------------------------------------------------

void UIAdventureCounter::Awake() {
    using T = core::AdventureType;
    // Components are capped at 1, so the 255 values in the table below act as full intensity: (0,
    // 0.643, 255, 255) becomes (0, 0.643, 1, 1).
    auto c = [](float r, float g, float b, float a) {
        return engine::Color(std::min(r, 1.0f), std::min(g, 1.0f), std::min(b, 1.0f), std::min(a, 1.0f));
    };
    // Init() looks the name's colour up here and falls back to white for a type without an entry.
    _nameColor = {{T::Normal, c(0.133f, 1, 0, 1)},
                  {T::Superior, c(0, 0.643f, 255, 255)},
                  {T::Epic, c(0.878f, 0, 255, 255)},
                  {T::Fresh, c(0, 0.643f, 255, 255)}};
}

// Reached from both Start() and Init(), whichever comes first, so a card filled before its Start()
// already answers presses. The flag keeps it to one subscription; a second would make one press
// begin or collect twice.
void UIAdventureCounter::Bind() {
    if (m_bBound) return;
    m_bBound = true;
    if (engine::Button* b = _btnBeginAdventure.Get()) b->eventOnClick.Subscribe([this] { OnClick_Begin(); }, this);
    if (engine::Button* b = _btnCollectRewards.Get()) b->eventOnClick.Subscribe([this] { OnClick_Collect(); }, this);
}

// Cards made by BuildTemplate() already know their window; the lookup through the manager serves a
// card that was given none.
void UIAdventureCounter::Start() {
    Bind();
    if (auto* mgr = core::UIManager::GetInstance())
        if (!_uiAdventureMain.Get()) _uiAdventureMain = mgr->GetUI<UIAdventureMain>(core::eUIId::adventure_main);
    SetText(_txtGoto, core::Configures::GetInfo(10055));
    SetText(_txtBtnCollect, core::Configures::GetInfo(10107));
}

// Refills the card for a new offer and can be repeated on the same card. A null row is stored as
// well, which makes GetBestQualityCounter() skip the card. The status is set last, once the
// contents are in place.
void UIAdventureCounter::Init(const core::AdventureRewardInfo& offer, const core::AdventureCfg* row, int nStatus) {
    Bind();
    SetText(_txtGoto, core::Configures::GetInfo(10055));
    SetText(_txtBtnCollect, core::Configures::GetInfo(10107));
    m_Cfg = row;
    SetActiveOf(_txtTitle, false);
    if (row) {
        SetText(_txtName, row->desc);
        if (engine::Text* t = _txtName.Get()) {
            auto it = _nameColor.find(row->type);
            t->m_color = it != _nameColor.end() ? it->second : engine::Color::White();
        }
        // This is the adventure's full length. On the running card it stands only until the next
        // Tick() writes the time left.
        SetText(_txtTotalTime, Clock(row->time));
        if (engine::Image* bg = _imgQualityBg.Get()) {
            // List cards keep the default prefix and get their picture from the resource manager.
            // The running card has its own prefix and the number is appended: type 2 gives
            // "Res/Adventure/RunningBg2".
            bg->SetSprite(m_strBgPrefix == "Res/Adventure/AdventureCounterBg"
                              ? core::ResourceManager::GetAdventureCounterBgByQuality((int)row->type)
                              : Sprite(m_strBgPrefix + std::to_string((int)row->type)));
            bg->m_color = engine::Color::White();
        }
    }
    // Without this, an offer with fewer rewards than the previous one would keep old cells on
    // show. With one extra reward, cells 0 and 1 come back on and cell 2 stays off.
    for (auto& cell : m_aryRewardCounters)
        if (UIAdventureRewardCounter* c = cell.Get()) c->gameObject()->SetActive(false);
    if (!m_aryRewardCounters.empty())
        if (UIAdventureRewardCounter* c = m_aryRewardCounters[0].Get()) c->Init(offer.mainRewardId, offer.mainRewardCount, false);
    size_t nIndex = 1;
    for (const auto& [id, n] : offer.subReward) {
        // Three cells hold the main reward and two extras. A third extra is logged and left off
        // the card; the offer itself is not changed.
        if (nIndex >= m_aryRewardCounters.size()) {
            engine::Log::Error("nIndex >= m_aryRewardCounters.Length");
            break;
        }
        if (UIAdventureRewardCounter* c = m_aryRewardCounters[nIndex].Get()) c->Init(id, n, true);
        ++nIndex;
    }
    SetStatus(nStatus);
}

// The three controls exclude each other: 0 shows begin, 1 the play container, 2 collect. Another
// value would hide them all.
void UIAdventureCounter::SetStatus(int nStatus) {
    m_nStatus = nStatus;
    SetActiveOf(_btnBeginAdventure, nStatus == 0);
    SetActive(_containerPlay, nStatus == 1);
    SetActiveOf(_btnCollectRewards, nStatus == 2);
}

// At zero or below a text replaces the clock, so a finished adventure does not show an empty
// countdown.
void UIAdventureCounter::UpdateMainCounting(int64_t nLeft) {
    SetText(_txtTotalTime, nLeft > 0 ? Clock(nLeft) : core::Configures::GetInfo(10059));
}

// The index set in BuildTemplate() tells the window which offer was chosen. Collecting needs none,
// since it concerns the adventure under way.
void UIAdventureCounter::OnClick_Begin() {
    if (UIAdventureMain* w = _uiAdventureMain.Get()) w->BeginAdventure(m_nCounterIndex);
}

void UIAdventureCounter::OnClick_Collect() {
    if (UIAdventureMain* w = _uiAdventureMain.Get()) w->BeginCollect();
}

// ---- window ------------------------------------------------------------------------

void UIAdventureMain::RegisterTemplate() { RegisterWindow(TEMPLATE, &UIAdventureMain::BuildTemplate); }

// Creates the objects and wires the references between window and cards; texts that come from the
// configuration and the window's own click handlers follow in Start(). The window is left hidden.
engine::GameObject* UIAdventureMain::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIAdventureMain>("UI_Adventure_Main", "UIAdventureMain", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    CreateBackdrop(c, 0.75f);
    engine::GameObject* panel = CreatePanel("Panel", c, 980, 1560, "Res/Adventure/panel_bg")->gameObject();
    engine::GameObject* top = UIFactory::CreateRect("GroupTop", panel, {0, 700}, {980, 140});
    w->_objGroupTop = top;
    Picture("TitleIcon", top, {-300, 0}, {110, 110}, "Res/Adventure/title_icon");
    w->_txtTitle = Label("Title", top, {0, 0}, {520, 100}, 62, TextAnchor::MiddleCenter, Color::White(), true);
    w->_btnClose = CloseButton(top, {420, 10}, 110);

    engine::GameObject* list = UIFactory::CreateRect("SubpanelList", panel, {0, -40}, {980, 1400});
    w->_subpanelAdventureList = list;
    // Centres fall at 450, 90 and -270. A step of 360 against a card height of 330 leaves gaps of
    // 30, and the last card ends at -435, above the refresh button's upper edge at -540.
    for (int k = 0; k < LIST_CARDS; ++k) {
        UIAdventureCounter* card = BuildCard(list, "Card" + std::to_string(k), {0, 450 - k * 360.0f}, false);
        // Must equal the card's position in m_aryAdventureCounters: UpdateAdventureInfo() fills
        // the cards by that position, and a press sends this number back as the offer's index.
        card->m_nCounterIndex = k;
        card->_uiAdventureMain = w;
        w->m_aryAdventureCounters.emplace_back(card);
    }
    engine::Button* refresh = SkinnedButton("BtnRefresh", list, {0, -600}, {460, 120}, Color::FromRgb(0x2F8CEB),
                                            "Res/Common/blue_button_bg", 40);
    w->_btnRefresh = refresh;
    // A fresh list of offers: another adventure.
    core::AudioManager::BindClickSound(refresh, core::AudioManager::eSe_New::ChongWanTanXianAnNiu);
    // The refresh button's caption doubles as the countdown; Tick() writes the time or the plain
    // caption into it.
    w->_txtResetLeftTime = CaptionOf(refresh);

    // Takes the same rectangle as the list panel; OpenSubPanel() shows one of them at a time.
    engine::GameObject* running = UIFactory::CreateRect("SubpanelAdventuring", panel, {0, -40}, {980, 1400});
    w->_subpanelAdventuring = running;
    UIAdventureCounter* big = BuildCard(running, "RunningCard", {0, 150}, true);
    big->_uiAdventureMain = w;
    // Has to be set before the card's first Init(), which chooses the background by it.
    big->m_strBgPrefix = "Res/Adventure/RunningBg";
    w->m_AdventuringCounter = big;
    engine::GameObject* play = big->_containerPlay.Get();
    engine::Button* ads = SkinnedButton("BtnAdventureAds", play, {0, 0}, {420, 130}, Color::FromRgb(0x9B4DE0),
                                        "Res/Common/button_watch_ads_free", 48);
    w->_btnWatchAds = ads;
    big->_btnWatchAds = ads;
    core::ViewGuideScript::Attach(ads);  // the time-cut tip
    w->_txtReduceTime = CaptionOf(ads);
    w->_priceReduceTime = core::UIPriceLabel::Attach(w->_txtReduceTime.Get(), 60);
    big->_txtReduceTime = w->_txtReduceTime;
    // Lies exactly over the advert button. Tick() swaps the two, and a press on this one just
    // brings the refusal message.
    engine::Button* cool = SkinnedButton("BtnWatchAdsColdDown", play, {0, 0}, {420, 130}, Color::FromRgb(0x9AA3B0),
                                         "Res/Common/btn_gray", 40);
    w->_btnWatchAds_ColdDown = cool;
    core::AudioManager::BindClickSound(cool, core::AudioManager::eSe_New::GuangGaoAnNiu);
    w->_txtAdsColddownLeftTime = CaptionOf(cool);
    big->_txtReduceTime_ColdDown = w->_txtAdsColddownLeftTime;
    w->SetVisible(false, true);
    return w->gameObject();
}

void UIAdventureMain::Awake() { m_fnMainLoop = [this] { MainLoop(); }; }

// Fetches the record anew on each call instead of relying on the stored pointer. The result can be
// null, so callers test it. The const queries below ask AdventureRules directly, because this
// method writes a member.
core::AdventureInfo* UIAdventureMain::Model() {
    m_modelAdventureInfo = AdventureRules::PlayerRecord();
    return m_modelAdventureInfo;
}

void UIAdventureMain::Start() {
    UIBase::Start();
    Model();
    SetText(_txtResetLeftTime, core::Configures::GetInfo(10054));
    SetText(_txtTitle, core::Configures::GetInfo(10060));
    if (core::UIPriceLabel* label = _priceReduceTime.Get())
        label->SetAd("-" + Clock(core::Configures::sys.adventureCommon_effect));
    if (engine::Button* b = _btnClose.Get()) b->eventOnClick.Subscribe([this] { CloseAdventureMain(); }, this);
    if (engine::Button* b = _btnRefresh.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_RefreshAdventureList(); }, this);
    if (engine::Button* b = _btnWatchAds.Get()) b->eventOnClick.Subscribe([this] { OnClick_WatchAds(); }, this);
    if (engine::Button* b = _btnWatchAds_ColdDown.Get()) b->eventOnClick.Subscribe([this] { Refused(); }, this);
    // The event reports other advert types too, so the handler filters by type before cutting the
    // time.
    if (auto* e = core::Ads().WatchAdsCompletedEvent())
        e->Subscribe(
            [this](core::Def::eAdsType t, int) {
                if (t == core::Def::eAdsType::reduce_adventure_time) DoReduceTimeByWatchAds();
            },
            this);
    if (auto* mgr = core::UIManager::GetInstance())
        if (engine::Button* b = _btnWatchAds.Get())
            mgr->AddAdsStatusComponet((int)core::Def::eAdsPointId::adventure, b, core::eUIId::adventure_main);
}

// The handler subscribed in Start() holds a plain pointer to this window, so it has to be removed
// before the window is gone.
void UIAdventureMain::OnDestroy() {
    if (auto* e = core::Ads().WatchAdsCompletedEvent()) e->UnsubscribeOwner(this);
}

// Compares visibility with the previous frame to catch the moment of opening. OpenAdventureMain()
// sets m_bWasVisible itself, so its own refresh is not repeated here.
void UIAdventureMain::Update() {
    // Opened by a plain Open() (not the player's way): refresh once.
    if (m_bVisible && !m_bWasVisible) {
        m_bWasVisible = true;
        if (!_bIsStated) {
            UpdateAdventureInfo();
            Tick();
        }
    }
    // Rearms the check, so the next opening counts as new.
    if (!m_bVisible) m_bWasVisible = false;
}

// Draws the contents and the countdowns at once, so the player does not see old values until the
// next tick.
void UIAdventureMain::OpenAdventureMain() {
    SetVisible(true, false);
    SetAsLastSibling();
    m_bWasVisible = true;
    UpdateAdventureInfo();
    Tick();
    if (core::AdventureInfo* m = Model()) {
        AdventureRules rules(*m);
        // Read after UpdateAdventureInfo(), which may have changed the record through
        // EnsureList(). True only for a running adventure whose advert can be watched now; one
        // still in its cooldown gives false.
        _bIsStated = rules.GetState() == AdventureRules::State::Running && rules.AdsCooldownLeft() <= 0;
    }
}

void UIAdventureMain::CloseAdventureMain() {
    SetVisible(false, true);
    _bIsStated = false;
}

// Chooses the panel from the record and refills its cards. EnsureList() comes first because both
// branches read offers from the list. It leaves the countdowns to Tick().
void UIAdventureMain::UpdateAdventureInfo() {
    core::AdventureInfo* m = Model();
    if (!m) return;
    AdventureRules rules(*m);
    rules.EnsureList();
    if (!rules.IsAdventuring()) {
        OpenSubPanel(0);
        for (int k = 0; k < (int)m_aryAdventureCounters.size(); ++k) {
            UIAdventureCounter* card = m_aryAdventureCounters[k].Get();
            if (!card) continue;
            const core::AdventureRewardInfo* offer = rules.GetAdventureByIndex(k);
            // With fewer offers than cards the spare cards are hidden: two offers leave the third
            // card off.
            card->gameObject()->SetActive(offer != nullptr);
            if (offer) card->Init(*offer, AdventureRules::GetCfgById(offer->id), 0);
        }
        return;
    }
    OpenSubPanel(1);
    const core::AdventureRewardInfo* offer = rules.Running();
    // Init() puts the card back to status 1 with the full duration, even if the adventure has
    // ended. The Tick() that follows writes the time left and raises the status to 2.
    if (UIAdventureCounter* card = m_AdventuringCounter.Get())
        if (offer) card->Init(*offer, AdventureRules::GetCfgById(offer->id), 1);
}

// The visibility test sits here and not in Tick(), so the other methods can call Tick() directly
// to bring the countdowns up to date after a change.
void UIAdventureMain::MainLoop() {
    if (!m_bVisible) return;
    Tick();
}

void UIAdventureMain::Tick() {
    core::AdventureInfo* m = Model();
    if (!m) return;
    AdventureRules rules(*m);
    if (!rules.IsAdventuring()) {
        m_dResetLeftTime = (double)rules.ResetLeft();
        // When the wait is over, the button gets back the caption that Start() gave it.
        SetText(_txtResetLeftTime, m_dResetLeftTime > 0 ? Clock((int64_t)m_dResetLeftTime) : core::Configures::GetInfo(10054));
        return;
    }
    UIAdventureCounter* card = m_AdventuringCounter.Get();
    int64_t left = rules.SecondsLeft();
    // CheckCompleted() stands first in the condition so that it runs on every tick of an
    // adventure, with or without a card. The status test keeps the buttons from being switched
    // again each second once the card shows 2.
    if (rules.CheckCompleted() && card && card->GetStatus() != 2) card->SetStatus(2);
    if (card) card->UpdateMainCounting(left);
    // IfCanWatchAds() answers from this stored value, so it is as recent as the last tick with an
    // adventure under way. OnClick_WatchAds() asks the rules again instead.
    m_dWatchAdsLeftTime = (double)rules.AdsCooldownLeft();
    bool cooling = m_dWatchAdsLeftTime > 0;
    SetActiveOf(_btnWatchAds_ColdDown, cooling);
    SetActiveOf(_btnWatchAds, !cooling);
    SetText(_txtAdsColddownLeftTime, cooling ? Clock((int64_t)m_dWatchAdsLeftTime) : "");
}

void UIAdventureMain::OpenSubPanel(int nIndex) {
    SetActive(_subpanelAdventureList, false);
    SetActive(_subpanelAdventuring, false);
    SetActive(nIndex == 0 ? _subpanelAdventureList : _subpanelAdventuring, true);
}

// The comparison is strict, so the earliest card wins a tie: types 1, 3, 3 give the second card.
// Returns null while no card has a configuration row.
UIAdventureCounter* UIAdventureMain::GetBestQualityCounter() const {
    UIAdventureCounter* best = nullptr;
    for (const auto& ref : m_aryAdventureCounters) {
        UIAdventureCounter* c = ref.Get();
        if (!c || !c->m_Cfg) continue;
        if (!best || (int)c->m_Cfg->type > (int)best->m_Cfg->type) best = c;
    }
    return best;
}

// A missing record and an index without an offer end alike: an error in the log and a null result,
// which callers must test.
const core::AdventureRewardInfo* UIAdventureMain::GetAdventureByIndex(int nIndex) const {
    core::AdventureInfo* m = AdventureRules::PlayerRecord();
    const core::AdventureRewardInfo* offer = m ? AdventureRules(*m).GetAdventureByIndex(nIndex) : nullptr;
    if (!offer) engine::Log::Error("GetAdventureByIndex error!");
    return offer;
}

// The current id is an index into the list of offers, not a configuration id; the row is found
// through the offer's own id. The result is 0 when no adventure is chosen and also when the offer
// or its row is missing.
int UIAdventureMain::GetCurType() const {
    core::AdventureInfo* m = AdventureRules::PlayerRecord();
    if (!m || m->GetCurId() < 0) {
        engine::Log::Error("nCurId < 0");
        return 0;
    }
    const core::AdventureRewardInfo* offer = GetAdventureByIndex(m->GetCurId());
    const core::AdventureCfg* row = offer ? AdventureRules::GetCfgById(offer->id) : nullptr;
    return row ? (int)row->type : 0;
}

// Packs the types of the first three offers into one decimal number, in list order: types 1, 2, 4
// go 1, 12, 124. An offer without a row adds a 0, and a leading 0 disappears, so 0, 2, 3 reads as
// 23. This relies on types of a single digit.
int UIAdventureMain::GetCurTypes() const {
    core::AdventureInfo* m = AdventureRules::PlayerRecord();
    if (!m) return 0;
    int digits = 0, n = 0;
    for (const auto& [k, offer] : m->GetListInfo()) {
        if (n++ >= 3) break;
        const core::AdventureCfg* row = AdventureRules::GetCfgById(offer.id);
        digits = digits * 10 + (row ? (int)row->type : 0);
    }
    return digits;
}

bool UIAdventureMain::IsAdventuring() const {
    core::AdventureInfo* m = AdventureRules::PlayerRecord();
    return m && AdventureRules(*m).IsAdventuring();
}

bool UIAdventureMain::IsCompleted() const {
    core::AdventureInfo* m = AdventureRules::PlayerRecord();
    return m && AdventureRules(*m).IsCompleted();
}

// Negative means no current adventure, matching IsIdValid() and the test in GetCurType().
void UIAdventureMain::SetIdInvalid() {
    if (core::AdventureInfo* m = Model()) m->SetCurId(-1);
}

// Rerolls without the yes or no answer that RefreshByHand() gives. The cards are redrawn here; the
// countdown caption follows at the next tick.
void UIAdventureMain::DoRefresh() {
    if (core::AdventureInfo* m = Model()) AdventureRules(*m).DoRefresh();
    UpdateAdventureInfo();
}

// If the rules refuse, the screen stays as it was. Otherwise the window changes to the running
// panel, and Tick() replaces the full duration with the time left.
void UIAdventureMain::BeginAdventure(int nIndex) {
    core::AdventureInfo* m = Model();
    if (!m || !AdventureRules(*m).BeginAdventure(nIndex)) return;
    UpdateAdventureInfo();
    Tick();
}

void UIAdventureMain::BeginCollect() {
    core::AdventureInfo* m = Model();
    if (!m) return;
    // An empty result means there was nothing to collect, and the window is left alone. The list
    // is taken before the redraw, because the record may already have moved on when the rewards
    // are shown.
    m_lstRewardList = AdventureRules(*m).BeginCollect();
    if (m_lstRewardList.empty()) return;
    UpdateAdventureInfo();
    Tick();
    core::UICommonReward::RewardCountMap shown;
    for (const auto& [id, n] : m_lstRewardList) shown.Set(id, n);
    if (core::UICommonReward* reward = core::UICommonReward::GetInstance()) reward->BeginCollectReward(shown, 1);
}

// One message for three cases: a press on the cooldown button, an advert asked for during the
// cooldown, and a reroll the rules turned down.
void UIAdventureMain::Refused() {
    if (auto* nc = core::NotificationCenter::GetInstance())
        nc->ShowMsgBox(core::Configures::GetInfo(10005), core::NotificationCenter::eCallBackEventType::none, 1.0f);
}

void UIAdventureMain::OnClick_WatchAds() {
    core::AdventureInfo* m = Model();
    if (!m) return;
    AdventureRules rules(*m);
    // The buttons are swapped only on a tick, so the cooldown is asked for again at the press.
    // Other reasons against an advert end silently at the next test.
    if (rules.AdsCooldownLeft() > 0) {
        Refused();
        return;
    }
    if (!rules.CanWatchAds()) return;
    // The advert finishes later, when the window may no longer exist, so the callback holds a
    // reference it can test instead of a plain pointer.
    engine::ObjectRef<UIAdventureMain> self(this);
    core::Ads().Show(
        (int)core::Def::eAdsPointId::adventure,
        [self](core::AdState state) {
            // An advert that ends in another state, without its reward, cuts no time.
            if (state != core::AdState::Rewarded) return;
            if (UIAdventureMain* w = self.Get()) w->DoReduceTimeByWatchAds();
        },
        gameObject());
}

// Redraws fully and then ticks, so a cut that finishes the adventure brings up the collect button
// at once.
void UIAdventureMain::DoReduceTimeByWatchAds() {
    core::AdventureInfo* m = Model();
    if (!m) return;
    AdventureRules(*m).DoReduceTimeByWatchAds();
    UpdateAdventureInfo();
    Tick();
}

// This window does not disable the button during the countdown, so early presses arrive here and
// the rules' refusal becomes a message.
void UIAdventureMain::OnClickButton_RefreshAdventureList() {
    core::AdventureInfo* m = Model();
    if (!m) return;
    if (!AdventureRules(*m).RefreshByHand()) {
        Refused();
        return;
    }
    UpdateAdventureInfo();
    Tick();
}

}  // namespace progression

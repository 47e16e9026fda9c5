/*
 * Builds the main screen's permanent interface in code and keeps it current: two button bars, the
 * coin panel and the cash counter. UIHudHost::Awake registers the builders and places the parts
 * under the window container; each part then binds its buttons and subscribes to events in Start.
 * Values come by event or are read again at intervals, so a missed coin or cash change does not
 * last. The HudButtons rules decide whether a gated button shows and whether a click opens a
 * window or only a message. They look gates up by object name, so the names given in the builders
 * matter.
 */
#include "core/ui/UIHud.h"

#include <cmath>

#include "core/anim/BaseScale.h"
#include "core/config/Configures.h"
#include "core/boot/MainController.h"
#include "core/model/GameDataController.h"
#include "core/model/Models.h"
#include "core/model/TaskInfo.h"
#include "core/model/UserInfo.h"
#include "core/services/AccountSystem.h"
#include "core/services/AudioManager.h"
#include "core/services/MoneyCounter.h"
#include "core/services/NotificationCenter.h"
#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "core/seams/AdsSeam.h"
#include "core/seams/DevPanelSeam.h"
#include "core/seams/FieldSeam.h"
#include "core/seams/GuideSeam.h"
#include "core/seams/MapSeam.h"
#include "core/seams/ProgressionSeam.h"
#include "core/seams/ShopSeam.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIRoot.h"
#include "core/ui/UISettingsMain.h"
#include "core/ui/ViewGuideScript.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/UI.h"

namespace core {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UIFactory;

// An empty reference is ignored, so callers need not check that their label exists.
void SetText(const engine::ObjectRef<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}

// A HUD button (the bottom bar leaves its left end to the field's recycle box): the icon "Res/Main/<icon>" on a round plate, and a caption below.
engine::Button* HudButton(engine::GameObject* parent, const std::string& name, engine::Vec2 pos, const std::string& icon,
                          const std::string& caption, float size = 130) {
    engine::Button* b = UIFactory::CreateButton(name, parent, pos, {size, size}, Color::FromRgb(0x1E3A5F), "", 28);
    if (auto* img = b->gameObject()->GetComponent<engine::Image>())
        if (engine::Resources::SpriteFileExists("Res/Main/button_round")) {
            img->SetSprite(engine::Resources::LoadSprite("Res/Main/button_round"));
            // A white tint leaves the plate's own colours unchanged; without the sprite file the
            // button keeps the plain fill given above.
            img->m_color = Color::White();
        }
    // The icon takes 70 percent of the button, 84 units for a size of 120, and sits slightly high
    // to leave room for the caption.
    engine::Image* ic = UIFactory::CreateImage("Icon", b->gameObject(), {0, 8}, {size * 0.7f, size * 0.7f}, Color::White(),
                                               engine::Resources::LoadSprite("Res/Main/" + icon));
    // The icon covers much of the button, so it must not take the clicks meant for it.
    ic->m_bRaycastTarget = false;
    if (engine::GameObject* cap = b->gameObject()->Find("Text")) {
        // The icon was added after the caption; moving the caption to the end draws it on top
        // again.
        cap->SetAsLastSibling();
        if (auto* rt = cap->GetComponent<engine::RectTransform>()) {
            // No wider than the 140-pixel spacing of the bars' buttons, so
            // neighbouring labels never run into each other (a long one wraps).
            // Just under the round button, its letters touching the rim.
            rt->SetSize({size + 20, 40});
            // For a size of 120 the label is 140 by 40, centred 70 below the button's middle. The
            // bottom bar places its boost labels at that same offset.
            rt->SetAnchoredPosition({0, -size * 0.5f - 10});
        }
        if (auto* t = cap->GetComponent<engine::Text>()) {
            t->SetText(caption);
            t->m_nFontSize = 24;
            t->m_bBold = true;
        }
    }
    // Buttons the feature table gates or the hint tips point at are guided.
    if (ViewGuideScript::IsGuidedName(name)) ViewGuideScript::Attach(b);
    return b;
}

// A rect pinned to the top (or bottom) edge of the screen, full width.
engine::GameObject* EdgeGroup(const std::string& name, engine::GameObject* parent, bool top, float height) {
    // Half the height as offset puts the group's outer edge on the screen edge: 170 high at the
    // top is centred 85 below it, 180 high at the bottom 90 above it. This counts on a centre
    // pivot.
    engine::GameObject* go = UIFactory::CreateRect(name, parent, {0, top ? -height * 0.5f : height * 0.5f}, {1080, height},
                                                   {0.5f, top ? 1.0f : 0.0f}, {0.5f, top ? 1.0f : 0.0f});
    return go;
}

// The coin panel treats a negative id as no planet.
int CurPlanetId() { return Map().CurrentPlanetId(); }

}  // namespace

// ---- shared button rules ------------------------------------------------------------

bool HudButtons::IsOpen(const std::string& functionBtn) { return Guide().IsViewOpened(functionBtn); }

// Reads the feature table directly, where IsOpen asks the guide. The first row naming the button
// decides. With no such row, or no condition object in it, the button is open. The entries of the
// condition are alternatives, so one that is met is enough; if none is met, or the object is
// empty, the button is closed.
bool HudButtons::IsOpenByTable(const std::string& functionBtn) {
    for (const auto& [id, row] : Configures::viewOpen) {
        if (row.functionBtn != functionBtn) continue;
        const engine::Json* cond = nullptr;
        if (row.condition.is_object() && row.condition.contains("openLevelOrPrestigeTimes"))
            cond = &row.condition["openLevelOrPrestigeTimes"];
        if (!cond || !cond->is_object()) return true;
        for (auto it = cond->begin(); it != cond->end(); ++it) {
            // An entry maps a track id to [level, prestige count]. With "3": [50, 1] the button
            // opens at level 50 of track 3 or after one prestige there; level 20 with no prestige
            // is not enough.
            int trackId = std::atoi(it.key().c_str());
            const engine::Json& v = it.value();
            // A malformed entry is passed over and cannot open the button, but the entries after
            // it still count. The same goes for a track the map does not know.
            if (!v.is_array() || v.size() < 2 || !v[0].is_number_integer() || !v[1].is_number_integer()) continue;
            int level = 0, prestige = 0;
            if (!Map().GetTrackLevelAndPrestige(trackId, level, prestige)) continue;
            if (level >= v[0].get<int>() || prestige >= v[1].get<int>()) return true;
        }
        return false;
    }
    return true;
}

// True both for a missing window and for the empty placeholder type, so one test covers the two
// cases.
bool HudButtons::IsStandIn(eUIId id) {
    auto* mgr = UIManager::GetInstance();
    UIBase* w = mgr ? mgr->GetUI(id) : nullptr;
    return !w || dynamic_cast<UIEmptyWindow*>(w) != nullptr;
}

// A given callback replaces OpenByPlayer entirely, so it has to open the window itself; pass
// nullptr for the plain way. The callback gets a reference and is only called when a real window
// exists.
void HudButtons::OpenOrSoon(eUIId id, const std::function<void(UIBase&)>& open) {
    auto* mgr = UIManager::GetInstance();
    UIBase* w = mgr ? mgr->GetUI(id) : nullptr;
    if (!w || IsStandIn(id)) {
        // The feature's window is not built yet: an empty window would leave
        // the player with nothing to read or close.
        if (auto* nc = NotificationCenter::GetInstance())
            nc->ShowMsgBox(Configures::GetInfo(11004), NotificationCenter::eCallBackEventType::none, 1.0f);
        return;
    }
    if (open) open(*w);
    else w->OpenByPlayer();
}

// If the shop declines by returning false, the window is still opened the plain way, so the click
// has an effect.
void HudButtons::OpenShop(int group, bool isForceScroll) {
    OpenOrSoon(eUIId::shoppinmall_main, [group, isForceScroll](UIBase& w) {
        if (!Shop().OpenShopWindow(w, group, isForceScroll)) w.OpenByPlayer();
    });
}

// The gate is looked up by the game object's name, for example "BtnPrestige", so renaming a button
// in its builder changes which rule applies to it. Empty references are skipped.
void HudButtons::RefreshGates(const std::vector<engine::ObjectRef<engine::Button>>& buttons) {
    for (const auto& ref : buttons)
        if (engine::Button* b = ref.Get()) b->gameObject()->SetActive(IsOpen(b->gameObject()->Name()));
}

// ---- top bar ---------------------------------------------------------------------

engine::GameObject* UITopButtons::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UITopButtons>("UI_Top", "UITopButtons", parent, true);
    engine::GameObject* bar = EdgeGroup("TopBar", w->_containerUI.Get(), true, 170);
    engine::Image* back = UIFactory::CreateImage("Back", bar, {0, 0}, {1080, 170}, Color(0.04f, 0.07f, 0.13f, 0.55f));
    back->m_bRaycastTarget = false;
    w->_btnSettings = HudButton(bar, "BtnSettings", {-460, 0}, "icon_settings", Configures::GetInfo(10115), 120);
    w->_btnPrestige = HudButton(bar, "BtnPrestige", {-320, 0}, "icon_prestige", Configures::GetInfo(10064), 120);
    // Shares x -320 with the prestige button and sits above its middle; the text stays empty until
    // MainLoop fills it.
    w->_txtStars = UIFactory::CreateText("Stars", bar, {-320, 62}, {160, 36}, "", 26, TextAnchor::MiddleCenter,
                                         Color::FromRgb(0xFFD54A));
    // The right end belongs to the cash counter (the money counters window),
    // whose button opens the cash shop: the bar's own cash button stays hidden.
    w->_btnRecharge = HudButton(bar, "BtnCash", {460, 0}, "icon_cash", "", 120);
    w->_btnUfo = HudButton(bar, "BtnUfo", {160, 0}, "icon_ufo", "", 120);
    w->_btnPuzzle = HudButton(bar, "BtnPuzzle", {20, 0}, "icon_puzzle", Configures::GetInfo(10137), 120);
    w->_btnCheat = HudButton(bar, "BtnCheat", {-180, 0}, "icon_cheat", "", 100);
    AudioManager::BindClickSound(w->_btnPrestige.Get(), AudioManager::eSe_New::ChongShengAnNiu);
    AudioManager::BindClickSound(w->_btnRecharge.Get(), AudioManager::eSe_New::ZuanShiGouMaiJieMianAnNiu);
    w->_goUfoLocation = UIFactory::CreateRect("UfoLocation", bar, {160, -160}, {10, 10});
    return w->gameObject();
}

void UITopButtons::Start() {
    UIBase::Start();
    if (auto* mgr = UIManager::GetInstance()) {
        m_uiPrestigePanel = mgr->GetUI(eUIId::prestige_panel);
        mgr->SetUI(eUIId::top_buttons, this);
    }
    // Kept for the repeated refreshes; Start also calls MainLoop directly at its end, so the bar
    // does not wait for the first of them.
    m_fnMainLoop = [this]() { MainLoop(); };
    auto bind = [this](const engine::ObjectRef<engine::Button>& b, void (UITopButtons::*fn)()) {
        // The window is passed as the subscription's owner as well as captured, and a button that
        // does not exist is skipped.
        if (engine::Button* btn = b.Get()) btn->eventOnClick.Subscribe([this, fn] { (this->*fn)(); }, this);
    };
    bind(_btnPrestige, &UITopButtons::OnClickButton_OpenPrestigePanel);
    bind(_btnRecharge, &UITopButtons::OnClickButton_OpenRechargeMain);
    bind(_btnSettings, &UITopButtons::OnClickButton_OpenSettingsMain);
    bind(_btnUfo, &UITopButtons::OnClickButtonUFO);
    bind(_btnPuzzle, &UITopButtons::OnClickUnlockCarButton);
    bind(_btnCheat, &UITopButtons::ShowCheatPanel);
    // The UFO button stands for the UFO itself: shown while an offer waits
    // to be opened (MainLoop); the puzzle mode and the developer panel show
    // only where they exist.
    if (engine::Button* b = _btnUfo.Get()) b->gameObject()->SetActive(Progression().UfoOfferWaiting());
    if (engine::Button* b = _btnRecharge.Get()) b->gameObject()->SetActive(false);
    if (engine::Button* b = _btnPuzzle.Get()) b->gameObject()->SetActive(engine::SceneManager::IsRegistered(PUZZLE_SCENE));
    if (engine::Button* b = _btnCheat.Get()) b->gameObject()->SetActive(DevPanel().ButtonShown());
    MainLoop();
}

void UITopButtons::MainLoop() {
    // Of this bar, only the prestige button goes through the gates. The UFO button follows the
    // waiting offer, and the others keep the state they got when built or in Start.
    HudButtons::RefreshGates({_btnPrestige});
    RefreshUfoButton();
    int planet = CurPlanetId();
    if (planet != m_nPlanetId) {
        int stars = Map().CurrentTrackPrestigeCount();
        // A count of 3 gives "***". The test for more than zero also keeps a negative count away
        // from std::string, whose length argument is unsigned.
        SetText(_txtStars, stars > 0 ? std::string(stars, '*') : "");
    }
    m_nPlanetId = planet;
}

void UITopButtons::OnClickButton_OpenPrestigePanel() {
    HudButtons::OpenOrSoon(eUIId::prestige_panel, nullptr);
}

void UITopButtons::OnClickButton_OpenRechargeMain() { HudButtons::OpenShop(ShopSeam::GROUP_CASH, false); }

void UITopButtons::OnClickButton_OpenSettingsMain() {
    HudButtons::OpenOrSoon(eUIId::settings_main, [](UIBase& w) {
        // A settings window of another type is still opened, just without the OpenMain entry.
        if (auto* s = dynamic_cast<UISettingsMain*>(&w)) s->OpenMain();
        else w.Open();
    });
}

void UITopButtons::Update() {
    // The UFO comes and goes between the once-a-second refreshes.
    RefreshUfoButton();
}

void UITopButtons::RefreshUfoButton() {
    engine::Button* b = _btnUfo.Get();
    bool shown = Progression().UfoOfferWaiting();
    // This runs every frame, so SetActive is called only when the state really changes.
    if (b && b->gameObject()->ActiveSelf() != shown) b->gameObject()->SetActive(shown);
}

void UITopButtons::OnClickButtonUFO() { Progression().OnClickUfoButton(); }

void UITopButtons::OnClickUnlockCarButton() {
    // Tested again here, although the button is hidden without the scene, so that nothing is
    // paused or saved for a load that cannot happen.
    if (!engine::SceneManager::IsRegistered(PUZZLE_SCENE)) return;
    // The idle game is left as when the application goes to the background:
    // saved with the moment it stopped, so its start-up on the way back pays
    // the time away as offline gain and loses nothing.
    if (MainController* mc = MainController::GetInstance()) {
        mc->PauseApplication();
    } else if (GameDataController* gdc = GameDataController::GetInstance()) {
        gdc->SaveToFile(true);
    }
    engine::Log::Info(std::string("UITopButtons: loading ") + PUZZLE_SCENE);
    // Comes last, because the idle game's state has to be saved before its scene is left.
    engine::SceneManager::LoadScene(PUZZLE_SCENE);
}

void UITopButtons::ShowCheatPanel() {
    DevPanel().Open();
}

// ---- bottom bar -------------------------------------------------------------------

engine::GameObject* UIBottomButtonsContainer::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIBottomButtonsContainer>("UI_Bottom", "UIBottomButtonsContainer", parent, true);
    // The x positions below run from -220 to 480 in steps of 140. They are only starting values
    // and fix the order; ArrangeButtons centres the visible buttons afterwards.
    engine::GameObject* bar = EdgeGroup("BottomBar", w->_containerUI.Get(), false, 180);
    engine::Image* back = UIFactory::CreateImage("Back", bar, {0, 0}, {1080, 180}, Color(0.04f, 0.07f, 0.13f, 0.7f));
    back->m_bRaycastTarget = false;
    // Every button of the bar carries a short caption (the boost button's is
    // its boost title or time left, in the same place).
    w->_btnOpenTask = HudButton(bar, "BtnTask", {-220, 0}, "icon_task", Configures::GetInfo(10170), 120);
    w->_btnOpenBigMap = HudButton(bar, "BtnBigMap", {-80, 0}, "icon_bigmap", Configures::GetInfo(10171), 120);
    w->_btnOpenShoppinMall = HudButton(bar, "BtnShop", {60, 0}, "icon_shop", Configures::GetInfo(11043), 120);
    w->_btnOpenItemBag = HudButton(bar, "BtnBag", {200, 0}, "icon_bag", Configures::GetInfo(10172), 120);
    // The boost button's label is the boost title or, while a boost runs, its
    // time left, both in the caption's place: one label at a time.
    w->_btnOpebAdsMain = HudButton(bar, "BtnAdsBoost", {340, 0}, "icon_ads", "", 120);
    w->_btnActivity = HudButton(bar, "BtnActivity", {480, 0}, "icon_activity", Configures::GetInfo(10173), 110);
    using Clip = AudioManager::eSe_New;
    AudioManager::BindClickSound(w->_btnOpenBigMap.Get(), Clip::DaDiTuAnNiu);
    AudioManager::BindClickSound(w->_btnOpenShoppinMall.Get(), Clip::ShangChengAnNiu);
    AudioManager::BindClickSound(w->_btnOpenItemBag.Get(), Clip::DaoJuAnNiu);
    AudioManager::BindClickSound(w->_btnOpebAdsMain.Get(), Clip::GuangGaoAnNiu);
    // The activity panel's button (its panel says "coming soon") sounds as the shop's.
    AudioManager::BindClickSound(w->_btnActivity.Get(), Clip::ShangChengAnNiu);
    // The flag is a child of the task button, so it disappears with the button when the gate
    // closes; UpdateTaskFlag switches it otherwise.
    engine::Image* dot = UIFactory::CreateImage("FlagTask", w->_btnOpenTask->gameObject(), {50, 50}, {34, 34},
                                                Color::FromRgb(0xE53935));
    dot->m_bRaycastTarget = false;
    w->_flagTask = dot->gameObject();
    w->_txtFlagTaskCotent = UIFactory::CreateText("Text", dot->gameObject(), {0, 0}, {34, 34}, "", 22);
    // The title and the time left share the spot at (0, -70). The title starts hidden and the time
    // starts as empty text, so neither is visible at first.
    engine::GameObject* promote = UIFactory::CreateRect("PromoteTitle", w->_btnOpebAdsMain->gameObject(), {0, -70}, {140, 40});
    w->_containerPromoteTitle = promote;
    w->_txtPromote = UIFactory::CreateText("Promote", promote, {0, 0}, {140, 40}, "", 24, TextAnchor::MiddleCenter,
                                           Color::White());
    if (engine::Text* t = w->_txtPromote.Get()) t->m_bBold = true;
    w->_txtAdsLeftTime = UIFactory::CreateText("AdsLeftTime", w->_btnOpebAdsMain->gameObject(), {0, -70}, {140, 40}, "", 24,
                                               TextAnchor::MiddleCenter, Color::FromRgb(0xFFD54A));
    if (engine::Text* t = w->_txtAdsLeftTime.Get()) t->m_bBold = true;
    promote->SetActive(false);
    return w->gameObject();
}

void UIBottomButtonsContainer::Awake() {
    // Registered in Awake, so the bar can be found by its id before its own Start has run.
    if (auto* mgr = UIManager::GetInstance()) mgr->SetUI(eUIId::bottom_buttons_container, this);
}

void UIBottomButtonsContainer::Start() {
    UIBase::Start();
    SetText(_txtPromote, Configures::GetInfo(10072));
    auto bind = [this](const engine::ObjectRef<engine::Button>& b, void (UIBottomButtonsContainer::*fn)()) {
        if (engine::Button* btn = b.Get()) btn->eventOnClick.Subscribe([this, fn] { (this->*fn)(); }, this);
    };
    bind(_btnOpenTask, &UIBottomButtonsContainer::OnClickButton_OpenCheatPanel);
    bind(_btnOpenBigMap, &UIBottomButtonsContainer::OnClickButton_OpenBigMapMain);
    bind(_btnOpenShoppinMall, &UIBottomButtonsContainer::OnClickButton_OpenShoppinmallMain);
    bind(_btnOpenItemBag, &UIBottomButtonsContainer::OnClickButton_OpenItemBagMain);
    bind(_btnOpebAdsMain, &UIBottomButtonsContainer::OnClickButton_OpenAdsMain);
    bind(_btnActivity, &UIBottomButtonsContainer::OnClickButton_OpenActivityMain);
    // Called once directly so that gates, spacing and flag are right without waiting a second for
    // Update.
    UpdateTaskFlag();
}

void UIBottomButtonsContainer::Update() {
    m_fTimeElapse += engine::Time::DeltaTime();
    if (m_fTimeElapse < 1.0f) return;
    // The surplus is dropped, not carried over: a frame of 2.5 s causes one refresh, not two.
    m_fTimeElapse = 0;
    UpdateTaskFlag();
}

// The open buttons stand side by side, centred on the bar whatever their
// number, in their fixed order.
void UIBottomButtonsContainer::ArrangeButtons() {
    // Visibility is read here, so the gates must be refreshed first, as UpdateTaskFlag does;
    // otherwise the row would be centred for the previous set of buttons.
    std::vector<engine::Button*> open;
    for (const auto* ref : {&_btnOpenTask, &_btnOpenBigMap, &_btnOpenShoppinMall, &_btnOpenItemBag, &_btnOpebAdsMain,
                            &_btnActivity})
        if (engine::Button* b = ref->Get(); b && b->gameObject()->ActiveSelf()) open.push_back(b);
    // Three open buttons start one spacing left of the centre and end one spacing right of it.
    // With none open, size() - 1 wraps round, but the loop does not run and the value is not used.
    float first = -(float)(open.size() - 1) * kBottomSpacing * 0.5f;
    for (size_t i = 0; i < open.size(); ++i)
        if (auto* rt = open[i]->gameObject()->GetComponent<engine::RectTransform>()) {
            engine::Vec2 at{first + (float)i * kBottomSpacing, rt->AnchoredPosition().y};
            // The small tolerance spares a position write each second while the row is unchanged.
            if (std::fabs(rt->AnchoredPosition().x - at.x) > 0.01f) rt->SetAnchoredPosition(at);
        }
}

void UIBottomButtonsContainer::UpdateTaskFlag() {
    // The shop and activity buttons are not in this list, so no gate is applied to them here.
    HudButtons::RefreshGates({_btnOpenTask, _btnOpenBigMap, _btnOpenItemBag, _btnOpebAdsMain});
    ArrangeButtons();
    // The daily tasks decide (they also start a new day at 00:00 UTC).
    bool show = Progression().AnyTaskCollectable();
    if (engine::GameObject* g = _flagTask.Get()) g->SetActive(show);
}

// Bound to the task button: whatever the name suggests, it opens the task window.
void UIBottomButtonsContainer::OnClickButton_OpenCheatPanel() { HudButtons::OpenOrSoon(eUIId::task, nullptr); }
void UIBottomButtonsContainer::OnClickButton_OpenBigMapMain() { HudButtons::OpenOrSoon(eUIId::bigmap_main, nullptr); }
void UIBottomButtonsContainer::OnClickButton_OpenShoppinmallMain() {
    HudButtons::OpenShop(ShopSeam::GROUP_DEFAULT, false);
}
void UIBottomButtonsContainer::OnClickButton_OpenItemBagMain() { HudButtons::OpenOrSoon(eUIId::itembag_main, nullptr); }
void UIBottomButtonsContainer::OnClickButton_OpenAdsMain() {
    HudButtons::OpenOrSoon(eUIId::ads_main, [](UIBase& w) {
        // The ads side opens the window itself when it can; on false the window is simply opened.
        if (!Ads().OpenAdsWindow(w)) w.Open();
    });
}
// Goes straight to the message, with the same text id as OpenOrSoon, and does not look for a
// window.
void UIBottomButtonsContainer::OnClickButton_OpenActivityMain() {
    if (auto* nc = NotificationCenter::GetInstance())
        nc->ShowMsgBox(Configures::GetInfo(11004), NotificationCenter::eCallBackEventType::none, 1.0f);
}

// ---- coin panel --------------------------------------------------------------------

engine::GameObject* UIDpsMain::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIDpsMain>("UI_DPS_Panel", "UIDpsMain", parent, true);
    // Centred 270 below the top edge and 170 high, the panel spans 185 to 355 and so begins 15
    // units under the top bar.
    engine::GameObject* group = UIFactory::CreateRect("CoinGroup", w->_containerUI.Get(), {0, -270}, {760, 170},
                                                      {0.5f, 1.0f}, {0.5f, 1.0f});
    engine::Image* back = UIFactory::CreateImage("Back", group, {0, 0}, {760, 170}, Color(0.04f, 0.07f, 0.13f, 0.55f));
    back->m_bRaycastTarget = false;
    engine::Image* icon = UIFactory::CreateImage("CoinIcon", group, {-300, 20}, {100, 100}, Color::White());
    icon->m_bRaycastTarget = false;
    // The image has no sprite yet; SetCoinIcon supplies it once the planet is known.
    w->_imgCoinIcon = icon;
    engine::GameObject* coinText = UIFactory::CreateRect("CoinTextGroup", group, {50, 25}, {560, 100});
    w->_txtCurTotalCoin = UIFactory::CreateText("CurTotalCoin", coinText, {0, 0}, {560, 100}, "0", 76,
                                                TextAnchor::MiddleCenter, Color::FromRgb(0xFFE27A));
    if (engine::Text* t = w->_txtCurTotalCoin.Get()) t->m_bBold = true;
    w->_txtDPS = UIFactory::CreateText("DPS", group, {50, -52}, {560, 50}, "0 /s", 40, TextAnchor::MiddleCenter,
                                       Color::FromRgb(0xD8F3FF));
    // There are two pulses: this one scales the total's text alone, the one on the group scales
    // the whole panel with the text inside it. The two multiply, so at both peaks the text would
    // be 1.15 * 1.08, about 1.24 times its size.
    auto* scaleText = coinText->AddComponent<BaseScale>();
    scaleText->m_fMaxScale = 1.15f;
    scaleText->SetInitAndDestScale(1.0f, 1.15f);
    scaleText->m_fScaleTime = 0.08f;
    scaleText->m_fWaitTime = 0.02f;
    w->_basescaleCoinText = scaleText;
    auto* scaleTotal = group->AddComponent<BaseScale>();
    scaleTotal->SetInitAndDestScale(1.0f, 1.08f);
    scaleTotal->m_fScaleTime = 0.08f;
    scaleTotal->m_fWaitTime = 0.02f;
    w->_basescaleTotal = scaleTotal;
    return w->gameObject();
}

void UIDpsMain::Start() {
    UIBase::Start();
    auto* mgr = UIManager::GetInstance();
    if (mgr) mgr->SetUI(eUIId::dps_panel, this);
    m_fnMainLoop = [this]() { MainLoop(); };
    if (auto* e = Map().EnterPlanetEvent()) e->Subscribe([this](int id) { HandleEvent_EnterPlanet(id); }, this);
    // The rate label depends on this event and on the single read at the end of Start; unlike the
    // coin total, it is not read again in MainLoop.
    if (auto* e = Map().DpsChangedEvent()) e->Subscribe([this](double d) { HandleEvent_DpsChanged(d); }, this);
    if (auto* acc = AccountSystem::GetInstance())
        acc->eventOnCoinChanged.Subscribe([this](int id, double c) { HandleEvent_CoinChanged(id, c); }, this);
    if (mgr) mgr->eventOnFlyingCoinEnd.Subscribe([this] { HandleEvent_FlyingCoinEnd(); }, this);
    if (BaseScale* s = _basescaleTotal.Get())
        s->eventScaleEnd.Subscribe(
            [](Def::eScaleEndType t) {
                // Only the end of a special scale is passed on to the field; other pulses end
                // without further effect.
                if (t == Def::eScaleEndType::special_scale) Field().TriggerCoinSpecialScale();
            },
            this);
    MainLoop();
    // The event reports later changes only, so the present rate is read once here. With track id 0
    // the label keeps its initial "0 /s".
    if (Map().CurrentTrackId() != 0) HandleEvent_DpsChanged(Map().CurrentTrackCps());
}

// The handlers capture this window while their sources exist outside it. Without unsubscribing, a
// later event would call into a destroyed object. Each source is looked up again and skipped if it
// is gone.
void UIDpsMain::OnDestroy() {
    if (auto* e = Map().EnterPlanetEvent()) e->UnsubscribeOwner(this);
    if (auto* e = Map().DpsChangedEvent()) e->UnsubscribeOwner(this);
    if (auto* acc = AccountSystem::GetInstance()) acc->eventOnCoinChanged.UnsubscribeOwner(this);
    if (auto* mgr = UIManager::GetInstance()) mgr->eventOnFlyingCoinEnd.UnsubscribeOwner(this);
}

void UIDpsMain::SetCoinIcon(int planetId) {
    engine::Image* img = _imgCoinIcon.Get();
    auto* rm = ResourceManager::GetInstance();
    if (img && rm) img->SetSprite(rm->GetCoinSpriteByPlanetId(planetId, true));
}

void UIDpsMain::HandleEvent_EnterPlanet(int planetId) {
    // Works from the id in the event, so it does not depend on the map already reporting the new
    // planet.
    SetCoinIcon(planetId);
    if (auto* acc = AccountSystem::GetInstance())
        SetText(_txtCurTotalCoin, OrbelMath::GetFormatMoney(acc->GetCoin(planetId), false));
}

void UIDpsMain::HandleEvent_CoinChanged(int planetId, double coins) {
    int cur = CurPlanetId();
    // Coins can change on a planet that is not on screen; without this test its amount would
    // replace the visible total.
    if (cur < 0 || cur != planetId) return;
    SetText(_txtCurTotalCoin, OrbelMath::GetFormatMoney(coins, false));
}

void UIDpsMain::HandleEvent_DpsChanged(double dps) { SetText(_txtDPS, OrbelMath::GetFormatMoney(dps, false) + " /s"); }

void UIDpsMain::HandleEvent_TriggerMoney() {
    // The special scale switches off the text's own scaler, so ordinary money pulses are left out
    // until it ends.
    if (m_bSpecialScale) return;
    if (BaseScale* s = _basescaleCoinText.Get()) s->BeginScale(false, 0);
}

void UIDpsMain::HandleEvent_FlyingCoinEnd() {
    // Runs for every coin that lands, so a full burst of 30 asks for 30 pulses of the whole panel.
    if (BaseScale* s = _basescaleTotal.Get()) s->BeginScale(true, 0);
}

void UIDpsMain::MainLoop() {
    int planet = CurPlanetId();
    // The icon is set only when the planet changes, while the total below is rewritten on every
    // pass and so picks up changes that came without an event.
    if (planet != m_nPlanetId) SetCoinIcon(planet);
    m_nPlanetId = planet;
    // Without a planet the last total stays on screen; with a planet but no account system the
    // total reads as zero.
    if (planet < 0) return;
    double coins = 0;
    if (auto* acc = AccountSystem::GetInstance()) coins = acc->GetCoin(planet);
    SetText(_txtCurTotalCoin, OrbelMath::GetFormatMoney(coins, false));
}

// Stops the text's scaler so that its pulse does not add to the panel's, and hides the coin icon.
// EndCoinSpecialScale must follow, since SetCoinSpecialScale(false) does not bring the icon back.
void UIDpsMain::BeginCoinSpecialScale() {
    if (BaseScale* s = _basescaleCoinText.Get()) s->SetEnabled(false);
    m_bSpecialScale = true;
    if (BaseScale* s = _basescaleTotal.Get()) s->BeginScale(false, 0);
    if (engine::Image* i = _imgCoinIcon.Get()) i->gameObject()->SetActive(false);
}

void UIDpsMain::SetCoinSpecialScale(bool b) {
    m_bSpecialScale = b;
    if (BaseScale* s = _basescaleCoinText.Get()) {
        s->SetEnabled(!b);
        // Stopping the scaler in mid-pulse could leave the text enlarged, so its size is put back
        // to normal explicitly.
        s->SetScale(1);
    }
}

void UIDpsMain::EndCoinSpecialScale() {
    if (BaseScale* s = _basescaleCoinText.Get()) s->SetEnabled(true);
    m_bSpecialScale = false;
    if (engine::Image* i = _imgCoinIcon.Get()) i->gameObject()->SetActive(true);
}

// ---- money counters ------------------------------------------------------------------

engine::GameObject* UIGeneralMoneyCounters_Main::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIGeneralMoneyCounters_Main>("UI_GeneralMoney", "UIGeneralMoneyCounters_Main", parent, true);
    engine::GameObject* bar = EdgeGroup("Counters", w->_containerUI.Get(), true, 170);
    // EdgeGroup places the bar for a centre pivot; with the pivot moved to the top edge, Start has
    // to pin it again through MatchScreenTop.
    if (auto* rt = bar->GetComponent<engine::RectTransform>()) rt->SetPivot({0.5f, 1.0f});
    w->_goCounters = bar;
    // The cash counter: a pill at the top bar's right end with the gem, the
    // balance and a plus; the whole pill is the button to the cash shop.
    engine::SpritePtr bg = engine::Resources::SpriteFileExists("Res/Main/money_counter_bg")
                               ? engine::Resources::LoadSprite("Res/Main/money_counter_bg")
                               : nullptr;
    // Wide enough for the longest balance its text can show ("999,999";
    // from a million on the short form, "2.14b", is shorter).
    engine::Button* pill = UIFactory::CreateButton("BtnCash", bar, {360, 0}, {320, 84},
                                                   bg ? Color::White() : Color(0.06f, 0.1f, 0.17f, 0.9f), "", 10);
    if (bg)
        if (auto* img = pill->gameObject()->GetComponent<engine::Image>()) img->SetSprite(bg);
    // The pill has its own value text, so the caption that comes with the button is switched off.
    if (engine::GameObject* cap = pill->gameObject()->Find("Text")) cap->SetActive(false);
    w->_btnRecharge = pill;
    AudioManager::BindClickSound(pill, AudioManager::eSe_New::ZuanShiGouMaiJieMianAnNiu);
    engine::Image* icon = UIFactory::CreateImage("CashIcon", pill->gameObject(), {-124, 2}, {80, 80}, Color::White(),
                                                 engine::Resources::LoadSprite("Res/Common/cash"));
    // Icon, value frame and plus are laid over one button. The two images ignore raycasts, so a
    // click on them still reaches the pill.
    icon->m_bRaycastTarget = false;
    engine::Text* value = UIFactory::CreateText("CashValue", pill->gameObject(), {-4, 2}, {180, 64}, "0", 38,
                                                TextAnchor::MiddleCenter, Color::White());
    value->m_bBold = true;
    value->gameObject()->AddComponent<engine::Outline>()->m_effectColor = Color(0, 0, 0, 0.6f);
    engine::Image* plus = UIFactory::CreateImage("Plus", pill->gameObject(), {120, 2}, {60, 60}, Color::White(),
                                                 engine::Resources::LoadSprite("Res/Main/button_plus"));
    plus->m_bRaycastTarget = false;
    auto* counter = pill->gameObject()->AddComponent<MoneyCounter>();
    counter->m_eMoneyType = eCostType::cash;
    counter->m_nSubType = 0;
    counter->m_nPlanetId = 0;  // the accounts' cash event carries planet 0
    // The sinks hold references and look the target up on each call, so a label or icon that no
    // longer exists is skipped.
    engine::ObjectRef<engine::Text> valueRef(value);
    engine::ObjectRef<engine::Image> iconRef(icon);
    counter->SetTextSink([valueRef](const std::string& s) {
        if (engine::Text* t = valueRef.Get()) t->SetText(s);
    });
    counter->SetIconSink([iconRef](const std::string& path) {
        if (engine::Image* i = iconRef.Get()) i->SetSprite(engine::Resources::LoadSprite(path));
    });
    w->_cashCounter = counter;
    return w->gameObject();
}

void UIGeneralMoneyCounters_Main::Start() {
    UIBase::Start();
    // Pinned to the top edge like the other windows' top groups (the window
    // is made before the canvas has its size).
    MatchScreenTop(_goCounters.Get(), 0);
    if (engine::Button* b = _btnRecharge.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_OpenRechargeMain(); }, this);
    Refresh();
}

// The accounts push every change through the money events; a change made
// past them (straight on the player record) is caught within a second.
void UIGeneralMoneyCounters_Main::Update() {
    m_fTimeElapse += engine::Time::DeltaTime();
    if (m_fTimeElapse < 1.0f) return;
    m_fTimeElapse = 0;
    Refresh();
}

void UIGeneralMoneyCounters_Main::Refresh() {
    MoneyCounter* c = _cashCounter.Get();
    const auto& user = Models::GetInstance()->GetUserInfo();
    if (!c || !user) return;
    // Compares the displayed form, not the number, so a change too small to alter a short form
    // such as "2.14b" is not pushed. The format must stay the same as the counter's own, or the
    // texts would differ on every check.
    std::string text = OrbelMath::GetFormatMoney(user->GetCash(), true);
    if (c->GetText() != text) c->SetValue(user->GetCash());
}

void UIGeneralMoneyCounters_Main::OnClickButton_OpenRechargeMain() {
    // Asks for the cash group like the top bar's handler, but with the forced scroll turned on.
    HudButtons::OpenShop(ShopSeam::GROUP_CASH, true);
}

// ---- host ----------------------------------------------------------------------------

void UIHudHost::RegisterTemplates() {
    auto reg = [](eUIId id, engine::Resources::TemplateBuilder fn) {
        std::string path = UIManager::GetUiPrefabNameById(id);
        // A template already registered for the path is kept, so the earlier registration wins and
        // calling this again changes nothing.
        if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(fn));
    };
    reg(eUIId::top_buttons, &UITopButtons::BuildTemplate);
    reg(eUIId::bottom_buttons_container, &UIBottomButtonsContainer::BuildTemplate);
    reg(eUIId::dps_panel, &UIDpsMain::BuildTemplate);
    reg(eUIId::general_money_counters, &UIGeneralMoneyCounters_Main::BuildTemplate);
}

void UIHudHost::Awake() {
    // Has to come before the loop below, which skips an id whose path has no template.
    RegisterTemplates();
    auto* mgr = UIManager::GetInstance();
    engine::GameObject* parent = mgr ? mgr->GetUIContainer() : nullptr;
    if (!parent) {
        engine::Log::Error("UIHudHost: no window container");
        return;
    }
    // Drawn under every pop window: the HUD parts go first among the windows.
    for (eUIId id : {eUIId::cpos_container, eUIId::dps_panel, eUIId::bottom_buttons_container,
                     eUIId::general_money_counters, eUIId::top_buttons}) {
        // The money counters are a resident window, made hidden with the
        // others: shown here, drawn just above the top bar.
        if (id == eUIId::general_money_counters) {
            if (mgr)
                if (UIBase* counters = mgr->GetUI(id)) {
                    counters->SetVisible(true, true);
                    counters->SetAsFirstSibling();
                }
            // Skips the instantiation below, which would create a second counter window beside the
            // existing one.
            continue;
        }
        std::string path = UIManager::GetUiPrefabNameById(id);
        // RegisterTemplates adds no builder for cpos_container, so that id is passed over unless
        // its template was registered elsewhere.
        if (!engine::Resources::HasTemplate(path)) continue;
        engine::GameObject* go = engine::Resources::Instantiate(path, parent);
        if (!go) continue;
        // Fills the container, so the edge anchors inside each part refer to the whole area.
        if (auto* rt = go->GetComponent<engine::RectTransform>()) rt->Stretch();
        // Each part moves to the front of the sibling list, so a later id ends up beneath the
        // earlier ones: the top bar is lowest, the money counters lie just over it, and the coin
        // panel covers the bottom bar where they meet. Reordering the list changes what covers
        // what.
        go->SetAsFirstSibling();
    }
}

}  // namespace core

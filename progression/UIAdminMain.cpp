/*
 * Builds and drives the administrator window, its rows and the playfield button that opens it.
 * Clicks go to AdministratorManager, whose events come back to redraw: a row reacts to its own
 * worker, the button follows the appointed one, and the panel rebuilds its list after a purchase,
 * a sale or a dismissal not flagged otherwise. A rebuild destroys the old rows and makes new ones,
 * so row pointers do not outlive UpdateAdminMainPanelInfo. Appointing also starts a flight
 * animation, during which a mask takes the touches and at whose end the list is rebuilt.
 */
#include "progression/UIAdminMain.h"

#include <algorithm>
#include <cmath>

#include "core/anim/BaseScale.h"
#include "core/config/Configures.h"
#include "core/config/TextFormat.h"
#include "core/seams/AdsSeam.h"
#include "core/services/AudioManager.h"
#include "core/services/NotificationCenter.h"
#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "core/ui/UICommonConfirm.h"
#include "core/ui/UIHud.h"
#include "core/ui/UIManager.h"
#include "core/ui/ViewGuideScript.h"
#include "core/ui/UIRoot.h"
#include "core/ui/UIWidgets.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/UI.h"
#include "progression/AdministratorManager.h"
#include "progression/UIKit.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Planet.h"

namespace progression {

using namespace uikit;
using core::WorkStatus;

namespace {

constexpr float kRowWidth = 1000, kRowHeight = 250;
constexpr int kAdsPointSellAdmin = 107;
// Seconds for one leg of the appoint flight; its four legs take 0.5 seconds together.
constexpr float kAnimationStep = 0.125f;
constexpr const char* kAnimationKey = "AdminCounterRun";

AdministratorManager* Admins() { return AdministratorManager::GetInstance(); }

world::District* CurTrack() {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}

// Gives -1 without a map or planet; callers treat any id of 0 or less as no planet and keep the
// coin icon they have.
int CurPlanetId() {
    auto* map = world::MapManager::GetInstance();
    world::Planet* p = map ? map->GetCurPlanet() : nullptr;
    return p ? p->GetId() : -1;
}

void Toast(const std::string& text) {
    if (auto* nc = core::NotificationCenter::GetInstance())
        nc->ShowMsgBox(text, core::NotificationCenter::eCallBackEventType::none, 1.0f);
}

// Turns negative once the end time has passed and the status has not changed yet, so users of the
// value clamp it or blank their text.
double SecondsLeft(const core::WorkerInfo& w) { return (w.GetStatusEndTime() - core::DateTime::Now()).TotalSeconds(); }

// The centre of an object's rect in canvas pixels (origin lower left).
engine::Vec3 ScreenCentre(engine::GameObject* go) {
    // An object without a rect gives its plain position, and a null object the origin, so the coin
    // animation gets a point in either case.
    auto* rt = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return go ? go->GetTransform().Position() : engine::Vec3{0, 0, 0};
    engine::Rect r = rt->ScreenRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f, 0};
}

std::string QualityText(int color) {
    switch ((core::eWorkerColor)color) {
        case core::eWorkerColor::Blue: return "<Color=#2681DC>" + core::Configures::GetInfo(10047) + "</Color>";
        case core::eWorkerColor::Purple: return "<Color=#BA50D6>" + core::Configures::GetInfo(10048) + "</Color>";
        case core::eWorkerColor::Orange: return "<Color=#FD9537>" + core::Configures::GetInfo(10049) + "</Color>";
    }
    return "";
}

// The row backing of a quality (a lighter frame for better administrators).
Color QualityTint(int color) {
    switch ((core::eWorkerColor)color) {
        case core::eWorkerColor::Blue: return Color::FromRgb(0x24406A);
        case core::eWorkerColor::Purple: return Color::FromRgb(0x42306A);
        case core::eWorkerColor::Orange: return Color::FromRgb(0x5A3A22);
    }
    // The same colour BuildTemplate gives the backing, so a quality outside the three cases leaves
    // the row as it was built.
    return Color::FromRgb(0x2C3E63);
}

}  // namespace

// =============================================================== row

engine::GameObject* UIAdministratorCounter::BuildTemplate(engine::GameObject* parent) {
    engine::GameObject* go = UIFactory::CreateRect("preAdminCounter", parent, {0, 0}, {kRowWidth, kRowHeight});
    // The list's layout group sizes rows by these preferred values, and the content height that
    // SetScrollPosition works with follows from them.
    auto* le = go->AddComponent<engine::LayoutElement>();
    le->m_fPreferredWidth = kRowWidth;
    le->m_fPreferredHeight = kRowHeight;
    auto* row = go->AddComponent<UIAdministratorCounter>();
    // The visible parts hang under this child and not under the row itself, because
    // BeginUseAdminAnimation lifts the child out and flies it while the row object stays behind.
    engine::GameObject* all = UIFactory::CreateRect("ContainerAll", go, {0, 0}, {kRowWidth, kRowHeight});
    row->_containerAll = all;
    engine::Image* bg = UIFactory::CreateImage("Bg", all, {0, 0}, {kRowWidth, kRowHeight}, Color::FromRgb(0x2C3E63),
                                               engine::Resources::LoadSprite("Res/Administrator/row_bg"));
    bg->m_bRaycastTarget = true;
    row->_imgBg = bg;
    row->_imgAvatar = Picture("Avatar", all, {-390, 10}, {190, 190});
    row->_txtName = Label("Name", all, {-90, 82}, {380, 56}, 42, TextAnchor::MiddleLeft, Color::White(), true);
    row->_txtQuality = Label("Quality", all, {160, 82}, {200, 50}, 32, TextAnchor::MiddleLeft);
    row->_txtDesc = Label("Desc", all, {-20, 22}, {520, 70}, 28, TextAnchor::MiddleLeft, Color::FromRgb(0xD8F3FF));
    row->_txtDuration = Label("Duration", all, {-20, -34}, {520, 40}, 28, TextAnchor::MiddleLeft, Color::FromRgb(0xFFE27A));
    row->_progressbarColdDown = core::UIProgressBar::Create("ProgressColdDown", all, {-20, -88},
                                                            {520, 38}, Color::FromRgb(0x32C5FF));
    // The buttons on the right keep inside the card's drawn edge (its
    // picture has a margin of its own).
    engine::Button* skill = UIFactory::CreateButton("BtnUseSkill", all, {372, 50}, {200, 90}, Color::FromRgb(0x2F8CEB), "", 28);
    row->_btnUseSkill = skill;
    row->_btnSkillImage = skill->gameObject()->GetComponent<engine::Image>();
    engine::Image* cd = Picture("SkillCD", skill->gameObject(), {0, 0}, {200, 90}, "", Color(0, 0, 0, 0.55f));
    cd->m_eType = engine::ImageType::Filled;
    // The shade over the skill button; Counting sets its fill to the share of time left, so it
    // shrinks sideways as the time runs down.
    cd->m_eFillMethod = engine::FillMethod::Horizontal;
    row->_imgSkillCD = cd;
    engine::Image* tag = Picture("TriangleTag", all, {372, 108}, {120, 30}, "", Color::FromRgb(0xE8484A));
    row->_txtTriangleTag = Label("Text", tag->gameObject(), {0, 0}, {120, 30}, 22, TextAnchor::MiddleCenter,
                                 Color::White(), true);
    row->_btnAssign = SkinnedButton("BtnAdminAssign", all, {262, -82}, {180, 76}, Color::FromRgb(0x3DBE4A),
                                    "Res/Common/green_button_bg", 34);
    // The hint tips point at the assign button of the best idle row.
    core::ViewGuideScript::Attach(row->_btnAssign.Get(), core::ViewGuideScript::LinkType::AdminCounter, row);
    // Lies on the same spot as the assign button. UpdateUsingStatus shows one of the two,
    // depending on whether the worker is appointed.
    row->_btnCancel = SkinnedButton("BtnCancel", all, {262, -82}, {180, 76}, Color::FromRgb(0x9AA3B0),
                                    "Res/Common/btn_gray", 34);
    row->_btnSell = SkinnedButton("BtnSell", all, {414, -82}, {110, 76}, Color::FromRgb(0xE8484A),
                                  "Res/Administrator/button_sell", 30);
    row->_txtOperateTitle = Label("OperateTitle", all, {-20, -120}, {520, 30}, 22);
    engine::Image* flag = Picture("NewFlag", all, {-470, 100}, {80, 80}, "Res/Administrator/new_flag");
    row->goNewFlag = flag->gameObject();
    auto* pulse = flag->gameObject()->AddComponent<core::BaseScale>();
    pulse->SetInitAndDestScale(1.0f, 1.25f);
    pulse->m_bLoop = true;
    row->_basescaleNew = pulse;
    // Hidden until SetNewFlagVisible turns it on and starts the pulse.
    flag->gameObject()->SetActive(false);
    return go;
}

void UIAdministratorCounter::Start() {
    // The flag keeps the handlers from being bound twice; with a double binding one click on
    // assign would call Use two times.
    if (!m_bSubscribed) {
        m_bSubscribed = true;
        if (AdministratorManager* m = Admins()) {
            // The manager raises its events for any worker and each row hears them all, so a row
            // redraws just when the event names its own record.
            auto refresh = [this](const WorkerPtr& w) {
                if (w && w == m_modelWorkerInfo) {
                    UpdateStatus();
                    UpdateUsingStatus();
                }
            };
            m->eventOnCastSkill.Subscribe(refresh, this);
            m->eventOnSkillEnd.Subscribe(refresh, this);
            m->eventOnColdDownEnd.Subscribe(refresh, this);
        }
        if (engine::Button* b = _btnAssign.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_UseOrCancel(); }, this);
        if (engine::Button* b = _btnCancel.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_Cancel(); }, this);
        if (engine::Button* b = _btnUseSkill.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_CastSkill(); }, this);
        if (engine::Button* b = _btnSell.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_Sell(); }, this);
    }
    if (engine::Text* t = CaptionOf(_btnAssign.Get())) t->SetText(core::Configures::GetInfo(10039));
    if (engine::Text* t = CaptionOf(_btnSell.Get())) t->SetText(core::Configures::GetInfo(10050));
    if (engine::Text* t = CaptionOf(_btnCancel.Get())) t->SetText(core::Configures::GetInfo(10051));
    SetText(_txtTriangleTag, core::Configures::GetInfo(10122));
}

void UIAdministratorCounter::OnDestroy() { Unsubscribe(); }

void UIAdministratorCounter::Unsubscribe() {
    // DestroySelf unsubscribes first and OnDestroy comes here again; the flag turns the second
    // call into nothing. The handlers capture this, so they must be gone from the manager before
    // the row is.
    if (!m_bSubscribed) return;
    m_bSubscribed = false;
    if (AdministratorManager* m = Admins()) {
        m->eventOnCastSkill.UnsubscribeOwner(this);
        m->eventOnSkillEnd.UnsubscribeOwner(this);
        m->eventOnColdDownEnd.UnsubscribeOwner(this);
    }
}

void UIAdministratorCounter::SetInfo(const WorkerPtr& info) {
    m_modelWorkerInfo = info;
    // Set before the status updates at the end of this method, since both the skill button and
    // Counting read m_Cfg. Without a table row the record is kept, but texts and pictures stay as
    // they were.
    m_Cfg = info ? AdministratorManager::GetCfg(info->GetId()) : nullptr;
    if (!m_Cfg) {
        engine::Log::Error("worker cfg not found");
        return;
    }
    SetText(_txtDesc, core::FormatComposite(m_Cfg->desc, {AdministratorManager::GetRealtimePromote(m_Cfg->id)}));
    SetText(_txtQuality, QualityText(m_Cfg->color));
    SetText(_txtName, m_Cfg->name);
    std::string duration = core::Configures::GetInfo(10001) + ": " + core::OrbelMath::FormatTime((int)m_Cfg->effectDuration, false);
    float real = AdministratorManager::GetRealTimeDuration(*m_Cfg);
    // The bonus part shows just when something lengthens the skill: a base of 60 and a real
    // duration of 75 seconds add the extra 15 in green.
    if (real > (float)m_Cfg->effectDuration)
        duration += "<Color=#00FF7F>(+" + core::OrbelMath::FormatTime((int)(real - (float)m_Cfg->effectDuration), false) +
                    ")</Color>";
    SetText(_txtDuration, duration);
    SetSprite(_imgAvatar, core::ResourceManager::GetAdminAvatar((int)m_Cfg->effectType, m_Cfg->color, false));
    if (engine::Image* bg = _imgBg.Get())
        if (!bg->GetSprite()) bg->m_color = QualityTint(m_Cfg->color);
    UpdateStatus();
    UpdateUsingStatus();
}

void UIAdministratorCounter::UpdateStatus() {
    if (!m_modelWorkerInfo) return;
    // Hidden first, so an idle row has no bar; the casting and cooling cases turn it on again.
    SetActiveOf(_progressbarColdDown, false);
    switch (m_modelWorkerInfo->GetStatus()) {
        case WorkStatus::Idle: SetSkillBtnStatus(true); break;
        case WorkStatus::Casting:
        case WorkStatus::Colddown:
            SetActiveOf(_progressbarColdDown, true);
            SetSkillBtnStatus(false);
            break;
    }
    Counting();
}

void UIAdministratorCounter::UpdateUsingStatus() {
    if (!m_modelWorkerInfo) return;
    bool appointed = m_modelWorkerInfo->GetUsing();
    SetActiveOf(_btnSell, !appointed);
    SetActiveOf(_btnAssign, !appointed);
    SetActiveOf(_btnCancel, appointed);
    // This has the last word on the skill button and therefore runs after UpdateStatus, which
    // enables it for any idle worker. An idle worker who is not appointed is enabled there and
    // disabled here.
    SetSkillBtnStatus(appointed && m_modelWorkerInfo->GetStatus() == WorkStatus::Idle);
}

void UIAdministratorCounter::SetSkillBtnStatus(bool enabled) {
    engine::Button* b = _btnUseSkill.Get();
    if (!b) return;
    // Set before the config check, so a row without a table entry still gets the right clickable
    // state and just keeps its old picture.
    b->SetInteractable(enabled);
    if (!m_Cfg) return;
    int t = (int)m_Cfg->effectType;
    SetSprite(_btnSkillImage, enabled ? core::ResourceManager::GetAdminSkillBtnImage(t)
                                      : core::ResourceManager::GetAdminSkillIcon(t));
    if (engine::Image* img = _btnSkillImage.Get()) {
        img->m_color = Color::White();
        // The round icon of a skill that cannot be cast keeps its shape.
        img->m_bPreserveAspect = !enabled;
    }
}

void UIAdministratorCounter::Counting() {
    if (!m_modelWorkerInfo) {
        engine::Log::Error("m_modelWorkerInfo == null");
        return;
    }
    WorkStatus s = m_modelWorkerInfo->GetStatus();
    double left = SecondsLeft(*m_modelWorkerInfo);
    std::string caption = core::Configures::GetInfo(s == WorkStatus::Casting ? 10045 : 10046) + ": " +
                          core::OrbelMath::FormatTime((int)left, false);
    core::UIProgressBar* bar = _progressbarColdDown.Get();
    // The text goes blank at zero, so no zero or negative time shows between the end of the
    // countdown and the status change.
    if (bar) bar->SetTextContent(left <= 0 ? "" : caption);
    bool running = s == WorkStatus::Casting || s == WorkStatus::Colddown;
    SetActiveOf(_imgSkillCD, running);
    if (!running || !m_Cfg) return;
    float fill = 0.0f;
    if (s == WorkStatus::Colddown) {
        float cd = AdministratorManager::GetRealTimeColddown(*m_Cfg);
        // The bar fills up while cooling: 30 of 120 seconds left give 1 - 0.25 = 0.75. While
        // casting it empties: 15 of 60 seconds left give 0.25. A length of 0 counts as no time
        // left and avoids the division.
        fill = 1.0f - (float)std::max(0.0, cd > 0 ? left / cd : 0.0);
    } else {
        float d = AdministratorManager::GetRealTimeDuration(*m_Cfg);
        fill = (float)std::max(0.0, d > 0 ? left / d : 0.0);
    }
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (bar) bar->SetPercent(fill);
    // Turned back for cooling, so the shade shows the time left in both states: the bar's 0.75
    // from above becomes a shade of 0.25.
    if (engine::Image* img = _imgSkillCD.Get()) img->SetFillAmount(s == WorkStatus::Colddown ? 1.0f - fill : fill);
}

void UIAdministratorCounter::SetNewFlagVisible(bool b) {
    SetActive(goNewFlag, b);
    if (b)
        if (core::BaseScale* s = _basescaleNew.Get()) s->BeginScale(false, 0);
}

void UIAdministratorCounter::SetOperateTitle(const std::string& s) { SetText(_txtOperateTitle, s); }

void UIAdministratorCounter::SetDestroyed(bool b) {
    // Marks the row for MainLoop, Rows and GetUsingRow, which skip it from now on, and detaches it
    // from the manager at once without waiting for OnDestroy.
    m_bDestroyed = b;
    if (b) Unsubscribe();
}

void UIAdministratorCounter::DestroySelf() {
    SetDestroyed(true);
    gameObject()->SetActive(false);
    engine::GameObject::Destroy(gameObject());
}

engine::SpritePtr UIAdministratorCounter::GetAvatar() const {
    engine::Image* img = _imgAvatar.Get();
    return img ? img->GetSprite() : nullptr;
}

void UIAdministratorCounter::OnClickButton_UseOrCancel() {
    AdministratorManager* m = Admins();
    if (!m || !m_modelWorkerInfo) return;
    // The flight starts from the content's current position, so it has to begin while the row
    // still stands at its place in the list.
    if (UIAdminMain* panel = UIAdminMain::GetInstance()) panel->BeginUseAdminAnimation(this);
    m->Use(m_modelWorkerInfo);
    UpdateStatus();
    UpdateUsingStatus();
}

void UIAdministratorCounter::OnClickButton_Cancel() {
    if (AdministratorManager* m = Admins())
        if (m_modelWorkerInfo) m->Quit(m_modelWorkerInfo, false);
}

void UIAdministratorCounter::OnClickButton_CastSkill() {
    AdministratorManager* m = Admins();
    if (!m || !m_modelWorkerInfo) return;
    // Only the appointed, idle administrator casts (the button shows only then).
    if (!m_modelWorkerInfo->GetUsing() || m_modelWorkerInfo->GetStatus() != WorkStatus::Idle) return;
    m->CastSkill(m_modelWorkerInfo);
    // Draws the timer right away; otherwise the row would wait for the panel's next MainLoop.
    Counting();
}

void UIAdministratorCounter::OnClickButton_Sell() {
    // Nothing is sold here: the panel asks for confirmation first and sells from the answer.
    if (UIAdminMain* panel = UIAdminMain::GetInstance()) panel->ConfirmSellAdminPanel(m_modelWorkerInfo);
}

// =============================================================== HUD button

UIAdminButton* UIAdminButton::Build(engine::GameObject* parent, engine::Vec2 pos) {
    // The button itself is the window: its object carries the open button,
    // the appointed administrator's picture and, above it, the cast button.
    engine::Button* open = UIFactory::CreateButton("BtnAdmin", parent, pos, {150, 84}, Color::FromRgb(0x8E44AD), "", 26);
    engine::GameObject* go = open->gameObject();
    auto* w = go->AddComponent<UIAdminButton>();
    w->m_strClassName = "UIAdminButton";
    w->_btnOpenAminMain = open;
    w->_imgColorBg = Picture("ColorBg", go, {-38, 0}, {72, 72});
    w->_imgUsingAdminAvatar = Picture("Avatar", go, {-38, 0}, {72, 72});
    engine::Image* mask = Picture("AvatarMask", go, {-38, 0}, {72, 72}, "", Color(0, 0, 0, 0.55f));
    mask->m_eType = engine::ImageType::Filled;
    // The mask over the picture clears in a circular sweep; HandleEvent_Counting feeds it the
    // share of the cooldown left.
    mask->m_eFillMethod = engine::FillMethod::Radial360;
    w->_imgAvatarMask = mask;
    engine::Image* fx = Picture("CastingSkillEffect", go, {-38, 0}, {92, 92}, "Res/Administrator/casting_glow");
    w->_goCastingSkillEffect = fx->gameObject();
    // Beside the picture (which spans x -74 to -2), inside the button.
    w->_txtLeftTime = Label("LeftTime", go, {38, 0}, {72, 44}, 26, TextAnchor::MiddleCenter, Color::FromRgb(0xFFE27A), true);
    // The button's own caption serves as the name text. It is older than the pictures added above,
    // so it is moved behind them in sibling order.
    if (engine::Text* cap = CaptionOf(open)) {
        w->_txtName = cap;
        cap->m_bBold = true;
        cap->gameObject()->SetAsLastSibling();
    }
    // The cast button rides above the open button, clear of the lots.
    engine::Button* cast = UIFactory::CreateButton("BtnAdminCast", go, {0, 66}, {84, 84}, Color::FromRgb(0x2F8CEB), "", 24);
    w->_btnCastSkill = cast;
    // Gated until the feature opens (and announced), and lit by the hint tips.
    core::ViewGuideScript::Attach(open);
    core::ViewGuideScript::Attach(cast);
    w->_imgCastFace = cast->gameObject()->GetComponent<engine::Image>();
    // Face and skill icon are one image: the sprite SetInfo sets for the skill becomes the look of
    // the cast button itself, and the white colour set there removes the blue of the bare button.
    w->_imgSkillIcon = w->_imgCastFace;
    // Two empty markers to the left and right above the button; HandleEvent_IntervalGain passes
    // their positions to the coin animation.
    w->_goLeft = UIFactory::CreateRect("Left", go, {-220, 180}, {10, 10});
    w->_goRight = UIFactory::CreateRect("Right", go, {120, 180}, {10, 10});
    return w;
}

void UIAdminButton::Awake() {
    // Registered as early as Awake because UIAdminMain::Start looks the button up by this id,
    // once, and keeps the result.
    if (auto* mgr = core::UIManager::GetInstance()) mgr->SetUI(core::eUIId::admin_button, this);
}

void UIAdminButton::Start() {
    UIBase::Start();
    // Registers again, which covers a UIManager that did not exist yet at Awake.
    if (auto* mgr = core::UIManager::GetInstance()) mgr->SetUI(core::eUIId::admin_button, this);
    if (auto* map = world::MapManager::GetInstance()) {
        // Entering a track can change the appointed worker, so everything is read anew; a level-up
        // affects just the locked or unlocked look.
        map->eventOnEnterTrack.Subscribe([this](int) { RefreshOnEnterTrack(); }, this);
        map->eventOnTrackLevelUp.Subscribe([this](int, int) { SetAdminButtonStatus(); }, this);
    }
    if (AdministratorManager* m = Admins()) {
        m->eventOnCastSkill.Subscribe([this](const WorkerPtr&) { UpdateStatus(); SetCastingSkillEffectVisible(true); }, this);
        m->eventOnSkillEnd.Subscribe([this](const WorkerPtr&) { UpdateStatus(); SetCastingSkillEffectVisible(false); }, this);
        m->eventOnColdDownEnd.Subscribe([this](const WorkerPtr&) { UpdateStatus(); }, this);
        m->eventOnCounting.Subscribe([this](const WorkerPtr& w, double left) { HandleEvent_Counting(w, left); }, this);
        m->eventOnIntervalGain.Subscribe([this] { HandleEvent_IntervalGain(); }, this);
    }
    if (engine::Button* b = _btnOpenAminMain.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_OpenAdminMain(); }, this);
    if (engine::Button* b = _btnCastSkill.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_CastSkill(); }, this);
    SetText(_txtName, core::Configures::GetInfo(10042));
    // A track entered before this subscription sends no further event, so the button catches up
    // here. Without a track it takes the look of an empty post.
    if (CurTrack()) RefreshOnEnterTrack();
    else SetInfo(nullptr);
}

void UIAdminButton::OnDestroy() {
    // The handlers capture this, and map and manager may live on after the button, so each
    // subscription made in Start is taken back.
    if (auto* map = world::MapManager::GetInstance()) {
        map->eventOnEnterTrack.UnsubscribeOwner(this);
        map->eventOnTrackLevelUp.UnsubscribeOwner(this);
    }
    if (AdministratorManager* m = Admins()) {
        m->eventOnCastSkill.UnsubscribeOwner(this);
        m->eventOnSkillEnd.UnsubscribeOwner(this);
        m->eventOnColdDownEnd.UnsubscribeOwner(this);
        m->eventOnCounting.UnsubscribeOwner(this);
        m->eventOnIntervalGain.UnsubscribeOwner(this);
    }
}

void UIAdminButton::RefreshOnEnterTrack() {
    world::District* t = CurTrack();
    SetInfo(t ? t->GetCurUsingWorker() : nullptr);
    SetAdminButtonStatus();
}

void UIAdminButton::SetAdminButtonStatus() {
    world::District* t = CurTrack();
    // No track counts as locked. Reaching the level is enough: with an unlock level of 5, level 4
    // loads the picture with the suffix 3 and level 5 the plain one. UIAdminMain::IsUnlocked
    // applies the same test, so the two have to change together.
    bool unlocked = t && t->GetLevel() >= core::Configures::sys.adminCommon_unlockLevel;
    std::string path = std::string("Res/BottomButtons/open_admin_button") + (unlocked ? "" : "3");
    core::UIBase::SkinButton(_btnOpenAminMain.Get(), path);
}

void UIAdminButton::SetInfo(const WorkerPtr& info) {
    m_modelWorkerInfo = info;
    m_Cfg = info ? AdministratorManager::GetCfg(info->GetId()) : nullptr;
    if (info && m_Cfg) {
        int t = (int)m_Cfg->effectType;
        SetSprite(_imgSkillIcon, core::ResourceManager::GetAdminSkillIcon(t));
        if (engine::Image* face = _imgCastFace.Get()) face->m_color = Color::White();
        SetSprite(_imgUsingAdminAvatar,
                  core::ResourceManager::GetMainSceneAdminButtonAvatar(t, m_Cfg->color, (int)info->GetStatus()));
        SetSprite(_imgColorBg, core::ResourceManager::GetMainSceneAdminButtonColorBg(m_Cfg->color));
        SetActiveOf(_imgUsingAdminAvatar, true);
        SetActiveOf(_imgColorBg, true);
        SetCastingSkillEffectVisible(info->GetStatus() == WorkStatus::Casting);
    } else {
        // A record without a table row is treated as nobody appointed. Dropping it here makes
        // UpdateStatus show the caption and keep the cast button hidden.
        m_modelWorkerInfo = nullptr;
        SetActiveOf(_imgUsingAdminAvatar, false);
        SetActiveOf(_imgColorBg, false);
        SetCastingSkillEffectVisible(false);
    }
    UpdateStatus();
}

void UIAdminButton::UpdateStatus() {
    // All three parts are hidden first and the status then turns its own on: idle the cast button,
    // cooling the time and the mask, casting the time alone.
    SetActiveOf(_txtLeftTime, false);
    SetActiveOf(_btnCastSkill, false);
    SetActiveOf(_imgAvatarMask, false);
    // The caption names the button while nobody is appointed; an appointed
    // administrator shows its picture instead.
    SetActiveOf(_txtName, !m_modelWorkerInfo);
    if (!m_modelWorkerInfo) return;
    switch (m_modelWorkerInfo->GetStatus()) {
        case WorkStatus::Idle: SetActiveOf(_btnCastSkill, true); break;
        case WorkStatus::Colddown:
            SetActiveOf(_txtLeftTime, true);
            SetActiveOf(_imgAvatarMask, true);
            break;
        case WorkStatus::Casting: SetActiveOf(_txtLeftTime, true); break;
    }
}

void UIAdminButton::SetCastingSkillEffectVisible(bool b) { SetActive(_goCastingSkillEffect, b); }

void UIAdminButton::OnClickButton_OpenAdminMain() {
    if (UIAdminMain* panel = UIAdminMain::GetInstance()) panel->OpenAdminMainPanel();
}

void UIAdminButton::OnClickButton_CastSkill() {
    AdministratorManager* m = Admins();
    if (!m || !m_modelWorkerInfo) return;
    // Checked again at the click, because the status may have changed since the button was last
    // drawn.
    if (!m_modelWorkerInfo->GetUsing() || m_modelWorkerInfo->GetStatus() != WorkStatus::Idle) return;
    m->CastSkill(m_modelWorkerInfo);
}

void UIAdminButton::HandleEvent_Counting(const WorkerPtr& worker, double left) {
    // The count may belong to another worker or to one no longer appointed; neither may overwrite
    // the time shown here.
    if (!worker || worker != m_modelWorkerInfo || !worker->GetUsing()) return;
    if (left <= 0) {
        SetText(_txtLeftTime, "");
        return;
    }
    std::string text = core::OrbelMath::FormatTime((int)left, false);
    // With 0.6 seconds left the cast to int gives 0; a text of "0" is blanked like a finished
    // count.
    SetText(_txtLeftTime, text == "0" ? "" : text);
    if (worker->GetStatus() == WorkStatus::Colddown && m_Cfg)
        if (engine::Image* mask = _imgAvatarMask.Get()) {
            float cd = AdministratorManager::GetRealTimeColddown(*m_Cfg);
            // 30 of 120 seconds left give a fill of 0.25, so the mask shrinks as the cooldown goes
            // on. A length of 0 gives an empty mask without dividing.
            mask->SetFillAmount(std::clamp((float)std::max(0.0, cd > 0 ? left / cd : 0.0), 0.0f, 1.0f));
        }
    // Repeated with each count, so the glow follows the status even if the cast began before this
    // button was listening.
    SetCastingSkillEffectVisible(worker->GetStatus() == WorkStatus::Casting);
}

void UIAdminButton::HandleEvent_IntervalGain() {
    auto* mgr = core::UIManager::GetInstance();
    core::UIDpsMain* dps = mgr ? mgr->GetUI<core::UIDpsMain>(core::eUIId::dps_panel) : nullptr;
    engine::Image* coin = dps ? dps->GetCoinIcon() : nullptr;
    // This asks whether the button exists and not whether it is visible, so during a cast the
    // coins still start from the cast button, which UpdateStatus has hidden by then.
    engine::Button* from = _btnCastSkill.Get() ? _btnCastSkill.Get() : _btnOpenAminMain.Get();
    // Purely a picture of the gain: this handler adds no money, so leaving early loses nothing but
    // the animation.
    if (!coin || !from) return;
    core::UIRoot::PlayCoinFlyAnimation(ScreenCentre(from->gameObject()), ScreenCentre(coin->gameObject()),
                                       ScreenCentre(_goLeft.Get()), ScreenCentre(_goRight.Get()));
}

// =============================================================== panel

void UIAdminMain::RegisterTemplates() {
    auto reg = [](const std::string& path, engine::Resources::TemplateBuilder fn) {
        // A path that already has a template keeps it, so calling RegisterTemplates again does no
        // harm and an earlier registration wins.
        if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(fn));
    };
    reg(core::UIManager::GetUiPrefabNameById(core::eUIId::admin_main), &UIAdminMain::BuildTemplate);
    reg(UIAdministratorCounter::TEMPLATE_PATH, &UIAdministratorCounter::BuildTemplate);
}

engine::GameObject* UIAdminMain::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIAdminMain>("UI_Admin_Main", "UIAdminMain", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    CreateBackdrop(c, 0.88f);
    w->_panelMain = c;

    engine::GameObject* top = TopGroup("GroupTop", c, 330);
    w->_objGroupTop = top;
    engine::Image* topBg = UIFactory::CreateImage("Back", top, {0, 0}, {1080, 330}, Color::FromRgb(0x16263F));
    topBg->m_bRaycastTarget = true;
    w->_txtTitle = Label("Title", top, {0, 85}, {700, 100}, 62, TextAnchor::MiddleCenter, Color::White(), true);
    w->_btnClose = CloseButton(top, {460, 85});
    engine::GameObject* cost = UIFactory::CreateRect("Cost", top, {-220, -70}, {520, 100});
    w->_txtCost = Label("CostLabel", cost, {-160, 0}, {200, 80}, 40, TextAnchor::MiddleRight, Color::FromRgb(0xD8F3FF));
    w->_imgMoneyIcon = Picture("MoneyIcon", cost, {-20, 0}, {72, 72});
    w->_txtCostNum = Label("CostNum", cost, {150, 0}, {260, 80}, 46, TextAnchor::MiddleLeft, Color::FromRgb(0xFFE27A), true);
    engine::Button* buy = SkinnedButton("BtnHireAdmin", top, {300, -70}, {330, 120}, Color::FromRgb(0x3DBE4A),
                                        "Res/Common/green_button_bg", 48);
    w->_btnBuy = buy;
    core::ViewGuideScript::Attach(buy);
    w->_txtBuyButton = CaptionOf(buy);

    // The appointed administrator's slot.
    engine::GameObject* using_ = TopGroup("SubpanelUsing", c, 300, 1080, 345);
    w->_subpanelUsing = using_;
    engine::Image* usingBg = UIFactory::CreateImage("Back", using_, {0, 0}, {1040, 296}, Color(1, 1, 1, 0.08f));
    usingBg->m_bRaycastTarget = false;
    // An empty frame marks the slot while nobody is appointed.
    engine::Image* empty = Picture("EmptySlot", using_, {0, -6}, {kRowWidth, kRowHeight}, "Res/Administrator/slot_empty");
    w->_goEmptySlot = empty->gameObject();
    engine::GameObject* slot = UIFactory::CreateRect("ContainerUsing", using_, {0, -6}, {kRowWidth, kRowHeight});
    w->_containerUsing = slot;
    // Marks the end point of the appoint flight; it shares its position with the slot, so the
    // content lands where the rebuilt row will stand.
    w->_goUsingCounterLocation = UIFactory::CreateRect("UsingCounterLocation", using_, {0, -6}, {10, 10});

    // The others, in a list.
    engine::GameObject* lower = BottomGroup("GroupNotUsing", c, 1080, 1920 - 665);
    // 1920 - 665 gives the list a height of 1255 and leaves the upper 665 to the title bar and the
    // appointed slot.
    w->_objGroupNotUsing = lower;
    w->_subpanelNotUsing = lower;
    engine::ScrollRect* sr = UIFactory::CreateScrollView("ScrollView", lower, {0, 0}, {1080, 1920 - 665}, true);
    if (auto* rt = sr->gameObject()->GetComponent<engine::RectTransform>()) rt->Stretch();
    w->_scrollRect = sr;
    if (engine::RectTransform* vp = sr->Viewport()) w->_viewPort = vp->Owner();
    engine::RectTransform* content = sr->Content();
    w->_containerNotUsing = content->Owner();
    auto* layout = content->Owner()->AddComponent<engine::VerticalLayoutGroup>();
    layout->m_fSpacing = 16;
    layout->m_padding.m_fTop = 16;
    layout->m_padding.m_fBottom = 40;
    layout->m_eChildAlignment = TextAnchor::UpperCenter;
    layout->m_bChildForceExpandWidth = false;
    // Lets the content grow with its rows; SetScrollPosition compares this height with the
    // viewport to see whether there is anything to scroll.
    content->Owner()->AddComponent<engine::ContentSizeFitter>();

    // The sell panel of older layouts: kept hidden.
    engine::GameObject* sell = UIFactory::CreateRect("SubpanelSell", c, {0, 0}, {10, 10});
    sell->SetActive(false);
    w->_subpanelSell = sell;
    // The appoint animation flies the row over everything, behind a mask that takes every touch.
    engine::Image* mask = UIFactory::CreateImage("MaskForAnimation", c, {0, 0}, {1080, 1920}, Color(0, 0, 0, 0.01f));
    if (auto* rt = mask->gameObject()->GetComponent<engine::RectTransform>()) rt->Stretch();
    mask->m_bRaycastTarget = true;
    // The mask's active state is also the flag IsAnimating reads, so it has to start out hidden.
    mask->gameObject()->SetActive(false);
    w->_goMaskForAnimation = mask->gameObject();
    w->_goAnimationContainer = CreateStretchedChild("AnimationContainer", c);
    // A hidden parent for rows on their way out. Despite its name nothing is taken back from it:
    // ClearAllCounters moves rows here and destroys them.
    engine::GameObject* recycled = UIFactory::CreateRect("RecycledCounters", w->gameObject(), {0, 0}, {10, 10});
    recycled->SetActive(false);
    w->m_containerRecycledCounters = recycled;
    return w->gameObject();
}

void UIAdminMain::Awake() {
    s_Instance = this;
    m_fnMainLoop = [this] { MainLoop(); };
}

void UIAdminMain::OnDestroy() {
    // Cleared just when it still points here, so a newer window that has already taken the place
    // stays reachable.
    if (s_Instance == this) s_Instance = nullptr;
    if (auto* map = world::MapManager::GetInstance()) map->eventOnEnterTrack.UnsubscribeOwner(this);
    if (AdministratorManager* m = Admins()) {
        m->eventOnBuyAdminSucceed.UnsubscribeOwner(this);
        m->eventOnUse.UnsubscribeOwner(this);
        m->eventOnCastSkill.UnsubscribeOwner(this);
        m->eventOnDismiss.UnsubscribeOwner(this);
        m->eventOnSkillEnd.UnsubscribeOwner(this);
        m->eventOnColdDownBegin.UnsubscribeOwner(this);
        m->eventOnColdDownEnd.UnsubscribeOwner(this);
        m->eventOnSellSucceed.UnsubscribeOwner(this);
    }
}

void UIAdminMain::Start() {
    UIBase::Start();
    PlaceEdgeGroups(_containerUI.Get());
    if (auto* mgr = core::UIManager::GetInstance())
        m_uiAdminButton = mgr->GetUI<UIAdminButton>(core::eUIId::admin_button);
    if (auto* map = world::MapManager::GetInstance()) map->eventOnEnterTrack.Subscribe([this](int) { SetCoinIcon(); }, this);
    if (AdministratorManager* m = Admins()) {
        // The bought worker is passed on, so its row gets the new flag and the list scrolls to it.
        m->eventOnBuyAdminSucceed.Subscribe([this](const WorkerPtr& w) { UpdateAdminMainPanelInfo(w, false); }, this);
        // Nothing is redrawn on an appointment, because EndUseAdminAnimation rebuilds the list
        // once the flight is over.
        m->eventOnUse.Subscribe([](const WorkerPtr&) {}, this);
        m->eventOnCastSkill.Subscribe([](const WorkerPtr&) {}, this);
        m->eventOnDismiss.Subscribe(
            [this](const WorkerPtr&, bool bNotUpdateList) {
                // With the flag set the rows stay as they are. Otherwise the whole list is
                // rebuilt, without moving the scroll position.
                if (!bNotUpdateList) UpdateAdminMainPanelInfo(nullptr, true);
            },
            this);
        m->eventOnSkillEnd.Subscribe(
            [this](const WorkerPtr&) {
                if (UIAdminButton* b = m_uiAdminButton.Get()) {
                    // The cast time is over and the cooldown's first count has not come yet: the
                    // old text goes and the mask is shown to mark the new phase.
                    SetText(b->_txtLeftTime, "");
                    SetActiveOf(b->_imgAvatarMask, true);
                }
            },
            this);
        m->eventOnColdDownBegin.Subscribe(
            [this](const WorkerPtr&) {
                if (UIAdminButton* b = m_uiAdminButton.Get()) SetActiveOf(b->_imgAvatarMask, true);
            },
            this);
        m->eventOnColdDownEnd.Subscribe([](const WorkerPtr&) {}, this);
        m->eventOnSellSucceed.Subscribe(
            [this](const WorkerPtr&) {
                SetActive(_subpanelSell, false);
                UpdateAdminMainPanelInfo(nullptr, true);
                if (auto* audio = core::AudioManager::GetInstance())
                    audio->PlaySE_New(core::AudioManager::eSe_New::ChuShouGuanLiYuan);
            },
            this);
    }
    if (engine::Button* b = _btnBuy.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_Buy(); }, this);
    if (engine::Button* b = _btnClose.Get()) b->eventOnClick.Subscribe([this] { OnClickButton_CloseMainPanel(); }, this);
    SetText(_txtTitle, core::Configures::GetInfo(10043));
    SetText(_txtCost, core::Configures::GetInfo(10007));
    SetText(_txtBuyButton, core::Configures::GetInfo(10044));
    SetCoinIcon();
}

bool UIAdminMain::IsUnlocked() {
    world::District* t = CurTrack();
    return t && t->GetLevel() >= core::Configures::sys.adminCommon_unlockLevel;
}

void UIAdminMain::OpenAdminMainPanel() {
    if (!IsUnlocked()) {
        // The message gets the needed level as its argument, and the window stays closed.
        Toast(core::Configures::GetInfo(20001, core::Configures::sys.adminCommon_unlockLevel));
        return;
    }
    SetVisible(true, false);
    // Rebuilt at each opening, so the rows match the current worker list, with no new flag and the
    // list at its first row.
    UpdateAdminMainPanelInfo(nullptr, false);
    // The banner is hidden while the panel is open; OnClickButton_CloseMainPanel shows it again,
    // so the two calls belong together.
    core::Ads().ShowBanner(false);
}

void UIAdminMain::OnClickButton_CloseMainPanel() {
    SetVisible(false, true);
    core::Ads().ShowBanner(true);
}

void UIAdminMain::OnClickButton_Buy() {
    if (AdministratorManager* m = Admins()) m->TryBuyOneAdmin();
}

void UIAdminMain::SetCoinIcon() {
    int planet = CurPlanetId();
    if (planet <= 0) return;
    if (auto* rm = core::ResourceManager::GetInstance()) SetSprite(_imgMoneyIcon, rm->GetCoinSpriteByPlanetId_New(planet, false));
}

void UIAdminMain::ClearAllCounters() {
    m_dicWorkInfo2Counter.clear();
    auto destroyUnder = [this](engine::GameObject* parent) {
        if (!parent) return;
        // The rows are gathered before any is moved, because SetParent changes the child list and
        // indexing into it meanwhile would skip rows.
        std::vector<UIAdministratorCounter*> rows;
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (auto* r = parent->Child(i)->GetComponent<UIAdministratorCounter>()) rows.push_back(r);
        for (UIAdministratorCounter* r : rows) {
            // Moved out before it is destroyed, so the containers are free of old rows as soon as
            // this method ends and child counts and lookups see just the new ones.
            r->gameObject()->SetParent(m_containerRecycledCounters.Get(), false);
            r->DestroySelf();
        }
    };
    destroyUnder(_containerNotUsing.Get());
    destroyUnder(_containerUsing.Get());
    m_lstSortedCounters.clear();
}

void UIAdminMain::InsertSortCounterByColor(UIAdministratorCounter* row) {
    // Expects a row whose SetInfo has run with a record; the status and the quality colour it
    // sorts by come from there.
    const WorkerPtr& w = row->GetInfo();
    bool cooling = w->GetStatus() == WorkStatus::Colddown;
    int color = row->m_Cfg ? row->m_Cfg->color : 0;
    for (auto it = m_lstSortedCounters.begin(); it != m_lstSortedCounters.end(); ++it) {
        UIAdministratorCounter* other = it->Get();
        if (!other || !other->GetInfo()) continue;
        bool otherCooling = other->GetInfo()->GetStatus() == WorkStatus::Colddown;
        int otherColor = other->m_Cfg ? other->m_Cfg->color : 0;
        // Rows that are not cooling come before cooling ones, and within each group the higher
        // colour value comes first. Equal rows keep their order of arrival: with idle colours 2
        // and 1 in the list, another idle 2 passes the first 2 and goes in before the 1. A casting
        // worker counts as not cooling.
        if ((!cooling && otherCooling) || (cooling == otherCooling && color > otherColor)) {
            m_lstSortedCounters.insert(it, engine::ObjectRef<UIAdministratorCounter>(row));
            return;
        }
    }
    m_lstSortedCounters.emplace_back(row);
}

void UIAdminMain::UpdateAdminMainPanelInfo(const WorkerPtr& new_add_worker, bool bDonNotSetPosition) {
    // Runs before the manager is looked up, so without one the panel ends up empty and not with
    // outdated rows.
    ClearAllCounters();
    AdministratorManager* m = Admins();
    const auto* list = m ? m->GetAdminList() : nullptr;
    bool anyUsing = false;
    if (list) {
        for (const WorkerPtr& w : *list) {
            if (!w) continue;
            engine::GameObject* go = core::ResourceManager::NewAdminCounter();
            auto* row = go ? go->GetComponent<UIAdministratorCounter>() : nullptr;
            if (!row) {
                engine::Log::Error("admin counter template missing");
                if (go) engine::GameObject::Destroy(go);
                continue;
            }
            // Has to come before the row is sorted in, since the order depends on the record and
            // the table row it sets.
            row->SetInfo(w);
            m_dicWorkInfo2Counter.emplace_back(w, row);
            if (w->GetUsing()) {
                anyUsing = true;
                go->SetParent(_containerUsing.Get(), false);
                go->GetTransform().SetLocalScale({1, 1, 1});
                // The slot has no layout group, unlike the list, so the appointed row is centred
                // by hand.
                go->GetTransform().SetLocalPosition({0, 0, 0});
                if (auto* rt = go->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 0});
                row->SetNewFlagVisible(w == new_add_worker);
            } else {
                InsertSortCounterByColor(row);
            }
        }
    }
    SetActive(_goEmptySlot, !anyUsing);
    int newIndex = -1;
    for (size_t i = 0; i < m_lstSortedCounters.size(); ++i) {
        UIAdministratorCounter* row = m_lstSortedCounters[i].Get();
        if (!row) continue;
        bool isNew = new_add_worker && row->GetInfo() == new_add_worker;
        row->SetNewFlagVisible(isNew);
        if (isNew) newIndex = (int)i;
        // The list rows get their parent in this second pass, after sorting, because the layout
        // group stacks them in child order.
        row->gameObject()->SetParent(_containerNotUsing.Get(), false);
        row->gameObject()->GetTransform().SetLocalScale({1, 1, 1});
    }
    if (UIAdminButton* b = m_uiAdminButton.Get()) b->SetInfo(m ? m->GetCurUsingWorker() : nullptr);
    SetText(_txtCostNum, core::OrbelMath::GetFormatMoney(m ? m->GetRealtimePrice() : 0.0, false));
    // Draws timers and price at once, so the new rows do not wait for the next tick.
    MainLoop();
    // Turns the index into the position counted from 1 that SetScrollPosition takes: a new row at
    // index 2 is passed as 3. Without a new row 0 is passed, which leads to the first row.
    if (!bDonNotSetPosition) SetScrollPosition(newIndex >= 0 ? newIndex + 1 : 0);
}

void UIAdminMain::MainLoop() {
    for (auto& [w, ref] : m_dicWorkInfo2Counter)
        if (UIAdministratorCounter* row = ref.Get())
            if (!row->IsDestroyed()) row->Counting();
    int planet = CurPlanetId();
    // The icon changes with the planet, so it is set just when the id differs from the last one
    // seen and not on each pass.
    if (planet > 0 && planet != m_nPlanetId) {
        SetCoinIcon();
        m_nPlanetId = planet;
    }
    // The price follows the planet's coins and the science bonus.
    if (m_bVisible)
        if (AdministratorManager* m = Admins()) SetText(_txtCostNum, core::OrbelMath::GetFormatMoney(m->GetRealtimePrice(), false));
}

UIAdministratorCounter* UIAdminMain::GetHighestAndAvailableAdmin(int& nCounterIndex) const {
    // The list is already sorted by quality among the rows that are not cooling, so the first idle
    // row is the best one; casting rows are passed over. The index counts from 0 and is left
    // untouched when null is returned.
    for (size_t i = 0; i < m_lstSortedCounters.size(); ++i) {
        UIAdministratorCounter* row = m_lstSortedCounters[i].Get();
        if (row && row->GetInfo() && row->GetInfo()->GetStatus() == WorkStatus::Idle) {
            nCounterIndex = (int)i;
            return row;
        }
    }
    return nullptr;
}

void UIAdminMain::SetScrollPosition(int nIndex) {
    engine::ScrollRect* sr = _scrollRect.Get();
    engine::GameObject* content = _containerNotUsing.Get();
    if (!sr || !content) return;
    auto* crt = content->GetComponent<engine::RectTransform>();
    // Rows may have been added in this same call; without a forced layout the sizes and positions
    // read below would be those of the old list.
    if (crt) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(crt);
    int count = (int)m_lstSortedCounters.size();
    if (nIndex < 1 || nIndex > count) nIndex = 1;
    if (count == 0 || !crt) return;
    UIAdministratorCounter* row = m_lstSortedCounters[nIndex - 1].Get();
    engine::RectTransform* vp = sr->Viewport();
    if (!row || !vp) return;
    float contentH = crt->Size().y, viewH = vp->Size().y;
    // A list that fits has nothing to scroll and goes to the top. The early return also keeps the
    // last line from dividing by zero.
    if (contentH <= viewH) {
        sr->SetVerticalNormalizedPosition(1.0f);
        return;
    }
    // The row's centre measured from the content's top.
    auto* rrt = row->gameObject()->GetComponent<engine::RectTransform>();
    engine::Rect cr = crt->ScreenRect(), rr = rrt ? rrt->ScreenRect() : engine::Rect{};
    // Screen y grows upwards, so the content's top edge is y + h, and the distance down to the
    // row's centre is top minus centre.
    float fromTop = (cr.y + cr.h) - (rr.y + rr.h * 0.5f);
    // Centres the row in the view as far as the ends allow. With a content of 2000, a view of 1200
    // and a row at 1000, the offset is 1000 - 600 = 400 of 800 possible, and the normalized
    // position 1 - 0.5 = 0.5, where 1 is the top.
    float offset = std::clamp(fromTop - viewH * 0.5f, 0.0f, contentH - viewH);
    sr->SetVerticalNormalizedPosition(1.0f - offset / (contentH - viewH));
}

// ---- appoint animation ---------------------------------------------------------------

bool UIAdminMain::IsAnimating() const {
    engine::GameObject* m = _goMaskForAnimation.Get();
    return m && m->ActiveSelf();
}

void UIAdminMain::BeginUseAdminAnimation(UIAdministratorCounter* row) {
    engine::GameObject* content = row ? row->_containerAll.Get() : nullptr;
    engine::GameObject* box = _goAnimationContainer.Get();
    // Turned on before the check below: EndUseAdminAnimation switches it off again, also when
    // there is nothing to animate and the rebuild follows at once.
    SetActive(_goMaskForAnimation, true);
    if (!content || !box) {
        EndUseAdminAnimation();
        return;
    }
    engine::Vec3 p = content->GetTransform().Position();
    // Keeps the world position, so the content does not jump when it changes parent and the flight
    // starts where the row was seen.
    content->SetParent(box, true);
    engine::GameObject* target = _goUsingCounterLocation.Get();
    engine::Vec3 s = target ? target->GetTransform().Position() : p;
    // A quarter of the height to cover. From y 400 to 1200 it is 200, and the legs end at 600,
    // 800, 1000 and the target, while x swings out to the left by 40, 80 and 40 to bend the path.
    float b = (s.y - p.y) * 0.25f;
    engine::Vec3 points[4] = {{p.x - 40, p.y + b, p.z}, {p.x - 80, p.y + 2 * b, p.z}, {p.x - 40, p.y + 3 * b, p.z}, s};
    engine::SequencePtr seq = engine::Sequence::Create(content);
    for (const engine::Vec3& q : points)
        seq->Append(engine::Tween::Move(content, q, kAnimationStep)->SetEase(engine::Ease::Linear));
    seq->SetId(kAnimationKey);
    // The callbacks hold a reference that can be tested instead of this, since the window may be
    // destroyed before the flight ends.
    engine::ObjectRef<UIAdminMain> self(this);
    seq->OnComplete([self] {
        if (UIAdminMain* w = self.Get()) w->EndUseAdminAnimation();
    });
    seq->OnKill([self] {
        // A row destroyed mid-flight still ends in a rebuild.
        if (UIAdminMain* w = self.Get())
            if (w->IsAnimating()) w->EndUseAdminAnimation();
    });
}

void UIAdminMain::EndUseAdminAnimation() {
    // The mask goes first because the OnKill callback tests it: destroying the content below may
    // kill its sequence, and with the mask already off that does not start a second rebuild.
    SetActive(_goMaskForAnimation, false);
    if (engine::GameObject* box = _goAnimationContainer.Get()) {
        // Copied first, so the loop does not walk a child list that destroying may change.
        std::vector<engine::GameObject*> kids;
        for (int i = 0; i < box->ChildCount(); ++i) kids.push_back(box->Child(i));
        for (engine::GameObject* k : kids) {
            k->SetActive(false);
            engine::GameObject::Destroy(k);
        }
    }
    // The rebuild puts the new worker in the slot; true leaves the list where the player had
    // scrolled it.
    UpdateAdminMainPanelInfo(nullptr, true);
}

// ---- sale -----------------------------------------------------------------------------

void UIAdminMain::ConfirmSellAdminPanel(const WorkerPtr& record) {
    if (!record) return;
    // Remembered for the two sell buttons that take no record of their own; the confirm box below
    // does not use it.
    m_modelCurOperatingWorker = record;
    auto* confirm = core::UICommonConfirm::GetInstance();
    if (!confirm) {
        engine::Log::Error("common confirm window missing");
        return;
    }
    engine::Image* icon = _imgMoneyIcon.Get();
    // Each callback carries the record chosen now: a later choice on the
    // panel never redirects a sale that is already on its way.
    engine::ObjectRef<UIAdminMain> self(this);
    WorkerPtr chosen = record;
    // The first callback sells through a rewarded ad, the second for half the price at once. The
    // price text is fixed when the box opens.
    confirm->OpenAdminBox(core::OrbelMath::GetFormatMoney(record->GetPrice(), false), icon ? icon->GetSprite() : nullptr,
                          [self, chosen] {
                              if (UIAdminMain* w = self.Get()) w->SellAfterAd(chosen);
                          },
                          [chosen] {
                              if (AdministratorManager* m = Admins()) m->OnClickButton_HalfPrice(chosen);
                          });
}

void UIAdminMain::SellAfterAd(const WorkerPtr& record) {
    if (!record) return;
    // The callback is dropped with the window.
    core::Ads().Show(
        kAdsPointSellAdmin,
        [record](core::AdState state) {
            // Other states, such as a closed or failed ad, leave the administrator unsold. The
            // record is captured by value and so stays alive until the answer comes.
            if (state != core::AdState::Rewarded) return;
            if (AdministratorManager* m = Admins()) m->OnClickButton_WatchAdsFullPrice(record);
        },
        gameObject());
}

void UIAdminMain::OnClickButton_HalfPriceSell() {
    // Acts on the record last passed to ConfirmSellAdminPanel and does nothing before the first
    // such choice.
    if (AdministratorManager* m = Admins())
        if (m_modelCurOperatingWorker) m->OnClickButton_HalfPrice(m_modelCurOperatingWorker);
}

void UIAdminMain::OnClickButton_FullPriceSell() { SellAfterAd(m_modelCurOperatingWorker); }

void UIAdminMain::SetSellPanelVisible(bool b) { SetActive(_subpanelSell, b); }

void UIAdminMain::OnClickButton_CloseSellPanel() {
    engine::Log::Info("close sell panel");
    SetActive(_subpanelSell, false);
}

core::eWorkerColor UIAdminMain::GetColorById(int nId) { return AdministratorManager::GetColorById(nId); }

engine::GameObject* UIAdminMain::GetFirstCounterOfList() const {
    engine::GameObject* c = _containerNotUsing.Get();
    // The children stand in sorted order, so after a rebuild this is the top row of the list; an
    // empty list gives null. The appointed row is not among them.
    return c && c->ChildCount() > 0 ? c->Child(0) : nullptr;
}

void UIAdminMain::ListGoToTop() {
    if (engine::ScrollRect* sr = _scrollRect.Get()) {
        sr->gameObject()->SetActive(false);
        sr->gameObject()->SetActive(true);
        sr->SetNormalizedPosition({0, 0});
    }
}

void UIAdminMain::LocateCounter(int n) {
    int count = (int)m_lstSortedCounters.size();
    if (count <= 0) return;
    engine::Log::Info(std::to_string(n) + "_" + std::to_string((float)n / (float)count));
    if (engine::ScrollRect* sr = _scrollRect.Get()) sr->SetNormalizedPosition({0, (float)n / (float)count});
}

std::vector<UIAdministratorCounter*> UIAdminMain::Rows() const {
    std::vector<UIAdministratorCounter*> out;
    // The appointed row comes first and the list rows follow in the order shown; rows already
    // marked as destroyed are left out.
    if (UIAdministratorCounter* u = GetUsingRow()) out.push_back(u);
    for (const auto& ref : m_lstSortedCounters)
        if (UIAdministratorCounter* r = ref.Get())
            if (!r->IsDestroyed()) out.push_back(r);
    return out;
}

UIAdministratorCounter* UIAdminMain::GetUsingRow() const {
    engine::GameObject* slot = _containerUsing.Get();
    if (!slot) return nullptr;
    for (int i = 0; i < slot->ChildCount(); ++i)
        if (auto* r = slot->Child(i)->GetComponent<UIAdministratorCounter>())
            if (!r->IsDestroyed()) return r;
    return nullptr;
}

}  // namespace progression

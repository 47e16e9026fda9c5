/*
 * Runs the settings window, which has two pages in one panel: the switches and the language list.
 * Templates are built in code, Awake connects the controls, and OpenMain refreshes labels and
 * switches from the settings controller before the player uses them. A tap on a language row
 * travels from the row's toggle to OnSelectLanguage, then through s_Instance to
 * OnClickChangeLanguage, which stores the choice, saves and reloads the boot scene. Both classes
 * set controls from code as well as reacting to them, so a flag in each marks such changes and
 * keeps them from being taken for taps.
 */
#include "core/ui/UISettingsMain.h"

#include "core/boot/Controllers.h"
#include "core/boot/MainController.h"
#include "core/config/Configures.h"
#include "core/model/GameDataController.h"
#include "core/services/SettingsController.h"
#include "core/ui/UICommonConfirm.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "core/seams/AdsSeam.h"
#include "engine/Scene.h"
#include "engine/UI.h"

namespace core {

namespace {

// Text ids, resolved through Configures::GetInfo each time a label is filled. kTextLanguage serves
// twice: as the label of the language row and as the title of the language page.
constexpr int kTextTitle = 10115;
constexpr int kTextMusic = 10116;
constexpr int kTextSound = 10117;
constexpr int kTextLanguage = 10118;

// Falls back to the code itself when it has no entry or its description is empty, so a row or
// button still shows something readable.
std::string LanguageName(const std::string& code) {
    if (const InfoCfg* info = Configures::info.Find(code))
        if (!info->languageDesc.empty()) return info->languageDesc;
    return code;
}

// A null result tells the caller that the picture file is absent. The callers then use a flat
// colour in place of the white tint that leaves a picture's own colours unchanged.
engine::SpritePtr SpriteOrNull(const std::string& path) {
    return engine::Resources::SpriteFileExists(path) ? engine::Resources::LoadSprite(path) : nullptr;
}

// An on/off switch in the style of the shop's buttons: the slate track with
// its knob at the left, and over it, shown while on, the green track with
// its knob at the right.
engine::Toggle* CreateSwitch(const std::string& name, engine::GameObject* parent, engine::Vec2 pos) {
    engine::SpritePtr off = SpriteOrNull("Res/UI/switch_off"), on = SpriteOrNull("Res/UI/switch_on");
    engine::Image* bg = engine::UIFactory::CreateImage(name, parent, pos, {180, 90},
                                                       off ? engine::Color::White() : engine::Color::FromRgb(0x55606E), off);
    // Covers the same 180 by 90 rect as the track, so the on picture hides the off picture
    // completely. It takes no raycasts, which leaves taps to the track that carries the toggle.
    engine::Image* knob = engine::UIFactory::CreateImage("Checkmark", bg->gameObject(), {0, 0}, {180, 90},
                                                         on ? engine::Color::White() : engine::Color::FromRgb(0x3FB950), on);
    knob->m_bRaycastTarget = false;
    auto* t = bg->gameObject()->AddComponent<engine::Toggle>();
    // The toggle shows and hides this graphic with its state; the off track below stays visible
    // throughout.
    t->m_pGraphic = knob;
    return t;
}

// A row of the settings page: the shop's row picture with a label at its left.
engine::GameObject* SettingsRow(const std::string& name, engine::GameObject* parent, float y,
                                engine::ObjectRef<engine::Text>& label) {
    // The caller's label reference is filled as a side effect, while the returned row object is
    // the parent for the control at the right.
    engine::SpritePtr bg = SpriteOrNull("Res/VuvArIru/row_bg");
    engine::Image* row = engine::UIFactory::CreateImage(name, parent, {0, y}, {780, 150},
                                                        bg ? engine::Color::White() : engine::Color::FromRgb(0x2C4A78), bg);
    row->m_bRaycastTarget = false;
    // The first three letters of the name are replaced, so "RowMusic" gives "TxtMusic". A name
    // shorter than three characters would make substr throw.
    label = engine::UIFactory::CreateText("Txt" + name.substr(3), row->gameObject(), {-130, 2}, {440, 100}, "", 48,
                                          engine::TextAnchor::MiddleLeft);
    return row->gameObject();
}

}  // namespace

UISettingsMain* UISettingsMain::s_Instance = nullptr;

void UISettingsMain::Awake() {
    // The first living window keeps the slot. Language rows reach the window through this pointer,
    // so a second copy must not take it over.
    if (!s_Instance || !s_Instance->IsAlive()) s_Instance = this;
    // The handlers ignore the value passed in and read the toggle again, so they store what the
    // switch shows at that moment.
    if (engine::Toggle* t = _toggleMusic.Get())
        t->eventOnValueChanged.Subscribe([this](bool) { OnClickMusic(); }, this);
    if (engine::Toggle* t = _toggleSound.Get())
        t->eventOnValueChanged.Subscribe([this](bool) { OnClickSound(); }, this);
    if (engine::Button* b = _btnLanguage.Get()) b->eventOnClick.Subscribe([this] { OnClickLanguage(); }, this);
    if (engine::Button* b = _btnClose.Get()) b->eventOnClick.Subscribe([this] { CloseMain(); }, this);
}

void UISettingsMain::Start() {
    UIBase::Start();
    InitLanguageList();
}

void UISettingsMain::OnDestroy() {
    // Clears the slot only if this window holds it, so destroying another copy leaves the active
    // one reachable.
    if (s_Instance == this) s_Instance = nullptr;
}

void UISettingsMain::InitLanguageList() {
    // Start and OnClickLanguage both come here, and whichever runs first builds the rows. The flag
    // keeps the second call from adding them twice.
    if (m_bListBuilt) return;
    m_bListBuilt = true;
    engine::GameObject* content = _content.Get();
    if (!content) return;
    int index = 0;
    for (const std::string& code : Configures::LanguageCodes()) {
        if (!Configures::info.Find(code)) continue;  // texts not loaded
        engine::GameObject* go = engine::Resources::Instantiate(LANGUAGE_ROW_TEMPLATE, content);
        PreLanguageCounter* row = go ? go->GetComponent<PreLanguageCounter>() : nullptr;
        if (!row) {
            // An instance without the row component is of no use, and left in place it would still
            // take up room in the content object.
            if (go) engine::GameObject::DestroyImmediate(go);
            continue;
        }
        // The index counts rows actually added, not codes visited, so shading alternates without a
        // break. With three codes of which the second has no texts, the rows get shades 0 and 1,
        // not 0 and 0.
        row->SetShadow(index % 2);
        row->SetLanguage(code);
        // Joins the toggle group that sits on the content object, which is what makes the rows
        // exclude one another.
        row->SetGroup(content);
        if (go->Parent() != content) UIManager::SetParent(go, content);
        _langList.push_back(engine::ObjectRef<PreLanguageCounter>(row));
        ++index;
    }
    // Rows were just added, so the layout is computed at once and their positions are right before
    // the page is shown.
    if (auto* rt = content->GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

// Runs on every opening instead of once at build time, so the texts and the language name follow
// the current configuration.
void UISettingsMain::FillLabels() {
    if (engine::Text* t = _txtTitle.Get()) t->SetText(Configures::GetInfo(kTextTitle));
    if (engine::Text* t = _txtMusic.Get()) t->SetText(Configures::GetInfo(kTextMusic));
    if (engine::Text* t = _txtSound.Get()) t->SetText(Configures::GetInfo(kTextSound));
    if (engine::Text* t = _txtLanguage.Get()) t->SetText(Configures::GetInfo(kTextLanguage));
    if (engine::Text* t = _txtButtonText.Get())
        t->SetText(LanguageName(Controllers::settings().GetSettingLanguage()));
}

void UISettingsMain::OpenMain() {
    FillLabels();
    SetVisible(true, true);
    // Opening starts on the settings page, whichever page was showing before.
    if (engine::GameObject* g = _groupSettings.Get()) g->SetActive(true);
    if (engine::GameObject* g = _groupLanguage.Get()) g->SetActive(false);
    _isShowLanguagePanel = false;
    SetAsLastSibling();
    // SetIsOn without a second argument may raise the change event. With the flag up, OnClickMusic
    // and OnClickSound return early and the stored values are not written back.
    m_bSyncing = true;
    if (engine::Toggle* t = _toggleMusic.Get()) t->SetIsOn(Controllers::settings().IsPlayMusic());
    if (engine::Toggle* t = _toggleSound.Get()) t->SetIsOn(Controllers::settings().IsPlaySound());
    m_bSyncing = false;
    // The rectangle ad sits under the window while it is open (it hides the banner).
    UIMRecAds::Show();
}

void UISettingsMain::CloseMain() {
    // On the language page a close is a step back: title and groups return to the settings page
    // and the window stays open. A second close then hides it.
    if (_isShowLanguagePanel) {
        if (engine::Text* t = _txtTitle.Get()) t->SetText(Configures::GetInfo(kTextTitle));
        if (engine::GameObject* g = _groupSettings.Get()) g->SetActive(true);
        if (engine::GameObject* g = _groupLanguage.Get()) g->SetActive(false);
        _isShowLanguagePanel = false;
    } else {
        SetVisible(false, true);
    }
    // Either close gives the banner back and asks for the settings interstitial.
    UIMRecAds::Hide();
    Ads().PlayInsertScreenAds(kAdsPointInsertScreenSettings);
}

void UISettingsMain::OnClickMusic() {
    if (m_bSyncing) return;
    if (engine::Toggle* t = _toggleMusic.Get()) Controllers::settings().SetMusic(t->IsOn());
}

void UISettingsMain::OnClickSound() {
    if (m_bSyncing) return;
    if (engine::Toggle* t = _toggleSound.Get()) Controllers::settings().SetSound(t->IsOn());
}

void UISettingsMain::OnClickLanguage() {
    // Does nothing if Start has already built the list; otherwise the rows must exist before the
    // loop below marks the current one.
    InitLanguageList();
    if (engine::Text* t = _txtTitle.Get()) t->SetText(Configures::GetInfo(kTextLanguage));
    if (engine::GameObject* g = _groupLanguage.Get()) g->SetActive(true);
    if (engine::GameObject* g = _groupSettings.Get()) g->SetActive(false);
    _isShowLanguagePanel = true;
    const std::string& cur = Controllers::settings().GetSettingLanguage();
    // Moves the tick to the stored language without reporting a choice, since UpdateStatus
    // silences the row's handler.
    for (auto& ref : _langList)
        if (PreLanguageCounter* row = ref.Get()) row->UpdateStatus(cur);
}

// Choosing the language already in use is not filtered out: it is stored, saved and followed by a
// reload like any other.
void UISettingsMain::OnClickChangeLanguage(const std::string& lang) {
    if (lang.empty()) return;
    Controllers::settings().SetLanguage(lang);
    // Save before the main scene goes away: the boot scene rebuilds everything
    // from the save in the new language.
    if (MainController* mc = MainController::GetInstance()) {
        // The pause step is preferred when a main controller exists. Saving directly is the
        // fallback for running without one, and with neither the reload goes ahead without a save
        // from here.
        mc->PauseApplication();
    } else if (GameDataController* gdc = GameDataController::GetInstance()) {
        gdc->SaveToFile(true);
    }
    engine::Log::Info("UISettingsMain: language " + lang + ", reloading " + BOOT_SCENE);
    engine::SceneManager::LoadScene(BOOT_SCENE);
}

engine::GameObject* UISettingsMain::BuildTemplate(engine::GameObject* parent) {
    using engine::Color;
    using engine::TextAnchor;
    using engine::UIFactory;
    UISettingsMain* w = BuildWindow<UISettingsMain>("UI_Setting_Main", "UISettingsMain", parent, true);
    // Content goes under the window's container, which BuildWindow must have set up by now.
    engine::GameObject* c = w->_containerUI.Get();
    CreateBackdrop(c, 0.6f);
    engine::GameObject* panel = CreatePanel("Panel", c, 900, 820)->gameObject();
    w->_txtTitle = UIFactory::CreateText("Title", panel, {0, 322}, {700, 110}, "", 60, TextAnchor::MiddleCenter);
    w->_txtTitle->m_bBold = true;
    engine::Button* close = UIFactory::CreateButton("BtnClose", panel, {370, 330}, {110, 110},
                                                    Color::FromRgb(0xC0392B), "X", 56);
    SkinButton(close, "Res/Common/btn_close");
    w->_btnClose = close;

    engine::GameObject* gs = CreateStretchedChild("GroupSettings", panel);
    w->_groupSettings = gs;
    // Three rows in the style of the shop's: music and sound with their
    // switches, the language with a button naming the current one.
    engine::GameObject* music = SettingsRow("RowMusic", gs, 140, w->_txtMusic);
    w->_toggleMusic = CreateSwitch("ToggleMusic", music, {255, 2});
    engine::GameObject* sound = SettingsRow("RowSound", gs, -30, w->_txtSound);
    w->_toggleSound = CreateSwitch("ToggleSound", sound, {255, 2});
    engine::GameObject* language = SettingsRow("RowLanguage", gs, -200, w->_txtLanguage);
    // The label is narrowed to make room for the button. At its default place it would span x -350
    // to 90 and run under the button, which covers -10 to 350; now it spans -360 to -60.
    if (engine::Text* t = w->_txtLanguage.Get())
        if (auto* rt = t->GetRectTransform()) {
            rt->SetSize({300, 100});
            rt->SetAnchoredPosition({-210, 2});
        }
    engine::Button* lang = UIFactory::CreateButton("BtnLanguage", language, {170, 2}, {360, 104},
                                                   Color::FromRgb(0x2E86C1), "", 40);
    SkinButton(lang, "Res/Common/blue_button_bg");
    w->_btnLanguage = lang;
    // The caption is the child named "Text" that comes with the button. FillLabels writes the
    // current language's name into it.
    if (engine::GameObject* cap = lang->gameObject()->Find("Text")) {
        w->_txtButtonText = cap->GetComponent<engine::Text>();
        if (engine::Text* t = w->_txtButtonText.Get()) t->m_bBold = true;
    }

    engine::GameObject* gl = CreateStretchedChild("GroupLanguage", panel);
    w->_groupLanguage = gl;
    engine::GameObject* content = UIFactory::CreateRect("Content", gl, {0, 240}, {720, 600}, {0.5f, 0.5f}, {0.5f, 0.5f});
    // With the pivot at the top edge, y 240 is the top of the list and rows run down from there.
    // At 120 high with 24 between them, one row starts 144 below the last.
    if (auto* rt = content->GetComponent<engine::RectTransform>()) rt->SetPivot({0.5f, 1});
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->m_fSpacing = 24;
    layout->m_eChildAlignment = TextAnchor::UpperCenter;
    layout->m_bChildForceExpandWidth = false;
    auto* group = content->AddComponent<engine::ToggleGroup>();
    group->m_bAllowSwitchOff = true;  // a tap on the chosen row still counts as a choice
    w->_content = content;
    // Starts hidden so the two pages do not overlap before OpenMain or OnClickLanguage chooses
    // one.
    gl->SetActive(false);
    return w->gameObject();
}

// ---- PreLanguageCounter -------------------------------------------------------

void PreLanguageCounter::Start() {
    // Resets any scale picked up while the row was being placed under its parent.
    if (engine::GameObject* go = gameObject()) go->GetTransform().SetLocalScale({1, 1, 1});
}

void PreLanguageCounter::Awake() {
    // Guards against subscribing twice, which would run the handler twice for one tap.
    if (m_bListening) return;
    m_bListening = true;
    if (engine::Toggle* t = _toggle.Get())
        t->eventOnValueChanged.Subscribe(
            [this](bool on) {
                // Changes made by UpdateStatus, or by the correction below, are not taps and must
                // not start a language change.
                if (m_bUpdating) return;
                engine::Toggle* tg = _toggle.Get();
                if (!on) {
                    // Off because the group turned another row on: that row's tap
                    // is the choice, not this. Off with no row on is the chosen
                    // row tapped again: it stays chosen and counts as a choice.
                    if (!tg || (tg->m_pGroup && tg->m_pGroup->AnyOn())) return;
                    // The flag is raised around the correction so that switching the row back on
                    // cannot re-enter this handler and report the choice a second time.
                    m_bUpdating = true;
                    tg->SetIsOn(true, false);
                    m_bUpdating = false;
                }
                OnSelectLanguage();
            },
            this);
}

// Keeps the code for the later choice and shows the readable name.
void PreLanguageCounter::SetLanguage(const std::string& lang) {
    _language = lang;
    if (engine::Text* t = _txtLanguage.Get()) t->SetText(LanguageName(lang));
}

void PreLanguageCounter::SetShadow(int index) {
    // Exactly the shade matching the index is active; an index other than 0 or 1 hides both.
    for (int i = 0; i < 2; ++i)
        if (engine::Image* img = _imgShadowList[i].Get()) img->gameObject()->SetActive(i == index);
}

void PreLanguageCounter::SetGroup(engine::GameObject* container) {
    engine::Toggle* t = _toggle.Get();
    if (!t || !container) return;
    t->SetGroup(container->GetComponent<engine::ToggleGroup>());
}

// Shows whether this row is the given language. Without the flag, switching off the last marked
// row could look like a tap on the chosen row and trigger a reload.
void PreLanguageCounter::UpdateStatus(const std::string& lang) {
    engine::Toggle* t = _toggle.Get();
    if (!t) return;
    m_bUpdating = true;
    t->SetIsOn(lang == _language, false);
    m_bUpdating = false;
}

void PreLanguageCounter::OnSelectLanguage() {
    // With no window registered the tap has no effect.
    if (UISettingsMain* w = UISettingsMain::s_Instance) w->OnClickChangeLanguage(_language);
}

engine::GameObject* PreLanguageCounter::BuildTemplate(engine::GameObject* parent) {
    using engine::Color;
    engine::GameObject* go = engine::UIFactory::CreateRect("preSettingLanguage", parent, {0, 0}, {720, 120});
    auto* row = go->AddComponent<PreLanguageCounter>();
    auto* le = go->AddComponent<engine::LayoutElement>();
    le->m_fPreferredWidth = 720;
    le->m_fPreferredHeight = 120;
    // Rows shaded in turn with the shop's row picture and its lighter twin;
    // the chosen language carries the green tick, the others an empty ring.
    for (int i = 0; i < 2; ++i) {
        engine::SpritePtr spr = SpriteOrNull(i == 0 ? "Res/VuvArIru/row_bg" : "Res/UI/row_alt");
        engine::Image* shade = engine::UIFactory::CreateImage(i == 0 ? "Shadow0" : "Shadow1", go, {0, 0}, {720, 120},
                                                              spr ? Color::White()
                                                                  : (i == 0 ? Color::FromRgb(0x34495E) : Color::FromRgb(0x3D566E)),
                                                              spr);
        shade->m_bRaycastTarget = false;
        row->_imgShadowList[i] = shade;
    }
    // A fully transparent image over the whole row gives the toggle a tap area, so the player need
    // not hit the ring. The pictures on it take no raycasts.
    engine::Image* hit = engine::UIFactory::CreateImage("Hit", go, {0, 0}, {720, 120}, Color(1, 1, 1, 0));
    auto* toggle = hit->gameObject()->AddComponent<engine::Toggle>();
    engine::SpritePtr ring = SpriteOrNull("Res/UI/check_off"), tick = SpriteOrNull("Res/UI/check_on");
    engine::Image* empty = engine::UIFactory::CreateImage("Ring", hit->gameObject(), {-290, 0}, {76, 76},
                                                          ring ? Color::White() : Color(0, 0, 0, 0.3f), ring);
    empty->m_bRaycastTarget = false;
    // Same place and size as the ring and created after it, so the tick covers the ring while the
    // row is on.
    engine::Image* mark = engine::UIFactory::CreateImage("Checkmark", hit->gameObject(), {-290, 0}, {76, 76},
                                                         tick ? Color::White() : Color::FromRgb(0x3FB950), tick);
    mark->m_bRaycastTarget = false;
    toggle->m_pGraphic = mark;
    row->_toggle = toggle;
    row->_txtLanguage = engine::UIFactory::CreateText("TxtLanguage", go, {40, 0}, {560, 110}, "", 48,
                                                      engine::TextAnchor::MiddleCenter);
    return go;
}

}  // namespace core

// The developer panel's object tree: its own canvas above the game's windows
// (below the message box, so the game's answers stay readable), a title with
// the save's id, a status line with the last control's outcome, and a
// scrolling list of rows of controls. Also the field's hidden tap control and
// its container of debug buttons.
#include "devtools/Cheat.h"

#if LOOPLINE_DEV_TOOLS

#include <algorithm>
#include <functional>

#include "core/config/Configures.h"
#include "core/config/PlanetCfg.h"
#include "engine/UI.h"
#include "engine/Widgets.h"
#include "field/Main.h"

namespace devtools {

using engine::Color;
using engine::GameObject;
using engine::ObjectRef;
using engine::RectTransform;
using engine::TextAnchor;
using engine::UIFactory;
using engine::Vec2;

namespace {

constexpr int kPanelSortingOrder = 40;   // above the windows (10), below the message box (50)
constexpr int kHiddenSortingOrder = 12;  // above the windows, under the panel
// Controls default to 12 less than this, so an 80 high control centred in a 92 high row has 6 free
// above and below it.
constexpr float kRowHeight = 92;
constexpr float kRowGap = 10;
// Row starts its controls 10 past this width, so the first control of a labelled row sits at x =
// 260.
constexpr float kLabelWidth = 250;
constexpr int kFont = 32;

const Color kPanelColor = Color(0.06f, 0.07f, 0.11f, 0.95f);
const Color kButtonColor = Color::FromRgb(0x2F6FD6);
const Color kDangerColor = Color::FromRgb(0xC93C3C);
const Color kHeaderColor = Color::FromRgb(0xFFD54A);

// Puts a control at x (from the row's left edge) with a width, centred in the row's height.
void Place(GameObject* go, float x, float w, float h = kRowHeight - 12) {
    // Both anchors and the pivot lie at the left middle, so x is the distance from the row's left
    // edge to the control's left edge and the height stays centred. This replaces the position and
    // size given to the factory, which is why the helpers below can pass {0, 0} as a position.
    auto* rt = go->GetComponent<RectTransform>();
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetPivot({0, 0.5f});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, 0});
}

}  // namespace

// Builds rows top down in the panel's scroll content.
struct CheatBuilder {
    // The builder is a local of BuildPanel and is gone once the panel stands. Handlers must
    // therefore capture the Cheat object and never the builder.
    Cheat& cheat;
    GameObject* content = nullptr;
    // Top edge of the next row, negative because it runs downwards. From -10, a 64 high header
    // moves it to -84 and a 92 high row after that to -186.
    float y = -kRowGap;
    // Parent of whatever Field, Btn, Check, Drop and Note create next. Row replaces it; Group
    // leaves it alone, so filling a group means pointing it there by hand.
    GameObject* row = nullptr;
    // Left edge of the next control in the current row. Each helper that adds a control moves it
    // on by the control's width plus 10.
    float x = 0;

    // Starts a new row and makes it the target of the helpers that follow, so the order of calls
    // is the order on screen. It has to come before the first control, since row is null until
    // then.
    GameObject* Row(const std::string& name, const std::string& label, float height = kRowHeight) {
        row = UIFactory::CreateRect("Row" + name, content);
        auto* rt = row->GetComponent<RectTransform>();
        // Anchored along the content's top edge at full width; the size of -24 then makes the row
        // 24 narrower than the content.
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({-24, height});
        rt->SetAnchoredPosition({0, y});
        y -= height + kRowGap;
        x = 0;
        if (!label.empty()) {
            engine::Text* t = UIFactory::CreateText("Label", row, {0, 0}, {0, 0}, label, kFont, TextAnchor::MiddleLeft);
            Place(t->Owner(), x, kLabelWidth);
            // Labels hold Chinese and English text, so a long one breaks into lines within its 250
            // instead of running under the first control.
            t->m_bWrap = true;
        }
        // This applies to a row with an empty label too. Callers that want such a row to begin at
        // the left edge set x back to 0 themselves.
        x = kLabelWidth + 10;
        return row;
    }

    void Header(const std::string& name, const std::string& text) {
        // The empty label keeps Row from creating its own text; the header text is then placed at
        // 0 by hand and ignores the x that Row leaves behind.
        Row(name, "", 64);
        engine::Text* t = UIFactory::CreateText("Header", row, {0, 0}, {0, 0}, text, 36, TextAnchor::MiddleLeft, kHeaderColor);
        t->m_bBold = true;
        Place(t->Owner(), 0, 1000, 60);
    }

    // Adds a text field to the current row and returns a reference, which the caller stores in a
    // member so the handlers can reach the field later. No handler is attached here: fields that
    // react to typing or Return are subscribed in BuildPanel.
    ObjectRef<engine::InputField> Field(const std::string& name, const std::string& placeholder, float w = 250) {
        engine::InputField* f = engine::WidgetFactory::CreateInputField(name, row, {0, 0}, {w, kRowHeight - 12}, placeholder, kFont);
        f->m_nCharacterLimit = 40;
        Place(f->Owner(), x, w);
        x += w + 10;
        return ObjectRef<engine::InputField>(f);
    }

    // Adds a button that calls a Cheat method without arguments. With the default width of 170, a
    // button after a 250 wide field starts at 260 + 260 = 520 and leaves x at 700.
    engine::Button* Btn(const std::string& name, const std::string& caption, void (Cheat::*fn)(), float w = 170,
                        Color color = kButtonColor) {
        engine::Button* b = UIFactory::CreateButton(name, row, {0, 0}, {w, kRowHeight - 12}, color, caption, kFont);
        Place(b->Owner(), x, w);
        x += w + 10;
        // A copy of the pointer to the panel object, because the lambda runs long after this
        // builder has ended.
        Cheat* c = &cheat;
        b->eventOnClick.Subscribe([c, fn] { (c->*fn)(); }, c);
        return b;
    }

    // Builds a toggle from an invisible tap area, a white box, a check mark and a caption. The new
    // state is not passed to fn, so a handler that needs it has to read it from the toggle
    // reference returned here.
    ObjectRef<engine::Toggle> Check(const std::string& name, const std::string& caption, void (Cheat::*fn)(),
                                    float w = 330) {
        // The whole control, caption included, takes the tap.
        engine::Image* hit = UIFactory::CreateImage(name, row, {0, 0}, {w, kRowHeight - 12}, Color(1, 1, 1, 0));
        GameObject* go = hit->Owner();
        Place(go, x, w);
        x += w + 10;
        engine::Image* box = UIFactory::CreateImage("Box", go, {0, 0}, {60, 60}, Color::White());
        auto* brt = box->Owner()->GetComponent<RectTransform>();
        brt->SetAnchors({0, 0.5f}, {0, 0.5f});
        brt->SetAnchoredPosition({34, 0});
        // The mark is the graphic the toggle shows while it is on. It takes no taps itself, which
        // leaves them to the control it belongs to.
        engine::Image* mark = UIFactory::CreateImage("Checkmark", box->Owner(), {0, 0}, {40, 40}, kButtonColor);
        mark->m_bRaycastTarget = false;
        engine::Text* t = UIFactory::CreateText("Text", go, {0, 0}, {0, 0}, caption, kFont, TextAnchor::MiddleLeft);
        t->Owner()->GetComponent<RectTransform>()->Stretch(80, 0, 0, 0);
        auto* toggle = go->AddComponent<engine::Toggle>();
        toggle->m_pTargetGraphic = ObjectRef<engine::Graphic>(box);
        (void)hit;
        toggle->m_pGraphic = ObjectRef<engine::Graphic>(mark);
        // The starting state is set before fn is subscribed, so building the panel cannot run the
        // handler.
        toggle->SetIsOn(false, false);
        Cheat* c = &cheat;
        toggle->eventOnValueChanged.Subscribe([c, fn](bool) { (c->*fn)(); }, c);
        return ObjectRef<engine::Toggle>(toggle);
    }

    // Picking an option runs nothing by itself, as no handler is subscribed; a button next to the
    // list has to act on the choice.
    ObjectRef<engine::Dropdown> Drop(const std::string& name, const std::vector<std::string>& options, float w) {
        engine::Dropdown* d = engine::WidgetFactory::CreateDropdown(name, row, {0, 0}, {w, kRowHeight - 12}, options, kFont);
        Place(d->Owner(), x, w);
        x += w + 10;
        return ObjectRef<engine::Dropdown>(d);
    }

    ObjectRef<engine::Text> Note(const std::string& name, const std::string& text, float w, Color color = Color::White()) {
        engine::Text* t = UIFactory::CreateText(name, row, {0, 0}, {0, 0}, text, 28, TextAnchor::MiddleLeft, color);
        Place(t->Owner(), x, w);
        x += w + 10;
        return ObjectRef<engine::Text>(t);
    }

    // A group of its own rows that a toggle shows and hides: its rows go into
    // `group`, laid out from the group's top.
    GameObject* Group(const std::string& name, float height) {
        // The group is a child of the content, like a row, and not of the row that switches it.
        // Hiding it therefore lets the layout close the gap.
        GameObject* g = UIFactory::CreateRect(name, content);
        auto* rt = g->GetComponent<RectTransform>();
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({-24, height});
        rt->SetAnchoredPosition({0, y});
        y -= height + kRowGap;
        engine::Image* bg = UIFactory::CreateImage("Back", g, {0, 0}, {0, 0}, Color(1, 1, 1, 0.08f));
        bg->Owner()->GetComponent<RectTransform>()->Stretch();
        // The tinted back covers the whole group, so it must not take taps or drags meant for what
        // lies on or behind it.
        bg->m_bRaycastTarget = false;
        return g;
    }
};

// Builds the whole tree once and leaves it hidden. The member references filled here are what the
// handlers work on, so they are empty until this has run. Rows appear in the order in which they
// are added below.
void Cheat::BuildPanel() {
    GameObject* canvas = UIFactory::CreateCanvas("UI_Cheat", kPanelSortingOrder);
    GameObject* panel = UIFactory::CreateRect("UICheatPanel", canvas);
    panel->GetComponent<RectTransform>()->Stretch();
    // Refers to the panel and not to its canvas: showing and hiding switch this object while the
    // canvas stays active.
    uiCheatPanel = ObjectRef<GameObject>(panel);
    engine::Image* back = UIFactory::CreateImage("Backdrop", panel, {0, 0}, {0, 0}, kPanelColor);
    back->Owner()->GetComponent<RectTransform>()->Stretch();

    // Title, save id and the close button.
    GameObject* title = UIFactory::CreateRect("Title", panel, {0, 0}, {0, 140}, {0, 1}, {1, 1});
    title->GetComponent<RectTransform>()->SetPivot({0.5f, 1});
    title->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    engine::Text* head = UIFactory::CreateText("Caption", title, {0, 0}, {0, 0}, "开发者面板 · Developer panel", 42,
                                               TextAnchor::UpperLeft, kHeaderColor);
    head->m_bBold = true;
    head->Owner()->GetComponent<RectTransform>()->Stretch(24, 60, 180, 16);
    engine::Text* uid = UIFactory::CreateText("FileId", title, {0, 0}, {0, 0}, "UID: ", 30, TextAnchor::LowerLeft);
    uid->Owner()->GetComponent<RectTransform>()->Stretch(24, 12, 180, 80);
    _FileId = ObjectRef<engine::Text>(uid);
    engine::Button* close = UIFactory::CreateButton("BtnClose", title, {0, 0}, {130, 110}, kDangerColor, "X", 52);
    auto* crt = close->Owner()->GetComponent<RectTransform>();
    crt->SetAnchors({1, 0.5f}, {1, 0.5f});
    crt->SetAnchoredPosition({-85, 0});
    close->eventOnClick.Subscribe([this] { OnClick_Close(); }, this);

    // The last control's outcome.
    engine::Text* status = UIFactory::CreateText("Status", panel, {0, 0}, {0, 0}, "", 30, TextAnchor::MiddleLeft,
                                                 Color::FromRgb(0x9BE37A));
    auto* srt = status->Owner()->GetComponent<RectTransform>();
    srt->SetAnchors({0, 1}, {1, 1});
    srt->SetPivot({0.5f, 1});
    srt->SetSizeDelta({-48, 90});
    // Directly under the 140 high title. At 90 high the status line ends at 230, and the scroll
    // view starts at 240; a change to one of these heights needs the others adjusted.
    srt->SetAnchoredPosition({0, -140});
    _txtStatus = ObjectRef<engine::Text>(status);

    // The controls.
    engine::ScrollRect* sv = UIFactory::CreateScrollView("ScrollView", panel, {0, 0}, {0, 0});
    sv->Owner()->GetComponent<RectTransform>()->Stretch(12, 12, 12, 240);
    // Only the Cheat reference is given; the cursor members keep their defaults, and content must
    // be set before the first row is made.
    CheatBuilder b{*this};
    b.content = sv->Content()->Owner();
    // Rows stack from the top; a hidden group takes no room.
    auto* stack = b.content->AddComponent<engine::VerticalLayoutGroup>();
    // The same gap as the builder's own y steps, but this group is what moves the rows up when a
    // hidden group gives its room back.
    stack->m_fSpacing = kRowGap;
    stack->m_padding = {12, 12, kRowGap, 20};
    stack->m_bChildControlWidth = true;
    stack->m_bChildForceExpandWidth = true;
    // Lets the content grow with its rows, so the scroll view can reach the last one and follows
    // when a group is shown or hidden.
    b.content->AddComponent<engine::ContentSizeFitter>()->m_bVerticalFit = true;

    b.Header("CoinsHeader", "金币 Coins");
    // Row and handler names count from 0 while the label shows the planet's number: Coin0 is
    // planet 1. The talent rows below follow the same pattern.
    b.Row("Coin0", "星球 1 planet 1");
    _inputCoin0 = b.Field("InputCoin0", "coins");
    b.Btn("BtnSetCoin0", "Set", &Cheat::OnClick_ModifyCoin_0);
    b.Row("Coin1", "星球 2 planet 2");
    _inputCoin1 = b.Field("InputCoin1", "coins");
    b.Btn("BtnSetCoin1", "Set", &Cheat::OnClick_ModifyCoin_1);
    b.Row("Coin2", "星球 3 planet 3");
    _inputCoin2 = b.Field("InputCoin2", "coins");
    b.Btn("BtnSetCoin2", "Set", &Cheat::OnClick_ModifyCoin_2);

    b.Header("CashHeader", "现金 Cash");
    b.Row("Cash", "现金 cash");
    _inputGreenCash = b.Field("InputCash", "cash");
    b.Btn("BtnSetCash", "Set", &Cheat::OnClick_ModifyGreenCash, 120);
    b.Btn("BtnIncCash", "+", &Cheat::OnClick_IncGreenCash, 90);
    b.Btn("BtnDecCash", "-", &Cheat::OnClick_DecGreenCash, 90);

    b.Header("PlanetHeader", "星球 · 数量 Planet · amount");
    b.Row("PlanetTrack", "星球 / 赛道·数量");
    _inputPlanetId = b.Field("InputPlanetId", "planet id", 200);
    _inputTrackId = b.Field("InputTrackId", "track id / amount", 300);
    b.Row("PlanetButtons", "");
    // Without a label the row can use its full width. Four buttons of 170 and one of 150 with
    // their gaps end at 870; starting from 260 they would end at 1130.
    b.x = 0;
    b.Btn("BtnIncCoin", "Coin +", &Cheat::OnClick_IncCoin);
    b.Btn("BtnDecCoin", "Coin -", &Cheat::OnClick_DecCoin);
    b.Btn("BtnIncTalent", "Talent +", &Cheat::OnClick_IncSkillPoint);
    b.Btn("BtnDecTalent", "Talent -", &Cheat::OnClick_DecSkillPoint);
    b.Btn("BtnEnterTrack", "Enter", &Cheat::OnClick_EnterDistrict, 150);
    if (engine::InputField* f = _inputPlanetId.Get()) {
        // Shows the planet the controls start with (1 by default) without a change event. The
        // handler is attached on the next line, so it runs for later edits alone.
        f->SetTextWithoutNotify(std::to_string(m_nPlanetId));
        f->eventOnValueChanged.Subscribe([this](const std::string&) { OnInputValueChanged_PlanetId(); }, this);
    }

    b.Header("TalentHeader", "天赋点 Talent points");
    const std::string links[] = {"分支 1 branch 1", "分支 2 branch 2", "分支 3 branch 3"};
    // Three arrays read with the same index: label, member to fill and setter must stay in the
    // same order, or a Set button would work on another branch's field.
    ObjectRef<engine::InputField>* talentFields[] = {&_inputSkillPoint0, &_inputSkillPoint1, &_inputSkillPoint2};
    void (Cheat::*talentSetters[])() = {&Cheat::OnClick_SetSkillPoint0, &Cheat::OnClick_SetSkillPoint1,
                                        &Cheat::OnClick_SetSkillPoint2};
    for (int i = 0; i < 3; ++i) {
        b.Row("Talent" + std::to_string(i), links[i]);
        *talentFields[i] = b.Field("InputTalent" + std::to_string(i), "points");
        b.Btn("BtnSetTalent" + std::to_string(i), "Set", talentSetters[i]);
    }

    b.Header("TrackHeader", "赛道 Track");
    b.Row("TrackLevel", "赛道等级 level");
    // This field takes the track level, whatever its name says.
    _txtUIAnchorIndex = b.Field("InputTrackLevel", "level");
    b.Btn("BtnSetTrackLevel", "Set", &Cheat::OnInputValueChanged_SetTrackLevel);
    if (engine::InputField* f = _txtUIAnchorIndex.Get()) {
        // The level is set by Return or the Set button, never per keystroke
        // (typing 30 must not pass through level 3 and pay its bonus).
        f->eventOnSubmit.Subscribe([this](const std::string&) { OnInputValueChanged_SetTrackLevel(); }, this);
        // Runs while the text is being edited, so changing the level must stay out of this
        // handler.
        f->eventOnValueChanged.Subscribe([this](const std::string&) { OnInputChanged_UIAnchorIndex(); }, this);
    }
    b.Row("Unlock", "解锁 unlock");
    std::vector<std::string> planetLabels, trackLabels;
    const char* planetNames[] = {"青铜", "白银", "黄金"};
    size_t maxTracks = 0;
    for (const auto& [id, cfg] : core::Configures::planet) {
        // The number shown is the planet's position in the configuration, counted from 0, and not
        // its id. The first three get fixed names; a fourth would read "3 - 星球4".
        const size_t i = planetLabels.size();
        planetLabels.push_back(std::to_string(i) + " - " + (i < 3 ? planetNames[i] : "星球" + std::to_string(i + 1)));
        // The one track list serves all planets, so it is as long as the largest of them needs.
        // With planets of 2 and 5 tracks it offers 0 to 4, also while the planet with 2 is chosen.
        maxTracks = std::max(maxTracks, cfg.trackId.size());
    }
    // Without a planet configuration the list still gets three entries, so the dropdown is never
    // empty.
    if (planetLabels.empty()) planetLabels = {"0 - 青铜", "1 - 白银", "2 - 黄金"};
    // Also covers planets that are configured but have no tracks, where the planet list is filled
    // and this count is still 0.
    if (maxTracks == 0) maxTracks = 5;
    for (size_t k = 0; k < maxTracks; ++k) trackLabels.push_back(std::to_string(k) + "赛道");
    _dropPlanetId = b.Drop("DropPlanet", planetLabels, 260);
    _dropDistrictId = b.Drop("DropTrack", trackLabels, 200);
    b.Btn("BtnUnlock", "Unlock", &Cheat::OnClick_UnlockDistrict, 150);
    b.Row("Vehicles", "车辆 vehicles");
    b.Btn("BtnClearAutos", "Clear all", &Cheat::OnClickButton_ClearAllAutos, 180, kDangerColor);
    b.Btn("BtnDoDrop", "Drop box (D)", &Cheat::OnClickButton_DoDrop, 230);
    b.Row("NoDrop", "");
    b.x = 0;
    _toggleDoNotDropBox = b.Check("ToggleNoDrop", "不掉箱子 no timed drops", &Cheat::OnDropValueChanged_DoNotDrop, 500);
    b.Row("Lots", "停车位 lots");
    // The hint is plain text that matches MAX_LOTS (14); it does not follow if that constant
    // changes.
    _inputLotNum = b.Field("InputLots", "0-14", 160);
    b.Btn("BtnLots", "Lay out", &Cheat::OnClickButton_ReArrangeLots, 150);
    _inputStartArrowNum = b.Field("InputArrows", "arrows", 160);
    b.Btn("BtnArrows", "Arrows", &Cheat::OnClickButton_ReArrangeStartBelt, 150);

    b.Header("FeaturesHeader", "功能 Features");
    b.Row("Ufo", "UFO");
    b.Btn("BtnUfoCome", "Come", &Cheat::OnClickButton_BeginUfoWander, 150);
    b.Btn("BtnUfoGo", "Go", &Cheat::OnClickButton_EndUfoWander, 150);
    b.Row("Admin", "管理员 admin");
    b.Btn("BtnTestHire", "Test hire", &Cheat::OnClickButton_TestAdminBuy, 200);
    b.Row("Guide", "引导 spotlight");
    _inputGuideTest = b.Field("InputGuideRadius", "radius", 200);
    // The radius can be applied with this button or with Return in the field; both end in the same
    // handler.
    b.Btn("BtnGuideRadius", "Apply", &Cheat::OnInputValueChanged_GuideTest, 150);
    if (engine::InputField* f = _inputGuideTest.Get())
        f->eventOnSubmit.Subscribe([this](const std::string&) { OnInputValueChanged_GuideTest(); }, this);
    b.Row("BigMap", "大地图 big map");
    b.Btn("BtnBigMap", "Open", &Cheat::OnClickButton_TestTemp, 150);

    b.Header("SaveHeader", "存档 Save");
    b.Row("Upload", "上传 upload");
    // The button reference and the note beside it are kept because the upload control can be off:
    // its state and the reason have to be changeable after the panel is built.
    _btnUploadSave = ObjectRef<engine::Button>(b.Btn("BtnUpload", "Upload", &Cheat::OnClickButton_UploadSave, 160));
    _txtUploadState = b.Note("UploadState", "", 560, Color(0.85f, 0.85f, 0.85f, 1));
    b.Row("Clear", "清档 clear");
    // This button only leads to the question built further down; the deletion itself hangs on that
    // dialog's Delete button.
    b.Btn("BtnClearData", "Clear save…", &Cheat::OnClickButton_ClearData, 230, kDangerColor);

    b.Header("TestHeader", "测试 Test screens");
    b.Row("Tests1", "");
    b.x = 0;
    b.Btn("BtnAdsTest", "UIAdsTest", &Cheat::OnClickButton_OpenAdsTest, 240);
    b.Btn("BtnOptimizeTest", "OptimizeTest", &Cheat::OnClickButton_OptimizeTest, 260);
    b.Btn("BtnPayTest", "PayTest", &Cheat::OnClickButton_PayTest, 200);
    b.Row("Tests2", "");
    b.x = 0;
    b.Btn("BtnSceneTest", "TestScene", &Cheat::OnClickButton_OpenSceneTest, 240);
    b.Btn("BtnTriggerTest", "PLaneTrigger", &Cheat::OnClickButton_PlaneTriggerTest, 260);
    // The caption and the handler's name differ: this button runs OnClick_UnlockPlanet, while the
    // Unlock button in the track section runs OnClick_UnlockDistrict.
    b.Btn("BtnWaitTest", "5 s log", &Cheat::OnClick_UnlockPlanet, 200);

    b.Header("DebugHeader", "调试 Debug");
    b.Row("DebugToggles", "");
    b.x = 0;
    _toggleShowDebugInfo = b.Check("ToggleDebugInfo", "debug info", &Cheat::OnToggleValueChanged_ShowDebugInfo, 300);
    _toggleShowRecommendDetail =
        b.Check("ToggleRecommend", "推荐 recommend", &Cheat::OnToggleValueChanged_ShowRecommendDetail, 360);
    GameObject* rec = b.Group("GroupRecommendDetail", 300);
    // Starts with the text already stored, so a recommendation written before the panel was built
    // is shown as well.
    engine::Text* recText = UIFactory::CreateText("RecommendDetail", rec, {0, 0}, {0, 0}, m_strRecommendDetail, 26,
                                                  TextAnchor::UpperLeft, Color(0.9f, 0.9f, 0.9f, 1));
    recText->Owner()->GetComponent<RectTransform>()->Stretch(12, 8, 12, 8);
    _txtRecommendDetail = ObjectRef<engine::Text>(recText);
    _groupRecommendDetail = ObjectRef<GameObject>(rec);
    // Matches the toggle above, which starts off. If one of the two starting states changes, the
    // other has to change with it.
    rec->SetActive(false);
    b.Row("Offline", "离线 offline");
    b.Btn("BtnOfflineOpen", "Show", &Cheat::OpenOfflineDetailPannel, 140);
    b.Btn("BtnOfflineClose", "Hide", &Cheat::CloseOfflineDetailPannel, 140);
    GameObject* off = b.Group("SubpanelOfflineDetail", 300);
    // _txtOfflineDetail is the stored string and _txtOfflineDetailLabel the text object that shows
    // it. Changing the string later does not change the label by itself.
    engine::Text* offText = UIFactory::CreateText("OfflineDetail", off, {0, 0}, {0, 0}, _txtOfflineDetail, 26,
                                                  TextAnchor::UpperLeft, Color(0.9f, 0.9f, 0.9f, 1));
    offText->Owner()->GetComponent<RectTransform>()->Stretch(12, 8, 12, 8);
    _txtOfflineDetailLabel = ObjectRef<engine::Text>(offText);
    _subpanelOfflineDetail = ObjectRef<GameObject>(off);
    off->SetActive(false);
    b.Row("Vibrate", "震动 vibrate");
    // The builder has no helper for sliders, so this one is created, placed and stepped past by
    // hand. Its range starts at 1, which is also the default of m_lVibrateAmount.
    engine::Slider* slider = engine::WidgetFactory::CreateSlider("SliderVibrate", b.row, {0, 0}, {400, kRowHeight - 12},
                                                                 1, 100, (float)m_lVibrateAmount, true);
    Place(slider->Owner(), b.x, 400);
    // 400 for the slider plus the usual gap of 10, which puts the note after it at 670.
    b.x += 410;
    _sliderVibrateAmount = ObjectRef<engine::Slider>(slider);
    slider->eventOnValueChanged.Subscribe([this](float) { OnSliderValueChange_VibrateAmount(); }, this);
    _txtVibrateAmount = b.Note("VibrateAmount", "震动强度：" + std::to_string(m_lVibrateAmount), 300);
    b.Row("Nudge", "界面 layout");
    b.Btn("BtnUp", "Height +1", &Cheat::OnClick_Up, 180);
    b.Btn("BtnRight", "Nudge →", &Cheat::OnClick_Right, 180);
    // The note is a child of its row and not of the scroll content, so the layout group, which
    // arranges the rows, does not put it back after a nudge.
    _txtDebugInfo = b.Note("DebugInfo", "", 300);
    b.Row("Items", "");
    b.x = 0;
    _toggleSubPanelChangeItem = b.Check("ToggleItems", "物品 items", &Cheat::OnToggleValueChanged_SubPanelChangeItem, 300);
    GameObject* items = b.Group("SubPanelChangeItem", kRowHeight + 10);
    {
        // Redirects the helpers into the group for three controls at x = 10, 240 and 470, then
        // restores the row so that later calls do not land in a group that may be hidden.
        GameObject* saveRow = b.row;
        b.row = items;
        b.x = 10;
        _inputItemId = b.Field("InputItemId", "item id", 220);
        _inputItemNum = b.Field("InputItemNum", "count", 220);
        b.Btn("BtnChangeItem", "Read", &Cheat::OnClickButton_ChangeItem, 150);
        b.row = saveRow;
    }
    _goSubPanelChangeItem = ObjectRef<GameObject>(items);
    items->SetActive(false);

    // The nudge control moves the panel's own debug text.
    if (engine::Text* dbg = _txtDebugInfo.Get()) m_goNudgeTarget = ObjectRef<GameObject>(dbg->Owner());

    // Clearing the save asks first.
    GameObject* confirm = UIFactory::CreateRect("ClearDataConfirm", panel);
    confirm->GetComponent<RectTransform>()->Stretch();
    // Unlike the group backs this image keeps taking taps, so the controls behind it cannot be
    // used while the question is open.
    engine::Image* dim = UIFactory::CreateImage("Dim", confirm, {0, 0}, {0, 0}, Color(0, 0, 0, 0.7f));
    dim->Owner()->GetComponent<RectTransform>()->Stretch();
    engine::Image* box = UIFactory::CreateImage("Box", confirm, {0, 0}, {860, 460}, Color::FromRgb(0x232B3D));
    UIFactory::CreateText("Question", box->Owner(), {0, 70}, {780, 260},
                          "删除存档？Delete the save and its backup (vy.d0, vy.d1) and quit? The progress of this run "
                          "is not saved again.",
                          34, TextAnchor::MiddleCenter);
    engine::Button* yes = UIFactory::CreateButton("BtnYes", box->Owner(), {-200, -150}, {300, 110}, kDangerColor, "Delete", 40);
    yes->eventOnClick.Subscribe([this] { OnClickButton_ClearDataConfirmed(); }, this);
    engine::Button* no = UIFactory::CreateButton("BtnNo", box->Owner(), {200, -150}, {300, 110}, kButtonColor, "Keep", 40);
    no->eventOnClick.Subscribe([this] { OnClickButton_ClearDataCancelled(); }, this);
    _goClearDataConfirm = ObjectRef<GameObject>(confirm);
    confirm->SetActive(false);

    // Hidden last, once every part exists; from here on OnClick_Open is the way to show it.
    panel->SetActive(false);
}

// Builds the invisible tap area and the container it reveals, on a canvas of their own below the
// panel. It needs the field's Main to exist already: without it nothing is created and both member
// references stay empty.
void Cheat::BuildHiddenButton() {
    field::Main* main = field::Main::GetInstance();
    if (!main) return;
    GameObject* canvas = UIFactory::CreateCanvas("UI_CheatHidden", kHiddenSortingOrder);
    // An invisible square in the field's upper left corner, under the top bar.
    engine::Image* hot = UIFactory::CreateImage("BtnShowMeTheCheat", canvas, {0, 0}, {110, 110}, Color(1, 1, 1, 0));
    auto* hrt = hot->Owner()->GetComponent<RectTransform>();
    hrt->SetAnchors({0, 1}, {0, 1});
    hrt->SetPivot({0, 1});
    // Measured from the top left corner: the square covers 180 to 290 below the top edge, and the
    // container starts just under it at 300.
    hrt->SetAnchoredPosition({0, -180});
    auto* hidden = hot->Owner()->AddComponent<engine::Button>();
    hidden->eventOnClick.Subscribe([] {
        // Main is looked up at each tap instead of captured, so a tap after it has gone does
        // nothing. The tap is only passed on; what it leads to is decided there.
        if (field::Main* m = field::Main::GetInstance()) m->OnClickButton_ShowMeTheCheat();
    }, this);
    m_goHiddenButton = ObjectRef<GameObject>(hot->Owner());

    GameObject* box = UIFactory::CreateRect("DebugButtons", canvas, {0, 0}, {260, 110});
    auto* brt = box->GetComponent<RectTransform>();
    brt->SetAnchors({0, 1}, {0, 1});
    brt->SetPivot({0, 1});
    brt->SetAnchoredPosition({0, -300});
    engine::Button* open = UIFactory::CreateButton("BtnOpenCheat", box, {0, 0}, {250, 100}, kButtonColor, "面板 Panel", 34);
    // Insets of 5 above and below and 10 on the right leave 250 by 100 of the 260 by 110
    // container, the same size as passed to the factory above.
    open->Owner()->GetComponent<RectTransform>()->Stretch(0, 5, 10, 5);
    open->eventOnClick.Subscribe([this] { OnClick_Open(); }, this);
    box->SetActive(false);
    m_goDebugButtons = ObjectRef<GameObject>(box);
    // Main gets a reference to the same container that this class keeps, so the field can show it
    // while DebugButtonsShowing can still ask about it. It starts hidden.
    main->_containerDebugButtons = ObjectRef<GameObject>(box);
}

}  // namespace devtools

#endif  // LOOPLINE_DEV_TOOLS

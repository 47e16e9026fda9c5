/*
 * Builds and runs the talent tree window: three columns of leaf buttons in a scrolled and zoomed
 * area, a counter of talent points over each column, and an upgrade panel along the bottom.
 * ScienceTree holds the levels and points, and the code here keeps raw pointers to its leaves and
 * redraws from them. Opening the window binds leaves to buttons and then refreshes, an order that
 * matters because the refresh walks the lists the binding fills. A tap goes from the leaf button
 * through the window to the panel, whose button asks the tree for the upgrade. The tree's change
 * event then redraws window and panel, and a money event refreshes counters, leaves and panel.
 */
#include "progression/UIScienceTreeMain.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/services/AudioManager.h"
#include "core/config/Configures.h"
#include "core/config/TextFormat.h"
#include "core/seams/ShopSeam.h"
#include "core/services/IdDefine.h"
#include "core/services/ResourceManager.h"
#include "core/ui/UIHud.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "progression/ScienceTree.h"
#include "progression/UIKit.h"

namespace progression {

using namespace uikit;

namespace {

// Sizes the column tables below. Code counts columns from 0 in arrays but from 1 as link numbers,
// so array index 0 is link 1.
constexpr int kLinks = 3;
// Places built for each link. A link with fewer leaves hides the rest, and leaves beyond the tenth
// get no button.
constexpr int kLeavesPerLink = 10;
constexpr float kContentWidth = 1080, kContentHeight = 2400;
// With ten leaves the highest centre lies 170 + 9 * 215 = 2105 above the bottom of the content,
// which leaves 295 of the 2400 above it. Change the step, the leaf count and the content height
// together.
constexpr float kLeafSize = 150, kLeafStep = 215, kFirstLeafFromBottom = 170;
// Column centres measured from the middle. The point counters in the top bar use the same values,
// so they line up with the columns at scale 1.
constexpr float kLinkX[kLinks] = {-340, 0, 340};
constexpr float kTopHeight = 300, kBottomHeight = 440;
// The tree fills the window below its top group; the upgrade panel lies over
// its lower part only while a leaf is chosen.
constexpr float kScrollHeight = 1920 - kTopHeight;

const Color kLinkColour[kLinks] = {Color::FromRgb(0xB77BE8), Color::FromRgb(0x5CC8F5), Color::FromRgb(0xF57BA8)};

// May be null, so callers check it before use.
ScienceTree* Tree() { return ScienceTree::GetInstance(); }

// Local y of leaf j of a link in the content (pivot at the content's top).
float LeafY(int j) { return -kContentHeight + kFirstLeafFromBottom + j * kLeafStep; }

// A number written without trailing zeros ("5", "2.5", "1.25").
std::string General(double v) {
    // Two decimals always put a point in the text, so stripping zeros stops there and whole
    // numbers keep theirs: 100 becomes "100.00", then "100.", then "100".
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative value such as -0.001 is printed as "-0.00" and stripped to "-0", which is
    // shown as plain 0.
    return s == "-0" ? "0" : s;
}

}  // namespace

// ============================================================ leaf button

void UIScienceLeaf::Start() {
    // The flag keeps a second call from subscribing again, which would make one tap count twice.
    if (m_bBound) return;
    m_bBound = true;
    if (engine::Button* b = _btn.Get()) b->eventOnClick.Subscribe([this] { OnClickMe(); }, this);
}

// The leaf knows nothing of the panel. It hands itself to the window, which moves the selection
// outline and fills the panel.
void UIScienceLeaf::OnClickMe() {
    if (UIScienceTreeMain* w = UIScienceTreeMain::GetInstance()) w->ProcessLeaf(this);
}

engine::SpritePtr UIScienceLeaf::GetAvatar() const {
    engine::Image* img = _imgMain.Get();
    return img ? img->GetSprite() : nullptr;
}

void UIScienceLeaf::SetAvatar(engine::SpritePtr spr) { SetSprite(_imgMain, std::move(spr)); }

// Gives 0 for a place without a leaf. Link numbers start at 1, so SetThisLeafCurCanUpgrade turns
// such a place away in its range check.
int UIScienceLeaf::GetLinkIndex() const { return m_Leaf ? m_Leaf->GetLinkIndex() : 0; }

// Tints the picture instead of swapping it. Without a window there is no locked colour to take, so
// the picture stays white.
void UIScienceLeaf::SetLocked(bool bLocked) {
    UIScienceTreeMain* w = UIScienceTreeMain::GetInstance();
    if (engine::Image* img = _imgMain.Get()) img->m_color = bLocked && w ? w->m_colorLeafLocked : Color::White();
}

// Redraws one button from its leaf. It needs the window for the locked colour and the outline, and
// a place with no leaf is left as it is.
void UIScienceLeaf::UpdateInfo() {
    UIScienceTreeMain* w = UIScienceTreeMain::GetInstance();
    if (!w) {
        engine::Log::Error("error: GetScienceTreeMain() == null");
        return;
    }
    if (!m_Leaf) return;
    SetLocked(m_Leaf->IsLocked());
    int level = m_Leaf->GetLevel();
    SetText(_txtLevel, level > 0 ? std::to_string(level) + "/" + std::to_string(ScienceTree::GetMaxLevel(m_Leaf->GetId())) : "");
    // The label's parent is the badge plate, so at level 0 the plate goes away along with the
    // text.
    if (engine::Text* t = _txtLevel.Get()) t->gameObject()->Parent()->SetActive(level > 0);
    // The link has one outline, and each leaf that passes this test takes it over. The window
    // refreshes leaves in list order, so the last one passing keeps it: with leaves 1 to 3
    // unlocked and the rest locked, it ends on leaf 4.
    if (!m_Leaf->IsPrevLeafLocked()) w->SetThisLeafCurCanUpgrade(this);
}

// ============================================================ upgrade panel

std::string UIScienceTreeUpgradePanel::DisplayNumber(const ScienceLeaf& leaf, int nLevel) {
    float v = leaf.GetValueByLevel(nLevel);
    // The start belt's leaf adds places, not a share: it shows how many.
    if (leaf.GetFuncType() == core::SkillPointType::AutomobileAdd) return v > 0 ? "2" : "0";
    // Values are stored as shares and shown as percentages, so 0.025 becomes "2.5". The percent
    // sign is left to the caller.
    return General((double)v * 100.0);
}

void UIScienceTreeUpgradePanel::Start() {
    UIBase::Start();
    if (auto* mgr = core::UIManager::GetInstance())
        m_uiScienceTreeMain = mgr->GetUI<UIScienceTreeMain>(core::eUIId::science_tree_main);
    // Guards against double subscription. The panel is the owner of the tree subscription, which
    // is how OnDestroy finds and removes it.
    if (!m_bSubscribed) {
        m_bSubscribed = true;
        if (ScienceTree* t = Tree()) t->eventOnTreeInfoChanged.Subscribe([this] { UpdateInfo(); }, this);
        if (engine::Button* b = _btnUpgrade.Get()) b->eventOnClick.Subscribe([this] { Upgrade(); }, this);
    }
}

void UIScienceTreeUpgradePanel::OnDestroy() {
    // The callback holds a bare pointer to this panel, so it has to go before the panel does, or
    // the tree's next change would call into a dead object.
    if (ScienceTree* t = Tree()) t->eventOnTreeInfoChanged.UnsubscribeOwner(this);
}

// The panel's backdrop along the bottom shows with the panel, so no empty
// panel stands over the tree while no leaf is chosen.
static void ShowPanelBackdrop(engine::GameObject* panel, bool on) {
    // Relies on the layout made in BuildTemplate, where the panel and an image named "Back" share
    // one parent. Rename or move either and the backdrop no longer follows the panel.
    engine::GameObject* group = panel ? panel->Parent() : nullptr;
    if (engine::GameObject* back = group ? group->Find("Back") : nullptr)
        if (back->ActiveSelf() != on) back->SetActive(on);
}

void UIScienceTreeUpgradePanel::Show(ScienceLeaf* leaf) {
    ShowPanelBackdrop(gameObject(), true);
    SetVisible(true, false);
    // Has to be set before UpdateInfo, which reads the leaf from this field.
    m_CurSelectedLeaf = leaf;
    UpdateInfo();
}

void UIScienceTreeUpgradePanel::Hide() {
    // The chosen leaf is kept, so later tree changes still write into the hidden labels.
    SetVisible(false, true);
    ShowPanelBackdrop(gameObject(), false);
}

void UIScienceTreeUpgradePanel::Upgrade() {
    // No label is changed here. The redraw comes through eventOnTreeInfoChanged, so the panel
    // shows what the tree holds and not what the tap asked for.
    if (ScienceTree* t = Tree()) t->TryUpgrade(m_CurSelectedLeaf);
}

// Fills the panel from the chosen leaf. Both the tree's event and the window's refresh call it,
// possibly before any leaf is chosen, and then it returns without touching anything.
void UIScienceTreeUpgradePanel::UpdateInfo() {
    ScienceLeaf* leaf = m_CurSelectedLeaf;
    if (!leaf || !leaf->GetCfg()) return;
    const core::TalentCfg& cfg = *leaf->GetCfg();
    int level = leaf->GetLevel();
    SetText(_txtLevel, leaf->IsLocked() ? core::Configures::GetInfo(10070)
                                        : core::Configures::GetInfo(10004) + ": " + std::to_string(level));
    // The button and the next level line start hidden, and the cases below switch on what they
    // need. An operate type without a case therefore offers no upgrade.
    SetActiveOf(_btnUpgrade, false);
    SetActive(_containerNextLevelInfo, false);
    // The effect now, at the leaf's level (0 while locked), and at the next.
    SetText(_txtCurLevelValue, core::FormatComposite(cfg.desc, {DisplayNumber(*leaf, level)}));
    // The sign is added by hand to the next level line, while the current value goes into the
    // description as a bare number. The leaf that adds places shows a count and gets no sign.
    std::string unit = leaf->GetFuncType() == core::SkillPointType::AutomobileAdd ? "" : "%";
    // Worked out for each state, even at the top level where the text is not used, so
    // GetValueByLevel must cope with a level one past the maximum.
    std::string next = core::Configures::GetInfo(10031) + ": " + DisplayNumber(*leaf, level + 1) + unit;
    // The usual button caption, which the can_unlock case replaces. Setting it here on each
    // refresh clears the unlocking caption left by an earlier leaf.
    SetText(_txtOperateType, core::Configures::GetInfo(10024));
    switch (leaf->GetCanOperateType()) {
        case (int)eLeafOperateType::locked:
            SetActive(_containerNextLevelInfo, true);
            SetText(_txtNextLevelValue, next);
            break;
        case (int)eLeafOperateType::can_unlock:
            SetActiveOf(_btnUpgrade, true);
            SetActive(_containerNextLevelInfo, true);
            SetText(_txtNextLevelValue, next);
            SetText(_txtOperateType, core::Configures::GetInfo(10010));
            break;
        case (int)eLeafOperateType::can_upgrade:
            SetActiveOf(_btnUpgrade, true);
            SetActive(_containerNextLevelInfo, true);
            SetText(_txtNextLevelValue, next);
            break;
        case (int)eLeafOperateType::max_level:
            SetActive(_containerNextLevelInfo, true);
            SetText(_txtNextLevelValue, core::Configures::GetInfo(10035));
            break;
    }
    const auto& costs = core::Configures::sys.talentCommon;
    // Prices are keyed by the level the leaf has now, not the one it would reach: going from 3 to
    // 4 uses entry 3, and unlocking uses entry 0. A level with no entry shows 0. Price and icon
    // are children of the button and vanish with it.
    auto it = costs.find(level);
    SetText(_txtPrice, it == costs.end() ? "0" : std::to_string(it->second));
    if (auto* rm = core::ResourceManager::GetInstance()) SetSprite(_imgMoneyIcon, rm->GetSkillPointSprite(leaf->GetLinkIndex()));
    // The panel borrows the picture from the leaf's button in the window. It stays null when no
    // window is found, and then the avatar's picture is cleared.
    engine::SpritePtr avatar;
    if (UIScienceTreeMain* w = m_uiScienceTreeMain.Get() ? m_uiScienceTreeMain.Get() : UIScienceTreeMain::GetInstance())
        avatar = w->GetLeafAvatar(leaf->GetId());
    SetSprite(_imgCurSelectedLeafAvatar, avatar);
}

// ============================================================ zoom

float UIScienceTreeScaleController::GetScale() const {
    // One axis is enough because ZoomBy writes the same scale to all three.
    engine::GameObject* c = _goContent.Get();
    return c ? c->GetTransform().LocalScale().x : 1.0f;
}

// Scales the content by a step while holding still the point under the pointer or between the
// fingers. Wheel, touchpad and pinch all end here, so the limits are kept in one place.
void UIScienceTreeScaleController::ZoomBy(float step, engine::Vec2 screenPoint) {
    engine::GameObject* content = _goContent.Get();
    if (!content || step == 0) return;
    engine::Transform& tr = content->GetTransform();
    engine::Vec3 old = tr.LocalScale();
    engine::Vec3 cand{old.x + step, old.y + step, old.z + step};
    // A step that would land on MIN_SCALE or below is dropped whole and the scale stays as it was,
    // whereas a step past MAX_SCALE is cut to the limit on the next line.
    if (!(cand.x > MIN_SCALE && cand.y > MIN_SCALE)) return;
    float s = std::clamp(cand.x, MIN_SCALE, MAX_SCALE);
    auto* rt = content->GetComponent<engine::RectTransform>();
    engine::Vec2 p{0, 0};
    // The point is taken in the content's own units and has to be read before the scale changes,
    // since the conversion depends on it.
    if (!rt || !rt->ScreenToLocal(screenPoint, p)) return;
    engine::Vec3 lp = tr.LocalPosition();
    // Growing the scale pushes a point away from the pivot by the scale change times its offset,
    // so the content moves back by that much. From scale 1 to 1.2 with the point at x = 100, it
    // would be drawn at 120, and the shift of -20 returns it to 100.
    lp.x += -(s - old.x) * p.x;
    lp.y += -(s - old.y) * p.y;
    lp.z = tr.Position().z;
    tr.SetLocalPosition(lp);
    tr.SetLocalScale({s, s, s});
}

void UIScienceTreeScaleController::Update() {
    UIScienceTreeMain* w = m_window.Get();
    // A hidden window must not react to the wheel or to fingers meant for other windows.
    if (!w || !w->m_bVisible) return;
    engine::ScrollRect* sr = m_scrollRect.Get();
    // The desktop's zoom, at the pointer: a touchpad's pinch, and the wheel
    // turned over the tree.
    if (float z = engine::Input::ZoomDelta(); z != 0) ZoomBy(z, engine::Input::ZoomAnchor());
    if (float wheel = engine::Input::MouseScrollDelta().y; wheel != 0) {
        engine::Vec2 at = engine::Input::MousePosition();
        engine::GameObject* view = _objScrollView.Get();
        auto* rt = view ? view->GetComponent<engine::RectTransform>() : nullptr;
        // The wheel counts only over the scroll view, so turning it over the top bar does nothing.
        // The scroll view's own wheel handling is off, or one notch would both scroll and zoom.
        if (rt && rt->ContainsScreenPoint(at)) ZoomBy(wheel * engine::Input::ZOOM_STEP_PER_NOTCH, at);
    }
    int n = engine::Input::TouchCount();
    if (n == 0) {
        // Dragging comes back only when the last finger is lifted.
        if (sr) {
            sr->m_bHorizontal = true;
            sr->m_bVertical = true;
        }
        return;
    }
    // The scroll flags are left alone here. A plain drag finds them on, while after a pinch they
    // stay off for the remaining finger, so the tree does not jump to follow it.
    if (n == 1) return;
    // With two fingers the scroll view would also drag the content, against the shift made by
    // ZoomBy, so it is switched off and its remaining motion stopped.
    if (sr) {
        sr->m_bHorizontal = false;
        sr->m_bVertical = false;
        sr->StopMovement();
    }
    engine::Touch t1 = engine::Input::GetTouch(0), t2 = engine::Input::GetTouch(1);
    // The frame in which the second finger lands only records the starting positions. Without it
    // the first distance would be compared with that of an earlier pinch and the tree would jump.
    if (t2.m_ePhase == engine::TouchPhase::Began) {
        oldTouch1 = t1;
        oldTouch2 = t2;
        return;
    }
    oldDis = engine::Vec2::Distance(oldTouch1.m_vPosition, oldTouch2.m_vPosition);
    newDis = engine::Vec2::Distance(t1.m_vPosition, t2.m_vPosition);
    // Turns the change in finger distance into a scale step: fingers 200 further apart add 0.1.
    scaler = (newDis - oldDis) / 2000.0f;
    engine::Vec2 mid{(t1.m_vPosition.x + t2.m_vPosition.x) * 0.5f, (t1.m_vPosition.y + t2.m_vPosition.y) * 0.5f};
    ZoomBy(scaler, mid);
    // The baseline moves along each frame, so the steps add up over the pinch instead of the full
    // distance being applied again each time.
    oldTouch1 = t1;
    oldTouch2 = t2;
}

// ============================================================ window

void UIScienceTreeMain::RegisterTemplates() {
    std::string path = core::UIManager::GetUiPrefabNameById(core::eUIId::science_tree_main);
    // May be called repeatedly, since a path that already has a template is skipped.
    if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, &UIScienceTreeMain::BuildTemplate);
}

// Builds the whole window and wires its fields. Titles and other configured texts are left empty
// for Start and UpdateInfo to fill. Object names and the order of children matter, because later
// code looks things up by them.
engine::GameObject* UIScienceTreeMain::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIScienceTreeMain>("UI_ScienceTree_Main", "UIScienceTreeMain", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    engine::Image* back = UIFactory::CreateImage("Backdrop", c, {0, 0}, {1080, 1920}, Color::FromRgb(0x101A30),
                                                 engine::Resources::LoadSprite("Res/TalentLeaf/tree_bg"));
    if (auto* rt = back->gameObject()->GetComponent<engine::RectTransform>()) rt->Stretch();

    // The tree, scrolled and zoomed between the top bar and the upgrade panel.
    engine::GameObject* area = BottomGroup("GroupScrollView", c, 1080, kScrollHeight, 0);
    engine::ScrollRect* sr = UIFactory::CreateScrollView("ScrollView", area, {0, 0}, {1080, kScrollHeight}, true);
    sr->m_bWheel = false;  // the wheel zooms the tree
    if (auto* rt = sr->gameObject()->GetComponent<engine::RectTransform>()) rt->Stretch();
    sr->m_bHorizontal = true;
    // The scroll view's own image is made transparent so the backdrop shows through.
    if (auto* img = sr->gameObject()->GetComponent<engine::Image>()) img->m_color = Color(0, 0, 0, 0);
    w->_scrollrectTree = sr;
    w->_objScrollView = sr->gameObject();
    engine::RectTransform* content = sr->Content();
    // Pinned by its top edge, the reference LeafY measures from.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetSize({kContentWidth, kContentHeight});
    content->SetAnchoredPosition({0, 0});
    w->_goContent = content->Owner();
    engine::GameObject* tree = UIFactory::CreateRect("ContainerTree", content->Owner(), {0, 0},
                                                     {kContentWidth, kContentHeight});
    w->_containerTree = tree;
    // A transparent catcher so a drag anywhere on the tree scrolls it.
    engine::Image* catcher = UIFactory::CreateImage("DragArea", tree, {0, 0}, {kContentWidth, kContentHeight}, Color(0, 0, 0, 0));
    // Created before the links, so the leaves lie over it and still receive their own taps.
    catcher->m_bRaycastTarget = true;
    for (int link = 0; link < kLinks; ++link) {
        float x = kLinkX[link];
        std::vector<engine::ObjectRef<engine::Image>> connectors;
        // Ten leaves need nine connectors. Connector j joins leaf j to leaf j + 1, and
        // UpdateConnectors depends on that numbering.
        for (int j = 0; j + 1 < kLeavesPerLink; ++j) {
            // LeafY counts from the content's top but children are placed from its middle, hence
            // the added half height. For j = 0 the leaves are at -2230 and -2015, the midpoint is
            // -2122.5 and the bar lands at -922.5. The bar is 85 long for a gap of 65, so it
            // reaches 10 under each leaf.
            float y = (LeafY(j) + LeafY(j + 1)) * 0.5f + kContentHeight * 0.5f;
            engine::Image* bar = Picture("Connector" + std::to_string(j), tree, {x, y}, {16, kLeafStep - kLeafSize + 20}, "",
                                         Color(1, 1, 1, 0.25f));
            connectors.emplace_back(bar);
        }
        w->m_aryConnectors.push_back(connectors);
        // As large as the tree and centred on it, so leaves and connectors share coordinates. The
        // leaf buttons are added from the bottom up, the order in which BindLeafButtons hands out
        // leaves.
        engine::GameObject* links = UIFactory::CreateRect("Link" + std::to_string(link + 1), tree, {0, 0},
                                                          {kContentWidth, kContentHeight});
        w->m_aryLink.emplace_back(links);
        for (int j = 0; j < kLeavesPerLink; ++j) {
            engine::Button* b = UIFactory::CreateButton("Leaf" + std::to_string(j + 1), links,
                                                        {x, LeafY(j) + kContentHeight * 0.5f}, {kLeafSize, kLeafSize},
                                                        Color::White(), "", 26);
            if (engine::Text* cap = CaptionOf(b)) cap->gameObject()->SetActive(false);
            auto* leaf = b->gameObject()->AddComponent<UIScienceLeaf>();
            leaf->_btn = b;
            leaf->_imgMain = b->gameObject()->GetComponent<engine::Image>();
            engine::Image* badge = Picture("LevelBadge", b->gameObject(), {0, -82}, {96, 38}, "", Color(0, 0, 0, 0.55f));
            leaf->_txtLevel = Label("Level", badge->gameObject(), {0, 0}, {96, 38}, 26, TextAnchor::MiddleCenter,
                                    Color::FromRgb(0xFFE27A), true);
        }
        // Starts inside the link container and is later moved under a leaf. It has no Button,
        // which is how BindLeafButtons tells it from the leaves.
        engine::Image* outline = Picture("OutlineCanUnlock" + std::to_string(link + 1), links, {x, 0},
                                         {kLeafSize + 44, kLeafSize + 44}, "Res/TalentLeaf/outline_can_unlock");
        w->m_aryOutline_CurCanUnlock.emplace_back(outline);
    }
    engine::Image* selected = Picture("OutlineCurSelected", tree, {0, 0}, {kLeafSize + 56, kLeafSize + 56},
                                      "Res/TalentLeaf/outline_selected");
    selected->gameObject()->SetActive(false);
    w->m_imgOutline_CurSelected = selected;
    auto* zoom = w->gameObject()->AddComponent<UIScienceTreeScaleController>();
    zoom->_objScrollView = sr->gameObject();
    zoom->_goContent = content->Owner();
    zoom->m_scrollRect = sr;
    zoom->m_window = w;

    // Top bar: the title, the close button and each link's talent points.
    engine::GameObject* top = TopGroup("GroupTop", c, kTopHeight);
    w->_objGroupTop = top;
    engine::Image* topBg = UIFactory::CreateImage("Back", top, {0, 0}, {1080, kTopHeight}, Color::FromRgb(0x16263F));
    topBg->m_bRaycastTarget = true;
    w->_txtTitle = Label("Title", top, {0, 70}, {700, 100}, 62, TextAnchor::MiddleCenter, Color::White(), true);
    w->_btnClose = CloseButton(top, {460, 70});
    for (int link = 0; link < kLinks; ++link) {
        engine::GameObject* counter = UIFactory::CreateRect("TalentPoints" + std::to_string(link + 1), top,
                                                            {kLinkX[link], -70}, {320, 100});
        Picture("Plate", counter, {0, 0}, {320, 96}, "", Color(0, 0, 0, 0.35f));
        Picture("Icon", counter, {-110, 0}, {80, 80}, "Res/Common/science_" + std::to_string(link + 1));
        engine::Text* count = Label("Count", counter, {0, 0}, {140, 80}, 44, TextAnchor::MiddleCenter, kLinkColour[link], true);
        w->m_aryTalentPoints.emplace_back(count);
        engine::Button* buy = SkinnedButton("BtnBuySkillPoint", counter, {115, 0}, {80, 80}, Color::FromRgb(0x3DBE4A),
                                            "Res/TalentLeaf/button_plus", 48);
        w->m_aryBuyButtons.emplace_back(buy);
    }

    // The upgrade panel along the bottom.
    engine::GameObject* bottom = BottomGroup("GroupBottom", c, 1080, kBottomHeight);
    w->_objGroupBottom = bottom;
    engine::Image* bottomBg = UIFactory::CreateImage("Back", bottom, {0, 0}, {1080, kBottomHeight}, Color::FromRgb(0x16263F));
    bottomBg->m_bRaycastTarget = true;
    bottomBg->gameObject()->SetActive(false);  // shown with the panel
    auto* panel = BuildWindow<UIScienceTreeUpgradePanel>("SubpanelUpgrade", "UIScienceTreeUpgradePanel", bottom, true);
    if (auto* rt = panel->gameObject()->GetComponent<engine::RectTransform>()) {
        // Makes the panel fill the bottom group instead of keeping a window's usual rect.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->Stretch();
    }
    engine::GameObject* pc = panel->_containerUI.Get();
    panel->_imgCurSelectedLeafAvatar = Picture("LeafAvatar", pc, {-400, 40}, {190, 190});
    engine::GameObject* levelBox = UIFactory::CreateRect("ContainerLevel", pc, {-400, -110}, {240, 60});
    panel->_containerLevel = levelBox;
    panel->_txtLevel = Label("Level", levelBox, {0, 0}, {240, 60}, 38, TextAnchor::MiddleCenter, Color::FromRgb(0xFFE27A), true);
    engine::GameObject* thisLevel = UIFactory::CreateRect("ContainerThisLevelInfo", pc, {70, 110}, {640, 130});
    panel->_containerThisLevelInfo = thisLevel;
    panel->_txtCurLevelValue = Label("CurLevelValue", thisLevel, {0, 0}, {640, 130}, 38, TextAnchor::MiddleLeft);
    engine::GameObject* nextLevel = UIFactory::CreateRect("ContainerNextLevelInfo", pc, {70, 10}, {640, 60});
    panel->_containerNextLevelInfo = nextLevel;
    panel->_txtNextLevelValue = Label("NextLevelValue", nextLevel, {0, 0}, {640, 60}, 34, TextAnchor::MiddleLeft,
                                      Color::FromRgb(0x7CF5A0));
    engine::Button* up = SkinnedButton("BtnUpgrade", pc, {70, -120}, {420, 140}, Color::FromRgb(0x3DBE4A),
                                       "Res/Common/green_button_bg", 44);
    panel->_btnUpgrade = up;
    if (engine::Text* cap = CaptionOf(up)) {
        // The button's own caption doubles as the operation label. It is moved up to leave the
        // lower half to the price and its icon.
        panel->_txtOperateType = cap;
        if (auto* rt = cap->gameObject()->GetComponent<engine::RectTransform>()) {
            rt->SetAnchoredPosition({0, 28});
            rt->SetSize({400, 60});
        }
    }
    panel->_imgMoneyIcon = Picture("MoneyIcon", up->gameObject(), {-40, -30}, {56, 56});
    panel->_txtPrice = Label("Price", up->gameObject(), {62, -30}, {140, 56}, 40, TextAnchor::MiddleLeft, Color::White(), true);
    // Shown once a leaf is tapped.
    panel->m_bVisible = false;
    // The visible flag and the container's active state are set together, so the panel starts out
    // consistently hidden until Show.
    if (engine::GameObject* pcg = panel->_containerUI.Get()) pcg->SetActive(false);
    w->_subpanelUpgrade = panel;
    return w->gameObject();
}

void UIScienceTreeMain::Awake() {
    s_Instance = this;
}

void UIScienceTreeMain::OnDestroy() {
    // Cleared only if it still points here, so a window that has since taken the place stays
    // registered.
    if (s_Instance == this) s_Instance = nullptr;
    if (ScienceTree* t = Tree()) t->eventOnTreeInfoChanged.UnsubscribeOwner(this);
    if (auto* mgr = core::UIManager::GetInstance()) mgr->eventOnMOneyChanged.UnsubscribeOwner(this);
    // Update will not run again for this window, so multi-touch has to be switched off here if the
    // tree was still open.
    if (m_bShowingScienceTree) engine::Input::SetMultiTouchEnabled(false);
}

void UIScienceTreeMain::Start() {
    UIBase::Start();
    // Moves the top and bottom groups back to their edges, which stretching the built window
    // shifts.
    PlaceEdgeGroups(_containerUI.Get());
    if (!m_bSubscribed) {
        m_bSubscribed = true;
        if (ScienceTree* t = Tree()) t->eventOnTreeInfoChanged.Subscribe([this] { UpateInfo(); }, this);
        // Talent points bought (the "+" buttons lead to the shop) or granted
        // anywhere show in the counters at once, and the leaves they now pay for.
        if (auto* mgr = core::UIManager::GetInstance())
            mgr->eventOnMOneyChanged.Subscribe(
                [this](double value, int type, int link) {
                    // The event carries other kinds of money too, and only talent points concern
                    // this window.
                    if (type == (int)core::eCostType::talent_point) ShowTalentPoints(link, value);
                },
                this);
        if (engine::Button* b = _btnClose.Get()) b->eventOnClick.Subscribe([this] { CloseScienceTreeMain(); }, this);
        for (const auto& ref : m_aryBuyButtons)
            if (engine::Button* b = ref.Get()) {
                b->eventOnClick.Subscribe([this] { OpenShopScienceMain(); }, this);
                core::AudioManager::BindClickSound(b, core::AudioManager::eSe_New::ShangChengAnNiu);
            }
    }
    SetText(_txtTitle, core::Configures::GetInfo(10063));
    for (const auto& ref : m_aryBuyButtons)
        if (engine::Text* cap = CaptionOf(ref.Get())) cap->SetText("+");
}

void UIScienceTreeMain::Update() {
    // Multi-touch is on exactly while the tree is shown on top of the windows.
    if (!m_bShowingScienceTree) return;
    bool onTop = m_bVisible && IsLastSibling();
    // Writes the setting only when it differs. When another window comes in front multi-touch goes
    // off, and it returns when that window leaves.
    if (engine::Input::MultiTouchEnabled() != onTop) engine::Input::SetMultiTouchEnabled(onTop);
}

void UIScienceTreeMain::OpenScienceTreeMain() {
    m_bShowingScienceTree = true;
    SetVisible(true, false);
    SetAsLastSibling();
    // Must come before UpateInfo, which on a first opening would otherwise find no leaves to draw.
    BindLeafButtons();
    UpateInfo();
    // A first opening shows the roots of the tree.
    if (!m_bLocated)
        if (engine::ScrollRect* sr = _scrollrectTree.Get()) {
            // The scroll position is a fraction of the content's size, so the layout has to be up
            // to date before it is set.
            if (engine::GameObject* c = _goContent.Get())
                if (auto* rt = c->GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
            // Vertical 0 is the bottom of the content, where the first leaves are. Closing clears
            // the flag, so each reopening starts there, while a second call on an open window
            // keeps the player's position.
            sr->SetNormalizedPosition({0.5f, 0.0f});
            m_bLocated = true;
        }
    engine::Input::SetMultiTouchEnabled(true);
}

void UIScienceTreeMain::CloseScienceTreeMain() {
    // Cleared first, since Update would otherwise manage multi-touch for a closed tree.
    m_bShowingScienceTree = false;
    SetVisible(false, true);
    m_bLocated = false;
    engine::Input::SetMultiTouchEnabled(false);
}

void UIScienceTreeMain::OpenShopScienceMain() {
    // The shop at its talent points (a shop still to come says so).
    core::HudButtons::OpenShop(core::ShopSeam::GROUP_SKILL, false);
    // The tree still counts as open, so Update turns multi-touch on again once this window is the
    // front one.
    engine::Input::SetMultiTouchEnabled(false);
}

// Pairs the buttons of each link, in child order, with the tree's leaves in list order. With seven
// leaves, places 1 to 7 are bound and 8 to 10 hidden. The pointers are borrowed from the tree,
// which owns the leaves, so they hold only as long as it keeps them.
void UIScienceTreeMain::BindLeafButtons() {
    ScienceTree* tree = Tree();
    if (!tree) return;
    m_dicAllUILeafsById.clear();
    for (int i = 0; i < (int)m_aryLink.size(); ++i) {
        int link = i + 1;
        // Stays null when the tree has no link of this number, and then all places of the column
        // are hidden.
        const ScienceTree::LeafList* leaves = nullptr;
        for (const auto& [n, list] : tree->GetLeafLinks())
            if (n == link) leaves = &list;
        std::vector<engine::ObjectRef<UIScienceLeaf>> buttons;
        engine::GameObject* container = m_aryLink[i].Get();
        if (!container) continue;
        // Counts buttons, while k counts children. The two part when the outline is still among
        // the children, so j is the one that picks the leaf.
        int j = 0;
        for (int k = 0; k < container->ChildCount(); ++k) {
            engine::GameObject* child = container->Child(k);
            if (!child->GetComponent<engine::Button>()) continue;  // the outline image
            auto* ui = child->GetComponent<UIScienceLeaf>();
            if (!ui) ui = child->AddComponent<UIScienceLeaf>();
            if (leaves && j < (int)leaves->size()) {
                ScienceLeaf* leaf = (*leaves)[j].get();
                ui->SetAvatar(core::ResourceManager::GetTalentLeafSprite(link, j + 1));
                ui->Setleaf(leaf);
                buttons.emplace_back(ui);
                m_dicAllUILeafsById[leaf->GetId()] = ui;
                child->SetActive(true);
            } else {
                ui->Setleaf(nullptr);
                child->SetActive(false);  // no leaf behind this place
            }
            ++j;
        }
        // A leaf's position in this list equals its place in the column, which GetUILeaf and
        // UpdateConnectors rely on.
        m_dicUILeafs[link] = buttons;
    }
}

void UIScienceTreeMain::UpateInfo() {
    ScienceTree* tree = Tree();
    for (auto& [link, buttons] : m_dicUILeafs) {
        for (const auto& ref : buttons)
            if (UIScienceLeaf* b = ref.Get()) b->UpdateInfo();
        int points = tree ? tree->GetSkillPoint(link) : 0;
        if (link - 1 < (int)m_aryTalentPoints.size()) SetText(m_aryTalentPoints[link - 1], std::to_string(points));
        // Tells listeners the points of each link. This window listens as well and runs
        // ShowTalentPoints, so that method must not call UpateInfo, or the two would call each
        // other without end.
        if (auto* mgr = core::UIManager::GetInstance())
            mgr->TriggerEventMoneyChanged((double)points, (int)core::eCostType::talent_point, link);
    }
    UpdateConnectors();
    if (UIScienceTreeUpgradePanel* p = _subpanelUpgrade.Get()) p->UpdateInfo();
}

void UIScienceTreeMain::ShowTalentPoints(int link, double points) {
    if (link < 1 || link > (int)m_aryTalentPoints.size()) return;
    SetText(m_aryTalentPoints[link - 1], std::to_string((long long)points));
    // While hidden only the counter is kept current, because opening the window refreshes the
    // rest. Connectors are left out, as they follow locks and not points.
    if (!m_bVisible) return;
    if (auto it = m_dicUILeafs.find(link); it != m_dicUILeafs.end())
        for (const auto& ref : it->second)
            if (UIScienceLeaf* b = ref.Get()) b->UpdateInfo();
    if (UIScienceTreeUpgradePanel* p = _subpanelUpgrade.Get()) p->UpdateInfo();
}

void UIScienceTreeMain::UpdateConnectors() {
    for (int i = 0; i < (int)m_aryConnectors.size(); ++i) {
        auto it = m_dicUILeafs.find(i + 1);
        for (int j = 0; j < (int)m_aryConnectors[i].size(); ++j) {
            engine::Image* bar = m_aryConnectors[i][j].Get();
            if (!bar) continue;
            // Stays null when no leaf is bound above the bar, which hides it. With seven leaves,
            // bars 0 to 5 show and 6 to 8 do not.
            ScienceLeaf* upper = nullptr;
            if (it != m_dicUILeafs.end() && j + 1 < (int)it->second.size())
                if (UIScienceLeaf* b = it->second[j + 1].Get()) upper = b->Getleaf();
            bar->gameObject()->SetActive(upper != nullptr);
            // The way up is lit once the leaf it leads to can be unlocked.
            bool lit = upper && !upper->IsPrevLeafLocked();
            bar->m_color = lit ? kLinkColour[i] : Color(1, 1, 1, 0.2f);
        }
    }
}

void UIScienceTreeMain::SetThisLeafCurCanUpgrade(UIScienceLeaf* leaf) {
    if (!leaf) return;
    int link = leaf->GetLinkIndex();
    if (link < 1 || link > (int)m_aryOutline_CurCanUnlock.size()) return;
    engine::Image* outline = m_aryOutline_CurCanUnlock[link - 1].Get();
    if (!outline) return;
    core::UIManager::SetParent(&outline->gameObject()->GetTransform(), &leaf->gameObject()->GetTransform());
    // As first child the outline is drawn beneath the level badge.
    outline->gameObject()->SetAsFirstSibling();
}

// Handles a tap on a leaf, locked ones included, since the panel has a state for them. Places
// without a leaf are ignored.
void UIScienceTreeMain::ProcessLeaf(UIScienceLeaf* leaf) {
    if (!leaf || !leaf->Getleaf()) return;
    m_CurSelectedLeaf = leaf->Getleaf();
    if (engine::Image* sel = m_imgOutline_CurSelected.Get()) {
        sel->gameObject()->SetActive(true);
        core::UIManager::SetParent(&sel->gameObject()->GetTransform(), &leaf->gameObject()->GetTransform());
        sel->gameObject()->SetAsFirstSibling();
    }
    if (UIScienceTreeUpgradePanel* p = _subpanelUpgrade.Get()) p->Show(m_CurSelectedLeaf);
}

// Finds a picture by leaf id among the buttons bound last. An id without a button is logged and
// gives null.
engine::SpritePtr UIScienceTreeMain::GetLeafAvatar(int nId) const {
    auto it = m_dicAllUILeafsById.find(nId);
    UIScienceLeaf* b = it == m_dicAllUILeafsById.end() ? nullptr : it->second.Get();
    if (!b) {
        engine::Log::Error("error: GetLeafAvatar");
        return nullptr;
    }
    return b->GetAvatar();
}

// The link number counts from 1 and the leaf index from 0, so (1, 0) is the lowest leaf of the
// first column. Anything out of range gives null.
UIScienceLeaf* UIScienceTreeMain::GetUILeaf(int nLinkIndex, int nLeafIndex) const {
    auto it = m_dicUILeafs.find(nLinkIndex);
    if (it == m_dicUILeafs.end() || nLeafIndex < 0 || nLeafIndex >= (int)it->second.size()) return nullptr;
    return it->second[nLeafIndex].Get();
}

// Counts from 0, unlike the link numbers: n = 0 is the button of link 1.
engine::Button* UIScienceTreeMain::GetBuyButton(int n) const {
    if (n < 0 || n >= (int)m_aryBuyButtons.size()) return nullptr;
    return m_aryBuyButtons[n].Get();
}

void UIScienceTreeMain::LocateScrollViewPosition(float fX, float fY) {
    if (m_bLocated) return;
    engine::ScrollRect* sr = _scrollrectTree.Get();
    if (!sr) return;
    engine::Vec2 n = sr->NormalizedPosition();
    // Compares in whole hundredths and lets a difference of up to 4 pass: a wish for 0.54 at 0.50
    // moves nothing, 0.55 does.
    if (std::abs((int)std::lround(n.x * 100) - (int)std::lround(fX * 100)) > 4 ||
        std::abs((int)std::lround(n.y * 100) - (int)std::lround(fY * 100)) > 4) {
        sr->SetNormalizedPosition({fX, fY});
        sr->gameObject()->SetActive(false);
        sr->gameObject()->SetActive(true);
    }
    // Set even when nothing had to move, so the view is placed once and then left to the player
    // until the window is closed.
    m_bLocated = true;
}

// Works because the outlines are moved under the leaf they mark. One still in its starting place
// has a parent without a leaf component and gives null.
UIScienceLeaf* UIScienceTreeMain::OutlineOwner(const engine::Image* outline) const {
    if (!outline) return nullptr;
    engine::GameObject* parent = outline->gameObject()->Parent();
    return parent ? parent->GetComponent<UIScienceLeaf>() : nullptr;
}

}  // namespace progression

// Pointer routing: the top-most element gets the pointer, overlays block,
// exit / up / click semantics, drags in scroll views, the UI hit test.
#include "UiTestBase.h"
#include "engine/Resources.h"

using namespace engine;

namespace {

struct Recorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
                  public IPointerExitHandler, public IPointerEnterHandler {
    std::vector<std::string>* m_pLog = nullptr;
    void Put(const char* what) { m_pLog->push_back(Owner()->Name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Put("down"); }
    void OnPointerUp(PointerEventData&) override { Put("up"); }
    void OnPointerClick(PointerEventData&) override { Put("click"); }
    void OnPointerExit(PointerEventData&) override { Put("exit"); }
    void OnPointerEnter(PointerEventData&) override { Put("enter"); }
};

class UiRouting : public UiTest {
protected:
    GameObject* m_pCanvas = nullptr;
    std::vector<std::string> m_lstLog;
    void SetUp() override {
        UiTest::SetUp();
        m_pCanvas = UIFactory::CreateCanvas("Canvas");
    }
    Recorder* Panel(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size) {
        Image* img = UIFactory::CreateImage(name, parent, {centre.x - 540, centre.y - 960}, size, Color::White());
        auto* r = img->Owner()->AddComponent<Recorder>();
        r->m_pLog = &m_lstLog;
        return r;
    }
    std::vector<std::string> Events(const std::string& prefix) const {
        std::vector<std::string> out;
        for (auto& e : m_lstLog)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
};

TEST_F(UiRouting, TopMostSiblingTakesThePressAndClick) {
    Panel("Back", m_pCanvas, {540, 960}, {400, 400});
    Panel("Front", m_pCanvas, {600, 960}, {200, 200});
    Tap({600, 960});
    EXPECT_EQ(Events("Front:"), (std::vector<std::string>{"Front:enter", "Front:down", "Front:up", "Front:click"}));
    EXPECT_TRUE(Events("Back:down").empty());
    m_lstLog.clear();
    Tap({400, 960});  // outside the front panel, inside the back one
    EXPECT_EQ(Events("Back:click").size(), 1u);
    EXPECT_TRUE(Events("Front:click").empty());
}

TEST_F(UiRouting, LaterCanvasAndHigherSortingOrderDrawOnTop) {
    GameObject* high = UIFactory::CreateCanvas("High", 5);
    Panel("OnHigh", high, {540, 960}, {200, 200});
    Panel("OnLow", m_pCanvas, {540, 960}, {200, 200});  // created later, lower order
    Tap({540, 960});
    EXPECT_EQ(Events("OnHigh:click").size(), 1u);
    EXPECT_TRUE(Events("OnLow:").empty());
}

TEST_F(UiRouting, OverlayBlocksUntilItsGroupStopsBlocking) {
    auto* button = UIFactory::CreateButton("Btn", m_pCanvas, {0, 0}, {300, 120}, Color::White(), "Go");
    int clicks = 0;
    button->eventOnClick.Subscribe([&] { ++clicks; });
    Image* overlay = UIFactory::CreateImage("Overlay", m_pCanvas, {0, 0}, {1080, 1920}, Color{0, 0, 0, 0.5f});
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::RaycastAll({540, 960}).front().m_pObject, overlay->Owner());

    auto* group = overlay->Owner()->AddComponent<CanvasGroup>();
    group->m_bBlocksRaycasts = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);

    // Not a raycast target at all: same as not blocking.
    group->m_bBlocksRaycasts = true;
    overlay->m_bRaycastTarget = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);
    // A hidden overlay neither draws nor blocks.
    overlay->m_bRaycastTarget = true;
    overlay->Owner()->SetActive(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 3);
}

TEST_F(UiRouting, LeavingWhilePressedExitsAndReleaseGivesUpWithoutClick) {
    Panel("A", m_pCanvas, {300, 960}, {200, 200});
    Panel("B", m_pCanvas, {800, 960}, {200, 200});
    Press({300, 960});
    MoveTo({800, 960});
    Release({800, 960});
    EXPECT_EQ(Events("A:"), (std::vector<std::string>{"A:enter", "A:down", "A:exit", "A:up"}));
    EXPECT_EQ(Events("B:"), (std::vector<std::string>{"B:enter"}));  // the release started elsewhere
    m_lstLog.clear();
    // Leaving and coming back before the release still clicks.
    Press({300, 960});
    MoveTo({500, 960});
    MoveTo({300, 960});
    Release({300, 960});
    EXPECT_EQ(Events("A:click").size(), 1u);
}

TEST_F(UiRouting, ButtonStatesAndInteractable) {
    auto* b = UIFactory::CreateButton("Btn", m_pCanvas, {0, 0}, {300, 120}, Color::White(), "Go");
    int clicks = 0;
    b->eventOnClick.Subscribe([&] { ++clicks; });
    Press({540, 960});
    EXPECT_EQ(b->State(), SelectionState::Pressed);
    EXPECT_EQ(b->CurrentTint(), b->m_pressedColor);
    Release({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(b->State(), SelectionState::Pressed);

    b->SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->State(), SelectionState::Disabled);
    b->SetInteractable(true);
    m_pCanvas->AddComponent<CanvasGroup>()->m_bInteractable = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    // A non-interactable control still catches the pointer: it is over the UI.
    EXPECT_TRUE(EventSystem::IsPointerOverUI({540, 960}));
}

// A tap's sound goes to the one click-sound player after the control has
// acted, with the control's clip; a refused tap sounds nothing; a clone keeps
// the clip.
TEST_F(UiRouting, ClickSoundPlaysAfterTheControlActed) {
    std::vector<std::string> heard;
    Selectable::SetClickSoundPlayer([&](const Selectable& c) { heard.push_back(c.Owner()->Name() + ":" + c.m_strClickSound); });
    auto* b = UIFactory::CreateButton("Btn", m_pCanvas, {0, -300}, {300, 120}, Color::White(), "Go");
    b->m_strClickSound = "shop";
    b->eventOnClick.Subscribe([&] { heard.push_back("acted"); });
    Tap({540, 660});
    b->Click();
    EXPECT_EQ(heard, (std::vector<std::string>{"acted", "Btn:shop", "acted", "Btn:shop"}));
    heard.clear();
    b->SetInteractable(false);
    Tap({540, 660});
    b->Click();
    EXPECT_TRUE(heard.empty());
    b->SetInteractable(true);

    GameObject* copy = b->Owner()->Clone(m_pCanvas);
    copy->GetComponent<RectTransform>()->SetAnchoredPosition({0, 300});
    copy->SetName("Copy");
    Frames();
    auto* t = UIFactory::CreateImage("Switch", m_pCanvas, {0, 0}, {200, 100}, Color::White())->Owner()->AddComponent<Toggle>();
    Tap({540, 1260});
    Tap({540, 960});
    EXPECT_EQ(heard, (std::vector<std::string>{"Copy:shop", "Switch:"}));
    EXPECT_TRUE(t->IsOn());
    Selectable::SetClickSoundPlayer(nullptr);
}

TEST_F(UiRouting, HitTestListsEveryElementWithTagsTopMostFirst) {
    Image* bin = UIFactory::CreateImage("Bin", m_pCanvas, {0, 0}, {300, 300}, Color::White());
    bin->Owner()->SetTag("Recycle");
    Image* icon = UIFactory::CreateImage("Icon", bin->Owner(), {0, 0}, {100, 100}, Color::White());
    auto hits = EventSystem::RaycastAll({540, 960});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].m_pObject, icon->Owner());
    EXPECT_EQ(hits[1].m_pObject, bin->Owner());
    EXPECT_EQ(hits[1].m_strTag, "Recycle");
    EXPECT_EQ(hits[0].m_strTag, "Untagged");
    EXPECT_EQ(EventSystem::RaycastAll({540 + 120, 960}).size(), 1u);
    EXPECT_TRUE(EventSystem::RaycastAll({10, 10}).empty());

    // Over-the-interface follows the polled pointer.
    MoveTo({540, 960});
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    MoveTo({10, 10});
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    // Texts do not catch the pointer by default.
    UIFactory::CreateText("Caption", m_pCanvas, {-400, -800}, {200, 100}, "hello");
    EXPECT_FALSE(EventSystem::IsPointerOverUI({140, 160}));
}

TEST_F(UiRouting, ClippedChildrenOutsideTheViewportDoNotCatch) {
    ScrollRect* sr = UIFactory::CreateScrollView("Scroll", m_pCanvas, {0, 0}, {400, 400});
    Image* row = UIFactory::CreateImage("Row", sr->Content()->Owner(), {0, -600}, {380, 100}, Color::White());
    (void)row;
    // The row sits below the viewport (content top is at the viewport's top).
    auto hits = EventSystem::RaycastAll({540, 960 + 200 - 600});
    for (auto& h : hits) EXPECT_NE(h.m_pObject->Name(), "Row");
}

TEST_F(UiRouting, DraggingAScrollViewMovesContentAndCancelsTheRowClick) {
    ScrollRect* sr = UIFactory::CreateScrollView("Scroll", m_pCanvas, {0, 0}, {400, 400});
    sr->m_bInertia = false;
    auto* vlg = sr->Content()->Owner()->AddComponent<VerticalLayoutGroup>();
    vlg->m_bChildControlWidth = true;
    sr->Content()->Owner()->AddComponent<ContentSizeFitter>();
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        auto* b = UIFactory::CreateButton("Row" + std::to_string(i), sr->Content()->Owner(), {0, 0}, {400, 100}, Color::White(), "r");
        b->eventOnClick.Subscribe([&] { ++clicks; });
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(sr->Content());
    EXPECT_FLOAT_EQ(sr->Content()->Size().y, 1000);
    EXPECT_NEAR(sr->VerticalNormalizedPosition(), 1.0f, 1e-4);  // at the top

    Press({540, 900});
    for (int i = 1; i <= 10; ++i) MoveTo({540, 900.0f + 20 * i});
    Release({540, 1100});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(sr->Content()->AnchoredPosition().y, 200, 1.0);
    float n = sr->VerticalNormalizedPosition();
    EXPECT_NEAR(n, 1.0f - 200.0f / 600.0f, 0.01f);

    // Dragging past the end clamps.
    Press({540, 900});
    for (int i = 1; i <= 20; ++i) MoveTo({540, 900.0f + 60 * i});
    Release({540, 2100});
    Frames(30);
    EXPECT_NEAR(sr->VerticalNormalizedPosition(), 0.0f, 1e-3);
    // A plain tap on a row still clicks.
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiRouting, MaskHoleTakesEveryTouchUnlessSetToPassThrough) {
    auto* b = UIFactory::CreateButton("Target", m_pCanvas, {0, 0}, {200, 200}, Color::White(), "t");
    int clicks = 0;
    b->eventOnClick.Subscribe([&] { ++clicks; });
    Image* mask = UIFactory::CreateImage("Mask", m_pCanvas, {0, 0}, {1920, 1920}, Color{0, 0, 0, 0.6f});
    auto* mat = mask->Owner()->AddComponent<MaskHoleMaterial>();
    // Centre of the screen in units of the square's side (1920 wide, 420 overhang).
    mat->SetFloat("_X", (420.0f + 540.0f) / 1920.0f);
    mat->SetFloat("_Y", 960.0f / 1920.0f);
    mat->SetFloat("_Radius", 80.0f / 1920.0f);
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    mat->m_bRaycastThroughHole = true;
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    Tap({600, 1000});  // 72 px from the centre: in the hole
    EXPECT_EQ(clicks, 2);
    Tap({630, 1050});  // inside the button but outside the hole: the mask takes it
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(EventSystem::RaycastAll({630, 1050}).front().m_pObject, mask->Owner());
    Vec2 c;
    float r;
    mat->HoleOnScreen(*mask->GetRectTransform(), c, r);
    EXPECT_NEAR(c.x, 540, 0.5);
    EXPECT_NEAR(c.y, 960, 0.5);
    EXPECT_NEAR(r, 80, 0.5);
}

TEST_F(UiRouting, TogglesInAGroupKeepOneOn) {
    auto* group = m_pCanvas->AddComponent<ToggleGroup>();
    Toggle* t[3];
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        Image* img = UIFactory::CreateImage("T" + std::to_string(i), m_pCanvas, {-300.0f + 300 * i, 0}, {200, 100}, Color::White());
        UIFactory::CreateImage("Checkmark", img->Owner(), {0, 0}, {40, 40}, Color::White());
        t[i] = img->Owner()->AddComponent<Toggle>();
        t[i]->SetGroup(group);
        t[i]->SetIsOn(i == 0, false);
        t[i]->eventOnValueChanged.Subscribe([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    Frames();
    Tap({840, 960});
    EXPECT_TRUE(t[2]->IsOn());
    EXPECT_FALSE(t[0]->IsOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_FALSE(t[0]->CheckGraphic()->Enabled());
    EXPECT_TRUE(t[2]->CheckGraphic()->Enabled());
    Tap({840, 960});  // switching the only one off is not allowed
    EXPECT_TRUE(t[2]->IsOn());
    group->m_bAllowSwitchOff = true;
    Tap({840, 960});
    EXPECT_FALSE(group->AnyOn());
}

TEST_F(UiRouting, DestroyedTargetBetweenPressAndReleaseIsSafe) {
    auto* b = UIFactory::CreateButton("Btn", m_pCanvas, {0, 0}, {300, 120}, Color::White(), "Go");
    int clicks = 0;
    b->eventOnClick.Subscribe([&] { ++clicks; });
    Press({540, 960});
    GameObject::Destroy(b->Owner());
    Frames();
    Release({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(EventSystem::IsPointerOverUI({540, 960}));
}

}  // namespace

// The buttons that scripted checks may press: only those a tap at the centre
// would click (active, interactable, not faded out, not covered).
TEST_F(UiRouting, ReachableButtonsAreThoseATapAtTheirCentreWouldClick) {
    auto button = [&](const std::string& name, GameObject* parent, Vec2 centre) {
        Image* img = UIFactory::CreateImage(name, parent, {centre.x - 540, centre.y - 960}, {100, 100}, Color::White());
        return img->Owner()->AddComponent<Button>();
    };
    button("Free", m_pCanvas, {200, 300});
    button("Covered", m_pCanvas, {500, 300});
    Panel("Cover", m_pCanvas, {500, 300}, {300, 300});  // a later sibling draws on top
    button("Off", m_pCanvas, {800, 300})->SetInteractable(false);
    button("Hidden", m_pCanvas, {200, 900})->Owner()->SetActive(false);
    GameObject* faded = GameObject::Create("Faded", m_pCanvas);
    faded->AddComponent<RectTransform>()->Stretch();
    faded->AddComponent<CanvasGroup>()->m_fAlpha = 0;
    button("InFaded", faded, {500, 900});
    Frames();

    auto spots = EventSystem::ReachableButtons();
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(spots[0].m_strPath, "Canvas/Free");
    EXPECT_NEAR(spots[0].m_vCentre.x, 200, 0.5);
    EXPECT_NEAR(spots[0].m_vCentre.y, 300, 0.5);
}

// The texts the run report lists: only those a player could read, without
// their markup, placed at the centre of their drawn lines. A translucent
// backdrop over a text leaves it readable; an opaque picture or colour drawn
// after it, a mask, a faded group or an empty string does not.
TEST_F(UiRouting, VisibleTextsAreThoseAPlayerCouldRead) {
    auto text = [&](const std::string& name, GameObject* parent, Vec2 centre, const std::string& s,
                    TextAnchor align = TextAnchor::MiddleCenter) {
        return UIFactory::CreateText(name, parent, {centre.x - 540, centre.y - 960}, {300, 60}, s, 32, align);
    };
    text("Plain", m_pCanvas, {200, 300}, "<Color=#FF0000>12</Color> coins");
    text("Left", m_pCanvas, {200, 500}, "Hi", TextAnchor::MiddleLeft);
    text("Under", m_pCanvas, {600, 300}, "hidden");
    Panel("Cover", m_pCanvas, {600, 300}, {300, 100});  // opaque, drawn after
    text("Dimmed", m_pCanvas, {600, 700}, "dimmed");
    UIFactory::CreateImage("Backdrop", m_pCanvas, {600 - 540, 700 - 960}, {300, 100}, Color{0, 0, 0, 0.6f});
    text("Blank", m_pCanvas, {900, 300}, "  ");
    text("Clear", m_pCanvas, {900, 500}, "clear")->m_color.a = 0;
    GameObject* faded = GameObject::Create("Faded", m_pCanvas);
    faded->AddComponent<RectTransform>()->Stretch();
    faded->AddComponent<CanvasGroup>()->m_fAlpha = 0;
    text("InFaded", faded, {900, 900}, "faded");
    GameObject* mask = UIFactory::CreateRect("Mask", m_pCanvas, {200 - 540, 1500 - 960}, {200, 100});
    mask->AddComponent<RectMask2D>();
    UIFactory::CreateText("Masked", mask, {0, 200}, {300, 60}, "outside its mask", 32);  // local to the mask
    UIFactory::CreateText("Inside", mask, {0, 0}, {180, 60}, "inside", 32);
    text("OffScreen", m_pCanvas, {1300, 300}, "off");
    Frames();

    std::vector<std::string> seen;
    for (const TextSpot& t : EventSystem::VisibleTexts()) seen.push_back(t.m_strPath.substr(7) + "=" + t.m_strText);
    std::vector<std::string> expected = {"Plain=12 coins", "Left=Hi", "Dimmed=dimmed", "Mask/Inside=inside"};
    EXPECT_EQ(seen, expected);
    auto spots = EventSystem::VisibleTexts();
    ASSERT_EQ(spots.size(), 4u);
    EXPECT_NEAR(spots[0].m_vCentre.x, 200, 0.5);
    EXPECT_NEAR(spots[0].m_vCentre.y, 300, 0.5);
    EXPECT_LT(spots[1].m_vCentre.x, 100) << "a left-aligned word sits at the rect's left end";
}

// Whether each listed text fits as drawn: inside its frame and, when set in
// it, its parent; not cut by a mask (a row scrolled past the edge of its list
// is no fault); clear of an icon beside it (a picture under the whole text is
// its background). A caption set under its button stands outside it freely.
TEST_F(UiRouting, VisibleTextsTellWhetherTheyFitTheirFrame) {
    auto at = [](Vec2 centre) { return Vec2{centre.x - 540, centre.y - 960}; };
    UIFactory::CreateText("Fits", m_pCanvas, at({200, 200}), {300, 60}, "short", 32, TextAnchor::MiddleCenter);
    Text* wide = UIFactory::CreateText("Wide", m_pCanvas, at({200, 400}), {100, 60}, "far too long for it", 32,
                                       TextAnchor::MiddleCenter);
    wide->m_bWrap = false;
    wide->m_bShrinkToFit = false;
    UIFactory::CreateText("Tall", m_pCanvas, at({200, 600}), {120, 40}, "wraps onto many lines here", 32)
        ->m_bShrinkToFit = false;
    // Shrunk to its smallest size and still too wide: it ends in "…".
    UIFactory::CreateText("Cut", m_pCanvas, at({200, 800}), {100, 60}, "far too long for it", 32);
    GameObject* card = UIFactory::CreateRect("Card", m_pCanvas, at({600, 200}), {200, 100});
    Text* out = UIFactory::CreateText("Out", card, {0, 0}, {520, 90}, "a wider label than the card", 32,
                                      TextAnchor::MiddleCenter);
    out->m_bWrap = false;
    card->GetComponent<RectTransform>()->SetSize({200, 100});
    GameObject* button = UIFactory::CreateRect("Button", m_pCanvas, at({600, 500}), {100, 100});
    UIFactory::CreateText("Caption", button, {0, -80}, {200, 50}, "Caption", 32, TextAnchor::MiddleCenter);
    GameObject* row = UIFactory::CreateRect("Row", m_pCanvas, at({900, 200}), {300, 80});
    UIFactory::CreateText("Price", row, {0, 0}, {300, 60}, "24,000k", 32, TextAnchor::MiddleCenter);
    UIFactory::CreateImage("Coin", row, {-40, 0}, {50, 50}, Color::White(), Resources::Placeholder("coin", 50, 50));
    UIFactory::CreateImage("Back", row, {0, 0}, {300, 80}, Color{1, 1, 1, 0.3f}, Resources::Placeholder("back", 300, 80))
        ->m_bRaycastTarget = false;
    GameObject* mask = UIFactory::CreateRect("Mask", m_pCanvas, at({900, 600}), {120, 100});
    mask->AddComponent<RectMask2D>();
    Text* timer = UIFactory::CreateText("Timer", mask, {0, 0}, {260, 60}, "1m56s left", 32, TextAnchor::MiddleCenter);
    timer->m_bWrap = false;
    GameObject* list = UIFactory::CreateRect("List", m_pCanvas, at({900, 900}), {300, 100});
    list->AddComponent<RectMask2D>();
    list->AddComponent<ScrollRect>();
    GameObject* content = UIFactory::CreateRect("Content", list, {0, 0}, {300, 400});
    UIFactory::CreateText("Scrolled", content, {0, 45}, {200, 60}, "row", 32, TextAnchor::MiddleCenter);
    Frames();

    std::map<std::string, std::string> faults;
    for (const TextSpot& t : EventSystem::VisibleTexts()) faults[t.m_strPath.substr(7)] = t.m_bFits ? "fits" : t.m_strFault;
    EXPECT_EQ(faults["Fits"], "fits");
    EXPECT_EQ(faults["Wide"], "spills out of its frame");
    EXPECT_EQ(faults["Tall"], "spills out of its frame");
    EXPECT_EQ(faults["Cut"], "cut short");
    EXPECT_EQ(faults["Card/Out"], "spills out of Card");
    EXPECT_EQ(faults["Button/Caption"], "fits");
    EXPECT_EQ(faults["Row/Price"], "overlaps Coin");
    EXPECT_EQ(faults["Mask/Timer"], "cut by Mask");
    EXPECT_EQ(faults["List/Content/Scrolled"], "fits");
}

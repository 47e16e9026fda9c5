// The frame loop's shortcuts answer as the full walks did: component lookup
// through the cast table, the canvas registry, the layout pass over layout
// holders only, and the pointer routing that skips its hit test while nothing
// changed.
#include "UiTestBase.h"

#include <functional>

using namespace engine;

namespace {

struct Hover : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
    std::vector<std::string>* m_pLog = nullptr;
    void OnPointerEnter(PointerEventData&) override { m_pLog->push_back(Owner()->Name() + ":enter"); }
    void OnPointerExit(PointerEventData&) override { m_pLog->push_back(Owner()->Name() + ":exit"); }
};

struct Plain : public Component {};
struct Derived : public Plain {};

class UiShortcuts : public UiTest {
protected:
    GameObject* m_pCanvas = nullptr;
    std::vector<std::string> m_lstLog;
    void SetUp() override {
        UiTest::SetUp();
        m_pCanvas = UIFactory::CreateCanvas("Canvas");
    }
    Hover* Panel(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
        Image* img = UIFactory::CreateImage(name, parent, pos, size, Color::White());
        auto* h = img->Owner()->AddComponent<Hover>();
        h->m_pLog = &m_lstLog;
        return h;
    }
};

TEST_F(UiShortcuts, ComponentLookupFindsBasesInterfacesAndSkipsRemovedOnes) {
    GameObject* go = GameObject::Create("Go");
    auto* hover = go->AddComponent<Hover>();
    auto* derived = go->AddComponent<Derived>();
    for (int pass = 0; pass < 2; ++pass) {  // the second pass answers from the table
        SCOPED_TRACE(pass);
        EXPECT_EQ(go->GetComponent<Behaviour>(), hover);
        EXPECT_EQ(go->GetComponent<IPointerExitHandler>(), static_cast<IPointerExitHandler*>(hover));
        EXPECT_EQ(go->GetComponent<Plain>(), derived);
        EXPECT_EQ(go->GetComponent<Derived>(), derived);
        EXPECT_EQ(go->GetComponent<Image>(), nullptr);
        EXPECT_EQ(go->GetComponents<Component>().size(), 2u);
    }
    // A clone's components (attached without their class known) answer alike.
    GameObject* copy = GameObject::Create("Copy");
    copy->AddComponent<CanvasGroup>();
    GameObject* twin = copy->Clone();
    EXPECT_NE(twin->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_EQ(twin->GetComponent<Behaviour>(), nullptr);

    go->RemoveComponent(hover);
    EXPECT_EQ(go->GetComponent<IPointerEnterHandler>(), nullptr);
    EXPECT_EQ(go->GetComponent<Component>(), derived);
}

TEST_F(UiShortcuts, OnlyReachableRootCanvasesDrawAndCatchThePointer) {
    Panel("Base", m_pCanvas, {0, 0}, {1080, 1920});
    GameObject* outer = UIFactory::CreateCanvas("Outer", 10);
    GameObject* nested = UIFactory::CreateCanvas("Nested", 20);
    nested->SetParent(outer);
    Image* inner = UIFactory::CreateImage("Inner", nested, {0, 0}, {200, 200}, Color::White());
    auto top = [] { return EventSystem::RaycastAll({540, 960}).front().m_pObject->Name(); };
    EXPECT_EQ(top(), "Inner");  // nested canvases draw with their root canvas

    outer->GetComponent<Canvas>()->SetEnabled(false);  // a disabled root hides its nested canvases
    EXPECT_EQ(top(), "Base");
    outer->GetComponent<Canvas>()->SetEnabled(true);
    outer->SetActive(false);
    EXPECT_EQ(top(), "Base");
    outer->SetActive(true);
    EXPECT_EQ(top(), "Inner");

    // Without its outer canvas the nested one becomes a root of its own.
    outer->RemoveComponent(outer->GetComponent<Canvas>());
    EXPECT_EQ(top(), "Inner");
    GameObject::DestroyImmediate(nested);
    EXPECT_EQ(top(), "Base");

    // Kept across scene loads: still a root canvas.
    GameObject* kept = UIFactory::CreateCanvas("Kept", 30);
    UIFactory::CreateImage("KeptImage", kept, {0, 0}, {100, 100}, Color::White());
    GameObject::DontDestroyOnLoad(kept);
    EXPECT_EQ(top(), "KeptImage");
    (void)inner;
}

TEST_F(UiShortcuts, LayoutsDeepInTheTreeAndAddedLaterAreApplied) {
    GameObject* a = UIFactory::CreateRect("A", m_pCanvas, {0, 0}, {400, 400});
    GameObject* b = UIFactory::CreateRect("B", a, {0, 0}, {400, 400});
    auto* column = b->AddComponent<VerticalLayoutGroup>();
    column->m_fSpacing = 10;
    GameObject* r1 = UIFactory::CreateRect("R1", b, {0, 0}, {100, 50});
    GameObject* r2 = UIFactory::CreateRect("R2", b, {0, 0}, {100, 50});
    Frames();
    auto* rt1 = r1->GetComponent<RectTransform>();
    auto* rt2 = r2->GetComponent<RectTransform>();
    EXPECT_NEAR(rt1->ScreenRect().y + rt1->ScreenRect().h, 960 + 200, 0.01f);  // top of the column
    EXPECT_NEAR(rt1->ScreenRect().y - (rt2->ScreenRect().y + rt2->ScreenRect().h), 10, 0.01f);

    // A fitter added later sizes its object to the column.
    auto* fit = b->AddComponent<ContentSizeFitter>();
    fit->m_bVerticalFit = true;
    Frames();
    EXPECT_NEAR(b->GetComponent<RectTransform>()->Size().y, 110, 0.01f);

    // A removed layout no longer moves anything; an inactive branch is left alone.
    b->RemoveComponent(column);
    rt2->SetAnchoredPosition({7, 7});
    Frames();
    EXPECT_NEAR(rt2->AnchoredPosition().x, 7, 0.01f);
    auto* grid = a->AddComponent<GridLayoutGroup>();
    grid->m_vCellSize = {50, 50};
    a->SetActive(false);
    Frames();
    a->SetActive(true);
    EXPECT_NEAR(b->GetComponent<RectTransform>()->Size().x, 400, 0.01f);
    Frames();
    EXPECT_NEAR(b->GetComponent<RectTransform>()->Size().x, 50, 0.01f);
}

// A held pointer follows the interface moving under it without moving; a
// pointer left alone is tested again only at its next event, however much
// the interface changes (no hit test on a frame nobody touches).
TEST_F(UiShortcuts, HoverFollowsTheInterfaceUnderAHeldStillPointer) {
    Press({540, 960});
    Hover* slider = Panel("Slider", m_pCanvas, {600, 0}, {200, 200});
    Frames(3);
    EXPECT_TRUE(m_lstLog.empty());

    // Slides under the pointer.
    slider->Owner()->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    Frames();
    EXPECT_EQ(m_lstLog, (std::vector<std::string>{"Slider:enter"}));
    Frames(3);
    EXPECT_EQ(m_lstLog.size(), 1u);

    // Covered by a window that opens on top: the slider is left.
    GameObject* holder = GameObject::Create("Holder", m_pCanvas);
    holder->SetActive(false);
    Panel("Window", holder, {0, 0}, {300, 300});
    Frames();
    EXPECT_EQ(m_lstLog.size(), 1u);
    holder->SetActive(true);
    Frames();
    EXPECT_EQ(m_lstLog, (std::vector<std::string>{"Slider:enter", "Slider:exit", "Window:enter"}));

    // The window's holder carries no rect, yet moving it moves the window away.
    holder->GetTransform().SetLocalPosition({1000, 0, 0});
    Frames();
    ASSERT_FALSE(m_lstLog.empty());
    EXPECT_EQ(m_lstLog.back(), "Slider:enter");

    // A still pointer over a canvas whose drawing order changes.
    GameObject* front = UIFactory::CreateCanvas("Front", -5);
    Panel("Behind", front, {0, 0}, {100, 100});
    Frames();
    EXPECT_EQ(m_lstLog.back(), "Slider:enter");
    front->GetComponent<Canvas>()->m_nSortingOrder = 5;
    Frames();
    EXPECT_EQ(m_lstLog.back(), "Behind:enter");

    // Released: from now on the interface may change under the pointer
    // without a hit test, until the pointer does something.
    Release({540, 960});
    Frames();
    m_lstLog.clear();
    front->GetComponent<Canvas>()->m_nSortingOrder = -5;
    Frames(3);
    EXPECT_TRUE(m_lstLog.empty());
    EXPECT_EQ(EventSystem::HitsAtPointer().front().m_pObject->Name(), "Behind");  // the last answer stands
    MoveTo({540, 960});
    EXPECT_EQ(m_lstLog, (std::vector<std::string>{"Behind:exit", "Slider:enter"}));
    EXPECT_EQ(EventSystem::HitsAtPointer().front().m_pObject->Name(), "Slider");
}

// Root canvases take the screen's size and place every frame, with nobody
// touching the screen: what reads their rects (layouts, reachable buttons)
// never waits for a hit test to place them.
TEST_F(UiShortcuts, RootCanvasesArePlacedWithoutAnyPointerEvent) {
    GameObject* later = UIFactory::CreateCanvas("Later", 3);
    auto* rt = later->GetComponent<RectTransform>();
    ASSERT_NE(rt, nullptr);
    rt->SetSizeDelta({10, 10});
    later->GetTransform().SetPosition({0, 0, 0});
    Frames();
    EXPECT_NEAR(rt->ScreenRect().w, 1080, 0.01f);
    EXPECT_NEAR(rt->ScreenRect().h, 1920, 0.01f);
    EXPECT_NEAR(rt->ScreenRect().x, 0, 0.01f);
}

// The root canvases are listed again whenever what decides the list changed,
// however the change was made: each hit test answers as a fresh walk would.
TEST_F(UiShortcuts, TheRootCanvasListFollowsEveryChangeOfTheCanvases) {
    Panel("Back", m_pCanvas, {0, 0}, {300, 300});
    GameObject* front = UIFactory::CreateCanvas("Front", 5);
    Panel("FrontPanel", front, {0, 0}, {300, 300});
    auto top = [] {
        std::vector<UIHit> hits = EventSystem::RaycastAll({540, 960});
        return hits.empty() ? std::string() : hits.front().m_pObject->Name();
    };
    Frames();
    ASSERT_EQ(top(), "FrontPanel");
    Canvas* c = front->GetComponent<Canvas>();
    GameObject* late = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* top;
    };
    const Step steps[] = {
        {"canvas disabled", [&] { c->SetEnabled(false); }, "Back"},
        {"canvas enabled", [&] { c->SetEnabled(true); }, "FrontPanel"},
        {"object hidden", [&] { front->SetActive(false); }, "Back"},
        {"object shown", [&] { front->SetActive(true); }, "FrontPanel"},
        {"order lowered", [&] { c->m_nSortingOrder = -1; }, "Back"},
        {"order raised", [&] { c->m_nSortingOrder = 5; }, "FrontPanel"},
        {"layer lowered", [&] { c->m_nSortingLayer = -1; }, "Back"},
        {"layer back", [&] { c->m_nSortingLayer = 0; }, "FrontPanel"},
        // Nested first under the other canvas it draws with it, under its panel.
        {"nested",
         [&] {
             front->SetParent(m_pCanvas, true);
             front->SetSiblingIndex(0);
         },
         "Back"},
        {"a root again", [&] { front->SetParent(nullptr, true); }, "FrontPanel"},
        {"a new canvas",
         [&] {
             late = UIFactory::CreateCanvas("Late", 9);
             Panel("LatePanel", late, {0, 0}, {300, 300});
         },
         "LatePanel"},
        {"destroyed", [&] { GameObject::Destroy(late); }, "FrontPanel"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        EXPECT_EQ(top(), s.top);
        Frames();
        EXPECT_EQ(top(), s.top);
    }
}

// A hit kept for a still pointer never outlives its object.
TEST_F(UiShortcuts, AKeptHitDropsObjectsDestroyedSince) {
    Hover* top = Panel("Top", m_pCanvas, {0, 0}, {300, 300});
    MoveTo({540, 960});
    ASSERT_EQ(EventSystem::HitsAtPointer().size(), 1u);
    GameObject::Destroy(top->Owner());
    Frames();
    EXPECT_TRUE(EventSystem::HitsAtPointer().empty());
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

}  // namespace

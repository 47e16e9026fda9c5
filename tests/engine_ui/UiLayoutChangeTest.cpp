// The layout pass lays out again only when something a layout reads changed:
// every such input, changed alone, gives the rects a full pass gives, and an
// interface left alone is not laid out again.
#include "UiTestBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Compares the layout pass that follows changes with one that lays out everything, on a small
// interface built anew for each case. A rect is recorded as path, local position and size, and a
// snapshot is the list of these for the whole canvas. Each case changes one input, runs a single
// frame, takes a snapshot and then forces a full pass; the two must agree. The pass counter shows
// the other half, that settled frames cost no layout. Order matters throughout, because a full
// pass rewrites the same rects the snapshot was read from.
struct RectState {
    std::string m_strPath;
    Vec3 m_vPos;
    Vec2 m_vSize;
    bool operator==(const RectState& o) const {
        return m_strPath == o.m_strPath && m_vPos == o.m_vPos && m_vSize == o.m_vSize;
    }
};
// GoogleTest finds this by argument lookup and uses it to print a failing list readably. It leaves
// out z, so two entries that print alike can still differ there.
void PrintTo(const RectState& r, std::ostream* os) {
    *os << r.m_strPath << " at (" << r.m_vPos.x << ", " << r.m_vPos.y << ") size " << r.m_vSize.x << " x " << r.m_vSize.y;
}

// The fixture holds one column with a text, an image, a fixed spacer and a nested row, plus a
// separate grid and a loose rect. Members are public, and Frames is made public again, because the
// case lambdas reach them from outside through a UiLayoutChange reference.
class UiLayoutChange : public UiTest {
public:
    GameObject* m_pCanvas = nullptr;
    GameObject* m_pBox = nullptr;    // plain container the panel stretches over
    GameObject* m_pPanel = nullptr;  // column that fits its height to its rows
    GameObject* m_pGrid = nullptr;
    Text* m_pText = nullptr;
    Image* m_pImage = nullptr;
    LayoutElement* m_pElement = nullptr;
    GameObject* m_pNested = nullptr;  // a row of two inside the column
    GameObject* m_pLoose = nullptr;   // not laid out by anyone

    void SetUp() override {
        UiTest::SetUp();
        m_pCanvas = UIFactory::CreateCanvas("Canvas");
        m_pBox = UIFactory::CreateRect("Box", m_pCanvas, {0, 0}, {600, 1200});
        m_pPanel = UIFactory::CreateRect("Panel", m_pBox, {0, 0}, {0, 0}, {0, 1}, {1, 1});
        // With the pivot on the top edge, the panel grows downwards when the fitter changes its
        // height, and its top stays in place.
        m_pPanel->GetComponent<RectTransform>()->SetPivot({0.5f, 1});
        auto* col = m_pPanel->AddComponent<VerticalLayoutGroup>();
        col->m_bChildControlHeight = true;
        col->m_bChildControlWidth = true;
        col->m_fSpacing = 10;
        m_pPanel->AddComponent<ContentSizeFitter>();
        m_pText = UIFactory::CreateText("Text", m_pPanel, {0, 0}, {100, 40}, "one two three", 36,
                                        TextAnchor::UpperLeft);
        m_pImage = UIFactory::CreateImage("Image", m_pPanel, {0, 0}, {10, 10}, Color::White(), Picture(120, 80));
        GameObject* spacer = UIFactory::CreateRect("Spacer", m_pPanel, {0, 0}, {50, 50});
        m_pElement = spacer->AddComponent<LayoutElement>();
        // The preferred 70 differs from the rect's own height of 50, so the two sources can be
        // told apart in the column.
        m_pElement->m_fPreferredHeight = 70;
        m_pNested = UIFactory::CreateRect("Nested", m_pPanel, {0, 0}, {300, 60});
        auto* row = m_pNested->AddComponent<HorizontalLayoutGroup>();
        row->m_fSpacing = 5;
        UIFactory::CreateRect("A", m_pNested, {0, 0}, {80, 40});
        UIFactory::CreateRect("B", m_pNested, {0, 0}, {90, 40});
        m_pGrid = UIFactory::CreateRect("Grid", m_pCanvas, {0, -700}, {500, 300});
        auto* grid = m_pGrid->AddComponent<GridLayoutGroup>();
        grid->m_vCellSize = {100, 100};
        for (int i = 0; i < 5; ++i) UIFactory::CreateRect("Cell" + std::to_string(i), m_pGrid, {0, 0}, {10, 10});
        m_pLoose = UIFactory::CreateRect("Loose", m_pCanvas, {300, 800}, {50, 50});
        // Lets the first layout settle, so that a snapshot taken at the start of a test is a
        // stable one.
        Frames(3);
    }

    static std::string Repeat(const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    }
    // Each call makes a new sprite under the same path, so a swapped picture differs in its object
    // and size but not in its name.
    static SpritePtr Picture(float w, float h) {
        auto s = std::make_shared<Sprite>();
        s->m_strPath = "test/picture";
        s->m_fWidth = w;
        s->m_fHeight = h;
        return s;
    }

    // Walks parent before children in child order, so a changed sibling order alone makes two
    // lists differ. Objects without a RectTransform are not recorded, but their children are still
    // visited.
    static void Collect(const GameObject& go, std::vector<RectState>& out) {
        if (auto* rt = go.GetComponent<RectTransform>())
            out.push_back({go.Path(), go.GetTransform().LocalPosition(), rt->Size()});
        for (auto& ch : go.Children()) Collect(*ch, out);
    }
    std::vector<RectState> Rects() const {
        std::vector<RectState> out;
        Collect(*m_pCanvas, out);
        return out;
    }
    // What a pass that lays out everything gives from the current state.
    using UiTest::Frames;
    // Marks everything first so that the rebuild has nothing to skip. It changes the live rects,
    // so a snapshot meant for comparison has to be taken before this call.
    std::vector<RectState> FullPass() {
        LayoutRebuilder::MarkAllDirty();
        LayoutRebuilder::RebuildAll();
        return Rects();
    }
    GameObject* Child(GameObject* parent, const char* name) { return parent->Find(name); }
    RectTransform* Rt(GameObject* go) { return go->GetComponent<RectTransform>(); }
};

TEST_F(UiLayoutChange, AnInterfaceLeftAloneIsNotLaidOutAgain) {
    const uint64_t passes = LayoutRebuilder::PassCount();
    const auto before = Rects();
    // Moving, scaling and turning objects no layout reads changes nothing it reads.
    for (int i = 1; i <= 30; ++i) {
        // Loose has no layout group above it, and the scale of the box and the turn of the panel
        // leave their sizes alone, so 30 frames of this must add no pass.
        m_pLoose->GetTransform().SetLocalPosition({300.0f + i, 800, 0});
        m_pBox->GetTransform().SetLocalScale({1.0f + i * 0.01f, 1, 1});
        m_pPanel->GetTransform().SetLocalEulerZ((float)i);
        Frames();
    }
    EXPECT_EQ(LayoutRebuilder::PassCount(), passes);
    auto after = Rects();
    // The loose rect's position is the one recorded value the loop has changed. It is put back in
    // the copy, and scale and rotation are not part of a snapshot.
    for (auto& r : after)
        if (r.m_strPath == "Canvas/Loose") r.m_vPos = {300, 800, 0};
    EXPECT_EQ(after, before);
}

TEST_F(UiLayoutChange, EveryInputALayoutReadsIsFollowedTheFrameItChanges) {
    using Step = std::function<void(UiLayoutChange&)>;
    // The lambdas capture nothing and take the fixture as an argument, because SetUp replaces the
    // member pointers before each case runs.
    struct Case {
        const char* name;
        Step prepare;    // set-up laid out before the change (may be empty)
        Step change;
        bool undone = false;  // the layout puts the rects back where they were
    };
    // An empty function tests false, which lets the loop below leave out the preparation.
    const Step none;
    const Case cases[] = {
        {"text grows to more lines", none, [](UiLayoutChange& t) { t.m_pText->m_strText = std::string(120, 'w') + " end"; }},
        {"text set through SetText", none, [](UiLayoutChange& t) { t.m_pText->SetText("a\nb\nc\nd"); }},
        {"font size", none, [](UiLayoutChange& t) { t.m_pText->m_nFontSize = 80; }},
        {"bold", [](UiLayoutChange& t) { t.m_pText->m_strText = Repeat("wide words ", 12); },
         [](UiLayoutChange& t) { t.m_pText->m_bBold = true; }},
        {"line spacing", [](UiLayoutChange& t) { t.m_pText->m_strText = "a\nb\nc"; },
         [](UiLayoutChange& t) { t.m_pText->m_fLineSpacing = 2; }},
        {"wrapping off", [](UiLayoutChange& t) { t.m_pText->m_strText = std::string(30, 'x') + " " + std::string(30, 'y'); },
         [](UiLayoutChange& t) { t.m_pText->m_bWrap = false; }},
        {"rich text off", [](UiLayoutChange& t) { t.m_pText->m_strText = Repeat("<b>a</b> ", 20); },
         [](UiLayoutChange& t) { t.m_pText->m_bRichText = false; }},
        {"picture swapped", none, [](UiLayoutChange& t) { t.m_pImage->m_pSprite = Picture(120, 300); }},
        {"preferred height", none, [](UiLayoutChange& t) { t.m_pElement->m_fPreferredHeight = 200; }},
        {"ignore layout", none, [](UiLayoutChange& t) { t.m_pElement->m_bIgnoreLayout = true; }},
        {"layout element added", none,
         [](UiLayoutChange& t) { t.m_pImage->Owner()->AddComponent<LayoutElement>()->m_fPreferredHeight = 15; }},
        {"child deactivated", none, [](UiLayoutChange& t) { t.m_pImage->Owner()->SetActive(false); }},
        {"child added", none, [](UiLayoutChange& t) { UIFactory::CreateRect("New", t.m_pPanel, {0, 0}, {40, 90}); }},
        {"child cloned in", none, [](UiLayoutChange& t) { t.Child(t.m_pPanel, "Spacer")->Clone(t.m_pPanel); }},
        {"child destroyed", none, [](UiLayoutChange& t) { GameObject::Destroy(t.Child(t.m_pPanel, "Spacer")); }},
        {"child moved out", none, [](UiLayoutChange& t) { t.m_pImage->Owner()->SetParent(t.m_pCanvas, false); }},
        {"object moved in", none, [](UiLayoutChange& t) { t.m_pLoose->SetParent(t.m_pPanel, false); }},
        {"sibling order", none, [](UiLayoutChange& t) { t.m_pImage->Owner()->SetAsFirstSibling(); }},
        {"child moved by hand", none,
         [](UiLayoutChange& t) { t.m_pImage->Owner()->GetTransform().SetLocalPosition({7, 7, 0}); }, true},
        {"child resized by hand", none,
         [](UiLayoutChange& t) { t.Rt(t.Child(t.m_pPanel, "Spacer"))->SetSizeDelta({50, 5}); }, true},
        {"grid cell moved by hand", none,
         [](UiLayoutChange& t) { t.Child(t.m_pGrid, "Cell2")->GetTransform().SetLocalPosition({0, 0, 0}); }, true},
        {"spacing", none, [](UiLayoutChange& t) { t.m_pPanel->GetComponent<VerticalLayoutGroup>()->m_fSpacing = 40; }},
        {"padding", none,
         [](UiLayoutChange& t) { t.m_pPanel->GetComponent<VerticalLayoutGroup>()->m_padding.m_fTop = 25; }},
        {"alignment",
         [](UiLayoutChange& t) {
             // While the column controls width, its children fill it and alignment has nothing to
             // shift. Turned off, a 50 wide spacer in the 600 wide column has 550 to move across.
             t.m_pPanel->GetComponent<VerticalLayoutGroup>()->m_bChildControlWidth = false;
             // The column has already widened the spacer, so its own width has to be set again.
             t.Rt(t.Child(t.m_pPanel, "Spacer"))->SetSizeDelta({50, 50});
         },
         [](UiLayoutChange& t) {
             t.m_pPanel->GetComponent<VerticalLayoutGroup>()->m_eChildAlignment = TextAnchor::UpperRight;
         }},
        {"fitter off", none,
         [](UiLayoutChange& t) {
             // Switching the fitter off moves nothing by itself, as the panel keeps its last
             // height. The raised row height shows the difference: a fitted panel would grow with
             // it.
             t.m_pPanel->GetComponent<ContentSizeFitter>()->m_bVerticalFit = false;
             t.m_pElement->m_fPreferredHeight = 500;
         }},
        {"fitter removed", none,
         [](UiLayoutChange& t) {
             // The same effect through a component that is gone, so the pass has to notice its
             // absence and not just a changed field.
             t.m_pPanel->RemoveComponent(t.m_pPanel->GetComponent<ContentSizeFitter>());
             t.m_pElement->m_fPreferredHeight = 500;
         }},
        {"container resized", none, [](UiLayoutChange& t) { t.Rt(t.m_pBox)->SetSizeDelta({300, 1200}); }},
        {"nested row's child resized", none,
         [](UiLayoutChange& t) { t.Rt(t.Child(t.m_pNested, "B"))->SetSizeDelta({90, 400}); }},
        {"nested row turned into a column", none,
         [](UiLayoutChange& t) { t.m_pNested->GetComponent<HorizontalLayoutGroup>()->m_bHorizontal = false; }},
        {"grid cell size", none,
         [](UiLayoutChange& t) { t.m_pGrid->GetComponent<GridLayoutGroup>()->m_vCellSize = {150, 60}; }},
        {"grid constraint", none,
         [](UiLayoutChange& t) {
             auto* g = t.m_pGrid->GetComponent<GridLayoutGroup>();
             g->m_eConstraint = GridLayoutGroup::Constraint::FixedColumnCount;
             // One column puts the five cells below each other, whatever the width of the grid.
             g->m_nConstraintCount = 1;
         }},
        {"layout group added", none,
         [](UiLayoutChange& t) {
             // The child starts away from any edge, so the new group has something to move. Its
             // entry is new in the list as well, so the comparison with the full pass carries this
             // case.
             UIFactory::CreateRect("Under", t.m_pLoose, {33, 33}, {20, 20});
             t.m_pLoose->AddComponent<VerticalLayoutGroup>();
         }},
        {"changed while hidden, then shown",
         [](UiLayoutChange& t) {
             // The edits are made while the box is inactive, and frames pass before it is shown. A
             // change noted and dropped in a hidden frame would be lost when the box returns.
             t.m_pBox->SetActive(false);
             t.Frames(2);
             t.m_pText->m_strText = "a\nb\nc\nd\ne";
             t.m_pPanel->GetComponent<VerticalLayoutGroup>()->m_fSpacing = 30;
         },
         [](UiLayoutChange& t) { t.m_pBox->SetActive(true); }},
        {"canvas scaler", [](UiLayoutChange& t) { t.Rt(t.m_pBox)->SetAnchors({0, 0}, {1, 1}); },
         [](UiLayoutChange& t) { t.m_pCanvas->GetComponent<CanvasScaler>()->m_vReferenceResolution = {540, 960}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp once, so each round takes down the scene it finds
        // and builds a new one. The last scene is left to the framework's own TearDown.
        TearDown();
        SetUp();
        if (c.prepare) {
            c.prepare(*this);
            Frames(2);
        }
        const auto before = Rects();
        c.change(*this);
        // Exactly one frame: a change followed a frame late counts as missed.
        Frames();
        const auto followed = Rects();
        // The snapshot is already stored, so the full pass can't repair it before the comparison.
        EXPECT_EQ(followed, FullPass()) << "the frame's pass missed the change";
        // Without this check a case whose change has no effect would pass and prove nothing. The
        // cases marked undone are the reverse: a child moved to (7, 7) by hand must be back in its
        // row.
        if (c.undone)
            EXPECT_EQ(followed, before) << "the layout puts the rect back";
        else
            EXPECT_NE(followed, before) << "the case changes no rect";
        // Settled again: further frames lay out nothing new.
        Frames(2);
        // Read after the forced pass and two more frames, so neither of them counts against the
        // quiet frames that follow.
        const uint64_t passes = LayoutRebuilder::PassCount();
        Frames(3);
        EXPECT_EQ(LayoutRebuilder::PassCount(), passes);
    }
}

}  // namespace

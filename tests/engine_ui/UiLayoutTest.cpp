// Rect maths, canvases and scalers, layout groups, scroll positions and the
// text markup.
#include "UiTestBase.h"

#include "engine/TextRender.h"

using namespace engine;

namespace {

// Checks the numbers behind the interface: rects from anchors, pivots and parents, the scale of a
// canvas, layout groups, scroll positions and measured text. Most tests build a few objects on one
// root canvas of 1080 x 1920 and compare screen rects worked out by hand. Many run no frames at
// all and call UpdateRootRect or a forced rebuild themselves after changing a canvas or layout.
// Screen rects are given by their lower-left corner with y pointing up, and the centre of the
// screen is (540, 960).
class UiLayout : public UiTest {
protected:
    GameObject* m_pCanvas = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        m_pCanvas = UIFactory::CreateCanvas("Canvas");
    }
    RectTransform* Rt(GameObject* go) { return go->GetComponent<RectTransform>(); }
};

// Compares to a hundredth of a pixel, which leaves room for float rounding through the parent
// chain.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.w, w, 0.01f);
    EXPECT_NEAR(r.h, h, 0.01f);
}

TEST_F(UiLayout, RootCanvasCoversTheScreenAndWorldIsCanvasPixels) {
    RectTransform* root = Rt(m_pCanvas);
    EXPECT_FLOAT_EQ(root->Size().x, 1080);
    EXPECT_FLOAT_EQ(root->Size().y, 1920);
    ExpectRect(root->ScreenRect(), 0, 0, 1080, 1920);
    GameObject* a = UIFactory::CreateRect("A", m_pCanvas, {100, 50}, {200, 100});
    // The centre is 540 + 100 = 640 and 960 + 50 = 1010; half the size taken off gives the corner
    // (540, 960) below.
    EXPECT_NEAR(a->GetTransform().Position().x, 640, 1e-3);
    EXPECT_NEAR(a->GetTransform().Position().y, 1010, 1e-3);
    ExpectRect(Rt(a)->ScreenRect(), 540, 960, 200, 100);
}

TEST_F(UiLayout, AnchorsPivotAndSizeTable) {
    struct Case {
        // Along an axis where both anchors are equal, sizeDelta is the size itself. Where they
        // differ it is added to the span between them: the fourth row gives 400 - 20 = 380 and 200
        // - 40 = 160.
        Vec2 aMin, aMax, pivot, sizeDelta, pos;
        // In the third row the pivot lands at (740 - 10, 1060 - 20), and a pivot of (1, 1) puts
        // the corner 100 and 50 before it, at (630, 990).
        Rect screen;  // expected, inside a 400 x 200 parent whose lower-left is at (340, 860)
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {490, 935, 100, 50}},
        {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {350, 880, 100, 50}},
        {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {630, 990, 100, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {350, 880, 380, 160}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0}, {340, 980, 400, 80}},
        {{0, 0}, {0, 1}, {0, 0.5f}, {120, 0}, {5, 0}, {345, 860, 120, 200}},
    };
    GameObject* parent = UIFactory::CreateRect("Parent", m_pCanvas, {0, 0}, {400, 200});
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i++);
        GameObject* go = GameObject::Create("C", parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchors(c.aMin, c.aMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.pos);
        ExpectRect(rt->ScreenRect(), c.screen.x, c.screen.y, c.screen.w, c.screen.h);
        // The position must read back as it was set, whatever the anchors and pivot.
        EXPECT_NEAR(rt->AnchoredPosition().x, c.pos.x, 1e-3);
        EXPECT_NEAR(rt->AnchoredPosition().y, c.pos.y, 1e-3);
    }
}

TEST_F(UiLayout, StretchedChildrenFollowTheirParentsSize) {
    GameObject* parent = UIFactory::CreateRect("Parent", m_pCanvas, {0, 0}, {400, 200});
    GameObject* child = UIFactory::CreateRect("Child", parent);
    // The arguments are left, bottom, right and top: 340 + 10 = 350, 860 + 20 = 880, 400 - 40 =
    // 360 and 200 - 60 = 140.
    Rt(child)->Stretch(10, 20, 30, 40);
    ExpectRect(Rt(child)->ScreenRect(), 350, 880, 360, 140);
    EXPECT_NEAR(Rt(child)->OffsetMin().x, 10, 1e-3);
    // OffsetMax is measured from the upper-right anchor, so an inset of 40 reads as -40.
    EXPECT_NEAR(Rt(child)->OffsetMax().y, -40, 1e-3);
    GameObject* fixed = UIFactory::CreateRect("Fixed", parent, {-20, 0}, {50, 50}, {1, 0.5f}, {1, 0.5f});
    // The parent grows around its centre, which moves its lower-left corner to (240, 810). The
    // stretched child keeps its insets and so takes up the whole gain in size.
    Rt(parent)->SetSizeDelta({600, 300});
    ExpectRect(Rt(child)->ScreenRect(), 250, 830, 560, 240);
    // Anchored to the right edge: moves with it, keeps its size.
    ExpectRect(Rt(fixed)->ScreenRect(), 540 + 300 - 20 - 25, 960 - 25, 50, 50);
    // Offsets set directly.
    Rt(child)->SetOffsetMin({0, 0});
    Rt(child)->SetOffsetMax({0, 0});
    ExpectRect(Rt(child)->ScreenRect(), 240, 810, 600, 300);
}

TEST_F(UiLayout, ScreenConversionsWithScaleAndRotation) {
    GameObject* a = UIFactory::CreateRect("A", m_pCanvas, {0, 0}, {200, 100});
    a->GetTransform().SetLocalScale({2, 2, 1});
    a->GetTransform().SetLocalEulerZ(90);
    Vec2 local;
    // An assertion and not an expectation, because the checks below read what the call wrote to
    // local.
    ASSERT_TRUE(Rt(a)->ScreenToLocal({540, 960 + 100}, local));
    EXPECT_NEAR(local.x, 50, 1e-3);  // +x local points up after a quarter turn, scaled by 2
    EXPECT_NEAR(local.y, 0, 1e-3);
    // 190 pixels up is 95 along local x, inside the half width of 100. The same distance to the
    // right is 95 along local y, outside the half height of 50.
    EXPECT_TRUE(Rt(a)->ContainsScreenPoint({540, 960 + 190}));
    EXPECT_FALSE(Rt(a)->ContainsScreenPoint({540 + 190, 960}));
    Vec2 back = Rt(a)->LocalToScreen(local);
    EXPECT_NEAR(back.y, 1060, 1e-3);
}

TEST_F(UiLayout, CameraCanvasMapsPixelsThroughTheCamera) {
    GameObject* camGo = GameObject::Create("Cam");
    auto* cam = camGo->AddComponent<Camera>();
    // No frame runs in this test, so the camera is woken by hand.
    cam->Awake();
    camGo->GetTransform().SetPosition({3, 2, -10});
    GameObject* cc = UIFactory::CreateCanvas("Low", 0, RenderMode::ScreenSpaceCamera);
    cc->GetComponent<Canvas>()->m_pWorldCamera = cam;
    // The camera is assigned after the canvas was made, so the root rect is worked out again
    // before anything is placed on it.
    cc->GetComponent<Canvas>()->UpdateRootRect();
    GameObject* a = UIFactory::CreateRect("A", cc, {100, 0}, {200, 100});
    ExpectRect(Rt(a)->ScreenRect(), 540, 910, 200, 100);
    Vec3 w = a->GetTransform().Position();
    // Pixels from the centre of the screen become world units from the camera: 100 pixels are 100
    // / PixelsPerUnit to the right of x = 3. The screen rect above does not depend on where the
    // camera stands.
    EXPECT_NEAR(w.x, 3 + 100 / cam->PixelsPerUnit(), 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_TRUE(EventSystem::IsPointerOverUI({640, 960}) == false);  // a bare rect catches nothing
    a->AddComponent<Image>();
    EXPECT_TRUE(EventSystem::IsPointerOverUI({640, 960}));
}

TEST_F(UiLayout, CanvasScalerMatchRule) {
    auto* scaler = m_pCanvas->GetComponent<CanvasScaler>();
    struct Case {
        // Match 0 takes the width ratio and 1 the height ratio. In between they mix as powers, not
        // as an average: ratios 0.5 and 1 at match 0.5 give sqrt(0.5) = 0.707, where an average
        // would give 0.75.
        Vec2 ref;
        float match, expected;
    } cases[] = {
        {{1080, 1920}, 0, 1}, {{1080, 1920}, 1, 1}, {{540, 1920}, 0, 2}, {{540, 1920}, 1, 1},
        {{540, 960}, 0.5f, 2}, {{2160, 1920}, 0.5f, std::sqrt(0.5f)},
    };
    for (auto& c : cases) {
        scaler->m_vReferenceResolution = c.ref;
        scaler->m_fMatchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ScaleFactor(), c.expected, 1e-4);
    }
    scaler->m_vReferenceResolution = {540, 960};
    scaler->m_fMatchWidthOrHeight = 0;
    GameObject* a = UIFactory::CreateRect("A", m_pCanvas, {50, 0}, {100, 100});
    m_pCanvas->GetComponent<Canvas>()->UpdateRootRect();
    EXPECT_FLOAT_EQ(Rt(m_pCanvas)->Size().x, 540);
    // At a factor of 2 the offset of 50 becomes 100 pixels and the size of 100 becomes 200.
    ExpectRect(Rt(a)->ScreenRect(), 540 + 100 - 100, 960 - 100, 200, 200);
}

// A canvas keeps the scaler it found: removing it, adding another later and
// copying the canvas each give the factor of the scaler the object holds now.
TEST_F(UiLayout, CanvasFollowsTheScalerItsObjectHolds) {
    auto* canvas = m_pCanvas->GetComponent<Canvas>();
    auto* scaler = m_pCanvas->GetComponent<CanvasScaler>();
    scaler->m_vReferenceResolution = {540, 960};
    // Both axes give 2 here, 1080 / 540 and 1920 / 960, so the match setting plays no part.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    GameObject* copy = m_pCanvas->Clone(nullptr, false);
    copy->GetComponent<CanvasScaler>()->m_vReferenceResolution = {270, 480};
    // The copy must answer with its own scaler, 1080 / 270 = 4. A pointer carried over from the
    // source would give 2.
    EXPECT_FLOAT_EQ(copy->GetComponent<Canvas>()->ScaleFactor(), 4);
    canvas->UpdateRootRect();
    copy->GetComponent<Canvas>()->UpdateRootRect();
    EXPECT_FLOAT_EQ(Rt(copy)->Size().x, 270);
    EXPECT_FLOAT_EQ(Rt(m_pCanvas)->Size().x, 540);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    m_pCanvas->RemoveComponent(scaler);
    // With no scaler the factor is 1. It follows at once, while the size is read after
    // UpdateRootRect has run.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1);
    canvas->UpdateRootRect();
    EXPECT_FLOAT_EQ(Rt(m_pCanvas)->Size().x, 1080);
    auto* other = m_pCanvas->AddComponent<CanvasScaler>();
    other->m_vReferenceResolution = {2160, 3840};
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    canvas->UpdateRootRect();
    EXPECT_FLOAT_EQ(Rt(m_pCanvas)->Size().x, 2160);
    GameObject::Destroy(copy);
}

TEST_F(UiLayout, VerticalLayoutWithFitterAndGrid) {
    GameObject* col = UIFactory::CreateRect("Col", m_pCanvas, {0, 0}, {300, 10}, {0.5f, 1}, {0.5f, 1});
    Rt(col)->SetPivot({0.5f, 1});
    auto* v = col->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the first row starts 5 below the top edge, and 15
    // remain under the last.
    v->m_padding = {10, 10, 5, 15};
    v->m_fSpacing = 4;
    v->m_bChildControlWidth = true;
    col->AddComponent<ContentSizeFitter>();
    GameObject* rows[3];
    for (int i = 0; i < 3; ++i) rows[i] = UIFactory::CreateRect("R" + std::to_string(i), col, {0, 0}, {50, 40.0f + 10 * i});
    GameObject* hidden = UIFactory::CreateRect("Hidden", col, {0, 0}, {50, 500});
    // An inactive child adds neither its height of 500 nor a gap.
    hidden->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(col));
    // The sum is 178. Height is not controlled by the column, so the rows keep their own 40, 50
    // and 60.
    EXPECT_FLOAT_EQ(Rt(col)->Size().y, 5 + 40 + 4 + 50 + 4 + 60 + 15);
    float top = 1920 - 0;  // the column hangs from the top edge
    ExpectRect(Rt(rows[0])->ScreenRect(), 540 - 150 + 10, top - 5 - 40, 280, 40);
    ExpectRect(Rt(rows[2])->ScreenRect(), 540 - 150 + 10, top - 5 - 40 - 4 - 50 - 4 - 60, 280, 60);

    GameObject* grid = UIFactory::CreateRect("Grid", m_pCanvas, {0, 0}, {330, 100});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->m_vCellSize = {100, 50};
    g->m_vSpacing = {10, 5};
    for (int i = 0; i < 7; ++i) UIFactory::CreateRect("Cell" + std::to_string(i), grid);
    int cols, rowsN;
    g->GridShape(7, cols, rowsN);
    // Three cells and two gaps need 320 of the 330 available, and a fourth would need 430. Seven
    // cells then fill three rows, the last with one cell.
    EXPECT_EQ(cols, 3);
    EXPECT_EQ(rowsN, 3);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(grid));
    Rect r = Rt(grid)->ScreenRect();
    // Cell 4 is the second in the second row: one cell and gap across is 110, one down is 55, and
    // its own height of 50 leads to the lower edge.
    ExpectRect(Rt(grid->Child(4))->ScreenRect(), r.x + 110, r.y + r.h - 55 - 50, 100, 50);
    EXPECT_NEAR(g->PreferredSize().y, 3 * 50 + 2 * 5, 1e-3);
    g->m_eConstraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->m_nConstraintCount = 2;
    // A fixed column count overrides the width: seven cells in twos need four rows, with one place
    // empty.
    g->GridShape(7, cols, rowsN);
    EXPECT_EQ(cols, 2);
    EXPECT_EQ(rowsN, 4);
}

TEST_F(UiLayout, ScrollNormalizedPositionRoundTrips) {
    ScrollRect* sr = UIFactory::CreateScrollView("S", m_pCanvas, {0, 0}, {400, 300});
    sr->Content()->SetSizeDelta({0, 900});
    EXPECT_NEAR(sr->VerticalNormalizedPosition(), 1, 1e-4);
    for (float n : {0.0f, 0.25f, 0.5f, 1.0f}) {
        sr->SetVerticalNormalizedPosition(n);
        EXPECT_NEAR(sr->VerticalNormalizedPosition(), n, 1e-4);
    }
    sr->SetVerticalNormalizedPosition(0);
    // The content is 900 tall in a view of 300, which leaves 600 to scroll. 1 is the top and 0 the
    // bottom, where the content has moved up by all 600.
    EXPECT_NEAR(sr->Content()->AnchoredPosition().y, 600, 1e-3);
    std::vector<Vec2> seen;
    sr->eventOnValueChanged.Subscribe([&](Vec2 v) { seen.push_back(v); });
    // The view stands at 0, so the clamped 7 is a real move to 1 and raises one event with the
    // clamped value.
    sr->SetVerticalNormalizedPosition(7);  // clamped
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].y, 1, 1e-4);
}

TEST_F(UiLayout, ControlsOutliveTheObjectsTheyReferTo) {
    ScrollRect* sr = UIFactory::CreateScrollView("S", m_pCanvas, {0, 0}, {400, 300});
    GameObject* otherContent = UIFactory::CreateRect("Other", m_pCanvas, {0, 0}, {400, 900});
    // Set in place of the content the factory made, so there is a child to fall back to once this
    // one is destroyed.
    sr->m_pContent = otherContent->GetComponent<RectTransform>();
    Image* target = UIFactory::CreateImage("Target", m_pCanvas, {0, 0}, {10, 10}, Color::White());
    Button* b = UIFactory::CreateButton("B", m_pCanvas, {0, 0}, {100, 100}, Color::White(), "b");
    b->m_pTargetGraphic = target;
    auto* group = m_pCanvas->AddComponent<ToggleGroup>();
    Image* ti = UIFactory::CreateImage("T", m_pCanvas, {0, 300}, {100, 100}, Color::White());
    Toggle* t = ti->Owner()->AddComponent<Toggle>();
    t->SetGroup(group);
    GameObject::Destroy(otherContent);
    GameObject::Destroy(target->Owner());
    m_pCanvas->RemoveComponent(group);
    // A frame runs between the removals and the checks, with the controls still in use.
    Frames();
    EXPECT_EQ(sr->Content()->Owner()->Name(), "Content");  // back to the conventional child
    EXPECT_EQ(b->TargetGraphic(), b->Owner()->GetComponent<Image>());
    EXPECT_EQ(t->m_pGroup, nullptr);
    // The toggle stands 300 above the centre, at y 1260. It has to work alone once its group is
    // gone.
    Tap({540, 1260});
    EXPECT_TRUE(t->IsOn());
}

TEST(TextMarkup, ColourTagsAndBold) {
    Color base = Color::White();
    auto spans = TextEngine::Parse("a<Color=#FF0000>b<b>c</b></color>d<COLOR=#00ff00>e</COLOR>", base, false, true);
    // Tag names match in either case, and tags that stand next to each other leave no empty span
    // between them.
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].m_strText, "a");
    EXPECT_EQ(spans[1].m_strText, "b");
    EXPECT_EQ(spans[1].m_color, Color::FromRgb(0xFF0000));
    EXPECT_TRUE(spans[2].m_bBold);
    EXPECT_EQ(spans[2].m_color, Color::FromRgb(0xFF0000));
    EXPECT_EQ(spans[3].m_color, base);
    EXPECT_EQ(spans[4].m_color, Color::FromRgb(0x00FF00));
    // Broken or unknown tags stay as text; rich text off shows the tags.
    auto broken = TextEngine::Parse("x<color=#ZZZZZZ>y</color> <i>z", base, false, true);
    std::string joined;
    for (auto& s : broken) joined += s.m_strText;
    // The malformed opening tag and the unknown one are kept as text, but the closing colour tag
    // is dropped although nothing was opened. Joining the spans keeps the check free of where the
    // text is split.
    EXPECT_EQ(joined, "x<color=#ZZZZZZ>y <i>z");
    auto plain = TextEngine::Parse("<b>x</b>", base, false, false);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].m_strText, "<b>x</b>");
}

TEST_F(UiLayout, TextPreferredSizeAndWrapping) {
    Text* t = UIFactory::CreateText("T", m_pCanvas, {0, 0}, {300, 100}, "Hi", 40);
    float shortW = t->PreferredWidth();
    t->SetText("Hi <color=#FF0000>there</color>, a longer caption");
    float longW = t->PreferredWidth();
    EXPECT_GT(shortW, 0);
    EXPECT_GT(longW, shortW * 3);
    // Tags take no room.
    Text* plain = UIFactory::CreateText("P", m_pCanvas, {0, 0}, {300, 100}, "Hi there, a longer caption", 40);
    EXPECT_NEAR(plain->PreferredWidth(), longW, 1.0f);
    // Wrapping at 300 px makes several lines.
    EXPECT_GT(t->PreferredHeight(), 2 * 40);
    // CJK glyphs measure (fallback font or estimate) and never crash.
    t->SetText("中文テキスト한국어");
    // Nine characters at size 40 have to pass just 120 pixels, a loose bound that holds for narrow
    // fallback widths too.
    EXPECT_GT(t->PreferredWidth(), 6 * 20);
    // Bad UTF-8 is drawn as replacement glyphs, not a crash.
    t->SetText(std::string("bad \xff\xfe bytes"));
    EXPECT_GT(t->PreferredWidth(), 0);
}

}  // namespace

// The page view: pages laid side by side in a horizontal scroll view, a drag
// that snaps at most one page on, the mouse wheel and the arrow keys stepping
// one page while nothing covers the pager, and the snap easing to the page.
#include "UiTestBase.h"

#include "engine/PageView.h"

using namespace engine;

namespace {

class PageViewTest : public UiTest {
protected:
    GameObject* m_pCanvas = nullptr;
    ScrollRect* m_pScroll = nullptr;
    PageView* m_pPager = nullptr;
    std::vector<int> m_lstChanges;

    // A pager of `pages` pages of 1000 x 600 centred on the canvas, each page
    // holding a button that records its taps.
    void Build(int pages) {
        m_pCanvas = UIFactory::CreateCanvas("Canvas");
        m_pScroll = UIFactory::CreateScrollView("Pager", m_pCanvas, {0, 0}, {1000, 600}, false);
        m_pScroll->m_bHorizontal = true;
        m_pScroll->m_bVertical = false;
        RectTransform* content = m_pScroll->Content();
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetSize({1000.0f * (float)pages, 600});
        content->SetAnchoredPosition({0, 0});
        for (int i = 0; i < pages; ++i) {
            GameObject* page = UIFactory::CreateRect("Page" + std::to_string(i), content->Owner(), {500.0f + 1000.0f * i, 0},
                                                     {1000, 600}, {0, 0.5f}, {0, 0.5f});
            Button* b = UIFactory::CreateButton("Btn", page, {0, 0}, {300, 200}, Color::White(), "");
            b->eventOnClick.Subscribe([this, i] { m_lstTaps.push_back(i); });
        }
        m_pPager = m_pScroll->Owner()->AddComponent<PageView>();
        m_pPager->m_fnOnPageChanged = [this](int p) { m_lstChanges.push_back(p); };
        Frames();
    }
    float Pos() const { return m_pScroll->HorizontalNormalizedPosition(); }
    void Settle() { Frames(30); }
    std::vector<int> m_lstTaps;
};

TEST_F(PageViewTest, PagesSitSideBySideAndAJumpShowsOneAtOnce) {
    Build(4);
    ASSERT_EQ(m_pPager->PageCount(), 4);
    const std::vector<float> expected{0.0f, 1.0f / 3, 2.0f / 3, 1.0f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(m_pPager->PagePositions()[i], expected[i], 1e-5);
    EXPECT_TRUE(m_pPager->JumpTo(2));
    EXPECT_NEAR(Pos(), 2.0f / 3, 1e-4);
    EXPECT_EQ(m_pPager->CurrentPage(), 2);
    EXPECT_FALSE(m_pPager->IsSnapping());

    LogCapture logs;
    EXPECT_FALSE(m_pPager->JumpTo(4));
    EXPECT_FALSE(m_pPager->SnapTo(-1));
    EXPECT_TRUE(logs.Contains("no page"));
    EXPECT_EQ(m_pPager->CurrentPage(), 2) << "a page outside changes nothing";
    EXPECT_EQ(m_lstChanges, (std::vector<int>{2})) << "each change is heard once";
}

TEST_F(PageViewTest, ADragSnapsToTheNearestPageButNeverMoreThanOneAway) {
    Build(4);
    m_pPager->JumpTo(0);
    m_pPager->m_fSensitivity = 0;
    struct Case {
        const char* what;
        float dragX;  // canvas pixels, negative: towards the later pages
        float sensitivity;
        int expected;
    };
    const Case cases[] = {
        {"a short drag falls back", -300, 0, 0},
        {"past half a page goes on", -700, 0, 1},
        {"a flick projected two pages on moves one", -700, 3, 1},
        {"a drag the other way at the first page stays", 400, 0, 0},
    };
    for (const Case& c : cases) {
        m_pPager->JumpTo(0);
        Settle();
        m_pPager->m_fSensitivity = c.sensitivity;
        Press({600, 960});
        for (int k = 1; k <= 10; ++k) MoveTo({600 + c.dragX * (float)k / 10, 960});
        Release({600 + c.dragX, 960});
        EXPECT_EQ(m_pPager->CurrentPage(), c.expected) << c.what;
        Settle();
        EXPECT_NEAR(Pos(), m_pPager->PagePositions()[(size_t)c.expected], 1e-3) << c.what << ": the snap ends on the page";
    }
    EXPECT_TRUE(m_lstTaps.empty()) << "a drag that starts on a button does not tap it";
    Tap({540, 960});
    EXPECT_EQ(m_lstTaps, (std::vector<int>{0})) << "a tap still reaches the page's button";
}

TEST_F(PageViewTest, ASnapEasesToThePageInAQuarterOfASecond) {
    Build(3);
    m_pPager->JumpTo(0);
    ASSERT_TRUE(m_pPager->Step(1));
    EXPECT_EQ(m_pPager->CurrentPage(), 1) << "the page changes when the step begins";
    Frames(6);  // 0.1 s: on the way
    EXPECT_GT(Pos(), 0.05f);
    EXPECT_LT(Pos(), 0.5f);
    EXPECT_TRUE(m_pPager->IsSnapping());
    Frames(10);  // past 0.25 s
    EXPECT_FALSE(m_pPager->IsSnapping());
    EXPECT_NEAR(Pos(), 0.5f, 1e-4);
    m_pPager->JumpTo(2);
    EXPECT_FALSE(m_pPager->Step(1)) << "no page after the last";
}

TEST_F(PageViewTest, WheelAndArrowKeysStepAPageWhileNothingCoversThePager) {
    Build(3);
    m_pPager->JumpTo(0);
    // The wheel turned down over the pager: the next page; a second turn
    // while the snap runs waits for it.
    Input::FeedPointerMove({540, 960});
    Input::FeedScroll({0, -1});
    Frames();
    Input::FeedScroll({0, -1});
    Frames();
    EXPECT_EQ(m_pPager->CurrentPage(), 1);
    Settle();
    Input::FeedScroll({0, 1});  // up: back
    Frames();
    EXPECT_EQ(m_pPager->CurrentPage(), 0);
    Settle();
    Input::FeedPointerMove({540, 1700});  // off the pager
    Input::FeedScroll({0, -1});
    Frames();
    EXPECT_EQ(m_pPager->CurrentPage(), 0) << "the wheel away from the pager";

    Input::FeedKeyDown(Key::Right);
    Frames();
    Input::FeedKeyUp(Key::Right);
    Settle();
    EXPECT_EQ(m_pPager->CurrentPage(), 1);
    Input::FeedKeyDown(Key::Left);
    Frames();
    Input::FeedKeyUp(Key::Left);
    Settle();
    EXPECT_EQ(m_pPager->CurrentPage(), 0);

    // A dialog over the pager keeps the wheel and the keys.
    GameObject* top = UIFactory::CreateCanvas("Dialog", 10);
    UIFactory::CreateImage("Backdrop", top, {0, 0}, {1080, 1920}, Color(0, 0, 0, 0.5f));
    Frames();
    Input::FeedPointerMove({540, 960});
    Input::FeedScroll({0, -1});
    Input::FeedKeyDown(Key::Right);
    Frames();
    Input::FeedKeyUp(Key::Right);
    Settle();
    EXPECT_EQ(m_pPager->CurrentPage(), 0);
    EXPECT_EQ(m_lstChanges, (std::vector<int>{0, 1, 0, 1, 0}));
}

}  // namespace

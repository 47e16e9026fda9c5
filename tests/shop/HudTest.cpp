// The HUD's coin panel and the small widgets.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/UIHud.h"
#include "core/ui/UIWidgets.h"
#include "engine/UI.h"
#include "shop/ShopFixture.h"

namespace shop_test {

// Boots a new scene for each test through the fixture, so no level, coin balance or added canvas
// carries over. The bar and coin tests read windows the scene already holds, while the others
// build widgets on a canvas of their own and drive them by pointer or direct calls.
class HudTest : public ShopFixture {};

TEST_F(HudTest, CoinPanelShowsTheCurrentPlanetOnlyAndTheIncomePerSecond) {
    auto* dps = Window<core::UIDpsMain>(core::eUIId::dps_panel);
    ASSERT_NE(dps, nullptr);
    // The text is read straight after the balance is set, with no frame stepped, so the panel has
    // to follow the account at once.
    SetCoins(1234);
    EXPECT_EQ(dps->_txtCurTotalCoin->GetText(), "1,234");
    core::AccountSystem::GetInstance()->SetCoin(2, 999);  // another planet's coins
    EXPECT_EQ(dps->_txtCurTotalCoin->GetText(), "1,234");
    dps->HandleEvent_DpsChanged(12.5);
    EXPECT_EQ(dps->_txtDPS->GetText().substr(dps->_txtDPS->GetText().size() - 3), " /s");
    // A payment during the special pulse does not pulse the coin text.
    dps->BeginCoinSpecialScale();
    EXPECT_TRUE(dps->m_bSpecialScale);
    dps->HandleEvent_TriggerMoney();
    dps->EndCoinSpecialScale();
    EXPECT_FALSE(dps->m_bSpecialScale);
}

// Each button of the top and bottom bars carries one readable label: the
// visible labels of neighbouring buttons never overlap, and the boost button
// shows only its boost title (or the time left), not a second label.
TEST_F(HudTest, BarButtonsEachShowOneLabelClearOfTheirNeighbours) {
    SetLevel(21);
    h->StepSeconds(2);
    struct Label {
        std::string button, text;
        float left, right, y;
    };
    for (auto [id, barName] : {std::pair{core::eUIId::top_buttons, "TopBar"}, {core::eUIId::bottom_buttons_container, "BottomBar"}}) {
        engine::GameObject* bar = Window<core::UIBase>(id)->gameObject()->FindDeep(barName);
        ASSERT_NE(bar, nullptr) << barName;
        std::vector<Label> labels;
        for (const auto& child : bar->Children()) {
            if (!child->ActiveSelf() || !child->GetComponent<engine::Button>()) continue;
            int shown = 0;
            std::vector<engine::GameObject*> stack = {child.get()};
            while (!stack.empty()) {
                engine::GameObject* g = stack.back();
                stack.pop_back();
                // A hidden object is not pushed, so the labels under it are skipped even when they
                // are active themselves.
                for (const auto& c : g->Children())
                    if (c->ActiveSelf()) stack.push_back(c.get());
                auto* t = g->GetComponent<engine::Text>();
                if (!t || t->GetText().empty() || g == child.get()) continue;
                ++shown;
                engine::Rect r = g->GetComponent<engine::RectTransform>()->ScreenRect();
                // A text narrower than its box covers only its own width about the box's centre:
                // 60 pixels in a box of 100 centred at x 200 run from 170 to 230.
                float w = std::min(t->PreferredWidth(), r.w);
                labels.push_back({child->Name(), t->GetText(), r.Center().x - w / 2, r.Center().x + w / 2, r.Center().y});
            }
            EXPECT_LE(shown, 1) << child->Name() << " shows more than one label";
            if (child->Name() == "BtnAdsBoost") EXPECT_EQ(shown, 1) << "the boost button keeps its title";
        }
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j) {
                const Label &a = labels[i], &b = labels[j];
                if (std::abs(a.y - b.y) > 30) continue;
                // Children come in tree order, not screen order, so either label may be the left
                // one. A label ending at 230 needs its right neighbour to begin at 238 or later.
                EXPECT_TRUE(a.right + 8 <= b.left || b.right + 8 <= a.left)
                    << a.button << " \"" << a.text << "\" runs into " << b.button << " \"" << b.text << "\"";
            }
    }
}

// The bottom bar's open buttons stand centred on the screen, 140 pixels
// apart, whether two are open (a new player) or all of them.
TEST_F(HudTest, BottomBarCentresTheButtonsThatAreOpen) {
    // Both levels run in one scene, so the second pass also shows that the bar moves its buttons
    // when more of them open.
    for (int level : {1, 21}) {
        SetLevel(level);
        h->StepSeconds(1.5);
        engine::GameObject* bar = Window<core::UIBase>(core::eUIId::bottom_buttons_container)->gameObject()->FindDeep("BottomBar");
        ASSERT_NE(bar, nullptr);
        std::vector<float> xs;
        for (const auto& child : bar->Children())
            if (child->ActiveSelf() && child->GetComponent<engine::Button>())
                xs.push_back(child->GetComponent<engine::RectTransform>()->ScreenRect().Center().x);
        ASSERT_GE(xs.size(), 2u) << "level " << level;
        // Sorting puts screen neighbours side by side and the outermost buttons at the ends. Two
        // buttons at 470 and 610 give the midpoint 540 and the gap 140.
        std::sort(xs.begin(), xs.end());
        EXPECT_NEAR((xs.front() + xs.back()) / 2, 540.0f, 0.5f) << "level " << level << ": " << xs.size() << " buttons";
        for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 140.0f, 0.5f) << "level " << level;
    }
}

TEST_F(HudTest, ProgressCaptionZeroIsEmptyAndVyButtonStaysGrownUntilThePointerLeaves) {
    engine::GameObject* root = engine::UIFactory::CreateCanvas("TestCanvas", 50);
    auto* bar = core::UIProgressBar::Create("Bar", root, {0, 0}, {300, 30}, engine::Color::White());
    bar->SetTextContent("0");
    EXPECT_EQ(bar->_txtContent->GetText(), "");
    // Only the exact caption 0 is blanked; a longer string of zeros stays, so the rule goes by the
    // text and not by its value.
    bar->SetTextContent("00");
    EXPECT_EQ(bar->_txtContent->GetText(), "00");
    bar->SetPercent(0.25f);
    EXPECT_FLOAT_EQ(bar->GetPercent(), 0.25f);

    engine::GameObject* go = engine::UIFactory::CreateImage("Btn", root, {540, 960}, {200, 200}, engine::Color::White())->gameObject();
    if (auto* rt = go->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 0});
    auto* btn = go->AddComponent<core::VyButton>();
    h->Step(2);
    engine::Vec2 centre{540, 960};
    h->Press(centre);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 1.1f);
    h->Release(centre);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 1.1f) << "released without leaving it";
    engine::PointerEventData e;
    btn->OnPointerExit(e);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(HudTest, PagerMovesOnePageAtMostAndOutOfRangeLogs) {
    engine::GameObject* root = engine::UIFactory::CreateCanvas("PagerCanvas", 50);
    engine::ScrollRect* sr = engine::UIFactory::CreateScrollView("Pager", root, {0, 0}, {1000, 400}, false);
    engine::RectTransform* content = sr->Content();
    content->SetSize({4000, 400});
    // The pages must be in the content before InitPages counts them. Four pages of 1000 in a view
    // 1000 wide leave 3000 to scroll, one third of the normalized range for a page.
    for (int i = 0; i < 4; ++i) engine::UIFactory::CreateRect("Page" + std::to_string(i), content->Owner(), {0, 0}, {1000, 400});
    auto* pv = sr->gameObject()->AddComponent<core::PageView>();
    pv->InitPages();
    ASSERT_EQ(pv->getPageCount(), 4);
    int changed = -1;
    pv->m_fnOnPageChanged = [&](int i) { changed = i; };
    pv->pageTo(0);
    EXPECT_EQ(pv->getCurrentPageIndex(), 0);
    // A flick whose projection lies two pages away moves one.
    pv->m_fSensitivity = 3;
    engine::PointerEventData e;
    pv->OnBeginDrag(e);
    // The drag begins on page 0 and is let go nine tenths of the way to page 1; moving the
    // position between the two drag calls is what gives the flick its distance.
    sr->SetHorizontalNormalizedPosition(pv->PagePositions()[1] * 0.9f);
    pv->OnEndDrag(e);
    EXPECT_EQ(pv->getCurrentPageIndex(), 1);
    EXPECT_EQ(changed, 1);
    // Clearing first ties the message to this call. Valid pages run from 0 to 3, and a refused
    // index leaves the current page alone.
    h->Logs().Clear();
    pv->pageTo(7);
    EXPECT_TRUE(h->Logs().ContainsSubstring("no page"));
    EXPECT_EQ(pv->getCurrentPageIndex(), 1);
}

}  // namespace shop_test

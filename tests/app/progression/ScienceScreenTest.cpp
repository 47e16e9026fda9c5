// The science tree window in the running main scene: unlocking a leaf from
// its upgrade panel (its cost and its effect on the coins per second), the
// panel's texts in every operate state, the can-unlock outlines, and the
// zoom by two fingers, the wheel and the multi-touch rule; the talent-point
// buttons, which open the cash shop at its talent points.
#include <gtest/gtest.h>

#include "core/config/Configures.h"
#include "core/config/TextFormat.h"
#include "core/services/NotificationCenter.h"
#include "core/ui/UIManager.h"
#include "engine/Input.h"
#include "GameFixture.h"
#include "progression/ScienceTree.h"
#include "progression/UIScienceTreeMain.h"

namespace progression_test {
namespace {

using progression::UIScienceTreeMain;

class ScienceScreenTest : public GameTest {
protected:
    UIScienceTreeMain& Window() { return *UIScienceTreeMain::GetInstance(); }
    progression::ScienceTree& Tree() { return *progression::ScienceTree::GetInstance(); }
    void Open() {
        Window().OpenByPlayer();
        H().Step(2);
    }
    std::string Text(const engine::ObjectRef<engine::Text>& t) { return t.Get() ? t.Get()->GetText() : ""; }
    bool Shown(const engine::ObjectRef<engine::GameObject>& g) { return g.Get() && g.Get()->ActiveInHierarchy(); }
};

}  // namespace

TEST_F(ScienceScreenTest, UnlockingALeafSpendsItsCostAndRaisesTheIncome) {
    Boot({.level = 10, .talentPoints = 1});
    Open();
    const double cps = Track()->GetCPS();
    ASSERT_TRUE(Tap("Link1/Leaf1"));  // 101: +5 % coins on every track
    auto* panel = Window().GetUpgradePanel();
    ASSERT_TRUE(panel->m_bVisible);
    EXPECT_EQ(Text(panel->_txtPrice), std::to_string(core::Configures::sys.talentCommon.at(0)));
    ASSERT_TRUE(Tap("SubpanelUpgrade/Container/BtnUpgrade"));
    EXPECT_EQ(Tree().GetSkillPoint(1), 0);
    EXPECT_EQ(Tree().GetLeaf(1, 0)->GetLevel(), 1);
    H().StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Track()->GetSciencePromote(), 1.05f);
    EXPECT_NEAR(Track()->GetCPS(), cps * (double)1.05f, cps * 1e-6);
    EXPECT_EQ(Text(Window().m_aryTalentPoints[0]), "0");

    // Without points the upgrade refuses with its message and changes nothing.
    std::vector<std::string> toasts;
    core::NotificationCenter::GetInstance()->eventOnMsgBox.Subscribe(
        [&](const std::string& s, core::NotificationCenter::eCallBackEventType, float) { toasts.push_back(s); });
    ASSERT_TRUE(Tap("SubpanelUpgrade/Container/BtnUpgrade"));
    EXPECT_EQ(toasts, std::vector<std::string>{core::Configures::GetInfo(10015)});
    EXPECT_EQ(Tree().GetLeaf(1, 0)->GetLevel(), 1);
}

// Current value as current, next as next, whatever the state; the start
// belt's leaf shows its places, like any other leaf of its effect type.
TEST_F(ScienceScreenTest, TheUpgradePanelShowsTheCurrentAndTheNextValueInEveryState) {
    Boot({.level = 10});
    Open();
    auto* panel = Window().GetUpgradePanel();
    auto desc = [](int id, const std::string& n) {
        return core::FormatComposite(core::Configures::talent.Find(id)->desc, {n});
    };
    const std::string next = core::Configures::GetInfo(10031) + ": ";
    struct Case {
        int link, leaf, level;  // the leaf's level before the check
        int prevLevel;          // the level of the leaf before it
        std::string current, nextText;
        bool button;
        int operation;  // text id of the operation
    };
    const int maxLevel = progression::ScienceTree::GetMaxLevel(102);
    for (const Case& c : {Case{1, 2, 0, 0, desc(102, "0"), next + "10%", false, 10024},  // locked, previous locked
                          Case{1, 2, 0, 1, desc(102, "0"), next + "10%", true, 10010},  // can be unlocked
                          Case{1, 2, 1, 1, desc(102, "10"), next + "20%", true, 10024},  // can be upgraded
                          Case{1, 2, maxLevel, 1, desc(102, std::to_string(maxLevel * 10)),
                               core::Configures::GetInfo(10035), false, 10024},  // highest level
                          Case{3, 8, 0, 1, desc(308, "0"), next + "2", true, 10010},
                          Case{3, 8, 1, 1, desc(308, "2"), core::Configures::GetInfo(10035), false, 10024}}) {
        Tree().GetLeaf(c.link, c.leaf - 2)->SetLevel(c.prevLevel);
        progression::ScienceLeaf* leaf = Tree().GetLeaf(c.link, c.leaf - 1);
        leaf->SetLevel(c.level);
        panel->Show(leaf);
        std::string name = std::to_string(leaf->GetId()) + " at " + std::to_string(c.level);
        EXPECT_EQ(Text(panel->_txtCurLevelValue), c.current) << name;
        EXPECT_TRUE(Shown(panel->_containerNextLevelInfo)) << name;
        EXPECT_EQ(Text(panel->_txtNextLevelValue), c.nextText) << name;
        EXPECT_EQ(panel->GetButtonUpgrade()->gameObject()->ActiveSelf(), c.button) << name;
        EXPECT_EQ(Text(panel->_txtOperateType), core::Configures::GetInfo(c.operation)) << name;
        EXPECT_EQ(Text(panel->_txtLevel), c.level > 0 ? core::Configures::GetInfo(10004) + ": " + std::to_string(c.level)
                                                      : core::Configures::GetInfo(10070))
            << name;
    }
    // A level without a cost entry shows 0.
    Tree().GetLeaf(1, 1)->SetLevel(maxLevel + 5);
    panel->Show(Tree().GetLeaf(1, 1));
    EXPECT_EQ(Text(panel->_txtPrice), "0");
}

TEST_F(ScienceScreenTest, TheCanUnlockOutlineSitsOnTheFirstLockedLeafOfEachLink) {
    Boot({.level = 10});
    Open();
    for (int link = 1; link <= 3; ++link) {
        EXPECT_EQ(Window().OutlineOwner(Window().m_aryOutline_CurCanUnlock[link - 1].Get()), Window().GetUILeaf(link, 0))
            << link;
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(Window().GetUILeaf(link, j)->_imgMain.Get()->m_color, Window().m_colorLeafLocked) << "locked tint";
    }
    for (int j = 0; j < 3; ++j) Tree().GetLeaf(2, j)->SetLevel(1);
    Window().UpateInfo();
    EXPECT_EQ(Window().OutlineOwner(Window().m_aryOutline_CurCanUnlock[1].Get()), Window().GetUILeaf(2, 3));
    for (int j = 0; j < 10; ++j) Tree().GetLeaf(2, j)->SetLevel(1);
    Window().UpateInfo();
    EXPECT_EQ(Window().OutlineOwner(Window().m_aryOutline_CurCanUnlock[1].Get()), Window().GetUILeaf(2, 9));
}

TEST_F(ScienceScreenTest, TwoFingersAndTheWheelZoomWithinTheirBoundsKeepingThePointUnderThemStill) {
    Boot({.level = 10});
    Open();
    engine::GameObject* content = Window()._goContent.Get();
    auto scale = [&] { return content->GetTransform().LocalScale().x; };
    auto* rt = content->GetComponent<engine::RectTransform>();
    // Two fingers land, move apart or together in `steps` frames, and lift.
    auto down = [&](float from, engine::Vec2 mid) {
        engine::Input::FeedTouchDown(1, {mid.x - from / 2, mid.y});
        engine::Input::FeedTouchDown(2, {mid.x + from / 2, mid.y});
        H().Step(2);
    };
    auto move = [&](float from, float to, engine::Vec2 mid, int steps) {
        for (int i = 1; i <= steps; ++i) {
            float d = from + (to - from) * i / steps;
            engine::Input::FeedTouchMove(1, {mid.x - d / 2, mid.y});
            engine::Input::FeedTouchMove(2, {mid.x + d / 2, mid.y});
            H().Step();
        }
    };
    auto lift = [&](float d, engine::Vec2 mid) {
        engine::Input::FeedTouchUp(1, {mid.x - d / 2, mid.y});
        engine::Input::FeedTouchUp(2, {mid.x + d / 2, mid.y});
        H().Step(2);
    };
    // Pinching outward at scale 1 stays at 1.
    down(200, {540, 1000});
    move(200, 800, {540, 1000}, 10);
    lift(800, {540, 1000});
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    // Inward by 400 pixels: 0.2 smaller, about the fingers' midpoint.
    engine::Vec2 mid{400, 1000}, before, after;
    down(800, mid);
    ASSERT_TRUE(rt->ScreenToLocal(mid, before));
    move(800, 400, mid, 10);
    EXPECT_NEAR(scale(), 0.8f, 0.01f);
    ASSERT_TRUE(rt->ScreenToLocal(mid, after));
    EXPECT_NEAR(after.x, before.x, 2.0f);
    EXPECT_NEAR(after.y, before.y, 2.0f);
    lift(400, mid);
    // At 0.3 a step that would reach 0.28 or below does nothing.
    content->GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
    down(800, {540, 1000});
    move(800, 740, {540, 1000}, 1);  // -0.03 at once
    EXPECT_FLOAT_EQ(scale(), 0.3f);
    lift(740, {540, 1000});
    // The wheel over the tree zooms at the pointer, a notch at a time.
    engine::Input::FeedPointerMove({600, 900});
    engine::Input::FeedScroll({0, 4});
    H().Step(2);
    EXPECT_NEAR(scale(), 0.3f + 4 * engine::Input::ZOOM_STEP_PER_NOTCH, 1e-4);
    // A touchpad's pinch arrives as a zoom step.
    engine::Input::FeedZoom(-0.1f, {600, 900});
    H().Step(2);
    EXPECT_NEAR(scale(), 0.4f, 1e-4);
}

TEST_F(ScienceScreenTest, MultiTouchIsOnExactlyWhileTheTreeIsOnTop) {
    Boot({.level = 10});
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    Open();
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
    Window().OpenShopScienceMain();  // the shop opens above
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    auto* other = core::UIManager::GetInstance()->GetUI(core::eUIId::settings_main);
    other->Open();
    H().Step(2);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled()) << "another window on top";
    other->Close();
    H().Step(2);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled()) << "the shop is still on top";
    ASSERT_TRUE(Tap("UI_ShoppinMall_Main/Container/GroupTop/BtnClose"));
    EXPECT_TRUE(engine::Input::MultiTouchEnabled()) << "back on top, the next frame";
    ASSERT_TRUE(Tap("UI_ScienceTree_Main/Container/GroupTop/BtnClose"));
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
}

// Each link's talent-point button opens the shop over the tree, scrolled to
// its talent points, whose buy buttons are then in reach; closing the shop
// shows the tree again.
TEST_F(ScienceScreenTest, TheTalentPointButtonsOpenTheShopAtItsTalentPoints) {
    Boot({.level = 10});
    auto* shop = monetization::UIShopMallMain::GetInstance();
    ASSERT_NE(shop, nullptr);
    for (int link = 1; link <= 3; ++link) {
        SCOPED_TRACE(link);
        Open();
        ASSERT_TRUE(Tap("TalentPoints" + std::to_string(link) + "/BtnBuySkillPoint"));
        EXPECT_TRUE(shop->IsOpened());
        H().StepSeconds(0.6);  // the short scroll to the group
        EXPECT_EQ(ShopGroupInView(), 501);
        EXPECT_FALSE(FindButton("Item_50104/BtnCashBuy").empty()) << "the group's first talent points are in reach";
        EXPECT_TRUE(FindButton("BtnBuySkillPoint").empty()) << "the shop covers the tree";
        ASSERT_TRUE(Tap("UI_ShoppinMall_Main/Container/GroupTop/BtnClose"));
        EXPECT_FALSE(shop->IsOpened());
        EXPECT_FALSE(FindButton("TalentPoints" + std::to_string(link) + "/BtnBuySkillPoint").empty()) << "the tree again";
        ASSERT_TRUE(Tap("UI_ScienceTree_Main/Container/GroupTop/BtnClose"));
    }
}

// Points bought in the shop that the "+" opened show in the tree's counter
// at once, while the shop is still over it.
TEST_F(ScienceScreenTest, TheTalentPointCounterFollowsPointsBoughtInTheShop) {
    Boot({.level = 10, .coins = 1e12, .talentPoints = 5});
    Open();
    EXPECT_EQ(Text(Window().m_aryTalentPoints[0]), "5");
    ASSERT_TRUE(Tap("TalentPoints1/BtnBuySkillPoint"));
    H().StepSeconds(0.6);
    ASSERT_TRUE(Tap("Item_50101/BtnCoinBuy"));  // five points of link 1 for coins
    EXPECT_EQ(Tree().GetSkillPoint(1), 10);
    EXPECT_EQ(Text(Window().m_aryTalentPoints[0]), "10");
    H().StepSeconds(1);
    EXPECT_EQ(Text(Window().m_aryTalentPoints[0]), "10");
    EXPECT_EQ(Text(Window().m_aryTalentPoints[1]), "5") << "the other links keep theirs";
}

}  // namespace progression_test

namespace progression_test {

// The tree fills the window below its top group; the upgrade panel and its
// backdrop stand along the bottom only while a leaf is chosen.
TEST_F(ScienceScreenTest, TheTreeFillsTheWindowUntilALeafIsChosen) {
    Boot({.level = 10, .talentPoints = 1});
    Open();
    auto rectOf = [](engine::GameObject* g) {
        auto* rt = g ? g->GetComponent<engine::RectTransform>() : nullptr;
        return rt ? rt->ScreenRect() : engine::Rect{};
    };
    engine::GameObject* view = Window()._objScrollView.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_LE(rectOf(view).y, 1.0f) << "the tree reaches the bottom of the screen";
    engine::GameObject* back = Window()._objGroupBottom.Get() ? Window()._objGroupBottom.Get()->Find("Back") : nullptr;
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->ActiveInHierarchy()) << "no empty panel over the tree";
    ASSERT_TRUE(Tap("Link1/Leaf1"));
    EXPECT_TRUE(Window().GetUpgradePanel()->m_bVisible);
    EXPECT_TRUE(back->ActiveInHierarchy());
    Window().GetUpgradePanel()->Hide();
    EXPECT_FALSE(back->ActiveInHierarchy());
}

}  // namespace progression_test

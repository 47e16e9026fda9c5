// The test screens beside the developer panel, reached from its buttons.
#include <gtest/gtest.h>

#include <string>

#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/services/NotificationCenter.h"
#include "devtools/Cheat.h"
#include "devtools/TestScreens.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/UI.h"
#include "field/QuorvSceneManager.h"
#include "harness/Harness.h"
#include "DevPanelFixture.h"

#if LOOPLINE_DEV_TOOLS

namespace {

using devtools::Cheat;
using devtools::TestScreens;

using TestScreensTest = testing_support::DevPanelFixture;

TEST_F(TestScreensTest, AdsTestCountsSecondsWhateverTheFrameRate) {
    cheat->OnClickButton_OpenAdsTest();
    devtools::UIAdsTest* w = TestScreens::AdsTest();
    ASSERT_NE(w, nullptr);
    for (int fps : {30, 60, 144}) {
        w->OpenAdsTest();
        ASSERT_TRUE(w->IsVisible());
        engine::Text* text = w->_btnText.Get();
        EXPECT_EQ(text->GetText(), "5");
        EXPECT_FALSE(w->CloseShown());
        double t = 0;
        auto runTo = [&](double until) {
            while (t + 1e-9 < until) {
                engine::Engine::Get().RunFrame(1.0 / fps);
                t += 1.0 / fps;
            }
        };
        const char* expected[] = {"5", "4", "3", "2", "1"};
        for (int s = 0; s < 5; ++s) {
            runTo(s + 0.95);
            EXPECT_EQ(text->GetText(), expected[s]) << fps << " fps at " << t << " s";
            EXPECT_TRUE(text->Owner()->ActiveInHierarchy());
            EXPECT_FALSE(w->CloseShown()) << fps << " fps at " << t << " s";
        }
        runTo(5.05);
        EXPECT_FALSE(text->Owner()->ActiveInHierarchy()) << fps << " fps";
        EXPECT_TRUE(w->CloseShown()) << fps << " fps";
        w->_btnClose.Get()->Click();
        EXPECT_FALSE(w->IsVisible());
    }
}

TEST_F(TestScreensTest, SceneBrowserStopsAtTheEndsAndPairsRunwaysInFives) {
    engine::GameObject* go = engine::GameObject::Create("TestScene");
    auto* t = go->AddComponent<devtools::TestSceneManager>();
    auto* bg = go->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* runwayGo = engine::GameObject::Create("Runway", go);
    auto* runway = runwayGo->AddComponent<engine::SpriteRenderer>();
    t->_srSceneMainBg = bg;
    t->_srRunway = runway;
    for (int i = 0; i < 12; ++i) t->m_arySceneMainBgSpr.push_back(engine::Resources::Placeholder("bg" + std::to_string(i)));
    for (int i = 0; i < 5; ++i) t->m_aryRunwaySpr.push_back(engine::Resources::Placeholder("rw" + std::to_string(i)));
    for (int i = 0; i < 20; ++i) t->OnClickNext();
    EXPECT_EQ(t->m_nIndex, 11);
    EXPECT_EQ(bg->m_pSprite, t->m_arySceneMainBgSpr[11]);
    EXPECT_EQ(runway->m_pSprite, t->m_aryRunwaySpr[1]);
    for (int i = 0; i < 20; ++i) t->OnClickPrev();
    EXPECT_EQ(t->m_nIndex, 0);
    EXPECT_EQ(runway->m_pSprite, t->m_aryRunwaySpr[0]);
    // Fewer runway pictures than five: the pairing wraps round what there is.
    t->m_aryRunwaySpr.resize(3);
    t->m_nIndex = 4;
    t->ChangeScene();
    EXPECT_EQ(runway->m_pSprite, t->m_aryRunwaySpr[1]);

    // The panel's browser shows the track backgrounds on the field and puts
    // the current track's back when it closes.
    field::QuorvSceneManager* qsm = field::QuorvSceneManager::GetInstance();
    ASSERT_NE(qsm, nullptr);
    const engine::SpritePtr own = qsm->_srMainBg->m_pSprite;
    cheat->OnClickButton_OpenSceneTest();
    devtools::TestSceneManager* browser = TestScreens::OpenSceneTest();
    EXPECT_EQ(browser->m_arySceneMainBgSpr.size(), qsm->m_dicTrackMainBg.size());
    browser->OnClickNext();
    EXPECT_EQ(qsm->_srMainBg->m_pSprite, browser->m_arySceneMainBgSpr[1]);
    TestScreens::CloseSceneTest();
    EXPECT_EQ(qsm->_srMainBg->m_pSprite, own);
}

TEST_F(TestScreensTest, PayTestBuysNothingAndSaysWhatItWouldPay) {
    std::string shown;
    core::NotificationCenter::GetInstance()->eventOnMsgBox.Subscribe(
        [&](const std::string& s, core::NotificationCenter::eCallBackEventType, float) { shown = s; });
    const auto* store = core::Configures::store.First();
    ASSERT_NE(store, nullptr);
    ASSERT_NE(core::Configures::item.Find(store->second.itemID), nullptr);
    const std::string before = core::Models::GetInstance()->GetJsonText();
    cheat->OnClickButton_PayTest();
    EXPECT_EQ(core::Models::GetInstance()->GetJsonText(), before) << "nothing bought, nothing paid";
    const std::string expected = "支付测试..." + std::to_string(store->second.id) + " , " +
                                 std::to_string(store->second.itemID);
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(m_pHarness->Logs().Contains(expected));
}

TEST_F(TestScreensTest, OptimizeTestPutsOneHundredTwentyVehiclesAtTheOriginAndTakesThemAway) {
    EXPECT_EQ(TestScreens::RunOptimizeTest(), 120);
    engine::GameObject* root = engine::SceneManager::ActiveScene()->FindRoot("OptimizeTest");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->ChildCount(), 120);
    for (auto& child : root->Children()) {
        auto* sr = child->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sr, nullptr);
        ASSERT_TRUE(sr->m_pSprite);
        EXPECT_FALSE(sr->m_pSprite->IsPlaceholder()) << "every picture exists";
        EXPECT_EQ(child->GetTransform().Position().x, 0);
        EXPECT_EQ(child->GetTransform().Position().y, 0);
    }
    EXPECT_EQ(devtools::OptimizeTest::SpritePath(14, 7), "Res/AutomobileSprite/14/auto_0_07");
    EXPECT_EQ(TestScreens::RunOptimizeTest(), 0) << "a second press removes them";
    m_pHarness->Step();
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(TestScreensTest, TriggerLogsEachColliderOnceWhenItEnters) {
    devtools::PLaneTrigger* trigger = TestScreens::RunPlaneTriggerTest();
    ASSERT_NE(trigger, nullptr);
    m_pHarness->StepSeconds(1.5);
    EXPECT_EQ(trigger->Entered(), 1);
    m_pHarness->StepSeconds(1.5);
    EXPECT_EQ(m_pHarness->Logs().Count("11111111111111111"), 1u);
}

}  // namespace

#endif  // LOOPLINE_DEV_TOOLS

// The window manager: resident windows, pop windows, sibling order, the open
// bounce, the watch-ad buttons and missing templates.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/anim/CFrameAnimationEffect.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIWidgets.h"
#include "core/ui/UIRoot.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Report.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/UI.h"
#include "harness/Harness.h"

using core::UIBase;
using core::UIManager;
using Id = core::eUIId;

namespace {

// A scene with only a camera and the window manager.
class UIManagerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_pHarness = std::make_unique<testing_support::Harness>();
        engine::SceneManager::Register("UIOnly", [](engine::Scene&) {
            engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
            engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        });
        ASSERT_TRUE(m_pHarness->Boot("UIOnly"));
        m_pMgr = UIManager::GetInstance();
        ASSERT_NE(m_pMgr, nullptr);
    }
    void TearDown() override { m_pHarness.reset(); }

    UIBase* W(Id id) { return m_pMgr->GetUI(id); }

    std::unique_ptr<testing_support::Harness> m_pHarness;
    UIManager* m_pMgr = nullptr;
};

}  // namespace

TEST_F(UIManagerFixture, ResidentWindowsAreCreatedInOrderWithTheirInitialStates) {
    const auto& order = UIManager::ResidentOrder();
    ASSERT_EQ(order.size(), 32u);
    uint64_t lastObjectId = 0;
    for (auto [id, nRoot] : order) {
        UIBase* w = W(id);
        ASSERT_NE(w, nullptr) << static_cast<int>(id);
        EXPECT_EQ(w->GetId(), id);
        // Creation order: every window's object is newer than the previous one.
        EXPECT_GT(w->gameObject()->Id(), lastObjectId) << static_cast<int>(id);
        lastObjectId = w->gameObject()->Id();
        EXPECT_EQ(w->ClassName(), UIManager::FindWindowInfo(id)->m_szClassName);
        EXPECT_EQ(w->gameObject()->GetTransform().LocalScale().x, 1.0f);
    }
    // Frames: the root canvas and the low canvas at the top of the scene, the
    // loading bar too; every other window under the root's container.
    UIBase* root = W(Id::homepage_main);
    EXPECT_EQ(root->gameObject()->Name(), "UI(Activity)");
    EXPECT_EQ(root->gameObject()->Parent(), nullptr);
    EXPECT_EQ(W(Id::homepage_main_low)->gameObject()->Name(), "UI_LOW(Activity)");
    EXPECT_EQ(W(Id::homepage_main_low)->gameObject()->Parent(), nullptr);
    EXPECT_EQ(W(Id::loading_main)->gameObject()->Name(), "UILoading");
    EXPECT_EQ(W(Id::loading_main)->gameObject()->Parent(), nullptr);
    EXPECT_FALSE(W(Id::loading_main)->gameObject()->ActiveSelf());
    EXPECT_EQ(m_pMgr->GetUIContainer(), root->GetContainerUI());
    for (auto [id, nRoot] : order) {
        if (nRoot == 0) {
            EXPECT_EQ(W(id)->gameObject()->Parent(), root->GetContainerUI()) << static_cast<int>(id);
        }
    }

    // Visible: the roots, the scene panel and the tutorial overlay (left as
    // its template has it); everything else hidden.
    std::vector<int> visible = m_pMgr->VisibleWindowIds();
    std::vector<int> expected = {10, 11, 12, 124};
    EXPECT_EQ(visible, expected);
    // Hidden "just the UI": the window object stays active (loading bar and
    // spinner aside).
    EXPECT_TRUE(W(Id::settings_main)->gameObject()->ActiveSelf());
    EXPECT_FALSE(W(Id::settings_main)->GetContainerUI()->ActiveSelf());
    // Only the tutorial overlay is a visible pop window.
    ASSERT_EQ(m_pMgr->CurVisiblePopWindows().size(), 0u);  // never shown through SetVisible
    EXPECT_FALSE(m_pMgr->IsPopWindowShowing(nullptr));
}

TEST_F(UIManagerFixture, WindowTableNamesEveryIdWithItsTemplate) {
    EXPECT_EQ(UIManager::GetUiPrefabNameById(Id::settings_main), "Prefabs/UIPrefab/UI_Setting_Main");
    EXPECT_EQ(UIManager::GetUiPrefabNameById(Id::juhua_main), "Prefabs/UIPrefab/UI_JuHua_Main");
    EXPECT_EQ(UIManager::GetUiPrefabNameById(Id::none), "Prefabs/UIPrefab/");
    EXPECT_EQ(UIManager::GetUiPrefabNameById(Id::ufo), "Prefabs/UIPrefab/");
    EXPECT_EQ(UIManager::WindowTable().size(), 49u);
    EXPECT_TRUE(UIManager::IsPopWindow(Id::offline_profit));
    EXPECT_FALSE(UIManager::IsPopWindow(Id::ui_effect_main));
    EXPECT_EQ(m_pMgr->GetUI(Id::buff_main), nullptr);
}

TEST_F(UIManagerFixture, PopSetAndCloseAllPopupWindowsKeepTheExceptions) {
    for (Id id : {Id::settings_main, Id::common_reward, Id::task, Id::fresh_guide_main}) W(id)->SetVisible(true, true);
    W(Id::general_money_counters)->SetVisible(true, true);
    EXPECT_EQ(m_pMgr->CurVisiblePopWindows().size(), 4u);
    EXPECT_TRUE(m_pMgr->IsPopWindowShowing(nullptr));
    std::vector<Id> onlyGuide = {Id::fresh_guide_main};
    EXPECT_TRUE(m_pMgr->IsPopWindowShowing(&onlyGuide));

    // Showing twice keeps one entry; hiding removes it; removing an absent id is harmless.
    W(Id::task)->SetVisible(true, true);
    EXPECT_EQ(m_pMgr->CurVisiblePopWindows().count(Id::task), 1u);
    m_pMgr->RemoveFromCurVisiblePopWindowList(Id::ads_test);

    // Empty map: only the tutorial overlay stays; HUD windows are untouched.
    std::map<int, int> none;
    m_pMgr->CloseAllPopupWindows(&none);
    EXPECT_TRUE(W(Id::fresh_guide_main)->IsVisible());
    EXPECT_FALSE(W(Id::settings_main)->IsVisible());
    EXPECT_FALSE(W(Id::common_reward)->IsVisible());
    EXPECT_TRUE(W(Id::general_money_counters)->IsVisible());
    EXPECT_TRUE(W(Id::scene_main)->IsVisible());
    EXPECT_FALSE(m_pMgr->IsPopWindowShowing(&onlyGuide));
    EXPECT_TRUE(m_pMgr->IsPopWindowShowing(nullptr));

    // As MainController calls it: the map's keys stay open, the tutorial
    // overlay is not kept unless named.
    W(Id::settings_main)->SetVisible(true, true);
    W(Id::task)->SetVisible(true, true);
    const std::map<int, int> keep = {{126, 1}};
    m_pMgr->CloseAllPopupWindows(&keep);
    EXPECT_TRUE(W(Id::settings_main)->IsVisible());
    EXPECT_FALSE(W(Id::task)->IsVisible());
    EXPECT_FALSE(W(Id::fresh_guide_main)->IsVisible());
    EXPECT_EQ(m_pMgr->CurVisiblePopWindows().size(), 1u);
}

TEST_F(UIManagerFixture, ShowingPutsOnTopAndHidingSendsToTheBack) {
    UIBase* a = W(Id::settings_main);
    UIBase* b = W(Id::task);
    UIBase* c = W(Id::common_reward);
    a->Open();
    b->SetVisible(true, true);
    EXPECT_TRUE(b->IsLastSibling());
    EXPECT_FALSE(a->IsLastSibling());
    c->SetVisible(true, true);
    engine::GameObject* parent = a->gameObject()->Parent();
    int n = parent->ChildCount();
    EXPECT_EQ(parent->Child(n - 1), c->gameObject());
    EXPECT_EQ(parent->Child(n - 2), b->gameObject());
    EXPECT_EQ(parent->Child(n - 3), a->gameObject());
    c->Close();
    EXPECT_EQ(parent->Child(0), c->gameObject());
    EXPECT_TRUE(b->IsLastSibling());
    // Hiding with bJustUI false deactivates the window's object as well.
    b->SetVisible(false, false);
    EXPECT_FALSE(b->gameObject()->ActiveSelf());
    EXPECT_EQ(parent->Child(0), b->gameObject());
    b->Open();
    EXPECT_TRUE(b->gameObject()->ActiveSelf());
    EXPECT_TRUE(b->IsLastSibling());
}

TEST_F(UIManagerFixture, OpenBounceEndsAtUnitScaleAndASecondCallFinishesIt) {
    UIBase* w = W(Id::settings_main);
    engine::GameObject* panel = w->GetContainerUI();
    panel->GetTransform().SetLocalScale({2, 2, 1});
    w->ShowOpenAnimaiton(panel);
    m_pHarness->Step(3);
    float mid = panel->GetTransform().LocalScale().x;
    EXPECT_GT(mid, 1.8f - 0.01f);  // between 0.9 and 1.08 of the start scale
    EXPECT_LT(mid, 2.16f + 0.01f);
    m_pHarness->StepSeconds(0.5);
    EXPECT_EQ(panel->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(panel->GetTransform().LocalScale().y, 1.0f);
    EXPECT_TRUE(m_pHarness->Logs().Contains("animation scale completed"));
    EXPECT_EQ(w->_uiTween, nullptr);

    // A second call while one runs completes it at once and starts none.
    panel->GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    w->ShowOpenAnimaiton(panel);
    m_pHarness->Step(2);
    w->ShowOpenAnimaiton(panel);
    EXPECT_TRUE(m_pHarness->Logs().Contains("stop behavior."));
    EXPECT_EQ(panel->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(w->_uiTween, nullptr);
    m_pHarness->Step(30);
    EXPECT_EQ(panel->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(UIManagerFixture, InterfaceTickRunsOnTheFirstFrameThenOnceASecondAndFindsHudPartsLazily) {
    // The first frame after creation runs a tick (the accumulator starts at 100).
    EXPECT_EQ(m_pMgr->m_nTickCount, 0);
    m_pHarness->Step(1);
    EXPECT_EQ(m_pMgr->m_nTickCount, 1);
    int ticks = m_pMgr->m_nTickCount;
    int topLoops = 0;
    // A HUD part registering at start: found by one tick, ticked from the next.
    engine::GameObject* go = UIBase::CreateWindowObject("UI_Top", nullptr);
    auto* top = go->AddComponent<core::UIEmptyWindow>();
    top->m_strClassName = "UITopButtons";
    top->m_fnMainLoop = [&] { ++topLoops; };
    m_pMgr->SetUI(Id::top_buttons, top);
    m_pHarness->Step(30);
    EXPECT_EQ(m_pMgr->m_nTickCount, ticks);  // under a second
    m_pHarness->StepSeconds(1.0);
    EXPECT_EQ(m_pMgr->m_nTickCount, ticks + 1);
    EXPECT_EQ(topLoops, 0);
    m_pHarness->StepSeconds(1.1);
    EXPECT_EQ(m_pMgr->m_nTickCount, ticks + 2);
    EXPECT_EQ(topLoops, 1);
}

TEST_F(UIManagerFixture, WatchAdButtonRollsOncePerOpeningNotEverySecond) {
    int randomRolls = 0, plainChecks = 0;
    bool nextRoll = true;
    m_pMgr->m_fnCheckAdsEnable = [&](int point, bool isRandom) {
        if (point != 111) return true;
        if (!isRandom) {
            ++plainChecks;
            return true;  // the point is available
        }
        ++randomRolls;
        bool r = nextRoll;
        nextRoll = !nextRoll;  // a rate below certainty: alternating outcomes
        return r;
    };
    UIBase* owner = W(Id::task);
    engine::Button* btn = engine::UIFactory::CreateButton("BtnWatch", owner->GetContainerUI(), {0, 0}, {300, 120},
                                                         engine::Color::White(), "Watch");
    engine::Image* icon = engine::UIFactory::CreateImage("Icon", btn->gameObject(), {0, 0}, {50, 50},
                                                         engine::Color::White());
    size_t before = m_pMgr->AdsStatusComponets().size();  // other windows may own buttons too
    m_pMgr->AddAdsStatusComponet(111, btn, Id::task);
    ASSERT_EQ(m_pMgr->AdsStatusComponets().size(), before + 1);
    const UIManager::AdsStatusComponet rec = m_pMgr->AdsStatusComponets().back();
    ASSERT_TRUE(rec.txtTitle_Clone);
    EXPECT_EQ(rec.szTitle, "Watch");
    EXPECT_EQ(rec.lstImages.size(), 2u);  // own image and the icon
    EXPECT_EQ(randomRolls, 0);             // its window is hidden: kept as it is

    owner->SetVisible(true, true);
    EXPECT_EQ(randomRolls, 1);
    EXPECT_TRUE(btn->Interactable());
    m_pHarness->StepSeconds(5.0);
    EXPECT_EQ(randomRolls, 1);  // no roll per tick: the button does not flicker
    EXPECT_GE(plainChecks, 4);
    EXPECT_TRUE(btn->Interactable());
    EXPECT_TRUE(rec.txtTitle->gameObject()->ActiveSelf());
    EXPECT_FALSE(rec.txtTitle_Clone->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(icon->Alpha(), 1.0f);

    // Opening the window again rolls again (this time: not ready).
    owner->Close();
    owner->SetVisible(true, true);
    EXPECT_EQ(randomRolls, 2);
    EXPECT_FALSE(btn->Interactable());
    EXPECT_FALSE(rec.txtTitle->gameObject()->ActiveSelf());
    EXPECT_TRUE(rec.txtTitle_Clone->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(icon->Alpha(), 0.4f);
    EXPECT_FLOAT_EQ(rec.txtTitle_Clone->Alpha(), 0.8f);

    // A destroyed button's record is dropped by the next refresh.
    engine::GameObject::DestroyImmediate(btn->gameObject());
    m_pMgr->AdsStatusComponetLoop();
    auto count111 = [&] {
        return std::count_if(m_pMgr->AdsStatusComponets().begin(), m_pMgr->AdsStatusComponets().end(),
                             [](const UIManager::AdsStatusComponet& r) { return r.nAdsCfgId == 111; });
    };
    EXPECT_EQ(count111(), 0);

    // A missing button registers nothing.
    m_pMgr->AddAdsStatusComponet(111, nullptr, Id::task);
    EXPECT_TRUE(m_pHarness->Logs().Contains("btn null"));
    EXPECT_EQ(count111(), 0);
}

// A watch-ad button whose caption carries the advert sign (a price label)
// gives the registry the picture it fades inside the button.
TEST_F(UIManagerFixture, WatchAdButtonsGiveTheRegistryTheirIcon) {
    engine::Button* btn = engine::UIFactory::CreateButton("BtnWatchAds", W(Id::task)->GetContainerUI(), {0, 0},
                                                         {380, 150}, engine::Color::White(), "");
    auto* caption = btn->gameObject()->Find("Text")->GetComponent<engine::Text>();
    core::UIPriceLabel* label = core::UIPriceLabel::Attach(caption, 56);
    ASSERT_NE(label, nullptr);
    label->SetAd("Watch Ad");
    m_pHarness->Logs().Clear();
    m_pMgr->AddAdsStatusComponet(112, btn, Id::task);
    EXPECT_TRUE(m_pHarness->Logs().Texts(engine::LogLevel::Error).empty()) << "no \"aryImages null\"";
    ASSERT_FALSE(m_pMgr->AdsStatusComponets().empty());
    const auto& rec = m_pMgr->AdsStatusComponets().back();
    ASSERT_EQ(rec.lstImages.size(), 2u);
    EXPECT_EQ(rec.lstImages[1].Get(), label->_imgIcon.Get());
    EXPECT_EQ(rec.szTitle, "Watch Ad");
}

// A registration made while the refresh walks the buttons (here from inside
// the ad check) must not leave the walk on moved records.
TEST_F(UIManagerFixture, RegistrationDuringTheWatchAdRefreshIsSafe) {
    std::vector<engine::Button*> made;
    bool registering = false;
    m_pMgr->m_fnCheckAdsEnable = [&](int point, bool) {
        if (point == 105 && !registering && made.size() < 40) {
            registering = true;
            for (int i = 0; i < 8; ++i) {  // enough to make the vector grow and move
                made.push_back(engine::UIFactory::CreateButton("Late", W(Id::task)->GetContainerUI(), {0, 0}, {10, 10},
                                                               engine::Color::White(), "Late"));
                m_pMgr->AddAdsStatusComponet(106, made.back(), UIManager::eUIId::none);
            }
            registering = false;
        }
        return true;
    };
    engine::Button* first = engine::UIFactory::CreateButton("First", W(Id::task)->GetContainerUI(), {0, 0}, {10, 10},
                                                           engine::Color::White(), "First");
    m_pMgr->AddAdsStatusComponet(105, first, UIManager::eUIId::none);
    m_pMgr->AdsStatusComponetLoop();
    m_pHarness->StepSeconds(2.1);
    EXPECT_TRUE(first->Interactable());
    ASSERT_FALSE(made.empty());
    m_pMgr->AdsStatusComponetLoop();
    for (engine::Button* b : made) EXPECT_TRUE(b->Interactable());
}

TEST_F(UIManagerFixture, MissingTemplateIsLoggedOnceAndGivesAnEmptyWindow) {
    const std::string path = UIManager::GetUiPrefabNameById(Id::ads_test);
    engine::Resources::UnregisterTemplate(path);
    m_pHarness->Logs().Clear();
    UIBase* w = m_pMgr->CreateUI(Id::ads_test, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(m_pMgr->GetUI(Id::ads_test), w);
    w->Open();
    EXPECT_TRUE(m_pMgr->IsWindowVisible(Id::ads_test));
    UIBase* again = m_pMgr->CreateUI(Id::ads_test, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(m_pHarness->Logs().Count("UIManager.CreateUI: no window template " + path), 1u);
}

TEST_F(UIManagerFixture, EventsReachSubscribersAndReportListsVisibleWindows) {
    double got = 0;
    int type = -1, sub = -1, coins = 0;
    m_pMgr->eventOnMOneyChanged.Subscribe([&](double v, int t, int s) { got = v, type = t, sub = s; });
    m_pMgr->eventOnFlyingCoinEnd.Subscribe([&] { ++coins; });
    m_pMgr->TriggerEventMoneyChanged(12.5, 0, 3);
    m_pMgr->OnFlyingCoinEnd();
    EXPECT_EQ(got, 12.5);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(sub, 3);
    EXPECT_EQ(coins, 1);

    W(Id::settings_main)->Open();
    engine::Json report = engine::Report::Build();
    ASSERT_TRUE(report.contains("visible_windows"));
    std::vector<int> ids = report["visible_windows"].get<std::vector<int>>();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 126), ids.end());
    EXPECT_TRUE(report.contains("language"));
}

TEST_F(UIManagerFixture, TapEffectPlaysAtThePointerAndBoundControlsFollowTheirSwitches) {
    engine::GameObject* canvas = m_pMgr->GetCanvasMain()->gameObject();
    engine::GameObject* fxObj = engine::UIFactory::CreateRect("EffectClick", canvas, {0, 0}, {80, 80});
    auto* fx = fxObj->AddComponent<core::CFrameAnimationEffect>();
    fx->m_aryFrameSprites.resize(3);
    fxObj->SetActive(false);
    m_pMgr->_goEffectClick = fx;
    // Without a pointer press the effect still plays where the pointer is.
    m_pHarness->Move({300, 500});
    EXPECT_FALSE(UIManager::IsTouched());
    m_pMgr->ShowClickEffect();
    EXPECT_TRUE(fxObj->ActiveSelf());
    EXPECT_FALSE(fx->isEnd());
    auto* rt = canvas->GetComponent<engine::RectTransform>();
    engine::Vec2 at = rt->WorldToScreen(fxObj->GetTransform().Position());
    EXPECT_NEAR(at.x, 300, 0.5f);
    EXPECT_NEAR(at.y, 500, 0.5f);

    // Star-sky controls: every present one follows; a destroyed one is skipped.
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    m_pMgr->m_arySomeCtrlsDueToXingKong = {a, b};
    engine::GameObject::DestroyImmediate(b);
    m_pMgr->SetSomeUiVisibleDueToStarSky(false);
    EXPECT_FALSE(a->ActiveSelf());
    m_pMgr->SetSomeUiVisibleDueToStarSky(true);
    EXPECT_TRUE(a->ActiveSelf());
    m_pMgr->_UI = a;
    m_pMgr->SetUiVisible(false);
    EXPECT_FALSE(a->ActiveSelf());
}

// The UFO popup, the task window and the adventure window in the main scene:
// what each shows in its states, and screenshots of them (written to the
// build folder's "screenshots") drawn without a placeholder.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/ui/UIHud.h"
#include "core/ui/UIManager.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "harness/Harness.h"
#include "progression/AdventureRules.h"
#include "progression/UFOController.h"
#include "progression/UIAdventureMain.h"
#include "progression/UITaskMain.h"
#include "progression/UIUfoGainEffect.h"
#include "progression/UIUfoMain.h"
#include "progression/UfoManager.h"
#include "core/ui/UIEffectMain.h"
#include "world/MapManager.h"

namespace {

namespace fs = std::filesystem;

std::string ShotDir() {
    fs::path dir = fs::path(LOOPLINE_BINARY).parent_path().parent_path() / "screenshots";
    fs::create_directories(dir);
    return dir.string();
}

class BonusScreens : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::ClearCache();
        testing_support::HarnessOptions opt;
        opt.m_bOffscreen = true;
        h = std::make_unique<testing_support::Harness>(opt);
        ASSERT_TRUE(h->Boot("MainScene"));
        h->Step(3);
        ASSERT_NE(world::MapManager::GetInstance()->GetCurDistrict(), nullptr);
        ui = core::UIManager::GetInstance();
    }
    void TearDown() override { h.reset(); }

    void Shot(const std::string& name) {
        h->Step(2);
        ASSERT_TRUE(engine::Engine::Get().SaveScreenshot(ShotDir() + "/" + name));
        for (const std::string& p : engine::Resources::PlaceholderPaths()) ADD_FAILURE() << "placeholder " << p;
    }
    static bool Shown(engine::Component* c) { return c && c->gameObject()->ActiveInHierarchy(); }
    core::UserInfo& User() { return *core::Models::GetInstance()->GetUserInfo(); }

    std::unique_ptr<testing_support::Harness> h;
    core::UIManager* ui = nullptr;
};

}  // namespace

// The offer popup shows the reward's picture and text, the free and the
// cash claim; the cash button is off while the cash is short of the price.
TEST_F(BonusScreens, TheUfoPopupShowsTheOfferAndGreysTheCashClaimWhenCashIsShort) {
    auto* popup = ui->GetUI<progression::UIUfoMain>(core::eUIId::ufo_main);
    ASSERT_NE(popup, nullptr);
    core::UFOInfo& info = User().GetUFO();
    info.SetCurUFOCfgId(core::Configures::ufo.begin()->first);
    info.SetState(core::UFOStatus::Waitting);
    progression::UFOController::Instance().ClickUFO();
    ASSERT_TRUE(popup->IsVisible());
    EXPECT_NE(popup->_imgAvatar.Get()->GetSprite(), nullptr);
    EXPECT_EQ(popup->_txtBtnCash.Get()->GetText(), std::to_string(core::Configures::sys.ufoCashCost));
    User().SetCash(core::Configures::sys.ufoCashCost);
    popup->UpdateButtonStatus();
    EXPECT_TRUE(popup->_btnUseCash.Get()->Interactable()) << "cash equal to the price is enough";
    Shot("ufo_popup.png");
    User().SetCash(core::Configures::sys.ufoCashCost - 1);
    popup->UpdateButtonStatus();
    EXPECT_FALSE(popup->_btnUseCash.Get()->Interactable());
    popup->OnClickButton_Close();
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(info.GetState(), core::UFOStatus::Empty) << "closing declines";
}

// A claimed reward plays the reveal in the effect window and waits there:
// the game ticks of its six seconds leave it queued; its end applies it.
TEST_F(BonusScreens, AClaimedRewardWaitsForItsRevealAndIsAppliedAtItsEnd) {
    core::UFOInfo& info = User().GetUFO();
    int row = 0;
    for (const auto& [id, cfg] : core::Configures::ufo)
        if (cfg.type == core::UFOType::SpeedBuff) row = id;
    ASSERT_NE(row, 0);
    info.SetCurUFOCfgId(row);
    info.SetState(core::UFOStatus::Waitting);
    progression::UFOController::Instance().ClickUFO();
    auto* popup = ui->GetUI<progression::UIUfoMain>(core::eUIId::ufo_main);
    popup->OnClickButton_WatchAds(false);  // the claim without an ad (as the UFO tutorial makes it)
    EXPECT_FALSE(popup->IsVisible());
    ASSERT_EQ(info.GetRewards().size(), 1u);
    auto* fx = ui->GetUI<core::UIEffectMain>(core::eUIId::ui_effect_main);
    ASSERT_TRUE(fx->IsVisible());
    EXPECT_EQ(fx->GetCurType(), core::Def::eUIEffectType::ufo_gain);
    h->StepSeconds(1.0);
    Shot("ufo_gain_effect.png");
    h->StepSeconds(4.0);
    EXPECT_EQ(info.GetRewards().size(), 1u) << "held back while the reveal plays";
    auto* gain = fx->_UfoGainEffect.Get()->GetComponent<progression::UIUfoGainEffect>();
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->LaunchedStreaks(), (int)gain->m_aryMotionEffect.size());
    h->StepSeconds(1.5);
    EXPECT_FALSE(fx->IsVisible());
    EXPECT_TRUE(info.GetRewards().empty());
    EXPECT_EQ(progression::UfoManager::GetInstance()->AppliedCount(), 1);
}

// The task window lists one row per task; a row at its target offers both
// claims, the others a grey claim alone.
TEST_F(BonusScreens, TheTaskWindowShowsEachTaskAndItsClaims) {
    User().GetTask(101).SetCount(core::Configures::task.Find(101)->args);
    auto* w = ui->GetUI<progression::UITaskMain>(core::eUIId::task);
    ASSERT_NE(w, nullptr);
    core::HudButtons::OpenOrSoon(w->GetId(), nullptr);  // as a button of another window opens it
    h->Step(2);
    progression::UITaskCounter* merge = w->RowOf(101);
    progression::UITaskCounter* ads = w->RowOf(102);
    ASSERT_NE(merge, nullptr);
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(merge->CanCollect());
    EXPECT_TRUE(Shown(merge->_btnAdsCollect.Get()));
    EXPECT_FALSE(ads->CanCollect());
    EXPECT_FALSE(Shown(ads->_btnAdsCollect.Get()));
    EXPECT_FALSE(ads->_btnCollect.Get()->Interactable());
    Shot("tasks_window.png");
}

// First opened, the adventure window rolls the first list with every card
// ready to begin; a running adventure shows its countdown and the time cut,
// the cooldown button after a cut, and at its end "Done" and the collect
// button; extra rewards show as question marks.
TEST_F(BonusScreens, TheAdventureWindowShowsTheListTheRunningAdventureAndItsEnd) {
    auto* w = ui->GetUI<progression::UIAdventureMain>(core::eUIId::adventure_main);
    ASSERT_NE(w, nullptr);
    core::HudButtons::OpenOrSoon(w->GetId(), nullptr);  // as a button of another window opens it
    h->Step(2);
    ASSERT_EQ(User().GetAdventure().GetListInfo().size(), core::Configures::sys.adventureCommon_firstColor.size());
    for (const auto& card : w->m_aryAdventureCounters) {
        ASSERT_NE(card.Get(), nullptr);
        EXPECT_EQ(card.Get()->GetStatus(), 0);
        EXPECT_TRUE(Shown(card.Get()->GetButtonBegin()));
        auto* extra = card.Get()->m_aryRewardCounters[1].Get();
        EXPECT_TRUE(Shown(extra->_txtQuestionMar.Get()));
        EXPECT_FALSE(Shown(extra->_txtNum.Get()));
    }
    Shot("adventure_list.png");

    w->m_aryAdventureCounters[1].Get()->OnClick_Begin();
    h->Step(2);
    progression::UIAdventureCounter* running = w->m_AdventuringCounter.Get();
    EXPECT_EQ(running->GetStatus(), 1);
    EXPECT_TRUE(Shown(w->_btnWatchAds.Get()));
    EXPECT_FALSE(Shown(w->_btnWatchAds_ColdDown.Get()));
    Shot("adventure_running.png");
    w->DoReduceTimeByWatchAds();
    EXPECT_TRUE(Shown(w->_btnWatchAds_ColdDown.Get())) << "the cooldown replaces the time cut";
    EXPECT_FALSE(Shown(w->_btnWatchAds.Get()));

    h->Clock().SetNowMs(h->Clock().NowUnixMs() + 4 * 3600 * 1000LL);
    h->StepSeconds(1.2);
    EXPECT_EQ(running->GetStatus(), 2);
    EXPECT_EQ(running->_txtTotalTime.Get()->GetText(), core::Configures::GetInfo(10059));
    EXPECT_TRUE(Shown(running->_btnCollectRewards.Get()));
    Shot("adventure_done.png");
    const int count = User().GetAdventure().GetCount();
    running->OnClick_Collect();
    h->Step(2);
    EXPECT_EQ(User().GetAdventure().GetCount(), count + 1);
    EXPECT_EQ(w->m_aryAdventureCounters[0].Get()->GetStatus(), 0) << "a new list";
}

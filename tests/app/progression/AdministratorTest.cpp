// Administrators in the running main scene: hire prices and picks (opening,
// pity over the history, the colour pick's type preference), skills and
// cooldowns on the fake clock across a save and load, coin-time payments,
// sales, and the panel and HUD button a player uses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>

#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/services/AccountSystem.h"
#include "core/services/NotificationCenter.h"
#include "core/services/OrbelMath.h"
#include "core/ui/UICommonConfirm.h"
#include "engine/Time.h"
#include "devtools/Cheat.h"
#include "progression/AdministratorManager.h"
#include "GameFixture.h"
#include "engine/Seam.h"
#include "monetization/Seams.h"
#include "progression/ScienceTree.h"
#include "progression/UIAdminMain.h"

namespace progression_test {
namespace {

using core::WorkStatus;
using progression::AdministratorManager;
using Worker = AdministratorManager::WorkerPtr;

constexpr double kHireCost11 = 187000;  // "hireCost" of track 11

// Random draws that land on chosen indices of ranges.
class Draws {
public:
    Draws() {
        core::OrbelMath::SetRandomSource([this]() -> uint32_t {
            if (m_queue.empty()) return 0;
            uint32_t v = m_queue.front();
            m_queue.pop_front();
            return v;
        });
    }
    ~Draws() { core::OrbelMath::SetRandomSource(nullptr); }
    // The next draw of a range of n gives index i.
    void Next(int i, int n) { m_queue.push_back((uint32_t)(((double)i + 0.5) / n * 4294967296.0)); }

private:
    std::deque<uint32_t> m_queue;
};

class AdministratorTest : public GameTest {
protected:
    AdministratorManager& Admins() { return *AdministratorManager::GetInstance(); }
    core::TrackInfo& Row() { return *Track()->GetModelTrackInfo(); }
    double Coins() { return core::AccountSystem::GetInstance()->GetCoin(1); }
    // An administrator of the track without paying for it.
    Worker Add(int id, WorkStatus status = WorkStatus::Idle, bool appointed = false) {
        auto w = std::make_shared<core::WorkerInfo>();
        w->SetId(id);
        w->m_eStatus = status;
        w->m_bIsUsing = appointed;
        Row().AddWorker(w);
        return w;
    }
    std::vector<std::string> Toasts() {
        std::vector<std::string> out = m_lstToasts;
        m_lstToasts.clear();
        return out;
    }
    void Boot(const SaveSpec& spec = {}) {
        GameTest::Boot(spec);
        core::NotificationCenter::GetInstance()->eventOnMsgBox.Subscribe(
            [this](const std::string& s, core::NotificationCenter::eCallBackEventType, float) { m_lstToasts.push_back(s); });
    }
    std::vector<std::string> m_lstToasts;
};

}  // namespace

TEST_F(AdministratorTest, OpeningPricesThenTheCompoundedPriceLessTheScienceBonus) {
    Boot({.level = 10, .coins = 1e9});
    struct Case {
        int buyCount, prestige;
        float science;  // the hire-cost leaf's value
        double price;
        bool special;
    };
    for (const Case& c : {Case{0, 0, 0, 2000, true}, Case{1, 0, 0, 20000, true}, Case{2, 0, 0, kHireCost11, false},
                          Case{3, 0, 0, kHireCost11 * 1.5, false}, Case{0, 1, 0, kHireCost11, false},
                          Case{1, 1, 0, kHireCost11 * 1.5, false}, Case{0, 0, 0.05f, 2000, true},
                          Case{2, 0, 0.05f, kHireCost11 * (double)(1.0f - 0.05f), false}}) {
        Row().SetWorkerBuyCount(c.buyCount);
        Row().SetRebuild(c.prestige);
        progression::ScienceLeaf* leaf = progression::ScienceTree::GetInstance()->GetLeaf(3, 4);  // 305: hire cost
        ASSERT_EQ(leaf->GetFuncType(), core::SkillPointType::WorkerHireCost);
        leaf->SetLevel(c.science > 0 ? 1 : 0);
        bool special = false;
        EXPECT_NEAR(Admins().GetRealtimePrice(special), c.price, 1e-6) << c.buyCount << "/" << c.prestige;
        EXPECT_EQ(special, c.special) << c.buyCount << "/" << c.prestige;
    }
}

TEST_F(AdministratorTest, HiresYieldTheOpeningRowsThenThePoolAndAreRefusedAtTheLimitOrWithoutCoins) {
    Boot({.level = 10, .coins = 2000 + 20000 + kHireCost11});
    Draws draws;
    EXPECT_EQ(Admins().TryBuyOneAdmin(), 102);
    EXPECT_EQ(Admins().TryBuyOneAdmin(), 101);
    draws.Next(245, 400);  // the pool's 246th entry: the first purple row
    EXPECT_EQ(Admins().TryBuyOneAdmin(), 201);
    EXPECT_NEAR(Coins(), 0.0, 1e-6) << "coins equal to the price are enough";
    EXPECT_EQ(Row().GetWorkerBuyCount(), 3);
    EXPECT_EQ(Row().GetWorkerHistory(), (std::vector<int>{102, 101, 201}));
    // No coins left: refused with its message, nothing changes.
    EXPECT_EQ(Admins().TryBuyOneAdmin(), 0);
    EXPECT_EQ(Toasts(), std::vector<std::string>{core::Configures::GetInfo(10012)});
    EXPECT_EQ(Admins().GetCurNum(), 3);
    // At the limit: refused; a sale makes room without lowering the price.
    core::AccountSystem::GetInstance()->SetCoin(1, 1e12);
    while (Admins().GetCurNum() < core::Configures::sys.adminCommon_hireMax) Add(101);
    double price = Admins().GetRealtimePrice();
    EXPECT_EQ(Admins().TryBuyOneAdmin(), 0);
    EXPECT_EQ(Toasts(), std::vector<std::string>{core::Configures::GetInfo(11001)});
    Admins().OnClickButton_HalfPrice(Row().GetWorkers().back());
    EXPECT_DOUBLE_EQ(Admins().GetRealtimePrice(), price);
    draws.Next(0, 400);
    EXPECT_EQ(Admins().TryBuyOneAdmin(), 101);
}

TEST_F(AdministratorTest, ThePityRuleLooksAtTheLatestHiresAndTheColourPickPrefersMissingTypes) {
    Boot({.level = 10, .coins = 1e9, .prestige = 1});  // after a prestige: no opening phase
    Draws draws;
    const int blue = 101, orange = 304;
    struct Case {
        const char* name;
        std::vector<int> history;
        int forceGold;
        bool forced;
    };
    std::vector<int> nine(9, blue), eight(8, blue), twenty(20, blue);
    std::vector<int> orangeOldest = nine;
    orangeOldest[0] = orange;
    std::vector<int> orangeTenth = twenty;
    orangeTenth[10] = orange;  // the 10th newest: outside the last nine
    for (const Case& c : {Case{"nine without orange", nine, 10, true}, Case{"fewer than nine", eight, 10, false},
                          Case{"orange among the last nine", orangeOldest, 10, false},
                          Case{"orange only before the last nine", orangeTenth, 10, true},
                          Case{"a window longer than the history", twenty, 22, false}}) {
        Row().RemoveWorkerHistory();
        for (int id : c.history) Row().AddWorkerHistory(id);
        core::Configures::sys.adminCommon_forceGoldcount = c.forceGold;
        // A forced pick draws the type (0: speed); a pool draw lands on the first blue row.
        draws.Next(0, c.forced ? 4 : 400);
        int id = Admins().RandomBuyOneAdmin();
        EXPECT_EQ(AdministratorManager::GetColorById(id), c.forced ? core::eWorkerColor::Orange : core::eWorkerColor::Blue)
            << c.name;
    }
    core::Configures::sys.adminCommon_forceGoldcount = 10;

    // A pool draw on an orange row turns into a pick among the types the track
    // does not hold in orange yet (any type when it holds none or all four).
    Row().RemoveWorkerHistory();
    Row().AddWorkerHistory(orange);
    Add(301);
    Add(302);
    draws.Next(399, 400);  // the pool's last entry: orange
    draws.Next(0, 2);      // the first of the two missing types
    EXPECT_EQ(Admins().RandomBuyOneAdmin(), 303);
    draws.Next(399, 400);
    draws.Next(1, 2);
    EXPECT_EQ(Admins().RandomBuyOneAdmin(), 304);
    Add(303);
    Add(304);
    draws.Next(399, 400);
    draws.Next(1, 4);
    EXPECT_EQ(Admins().RandomBuyOneAdmin(), 302) << "all four held: any type";
}

TEST_F(AdministratorTest, ASkillRaisesTheCoinFactorForItsDurationThenCoolsDownAcrossASaveAndLoad) {
    Boot({.level = 10, .coins = 1e9});
    Worker lucy = Add(102);  // coin x1.5 for 120 s, cooldown 900 s
    Admins().Use(lucy);
    const int64_t cast = core::DateTime::Now().ToUnixSeconds();
    Admins().CastSkill(lucy);
    H().StepSeconds(2);
    EXPECT_EQ(lucy->GetStatus(), WorkStatus::Casting);
    EXPECT_EQ(lucy->GetEndTimestamp(), cast + 120);
    EXPECT_EQ(core::Models::GetInstance()->GetUserInfo()->GetTask(104).GetCount(), 1) << "a cast counts for its daily task";
    EXPECT_FLOAT_EQ(Track()->GetRealtimeCoinPromote(), 1.5f);
    H().Clock().AdvanceSeconds(118);
    H().StepSeconds(1.2);
    EXPECT_EQ(lucy->GetStatus(), WorkStatus::Colddown) << "ended in the step with less than a second left";
    EXPECT_EQ(lucy->GetStartTimestamp(), cast + 120) << "the cooldown runs from the skill's end";
    EXPECT_EQ(lucy->GetEndTimestamp(), cast + 120 + 900);
    H().StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Track()->GetRealtimeCoinPromote(), 1.0f);

    // Cast again after the cooldown, quit mid-skill, come back after the skill
    // and its cooldown: the first step ends both.
    H().Clock().AdvanceSeconds(900);
    H().StepSeconds(1.1);
    ASSERT_EQ(lucy->GetStatus(), WorkStatus::Idle);
    Admins().CastSkill(lucy);
    const int64_t end = lucy->GetEndTimestamp();
    H().Quit();
    m_pHarness.reset();
    testing_support::HarnessOptions opt;
    opt.m_strDataDir = m_dir.Path();
    opt.m_nStartUnixMs = (end + 10) * 1000;
    m_pHarness = std::make_unique<testing_support::Harness>(opt);
    ASSERT_TRUE(H().Boot("MainScene"));
    H().StepSeconds(1.5);
    Worker back = Row().GetWorkers().front();
    EXPECT_EQ(back->GetStatus(), WorkStatus::Colddown);
    EXPECT_EQ(back->GetStartTimestamp(), end);
    EXPECT_TRUE(back->GetUsing());
    m_pHarness.reset();
    opt.m_nStartUnixMs = (end + 1000) * 1000;
    m_pHarness = std::make_unique<testing_support::Harness>(opt);
    ASSERT_TRUE(H().Boot("MainScene"));
    H().StepSeconds(1.5);
    EXPECT_EQ(Row().GetWorkers().front()->GetStatus(), WorkStatus::Idle);
}

TEST_F(AdministratorTest, ACoinTimeSkillPaysFiveSecondsOfIncomeAtTheCastEveryFifthStepAndAtItsEnd) {
    Boot({.level = 10, .coins = 1000});
    Worker ben = Add(103);  // every 5 s: 1 x the income of 5 s
    Admins().Use(ben);
    std::vector<std::pair<double, double>> gains;  // (game time, amount)
    double last = Coins();
    core::AccountSystem::GetInstance()->eventOnCoinChanged.Subscribe([&](int planet, double coins) {
        if (planet == 1) gains.push_back({engine::Time::GameTime(), coins - last});
        last = coins;
    });
    int flights = 0;
    Admins().eventOnIntervalGain.Subscribe([&] { ++flights; });
    const double cps = Track()->GetCPS();
    ASSERT_GT(cps, 0);
    const double t0 = engine::Time::GameTime();
    Admins().CastSkill(ben);
    EXPECT_EQ(flights, 1) << "the flight starts at the cast";
    auto paidAt = [&](double from, double to) {
        for (auto [t, d] : gains)
            if (t >= t0 + from && t <= t0 + to && std::abs(d - cps * 5) < 1e-6 * cps) return true;
        return false;
    };
    H().StepSeconds(1.6);
    EXPECT_FALSE(paidAt(0, 1.6)) << "the coins arrive 1.7 s after the flight starts";
    H().StepSeconds(0.2);
    EXPECT_TRUE(paidAt(1.6, 1.8));
    H().StepSeconds(6);
    EXPECT_EQ(flights, 2) << "the fifth step while casting pays again";
    H().Clock().AdvanceSeconds(120);
    H().StepSeconds(1.2);
    EXPECT_EQ(ben->GetStatus(), WorkStatus::Colddown);
    EXPECT_EQ(flights, 3) << "and the end pays once more";
}

// A record leaving its track takes its bonus with it: a sold or removed
// administrator that was casting stops at once and is no longer appointed.
TEST_F(AdministratorTest, SellingOrRemovingACastingAdministratorEndsItsSkillAndAppointment) {
    Boot({.level = 10, .coins = 1000});
    int ends = 0;
    Admins().eventOnSkillEnd.Subscribe([&](const Worker&) { ++ends; });
    for (core::WorkerSellType how : {core::WorkerSellType::Normal, core::WorkerSellType::Del}) {
        Worker nina = Add(202);  // coin x2
        nina->SetPrice(500);
        Admins().Use(nina);
        Admins().CastSkill(nina);
        ASSERT_FLOAT_EQ(Track()->GetRealtimeCoinPromote(), 2.0f);
        double before = Coins();
        if (how == core::WorkerSellType::Normal) Admins().OnClickButton_HalfPrice(nina);
        else Track()->ClearAllAdmins();
        EXPECT_FALSE(nina->GetUsing());
        EXPECT_NE(nina->GetStatus(), WorkStatus::Casting);
        EXPECT_FLOAT_EQ(Track()->GetRealtimeCoinPromote(), 1.0f) << "the income is recomputed without it";
        EXPECT_EQ(Admins().GetCurUsingWorker(), nullptr);
        EXPECT_NEAR(Coins() - before, how == core::WorkerSellType::Normal ? 250 : 0, 1e-6);
    }
    EXPECT_EQ(ends, 2) << "the views and the vehicle shop hear of the ended skill";
}

// The step a cast runs is the cast record's own: the other records had their
// step this second already, so a cooldown about to end is not ended early.
TEST_F(AdministratorTest, CastingStepsOnlyTheCastRecord) {
    Boot({.level = 10, .coins = 1000});
    Worker lucy = Add(102);
    Worker tom = Add(101, WorkStatus::Colddown);
    core::DateTime now = core::DateTime::Now();
    tom->SetStatusStartTime(now.AddSeconds((int64_t)-899));
    tom->SetStatusEndTime(now.AddMilliseconds(500));
    int cooledDown = 0;
    Admins().eventOnColdDownEnd.Subscribe([&](const Worker&) { ++cooledDown; });
    Admins().Use(lucy);
    Admins().CastSkill(lucy);
    EXPECT_EQ(tom->GetStatus(), WorkStatus::Colddown);
    EXPECT_EQ(cooledDown, 0);
    H().StepSeconds(1.1);
    EXPECT_EQ(tom->GetStatus(), WorkStatus::Idle);
    EXPECT_EQ(cooledDown, 1);
}

TEST_F(AdministratorTest, TheAdSaleRefundsTheAdministratorChosenWhenTheAdWasAskedFor) {
    Boot({.level = 10, .coins = 1000});
    // The game's ad seam, with a rewarded ad that waits for the test to end it.
    struct Ads : monetization::AdsForCore {
        Callback pending;
        bool Show(int point, Callback cb, engine::GameObject*) override {
            EXPECT_EQ(point, 107);
            pending = std::move(cb);
            return true;
        }
    } ads;
    engine::ScopedSeam<core::AdsSeam> install(&ads);
    auto& pending = ads.pending;
    Worker tom = Add(101), amy = Add(104);
    tom->SetPrice(300);
    amy->SetPrice(700);
    auto* panel = progression::UIAdminMain::GetInstance();
    auto* confirm = core::UICommonConfirm::GetInstance();
    panel->ConfirmSellAdminPanel(tom);
    confirm->OnClickedAdsSell();
    ASSERT_TRUE(pending);
    panel->ConfirmSellAdminPanel(amy);  // the panel moves on while the ad plays
    double before = Coins();
    pending(core::AdState::Rewarded);
    H().Step(2);
    EXPECT_EQ(Admins().GetCurNum(), 1);
    EXPECT_EQ(Row().GetWorkers().front(), amy);
    EXPECT_NEAR(Coins() - before, 300, 1e-6) << "the full price of the one chosen";
}

TEST_F(AdministratorTest, ThePanelStaysClosedBelowItsLevelOnEveryPathThatOpensIt) {
    // The HUD button shows from level 10 (and, once shown, stays) ...
    Boot({.level = 10, .coins = 1000});
    auto* panel = progression::UIAdminMain::GetInstance();
    const std::string refusal = core::Configures::GetInfo(20001, core::Configures::sys.adminCommon_unlockLevel);
    Row().SetLv(5);  // ... and the level gate is asked again at each opening
    std::vector<std::function<void()>> paths = {[&] { ASSERT_TRUE(Tap("Cluster/BtnAdmin")); },
                                                [&] { panel->OpenByPlayer(); },
                                                [&] { panel->OpenAdminMainPanel(); }};
    for (auto& open : paths) {
        Toasts();
        open();
        EXPECT_FALSE(panel->m_bVisible);
        EXPECT_EQ(Toasts(), std::vector<std::string>{refusal});
    }
    Row().SetLv(10);
    ASSERT_TRUE(Tap("Cluster/BtnAdmin"));
    EXPECT_TRUE(panel->m_bVisible);
}

TEST_F(AdministratorTest, ThePanelListsRowsByCooldownThenColourAndOffersTheSkillOnlyToTheAppointedIdleOne) {
    Boot({.level = 10, .coins = 1e6});
    Worker orange = Add(301, WorkStatus::Colddown);
    orange->SetStatusEndTime(core::DateTime::Now().AddSeconds((int64_t)500));
    Worker blue1 = Add(101), purple = Add(202), blue2 = Add(104);
    ASSERT_TRUE(Tap("Cluster/BtnAdmin"));
    auto* panel = progression::UIAdminMain::GetInstance();
    std::vector<Worker> order;
    for (auto* row : panel->Rows()) order.push_back(row->GetInfo());
    EXPECT_EQ(order, (std::vector<Worker>{purple, blue1, blue2, orange}));
    for (auto* row : panel->Rows()) EXPECT_FALSE(row->GetButtonSkill()->Interactable());

    // Appointing from the list: the row flies to the slot, the panel rebuilds at the end.
    engine::Vec2 at;
    ASSERT_FALSE(FindButton("preAdminCounter/ContainerAll/BtnAdminAssign", &at).empty());
    H().Tap(at);
    H().StepSeconds(0.7);
    ASSERT_EQ(Admins().GetCurUsingWorker(), purple);
    ASSERT_NE(panel->GetUsingRow(), nullptr);
    EXPECT_EQ(panel->GetUsingRow()->GetInfo(), purple);
    EXPECT_TRUE(panel->GetUsingRow()->GetButtonSkill()->Interactable());
    ASSERT_TRUE(Tap("GroupTop/BtnClose"));
    EXPECT_FALSE(FindButton("BtnAdmin/BtnAdminCast").empty()) << "the HUD cast button shows for the idle appointed one";
    ASSERT_TRUE(Tap("BtnAdmin/BtnAdminCast"));
    EXPECT_EQ(purple->GetStatus(), WorkStatus::Casting);
    EXPECT_TRUE(FindButton("BtnAdmin/BtnAdminCast").empty());
    H().StepSeconds(1.1);
    auto* hud = panel->GetAdminButton();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->GetLeftTime()->GetText().empty()) << "the countdown runs on the HUD";

    // A new hire shows its flag.
    ASSERT_TRUE(Tap("Cluster/BtnAdmin"));
    ASSERT_TRUE(Tap("GroupTop/BtnHireAdmin"));
    int flagged = 0;
    for (auto* row : panel->Rows()) flagged += row->goNewFlag.Get()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(flagged, 1);
}

#if LOOPLINE_DEV_TOOLS
TEST_F(AdministratorTest, TheHundredTestHiresRunOnlyFromTheOpenDeveloperPanel) {
    ::setenv("LOOPLINE_DEV_PANEL", "1", 1);
    Boot({.level = 10, .coins = 1e12});
    ::unsetenv("LOOPLINE_DEV_PANEL");
    auto* cheat = devtools::Cheat::GetInstance();
    ASSERT_NE(cheat, nullptr);
    ASSERT_TRUE(cheat->_isCanShowPanel);
    cheat->OnClickButton_TestAdminBuy();
    EXPECT_EQ(Admins().GetCurNum(), 0) << "closed panel: nothing";
    cheat->OnClick_Open();
    cheat->OnClickButton_TestAdminBuy();
    EXPECT_EQ(Admins().GetCurNum(), core::Configures::sys.adminCommon_hireMax) << "real hires, up to the limit";
    EXPECT_TRUE(H().Logs().ContainsSubstring("【"));
}
#endif

}  // namespace progression_test

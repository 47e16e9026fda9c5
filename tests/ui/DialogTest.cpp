// The common dialogs fed by the message centre: toast timing and
// replacement, a toast ending under a yes/no box, yes/no routing, the confirm
// box's layouts and callbacks, the reward queue and the tutorial dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/anim/BaseScale.h"
#include "core/config/Configures.h"
#include "core/services/NotificationCenter.h"
#include "core/ui/UICommonConfirm.h"
#include "core/ui/UICommonReward.h"
#include "core/ui/UIDialogMain.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIMsgBox.h"
#include "core/seams/AdsSeam.h"
#include "engine/Seam.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/UI.h"
#include "harness/Harness.h"

using core::NotificationCenter;
using core::UIMsgBox;
using Kind = NotificationCenter::eCallBackEventType;
using Id = core::eUIId;

namespace {

// Camera, message centre, window manager (with every resident window) and
// the message window, over the real texts.
class DialogTest : public ::testing::Test {
protected:
    // The harness is built before any engine call because the scene, the frames and the log all
    // run through it. A failed ASSERT here makes gtest skip the test body but still run TearDown,
    // so TearDown must not rely on m_pBox being set.
    void SetUp() override {
        m_pHarness = std::make_unique<testing_support::Harness>();
        core::Configures::Init();
        // The name must match the one given to Boot below, which builds the scene from this
        // callback.
        engine::SceneManager::Register("Dialogs", [](engine::Scene&) {
            engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
            engine::GameObject::Create("NotificationCenter")->AddComponent<core::NotificationCenterHost>();
            engine::GameObject::Create("UIManager")->AddComponent<core::UIManager>();
            UIMsgBox::Create();
        });
        ASSERT_TRUE(m_pHarness->Boot("Dialogs"));
        Step(1);
        // This is a borrowed pointer. The window belongs to the scene, so it must not be deleted
        // here or used once the harness is gone.
        m_pBox = UIMsgBox::GetInstance();
        ASSERT_NE(m_pBox, nullptr);
        ASSERT_NE(NotificationCenter::GetInstance(), nullptr);
    }
    void TearDown() override {
        // Handlers are registered on the class, not on the window, and the routing test's handler
        // captures a local counter by reference. Clearing them here keeps a later test from
        // calling into a dead stack frame.
        UIMsgBox::ClearYesHandlers();
        m_pHarness.reset();
    }
    void Step(int n) { m_pHarness->Step(n); }
    void Seconds(double s) { m_pHarness->StepSeconds(s); }
    // With the default kind the text appears as a toast. The kinds the tests below pass explicitly
    // open the yes/no box instead.
    void Show(const std::string& text, Kind kind = Kind::none, float t = 1) {
        NotificationCenter::GetInstance()->ShowMsgBox(text, kind, t);
    }
    std::string ToastText() const { return m_pBox->_txtMsgOnlyOk->GetText(); }
    // The two containers have separate active flags, so a test has to check both to know which
    // part of the window is on.
    bool ToastShown() const { return m_pBox->_containerOnlyOk->ActiveSelf(); }
    bool BoxShown() const { return m_pBox->_containerYesNo->ActiveSelf(); }
    core::UIManager* Mgr() const { return core::UIManager::GetInstance(); }

    std::unique_ptr<testing_support::Harness> m_pHarness;
    UIMsgBox* m_pBox = nullptr;
};

}  // namespace

// The toast rests for 1 s and then rises until 1.8 s. The samples at 0.9 s, 1.5 s and 1.85 s fall
// in the rest, in the rise and just after the end.
TEST_F(DialogTest, ToastRisesForOnePointEightSecondsAndHidesTheWindow) {
    EXPECT_FALSE(m_pBox->IsVisible());
    // Copied before the toast starts, so it serves as the fixed reference for both the rise and
    // the return to the start.
    engine::Vec3 rest = m_pBox->_containerOKPos;
    Show(core::Configures::GetInfo(10033));
    EXPECT_TRUE(m_pBox->IsVisible());
    EXPECT_TRUE(ToastShown());
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(ToastText(), "Not enough cash!");
    EXPECT_EQ(m_pBox->GetId(), Id::none) << "never counts as a pop window";
    EXPECT_FALSE(Mgr()->IsPopWindowShowing(nullptr));

    Seconds(0.9);
    EXPECT_NEAR(m_pBox->_containerOnlyOk->GetTransform().Position().y, rest.y, 0.01) << "holds for 1 s";
    Seconds(0.6);
    float y = m_pBox->_containerOnlyOk->GetTransform().Position().y;
    EXPECT_GT(y, rest.y + 20);
    EXPECT_LT(y, rest.y + 40);
    EXPECT_TRUE(m_pBox->IsVisible());
    Seconds(0.35);  // 1.85 s
    EXPECT_FALSE(m_pBox->IsVisible());
    EXPECT_FALSE(m_pBox->gameObject()->ActiveSelf()) << "hidden wholly";
    EXPECT_FALSE(ToastShown());
    EXPECT_EQ(m_pBox->_containerOnlyOk->GetTransform().Position(), rest) << "back at its place for the next toast";
    EXPECT_TRUE(m_pHarness->Logs().Contains("Circle move completed"));
}

// The second call comes 1.0 s into the first toast and swaps only the text, so "second" is on
// screen for about 0.8 s. Had it restarted the timing, the window would stay until 2.8 s and still
// be visible at the 1.85 s check.
TEST_F(DialogTest, SecondToastReplacesTheTextAndKeepsTheFirstTiming) {
    Show("first");
    Seconds(1.0);
    Show("second");
    EXPECT_EQ(ToastText(), "second");
    Seconds(0.75);  // 1.75 s after the first
    EXPECT_TRUE(m_pBox->IsVisible());
    Seconds(0.1);
    EXPECT_FALSE(m_pBox->IsVisible()) << "ends 1.8 s after the first toast; nothing queues";
    // A single completion line shows that the second call started no movement of its own.
    EXPECT_EQ(m_pHarness->Logs().Count("Circle move completed"), 1u);
    Seconds(2);
    EXPECT_FALSE(m_pBox->IsVisible());
}

// The toast starts at 0 s and the box opens at 0.5 s with a countdown of 2. At 2.0 s the toast is
// over, and its end must hide only its own container, not the whole window as it does when no box
// is open.
TEST_F(DialogTest, ToastEndingUnderAYesNoBoxLeavesTheBoxOpenUntilAnswered) {
    Show("toast");
    Seconds(0.5);
    Show("question", Kind::refresh_adventrue, 2);
    EXPECT_TRUE(BoxShown());
    // Opening the box empties the toast text at once, although the toast's movement runs on to its
    // own end.
    EXPECT_EQ(ToastText(), "");
    Seconds(1.5);  // the toast has ended meanwhile
    EXPECT_TRUE(m_pHarness->Logs().Contains("Circle move completed"));
    EXPECT_FALSE(ToastShown());
    EXPECT_TRUE(m_pBox->IsVisible()) << "the box stays";
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(m_pBox->_txtMsgYesNo->GetText(), "question");
    // This brings the box to 4.5 s of age, well past its countdown of 2, so a box that closed on
    // time-out would be gone.
    Seconds(3);
    EXPECT_TRUE(BoxShown()) << "a yes/no box waits for a button";
    EXPECT_FLOAT_EQ(m_pBox->m_fTimeElapse, 0.0f) << "its countdown ran out without effect";
    m_pBox->OnClickButton_Ok();
    EXPECT_FALSE(m_pBox->IsVisible());
}

TEST_F(DialogTest, YesNoOkStartsOnlyTheActionOfItsKind) {
    int unlocks = 0;
    // Only this kind gets a handler. The other kinds in the table show that OK on them leaves the
    // counter alone.
    UIMsgBox::SetYesHandler(Kind::begin_energy_unlocking, [&] { ++unlocks; });
    EXPECT_EQ(m_pBox->_txtBtnOK->GetText(), "OK");
    EXPECT_EQ(m_pBox->_txtBtnCancel->GetText(), "Cancel");

    // unlocksAfter is the running total after the row, not the change made by it, so the rows
    // depend on their order. Cancel first gives 0, OK gives 1, and it stays at 1 for the rest.
    struct Case {
        Kind kind;
        bool ok;
        int unlocksAfter;
    };
    for (const Case& c : std::vector<Case>{{Kind::begin_energy_unlocking, false, 0},
                                           {Kind::begin_energy_unlocking, true, 1},
                                           {Kind::refresh_adventrue, true, 1},
                                           {Kind::use_cash_buy_talent_point, true, 1},
                                           {Kind::use_cash_buy_talent_point, false, 1}}) {
        Show(core::Configures::GetInfo(11025), c.kind, 2);
        // A frame passes between opening the box and tapping, since the tap goes by screen
        // position rather than by a direct call to the button's method.
        Step(1);
        EXPECT_TRUE(m_pBox->IsYesNoShowing());
        // Tap the button itself (the panel is centred; OK on the left, Cancel on the right).
        m_pHarness->Tap(c.ok ? engine::Vec2{340, 780} : engine::Vec2{740, 780});
        EXPECT_FALSE(m_pBox->IsVisible()) << (int)c.kind;
        EXPECT_EQ(unlocks, c.unlocksAfter) << (int)c.kind << " ok=" << c.ok;
    }
}

TEST_F(DialogTest, ConfirmBoxLayoutsKeepTheirCallbacks) {
    auto* box = Mgr()->GetUI<core::UICommonConfirm>(Id::common_confirm);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsVisible());
    int oks = 0, ads = 0, halves = 0, unlocks = 0;
    // Stands in for the ad service and keeps just the last value passed, which is enough to tell
    // whether the ad is on or off.
    struct Ads : core::AdsSeam {
        bool mrec = false;
        void ShowMRec(bool show) override { mrec = show; }
    } fake;
    // Declared after the fake, so it is destroyed first and the seam never outlives the object it
    // points to. Keep this order.
    engine::ScopedSeam<core::AdsSeam> install(&fake);
    // A reference, not a copy, so the checks below see each later change made through the seam.
    bool& mrec = fake.mrec;

    // The callbacks capture locals of this test and the box keeps them after closing, so no button
    // may be pressed once the test body has ended.
    box->OpenBox(core::Configures::GetInfo(10123), core::Configures::GetInfo(11026), [&] { ++oks; });
    EXPECT_TRUE(box->IsVisible());
    EXPECT_TRUE(box->IsLastSibling());
    EXPECT_TRUE(Mgr()->IsWindowVisible(Id::common_confirm));
    EXPECT_EQ(box->_txtTitle->GetText(), "Confirm");
    EXPECT_EQ(box->_txtButton->GetText(), "Go");
    EXPECT_TRUE(box->_objCommon->ActiveSelf());
    EXPECT_FALSE(box->_objAdmin->ActiveSelf());
    box->OnClickedConfirm();
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(box->IsVisible());
    EXPECT_FALSE(box->_txtTitle->gameObject()->ActiveSelf());

    // The first callback belongs to the watch-ads button and the second to half sell; the counters
    // tell them apart.
    box->OpenAdminBox("1.5K", nullptr, [&] { ++ads; }, [&] { ++halves; });
    EXPECT_TRUE(mrec) << "the admin layout shows the medium-rectangle ad";
    EXPECT_EQ(box->_txtTitle->GetText(), "Sell Manager");
    EXPECT_EQ(box->_txtAdminTitle->GetText(), "Sell this manager?");
    EXPECT_EQ(box->confirmType, core::UICommonConfirmType::Admin);
    EXPECT_TRUE(box->_objAdmin->ActiveSelf());
    // The flag is needed because the checks inside the loop run only on a match. Without it, a
    // button missing from the list would pass unnoticed.
    bool registered = false;
    for (const auto& rec : Mgr()->AdsStatusComponets())
        if (rec._btn.Get() == box->_btnWatchAdsSellAdmin.Get()) {
            registered = true;
            EXPECT_EQ(rec.nAdsCfgId, 107);
            EXPECT_EQ(rec.eWindowId, Id::admin_main);
        }
    EXPECT_TRUE(registered);
    box->OnClickedHalfSell();
    EXPECT_EQ(halves, 1);
    EXPECT_FALSE(mrec) << "every close hides the medium-rectangle ad";

    box->OpenUnlockBox(core::Configures::GetInfo(11013), "200", nullptr, [&] { ++unlocks; });
    EXPECT_EQ(box->_txtBtnUnlock->GetText(), "OK");
    EXPECT_TRUE(box->_objUnlockPlanet->ActiveSelf());
    EXPECT_FALSE(box->_objCommon->ActiveSelf());
    box->OnClickCloseButton();
    EXPECT_EQ(unlocks, 0) << "the close button only closes";
    // Callbacks stay stored after closing; a layout without one only closes.
    box->OpenBox("", "", nullptr);
    box->OnClickedConfirm();
    EXPECT_EQ(oks, 1);
    // The unlock layout replaces only its own callback. The ads click that follows therefore still
    // reaches the one stored by OpenAdminBox, and ads goes from 0 to 1.
    box->OpenUnlockBox("", "", nullptr, [&] { ++unlocks; });
    box->OnClickedAdsSell();  // the admin callbacks are still the earlier ones
    EXPECT_EQ(ads, 1);
}

TEST_F(DialogTest, RewardQueuePresentsEachRewardForOnePointFiveSeconds) {
    auto* w = Mgr()->GetUI<core::UICommonReward>(Id::common_reward);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->_txtTitle->GetText(), "Congratulations!");
    core::UICommonReward::RewardMap set;
    set.Set(110101, 5);
    set.Set(120101, 1.5);
    w->BeginCollectReward(set, 1);
    EXPECT_TRUE(w->IsVisible());
    EXPECT_EQ(w->CurrentItemId(), 110101);
    EXPECT_EQ(w->_txtRewardNum->GetText(), "x5");
    Seconds(0.2);
    // Added while presenting: appended; an item already queued takes the new amount.
    core::UICommonReward::RewardMap more;
    // This item is already waiting, so it keeps its second place and its amount goes from 1.5 to
    // 7. The next one is new and goes to the end.
    more.Set(120101, 7);
    more.Set(120201, 2);
    w->BeginCollectReward(more, 1);
    EXPECT_EQ(w->CurrentItemId(), 110101) << "the running presentation goes on";
    Seconds(1.35);  // 1.55 s
    EXPECT_EQ(w->CurrentItemId(), 120101);
    EXPECT_EQ(w->_txtRewardNum->GetText(), "x7");
    Seconds(1.5);
    EXPECT_EQ(w->CurrentItemId(), 120201);
    EXPECT_EQ(w->_txtRewardNum->GetText(), "x2");
    EXPECT_TRUE(w->IsVisible());
    Seconds(1.5);
    EXPECT_FALSE(w->IsVisible()) << "closes by itself after the pass";
    EXPECT_TRUE(w->m_dicCache.empty());
    // The presentation scales this group, so it must be back at its initial size before the window
    // is used again.
    EXPECT_NEAR(w->_groupReward->GetTransform().LocalScale().x, w->_rewardInitVector.x, 1e-5);

    // Amounts print without padding zeros, exponent or unit suffix. Default stream formatting
    // would turn 1234567 into 1.23457e+06.
    EXPECT_EQ(core::UICommonReward::FormatAmount(1.5), "x1.5");
    EXPECT_EQ(core::UICommonReward::FormatAmount(1234567), "x1234567");
}

// The second argument is the number of passes over the whole set, separate from the amount stored
// for each item.
TEST_F(DialogTest, RewardPassesRepeatAndTheCloseButtonEndsThemAll) {
    auto* w = Mgr()->GetUI<core::UICommonReward>(Id::common_reward);
    core::UICommonReward::RewardCountMap counts;
    counts.Set(110101, 3);
    w->BeginCollectReward(counts, 2);
    std::vector<int> seen;
    // One item takes 1.5 s, so two passes need 3 s. At 60 frames a second the loop covers 4 s,
    // enough for the window to close by itself.
    for (int f = 0; f < 60 * 4; ++f) {
        Step(1);
        if (w->IsVisible() && (seen.empty() || f % 30 == 0)) seen.push_back(w->CurrentItemId());
    }
    EXPECT_FALSE(w->IsVisible());
    EXPECT_TRUE(m_pHarness->Logs().Contains("=========EndCollectReward"));
    EXPECT_EQ(m_pHarness->Logs().Count("=========BeginCollectReward:"), 2u) << "the set is presented twice";

    w->BeginCollectReward(counts, 3);
    Seconds(0.5);
    w->OnClickButton_Close();
    EXPECT_FALSE(w->IsVisible());
    Seconds(5);
    EXPECT_FALSE(w->IsVisible()) << "no later pass";

    // Ignored and empty sets.
    w->BeginCollectReward(counts, 0);
    EXPECT_FALSE(w->IsVisible());
    w->BeginCollectReward(core::UICommonReward::RewardMap{}, 1);
    EXPECT_FALSE(w->IsVisible()) << "an empty set ends its pass at once";
}

// An item leaves the queue when its presentation starts, so the queue is empty while the only
// reward is still on screen. A new set then cuts that reward short, whereas in the queue test an
// item was still waiting and the new ones just joined it.
TEST_F(DialogTest, RewardArrivingDuringTheLastPresentationIsNotSkipped) {
    auto* w = Mgr()->GetUI<core::UICommonReward>(Id::common_reward);
    core::UICommonReward::RewardMap a, b;
    a.Set(110101, 1);
    b.Set(120101, 2);
    b.Set(120201, 3);
    w->BeginCollectReward(a, 1);
    Seconds(0.5);
    w->BeginCollectReward(b, 1);  // the queue was empty: presents at once
    EXPECT_TRUE(m_pHarness->Logs().Contains("stop behavior."));
    EXPECT_EQ(w->CurrentItemId(), 120101);
    // The new set starts at 0.5 s, so its first item should last until 2.0 s and its second until
    // 3.5 s. The checks fall at 1.9 s, 2.1 s and 3.6 s.
    Seconds(1.4);
    EXPECT_EQ(w->CurrentItemId(), 120101) << "shown for its full 1.5 s";
    Seconds(0.2);
    EXPECT_EQ(w->CurrentItemId(), 120201);
    Seconds(1.5);
    EXPECT_FALSE(w->IsVisible());
}

// The avatar slides in first and then the bubble grows, each within the 0.55 s waited here. Later
// taps shrink the bubble, change the text and grow it again, so each advance takes two waits.
TEST_F(DialogTest, DialogAdvancesOnTapsWhileTheBubbleIsFullyShown) {
    auto* d = Mgr()->GetUI<core::UIDialogMain>(Id::dialog_main);
    ASSERT_NE(d, nullptr);
    d->BeginDialog({10069, 99999999, 10020});
    EXPECT_TRUE(d->IsVisible());
    EXPECT_FALSE(d->_groupDialog->ActiveSelf());
    Seconds(0.55);
    EXPECT_TRUE(d->_groupDialog->ActiveSelf());
    EXPECT_EQ(d->_txtDialogContent->GetText(), "OK");
    EXPECT_NEAR(d->_groupAvatar->GetTransform().LocalPosition().x, d->m_vecAvatarShowPos.x, 0.01);
    d->OnTapMe();  // still growing: ignored
    Seconds(0.55);
    // A tap counts only in this state. The test stops here if it is not reached, because an
    // ignored tap would put every later step out of line.
    ASSERT_TRUE(d->_basescaleDialog->IsHalting());
    EXPECT_NEAR(d->_groupDialog->GetTransform().LocalScale().x, 1.0f, 0.05f);
    d->OnTapMe();
    Seconds(0.55);
    EXPECT_EQ(d->_txtDialogContent->GetText(), "") << "a text id without text shows an empty text";
    Seconds(0.5);
    d->OnTapMe();
    Seconds(0.55);
    EXPECT_EQ(d->_txtDialogContent->GetText(), "Cancel");
    Seconds(0.5);
    d->OnTapMe();  // the last tap: the bubble scales out, then the avatar slides out
    Seconds(0.55);
    // Ending and visible overlap: the window stays up until the avatar has slid out.
    EXPECT_TRUE(d->IsEnding());
    EXPECT_TRUE(d->IsVisible());
    Seconds(0.55);
    EXPECT_NEAR(d->_groupAvatar->GetTransform().LocalPosition().x, d->m_vecAvatarHidePos.x, 0.01);
    EXPECT_FALSE(d->IsVisible());
}

TEST_F(DialogTest, DialogEndsWhenAnotherWindowOpensOverItOrWithAnEmptyList) {
    auto* d = Mgr()->GetUI<core::UIDialogMain>(Id::dialog_main);
    d->BeginDialog({10069});
    Seconds(0.6);
    // No tap is made here, and at 0.6 s the bubble has only begun to grow; the other window alone
    // ends the dialog.
    Mgr()->GetUI(Id::common_confirm)->Open();
    Step(1);
    EXPECT_TRUE(d->IsEnding());
    Seconds(0.6);
    EXPECT_FALSE(d->IsVisible());

    // The same window starts again after ending, so the state left by the interrupted run must not
    // leak into this one.
    d->BeginDialog({});
    Seconds(0.55);
    EXPECT_TRUE(d->IsEnding()) << "ends as soon as the avatar came in";
    Seconds(0.55);
    EXPECT_FALSE(d->IsVisible());
}

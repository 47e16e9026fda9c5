// A track and the playfield above it (world::ViewSeam, here a recording
// fake): the track asks for a view of each record it shows, forgets a view
// the playfield recycles, and tells the playfield of level changes; with no
// playfield installed there are no views.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/TrackInfo.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "world/District.h"
#include "world/WorldFixtures.h"
#include "world/seams/ViewSeam.h"

using world::District;

namespace {

// Has no behaviour of its own; the tests compare its address.
struct View : engine::Behaviour {};

// Writes each call down as text, so one comparison checks both which calls came and in what order.
// It also owns the views it makes, while the track gets plain pointers.
struct FakeField : world::ViewSeam {
    std::vector<std::string> calls;
    std::vector<std::unique_ptr<View>> views;

    void AddAutomobileView(District& track, const std::shared_ptr<core::AutomobileInfo>& info,
                           core::AddAutomobileSrcType, bool loadData) override {
        calls.push_back(std::string("add ") + std::to_string(info->GetId()) + (loadData ? " saved" : " new"));
        views.push_back(std::make_unique<View>());
        // Without this hand-back the track would know no view. The pointer stays good while the
        // vector grows, because each view is allocated on its own.
        track.SetAutomobileModel2View(info, views.back().get());
    }
    void RecycleView(District& track, engine::Behaviour& view) override {
        calls.push_back("recycle");
        // Makes the track drop its pointer. The view itself stays in views until the fake is
        // destroyed, so the address remains valid.
        track.ForgetAutomobileView(&view);
    }
    void UpdateTrackLevel(District&, int level, bool directly) override {
        calls.push_back("level " + std::to_string(level) + (directly ? " direct" : ""));
    }
    void ResetLotsAndBelt() override { calls.push_back("reset lots and belt"); }
    void ReArrangeLotsAndBelt() override { calls.push_back("lay out lots and belt"); }
    void SmartRecommend() override { calls.push_back("recommend"); }
};

class TrackViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Silences the console; the capture below still receives the lines, as the check for the
        // miss shows.
        engine::Log::SetConsoleEnabled(false);
        world_test::LoadTables();
        row->SetLockState(false);
        track.SetId(11);
        track.SetModelTrackInfo(row);
    }
    std::shared_ptr<core::AutomobileInfo> Record(int id, int lot) {
        return std::make_shared<core::AutomobileInfo>(id, lot, core::AutomobileStatus::Idle);
    }
    std::shared_ptr<core::TrackInfo> row = std::make_shared<core::TrackInfo>(11);
    District track;
    FakeField field;
    engine::LogCapture logs;
};

}  // namespace

TEST_F(TrackViewsTest, ViewsAreMadeByThePlayfieldAndForgottenWhenRecycled) {
    // Installed for this test's scope only, so the last test really runs without a playfield.
    engine::ScopedSeam<world::ViewSeam> install(&field);
    auto a = Record(1101, 0), b = Record(1102, 1);
    // The final argument reaches the playfield as loadData: false is recorded as "new", true as
    // "saved".
    track.AddAutomobile(a, core::AddAutomobileSrcType::Factory_Common, false);
    track.AddAutomobile(b, core::AddAutomobileSrcType::Factory_Common, true);
    ASSERT_EQ(track.GetViewCount(), 2u);
    EXPECT_EQ(track.GetAutomobileViewByInfo(a), field.views[0].get());
    EXPECT_EQ(track.GetAutomobileViewByInfo(b), field.views[1].get());

    track.RemoveAutomobileView(a);
    EXPECT_EQ(track.GetViewCount(), 1u);
    EXPECT_EQ(track.GetAutomobileViewByInfo(a), nullptr);
    // One view is left by now, hence a single further "recycle" in the list below.
    track.ClearAllViewContent();
    EXPECT_EQ(track.GetViewCount(), 0u);
    EXPECT_EQ(field.calls, (std::vector<std::string>{"add 1101 new", "add 1102 saved", "recycle", "recycle"}));

    // A record without a view is a real miss.
    track.RemoveAutomobileView(b);
    EXPECT_TRUE(logs.Contains("GetAutomobileViewByInfo(auto_info) error! "));
}

TEST_F(TrackViewsTest, LevelChangesReachThePlayfieldInOrder) {
    engine::ScopedSeam<world::ViewSeam> install(&field);
    // The recorded order matters: the reset comes before the new level is announced, and the
    // recommendation follows it.
    ASSERT_TRUE(track.UpdateTrackLevel(1, true));
    // Not the track on screen (no map): its lots and belt are not laid out.
    EXPECT_EQ(field.calls, (std::vector<std::string>{"reset lots and belt", "level 1 direct", "recommend"}));
}

TEST_F(TrackViewsTest, WithoutAPlayfieldThereAreNoViews) {
    auto a = Record(1101, 0);
    // No seam is installed here, so the call has to cope without a playfield and the view count
    // stays 0.
    track.AddAutomobile(a, core::AddAutomobileSrcType::Factory_Common, false);
    EXPECT_EQ(track.GetViewCount(), 0u);
    // The level belongs to the track: the change succeeds and is kept even though nobody is told.
    EXPECT_TRUE(track.UpdateTrackLevel(2, true));
    EXPECT_EQ(track.GetLevel(), 2);
}

// The playfield's answers to the tracks (world::ViewSeam) while no field
// objects exist: no view is made (the missing lot is logged), a view that is
// not a vehicle is only forgotten, and there are no lots to lay out.
#include <gtest/gtest.h>

#include <memory>

#include "core/model/TrackInfo.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "field/Seams.h"
#include "world/District.h"

namespace {

struct NotAVehicle : engine::Behaviour {};

}  // namespace

TEST(FieldSeamsTest, WithoutAFieldTheTrackGetsNoViewsAndForgetsWhatItHad) {
    engine::Log::SetConsoleEnabled(false);
    field::ViewsForWorld views;
    engine::ScopedSeam<world::ViewSeam> install(&views);
    auto row = std::make_shared<core::TrackInfo>(11);
    row->SetLockState(false);
    world::District track;
    track.SetId(11);
    track.SetModelTrackInfo(row);
    engine::LogCapture logs;

    auto info = std::make_shared<core::AutomobileInfo>(1101, 0, core::AutomobileStatus::Idle);
    track.AddAutomobile(info, core::AddAutomobileSrcType::Factory_Common, false);
    EXPECT_TRUE(logs.Contains("lot not found!"));
    EXPECT_EQ(track.GetViewCount(), 0u);

    NotAVehicle other;
    track.SetAutomobileModel2View(info, &other);
    EXPECT_EQ(field::ViewOf(track, info), nullptr) << "only vehicle views are the field's";
    track.RemoveAutomobileView(info);
    EXPECT_EQ(track.GetViewCount(), 0u);
    views.ReArrangeLotsAndBelt();  // nothing to lay out
    views.SmartRecommend();        // no shop
}

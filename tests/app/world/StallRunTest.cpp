// The game open on a laptop that is suspended for two hours: the frames stop
// while the clock goes on, and the absence is settled like a pause: the save
// records the moment the frames stopped and the offline-profit window offers
// the two hours' gain.
#include <gtest/gtest.h>

#include "core/config/Configures.h"
#include "harness/Harness.h"
#include "world/OfflineManager.h"
#include "world/WorldFixtures.h"

using namespace world_test;

TEST(StallRunTest, ASuspendedLaptopIsPaidTheAbsenceAsOfflineGain) {
    LoadTables();
    testing_support::TempDir dir;
    ASSERT_TRUE(WriteSave(dir.Path(), FixtureSave(100.0, 0)));
    testing_support::HarnessOptions opt;
    opt.m_strDataDir = dir.Path();
    opt.m_dStallPauseSeconds = 30;
    testing_support::Harness h(opt);
    ASSERT_TRUE(h.Boot("MainScene"));
    h.StepSeconds(3);
    auto* om = world::OfflineManager::GetInstance();
    ASSERT_TRUE(om);
    ASSERT_FALSE(om->IsOfferShowing());

    h.Clock().AdvanceSeconds(7200);
    h.StepSeconds(2);
    ASSERT_TRUE(om->IsOfferShowing()) << "two hours away are offered on return";
    double expected = Cps11() * core::Configures::sys.offlineCommon_offlineRate * 7200;
    EXPECT_NEAR(om->GetOfflineGain(), expected, expected * 0.01);
}

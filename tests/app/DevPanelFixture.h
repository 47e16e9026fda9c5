#pragma once
// The main scene booted with the developer setting on, the first gift box
// landed and timed drops off (so only a test's own drop fills a lot).
#include <gtest/gtest.h>

#include <memory>

#include "devtools/Cheat.h"
#include "engine/Preferences.h"
#include "field/BoxManager.h"
#include "harness/Harness.h"

#if LOOPLINE_DEV_TOOLS

namespace testing_support {

inline void SettleDrops(Harness& h) {
    h.StepSeconds(3);
    if (field::BoxManager* boxes = field::BoxManager::GetInstance()) boxes->m_bDropEnabled = false;
}

class DevPanelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_pHarness = std::make_unique<Harness>();
        engine::Preferences::SetInt("dev_panel", 1);
        ASSERT_TRUE(m_pHarness->Boot("MainScene"));
        SettleDrops(*m_pHarness);
        cheat = devtools::Cheat::GetInstance();
        ASSERT_NE(cheat, nullptr);
        ASSERT_TRUE(cheat->_isCanShowPanel);
        cheat->OnClick_Open();
        ASSERT_TRUE(cheat->IsPanelShowing());
    }
    void TearDown() override { m_pHarness.reset(); }
    Harness& H() { return *m_pHarness; }

    std::unique_ptr<Harness> m_pHarness;
    devtools::Cheat* cheat = nullptr;
};

}  // namespace testing_support

#endif  // LOOPLINE_DEV_TOOLS

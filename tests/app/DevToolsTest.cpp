// The developer panel exists only in builds configured with LOOPLINE_DEV_TOOLS;
// in such a build the developer setting decides whether it may open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "devtools/Cheat.h"
#include "engine/Preferences.h"
#include "engine/Report.h"
#include "harness/Harness.h"

namespace {

struct EnvScope {
    explicit EnvScope(const char* value) { ::setenv("LOOPLINE_DEV_PANEL", value, 1); }
    ~EnvScope() { ::unsetenv("LOOPLINE_DEV_PANEL"); }
};

#if LOOPLINE_DEV_TOOLS

TEST(DevToolsTest, DeveloperBuildOpensThePanelOnlyWhenTheSettingAllows) {
    {
        testing_support::Harness h;
        ASSERT_TRUE(h.Boot("MainScene"));
        auto* cheat = devtools::Cheat::GetInstance();
        ASSERT_NE(cheat, nullptr);
        EXPECT_FALSE(cheat->_isCanShowPanel) << "closed by default";
        cheat->OnClick_Open();
        EXPECT_FALSE(cheat->IsPanelShowing());
        engine::Json report = engine::Report::Build();
        EXPECT_EQ(report["dev_tools"], true);
        EXPECT_EQ(report["dev_panel_allowed"], false);
    }
    {
        testing_support::Harness h;
        engine::Preferences::SetInt("dev_panel", 1);
        ASSERT_TRUE(h.Boot("MainScene"));
        auto* cheat = devtools::Cheat::GetInstance();
        ASSERT_NE(cheat, nullptr);
        EXPECT_TRUE(cheat->_isCanShowPanel);
        cheat->OnClick_Open();
        EXPECT_TRUE(cheat->IsPanelShowing());
        EXPECT_EQ(cheat->GetUidText().rfind("UID: ", 0), 0u);
    }
}

#else

TEST(DevToolsTest, PlayerBuildHasNoPanelWhateverTheSettings) {
    EnvScope env("1");
    testing_support::Harness h;
    engine::Preferences::SetInt("dev_panel", 1);
    ASSERT_TRUE(h.Boot("MainScene"));
    EXPECT_EQ(devtools::Cheat::GetInstance(), nullptr);
    EXPECT_FALSE(devtools::Cheat::DeveloperSettingOn());
    engine::Json report = engine::Report::Build();
    EXPECT_EQ(report["dev_tools"], false);
    EXPECT_EQ(report["dev_panel_allowed"], false);
}

#endif

}  // namespace

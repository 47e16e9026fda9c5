/*
 * Steps the boot scene, with a limit of 120, until MainScene is current, and records what the
 * percent callback gets on the way. The values must start at 0, never fall and end below 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/boot/NuvrelSceneManager.h"
#include "engine/Scene.h"
#include "harness/Harness.h"

using testing_support::Harness;

TEST(BootSceneTest, LoadsMainSceneAsynchronouslyAndReportsProgress) {
    Harness h;
    ASSERT_TRUE(h.Boot("SceneManager"));
    auto* boot = engine::SceneManager::ActiveScene()->FindRoot("SceneManager")->GetComponent<core::NuvrelSceneManager>();
    ASSERT_NE(boot, nullptr);
    std::vector<float> seen;
    boot->m_fnSetPercent = [&](float p) { seen.push_back(p); };
    ASSERT_TRUE(h.StepUntil([&] { return h.SceneName() == "MainScene"; }, 120));
    // front() and back() are undefined on an empty vector, so this check comes first.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen.front(), 0.0f) << "checked right after the load starts";
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_LT(seen.back(), 1.0f) << "the bar is not touched once the load is done";
}

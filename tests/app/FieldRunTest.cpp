// A whole first session on the playfield, driven through the real executable:
// the first drop boxes are opened, two level-1 vehicles merge, the level-2
// vehicle goes onto the loop and runs ten minutes; a second run on the same
// folder finds it still running.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "core/config/Configures.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "harness/Harness.h"
#include "harness/Screenshot.h"

namespace {

engine::Json RunLoopline(const std::string& args) {
    std::string cmd = std::string(LOOPLINE_BINARY) + " --headless --seed 1 --start-time 1767225600 " + args +
                      " --report - 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    while (p && (n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int status = p ? pclose(p) : -1;
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << cmd;
    auto doc = engine::json::Parse(out);
    return doc ? *doc : engine::Json::object();
}

const engine::Json* LotOf(const engine::Json& report, int vehicle) {
    for (const auto& lot : report["field"]["lots"])
        if (lot["vehicle"].is_number_integer() && lot["vehicle"].get<int>() == vehicle) return &lot;
    return nullptr;
}

}  // namespace

TEST(FieldRunTest, FirstSessionMergesRunsTenMinutesAndKeepsRunningAfterARestart) {
    engine::Log::SetConsoleEnabled(false);
    engine::Files::SetAssetPath(LOOPLINE_ASSET_DIR);
    core::Configures::Init();
    const core::AutomobileCfg* row = core::Configures::automobile.Find(1102);
    ASSERT_NE(row, nullptr);

    testing_support::TempDir dir;
    // Lots 0 and 1 (top row) sit at canvas (390, 1090) and (690, 1090); the
    // start band's left straight passes (100, 890). The first box lands on
    // lot 0 at once, the second on lot 1 eight seconds later. The merge
    // reaches level 2: the level-up panel shows and closes on a touch after
    // 3 s; then the vehicle goes onto the loop.
    engine::Files::WriteAllAtomic(dir.File("in.txt"),
                                  "3.0 tap 390 1090\n"
                                  "11.0 tap 690 1090\n"
                                  "12.0 drag 690 1090 390 1090 0.5\n"
                                  "17.5 tap 540 960\n"
                                  "18.5 drag 390 1090 100 890 0.5\n");
    engine::Json first = RunLoopline("--seconds 619 --data-dir " + dir.Path() + " --input " + dir.File("in.txt") +
                             " --screenshot " + dir.File("shot.png"));
    const engine::Json& f = first["field"];
    ASSERT_TRUE(f.is_object());
    const engine::Json* runner = LotOf(first, 1102);
    ASSERT_NE(runner, nullptr) << "one level-2 vehicle";
    EXPECT_EQ((*runner)["status"], "running_on_airline");
    int laps = f["laps_paid"].get<int>();
    EXPECT_NEAR(laps, 600.0 / row->speed, 1.0);
    EXPECT_NEAR(f["lap_coins"].get<double>(), laps * row->profit, 1e-6);
    // The planet's coins rose by the laps' pay (the default save starts with 100).
    EXPECT_NEAR(first["planets"][0]["coins"].get<double>(), 100.0 + f["lap_coins"].get<double>(), 1e-6);
    EXPECT_EQ(f["belt"]["running"], 1);
    // The screenshot shows the field: every lot's square holds a drawn picture
    // (the lot, and a vehicle on the lot that has one), and the loop's band is drawn.
    testing_support::Screenshot shot(dir.File("shot.png"));
    ASSERT_TRUE(shot.Ok());
    for (const auto& lot : f["lots"]) {
        float x = lot["x"].get<float>(), y = lot["y"].get<float>();
        EXPECT_GE(shot.Colours({x - 60, y - 60, 120, 120}), 3) << "lot " << lot["index"];
    }
    float bx = f["belt"]["x"].get<float>(), by = f["belt"]["y"].get<float>();
    EXPECT_GE(shot.Colours({bx - 40, by - 200, 80, 400}), 2) << "the loop beside the start band";

    engine::Json second = RunLoopline("--seconds 3 --data-dir " + dir.Path());
    const engine::Json* again = LotOf(second, 1102);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ((*again)["status"], "running_on_airline") << "still on the loop after a restart";
}

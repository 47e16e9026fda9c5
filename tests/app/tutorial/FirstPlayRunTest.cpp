// The first-play tutorial through the binary, followed the way a player who
// reads the screen plays it: every tap lands in the report's `legal`
// rectangle (the one the step asks for), the first drag to the loop is
// dropped on the pavement beside it (refused, with the step's hint) and then
// on a lane slot of the belt, and while the level-up panel shows, nothing of
// the tutorial shows through it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/config/Configures.h"
#include "engine/Json.h"
#include "harness/GameRun.h"
#include "world/WorldFixtures.h"

namespace {

using testing_support::GameRun;
using testing_support::GameRunResult;

constexpr int64_t kStart = 1767225600;

GameRunResult Play(const std::vector<std::string>& lines, double seconds) {
    GameRun game;
    std::string script;
    for (const std::string& l : lines) script += l + "\n";
    return game.Run({.seconds = seconds, .startTime = kStart, .seed = 1, .script = script});
}

bool Visible(const engine::Json& report, int id) {
    for (const auto& w : report["visible_windows"])
        if (w.get<int>() == id) return true;
    return false;
}

bool ShowsText(const engine::Json& report, const std::string& text) {
    for (const auto& t : report["texts"])
        if (t["text"] == text) return true;
    return false;
}

std::string At(double t, const char* what, double x, double y) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.2f %s %.0f %.0f", t, what, x, y);
    return buf;
}

std::string Drag(double t, double x0, double y0, double x1, double y1) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.2f drag %.0f %.0f %.0f %.0f 0.5", t, x0, y0, x1, y1);
    return buf;
}

int Step(const engine::Json& guide) {
    const engine::Json& run = guide["running"];
    return run.is_object() && run["id"] == 101 ? run["step"].get<int>() : -1;
}

const engine::Json* Lot(const engine::Json& report, int index) {
    for (const auto& l : report["field"]["lots"])
        if (l["index"] == index) return &l;
    return nullptr;
}

bool InLegal(const engine::Json& legal, double x, double y) {
    return x >= legal["left"].get<double>() && x <= legal["right"].get<double>() &&
           y >= legal["bottom"].get<double>() && y <= legal["top"].get<double>();
}

TEST(FirstPlayRunTest, TapsInTheLegalRectangleAndDropsOnTheBeltCarryItThrough) {
    world_test::LoadTables();
    const std::string hint = core::Configures::GetInfo(20005);
    std::vector<std::string> lines;
    double t = 1.0;
    bool refusedOnce = false, droppedOnSlot = false, recalledByLegal = false;
    int panelsSeen = 0;
    GameRunResult r;
    for (int i = 0; i < 70; ++i) {
        r = Play(lines, t + 0.5);
        ASSERT_EQ(r.status, 0) << r.err;
        const engine::Json& g = r.report["guide"];
        if (g["record"].value("101", 0) == -1) break;
        const int step = Step(g);
        const engine::Json& legal = g["legal"];
        const double lx = (legal["left"].get<double>() + legal["right"].get<double>()) / 2;
        const double ly = (legal["top"].get<double>() + legal["bottom"].get<double>()) / 2;
        if (Visible(r.report, 117)) {
            // The level-up panel: the tutorial waits behind it, unseen.
            ++panelsSeen;
            EXPECT_FALSE(g["mask"].get<bool>()) << "no dimming shows through the panel at step " << step;
            EXPECT_FALSE(g["shown"].get<bool>());
            EXPECT_FALSE(g["finger"]["visible"].get<bool>()) << "no finger over the panel at step " << step;
            lines.push_back(At(t + 1, "tap", 540, 300));
            t += 2;
        } else if (Visible(r.report, 127)) {
            lines.push_back(At(t, "tap", lx, ly));  // a dialog: anywhere reads on
            t += 1.2;
        } else if (step == 1 || step == 2 || step == 8 || step == 10) {
            if (step == 10) {
                // The rectangle is lot 0's, where the running vehicle is called back.
                const engine::Json* lot0 = Lot(r.report, 0);
                ASSERT_NE(lot0, nullptr);
                EXPECT_TRUE(InLegal(legal, (*lot0)["x"].get<double>(), (*lot0)["y"].get<double>())) << legal.dump();
                recalledByLegal = true;
            }
            lines.push_back(At(t, "tap", lx, ly));
            t += 1;
        } else if ((step == 6 || step == 11 || step == 4 || step == 12) && g["finger"].contains("from")) {
            const engine::Json& f = g["finger"];
            const double fx = f["from"]["x"].get<double>(), fy = f["from"]["y"].get<double>();
            EXPECT_TRUE(InLegal(legal, fx, fy)) << "the drag starts in the rectangle at step " << step;
            if (step == 6 && !refusedOnce) {
                // Beside the loop, in the hole: refused, and the hint says why.
                refusedOnce = true;
                lines.push_back(Drag(t, fx, fy, g["hole"]["x"].get<double>(), g["hole"]["y"].get<double>()));
                GameRunResult refused = Play(lines, t + 1.5);
                ASSERT_EQ(refused.status, 0) << refused.err;
                EXPECT_EQ(Step(refused.report["guide"]), 6) << refused.report["guide"].dump();
                EXPECT_TRUE(ShowsText(refused.report, hint)) << "the step's hint comes again";
                const engine::Json* lot0 = Lot(refused.report, 0);
                ASSERT_NE(lot0, nullptr);
                EXPECT_NE((*lot0)["status"], "running_on_airline");
                t += 3;
            } else if (step == 6) {
                // On the belt's lane slots beside the road: accepted.
                const engine::Json& lanes = r.report["field"]["belt"]["lanes"];
                ASSERT_FALSE(lanes.empty()) << r.report["field"]["belt"].dump();
                droppedOnSlot = true;
                lines.push_back(Drag(t, fx, fy, lanes[0]["x"].get<double>(), lanes[0]["y"].get<double>()));
                t += 1.5;
            } else {
                lines.push_back(Drag(t, fx, fy, f["to"]["x"].get<double>(), f["to"]["y"].get<double>()));
                t += 1.5;
            }
        } else {
            t += 1;
        }
    }
    EXPECT_EQ(r.report["guide"]["record"]["101"], -1) << "the tutorial ends; last " << r.report["guide"].dump();
    EXPECT_TRUE(refusedOnce && droppedOnSlot && recalledByLegal);
    EXPECT_GE(panelsSeen, 2) << "both level-ups of the tutorial were met";
    bool level3Running = false;
    for (const auto& lot : r.report["field"]["lots"])
        level3Running = level3Running || (lot["vehicle"] == 1103 && lot["status"] == "running_on_airline");
    EXPECT_TRUE(level3Running) << r.report["field"].dump();
}

}  // namespace

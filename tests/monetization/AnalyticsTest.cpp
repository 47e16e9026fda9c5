// Milestone events: their conditions at the edges, once per install, and a
// milestone whose sends were cut short by the end of the process.
#include <algorithm>

#include "AdsFixture.h"
#include "engine/Files.h"
#include "engine/Sdk.h"

using namespace ads_test;
using monetization::ZelAnalyticsManager;

namespace {
// Start of the fake clock in Unix seconds. The log test below expects the same instant in
// milliseconds, 1767225600000.
constexpr int64_t kT = 1767225600;
}

class AnalyticsTest : public AdsFixture {
public:
    // ads counted on the install and its age in seconds at the start.
    void BootWith(int ads, int64_t age, const std::string& dir = {}) {
        // Boot runs this once the harness has its data folder and before the scene exists, so the
        // managers start with both values stored. The install time is kept as text: an age of 1800
        // gives "1767223800".
        m_fnBeforeScene = [ads, age] {
            engine::Preferences::SetInt("sum_count_", ads);
            engine::Preferences::SetString("inst_time", std::to_string(kT - age));
        };
        Boot(true, dir);
    }
    // Both SDKs got the event once.
    bool SentOnce(const std::string& name) {
        // Counts exact matches, so an event sent twice fails the check just as a missing one does.
        auto n = [&](const std::vector<std::string>& v) { return std::count(v.begin(), v.end(), name); };
        return n(m_attribution->m_lstEvents) == 1 && n(m_analytics->m_lstEvents) == 1;
    }
    // Asks for more than two lists without the event: the flag is stored when a milestone is
    // raised, ahead of its sends, so one that is still waiting fails here too.
    bool NotSent(const std::string& name) {
        auto n = [&](const std::vector<std::string>& v) { return std::count(v.begin(), v.end(), name); };
        return n(m_attribution->m_lstEvents) == 0 && n(m_analytics->m_lstEvents) == 0 &&
               engine::Preferences::GetInt(name, 0) == 0;
    }
};

TEST_F(AnalyticsTest, MilestoneConditionsAtTheirEdges) {
    struct Case {
        const char* name;
        int ads;
        int64_t age;
        std::function<void()> raise;
        std::string event;
        bool sent;
    };
    // Pairs of rows sit on a limit and one step under it: vehicle 15 passes with 5 ads at 1800 s,
    // but not with 4 ads or at 1799 s. Rows with 50 ads and 99999 s are far past these limits, so
    // only the level or planet number can refuse them. Puzzle stages count from 0, so stage 29
    // raises LV30.
    std::vector<Case> cases = {
        {"vehicle 15 with 4 ads", 4, 1800, [] { ZelAnalyticsManager::OnNewLevelGain(15); }, "VEHICLE15", false},
        {"vehicle 15 at 1799 s", 5, 1799, [] { ZelAnalyticsManager::OnNewLevelGain(15); }, "VEHICLE15", false},
        {"vehicle 15", 5, 1800, [] { ZelAnalyticsManager::OnNewLevelGain(15); }, "VEHICLE15", true},
        {"vehicle 16 is no milestone", 50, 99999, [] { ZelAnalyticsManager::OnNewLevelGain(16); }, "VEHICLE16", false},
        {"vehicle 12 is below 15", 50, 99999, [] { ZelAnalyticsManager::OnNewLevelGain(12); }, "VEHICLE12", false},
        {"planet 1 never", 50, 99999, [] { ZelAnalyticsManager::OnPlanetUnlocked(1); }, "Planet1", false},
        {"planet 2 with 19 ads", 19, 10800, [] { ZelAnalyticsManager::OnPlanetUnlocked(2); }, "Planet2", false},
        {"planet 2 at 10799 s", 20, 10799, [] { ZelAnalyticsManager::OnPlanetUnlocked(2); }, "Planet2", false},
        {"planet 2", 20, 10800, [] { ZelAnalyticsManager::OnPlanetUnlocked(2); }, "Planet2", true},
        {"track 12 with 9 ads", 9, 1800, [] { ZelAnalyticsManager::OnDistrictUnlocked(12); }, "DistrictId12", false},
        {"track 12", 10, 1800, [] { ZelAnalyticsManager::OnDistrictUnlocked(12); }, "DistrictId12", true},
        {"puzzle stage 28", 0, 0, [] { ZelAnalyticsManager::OnPuzzleLevelWon(1, 28, 100); }, "Mode1_LV29", false},
        {"puzzle stage 29", 0, 0, [] { ZelAnalyticsManager::OnPuzzleLevelWon(1, 29, 100); }, "Mode1_LV30", true},
        {"puzzle pack 0", 0, 0, [] { ZelAnalyticsManager::OnPuzzleLevelWon(0, 29, 100); }, "Mode0_LV30", false},
        {"puzzle past the last level", 0, 0, [] { ZelAnalyticsManager::OnPuzzleLevelWon(2, 31, 31); }, "Mode2_LV30",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case boots on its own data folder. VEHICLE15 appears in three rows, and a flag left
        // by one of them would block the others.
        BootWith(c.ads, c.age);
        c.raise();
        // Sends follow the raise after some waits; checking at once would find empty lists even
        // for a milestone that passed.
        m_h->StepSeconds(3.5);
        if (c.sent) {
            EXPECT_TRUE(SentOnce(c.event));
            EXPECT_EQ(engine::Preferences::GetInt(c.event), 1);
        } else {
            EXPECT_TRUE(NotSent(c.event));
        }
        TearDown();
    }
}

TEST_F(AnalyticsTest, AMilestoneIsSentOncePerInstallAndTheNextLevelIsNew) {
    BootWith(5, 1800);
    ZelAnalyticsManager::OnNewLevelGain(15);
    m_h->StepSeconds(4);
    // The flag is already 1 from the first raise, so this one must add nothing, while 18 has a
    // flag of its own.
    ZelAnalyticsManager::OnNewLevelGain(15);
    ZelAnalyticsManager::OnNewLevelGain(18);
    m_h->StepSeconds(4);
    EXPECT_TRUE(SentOnce("VEHICLE15"));
    EXPECT_TRUE(SentOnce("VEHICLE18"));
    EXPECT_EQ(ZelAnalyticsManager::SentThisRun(), (std::vector<std::string>{"VEHICLE15", "VEHICLE18"}));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Preferences::GetInt("IsHighLevelReach", -1), 0);
}

TEST_F(AnalyticsTest, AMilestoneCutShortByTheEndOfTheProcessIsSentAtTheNextStartOnce) {
    // The test owns this folder, so the preferences in it last from one boot to the next, as they
    // would on a device.
    testing_support::TempDir dir;
    BootWith(10, 1800, dir.Path());
    ZelAnalyticsManager::OnDistrictUnlocked(13);
    m_h->StepSeconds(1);  // the process ends inside the waits
    // The flag is set while nothing has been sent yet. On its own it would lose the event for
    // good, which is why unsent names are kept as pending too.
    EXPECT_EQ(engine::Preferences::GetInt("DistrictId13"), 1);
    EXPECT_TRUE(m_attribution->m_lstEvents.empty());
    TearDown();

    // Running the hook again would write the ad count and install time over what the first run
    // left in the folder.
    m_fnBeforeScene = nullptr;
    Boot(true, dir.Path());
    ZelAnalyticsManager::OnDistrictUnlocked(13);  // already flagged: not raised again
    m_h->StepSeconds(4);
    // The raise above is refused by the flag, so the single send can only come from the pending
    // name picked up at the start.
    EXPECT_TRUE(SentOnce("DistrictId13"));
    EXPECT_TRUE(ZelAnalyticsManager::PendingNames().empty());
    TearDown();

    // Boot makes new scripted SDKs with empty lists, so an event found here would have been sent
    // by this third run.
    Boot(true, dir.Path());
    m_h->StepSeconds(4);
    EXPECT_TRUE(m_attribution->m_lstEvents.empty()) << "nothing left to send";
}

TEST(AnalyticsLogTest, TheDesktopSdksWriteOneJsonLinePerCallAndDropTheOldestHalfPastOneMebibyte) {
    testing_support::Harness h;
    // With no SDK installed, Services hands out the desktop ones, which write to the harness's
    // data folder.
    engine::sdk::Services::Reset();
    auto sdk = engine::sdk::Services::Analytics();
    sdk->SendEvent("VEHICLE15");
    engine::sdk::Services::Attribution()->SendEvent("VEHICLE15", {});
    auto text = engine::Files::ReadAll(h.DataFile("analytics.log"));
    ASSERT_TRUE(text.has_value());
    std::vector<engine::Json> lines;
    size_t pos = 0;
    while (pos < text->size()) {
        size_t nl = text->find('\n', pos);
        lines.push_back(*engine::json::Parse(text->substr(pos, nl - pos)));
        pos = nl + 1;
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["sdk"], "analytics");
    EXPECT_EQ(lines[0]["event"], "VEHICLE15");
    EXPECT_EQ(lines[1]["sdk"], "attribution");
    EXPECT_EQ(lines[0]["t"], 1767225600000LL);
    // A call adds its line after the file's lines as they stand.
    sdk->SendEvent("THIRD");
    auto three = engine::Files::ReadAll(h.DataFile("analytics.log"));
    ASSERT_TRUE(three.has_value());
    // The old text must be an exact prefix of the new one, which rules out reordered or rewritten
    // lines.
    EXPECT_EQ(three->substr(0, text->size()), *text);
    EXPECT_EQ(std::count(three->begin(), three->end(), '\n'), 3);

    // Past the cap the file keeps its newer half.
    std::string big;
    // These lines take about 589,000 bytes, more than half of the cap, so a cut in the middle
    // falls among them and OLD0 is certain to go.
    for (int i = 0; i < 10000; ++i) big += R"({"t":0,"sdk":"analytics","call":"event","event":"OLD)" + std::to_string(i) + "\"}\n";
    while (big.size() < engine::sdk::LocalCallLog::kMaxBytes) big += R"({"t":0,"sdk":"x","call":"pad"})" "\n";
    engine::Files::WriteAllAtomic(h.DataFile("analytics.log"), big);
    sdk->SendEvent("NEWEST");
    auto after = engine::Files::ReadAll(h.DataFile("analytics.log"));
    ASSERT_TRUE(after.has_value());
    // The 200 bytes leave room for the new line on top of the kept half.
    EXPECT_LE(after->size(), big.size() / 2 + 200);
    EXPECT_EQ(after->find("\"OLD0\""), std::string::npos);
    EXPECT_NE(after->find("NEWEST"), std::string::npos);
    EXPECT_EQ(after->back(), '\n');
    EXPECT_EQ(after->find("{"), 0u) << "starts on a whole line";
}

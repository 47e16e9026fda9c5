/*
 * Gives UFO, task and adventure tests small tables with known numbers, and stands in for the track
 * and the ad service. SetUp fills the global configuration, puts both fakes behind their seams,
 * resets the shared UFOController and adds a TaskManager; TearDown clears the tables, seams and
 * controller, which would otherwise carry over into the next test. Tests move time with At, which
 * sets the clock without frames, or with StepSeconds, which runs frames. The fakes read their
 * fields at each call, so a test can change the track midway.
 */
#pragma once
// The progression fixture with the UFO, task and adventure tables, a track
// that tests set (id, level, income, drop level) and record the reward
// boxes dropped on, and an ad service whose answers the tests give.
#include <functional>
#include <utility>
#include <vector>

#include "core/config/Configures.h"
#include "core/seams/AdsSeam.h"
#include "engine/Seam.h"
#include "progression/BonusLinks.h"
#include "progression/TaskManager.h"
#include "progression/UFOController.h"
#include "progression/ProgressionFixture.h"

namespace progression_test {

struct FakeTrack : progression::BonusLinks {
    int trackId = 11, level = 6, dropLevel = 3;
    double cps = 10.0;
    bool firstOfGame = true;
    std::vector<std::pair<int, int>> dropped;  // (track, level) per box
    int CurrentTrackId() override { return trackId; }
    int CurrentTrackLevel() override { return level; }
    double CurrentTrackCps() override { return cps; }
    int CurrentTrackDropLevel() override { return dropLevel; }
    bool CurrentTrackIsFirstOfGame() override { return firstOfGame; }
    void DropRewardBoxes(int count, int lv) override {
        // Each box is stored with the track that is current at the drop: DropRewardBoxes(2, 3) on
        // track 11 adds (11, 3) twice.
        for (int i = 0; i < count; ++i) dropped.push_back({trackId, lv});
    }
};

// Every ad is ready; a shown ad waits for the test's answer.
struct FakeAds : core::AdsSeam {
    std::vector<std::pair<int, Callback>> shown;
    bool CheckEnable(int, bool) override { return true; }
    bool Show(int point, Callback cb, engine::GameObject*) override {
        shown.push_back({point, std::move(cb)});
        return true;
    }
    // Answers the ad shown last. The entry stays in the list, so a second Answer calls the same
    // callback again.
    void Answer(core::AdState s) {
        ASSERT_FALSE(shown.empty());
        if (shown.back().second) shown.back().second(s);
    }
};

// UFO rows: two first types, a heavier and a lighter item row, a vehicle row
// from level 5 and a row without weight.
enum : int { kUfoCoins = 201, kUfoIncome = 202, kUfoSpeed = 203, kUfoVehicles = 204, kUfoNoWeight = 205 };

inline core::UFOCfg Ufo(int id, core::UFOType type, int weight, int needLevel, int rewardId, int amount, int para = 0) {
    core::UFOCfg c;
    c.id = id;
    c.type = type;
    c.weight = weight;
    c.needLevel = needLevel;
    c.para = para;
    c.bonus.push_back({rewardId, amount});
    return c;
}

inline core::TaskCfg Task(int id, int target, core::cfg::IdCountList bonus) {
    core::TaskCfg c;
    c.id = id;
    c.args = target;
    c.desc = "task {0}";
    c.bonus = std::move(bonus);
    return c;
}

inline core::AdventureCfg Adventure(int id, core::AdventureType type, int time, int weight,
                                    std::vector<core::AdventureRewardType> bonus,
                                    std::vector<core::AdventureRewardType> other, int otherAmount) {
    core::AdventureCfg c;
    c.id = id;
    c.type = type;
    c.time = time;
    c.weight = weight;
    c.bonus = std::move(bonus);
    c.otherBonus = std::move(other);
    c.otherAmount = otherAmount;
    c.desc = "adventure " + std::to_string(id);
    return c;
}

class BonusTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        using T = core::UFOType;
        using core::ID_DEFINE;
        auto& sys = core::Configures::sys;
        sys.ufoUnlockLv = 6;
        sys.ufoCashCost = 10;
        sys.ufoUpdateInterval = 300;
        sys.ufoStayTime = 30;
        sys.ufoFirstType = {T::CoinAdd, T::IncomeBuff};
        sys.ufoFirstInterval = 90;
        sys.taskCommon_openLevel = 5;
        // In seconds: an ad cuts 900 and the next must wait 600. A Normal run of 1800 s thus takes
        // two ads: a cut at 100 s leaves 800, and one at 700 s passes the end.
        sys.adventureCommon_cooldown = 600;
        sys.adventureCommon_effect = 900;
        sys.adventureCommon_resetCooldown = 1800;
        sys.adventureCommon_firstColor = {core::AdventureType::Fresh, core::AdventureType::Normal,
                                          core::AdventureType::Superior};
        core::Configures::ufo.clear();
        for (const auto& u : {Ufo(kUfoCoins, T::CoinAdd, 30, 1, kInstant, 1), Ufo(kUfoIncome, T::IncomeBuff, 30, 1, kCoinX2, 2),
                              Ufo(kUfoSpeed, T::SpeedBuff, 25, 1, kSpeedX2, 1),
                              Ufo(kUfoVehicles, T::FreeAutomobile, 15, 5, 0, 2, 1),
                              Ufo(kUfoNoWeight, T::IncomeBuff, 0, 1, kCoinX2, 1)})
            core::Configures::ufo.Add(u.id, u);
        core::Configures::task.clear();
        for (const auto& t : {Task(101, 3, {{ID_DEFINE::CASH, 50}}), Task(102, 2, {{kCoinX2, 1}}),
                              Task(103, 1, {{ID_DEFINE::SKILL_POINT_1, 2}}), Task(104, 3, {{ID_DEFINE::CASH, 15}})})
            core::Configures::task.Add(t.id, t);
        using A = core::AdventureType;
        core::Configures::adventure.clear();
        // Rows are added under their type, not their id as in the tables above. The weights 60 +
        // 30 + 10 + 0 add up to 100, and the adventure test divides by 100 to get the expected
        // shares, so a changed weight must keep that sum.
        for (const auto& a :
             {Adventure(301, A::Normal, 1800, 60, {{ID_DEFINE::CASH, 10, 20}}, {{kCoinX2, 1, 1}, {kSpeedX2, 1, 1}}, 1),
              Adventure(302, A::Superior, 3600, 30, {{ID_DEFINE::CASH, 5, 5}}, {{ID_DEFINE::CASH, 3, 3}, {kSpeedX2, 1, 1}}, 2),
              Adventure(303, A::Epic, 7200, 10, {{ID_DEFINE::SKILL_POINT_1, 2, 3}}, {{kCoinX3, 1, 1}}, 1),
              Adventure(304, A::Fresh, 300, 0, {{ID_DEFINE::CASH, 10, 10}}, {{kCoinX2, 1, 1}}, 1)})
            core::Configures::adventure.Add(a.type, a);
        core::Configures::sys.adventureCommon_firstColor = {A::Fresh, A::Normal, A::Superior};

        // The seams are given the addresses of fixture members, so TearDown must remove them
        // before the fixture is destroyed.
        engine::Seam<progression::BonusLinks>::Install(&m_track);
        engine::Seam<core::AdsSeam>::Install(&m_ads);
        progression::UFOController::Instance().Reset();
        auto* go = engine::GameObject::Create("Bonus");
        m_pTasks = go->AddComponent<progression::TaskManager>();
        engine::Engine::Get().RunFrame(1.0 / 60.0);
        // Set after the frame, so the test starts exactly at kStartUnixMs and agrees with Now(),
        // whatever the frame did to the clock.
        Clock().SetNowMs(kStartUnixMs);
    }

    void TearDown() override {
        progression::UFOController::Instance().Reset();
        engine::Seam<core::AdsSeam>::Remove(&m_ads);
        engine::Seam<progression::BonusLinks>::Remove(&m_track);
        core::Configures::ufo.clear();
        core::Configures::task.clear();
        core::Configures::adventure.clear();
        core::Configures::sys = core::SystemCfg{};
        ProgressionTest::TearDown();
    }

    // Worked out from m_nSeconds, not read from the clock, so it follows At and CheckUntil but not
    // StepSeconds, which leaves m_nSeconds as it is.
    int64_t Now() const { return kStartUnixMs / 1000 + m_nSeconds; }
    // Moves the clock to `seconds` after the start (frames do not run).
    void At(int64_t seconds) {
        m_nSeconds = seconds;
        Clock().SetNowMs(kStartUnixMs + seconds * 1000);
    }
    // Frames of a quarter second (the frame time is clamped below a third).
    void StepSeconds(double seconds) {
        // Rounds up to whole frames: 1.0 runs four, 1.1 runs five, and zero runs none.
        for (double t = 0; t < seconds; t += 0.25) engine::Engine::Get().RunFrame(0.25);
    }
    core::UFOInfo& Offer() { return User().GetUFO(); }
    progression::UFOController& Rules() { return progression::UFOController::Instance(); }
    // The rules step once a second from the current time up to `seconds`.
    void CheckUntil(int64_t seconds) {
        // Both ends are included: from 0 to 90 the rules are checked 91 times, and a following
        // call checks second 90 again. A time before the current one checks nothing and leaves the
        // clock alone.
        for (int64_t s = m_nSeconds; s <= seconds; ++s) {
            At(s);
            Rules().Check();
        }
    }

    FakeTrack m_track;
    FakeAds m_ads;
    progression::TaskManager* m_pTasks = nullptr;
    int64_t m_nSeconds = 0;
};

}  // namespace progression_test

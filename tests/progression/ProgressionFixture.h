#pragma once
// A headless engine with the fake wall clock one hour east of UTC, a fresh
// player record, small talent and item tables, and one object carrying the
// accounts, the science tree and the item system. Planet coins live in a map
// of the fixture; the outside effects are recorded.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/seams/MapSeam.h"
#include "core/config/Configures.h"
#include "core/model/ModelInfoBase.h"
#include "core/model/Models.h"
#include "core/services/AccountSystem.h"
#include "core/services/NotificationCenter.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Seam.h"
#include "progression/ItemSystem.h"
#include "progression/ProgressionLinks.h"
#include "progression/ScienceTree.h"
#include "progression/Seams.h"

namespace progression_test {

using core::SkillPointType;

constexpr int64_t kStartUnixMs = 1767225600000LL;  // 2026-01-01 00:00:00 UTC

inline core::TalentCfg Talent(int id, SkillPointType type, int prop, int upgrade, int maxLevel, int para) {
    core::TalentCfg c;
    c.id = id;
    c.type = id / 100;
    c.skillType = type;
    c.prop = prop;
    c.upgrade = upgrade;
    c.maxLevel = maxLevel;
    c.para = para;
    c.desc = "talent " + std::to_string(id);
    return c;
}

inline core::ItemCfg Item(int id, int type, int subType, int para, int effectTime, core::cfg::IdCountList child = {}) {
    core::ItemCfg c;
    c.id = id;
    c.type = type;
    c.subType = subType;
    c.para = para;
    c.effectTime = effectTime;
    c.desc = "desc " + std::to_string(id);
    c.child = std::move(child);
    return c;
}

// Item ids of the test table.
enum : int {
    kCoinX2 = 401,       // type 4, x2, 30 minutes
    kCoinX2b = 402,      // type 4, x2, 30 minutes (same type and para, other id)
    kCoinX3 = 403,       // type 9, x3, 10 minutes
    kCoinX2Ever = 404,   // type 4, x2, permanent
    kInstant = 501,      // type 5, 60 s of the current track's income
    kInstantPlanet = 502,// type 5, 60 s of every track of the planet
    kSpeedX2 = 601,      // type 6, x2, 5 minutes
    kOfflineX2 = 1001,   // type 10, x2, 1 hour
    kNoAds = 1101,       // type 11, permanent
    kPack = 9001,        // a package: one permanent x2 coin item and 100 cash
};

// What the science tree and the items use below them, recorded: the planet
// coins in a map, the money events, belt layouts and effects; the incomes of
// the current track and planet as set by a test.
struct FakeBelow : progression::ProgressionLinks, core::MapSeam {
    struct Money {
        double value;
        int kind;
        int sub;
    };
    std::map<int, double> coins;
    std::vector<Money> money;
    std::vector<std::pair<int, float>> effects;
    int beltLayouts = 0;
    double trackCps = 0.0, planetCps = 0.0;
    std::function<void(const progression::ItemAmountList&, int)> rewardPanel;

    // progression::ProgressionLinks
    void ReArrangeStartBelt() override { ++beltLayouts; }
    double CurrentTrackCps() override { return trackCps; }
    double CurrentPlanetTracksCps() override { return planetCps; }
    int CurrentPlanetId() override { return 1; }
    void PlayUIEffect(int type, float s) override { effects.push_back({type, s}); }
    void MoneyChanged(double v, int kind, int sub) override { money.push_back({v, kind, sub}); }
    void BeginCollectReward(const progression::ItemAmountList& rewards, int loops) override {
        if (rewardPanel)
            rewardPanel(rewards, loops);
        else
            progression::ProgressionLinks::BeginCollectReward(rewards, loops);
    }
    // core::MapSeam: the planet coins
    bool GetPlanetCoins(int p, double& c) override {
        c = coins.count(p) ? coins[p] : 0.0;
        return true;
    }
    bool SetPlanetCoins(int p, double c) override {
        coins[p] = c;
        return true;
    }
};

class ProgressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        engine::EngineConfig cfg;
        cfg.m_eMode = engine::EngineConfig::Mode::Headless;
        cfg.m_nStartUnixMs = kStartUnixMs;
        engine::Engine::Get().Init(cfg);
        engine::SceneManager::ClearRegistry();
        Clock().SetUtcOffsetSeconds(3600);

        core::Models::GetInstance()->InitWithJson(engine::Json::object());
        core::ModelInfoBase::ClearDirty();

        core::Configures::sys.talentCommon = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
        core::Configures::talent.clear();
        for (const auto& t : {Talent(101, SkillPointType::TrackCoinAdd, 50, 25, 10, 12),
                              Talent(102, SkillPointType::TrackCoinAdd, 100, 10, 3, -1),
                              Talent(103, SkillPointType::TrackCoinAdd, 20, 20, 10, 12),
                              Talent(201, SkillPointType::RebuildCost, 30, 10, 10, 0),
                              Talent(202, SkillPointType::IdleCoinAdd, 40, 10, 10, 0),
                              Talent(301, SkillPointType::AutomobileAdd, 1000, 0, 1, 0),
                              Talent(302, SkillPointType::WorkerEffectAdd, 100, 50, 10, 2)})
            core::Configures::talent.Add(t.id, t);

        core::Configures::item.clear();
        using core::ID_DEFINE;
        for (const auto& i : {Item(ID_DEFINE::CASH, 1, 0, 0, 0), Item(ID_DEFINE::COINS_1, 2, 1, 0, 0),
                              Item(ID_DEFINE::COINS_2, 2, 2, 0, 0), Item(ID_DEFINE::SKILL_POINT_1, 3, 1, 0, 0),
                              Item(ID_DEFINE::SKILL_POINT_2, 3, 2, 0, 0), Item(kCoinX2, 4, 0, 1, 1800),
                              Item(kCoinX2b, 4, 0, 1, 1800), Item(kCoinX3, 9, 0, 2, 600),
                              Item(kCoinX2Ever, 4, 0, 1, 0), Item(kInstant, 5, 0, 60, 0),
                              Item(kInstantPlanet, 5, 1, 60, 0), Item(kSpeedX2, 6, 0, 1, 300),
                              Item(kOfflineX2, 10, 0, 1, 3600), Item(kNoAds, 11, 0, 0, 0),
                              Item(kPack, 8, 0, 0, 0, {{kCoinX2Ever, 1}, {ID_DEFINE::CASH, 100}})})
            core::Configures::item.Add(i.id, i);

        m_below.coins = {{1, 0.0}, {2, 0.0}, {3, 0.0}};
        engine::Seam<progression::ProgressionLinks>::Install(&m_below);
        engine::Seam<core::MapSeam>::Install(&m_below);
        // The core reaches the science tree and the items through their seam.
        engine::Seam<core::ProgressionSeam>::Install(&m_progression);

        m_pNotify = std::make_unique<core::NotificationCenter>();
        m_pNotify->eventOnMsgBox.Subscribe(
            [this](const std::string&, core::NotificationCenter::eCallBackEventType t, float s) {
                m_lstMsgBoxes.push_back({(int)t, s});
            });

        m_pLog = std::make_unique<engine::LogCapture>();
        auto* go = engine::GameObject::Create("Managers");
        m_pAccount = go->AddComponent<core::AccountSystem>();
        m_pTree = go->AddComponent<progression::ScienceTree>();
        m_pItems = go->AddComponent<progression::ItemSystem>();
        engine::Engine::Get().RunFrame(1.0 / 60.0);  // Awake and Start
        Clock().SetNowMs(kStartUnixMs);
    }

    void TearDown() override {
        m_pLog.reset();
        engine::Engine::Get().Shutdown();
        engine::SceneManager::ClearRegistry();
        m_pNotify.reset();
        engine::Seam<core::ProgressionSeam>::Remove(&m_progression);
        engine::Seam<core::MapSeam>::Remove(&m_below);
        engine::Seam<progression::ProgressionLinks>::Remove(&m_below);
        core::Configures::talent.clear();
        core::Configures::item.clear();
        core::Configures::sys.talentCommon.clear();
        core::ModelInfoBase::ClearDirty();
    }

    engine::FakeWallClock& Clock() { return *engine::Engine::Get().FakeClock(); }
    core::UserInfo& User() { return *core::Models::GetInstance()->GetUserInfo(); }
    engine::LogCapture& Logs() { return *m_pLog; }
    int CountItems(int id, core::ItemStaus state) {
        int n = 0;
        for (const auto& i : User().GetItems())
            if (i->GetId() == id && i->GetStatus() == state) ++n;
        return n;
    }
    double SecondsLeft(const std::shared_ptr<core::ItemInfo>& item) {
        return (item->GetEndTime() - core::DateTime::Now()).TotalSeconds();
    }

    FakeBelow m_below;
    progression::ProgressionForCore m_progression;
    std::map<int, double>& m_dicCoins = m_below.coins;
    std::vector<FakeBelow::Money>& m_lstMoney = m_below.money;
    std::vector<std::pair<int, float>>& m_lstEffects = m_below.effects;
    std::vector<std::pair<int, float>> m_lstMsgBoxes;
    int& m_nBeltLayouts = m_below.beltLayouts;
    std::unique_ptr<core::NotificationCenter> m_pNotify;
    std::unique_ptr<engine::LogCapture> m_pLog;
    core::AccountSystem* m_pAccount = nullptr;
    progression::ScienceTree* m_pTree = nullptr;
    progression::ItemSystem* m_pItems = nullptr;
};

}  // namespace progression_test

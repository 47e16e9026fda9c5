#pragma once
// The main scene booted headless on a save of the first track at a chosen
// level, with coins, talent points and idle items, and taps on the buttons a
// player sees (found by the end of their object path).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/model/VyUtils.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/UI.h"
#include "harness/Harness.h"
#include "monetization/ShopRows.h"
#include "monetization/UIShopMallMain.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace progression_test {

struct SaveSpec {
    int level = 10;
    double coins = 1e6;
    int talentPoints = 5;                // each link
    std::vector<int> idleItems = {};     // item ids, one idle instance each
    int prestige = 0;
};

inline engine::Json MakeSave(const SaveSpec& spec) {
    auto text = engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/Config/config_default.json");
    engine::Json doc = engine::json::Parse(*text).value();
    auto& planet = doc["user"]["planets"][0];
    planet["gold"] = spec.coins;
    auto& track = planet["track"][0];
    track["lv"] = spec.level;
    track["rebuild"] = spec.prestige;
    engine::Json cars = engine::Json::array();
    for (int lot = 0; lot < 2; ++lot) {
        engine::Json v = engine::Json::object();
        v["id"] = 1101;
        v["index"] = lot;
        v["status"] = 2;
        cars.push_back(v);
    }
    track["automobile"] = cars;
    engine::Json skill = engine::Json::object();
    for (int link = 1; link <= 3; ++link) {
        engine::Json s = engine::Json::object();
        s["id"] = link;
        s["count"] = spec.talentPoints;
        s["buy"] = 0;
        skill[std::to_string(link)] = s;
    }
    engine::Json science = engine::Json::object();
    science["skill"] = skill;
    doc["user"]["science"] = science;
    engine::Json items = engine::Json::array();
    for (int id : spec.idleItems) {
        engine::Json i = engine::Json::object();
        i["id"] = id;
        i["state"] = 0;
        i["start"] = -62135596800LL;
        i["end"] = -62135596800LL;
        items.push_back(i);
    }
    doc["user"]["item"] = items;
    testing_support::MarkTutorialsDone(doc);  // a returning player: no tutorial takes the screen
    return doc;
}

inline bool WriteSave(const std::string& dataDir, const engine::Json& doc) {
    return core::VyUtils::SaveJsonToFile(doc, engine::Files::Join(dataDir, "vy.d0"), true);
}

// The path of the reachable button whose path ends with the suffix; "" when none.
inline std::string FindButton(const std::string& suffix, engine::Vec2* centre = nullptr) {
    for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons()) {
        const std::string& p = b.m_strPath;
        if (p.size() >= suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0) {
            if (centre) *centre = b.m_vCentre;
            return p;
        }
    }
    return "";
}

// The group the open shop's list last scrolled to; 0 when the shop is closed
// or has not scrolled.
inline int ShopGroupInView() {
    auto* shop = monetization::UIShopMallMain::GetInstance();
    if (!shop || !shop->IsOpened()) return 0;
    int at = shop->LastScrollIndex();
    const auto& groups = shop->VerticalGroups();
    return at >= 0 && at < (int)groups.size() && groups[(size_t)at].Get() ? groups[(size_t)at].Get()->groupID : 0;
}

class GameTest : public ::testing::Test {
protected:
    void Boot(const SaveSpec& spec = {}) {
        ASSERT_TRUE(WriteSave(m_dir.Path(), MakeSave(spec)));
        testing_support::HarnessOptions opt;
        opt.m_strDataDir = m_dir.Path();
        opt.m_bOffscreen = Offscreen();
        m_pHarness = std::make_unique<testing_support::Harness>(opt);
        ASSERT_TRUE(m_pHarness->Boot("MainScene"));
        H().StepSeconds(1.5);  // the start step, the first ticks and the HUD gates
    }
    void TearDown() override { m_pHarness.reset(); }

    virtual bool Offscreen() const { return false; }
    testing_support::Harness& H() { return *m_pHarness; }

    // Taps the reachable button whose path ends with the suffix; false when
    // no such button is visible.
    bool Tap(const std::string& suffix) {
        engine::Vec2 c;
        if (FindButton(suffix, &c).empty()) return false;
        H().Tap(c);
        H().Step(2);
        return true;
    }
    static world::District* Track() {
        auto* map = world::MapManager::GetInstance();
        return map ? map->GetCurDistrict() : nullptr;
    }
    static core::UserInfo& User() { return *core::Models::GetInstance()->GetUserInfo(); }

    testing_support::TempDir m_dir;
    std::unique_ptr<testing_support::Harness> m_pHarness;
};

}  // namespace progression_test

#pragma once
// Shared set-up of the map tests: the shipped tables, timed items, and a save
// fixture (the default save with vehicles running on tracks 11 and 12).
#include <memory>
#include <string>

#include "core/config/Configures.h"
#include "core/model/ItemInfo.h"
#include "core/model/Models.h"
#include "core/model/VyUtils.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "harness/Harness.h"

namespace world_test {

inline void LoadTables() {
    static bool s_loaded = false;
    if (s_loaded) return;
    engine::Files::SetAssetPath(LOOPLINE_ASSET_DIR);
    core::Configures::Init();
    s_loaded = true;
}

inline std::vector<std::shared_ptr<core::ItemInfo>>& Items() {
    return core::Models::GetInstance()->GetUserInfo()->GetItems();
}

inline std::shared_ptr<core::ItemInfo> AddWorkingItem(int id, const core::DateTime& end) {
    auto item = std::make_shared<core::ItemInfo>(id);
    item->m_eState = core::ItemStaus::Working;
    item->m_nEndTime = end;
    Items().push_back(item);
    return item;
}

// Item rows of the shipped table used by the tests.
constexpr int kCoinItem = 140101;     // type 4, para 1
constexpr int kCoinItem2 = 190101;    // type 9, para 1
constexpr int kSpeedItem = 160101;    // type 6, para 1
constexpr int kSpeedItem2 = 160102;   // type 6, para 1
constexpr int kOfflineItem = 170101;  // type 10, para 1

inline engine::Json Vehicle(int id, int lot, int status) {
    engine::Json v = engine::Json::object();
    v["id"] = id;
    v["index"] = lot;
    v["status"] = status;
    return v;
}

// The default save with two vehicles of level 1 running on track 11, track 12
// unlocked with one running vehicle, and the given coins on planet 1.
inline engine::Json FixtureSave(double coins1 = 100.0, int64_t online = 0) {
    auto text = engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/Config/config_default.json");
    engine::Json doc = engine::json::Parse(*text).value();
    auto& planets = doc["user"]["planets"];
    planets[0]["gold"] = coins1;
    auto& t11 = planets[0]["track"][0];
    t11["automobile"] = engine::Json::array({Vehicle(1101, 0, 2), Vehicle(1101, 1, 2), Vehicle(1102, 2, 1)});
    t11["online"] = online;
    auto& t12 = planets[0]["track"][1];
    t12["lock"] = false;
    t12["automobile"] = engine::Json::array({Vehicle(1201, 0, 2)});
    t12["online"] = online;
    return doc;
}

// Options of a harness that plays on the saves of `dataDir` from `startSec`
// (Unix seconds).
inline testing_support::HarnessOptions PlayOn(const std::string& dataDir, int64_t startSec, bool offscreen = false) {
    testing_support::HarnessOptions opt;
    opt.m_nStartUnixMs = startSec * 1000;
    opt.m_strDataDir = dataDir;
    opt.m_bOffscreen = offscreen;
    return opt;
}

inline bool WriteSave(const std::string& dataDir, const engine::Json& doc) {
    return core::VyUtils::SaveJsonToFile(doc, engine::Files::Join(dataDir, "vy.d0"), true);
}

inline double Cps11() { return 2 * (4.0 / 6.0); }  // two level-1 vehicles of track 11 running
inline double Cps12() { return 11700.0 / 7.0; }

}  // namespace world_test

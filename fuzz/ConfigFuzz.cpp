// Fuzzes the configuration loader: the input becomes one table file of an
// otherwise empty asset folder (the first byte picks which), and the whole
// table load runs over it, followed by the lookups start-up makes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCommon.h"
#include "core/config/Configures.h"
#include "engine/Files.h"

namespace {
const char* const kFiles[] = {
    "config_automobile.json", "config_admin.json",   "config_planet.json",      "config_track.json",
    "config_talent.json",     "config_adventure.json", "config_item.json",      "config_research.json",
    "config_ads.json",        "config_shopping.json", "config_task.json",       "config_system.json",
    "config_pay.json",        "config_freeUpgrade.json", "config_ufo.json",     "config_guide.json",
    "config_triggerTips.json", "config_shopAll.json", "config_adsPoint.json",   "config_viewOpen.json",
    "config_stats.json",
};
constexpr size_t kCount = sizeof kFiles / sizeof kFiles[0];
std::string g_strAssets;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::Quiet();
    g_strAssets = fuzzing::MakeFolder("config_fuzz");
    engine::Files::EnsureFolder(g_strAssets + "/Config");
    engine::Files::EnsureFolder(g_strAssets + "/info");
    engine::Files::WriteAllAtomic(g_strAssets + "/info/en.json", "{\"1\":\"a {0}\",\"30001\":\"Earth\"}");
    engine::Files::SetAssetPath(g_strAssets);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string file = g_strAssets + "/Config/" + kFiles[data[0] % kCount];
    engine::Files::WriteAllAtomic(file, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    core::Configures::Init();
    for (const auto& [id, row] : core::Configures::item) core::Configures::GetCoinItemCfgByPlanetId(row.subType);
    core::Configures::GetInfo(1, "x");
    engine::Files::Delete(file);
    return 0;
}

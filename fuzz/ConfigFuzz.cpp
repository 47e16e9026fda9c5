// Fuzzes the configuration loader: the input becomes one table file of an
// otherwise empty asset folder (the first byte picks which), and the whole
// table load runs over it, followed by the lookups start-up makes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <string>

#include "FuzzCommon.h"
#include "core/config/Configures.h"
#include "engine/Files.h"
#include "engine/Json.h"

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

// The same value and the same kind (signed, unsigned, real) everywhere.
bool Same(const engine::Json& a, const engine::Json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (i.key() != j.key() || !Same(i.value(), j.value())) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float()) return std::memcmp(&a.get_ref<const double&>(), &b.get_ref<const double&>(), 8) == 0;
    return a == b;
}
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
    // The game's parser gives what the JSON library's parser gives, or refuses what it refuses.
    {
        std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
        std::optional<engine::Json> ours = engine::json::Parse(text), lib = engine::json::ParseWithLibrary(text);
        if (ours.has_value() != lib.has_value() || (ours && !Same(*ours, *lib))) std::abort();
    }
    const std::string file = g_strAssets + "/Config/" + kFiles[data[0] % kCount];
    engine::Files::WriteAllAtomic(file, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    core::Configures::Init();
    for (const auto& [id, row] : core::Configures::item) core::Configures::GetCoinItemCfgByPlanetId(row.subType);
    core::Configures::GetInfo(1, "x");
    engine::Files::Delete(file);
    return 0;
}

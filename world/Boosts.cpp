#include "world/Boosts.h"

#include <cmath>

#include "core/boot/DataManager.h"
#include "core/boot/GameHooks.h"
#include "core/boot/MainController.h"
#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "engine/Log.h"
#include "progression/ItemSystem.h"
#include "world/District.h"

namespace world {
namespace Boosts {

namespace {
using core::Def;

std::vector<std::shared_ptr<core::ItemInfo>>* Items() {
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    return user ? &user->GetItems() : nullptr;
}
}  // namespace

float Science(int link, int type, int para) {
    auto& fn = core::GameHooks::Progression().ScienceValue;
    if (!fn) return 0.0f;
    float v = fn(link, type, para);
    return std::isfinite(v) ? v : 0.0f;
}

void ItemPromote(const core::DateTime& t, float& coin, float& speed, std::string& ids, District* track) {
    progression::ItemSystem::GetItemPromote(t, coin, speed, ids, [track](const Def::PromoteBuffDetail& d) {
        if (track) track->AddPromoteBuffDetail(d.eType, d.fPromote, d.dLeftTime);
    });
}

float OfflineItemPromoteAt(const core::DateTime& t) {
    auto* items = Items();
    if (!items) return 0.0f;
    float sum = 0.0f;
    for (const auto& item : *items) {
        if (!item || item->GetStatus() != core::ItemStaus::Working) continue;
        // An offline item pays only up to its own end, also inside an absence.
        if (item->GetEndTime() < t) continue;
        const core::ItemCfg* cfg = core::Configures::item.Find(item->GetId());
        if (cfg && cfg->type == core::ItemType::OfflineMultiplier) sum += (float)cfg->para + 1.0f;
    }
    return sum;
}

double OfflineRateAt(const core::DateTime& t) {
    double rate = core::Configures::sys.offlineCommon_offlineRate;
    float promote = OfflineItemPromoteAt(t);
    if (promote > 1.0f) rate *= promote;
    if (!std::isfinite(rate) || rate < 0) {
        engine::Log::Error("offline rate invalid");
        return 0.0;
    }
    return rate;
}

void SelectItemTimeStamps(std::vector<Def::sTimeStamp>& list) { progression::ItemSystem::SelectTimeStamps(list); }

double BaseCps(int autoId) { return core::DataManager::GetBaseCps(autoId); }

int MaxPrestigeTimes(int trackId) { return core::DataManager::GetMaxPrestigeTimes(trackId); }

float TrackPromote(int trackId, int n) { return core::DataManager::GetTrackPromote(trackId, n); }

double PrestigeCost(int trackId, int n) { return core::DataManager::GetPrestigeCost(trackId, n); }

}  // namespace Boosts
}  // namespace world

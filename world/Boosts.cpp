#include "world/Boosts.h"

#include <cmath>

#include "core/boot/DataManager.h"
#include "core/boot/GameHooks.h"
#include "core/boot/MainController.h"
#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "engine/Log.h"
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
    auto* items = Items();
    if (!items) return;
    for (auto it = items->rbegin(); it != items->rend(); ++it) {
        const auto& item = *it;
        if (!item || item->GetStatus() != core::ItemStaus::Working) continue;
        if (item->GetEndTime() < t) continue;
        const core::ItemCfg* cfg = core::Configures::item.Find(item->GetId());
        if (!cfg) continue;
        float factor = (float)cfg->para + 1.0f;
        if (cfg->type == core::ItemType::CoinMultiplier || cfg->type == core::ItemType::CoinMultiplier2) {
            coin += factor;
            ids += std::to_string(item->GetId()) + "|";
        } else if (cfg->type == core::ItemType::SpeedMultiplier) {
            speed += factor;
            ids += std::to_string(item->GetId()) + "|";
        }
        if (track) {
            auto type = cfg->type == core::ItemType::SpeedMultiplier ? Def::ePromoteType::item_speed
                                                                      : Def::ePromoteType::item_coin;
            track->AddPromoteBuffDetail(type, factor, (item->GetEndTime() - t).TotalSeconds());
        }
    }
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

void SelectItemTimeStamps(std::vector<Def::sTimeStamp>& list) {
    auto* items = Items();
    if (!items) return;
    for (auto it = items->rbegin(); it != items->rend(); ++it) {
        const auto& item = *it;
        if (!item || item->GetStatus() != core::ItemStaus::Working) continue;
        const core::ItemCfg* cfg = core::Configures::item.Find(item->GetId());
        Def::sTimeStamp stamp;
        int type = cfg ? cfg->type : 0;
        stamp.type = type == core::ItemType::SpeedMultiplier ? Def::ePromoteType::item_speed : Def::ePromoteType::item_coin;
        stamp.id = item->GetId();
        stamp.dt = item->GetEndTime();
        if (cfg && (type == core::ItemType::CoinMultiplier || type == core::ItemType::SpeedMultiplier)) stamp.desc = cfg->desc;
        core::MainController::InsertSortTimeStampToList(list, stamp);
    }
}

double BaseCps(int autoId) {
    if (auto* dm = core::DataManager::GetInstance()) return dm->GetBaseCps(autoId);
    const core::AutomobileCfg* row = core::Configures::automobile.Find(autoId);
    if (!row) {
        engine::Log::Error("GetBaseCps: no vehicle row " + std::to_string(autoId));
        return 0.0;
    }
    if (!(row->speed > 0.0)) {
        engine::Log::Error("GetBaseCps: vehicle " + std::to_string(autoId) + " has speed 0");
        return 0.0;
    }
    return row->profit * (1.0 / row->speed);
}

int MaxPrestigeTimes(int trackId) {
    if (auto* dm = core::DataManager::GetInstance()) return dm->GetMaxPrestigeTimes(trackId);
    const core::TrackCfg* row = core::Configures::track.Find(trackId);
    return row ? (int)row->rebuild.size() : 0;
}

float TrackPromote(int trackId, int n) {
    if (auto* dm = core::DataManager::GetInstance()) return dm->GetTrackPromote(trackId, n);
    int max = MaxPrestigeTimes(trackId);
    if (n > max) n = max;
    const core::TrackCfg* row = core::Configures::track.Find(trackId);
    if (!row) return 1.0f;
    if (n <= 0) return 1.0f + (float)row->multiple;
    auto it = row->rebuild.find(n);
    if (it == row->rebuild.end()) return 1.0f + (float)row->multiple;
    return 1.0f + (float)it->second.multiple;
}

double PrestigeCost(int trackId, int n) {
    if (auto* dm = core::DataManager::GetInstance()) return dm->GetPrestigeCost(trackId, n);
    if (n <= 0 || n > MaxPrestigeTimes(trackId)) return 0.0;
    const core::TrackCfg* row = core::Configures::track.Find(trackId);
    if (!row) return 0.0;
    auto it = row->rebuild.find(n);
    if (it == row->rebuild.end()) return 0.0;
    float factor = 1.0f - Science(2, SkillPointType::RebuildCost, 0);
    return it->second.cost * (double)factor;
}

}  // namespace Boosts
}  // namespace world

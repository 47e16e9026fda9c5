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
// Item results by moment while an ItemMomentScope is alive.
struct ItemMoment {
    int64_t ms = 0;
    float coin = 0.0f;
    float speed = 0.0f;
    std::string ids;
    std::vector<Def::PromoteBuffDetail> details;
};
struct OfflineMoment {
    int64_t ms = 0;
    float promote = 0.0f;
};
struct MomentMemory {
    int depth = 0;
    std::vector<ItemMoment> items;
    std::vector<OfflineMoment> offline;
    size_t itemHint = 0;
    size_t offlineHint = 0;
};
MomentMemory& Memory() {
    static MomentMemory m;
    return m;
}

// Tracks ask for the moments in the same order: try the one after the last
// hit first, then search.
template <typename T>
T* FindMoment(std::vector<T>& list, size_t& hint, int64_t ms) {
    if (hint < list.size() && list[hint].ms == ms) return &list[hint++];
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].ms == ms) {
            hint = i + 1;
            return &list[i];
        }
    return nullptr;
}
}  // namespace

ItemMomentScope::ItemMomentScope() { ++Memory().depth; }

ItemMomentScope::~ItemMomentScope() {
    MomentMemory& m = Memory();
    if (--m.depth > 0) return;
    m.items.clear();
    m.offline.clear();
    m.itemHint = m.offlineHint = 0;
}

float Science(int link, int type, int para) {
    auto& fn = core::GameHooks::Progression().ScienceValue;
    if (!fn) return 0.0f;
    float v = fn(link, type, para);
    return std::isfinite(v) ? v : 0.0f;
}

void ItemPromote(const core::DateTime& t, float& coin, float& speed, std::string& ids, District* track) {
    MomentMemory& m = Memory();
    if (m.depth > 0) {
        ItemMoment* known = FindMoment(m.items, m.itemHint, t.LocalMs());
        if (!known) {
            ItemMoment fresh;
            fresh.ms = t.LocalMs();
            progression::ItemSystem::GetItemPromote(t, fresh.coin, fresh.speed, fresh.ids,
                                                    [&fresh](const Def::PromoteBuffDetail& d) {
                                                        fresh.details.push_back(d);
                                                    });
            m.items.push_back(std::move(fresh));
            known = &m.items.back();
            m.itemHint = m.items.size();
        }
        // The sums were gathered from 0 in the items' order; adding them in
        // one step to the caller's sums is exact when those start at 0, as
        // the caller's do.
        coin += known->coin;
        speed += known->speed;
        ids = known->ids;
        if (track)
            for (const auto& d : known->details) track->AddPromoteBuffDetail(d.eType, d.fPromote, d.dLeftTime);
        return;
    }
    progression::ItemSystem::GetItemPromote(t, coin, speed, ids, [track](const Def::PromoteBuffDetail& d) {
        if (track) track->AddPromoteBuffDetail(d.eType, d.fPromote, d.dLeftTime);
    });
}

namespace {
float OfflineItemPromoteOf(const core::DateTime& t) {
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
}  // namespace

float OfflineItemPromoteAt(const core::DateTime& t) {
    MomentMemory& m = Memory();
    if (m.depth == 0) return OfflineItemPromoteOf(t);
    if (OfflineMoment* known = FindMoment(m.offline, m.offlineHint, t.LocalMs())) return known->promote;
    float promote = OfflineItemPromoteOf(t);
    m.offline.push_back({t.LocalMs(), promote});
    m.offlineHint = m.offline.size();
    return promote;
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

/*
 * Turns the player's timed items, the advertising row and the science tree into the multipliers
 * and end moments that the income of a track is computed from. Item sums either walk the item list
 * on each call or, inside an ItemMomentScope, come from a memory keyed by the moment. The stamp
 * functions supply the moments at which those sums change, so a caller can split a time span there
 * and ask for the sums of each part. The memory is one static object without a lock, so calls have
 * to stay on one thread, and items must not change while a scope is alive.
 */
#include "world/Boosts.h"

#include <charconv>
#include <cmath>

#include "core/boot/DataManager.h"
#include "core/boot/MainController.h"
#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/seams/ProgressionSeam.h"
#include "engine/Log.h"
#include "world/District.h"

namespace world {
namespace Boosts {

namespace {
using core::Def;

std::vector<std::shared_ptr<core::ItemInfo>>* Items() {
    // Null when no user is loaded. The callers read that as having no items.
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    return user ? &user->GetItems() : nullptr;
}
// Item results by moment while an ItemMomentScope is alive.
struct ItemMoment {
    int64_t ms = 0;
    float coin = 0.0f;
    float speed = 0.0f;
    std::string ids;
    // Kept so that the boost lines can be added again for each further track that asks for the
    // same moment.
    std::vector<Def::PromoteBuffDetail> details;
};
struct OfflineMoment {
    int64_t ms = 0;
    float promote = 0.0f;
};
// The depth counts living scopes. Each hint is the index after the last hit in its list.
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
    // With moments A, B and C stored by the first track, the hint stands at 3. The second track's
    // A is found by search and sets the hint to 1, then B and C hit directly.
    if (hint < list.size() && list[hint].ms == ms) return &list[hint++];
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].ms == ms) {
            hint = i + 1;
            // This points into the vector, so it is good only until the next moment is pushed.
            return &list[i];
        }
    return nullptr;
}
}  // namespace

ItemMomentScope::ItemMomentScope() { ++Memory().depth; }

ItemMomentScope::~ItemMomentScope() {
    MomentMemory& m = Memory();
    // An inner scope must not drop results the outer one still relies on. After the last one they
    // have to go, because the items may change from then on.
    if (--m.depth > 0) return;
    m.items.clear();
    m.offline.clear();
    m.itemHint = m.offlineHint = 0;
}

float Science(int link, int type, int para) {
    float v = core::Progression().ScienceValue(link, type, para);
    // Callers use the value as 1 + bonus, so a NaN or infinite one turns into no bonus instead of
    // spoiling the income.
    return std::isfinite(v) ? v : 0.0f;
}

void ItemPromote(const core::DateTime& t, float& coin, float& speed, std::string& ids, District* track) {
    MomentMemory& m = Memory();
    if (m.depth > 0) {
        ItemMoment* known = FindMoment(m.items, m.itemHint, t.LocalMs());
        if (!known) {
            ItemMoment fresh;
            fresh.ms = t.LocalMs();
            // The lines are collected, not given to the track here, so the code below hands them
            // out the same way for a new and a known moment.
            GetItemPromote(t, fresh.coin, fresh.speed, fresh.ids,
                           [&fresh](const Def::PromoteBuffDetail& d) { fresh.details.push_back(d); });
            m.items.push_back(std::move(fresh));
            known = &m.items.back();
            m.itemHint = m.items.size();
        }
        // The sums were gathered from 0 in the items' order; adding them in
        // one step to the caller's sums is exact when those start at 0, as
        // the caller's do.
        coin += known->coin;
        speed += known->speed;
        // Replaced, not appended, just as GetItemPromote clears the list before it fills it.
        ids = known->ids;
        if (track)
            for (const auto& d : known->details) track->AddPromoteBuffDetail(d.eType, d.fPromote, d.dLeftTime);
        return;
    }
    GetItemPromote(t, coin, speed, ids, [track](const Def::PromoteBuffDetail& d) {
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
        // Strengths add up and do not multiply: items with para 1 and 2 give 2 + 3 = 5.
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
    // The hint is set past the end, so the next track, starting over at the first moment, goes to
    // the search.
    m.offlineHint = m.offline.size();
    return promote;
}

double OfflineRateAt(const core::DateTime& t) {
    double rate = core::Configures::sys.offlineCommon_offlineRate;
    float promote = OfflineItemPromoteAt(t);
    // Without an item the sum is 0, and multiplying by it would wipe out the base rate. With a
    // rate of 0.5 and a sum of 2 the result is 1.0.
    if (promote > 1.0f) rate *= promote;
    if (!std::isfinite(rate) || rate < 0) {
        engine::Log::Error("offline rate invalid");
        return 0.0;
    }
    return rate;
}

void GetItemPromote(const core::DateTime& t, float& coin, float& speed, std::string& szIdList,
                    const std::function<void(const Def::PromoteBuffDetail&)>& addDetail) {
    szIdList.clear();
    auto* items = Items();
    if (!items) return;
    // The id list is gathered in a local buffer and appended in pieces: this
    // runs for every item at every segment of an offline computation.
    char ids[512];
    size_t len = 0;
    auto appendId = [&](int id) {
        // An int takes at most 11 characters and the bar one more, so 16 free bytes always hold
        // the next entry and to_chars cannot run out of room.
        if (len + 16 > sizeof ids) {
            szIdList.append(ids, len);
            len = 0;
        }
        len = (size_t)(std::to_chars(ids + len, ids + sizeof ids, id).ptr - ids);
        ids[len++] = '|';
    };
    for (auto it = items->rbegin(); it != items->rend(); ++it) {
        const core::ItemInfo& item = **it;
        if (item.GetStatus() != core::ItemStaus::Working) continue;
        double dLeft = (item.GetEndTime() - t).TotalSeconds();
        // An item ending exactly at t still counts. Offline settlement asks for the sums at the
        // end of each segment, so the item that ends there must still pay for it.
        if (dLeft < 0) continue;
        const core::ItemCfg* cfg = core::Configures::item.Find(item.GetId());
        if (!cfg) continue;  // a row no longer in the table has no strength
        float fFactor = (float)cfg->para + 1.0f;
        if (cfg->type == core::ItemType::CoinMultiplier || cfg->type == core::ItemType::CoinMultiplier2) {
            // Two coin items with para 1 add 2 + 2 = 4. The caller then applies that sum as one
            // factor.
            coin += fFactor;
            appendId(item.GetId());
        } else if (cfg->type == core::ItemType::SpeedMultiplier) {
            speed += fFactor;
            appendId(item.GetId());
        }
        if (addDetail) {
            Def::PromoteBuffDetail detail;
            detail.eType = cfg->type == core::ItemType::SpeedMultiplier ? Def::ePromoteType::item_speed
                                                                         : Def::ePromoteType::item_coin;
            detail.fPromote = fFactor;
            detail.dLeftTime = dLeft;
            addDetail(detail);
        }
    }
    // Writes out the ids still in the buffer. With none gathered this appends nothing.
    szIdList.append(ids, len);
}

void SelectItemTimeStamps(std::vector<Def::sTimeStamp>& list) {
    auto* items = Items();
    if (!items) return;
    for (auto it = items->rbegin(); it != items->rend(); ++it) {
        const core::ItemInfo& item = **it;
        if (item.GetStatus() != core::ItemStaus::Working) continue;
        const core::ItemCfg* cfg = core::Configures::item.Find(item.GetId());
        // An item without a table row still gets a stamp, of the coin kind. It merely splits a
        // span at a moment where the sums stay the same.
        int nType = cfg ? cfg->type : 0;
        Def::sTimeStamp stamp;
        stamp.type = nType == core::ItemType::SpeedMultiplier ? Def::ePromoteType::item_speed : Def::ePromoteType::item_coin;
        stamp.id = item.GetId();
        stamp.dt = item.GetEndTime();
        // The row cannot be null here, because the type 0 used for a missing one matches neither
        // kind.
        if (nType == core::ItemType::SpeedMultiplier || nType == core::ItemType::CoinMultiplier) stamp.desc = cfg->desc;
        core::MainController::InsertSortTimeStampToList(list, stamp);
    }
}

float AdsPromote() {
    const core::AdsCfg* row = core::Configures::ads.Find(ADS_PROMOTE_CFG_ID);
    if (!row) return 1.0f;
    // An effect of 1 with a science bonus of 0.5 gives 2 x 1.5 = 3. A missing row gives the
    // neutral 1 above.
    return ((float)row->effect + 1.0f) * (1.0f + Science(2, SkillPointType::AdsEffectCoinAdd, 0));
}

int AdsEffectTime() {
    const core::AdsCfg* row = core::Configures::ads.Find(ADS_PROMOTE_CFG_ID);
    if (!row) return 0;
    // An effect time of 600 with a bonus of 0.25 gives 750 seconds.
    return (int)((1.0f + Science(2, SkillPointType::AdsEffectDurationAdd, 0)) * (float)row->effectTime);
}

int AdsTimeMax() {
    const core::AdsCfg* row = core::Configures::ads.Find(ADS_PROMOTE_CFG_ID);
    if (!row) return 0;
    return (int)((1.0f + Science(2, SkillPointType::AdsEffectQuantityAdd, 0)) * (float)row->maxTime);
}

void SelectAdsTimeStamps(std::vector<Def::sTimeStamp>& list, const District* track) {
    // A window that was never set has no end to split at, so it adds no stamp.
    if (!track || !track->IsAdsEndTimeValid()) return;
    Def::sTimeStamp stamp;
    stamp.type = Def::ePromoteType::ads;
    stamp.id = 0;
    stamp.dt = track->GetAdsEndTime();
    core::MainController::InsertSortTimeStampToList(list, stamp);
}

double BaseCps(int autoId) { return core::DataManager::GetBaseCps(autoId); }

int MaxPrestigeTimes(int trackId) { return core::DataManager::GetMaxPrestigeTimes(trackId); }

float TrackPromote(int trackId, int n) { return core::DataManager::GetTrackPromote(trackId, n); }

double PrestigeCost(int trackId, int n) { return core::DataManager::GetPrestigeCost(trackId, n); }

}  // namespace Boosts
}  // namespace world

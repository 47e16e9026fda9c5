#pragma once
// Read-only lookups the income rules share: the science-tree bonus, the timed
// items of the player at a moment, the offline rate at a moment and the
// per-vehicle and per-track table values (through DataManager when it exists,
// else straight from the tables, so the rules also run without a scene).
#include <functional>
#include <string>
#include <vector>

#include "core/Def.h"
#include "core/services/DateTime.h"

namespace world {

class District;

namespace SkillPointType {
constexpr int TrackCoinAdd = 1;
constexpr int EnergySpeed = 2;
constexpr int EnergyCost = 3;
constexpr int RebuildCost = 4;
constexpr int AdsEffectDurationAdd = 5;
constexpr int AdsEffectCoinAdd = 6;
constexpr int AdsEffectQuantityAdd = 7;
constexpr int IdleCoinAdd = 8;
constexpr int WorkerEffectAdd = 9;
constexpr int AutomobileAdd = 13;
}  // namespace SkillPointType

namespace Boosts {

// Summed science-tree bonus of a branch, effect type and parameter; 0 while
// no science tree is loaded.
float Science(int link, int type, int para);

// Coin and speed item sums at moment t: (para + 1) of every working item of
// the coin types (4, 9) or the speed type (6) whose end is not before t; the
// ids of those items, each followed by "|". When track is given, every working
// item still running at t adds a boost line to it.
void ItemPromote(const core::DateTime& t, float& coin, float& speed, std::string& ids, District* track);

// Sum of (para + 1) over the working offline items (type 10) still running at
// moment t (their end not before t); 0 when there is none.
float OfflineItemPromoteAt(const core::DateTime& t);

// The offline share of coins per second at moment t: "offlineRate", times the
// offline item sum at t when that sum is above 1.
double OfflineRateAt(const core::DateTime& t);

// While one is alive, ItemPromote and OfflineItemPromoteAt compute each
// moment once and answer later calls for that moment from memory, with the
// same sums, ids and boost lines. The resume step settles every track over
// the same item end moments while no item changes, so the items are walked
// once per moment instead of once per moment and track. Scopes nest; the
// memory is dropped when the outermost one ends.
class ItemMomentScope {
public:
    ItemMomentScope();
    ~ItemMomentScope();
    ItemMomentScope(const ItemMomentScope&) = delete;
    ItemMomentScope& operator=(const ItemMomentScope&) = delete;
};

// Adds the running coin and speed item multipliers at moment t to the sums
// (the caller starts them at 0): (para + 1) of every working item of the coin
// types (4, 9) or the speed type (6) whose end is not before t, from the last
// item to the first, each appending its id and "|" to ids; every working item
// still running at t, whatever its type, gives one boost line to addDetail.
// This is what the item system reports of the player's items.
void GetItemPromote(const core::DateTime& t, float& coin, float& speed, std::string& ids,
                    const std::function<void(const core::Def::PromoteBuffDetail&)>& addDetail);

// Stamps of every working item's end (coin or speed kind), sorted in, from
// the last item to the first.
void SelectItemTimeStamps(std::vector<core::Def::sTimeStamp>& list);

// The advertising boost of the tracks (row 160101 of the ad table with the
// science-tree bonuses of branch 2): ("effect" + 1) x (1 + coin bonus); the
// seconds one ad adds and the most seconds ahead of now, cut toward zero.
constexpr int ADS_PROMOTE_CFG_ID = 160101;
float AdsPromote();
int AdsEffectTime();
int AdsTimeMax();
// Inserts the end of the track's boost window when it is set.
void SelectAdsTimeStamps(std::vector<core::Def::sTimeStamp>& list, const District* track);

// profit / speed of a vehicle row; 0 (logged) for a missing row or a lap time
// of 0 or less.
double BaseCps(int autoId);
// Coin multiple of a track after n prestiges (n clamped to the maximum).
float TrackPromote(int trackId, int n);
int MaxPrestigeTimes(int trackId);
// Price of the n-th prestige after the science reduction; 0 outside 1..max.
double PrestigeCost(int trackId, int n);

}  // namespace Boosts

}  // namespace world

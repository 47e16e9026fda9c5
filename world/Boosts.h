#pragma once
// Read-only lookups the income rules share: the science-tree bonus, the timed
// items of the player at a moment, the offline rate at a moment and the
// per-vehicle and per-track table values (through DataManager when it exists,
// else straight from the tables, so the rules also run without a scene).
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

// Stamps of every working item's end (coin or speed kind), sorted in.
void SelectItemTimeStamps(std::vector<core::Def::sTimeStamp>& list);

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

/*
 * Loads the configuration tables, derives per-track limits from them and answers lookups by id.
 * Lookups that need derived data go through Tables(), which compares the stored generation with
 * that of the current load and rebuilds on a mismatch, so a table reload needs no explicit
 * refresh. Prestige costs and the offline rate also mix in live bonuses from the progression seam,
 * so those results are computed anew on each call.
 */
#include "core/boot/DataManager.h"

#include "core/boot/ComponentMgr.h"
#include "core/boot/Controllers.h"
#include "core/config/Configures.h"
#include "core/model/GameDataController.h"
#include "core/seams/AdsSeam.h"
#include "core/seams/MapSeam.h"
#include "core/seams/ProgressionSeam.h"
#include "core/services/SettingsController.h"
#include "engine/Device.h"
#include "engine/Log.h"

namespace core {

namespace {
// Branch and effect type of the science-tree bonus that cheapens prestige.
constexpr int kRebuildCostLink = 2;
constexpr int kRebuildCostType = 4;
}  // namespace

void DataManager::Awake() {
    SingletonBehaviour::Awake();
    ComponentMgr::GetInstance()->Init();
    Configures::SetLanguage(engine::Device::SystemLanguage());
    // Rows keep the texts of the language current while they load, so the
    // lookup must follow the player's chosen language already now (its first
    // use reads the stored choice, or stores the device language on a first run).
    Configures::SetSettingLanguageProvider([] { return Controllers::settings().GetSettingLanguage(); });
    Configures::Init();
    // Has to follow Configures::Init, because it counts rows of the loaded tables.
    DeriveTables();
    GameDataController::GetInstance()->LoadSave();
    Ads().Init();
    Controllers::settings().Init();
}

DataManager::DerivedTables& DataManager::Storage() {
    static DerivedTables s;
    return s;
}

void DataManager::DeriveTables() {
    DerivedTables& t = Storage();
    // Starting from an empty set also throws away the memoised incomes, which would otherwise keep
    // values from the previous table load.
    t = DerivedTables{};
    t.m_nGeneration = Configures::LoadGeneration();
    for (const auto& [id, row] : Configures::track) t.m_dicMaxPrestifeTime[id] = (int)row.rebuild.size();
    // Counts the rows of each track: id 10105 divided by 100 adds one to track 101. The count
    // equals the highest level only while a track's levels run from 1 without gaps.
    for (const auto& [id, row] : Configures::automobile) t.m_dicMaxAutomobileLevel[id / 100] += 1;
}

DataManager::DerivedTables& DataManager::Tables() {
    if (Storage().m_nGeneration != Configures::LoadGeneration()) DeriveTables();
    return Storage();
}

void DataManager::OneSecLoop() { SaveLoop(); }

void DataManager::SaveLoop() { GameDataController::GetInstance()->SaveInBackground(); }

// The planet argument is ignored because the track id already contains it: track 101 at level 5 is
// row 10105, whose planet is 10.
const AutomobileCfg* DataManager::GetAutomobileConfigure(int, int trackId, int level) {
    return Configures::automobile.Find(trackId * 100 + level);
}

const AutomobileCfg* DataManager::GetAutomobileConfigure(int autoId) { return Configures::automobile.Find(autoId); }

double DataManager::GetAutoBaseSpeed(int autoId) {
    const AutomobileCfg* row = GetAutomobileConfigure(autoId);
    return row ? row->speed : 0.0;
}

double DataManager::GetBaseCps(int autoId) {
    auto it = Tables().m_dicAutoBaseCps.find(autoId);
    if (it != Tables().m_dicAutoBaseCps.end()) return it->second;
    const AutomobileCfg* row = GetAutomobileConfigure(autoId);
    double cps = 0.0;
    if (!row) {
        engine::Log::Error("GetBaseCps: no vehicle row " + std::to_string(autoId));
    } else if (row->speed <= 0.0) {
        // A lap time of 0 would give an infinite income.
        engine::Log::Error("GetBaseCps: vehicle " + std::to_string(autoId) + " has speed 0");
    } else {
        // Profit per lap times laps per second: a profit of 30 with a lap of 1.5 s gives 20 a
        // second.
        cps = row->profit * (1.0 / row->speed);
    }
    // Failures are stored as 0 too, so a bad id is logged once per table load and not on every
    // lookup.
    Tables().m_dicAutoBaseCps[autoId] = cps;
    return cps;
}

int DataManager::GetNewLevelCashBonus(int trackId, int newLevel) {
    const AutomobileCfg* row = Configures::automobile.Find(trackId * 100 + newLevel);
    return row ? row->diamondBonus : 0;
}

std::string DataManager::GetPlanetNameById(int planetId) {
    const PlanetCfg* row = Configures::planet.Find(planetId);
    return row ? row->name : std::string();
}

double DataManager::GetPlanetUnlockCostById(int planetId) {
    const PlanetCfg* row = Configures::planet.Find(planetId);
    return row ? row->unlockCost : 0.0;
}

int DataManager::GetMaxAutomobileLevel(int trackId) {
    auto it = Tables().m_dicMaxAutomobileLevel.find(trackId);
    if (it == Tables().m_dicMaxAutomobileLevel.end()) {
        engine::Log::Error("erorr: max auto level not found");
        // Fallback for a track without vehicle rows; callers get a usable limit and the log shows
        // the missing data.
        return 30;
    }
    return it->second;
}

int DataManager::GetMaxPrestigeTimes(int trackId) {
    auto it = Tables().m_dicMaxPrestifeTime.find(trackId);
    if (it == Tables().m_dicMaxPrestifeTime.end()) {
        engine::Log::Error("error: prestige times not found by this track id !!!!!:" + std::to_string(trackId));
        return 3;
    }
    return it->second;
}

double DataManager::GetPrestigeCost(int trackId, int n) {
    // n counts from 1 and names the prestige being bought. Anything outside the range costs 0, so
    // a result of 0 can mean "not available" and callers should check the limit themselves.
    if (n <= 0 || n > GetMaxPrestigeTimes(trackId)) return 0.0;
    const TrackCfg* row = Configures::track.Find(trackId);
    if (!row) return 0.0;
    auto it = row->rebuild.find(n);
    if (it == row->rebuild.end()) return 0.0;
    float bonus = Progression().ScienceValue(kRebuildCostLink, kRebuildCostType, 0);
    // The bonus is a fraction taken off the price: 0.25 turns a cost of 1000 into 750.
    float factor = 1.0f - bonus;  // single precision, then widened
    return it->second.cost * (double)factor;
}

double DataManager::GetPrestigeCost(int trackId) {
    int count = 0;
    if (!Map().GetTrackPrestigeCount(trackId, count)) {
        engine::Log::Error("error : track null");
        return 0.0;
    }
    // Prices the next prestige: a track with 2 done asks for number 3. At the maximum the number
    // falls out of range and the cost is 0.
    return GetPrestigeCost(trackId, count + 1);
}

// Returns the income factor after n prestiges, with n capped at the track's maximum. A prestige
// row's multiple replaces the track's own and is not added to it: with a base of 1 and a second
// row of 3, n = 0 gives 2 and n = 2 gives 4. An unknown track gives the neutral 1.
float DataManager::GetTrackPromote(int trackId, int n) {
    int max = GetMaxPrestigeTimes(trackId);
    if (n > max) n = max;
    const TrackCfg* row = Configures::track.Find(trackId);
    if (!row) return 1.0f;
    if (n <= 0) return 1.0f + (float)row->multiple;
    auto it = row->rebuild.find(n);
    if (it == row->rebuild.end()) return 1.0f + (float)row->multiple;
    return 1.0f + (float)it->second.multiple;
}

double DataManager::GetRealTimeOfflineRate() {
    double rate = Configures::sys.offlineCommon_offlineRate;
    float promote = Progression().OfflineCpsPromote();
    // Only a promotion above 1 counts, so a value of 0 or 1 leaves the configured rate as it is.
    if (promote > 1.0f) rate *= promote;
    return rate;
}

}  // namespace core

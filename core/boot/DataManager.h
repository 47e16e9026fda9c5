#pragma once
// The data start-up of "MainScene" (language, tables, derived per-track
// tables, the save, the ad controller and the settings), the id arithmetic of
// planets, tracks and vehicles, small derived lookups, and the once-a-second
// save step.
#include <string>
#include <unordered_map>

#include "engine/Behaviour.h"

namespace core {

struct AutomobileCfg;

class DataManager : public engine::SingletonBehaviour<DataManager> {
public:
    static DataManager* s_Instance() { return GetInstance(); }
    int ADVENTURE_NUM = 3;

    void Awake() override;

    // The save tick entry: writes the model when it changed.
    void OneSecLoop();
    void SaveLoop();

    static int GetAutoId(int trackId, int level) { return trackId * 100 + level; }
    static int GenerateAutomobileId(int trackId, int level) { return trackId * 100 + level; }
    static int GetTrackIdByPlanetId(int planetId, int index) { return planetId * 10 + index; }
    static void ParseInfoFromAutomobileId(int autoId, int& planetId, int& trackId, int& level) {
        planetId = autoId / 1000;
        trackId = autoId / 100;
        level = autoId % 100;
    }

    static const AutomobileCfg* GetAutomobileConfigure(int planetId, int trackId, int level);
    static const AutomobileCfg* GetAutomobileConfigure(int autoId);
    static double GetAutoBaseSpeed(int autoId);
    // profit / speed of the vehicle row, memoised per id; 0 (logged) for a
    // missing row or a lap time of 0.
    static double GetBaseCps(int autoId);
    static int GetNewLevelCashBonus(int trackId, int newLevel);
    static std::string GetPlanetNameById(int planetId);
    static double GetPlanetUnlockCostById(int planetId);
    static int GetMaxAutomobileLevel(int trackId);
    static int GetMaxPrestigeTimes(int trackId);
    static double GetPrestigeCost(int trackId, int prestigeCount);
    static double GetPrestigeCost(int trackId);
    static float GetTrackPromote(int trackId, int prestigeCount);
    static double GetRealTimeOfflineRate();
    static double GetOfflineCPS(double cps) { return GetRealTimeOfflineRate() * cps; }

    // Rebuilds the derived per-track tables from the loaded tables. Runs in
    // the creation step; a lookup before any derivation derives first, so
    // the lookups also serve code running without a DataManager (tests).
    static void DeriveTables();

private:
    struct DerivedTables {
        int m_nGeneration = -1;  // the table load the tables were derived from
        std::unordered_map<int, double> m_dicAutoBaseCps;
        std::unordered_map<int, int> m_dicMaxPrestifeTime;
        std::unordered_map<int, int> m_dicMaxAutomobileLevel;
    };
    static DerivedTables& Storage();
    static DerivedTables& Tables();  // derived from the current table load
};

}  // namespace core

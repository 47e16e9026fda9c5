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

    const AutomobileCfg* GetAutomobileConfigure(int planetId, int trackId, int level) const;
    const AutomobileCfg* GetAutomobileConfigure(int autoId) const;
    double GetAutoBaseSpeed(int autoId) const;
    // profit / speed of the vehicle row, memoised per id; 0 (logged) for a
    // missing row or a lap time of 0.
    double GetBaseCps(int autoId);
    int GetNewLevelCashBonus(int trackId, int newLevel) const;
    std::string GetPlanetNameById(int planetId) const;
    double GetPlanetUnlockCostById(int planetId) const;
    int GetMaxAutomobileLevel(int trackId) const;
    int GetMaxPrestigeTimes(int trackId) const;
    double GetPrestigeCost(int trackId, int prestigeCount) const;
    double GetPrestigeCost(int trackId) const;
    float GetTrackPromote(int trackId, int prestigeCount) const;
    double GetRealTimeOfflineRate() const;
    double GetOfflineCPS(double cps) const { return GetRealTimeOfflineRate() * cps; }

    // Derived tables (rebuilt from the loaded tables; also used by tests).
    void DeriveTables();

private:
    std::unordered_map<int, double> m_dicAutoBaseCps;
    std::unordered_map<int, int> m_dicMaxPrestifeTime;
    std::unordered_map<int, int> m_dicMaxAutomobileLevel;
};

}  // namespace core

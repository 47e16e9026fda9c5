#pragma once
// The world of the running game: one Planet per planet row and one District
// per track, each bound to its saved row; the current planet and track;
// entering, unlocking, the one-second step of every track, the settlement of
// the time away on pause and resume, and the map's events.
#include <functional>
#include <string>
#include <vector>

#include "core/model/OrderedMap.h"
#include "core/services/DateTime.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace core {
class TrackInfo;
}

namespace world {

class Planet;
class District;

class MapManager : public engine::SingletonBehaviour<MapManager> {
public:
    void Awake() override;
    void OnDestroy() override;

    // Building and navigation.
    void InitPlanetsAndTracks();
    void EnterDistrict(int nPlanetId, int nDistrictId, bool bNotLoadPlanes = false);
    void UnLockDistrict(int nPlanetId, int nDistrictId);
    void UnLockPlanet(int nPlanetId);
    int GetPrevPlanetId(int nPlanetId) const;
    void PromoteTracksOfThisPlanet(int nPlanetId);

    // The one-second step of every track (skipped while the game is away).
    void MainLoop();

    // Pause and resume bookkeeping.
    void RecordHardOfflineStartTime();
    void CalculateHardOfflineGain();
    void RefreshLastCalculateTime();
    // True between the pause stamps and the next settlement.
    bool IsAway() const { return m_bAway; }
    const std::string& GetOfflineDetail() const { return m_strOfflineDetail; }

    // Collects the gain of every track of a planet that is neither locked nor
    // on screen, times the ad multiplier; returns what was paid.
    double CollectAllCoinGain(int mutiple, int nPlanetId, std::string& szTitle, std::string& szValue,
                              std::string& szTotal, std::vector<double>& lstGainOfTrack);

    // Queries.
    Planet* GetPlanetById(int nId) const;
    District* GetTrackById(int nId) const;
    Planet* GetCurPlanet() const { return m_CurPlanet; }
    District* GetCurDistrict() const { return m_CurDistrict; }
    core::TrackInfo* GetCurModelTrackInfo() const;
    const core::OrderedMap<int, Planet*>& GetPlanetDic() const { return m_dicPlanets; }
    const core::OrderedMap<int, District*>& GetTrackDic() const { return m_dicTracks; }
    core::DateTime GetEarliestEnergyFinishTime(bool& bFound) const;
    core::DateTime GetEarliestMainlandAdsEndTime(int& nPlanetId) const;

    void TriggerEvent_EnterTrack(int nTrackId);
    void TriggerEvent_TrackLevelUp(int nTrackId, int nOldLevel);
    void OnDpsChanged(double dDps);

    // The text id of the last message shown by an unlock (0 = none yet).
    int GetLastMsgId() const { return m_nLastMsgId; }

    engine::Event<int> eventOnEnterPlanet;
    engine::Event<int> eventOnEnterTrack;
    engine::Event<double> eventOnDpsChanged;
    engine::Event<int, int> eventOnTrackPrestige;
    engine::Event<int, int> eventOnTrackLevelUp;
    // A track (its id) or a planet (its id) was unlocked by the player. Heard
    // across scenes (the analytics), so they belong to the class.
    static inline engine::Event<int> eventOnDistrictUnlocked;
    static inline engine::Event<int> eventOnPlanetUnlocked;

private:
    void ShowMsg(int textId, const std::string& text);
    // An unlock closes the big map and covers the change of track with the
    // loading overlay (1.5 s).
    void CloseBigMapForChange();
    void InstallHooks();
    void RemoveHooks();

    core::OrderedMap<int, Planet*> m_dicPlanets;
    core::OrderedMap<int, District*> m_dicTracks;
    Planet* m_CurPlanet = nullptr;
    District* m_CurDistrict = nullptr;
    bool m_bAway = false;
    int m_nLastMsgId = 0;
    std::string m_strOfflineDetail;
};

}  // namespace world

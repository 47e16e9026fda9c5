#pragma once
// What the world offers the core through its seam (core::MapSeam): each
// operation forwards to the map of the current scene and answers as the seam's
// own defaults do while no map exists. Installed by the executable.
#include "core/seams/MapSeam.h"

namespace world {

class MapForCore : public core::MapSeam {
public:
    bool InitPlanetsAndTracks() override;
    bool HasCurrentTrack() override;
    void RecordHardOfflineStartTime() override;
    void CurrentTrackOffline() override;
    double CurrentTrackOfflineSeconds() override;
    void CalculateHardOfflineGain() override;
    double CurrentTrackGainToCollect() override;
    void CurrentTrackOnline(bool trigger, double offlineSeconds, float closeDelay) override;
    void RefreshLastCalculateTime() override;
    bool GetTrackPrestigeCount(int trackId, int& prestigeCount) override;
    bool GetTrackLevelAndPrestige(int trackId, int& level, int& prestigeCount) override;
    int CurrentPlanetId() override;
    int CurrentTrackId() override;
    int CurrentTrackPrestigeCount() override;
    double CurrentTrackCps() override;
    bool GetPlanetCoins(int planetId, double& coins) override;
    bool SetPlanetCoins(int planetId, double coins) override;
    engine::Event<int>* EnterPlanetEvent() override;
    engine::Event<double>* DpsChangedEvent() override;
};

}  // namespace world

#pragma once
// What the core asks of the map of planets and tracks (world): the start
// step, the pause and resume steps, the planet coins and what the HUD shows.
// Declared here, implemented by the world, installed by the executable (see
// engine/Seam.h). Every body below is what happens while no map exists.
#include "engine/Event.h"
#include "engine/Seam.h"

namespace core {

class MapSeam {
public:
    virtual ~MapSeam() = default;

    // Start step: builds planets and tracks, enters the saved track and ends
    // with MainController::ResumeApplication. False when no map ran it (the
    // caller then resumes itself).
    virtual bool InitPlanetsAndTracks() { return false; }

    // A current track exists (pause and resume are ignored until then).
    virtual bool HasCurrentTrack() { return false; }
    // Pause: every track records its last-online moment; the current track goes offline.
    virtual void RecordHardOfflineStartTime() {}
    virtual void CurrentTrackOffline() {}
    // Resume: seconds since the current track's last-online moment (local clock).
    virtual double CurrentTrackOfflineSeconds() { return 0.0; }
    virtual void CalculateHardOfflineGain() {}
    virtual double CurrentTrackGainToCollect() { return 0.0; }
    // trigger, offline seconds, close-button delay of the offline-profit window.
    virtual void CurrentTrackOnline(bool trigger, double offlineSeconds, float closeDelay) {}
    virtual void RefreshLastCalculateTime() {}

    // Prestige count and level of a track; false when the map has no such track.
    virtual bool GetTrackPrestigeCount(int trackId, int& prestigeCount) { return false; }
    virtual bool GetTrackLevelAndPrestige(int trackId, int& level, int& prestigeCount) { return false; }

    // The current planet's id (-1 without one), the current track's id (0
    // without one), its prestige count and coins per second.
    virtual int CurrentPlanetId() { return -1; }
    virtual int CurrentTrackId() { return 0; }
    virtual int CurrentTrackPrestigeCount() { return 0; }
    virtual double CurrentTrackCps() { return 0.0; }

    // The coins of a planet as the map holds them. False when the map does
    // not hold them (the player record's planet row is used instead).
    virtual bool GetPlanetCoins(int planetId, double& coins) { return false; }
    virtual bool SetPlanetCoins(int planetId, double coins) { return false; }

    // The map's notices (null while no map exists): a planet was entered (its
    // id); the coins per second of the current track changed.
    virtual engine::Event<int>* EnterPlanetEvent() { return nullptr; }
    virtual engine::Event<double>* DpsChangedEvent() { return nullptr; }
};

inline MapSeam& Map() { return engine::Seam<MapSeam>::Get(); }

}  // namespace core

#pragma once
// The start-up and the one-second ticks call into subsystems built above the
// core (the map of tracks, the science tree, items, ads, the playfield). Each
// of those registers what it offers here when its manager is created and
// clears it when destroyed, so the core calls a manager only while it exists.
#include <functional>
#include <map>
#include <vector>

#include "core/Def.h"

namespace world {
class District;
}

namespace core {

struct WorldHooks {
    // A current track exists (pause and resume are ignored until then).
    std::function<bool()> HasCurrentTrack;
    // Pause: every track records its last-online moment; the current track goes offline.
    std::function<void()> RecordHardOfflineStartTime;
    std::function<void()> CurrentTrackOffline;
    // Resume: seconds since the current track's last-online moment (local clock).
    std::function<double()> CurrentTrackOfflineSeconds;
    std::function<void()> CalculateHardOfflineGain;
    std::function<double()> CurrentTrackGainToCollect;
    // trigger, offline seconds, close-button delay of the offline-profit window.
    std::function<void(bool, double, float)> CurrentTrackOnline;
    std::function<void()> RefreshLastCalculateTime;
    // Start step: builds planets and tracks, enters the saved track and ends
    // with MainController::ResumeApplication.
    std::function<void()> InitPlanetsAndTracks;
    // Prestige count of a track; false when the map has no such track.
    std::function<bool(int trackId, int& prestigeCount)> GetTrackPrestigeCount;
};

struct ProgressionHooks {
    std::function<void()> InitScienceTree;
    // Summed bonus of a science-tree branch for an effect type and parameter.
    std::function<float(int link, int type, int para)> ScienceValue;
    std::function<float()> OfflineCpsPromote;
    std::function<void(std::vector<Def::sTimeStamp>&)> SelectItemTimeStamps;
};

struct SceneHooks {
    std::function<void()> LoadResources;  // the scene's track and planet images
};

struct UIHooks {
    // Closes every open pop window except those whose ids are keys of the map.
    std::function<void(const std::map<int, int>& keepOpen)> CloseAllPopupWindows;
};

struct AdsHooks {
    std::function<void(std::vector<Def::sTimeStamp>&, world::District*)> SelectAdsTimeStamps;
};

class GameHooks {
public:
    static WorldHooks& World() { return s_world; }
    static ProgressionHooks& Progression() { return s_progression; }
    static SceneHooks& Scene() { return s_scene; }
    static AdsHooks& Ads() { return s_ads; }
    static UIHooks& UI() { return s_ui; }
    static void ResetAll() {
        s_world = {};
        s_progression = {};
        s_scene = {};
        s_ads = {};
        s_ui = {};
    }

private:
    static inline WorldHooks s_world;
    static inline ProgressionHooks s_progression;
    static inline SceneHooks s_scene;
    static inline AdsHooks s_ads;
    static inline UIHooks s_ui;
};

}  // namespace core

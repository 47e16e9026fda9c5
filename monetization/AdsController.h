#pragma once
// The one entry for rewarded and interstitial ads of the idle game. On the
// desktop no ad network exists: a rewarded ad shows the waiting spinner and is
// reported as rewarded and closed after 1.25 s, without a video.
#include <functional>
#include <map>

#include "engine/Event.h"

namespace monetization {

class AdsController {
public:
    enum class AdsState { Fail = 0, Open = 1, Close = 2, Click = 3, Rewarded = 4 };
    using Callback = std::function<void(AdsState)>;

    // Schedules the periodic checks on the scheduler; called on every load
    // of the main scene.
    void Init();
    // May the ad point show an ad now (isRandom rolls the point's rate).
    bool CheckEnable(int cfgId, bool isRandom);
    // Starts the ad of the point; false when none could start.
    bool Show(int cfgId, Callback callback);

    // Raised for every ad state with the point's style and the state.
    engine::Event<int, AdsState> AdsEvent;
    // The waiting spinner (window 138); set by the window layer.
    std::function<void(bool show)> m_fnShowSpinner;

    int GetShowCountThisRun(int cfgId) const;

private:
    std::map<int, int> m_dicShownThisRun;
    int m_nPreloadTimer = 0, m_nStatsTimer = 0;
};

}  // namespace monetization

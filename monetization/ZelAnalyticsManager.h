#pragma once
// The one object that talks to the attribution SDK and the analytics SDK. It
// starts both SDKs and sends named milestone events, each at most once per
// install and without parameters: a vehicle level reached, a planet or a
// track unlocked, a puzzle level milestone. Lives across scene loads on the
// object "AnalyticsUtil"; later copies destroy themselves.
//
// A milestone's flag (a preference named after the event) is set when it is
// raised; the sends run after short waits. A milestone whose sends had not
// both happened when the process ended is sent at the next start, so none is
// lost or sent twice.
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace monetization {

class ZelAnalyticsManager : public engine::Behaviour {
public:
    static constexpr float ATTRIBUTION_WAIT = 3.0f;
    static constexpr float ANALYTICS_WAIT = 2.5f;
    static constexpr const char* PENDING_KEY = "analytics_pending";

    static ZelAnalyticsManager* Instance() { return instance; }
    static ZelAnalyticsManager* Ensure();

    static inline int isTimeRangeSyn = 0;
    static inline bool tenjinInitialized = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void onEvent(const std::string& _Event);
    static void onSetHighLevelReached();
    static void InitTenjinSDK();
    void InitAppsflyerSDK();
    static void onAppsflyerEvent(const std::string& _Event);
    void onDelaySendAppslfyerEvent(const std::string& _Event);
    void onDelaySendEvent(const std::string& _Event);
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

    // The milestones, raised by the features that own them.
    // The new-level window shows the gains of a track's new level.
    static void OnNewLevelGain(int nNewLevel);
    // After a paid unlock.
    static void OnPlanetUnlocked(int nPlanetId);
    static void OnDistrictUnlocked(int nTrackId);
    // A puzzle level won: its pack, its stage and the pack's level count.
    static void OnPuzzleLevelWon(int gameMode, int levelStage, int levelCount);

    // Milestones whose sends completed in this process, in order.
    static const std::vector<std::string>& SentThisRun();
    static std::vector<std::string> PendingNames();
    // A fresh process's state (tests).
    static void ResetProcessState();

private:
    enum : int { kAttribution = 1, kAnalytics = 2 };
    void StartAttributionSend(const std::string& name, bool milestone);
    void StartAnalyticsSend(const std::string& name);
    static void MarkPending(const std::string& name, int mask);
    static void ClearPending(const std::string& name, int bit);

    static inline ZelAnalyticsManager* instance = nullptr;
};

}  // namespace monetization

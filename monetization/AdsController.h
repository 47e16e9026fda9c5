#pragma once
// Every advertisement that a feature of the idle game asks for goes through
// one ad point (a row of "config_adsPoint.json"). The controller decides
// whether a point may show an ad now (CheckEnable), shows it through the ad
// wrapper with the waiting spinner (Show), hands the result to the feature's
// callback, counts rewarded views per run and per UTC day, and raises one
// static event for every ad state. One instance lives for the whole process
// (Instance()); the core, the world and the field reach it through
// core::AdsSeam.
//
// On the desktop no ad network exists: Show opens the spinner and reports the
// ad as rewarded, then closed, 1.25 s later.
//
// A reward is delivered only to the request that asked for it: a request made
// before the main scene was last rebuilt, or whose owner object is gone, gets
// nothing, and one ad pays its request at most once. Rewarded views and shown
// interstitials are counted on their point on every platform, so the caps hold.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "core/config/AdsPointCfg.h"
#include "core/seams/AdsSeam.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace monetization {

class AdsController {
public:
    using AdsState = core::AdState;
    using AdsStyles = core::AdsStyles;
    using AdsCallback = std::function<void(AdsState)>;
    using Callback = AdsCallback;

    struct EventData {
        AdsStyles Style;
        AdsState State;
    };
    struct AdsCheckerStatsData {
        int Id = 0;
        int Success = 0;
        int Fail = 0;
        int64_t firstCheckTs = 0;
    };

    static constexpr float ADS_INTERSTITIAL_INTERVAL = 8.0f;
    static constexpr float DESKTOP_AD_SECONDS = 1.25f;
    static constexpr float SPINNER_SECONDS = 1.5f;

    // Raised for every ad state: (controller, style and state).
    static inline engine::Event<AdsController*, EventData> AdsEvent;

    AdsController();

    // The process's controller, created on first use.
    static AdsController& Instance();

    // Start step of every creation of the main scene. The periodic checks are
    // scheduled on the first call of the process only.
    void Init();
    // Shows the ad of the point. With an owner the callback is dropped once
    // the owner is destroyed.
    bool Show(int cfgId, AdsCallback cb, engine::GameObject* owner = nullptr);
    bool CheckEnable(int cfgId, bool isRandom);
    // The same tests without the rate roll and without statistics.
    bool IsEnabledNow(int cfgId) const;
    bool HasInterstitialItem() const;
    bool SDKAdsEnable(AdsStyles eStyles, bool isCheckNetwork) const;
    int GetCount(int cfgId) const;
    void IncCount(int cfgId);
    int GetDayCount(int cfgId);
    // Today's count without rolling the stored day over.
    int PeekDayCount(int cfgId) const;
    void IncDaysCount(int cfgId);
    void AdsCheckerEvent(int cfgId, bool force);
    void Load(AdsStyles eStyle);
    bool AdsVisible(AdsStyles eStyle) const;

    // Reports of the ad wrapper.
    void RewardVideoOnAdRewarded();
    void RewardVideoOnAdClosed();
    void InterstitialOnAdOpening();

    // Stands in for the waiting spinner (window 138) when set (tests);
    // otherwise the main scene's spinner opens and closes.
    std::function<void(bool show)> m_fnShowSpinner;

    int GetInterstitialsShown() const { return m_nInterstitialsShown; }
    const std::map<int, AdsCheckerStatsData>& StatsData() const { return m_mapStatsData; }
    bool IsCurVideoReward() const { return m_bCurVideoReward; }
    // A fresh process's state (tests).
    void Reset();

private:
    struct Request {
        int cfgId = 0;
        AdsStyles style = AdsStyles::Video;
        AdsCallback cb;
        int generation = 0;
        engine::ObjectRef<engine::GameObject> owner;
        bool hadOwner = false;
        bool paid = false;
    };
    using RequestPtr = std::shared_ptr<Request>;

    bool IsDevicePath() const;
    bool RequestValid(const RequestPtr& r) const;
    void OnAdsEvent(AdsStyles eStyle, AdsState state);
    void OnVideoEvent(AdsState state);
    void OpenSpinner();
    void CloseSpinner();
    void CountView(int cfgId);

    std::map<AdsStyles, bool> m_mapAdsLoadState;
    std::map<AdsStyles, RequestPtr> m_mapCB;
    std::map<AdsStyles, bool> m_mapAdsVisible;
    bool m_bCurVideoReward = false;
    std::optional<core::AdsPointCfg> m_curVideoCfg;
    std::optional<core::AdsPointCfg> m_curInterstitialCfg;
    std::map<int, int> m_mapAdsCount;
    std::map<int, AdsCheckerStatsData> m_mapStatsData;

    bool m_bScheduled = false;
    int m_nGeneration = 0;
    int m_nInterstitialsShown = 0;
};

}  // namespace monetization

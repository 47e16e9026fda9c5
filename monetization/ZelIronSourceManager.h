#pragma once
// The only code that talks to the ad SDKs: the mediation SDK (rewarded,
// interstitial, banner, medium-rectangle and app-open units) and the fallback
// network (interstitial and rewarded). It loads every unit by itself, reloads
// the full-screen units after each show or failure (with back-off after failed
// loads), and offers readiness tests, show calls, banner and rectangle show
// and hide, and the count of ads seen with the install age.
//
// One instance per process on the object "IronSourceUtil", kept across scene
// loads; later copies destroy themselves.
//
// A reward goes to the request that showed the ad: an ad shown for the ad
// controller reports to the controller only, an ad shown with a reward action
// runs that action only, and each ad pays at most once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Sdk.h"

namespace monetization {

class ZelIronSourceManager : public engine::Behaviour {
public:
    enum class BannerViewSize { BANNER = 0, LARGE = 1, RECTANGLE = 2, SMART = 3 };
    enum class BannerViewPostion { Top = 1, Bottom = 2 };
    static constexpr int AD_COUNT_LIMIT = 5;

    static ZelIronSourceManager* Instance() { return s_instance; }
    // Creates the wrapper's object when none exists (the scene builder's call).
    static ZelIronSourceManager* Ensure();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;

    static void Initialize() {}

    // An ad network is behind the wrapper (false on the desktop, whose SDK
    // implementation shows nothing).
    bool HasAdNetwork() const;

    bool IsRewardedVideoReady() const;
    bool ShowRewardedVideoAd(int64_t scene1, int cid, int completion, int retry_show);
    // The action runs when this ad's reward arrives; with an owner it is
    // dropped once the owner is gone.
    void ShowRewardedCallback(std::function<void()> action, engine::GameObject* owner = nullptr);
    bool IsInterstitialReady() const;
    bool ShowInterstitialAd(int64_t scene1, int cid, int completion, int retry_show);
    void RequestInterstitialAd(bool isRetry);
    void RequestBanner(BannerViewSize size, BannerViewPostion position);
    void ShowBannerView(int64_t scene1, int cid, int completion, int retry_show);
    void HiddenBannerView();
    void DestroyBannerView();
    void ShowMaxBanner();
    void HideMaxBanner();
    void ShowMRecAds();
    void HideMRecAds();
    bool isMRecAdsLoaded() const { return isMRecAdLoaded; }
    void ShowMaxInterstitialAd();
    void OnSaveAdsCount();
    static bool isVideoCountMeet(int param);
    static int GetTotalAdsCount() { return _totalAdsCount; }
    double GetInstallTimeSeconds() const;
    static int64_t GetTimeStamp(bool bSecondsflag);
    void RequestAdmobBanner();

    // State (read by tests and the report).
    bool isBannerAdLoading = false;
    bool isInterstitialAdLoading = false;
    bool isMaxBannerLoaded = false;
    bool isMRecAdLoaded = false;
    int retryMaxRewardAttempt = 0;
    int retryMaxInterAttempt = 0;
    bool isBannerLoaded = false;
    int64_t GetInstallUnixSeconds() const { return m_nInstallUnix; }
    bool HasPendingRewardAction() const { return (bool)onAdResult; }
    // Waits of the load sequences as they were started: (unit, seconds).
    struct LoadWait {
        std::string unit;
        float seconds;
    };
    const std::vector<LoadWait>& LoadWaits() const { return m_lstLoadWaits; }

private:
    enum class RewardOwner { None, Controller, Action };

    void InitApplovinMaxSDK();
    void InitAdmobSDK();
    void ReadInstallTime();
    void OnSdkInitialized();
    void OnLoaded(engine::sdk::AdUnit unit);
    void OnLoadFailed(engine::sdk::AdUnit unit, const std::string& error);
    void OnDisplayFailed(engine::sdk::AdUnit unit, const std::string& error);
    void OnHidden(engine::sdk::AdUnit unit);
    void ShowAdIfReady();
    void LoadRewardedSequence(float wait);
    void LoadInterstitialSequence(float wait);
    void FallbackInterstitialSequence(float wait);
    void FallbackRewardedSequence(float wait);
    void StartReward();
    void RunPendingAction();
    void ShowFallbackRewarded(RewardOwner owner);

    static inline ZelIronSourceManager* s_instance = nullptr;
    static inline int _totalAdsCount = 0;

    std::shared_ptr<engine::sdk::IMediationAds> m_pMax;
    std::shared_ptr<engine::sdk::IFallbackAds> m_pFallback;
    std::string maxRewardID, maxInterstitalID, maxBannerID, maxNativeID, maxOpenAppId;
    std::string rewardAdMobIdT1, interstitalAdMobIdT1, bannerAdUnitId;
    std::shared_ptr<engine::sdk::IFallbackAd> interstitial;
    std::shared_ptr<engine::sdk::IFallbackAd> rewardBasedVideo;
    std::shared_ptr<engine::sdk::IFallbackBanner> bannerView;

    std::function<void()> onAdResult;
    engine::ObjectRef<engine::GameObject> m_actionOwner;
    bool m_bActionHadOwner = false;
    // Who the rewarded ad on screen belongs to, and whether its reward and
    // its close are still to be reported.
    RewardOwner m_eRewardOwner = RewardOwner::None;
    bool m_bRewardPending = false;
    bool m_bClosePending = false;
    int64_t m_nInstallUnix = 0;
    std::vector<LoadWait> m_lstLoadWaits;
};

}  // namespace monetization

#include "monetization/ZelIronSourceManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/services/DateTime.h"
#include "core/services/PrefsValue.h"
#include "core/ui/UICommonConfirm.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Waits.h"
#include "monetization/AdsController.h"
#include "monetization/SdkSettings.h"
#include "monetization/ZelAnalyticsManager.h"

namespace monetization {

using engine::sdk::AdUnit;

namespace {
constexpr const char* kObjectName = "IronSourceUtil";
constexpr const char* kPrefSumCount = "sum_count_";
constexpr const char* kPrefInstallTime = "inst_time";
constexpr float kRewardDelay = 0.25f;

bool AllDigits(const std::string& s) {
    return !s.empty() && s.size() < 19 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A local date-time text in one of the usual platform forms, as Unix seconds.
std::optional<int64_t> ParseLocalText(const std::string& s) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    char ampm[3] = {0, 0, 0};
    bool ok = false;
    if (std::sscanf(s.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &se) == 6) {
        ok = true;
    } else if (std::sscanf(s.c_str(), "%d/%d/%d %d:%d:%d %2s", &mo, &d, &y, &h, &mi, &se, ampm) >= 6) {
        ok = true;
        bool pm = (ampm[0] == 'P' || ampm[0] == 'p');
        bool am = (ampm[0] == 'A' || ampm[0] == 'a');
        if (pm && h < 12) h += 12;
        if (am && h == 12) h = 0;
    }
    if (!ok || y < 1970 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 ||
        se < 0 || se > 60)
        return std::nullopt;
    return core::DateTime::FromParts(y, mo, d, h, mi, se).ToUnixSeconds();
}
}  // namespace

ZelIronSourceManager* ZelIronSourceManager::Ensure() {
    if (s_instance) return s_instance;
    auto* go = engine::GameObject::Create(kObjectName);
    go->AddComponent<ZelIronSourceManager>();
    return s_instance;
}

void ZelIronSourceManager::Awake() {
    if (s_instance && s_instance != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    s_instance = this;
    if (gameObject()->Name() != kObjectName) gameObject()->SetName(kObjectName);
    engine::GameObject::DontDestroyOnLoad(gameObject());

    const SdkSettings& cfg = SdkSettings::Get();
    maxRewardID = cfg.maxRewardID;
    maxInterstitalID = cfg.maxInterstitalID;
    maxBannerID = cfg.maxBannerID;
    maxNativeID = cfg.maxNativeID;
    maxOpenAppId = cfg.maxOpenAppId;
    rewardAdMobIdT1 = cfg.rewardAdMobIdT1;
    interstitalAdMobIdT1 = cfg.interstitalAdMobIdT1;
    bannerAdUnitId = cfg.bannerAdUnitId;

    InitApplovinMaxSDK();
    InitAdmobSDK();
    _totalAdsCount = core::prefs::ReadInt(kPrefSumCount, 0, 0, std::numeric_limits<int>::max() - 1);
    ReadInstallTime();
}

void ZelIronSourceManager::OnDestroy() {
    if (s_instance != this) return;
    s_instance = nullptr;
    if (m_pMax) {
        m_pMax->eventSdkInitialized.UnsubscribeOwner(this);
        m_pMax->eventLoaded.UnsubscribeOwner(this);
        m_pMax->eventLoadFailed.UnsubscribeOwner(this);
        m_pMax->eventDisplayFailed.UnsubscribeOwner(this);
        m_pMax->eventHidden.UnsubscribeOwner(this);
        m_pMax->eventRewardReceived.UnsubscribeOwner(this);
    }
    for (auto* ad : {interstitial.get(), rewardBasedVideo.get()})
        if (ad) {
            ad->eventClosed.UnsubscribeOwner(this);
            ad->eventFailedToOpen.UnsubscribeOwner(this);
        }
}

void ZelIronSourceManager::OnApplicationPause(bool pause) {
    if (!pause) ShowAdIfReady();
}

bool ZelIronSourceManager::HasAdNetwork() const { return m_pMax && !m_pMax->IsDesktop(); }

// ---- start-up -------------------------------------------------------------------

void ZelIronSourceManager::InitApplovinMaxSDK() {
    m_pMax = engine::sdk::Services::Mediation();
    m_pMax->eventSdkInitialized.Subscribe([this] { OnSdkInitialized(); }, this);
    m_pMax->eventLoaded.Subscribe([this](AdUnit u) { OnLoaded(u); }, this);
    m_pMax->eventLoadFailed.Subscribe([this](AdUnit u, std::string e) { OnLoadFailed(u, e); }, this);
    m_pMax->eventDisplayFailed.Subscribe([this](AdUnit u, std::string e) { OnDisplayFailed(u, e); }, this);
    m_pMax->eventHidden.Subscribe([this](AdUnit u) { OnHidden(u); }, this);
    m_pMax->eventRewardReceived.Subscribe([this] { StartReward(); }, this);
    m_pMax->SetSdkKey(SdkSettings::Get().mediationSdkKey);
    m_pMax->Initialize();
}

void ZelIronSourceManager::InitAdmobSDK() {
    m_pFallback = engine::sdk::Services::Fallback();
    FallbackInterstitialSequence(6.0f);
    FallbackRewardedSequence(3.0f);
}

void ZelIronSourceManager::ReadInstallTime() {
    int64_t now = engine::WallClock::NowUnixSeconds();
    if (!engine::Preferences::HasKey(kPrefInstallTime)) {
        m_nInstallUnix = now;
        engine::Preferences::SetString(kPrefInstallTime, std::to_string(now));
        ZelAnalyticsManager::InitTenjinSDK();
        return;
    }
    std::string text = engine::Preferences::GetString(kPrefInstallTime);
    if (AllDigits(text)) {
        m_nInstallUnix = std::stoll(text);
        return;
    }
    // An older local date-time text: read once and stored as Unix seconds.
    if (auto t = ParseLocalText(text)) {
        m_nInstallUnix = *t;
    } else {
        engine::Log::Error("inst_time unreadable; the install time starts now");
        m_nInstallUnix = now;
    }
    engine::Preferences::SetString(kPrefInstallTime, std::to_string(m_nInstallUnix));
}

void ZelIronSourceManager::OnSdkInitialized() {
    // Rewarded, interstitial, banner, rectangle, then the app-open ad.
    LoadRewardedSequence(6.0f);
    LoadInterstitialSequence(6.0f);
    m_pMax->CreateBanner(maxBannerID);
    m_pMax->SetBannerBackgroundColor(0x000000);
    m_pMax->CreateMRec(maxNativeID);
    ShowAdIfReady();
}

void ZelIronSourceManager::ShowAdIfReady() {
    if (!m_pMax) return;
    if (m_pMax->IsReady(AdUnit::AppOpen, maxOpenAppId)) m_pMax->Show(AdUnit::AppOpen, maxOpenAppId);
    else m_pMax->Load(AdUnit::AppOpen, maxOpenAppId);
}

// ---- mediation load sequences ------------------------------------------------------

void ZelIronSourceManager::LoadRewardedSequence(float wait) {
    m_lstLoadWaits.push_back({"Rewarded", wait});
    engine::TimedSequence::Create(gameObject())
        ->Interval(wait)
        ->Callback([this] { m_pMax->Load(AdUnit::Rewarded, maxRewardID); })
        ->Play();
}

void ZelIronSourceManager::LoadInterstitialSequence(float wait) {
    // Set while a load is waiting or running; cleared when it ends, so a
    // failed load can be asked for again.
    isInterstitialAdLoading = true;
    m_lstLoadWaits.push_back({"Interstitial", wait});
    engine::TimedSequence::Create(gameObject())
        ->Interval(wait)
        ->Callback([this] { m_pMax->Load(AdUnit::Interstitial, maxInterstitalID); })
        ->Play();
}

void ZelIronSourceManager::OnLoaded(AdUnit unit) {
    switch (unit) {
        case AdUnit::Rewarded: retryMaxRewardAttempt = 0; break;
        case AdUnit::Interstitial:
            retryMaxInterAttempt = 0;
            isInterstitialAdLoading = false;
            break;
        case AdUnit::Banner:
            isMaxBannerLoaded = true;
            isBannerAdLoading = false;
            HideMaxBanner();
            break;
        case AdUnit::MRec:
            isMRecAdLoaded = true;
            HideMRecAds();
            break;
        case AdUnit::AppOpen: break;
    }
}

void ZelIronSourceManager::OnLoadFailed(AdUnit unit, const std::string& error) {
    if (unit == AdUnit::Rewarded) {
        int n = ++retryMaxRewardAttempt;
        LoadRewardedSequence((float)std::pow(2.0, std::min(5, n)));
    } else if (unit == AdUnit::Interstitial) {
        isInterstitialAdLoading = false;
        int n = ++retryMaxInterAttempt;
        engine::Log::Info("OnInterstitialFailedEvent " + error);
        LoadInterstitialSequence((float)std::pow(2.0, std::min(4, n)));
    } else if (unit == AdUnit::MRec) {
        engine::Log::Info("OnMRecAdLoadFailedEvent " + maxNativeID);
    } else if (unit == AdUnit::Banner) {
        isBannerAdLoading = false;
    }
}

void ZelIronSourceManager::OnDisplayFailed(AdUnit unit, const std::string&) {
    if (unit == AdUnit::Rewarded) {
        // The ad never played: nothing is owed to whoever asked for it.
        m_bRewardPending = false;
        m_bClosePending = false;
        m_eRewardOwner = RewardOwner::None;
        LoadRewardedSequence(6.0f);
    } else if (unit == AdUnit::Interstitial) {
        LoadInterstitialSequence(6.0f);
    }
}

void ZelIronSourceManager::OnHidden(AdUnit unit) {
    if (unit == AdUnit::Rewarded) {
        LoadRewardedSequence(6.0f);
        bool tell = m_bClosePending && m_eRewardOwner == RewardOwner::Controller;
        m_bClosePending = false;
        if (tell) AdsController::Instance().RewardVideoOnAdClosed();
    } else if (unit == AdUnit::Interstitial) {
        LoadInterstitialSequence(2.0f);
    } else if (unit == AdUnit::AppOpen) {
        m_pMax->Load(AdUnit::AppOpen, maxOpenAppId);
    }
}

// ---- fallback load sequences ---------------------------------------------------------

void ZelIronSourceManager::FallbackInterstitialSequence(float wait) {
    if (interstitial) {
        interstitial->eventClosed.UnsubscribeOwner(this);
        interstitial->eventFailedToOpen.UnsubscribeOwner(this);
        interstitial->Destroy();
        interstitial.reset();
    }
    // Without a unit id the fallback network is not used.
    if (interstitalAdMobIdT1.empty()) return;
    m_lstLoadWaits.push_back({"FallbackInterstitial", wait});
    engine::TimedSequence::Create(gameObject())
        ->Interval(wait)
        ->Callback([this] {
            m_pFallback->LoadInterstitial(
                interstitalAdMobIdT1, [ref = engine::ObjectRef<ZelIronSourceManager>(this)](
                                          std::shared_ptr<engine::sdk::IFallbackAd> ad, std::string error) {
                    ZelIronSourceManager* self = ref.Get();
                    if (!self) return;
                    if (!ad) {
                        engine::Log::Info("interstitial ad failed to load an ad with error : " + error);
                        self->FallbackInterstitialSequence(45.0f);
                        return;
                    }
                    engine::Log::Info("Interstitial ad loaded with response : " + ad->ResponseInfo());
                    self->interstitial = ad;
                    ad->eventClosed.Subscribe(
                        [self] {
                            engine::Log::Info("Interstitial Ad full screen content closed.");
                            self->FallbackInterstitialSequence(6.0f);
                        },
                        self);
                    ad->eventFailedToOpen.Subscribe(
                        [self](std::string e) {
                            engine::Log::Info("Interstitial ad failed to open full screen content with error : " + e);
                            self->FallbackInterstitialSequence(6.0f);
                        },
                        self);
                });
        })
        ->Play();
}

void ZelIronSourceManager::FallbackRewardedSequence(float wait) {
    if (rewardAdMobIdT1.empty()) return;
    m_lstLoadWaits.push_back({"FallbackRewarded", wait});
    engine::TimedSequence::Create(gameObject())
        ->Interval(wait)
        ->Callback([this] {
            if (rewardBasedVideo) {
                rewardBasedVideo->eventClosed.UnsubscribeOwner(this);
                rewardBasedVideo->eventFailedToOpen.UnsubscribeOwner(this);
                rewardBasedVideo->Destroy();
                rewardBasedVideo.reset();
            }
            m_pFallback->LoadRewarded(rewardAdMobIdT1, [ref = engine::ObjectRef<ZelIronSourceManager>(this)](
                                                           std::shared_ptr<engine::sdk::IFallbackAd> ad,
                                                           std::string error) {
                ZelIronSourceManager* self = ref.Get();
                if (!self) return;
                if (!ad) {
                    engine::Log::Info("Rewarded ad failed to load an ad with error : " + error);
                    self->FallbackRewardedSequence(60.0f);
                    return;
                }
                engine::Log::Info("Rewarded ad loaded with response : " + ad->ResponseInfo());
                self->rewardBasedVideo = ad;
                ad->eventClosed.Subscribe(
                    [self] {
                        engine::Log::Info("Rewarded Ad full screen content closed.");
                        self->FallbackRewardedSequence(3.0f);
                    },
                    self);
                ad->eventFailedToOpen.Subscribe(
                    [self](std::string e) {
                        engine::Log::Info("Rewarded ad failed to open full screen content with error : " + e);
                        self->FallbackRewardedSequence(3.0f);
                    },
                    self);
            });
        })
        ->Play();
}

// ---- rewarded ----------------------------------------------------------------------

bool ZelIronSourceManager::IsRewardedVideoReady() const {
    if (m_pMax && m_pMax->IsReady(AdUnit::Rewarded, maxRewardID)) return true;
    return rewardBasedVideo && rewardBasedVideo->CanShow();
}

void ZelIronSourceManager::ShowFallbackRewarded(RewardOwner owner) {
    m_eRewardOwner = owner;
    m_bRewardPending = true;
    m_bClosePending = false;  // the fallback network reports no close to the controller
    engine::ObjectRef<ZelIronSourceManager> ref(this);
    rewardBasedVideo->Show([ref, owner] {
        ZelIronSourceManager* self = ref.Get();
        if (!self || !self->m_bRewardPending || self->m_eRewardOwner != owner) return;
        if (owner == RewardOwner::Action) {
            self->m_bRewardPending = false;
            self->RunPendingAction();
        } else {
            self->StartReward();
        }
    });
}

bool ZelIronSourceManager::ShowRewardedVideoAd(int64_t, int, int, int) {
    if (!IsRewardedVideoReady()) return false;
    if (rewardBasedVideo && rewardBasedVideo->CanShow()) {
        ShowFallbackRewarded(RewardOwner::Controller);
    } else {
        m_eRewardOwner = RewardOwner::Controller;
        m_bRewardPending = true;
        m_bClosePending = true;
        m_pMax->Show(AdUnit::Rewarded, maxRewardID);
    }
    return true;
}

void ZelIronSourceManager::ShowRewardedCallback(std::function<void()> action, engine::GameObject* owner) {
    onAdResult = std::move(action);
    m_actionOwner = owner;
    m_bActionHadOwner = owner != nullptr;
    if (!IsRewardedVideoReady()) return;
    if (rewardBasedVideo && rewardBasedVideo->CanShow()) {
        ShowFallbackRewarded(RewardOwner::Action);
    } else {
        m_eRewardOwner = RewardOwner::Action;
        m_bRewardPending = true;
        m_bClosePending = false;
        m_pMax->Show(AdUnit::Rewarded, maxRewardID);
    }
}

void ZelIronSourceManager::RunPendingAction() {
    std::function<void()> action = std::move(onAdResult);
    onAdResult = nullptr;
    bool ownerGone = m_bActionHadOwner && !m_actionOwner.Get();
    m_actionOwner = nullptr;
    m_bActionHadOwner = false;
    if (!action || ownerGone) return;
    action();
    OnSaveAdsCount();
}

// The reward of a rewarded ad reaches its request a quarter second after the
// SDK reports it.
void ZelIronSourceManager::StartReward() {
    if (!m_bRewardPending) return;  // one reward per shown ad
    m_bRewardPending = false;
    RewardOwner owner = m_eRewardOwner;
    engine::TimedSequence::Create(gameObject())
        ->Interval(kRewardDelay)
        ->Callback([this, owner] {
            if (owner == RewardOwner::Action) {
                RunPendingAction();
            } else if (owner == RewardOwner::Controller) {
                OnSaveAdsCount();
                AdsController::Instance().RewardVideoOnAdRewarded();
            }
        })
        ->Play();
}

// ---- interstitial ------------------------------------------------------------------

bool ZelIronSourceManager::IsInterstitialReady() const {
    if (m_pMax && m_pMax->IsReady(AdUnit::Interstitial, maxInterstitalID)) return true;
    return interstitial && interstitial->CanShow();
}

bool ZelIronSourceManager::ShowInterstitialAd(int64_t, int, int, int) {
    if (!IsInterstitialReady()) {
        RequestInterstitialAd(false);
        return false;
    }
    if (m_pMax->IsReady(AdUnit::Interstitial, maxInterstitalID)) m_pMax->Show(AdUnit::Interstitial, maxInterstitalID);
    else interstitial->Show(nullptr);
    OnSaveAdsCount();
    return true;
}

void ZelIronSourceManager::RequestInterstitialAd(bool) {
    if (m_pMax->IsReady(AdUnit::Interstitial, maxInterstitalID)) {
        engine::Log::Info("ZelIronSourceManager RequestInterstitialAd warning: is loaded");
        return;
    }
    if (isInterstitialAdLoading) {
        engine::Log::Info("ZelIronSourceManager RequestInterstitialAd warning: is loading");
        return;
    }
    LoadInterstitialSequence(6.0f);
}

void ZelIronSourceManager::ShowMaxInterstitialAd() {
    if (m_pMax->IsReady(AdUnit::Interstitial, maxInterstitalID)) m_pMax->Show(AdUnit::Interstitial, maxInterstitalID);
}

// ---- banner and rectangle --------------------------------------------------------

void ZelIronSourceManager::RequestBanner(BannerViewSize, BannerViewPostion) {
    if (isBannerAdLoading) {
        engine::Log::Info("ZelIronSourceManager RequestBanner warning:banner is loading");
        return;
    }
    // Cleared when the banner reports its load.
    isBannerAdLoading = !isMaxBannerLoaded;
}

void ZelIronSourceManager::ShowBannerView(int64_t, int, int, int) { ShowMaxBanner(); }
void ZelIronSourceManager::HiddenBannerView() { HideMaxBanner(); }
void ZelIronSourceManager::DestroyBannerView() { m_pMax->DestroyBanner(maxBannerID); }
void ZelIronSourceManager::ShowMaxBanner() { m_pMax->ShowBanner(maxBannerID); }
void ZelIronSourceManager::HideMaxBanner() { m_pMax->HideBanner(maxBannerID); }

void ZelIronSourceManager::ShowMRecAds() {
    HideMaxBanner();
    if (isMRecAdLoaded) m_pMax->ShowMRec(maxNativeID);
}

void ZelIronSourceManager::HideMRecAds() {
    m_pMax->HideMRec(maxNativeID);
    ShowMaxBanner();
}

void ZelIronSourceManager::RequestAdmobBanner() {
    if (bannerAdUnitId.empty()) return;
    bannerView = m_pFallback->CreateBanner(bannerAdUnitId);
    if (!bannerView) return;
    bannerView->eventLoaded.Subscribe([this] { isBannerLoaded = true; }, this);
    bannerView->eventLoadFailed.Subscribe([this](std::string) { isBannerLoaded = false; }, this);
    bannerView->Load();
}

// ---- counts and install age ----------------------------------------------------------

void ZelIronSourceManager::OnSaveAdsCount() {
    if (_totalAdsCount < std::numeric_limits<int>::max()) ++_totalAdsCount;
    engine::Preferences::SetInt(kPrefSumCount, _totalAdsCount);
}

bool ZelIronSourceManager::isVideoCountMeet(int param) { return _totalAdsCount >= param * AD_COUNT_LIMIT; }

double ZelIronSourceManager::GetInstallTimeSeconds() const {
    return (double)engine::WallClock::NowUnixMs() / 1000.0 - (double)m_nInstallUnix;
}

int64_t ZelIronSourceManager::GetTimeStamp(bool bSecondsflag) {
    int64_t ms = engine::WallClock::NowUnixMs();
    return bSecondsflag ? (int64_t)std::llround((double)ms / 1000.0) : ms;
}

}  // namespace monetization

#pragma once
// The device's advertising, attribution and analytics SDKs as the platform
// offers them to a game: an ad-mediation SDK (rewarded, interstitial, banner,
// medium-rectangle and app-open units), a second ad network used as a
// fallback (interstitial, rewarded, banner), an attribution SDK and an
// analytics SDK. The game talks to them only through these interfaces.
//
// Implementations:
// - desktop ones (the default): no ad network exists on this platform, so
//   the mediation units are always ready and a shown ad ends by itself (a
//   rewarded ad grants its reward 1 s after it is shown and then closes); the
//   fallback network has no fill; attribution and analytics send nothing
//   off the machine and append each call as one JSON line to "analytics.log"
//   in the data folder;
// - scripted ones for tests: every load outcome and delay, every show
//   outcome (reward, close without reward, display failure, the order of
//   reward and close) is set by the test, and every call is recorded.
// Every event is raised on the game thread from the frame loop (waits of the
// engine), never from inside the call that caused it.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine::sdk {

// ---- ad mediation ---------------------------------------------------------------

enum class AdUnit { Rewarded, Interstitial, AppOpen, Banner, MRec };
const char* AdUnitName(AdUnit u);

class IMediationAds {
public:
    virtual ~IMediationAds() = default;
    // True for the desktop implementation (no ad network behind it).
    virtual bool IsDesktop() const = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    // Raises eventSdkInitialized once done.
    virtual void Initialize() = 0;
    // Full-screen units (rewarded, interstitial, app-open).
    virtual void Load(AdUnit unit, const std::string& unitId) = 0;
    virtual bool IsReady(AdUnit unit, const std::string& unitId) const = 0;
    virtual void Show(AdUnit unit, const std::string& unitId) = 0;
    // Banner (bottom centre) and medium rectangle (bottom centre).
    virtual void CreateBanner(const std::string& unitId) = 0;
    virtual void SetBannerBackgroundColor(unsigned rgb) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;
    virtual void CreateMRec(const std::string& unitId) = 0;
    virtual void ShowMRec(const std::string& unitId) = 0;
    virtual void HideMRec(const std::string& unitId) = 0;

    Event<> eventSdkInitialized;
    Event<AdUnit> eventLoaded;
    Event<AdUnit, std::string> eventLoadFailed;
    Event<AdUnit> eventDisplayed;
    Event<AdUnit, std::string> eventDisplayFailed;
    Event<AdUnit> eventHidden;
    Event<> eventRewardReceived;  // rewarded unit only
};

// ---- fallback ad network ---------------------------------------------------------

// One loaded full-screen ad of the fallback network.
class IFallbackAd {
public:
    virtual ~IFallbackAd() = default;
    virtual bool CanShow() const = 0;
    // onReward is called when a rewarded ad grants its reward (not used for
    // interstitials).
    virtual void Show(std::function<void()> onReward) = 0;
    virtual void Destroy() = 0;
    virtual std::string ResponseInfo() const = 0;

    Event<> eventClosed;
    Event<std::string> eventFailedToOpen;
};

class IFallbackBanner {
public:
    virtual ~IFallbackBanner() = default;
    virtual void Load() = 0;
    Event<> eventLoaded;
    Event<std::string> eventLoadFailed;
};

class IFallbackAds {
public:
    virtual ~IFallbackAds() = default;
    // done(ad, error): ad set on success, else error set.
    using LoadDone = std::function<void(std::shared_ptr<IFallbackAd> ad, std::string error)>;
    virtual void LoadInterstitial(const std::string& unitId, LoadDone done) = 0;
    virtual void LoadRewarded(const std::string& unitId, LoadDone done) = 0;
    virtual std::shared_ptr<IFallbackBanner> CreateBanner(const std::string& unitId) = 0;
};

// ---- attribution and analytics ------------------------------------------------------

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void Init(const std::string& devKey) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    virtual void Log(const std::string& label, const std::string& text) = 0;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void GetInstance(const std::string& apiKey) = 0;
    virtual void SetOptInParams(const std::vector<std::string>& params) = 0;
    virtual void Connect() = 0;
    virtual void SendEvent(const std::string& name) = 0;
};

// ---- the installed implementations ----------------------------------------------

// The process's SDKs: desktop implementations unless a test installed others.
// Engine shutdown puts the desktop ones back.
class Services {
public:
    static std::shared_ptr<IMediationAds> Mediation();
    static std::shared_ptr<IFallbackAds> Fallback();
    static std::shared_ptr<IAttribution> Attribution();
    static std::shared_ptr<IAnalytics> Analytics();
    static void Install(std::shared_ptr<IMediationAds> mediation, std::shared_ptr<IFallbackAds> fallback);
    static void InstallTracking(std::shared_ptr<IAttribution> attribution, std::shared_ptr<IAnalytics> analytics);
    static void Reset();
};

// ---- the local call log of the desktop attribution and analytics ---------------------

// One JSON line per call: {"t": unix ms, "sdk": ..., "call": ..., "event": ...}
// appended to the end of "analytics.log" of the data folder. Past kMaxBytes
// the oldest half of the lines is dropped (the file rewritten whole).
class LocalCallLog {
public:
    static constexpr size_t kMaxBytes = 1024 * 1024;
    static std::string FilePath();
    static void Append(const std::string& sdk, const std::string& call, const std::string& event = {});
};

// ---- scripted stand-ins for tests ----------------------------------------------------

class ScriptedMediationAds : public IMediationAds {
public:
    // What a shown rewarded or full-screen ad does.
    enum class ShowOutcome {
        RewardThenClose,  // reward received, then hidden
        CloseThenReward,  // hidden, then reward received
        CloseNoReward,    // hidden without a reward
        DisplayFailed,    // display failed
    };
    struct LoadStep {
        bool ok = true;
        float delay = 0.0f;  // seconds after the load call
        std::string error = "no fill";
    };

    bool IsDesktop() const override { return false; }
    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    void Load(AdUnit unit, const std::string& unitId) override;
    bool IsReady(AdUnit unit, const std::string& unitId) const override;
    void Show(AdUnit unit, const std::string& unitId) override;
    void CreateBanner(const std::string& unitId) override;
    void SetBannerBackgroundColor(unsigned rgb) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void DestroyBanner(const std::string& unitId) override;
    void CreateMRec(const std::string& unitId) override;
    void ShowMRec(const std::string& unitId) override;
    void HideMRec(const std::string& unitId) override;

    // Script. Loads take the next queued step of their unit, else m_defaultLoad.
    void QueueLoads(AdUnit unit, std::vector<LoadStep> steps);
    LoadStep m_defaultLoad;
    ShowOutcome m_eShowOutcome = ShowOutcome::RewardThenClose;
    float m_fShowSeconds = 1.0f;      // from show to the first report
    float m_fSecondReportGap = 0.1f;  // between reward and close
    float m_fInitDelay = 0.0f;
    // Banner and rectangle load reports (after their creation).
    bool m_bBannerLoads = true;
    bool m_bMRecLoads = true;
    void SetReady(AdUnit unit, bool ready) { m_mapReady[unit] = ready; }

    // Record.
    std::vector<std::string> m_lstCalls;  // "load Rewarded", "show Interstitial", ...
    int CountCalls(const std::string& call) const;
    bool m_bBannerVisible = false;
    bool m_bMRecVisible = false;
    std::string m_strSdkKey;

private:
    std::map<AdUnit, std::deque<LoadStep>> m_mapQueued;
    std::map<AdUnit, bool> m_mapReady;
    std::shared_ptr<int> m_token = std::make_shared<int>(0);  // pending reports end with the object
};

class ScriptedFallbackAd : public IFallbackAd {
public:
    bool CanShow() const override { return m_bCanShow && !m_bDestroyed; }
    void Show(std::function<void()> onReward) override;
    void Destroy() override { m_bDestroyed = true; }
    std::string ResponseInfo() const override { return "scripted"; }
    bool m_bRewarded = false;
    bool m_bCanShow = true;
    bool m_bDestroyed = false;
    bool m_bFailToOpen = false;
    float m_fShowSeconds = 1.0f;
    int m_nShows = 0;

private:
    std::shared_ptr<int> m_token = std::make_shared<int>(0);
};

class ScriptedFallbackAds : public IFallbackAds {
public:
    struct LoadStep {
        bool ok = true;
        float delay = 0.0f;
        std::string error = "no fill";
    };
    void LoadInterstitial(const std::string& unitId, LoadDone done) override;
    void LoadRewarded(const std::string& unitId, LoadDone done) override;
    std::shared_ptr<IFallbackBanner> CreateBanner(const std::string& unitId) override;

    void QueueLoads(bool rewarded, std::vector<LoadStep> steps);
    LoadStep m_defaultLoad;
    std::vector<std::string> m_lstCalls;
    int CountCalls(const std::string& call) const;
    // The ads handed out, newest last.
    std::vector<std::shared_ptr<ScriptedFallbackAd>> m_lstInterstitials, m_lstRewarded;

private:
    void DoLoad(bool rewarded, const std::string& unitId, LoadDone done);
    std::deque<LoadStep> m_queInterstitial, m_queRewarded;
    std::shared_ptr<int> m_token = std::make_shared<int>(0);
};

class ScriptedAttribution : public IAttribution {
public:
    void Init(const std::string& devKey) override { m_lstCalls.push_back("init " + devKey); }
    void Start() override { m_lstCalls.push_back("start"); }
    void SendEvent(const std::string& name, const std::map<std::string, std::string>&) override {
        m_lstEvents.push_back(name);
    }
    void Log(const std::string& label, const std::string&) override { m_lstCalls.push_back("log " + label); }
    std::vector<std::string> m_lstCalls, m_lstEvents;
};

class ScriptedAnalytics : public IAnalytics {
public:
    void GetInstance(const std::string& apiKey) override { m_lstCalls.push_back("instance " + apiKey); }
    void SetOptInParams(const std::vector<std::string>& params) override { m_lstOptIn = params; }
    void Connect() override { m_lstCalls.push_back("connect"); }
    void SendEvent(const std::string& name) override { m_lstEvents.push_back(name); }
    std::vector<std::string> m_lstCalls, m_lstEvents, m_lstOptIn;
};

}  // namespace engine::sdk

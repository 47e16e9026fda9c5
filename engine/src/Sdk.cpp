/*
 * Provides the ad, attribution and analytics services that the game reaches through Services:
 * desktop versions made on first request, and scripted ad networks with chosen outcomes that can
 * be put in their place with Install. A request such as a load or a show goes in as a call, and
 * its result comes back later as an event or callback queued through Later, so callers must
 * subscribe before the frame loop runs on. The desktop ads always fill from the mediation side and
 * never from the fallback side, while the desktop tracking services only write lines to the local
 * call log. The scripted networks note calls as strings in a list, take load results from queues
 * and replay a show as a timed sequence. All services share one lazily built state, which a
 * shutdown hook empties.
 */
#include "engine/Sdk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Waits.h"
#include "SdkLater.h"

namespace engine::sdk {

namespace {

// ---- desktop implementations ------------------------------------------------------

class DesktopMediationAds : public IMediationAds {
public:
    bool IsDesktop() const override { return true; }
    void SetSdkKey(const std::string&) override {}
    void Initialize() override {
        Later(m_token, 0.0f, [this] { eventSdkInitialized.Invoke(); });
    }
    // Each load succeeds on the next frame, whatever the unit. The deferral lets the caller finish
    // its own bookkeeping before the event arrives.
    void Load(AdUnit unit, const std::string&) override {
        Later(m_token, 0.0f, [this, unit] { eventLoaded.Invoke(unit); });
    }
    // True even before any Load, so callers that check first can always go on to Show.
    bool IsReady(AdUnit, const std::string&) const override { return true; }
    void Show(AdUnit unit, const std::string&) override {
        // Raised before Show returns, unlike the other events here, so a handler runs inside the
        // caller's own call.
        eventDisplayed.Invoke(unit);
        Later(m_token, kShowSeconds, [this, unit] {
            // The reward comes before the hidden event, and only for the rewarded unit. A handler
            // that settles the ad on hidden can rely on having seen the reward already.
            if (unit == AdUnit::Rewarded) eventRewardReceived.Invoke();
            eventHidden.Invoke(unit);
        });
    }
    void CreateBanner(const std::string&) override {
        Later(m_token, 0.0f, [this] { eventLoaded.Invoke(AdUnit::Banner); });
    }
    void SetBannerBackgroundColor(unsigned) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void DestroyBanner(const std::string&) override {}
    void CreateMRec(const std::string&) override {
        Later(m_token, 0.0f, [this] { eventLoaded.Invoke(AdUnit::MRec); });
    }
    void ShowMRec(const std::string&) override {}
    void HideMRec(const std::string&) override {}

private:
    // A shown ad grants its reward after this long; with the game's quarter
    // second before it pays, a rewarded ad pays 1.25 s after the tap.
    static constexpr float kShowSeconds = 1.0f;
    // The number is never read; only the lifetime counts. Later keeps a weak reference, so once
    // this object is destroyed its waiting callbacks, which hold a bare this, are skipped instead
    // of running on a dead object.
    std::shared_ptr<int> m_token = std::make_shared<int>(0);
};

// A banner whose every Load fails on the next frame. The desktop and the scripted fallback
// networks both hand it out, so callers' failure path for banners runs with either.
class NoFillBanner : public IFallbackBanner {
public:
    void Load() override {
        Later(m_token, 0.0f, [this] { eventLoadFailed.Invoke("no ad network on this platform"); });
    }

private:
    std::shared_ptr<int> m_token = std::make_shared<int>(0);
};

class DesktopFallbackAds : public IFallbackAds {
public:
    void LoadInterstitial(const std::string&, LoadDone done) override { Fail(std::move(done)); }
    void LoadRewarded(const std::string&, LoadDone done) override { Fail(std::move(done)); }
    std::shared_ptr<IFallbackBanner> CreateBanner(const std::string&) override {
        return std::make_shared<NoFillBanner>();
    }

private:
    // Reports a null ad with a reason on the next frame. The callback is moved into the closure
    // because the caller's copy is gone by then, and an empty callback is tolerated.
    void Fail(LoadDone done) {
        Later(m_token, 0.0f, [done = std::move(done)] {
            if (done) done(nullptr, "no ad network on this platform");
        });
    }
    std::shared_ptr<int> m_token = std::make_shared<int>(0);
};

class DesktopAttribution : public IAttribution {
public:
    void Init(const std::string&) override { LocalCallLog::Append("attribution", "init"); }
    void Start() override { LocalCallLog::Append("attribution", "start"); }
    // Only the event name reaches the log; the parameter map is dropped.
    void SendEvent(const std::string& name, const std::map<std::string, std::string>&) override {
        LocalCallLog::Append("attribution", "event", name);
    }
    // Keeps the label and drops the message text.
    void Log(const std::string& label, const std::string&) override {
        LocalCallLog::Append("attribution", "log", label);
    }
};

class DesktopAnalytics : public IAnalytics {
public:
    void GetInstance(const std::string&) override { LocalCallLog::Append("analytics", "instance"); }
    void SetOptInParams(const std::vector<std::string>&) override { LocalCallLog::Append("analytics", "opt_in"); }
    void Connect() override { LocalCallLog::Append("analytics", "connect"); }
    void SendEvent(const std::string& name) override { LocalCallLog::Append("analytics", "event", name); }
};

// A null slot means that the service is built on its next request. The slots are owning
// references, so an object also lives on while a caller still holds the pointer it was given.
struct ServiceState {
    std::shared_ptr<IMediationAds> mediation;
    std::shared_ptr<IFallbackAds> fallback;
    std::shared_ptr<IAttribution> attribution;
    std::shared_ptr<IAnalytics> analytics;
    bool hooked = false;
};

ServiceState& S() {
    static ServiceState s;
    if (!s.hooked) {
        // Set before the hook is added, and left set by Reset. Reset itself comes back through
        // S(), so without the flag each access would register another hook.
        s.hooked = true;
        Engine::AddShutdownHook([] { Services::Reset(); });
    }
    return s;
}

}  // namespace

// These names become part of the recorded call strings, for example "load Rewarded", which
// CountCalls compares exactly. Changing one changes what has to be counted. A value outside the
// enum gives "?".
const char* AdUnitName(AdUnit u) {
    switch (u) {
        case AdUnit::Rewarded: return "Rewarded";
        case AdUnit::Interstitial: return "Interstitial";
        case AdUnit::AppOpen: return "AppOpen";
        case AdUnit::Banner: return "Banner";
        case AdUnit::MRec: return "MRec";
    }
    return "?";
}

// ---- services -------------------------------------------------------------------

std::shared_ptr<IMediationAds> Services::Mediation() {
    auto& s = S();
    if (!s.mediation) s.mediation = std::make_shared<DesktopMediationAds>();
    return s.mediation;
}
std::shared_ptr<IFallbackAds> Services::Fallback() {
    auto& s = S();
    if (!s.fallback) s.fallback = std::make_shared<DesktopFallbackAds>();
    return s.fallback;
}
std::shared_ptr<IAttribution> Services::Attribution() {
    auto& s = S();
    if (!s.attribution) s.attribution = std::make_shared<DesktopAttribution>();
    return s.attribution;
}
std::shared_ptr<IAnalytics> Services::Analytics() {
    auto& s = S();
    if (!s.analytics) s.analytics = std::make_shared<DesktopAnalytics>();
    return s.analytics;
}
// Replaces both slots at once: a null argument drops the service in that slot, and the next
// request builds the desktop one. Pointers handed out earlier still refer to the old object, so
// install before callers fetch theirs.
void Services::Install(std::shared_ptr<IMediationAds> mediation, std::shared_ptr<IFallbackAds> fallback) {
    S().mediation = std::move(mediation);
    S().fallback = std::move(fallback);
}
void Services::InstallTracking(std::shared_ptr<IAttribution> attribution, std::shared_ptr<IAnalytics> analytics) {
    S().attribution = std::move(attribution);
    S().analytics = std::move(analytics);
}
// Clears the slots but not the hook flag. A request made afterwards starts again with a fresh
// desktop service.
void Services::Reset() {
    auto& s = S();
    s.mediation.reset();
    s.fallback.reset();
    s.attribution.reset();
    s.analytics.reset();
}

// ---- local call log ---------------------------------------------------------------

std::string LocalCallLog::FilePath() { return Files::DataFile("analytics.log"); }

void LocalCallLog::Append(const std::string& sdk, const std::string& call, const std::string& event) {
    // With no data folder there is nowhere to write, so the call is dropped silently.
    if (Files::PersistentDataPath().empty()) return;
    Json line = Json::object();
    line["t"] = WallClock::NowUnixMs();
    line["sdk"] = sdk;
    line["call"] = call;
    // The key is left out, not written empty, for calls that carry no event.
    if (!event.empty()) line["event"] = event;
    const std::string path = FilePath();
    // One object per line; the closing newline is what the trimming below searches for.
    const std::string add = json::Dump(line) + "\n";
    // While the log stays under its cap the line is appended to the end of
    // the file (a call log needs no durable rewrite of the whole file for
    // every call); only the call that takes it past the cap reads and
    // rewrites it, keeping the newer half of the lines.
    struct stat st {};
    // The size read here serves twice: for the cap test, and as the length to go back to if the
    // append breaks off.
    const bool there = ::stat(path.c_str(), &st) == 0;
    // The cap is inclusive: with 10 bytes left a 10-byte line is appended, an 11-byte one goes to
    // the rewrite. An existing path that is not a regular file also skips the append.
    if (!there || (S_ISREG(st.st_mode) && (size_t)st.st_size + add.size() <= kMaxBytes)) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) {
            size_t done = 0;
            while (done < add.size()) {
                // A write may take fewer bytes than asked, so the loop continues from where it
                // stopped. An error or a zero count ends it and leaves done short, which leads to
                // the truncation.
                const ssize_t n = ::write(fd, add.data() + done, add.size() - done);
                if (n <= 0) break;
                done += (size_t)n;
            }
            if (done == add.size()) {
                ::close(fd);
                return;
            }
            // A line not written whole is taken back; the rewrite below tries again.
            if (::ftruncate(fd, there ? st.st_size : 0) != 0) Log::Warning("analytics.log: a partial line stays");
            ::close(fd);
        }
    }
    std::string text = Files::ReadAll(path).value_or("");
    text += add;
    if (text.size() > kMaxBytes) {
        // Keep the newer half of the lines.
        size_t cut = text.size() / 2;
        // Cutting at a newline keeps the remaining lines whole. With 100 bytes the search starts
        // at 50; a newline at 57 means the text from 58 on is kept, 42 bytes.
        size_t nl = text.find('\n', cut);
        text = nl == std::string::npos ? std::string() : text.substr(nl + 1);
    }
    Files::WriteAllAtomic(path, text);
}

// ---- scripted mediation --------------------------------------------------------------

int ScriptedMediationAds::CountCalls(const std::string& call) const {
    // Counts exact matches of the whole string, so "load Banner" does not count "create Banner".
    return (int)std::count(m_lstCalls.begin(), m_lstCalls.end(), call);
}

void ScriptedMediationAds::SetSdkKey(const std::string& key) {
    m_strSdkKey = key;
    m_lstCalls.push_back("key");
}

void ScriptedMediationAds::Initialize() {
    m_lstCalls.push_back("initialize");
    Later(m_token, m_fInitDelay, [this] { eventSdkInitialized.Invoke(); });
}

// Steps are added behind those still waiting for the unit, and each Load uses up one.
void ScriptedMediationAds::QueueLoads(AdUnit unit, std::vector<LoadStep> steps) {
    for (auto& s : steps) m_mapQueued[unit].push_back(s);
}

void ScriptedMediationAds::Load(AdUnit unit, const std::string&) {
    m_lstCalls.push_back(std::string("load ") + AdUnitName(unit));
    // The step is fixed when Load is called, so later changes to the queue or the default do not
    // touch a load under way. With a failure and a success queued, the first load fails, the
    // second succeeds and the third follows m_defaultLoad.
    LoadStep step = m_defaultLoad;
    auto& q = m_mapQueued[unit];
    if (!q.empty()) {
        step = q.front();
        q.pop_front();
    }
    Later(m_token, step.delay, [this, unit, step] {
        if (step.ok) {
            // Marked ready before the event, so a handler that asks IsReady at once gets true. A
            // failed load leaves the earlier readiness as it was.
            m_mapReady[unit] = true;
            eventLoaded.Invoke(unit);
        } else {
            eventLoadFailed.Invoke(unit, step.error);
        }
    });
}

bool ScriptedMediationAds::IsReady(AdUnit unit, const std::string&) const {
    // Looked up with find because operator[] would insert an entry and cannot be used in a const
    // method. A unit never loaded is not ready.
    auto it = m_mapReady.find(unit);
    return it != m_mapReady.end() && it->second;
}

void ScriptedMediationAds::Show(AdUnit unit, const std::string&) {
    m_lstCalls.push_back(std::string("show ") + AdUnitName(unit));
    // A show uses up the loaded ad even when the display then fails, so another Load has to
    // succeed before IsReady is true again.
    m_mapReady[unit] = false;
    auto token = m_token;
    // Outcome, gap and duration are taken now; changing the script during a show affects only the
    // next one.
    ShowOutcome outcome = m_eShowOutcome;
    if (outcome == ShowOutcome::DisplayFailed) {
        // This outcome raises neither displayed, hidden nor reward: the failure event is the only
        // one to arrive.
        Later(token, m_fShowSeconds, [this, unit] { eventDisplayFailed.Invoke(unit, "display failed"); });
        return;
    }
    eventDisplayed.Invoke(unit);
    bool rewarded = unit == AdUnit::Rewarded;
    float gap = m_fSecondReportGap;
    Later(token, m_fShowSeconds, [this, unit, outcome, rewarded, gap, token] {
        // With a show time of 1 s and a gap of 0.25 s, a rewarded ad pays at about 1 s and hides
        // at 1.25 s; CloseThenReward swaps the two. Other units get no reward, though with
        // RewardThenClose their hidden event still waits for the gap.
        if (outcome == ShowOutcome::RewardThenClose) {
            if (rewarded) eventRewardReceived.Invoke();
            Later(token, gap, [this, unit] { eventHidden.Invoke(unit); });
        } else if (outcome == ShowOutcome::CloseThenReward) {
            eventHidden.Invoke(unit);
            if (rewarded) Later(token, gap, [this] { eventRewardReceived.Invoke(); });
        } else {
            // Closed without a reward, even for a rewarded unit.
            eventHidden.Invoke(unit);
        }
    });
}

void ScriptedMediationAds::CreateBanner(const std::string&) {
    m_lstCalls.push_back("create Banner");
    // When banners are set not to load, no event comes at all, neither loaded nor failed.
    // CreateMRec differs: it reports a failure.
    if (m_bBannerLoads) Later(m_token, 0.0f, [this] { eventLoaded.Invoke(AdUnit::Banner); });
}
void ScriptedMediationAds::SetBannerBackgroundColor(unsigned) { m_lstCalls.push_back("banner colour"); }
void ScriptedMediationAds::ShowBanner(const std::string&) {
    m_lstCalls.push_back("show Banner");
    // Follows the last show, hide or destroy call alone; whether the banner was created or loaded
    // is not considered.
    m_bBannerVisible = true;
}
void ScriptedMediationAds::HideBanner(const std::string&) {
    m_lstCalls.push_back("hide Banner");
    m_bBannerVisible = false;
}
void ScriptedMediationAds::DestroyBanner(const std::string&) {
    m_lstCalls.push_back("destroy Banner");
    m_bBannerVisible = false;
}
void ScriptedMediationAds::CreateMRec(const std::string&) {
    m_lstCalls.push_back("create MRec");
    auto token = m_token;
    if (m_bMRecLoads) Later(token, 0.0f, [this] { eventLoaded.Invoke(AdUnit::MRec); });
    else Later(token, 0.0f, [this] { eventLoadFailed.Invoke(AdUnit::MRec, "no fill"); });
}
void ScriptedMediationAds::ShowMRec(const std::string&) {
    m_lstCalls.push_back("show MRec");
    m_bMRecVisible = true;
}
void ScriptedMediationAds::HideMRec(const std::string&) {
    m_lstCalls.push_back("hide MRec");
    m_bMRecVisible = false;
}

// ---- scripted fallback network -------------------------------------------------------

void ScriptedFallbackAd::Show(std::function<void()> onReward) {
    // Counts attempts, including those that then fail to open.
    ++m_nShows;
    m_bCanShow = false;
    auto token = m_token;
    if (m_bFailToOpen) {
        // Neither the reward callback nor eventClosed follows a failed opening, so callers must
        // finish the show on this event too.
        Later(token, 0.0f, [this] { eventFailedToOpen.Invoke("failed to open"); });
        return;
    }
    Later(token, m_fShowSeconds, [this, onReward] {
        // The reward is paid before the close event, and only by an ad loaded as rewarded; an
        // empty callback is skipped.
        if (m_bRewarded && onReward) onReward();
        eventClosed.Invoke();
    });
}

int ScriptedFallbackAds::CountCalls(const std::string& call) const {
    return (int)std::count(m_lstCalls.begin(), m_lstCalls.end(), call);
}

void ScriptedFallbackAds::QueueLoads(bool rewarded, std::vector<LoadStep> steps) {
    // Rewarded and interstitial loads have separate queues, so steps for one kind never shift the
    // results of the other.
    for (auto& s : steps) (rewarded ? m_queRewarded : m_queInterstitial).push_back(s);
}

void ScriptedFallbackAds::LoadInterstitial(const std::string& unitId, LoadDone done) {
    DoLoad(false, unitId, std::move(done));
}
void ScriptedFallbackAds::LoadRewarded(const std::string& unitId, LoadDone done) {
    DoLoad(true, unitId, std::move(done));
}

// Shared by both kinds of load; the unit id plays no part in the result. As in the scripted
// mediation, the step is taken from the queue at the call and not at delivery.
void ScriptedFallbackAds::DoLoad(bool rewarded, const std::string&, LoadDone done) {
    m_lstCalls.push_back(rewarded ? "load Rewarded" : "load Interstitial");
    auto& q = rewarded ? m_queRewarded : m_queInterstitial;
    LoadStep step = m_defaultLoad;
    if (!q.empty()) {
        step = q.front();
        q.pop_front();
    }
    Later(m_token, step.delay, [this, rewarded, step, done] {
        if (!step.ok) {
            // Failure is a null ad with the step's error; success below is an ad with an empty
            // error.
            if (done) done(nullptr, step.error);
            return;
        }
        auto ad = std::make_shared<ScriptedFallbackAd>();
        // The kind is set and the ad is listed before done runs, so the callback can already show
        // it or find it in the list. The list shares ownership, which keeps the ad alive after the
        // caller lets go of it.
        ad->m_bRewarded = rewarded;
        (rewarded ? m_lstRewarded : m_lstInterstitials).push_back(ad);
        if (done) done(ad, {});
    });
}

std::shared_ptr<IFallbackBanner> ScriptedFallbackAds::CreateBanner(const std::string&) {
    // Only the creation is recorded. The banner has no link back to this object, so its later Load
    // adds nothing to the call list.
    m_lstCalls.push_back("create Banner");
    return std::make_shared<NoFillBanner>();
}

}  // namespace engine::sdk

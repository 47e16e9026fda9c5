#include "monetization/ZelAnalyticsManager.h"

#include "core/services/DateTime.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Report.h"
#include "engine/Sdk.h"
#include "engine/Waits.h"
#include "monetization/SdkSettings.h"
#include "monetization/ZelIronSourceManager.h"

namespace monetization {

namespace {
constexpr const char* kObjectName = "AnalyticsUtil";

std::vector<std::string>& Sent() {
    static std::vector<std::string> s;
    return s;
}

engine::Json ReadPending() {
    auto doc = engine::json::Parse(engine::Preferences::GetString(ZelAnalyticsManager::PENDING_KEY, "{}"));
    if (!doc || !doc->is_object()) return engine::Json::object();
    return *doc;
}

void WritePending(const engine::Json& doc) {
    if (doc.empty()) engine::Preferences::DeleteKey(ZelAnalyticsManager::PENDING_KEY);
    else engine::Preferences::SetString(ZelAnalyticsManager::PENDING_KEY, engine::json::Dump(doc));
}

double InstallAge() {
    ZelIronSourceManager* w = ZelIronSourceManager::Instance();
    return w ? w->GetInstallTimeSeconds() : 0.0;
}
}  // namespace

ZelAnalyticsManager* ZelAnalyticsManager::Ensure() {
    if (instance) return instance;
    engine::GameObject::Create(kObjectName)->AddComponent<ZelAnalyticsManager>();
    return instance;
}

void ZelAnalyticsManager::Awake() {
    if (instance && instance != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    engine::Report::Add("analytics", [](engine::Json& r) {
        engine::Json a = engine::Json::object();
        engine::Json sent = engine::Json::array();
        for (const auto& n : SentThisRun()) sent.push_back(n);
        engine::Json pending = engine::Json::array();
        for (const auto& n : PendingNames()) pending.push_back(n);
        a["sent"] = sent;
        a["pending"] = pending;
        r["analytics"] = a;
    });
}

void ZelAnalyticsManager::Start() {
    if (instance != this) return;
    InitAppsflyerSDK();
    isTimeRangeSyn = engine::Preferences::GetInt("IsHighLevelReach", 0);
    // Milestones raised by an earlier run whose sends did not happen.
    engine::Json pending = ReadPending();
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        int mask = it.value().is_number_integer() ? it.value().get<int>() : (kAttribution | kAnalytics);
        if (mask & kAttribution) StartAttributionSend(it.key(), true);
        if (mask & kAnalytics) StartAnalyticsSend(it.key());
    }
}

void ZelAnalyticsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ZelAnalyticsManager::ResetProcessState() {
    Sent().clear();
    tenjinInitialized = false;
    isTimeRangeSyn = 0;
}

const std::vector<std::string>& ZelAnalyticsManager::SentThisRun() { return Sent(); }

std::vector<std::string> ZelAnalyticsManager::PendingNames() {
    std::vector<std::string> out;
    engine::Json pending = ReadPending();
    for (auto it = pending.begin(); it != pending.end(); ++it) out.push_back(it.key());
    return out;
}

void ZelAnalyticsManager::MarkPending(const std::string& name, int mask) {
    engine::Json doc = ReadPending();
    doc[name] = mask;
    WritePending(doc);
}

void ZelAnalyticsManager::ClearPending(const std::string& name, int bit) {
    engine::Json doc = ReadPending();
    auto it = doc.find(name);
    if (it == doc.end()) return;
    int mask = it->is_number_integer() ? it->get<int>() : 0;
    mask &= ~bit;
    if (mask == 0) {
        doc.erase(name);
        Sent().push_back(name);
    } else {
        doc[name] = mask;
    }
    WritePending(doc);
}

// ---- SDK start ----------------------------------------------------------------

void ZelAnalyticsManager::InitTenjinSDK() {
    if (tenjinInitialized) return;
    auto sdk = engine::sdk::Services::Analytics();
    sdk->GetInstance(SdkSettings::Get().analyticsApiKey);
    sdk->SetOptInParams({"ip_address", "advertising_id", "developer_device_id", "limit_ad_tracking", "referrer"});
    sdk->Connect();
    tenjinInitialized = true;
}

void ZelAnalyticsManager::InitAppsflyerSDK() {
    auto sdk = engine::sdk::Services::Attribution();
    sdk->Init(SdkSettings::Get().attributionDevKey);
    sdk->Start();
}

// ---- events ----------------------------------------------------------------------

void ZelAnalyticsManager::onEvent(const std::string& _Event) {
    if (_Event.empty()) return;
    if (engine::Preferences::GetInt(_Event, 0) != 0) return;
    engine::Preferences::SetInt(_Event, 1);
    MarkPending(_Event, kAttribution | kAnalytics);
    if (instance) instance->onDelaySendEvent(_Event);
}

void ZelAnalyticsManager::onAppsflyerEvent(const std::string& _Event) {
    engine::Log::Error("onAppsflyerEvent " + _Event);
    if (instance) instance->StartAttributionSend(_Event, false);
}

void ZelAnalyticsManager::onDelaySendAppslfyerEvent(const std::string& _Event) { StartAttributionSend(_Event, false); }

void ZelAnalyticsManager::onDelaySendEvent(const std::string& _Event) {
    engine::Log::Error("onDelaySendEvent " + _Event);
    StartAttributionSend(_Event, true);
    StartAnalyticsSend(_Event);
}

void ZelAnalyticsManager::StartAttributionSend(const std::string& name, bool milestone) {
    InitAppsflyerSDK();
    engine::TimedSequence::Create(gameObject())
        ->Interval(ATTRIBUTION_WAIT)
        ->Callback([name, milestone] {
            engine::sdk::Services::Attribution()->SendEvent(name, {});
            if (milestone) ClearPending(name, kAttribution);
        })
        ->Play();
}

void ZelAnalyticsManager::StartAnalyticsSend(const std::string& name) {
    if (!tenjinInitialized) InitTenjinSDK();
    engine::TimedSequence::Create(gameObject())
        ->Interval(ANALYTICS_WAIT)
        ->Callback([name] {
            if (!tenjinInitialized) return;
            engine::sdk::Services::Analytics()->SendEvent(name);
            ClearPending(name, kAnalytics);
        })
        ->Play();
}

void ZelAnalyticsManager::onConversionDataSuccess(const std::string& conversionData) {
    engine::sdk::Services::Attribution()->Log("didReceiveConversionData", conversionData);
}
void ZelAnalyticsManager::onConversionDataFail(const std::string& error) {
    engine::sdk::Services::Attribution()->Log("didReceiveConversionDataWithError", error);
}
void ZelAnalyticsManager::onAppOpenAttribution(const std::string& attributionData) {
    engine::sdk::Services::Attribution()->Log("onAppOpenAttribution", attributionData);
}
void ZelAnalyticsManager::onAppOpenAttributionFailure(const std::string& error) {
    engine::sdk::Services::Attribution()->Log("onAppOpenAttributionFailure", error);
}

void ZelAnalyticsManager::onSetHighLevelReached() {
    core::DateTime now = core::DateTime::Now();
    if (now.Year() == 2023 && now.Month() == 10 && now.Day() <= 23) isTimeRangeSyn = 1;
    engine::Preferences::SetInt("IsHighLevelReach", isTimeRangeSyn);
}

// ---- milestones --------------------------------------------------------------------

void ZelAnalyticsManager::OnNewLevelGain(int nNewLevel) {
    if (nNewLevel == 8) InitTenjinSDK();
    if (nNewLevel >= 15 && nNewLevel % 3 == 0) {
        if (ZelIronSourceManager::isVideoCountMeet(1) && InstallAge() >= 1800)
            onEvent("VEHICLE" + std::to_string(nNewLevel));
        onSetHighLevelReached();
    }
}

void ZelAnalyticsManager::OnPlanetUnlocked(int nPlanetId) {
    onSetHighLevelReached();
    if (nPlanetId >= 2 && ZelIronSourceManager::isVideoCountMeet(4) && InstallAge() >= 10800)
        onEvent("Planet" + std::to_string(nPlanetId));
}

void ZelAnalyticsManager::OnDistrictUnlocked(int nTrackId) {
    if (ZelIronSourceManager::isVideoCountMeet(2) && InstallAge() >= 1800)
        onEvent("DistrictId" + std::to_string(nTrackId));
}

void ZelAnalyticsManager::OnPuzzleLevelWon(int gameMode, int levelStage, int levelCount) {
    if (gameMode < 1) return;
    int next = levelStage + 1;
    if (next > levelCount) next = levelCount - 1;
    if (next <= 0 || next % 30 != 0) return;
    onEvent("Mode" + std::to_string(gameMode) + "_LV" + std::to_string(next));
}

}  // namespace monetization

/*
 * Loads the SDK keys and unit ids from a JSON settings file and drops values whose form fails
 * their check. Get finds the file on first use, parses it through FromJsonText and caches the
 * result in a function-static optional. Reload empties that optional, so the next Get reads again.
 * Each member is judged on its own, so a bad one keeps its default while the others are still
 * read.
 */
#include "monetization/SdkSettings.h"

#include <cctype>
#include <optional>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Store.h"

#ifndef LOOPLINE_SDK_SETTINGS_FILE
#define LOOPLINE_SDK_SETTINGS_FILE ""
#endif

namespace monetization {

namespace {

template <class Pred>
bool AllOf(const std::string& s, size_t len, Pred p) {
    if (s.size() != len) return false;
    // Bytes are read as unsigned char because the std::isalnum and std::isdigit tests are
    // undefined for the negative values that a plain char can hold.
    for (unsigned char c : s)
        if (!p(c)) return false;
    return true;
}

std::optional<SdkSettings>& Cached() {
    static std::optional<SdkSettings> s;
    return s;
}

}  // namespace

bool SdkSettings::IsMediationKey(const std::string& s) {
    return AllOf(s, 86, [](unsigned char c) { return std::isalnum(c) != 0; });
}
bool SdkSettings::IsMediationUnitId(const std::string& s) {
    // Lower case only: an id of 16 digits with an "A" among them is refused.
    return AllOf(s, 16, [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}
bool SdkSettings::IsAttributionKey(const std::string& s) {
    return AllOf(s, 22, [](unsigned char c) { return std::isalnum(c) != 0; });
}
bool SdkSettings::IsSandboxResult(const std::string& s) {
    // Only needed as the parser's output; the accepted names are the ones the sandbox store itself
    // can parse.
    engine::sdk::SandboxStore::Result r;
    return engine::sdk::SandboxStore::ParseResult(s, r);
}
bool SdkSettings::IsAnalyticsKey(const std::string& s) {
    return AllOf(s, 32, [](unsigned char c) { return std::isdigit(c) || (c >= 'A' && c <= 'Z'); });
}

SdkSettings SdkSettings::FromJsonText(const std::string& text) {
    SdkSettings out;
    auto doc = engine::json::Parse(text);
    if (!doc || !doc->is_object()) {
        engine::Log::Error("SDK settings: not a JSON object; every SDK setting stays empty");
        return out;
    }
    // Missing, non-string and empty values leave the field alone without a log line; only a
    // non-empty value of the wrong form is logged. A null check accepts any non-empty text.
    auto read = [&](const char* name, std::string& field, bool (*valid)(const std::string&)) {
        auto it = doc->find(name);
        if (it == doc->end() || !it->is_string()) return;
        std::string v = it->get<std::string>();
        if (v.empty()) return;
        if (valid && !valid(v)) {
            engine::Log::Error(std::string("SDK setting ") + name + " ignored: wrong form");
            return;
        }
        field = v;
    };
    read("mediation_sdk_key", out.mediationSdkKey, &IsMediationKey);
    read("mediation_rewarded_id", out.maxRewardID, &IsMediationUnitId);
    read("mediation_interstitial_id", out.maxInterstitalID, &IsMediationUnitId);
    read("mediation_banner_id", out.maxBannerID, &IsMediationUnitId);
    read("mediation_mrec_id", out.maxNativeID, &IsMediationUnitId);
    read("mediation_app_open_id", out.maxOpenAppId, &IsMediationUnitId);
    read("fallback_rewarded_id", out.rewardAdMobIdT1, nullptr);
    read("fallback_interstitial_id", out.interstitalAdMobIdT1, nullptr);
    read("fallback_banner_id", out.bannerAdUnitId, nullptr);
    read("attribution_dev_key", out.attributionDevKey, &IsAttributionKey);
    read("analytics_api_key", out.analyticsApiKey, &IsAnalyticsKey);
    read("store_sandbox_result", out.storeSandboxResult, &IsSandboxResult);
    if (auto it = doc->find("store_sandbox_delay"); it != doc->end() && it->is_number()) {
        double d = it->get<double>();
        // Both ends count: 0 and 600 are taken, while -1 or 601 is logged and leaves the default
        // of 1 second.
        if (d >= 0 && d <= 600) out.storeSandboxDelay = (float)d;
        else engine::Log::Error("SDK setting store_sandbox_delay ignored: wrong form");
    }
    return out;
}

const SdkSettings& SdkSettings::Get() {
    auto& c = Cached();
    if (!c) {
        std::string path = LOOPLINE_SDK_SETTINGS_FILE;
        if (path.empty()) path = engine::Files::DataFile("sdk_settings.json");
        auto text = engine::Files::Exists(path) ? engine::Files::ReadAll(path) : std::nullopt;
        // Without a readable file the defaults are cached as well, so a file added later is seen
        // only after Reload.
        c = text ? FromJsonText(*text) : SdkSettings{};
    }
    return *c;
}

// Destroys the cached object, so a reference obtained from Get must not be kept across this call.
void SdkSettings::Reload() { Cached().reset(); }

}  // namespace monetization

#pragma once
// The keys and unit ids of the ad, attribution and analytics SDKs. None is
// written in the source: they come from a JSON settings file, empty by
// default. The file is the one named by the build setting
// LOOPLINE_SDK_SETTINGS_FILE, else "sdk_settings.json" in the data folder.
// Only the form of each value is checked; a value of the wrong form is
// dropped with a log line that names the setting, never the value.
#include <string>

namespace monetization {

struct SdkSettings {
    // Ad mediation: the SDK key (86 letters and digits) and five unit ids
    // (16 lower-case hexadecimal digits each).
    std::string mediationSdkKey;
    std::string maxRewardID, maxInterstitalID, maxBannerID, maxNativeID, maxOpenAppId;
    // Fallback network: free-form unit ids.
    std::string rewardAdMobIdT1, interstitalAdMobIdT1, bannerAdUnitId;
    // Attribution developer key (22 letters and digits) and analytics API key
    // (32 upper-case letters and digits).
    std::string attributionDevKey, analyticsApiKey;
    // Developer builds only: answer store purchases with the sandbox store
    // ("store_sandbox_result": success, failure, cancelled, wrong_product,
    // duplicate or no_answer) after "store_sandbox_delay" seconds. Empty:
    // the platform's own store (none on the desktop).
    std::string storeSandboxResult;
    float storeSandboxDelay = 1.0f;

    // Read once per process (Reload re-reads, for tests).
    static const SdkSettings& Get();
    static void Reload();
    // Parses a settings document; unknown members are ignored.
    static SdkSettings FromJsonText(const std::string& text);

    static bool IsMediationKey(const std::string& s);
    static bool IsMediationUnitId(const std::string& s);
    static bool IsAttributionKey(const std::string& s);
    static bool IsAnalyticsKey(const std::string& s);
    static bool IsSandboxResult(const std::string& s);
};

}  // namespace monetization

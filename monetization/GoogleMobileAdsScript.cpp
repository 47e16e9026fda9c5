/*
 * Asks the ad wrapper for the banner once on start, and does nothing without a wrapper.
 */
#include "monetization/GoogleMobileAdsScript.h"

#include "monetization/ZelIronSourceManager.h"

namespace monetization {

void GoogleMobileAdsScript::Start() {
    if (ZelIronSourceManager* w = ZelIronSourceManager::Instance()) w->ShowBannerView(0, 0, 0, 0);
}

}  // namespace monetization

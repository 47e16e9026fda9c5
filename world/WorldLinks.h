#pragma once
// What the big map and the prestige windows ask of the features built above
// the world (the ad controller and the ad wrapper, the science tree, the
// adventure window). The game installs each entry when its main scene starts
// and clears them when it ends; tests install fakes. An empty entry means
// "not there": the caller skips it (no ad, no banner, 0 talent points) or, for
// a window, answers with the "coming soon" toast.
#include <functional>

namespace world {

struct WorldLinks {
    // Result of a rewarded ad as its callback hears it (Fail 0, Open 1,
    // Close 2, Click 3, Rewarded 4); only Rewarded grants anything.
    static constexpr int kAdsRewarded = 4;

    // Shows the rewarded ad of an ad point; the callback hears the ad's
    // states as it runs. False when no show was started.
    std::function<bool(int adPoint, std::function<void(int state)> onState)> ShowRewardedAd;
    // Shows (true) or hides the bottom banner ad.
    std::function<void(bool show)> ShowBanner;
    // The coin factor of the ad boost of a track, science bonus included.
    std::function<float()> AdsBoostFactor;
    // Talent points of a science-tree branch (link).
    std::function<int(int link)> SkillPoints;
    // The science tree's and the adventures' windows.
    std::function<void()> OpenScienceTree;
    std::function<void()> OpenAdventure;

    static WorldLinks& Get() {
        static WorldLinks s_links;
        return s_links;
    }
    static void Reset() { Get() = WorldLinks{}; }
};

}  // namespace world

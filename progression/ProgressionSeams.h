#pragma once
// Calls from the progression features into services built above them (the ad
// controller). The executable installs each entry at start and clears it at
// the end; tests install fakes. An empty entry means the service is absent and
// the caller treats the request as refused.
#include <functional>

namespace engine {
class GameObject;
}

namespace progression {

struct ProgressionSeams {
    // Shows the rewarded ad of an ad point. `done` receives true when the
    // player earned the reward, false for any other end; it is dropped once
    // `owner` (when given) is destroyed. False when no ad could be asked for.
    std::function<bool(int adsPointId, std::function<void(bool rewarded)> done, engine::GameObject* owner)>
        ShowRewardedAd;
    // Shows (true) or hides (false) the bottom banner ad: full-screen panels
    // hide it while they are open.
    std::function<void(bool show)> ShowBottomBanner;
    // Opens the shop window at one of its pages (items 301, talent points 501).
    std::function<void(int page)> OpenShopPage;

    static ProgressionSeams& Get() {
        static ProgressionSeams s_seams;
        return s_seams;
    }
    static void Reset() { Get() = ProgressionSeams{}; }
};

}  // namespace progression

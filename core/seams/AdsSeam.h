#pragma once
// What the core, the world and the playfield ask of the advertising
// controller and the ad wrappers (monetization). Declared here, implemented
// by the monetization library, installed by the executable (see
// engine/Seam.h). Every body below is what happens while no ad service
// exists: no ad is ready, none is shown.
#include <functional>

#include "core/Def.h"
#include "engine/Event.h"
#include "engine/Seam.h"

namespace engine {
class GameObject;
}

namespace core {

class UIBase;

// The states an ad passes through, as its requester's callback hears them.
enum class AdState { Fail = 0, Open = 1, Close = 2, Click = 3, Rewarded = 4 };

class AdsSeam {
public:
    using Callback = std::function<void(AdState)>;

    virtual ~AdsSeam() = default;

    // Start step of every creation of the main scene.
    virtual void Init() {}
    // May the ad point show an ad now.
    virtual bool CheckEnable(int adsPointId, bool isRandom) { return false; }
    // Shows the ad of the point; true when a show was started. With an owner
    // the callback is dropped once the owner is destroyed.
    virtual bool Show(int adsPointId, Callback callback, engine::GameObject* owner = nullptr) { return false; }
    // The interstitial of an ad point, when its rules allow one now.
    virtual void PlayInsertScreenAds(int adsPointId) {}
    // The medium-rectangle ad under some dialogs.
    virtual void ShowMRec(bool show) {}
    // The bottom banner ad: shown again (true) or hidden (the big map hides
    // it while open).
    virtual void ShowBanner(bool show) {}
    // Opens the watch-ad boost window the way it opens itself; false when the
    // window is not the ad service's own (the caller opens it plainly).
    virtual bool OpenAdsWindow(UIBase& window) { return false; }

    // The ad manager's notice that a watched ad completed (type, value); null
    // while no ad manager exists.
    virtual engine::Event<Def::eAdsType, int>* WatchAdsCompletedEvent() { return nullptr; }
};

inline AdsSeam& Ads() { return engine::Seam<AdsSeam>::Get(); }

}  // namespace core

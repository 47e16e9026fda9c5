#pragma once
// What the advertising side offers the core, the world and the playfield
// (core::AdsSeam): each operation forwards to the process's ad controller, the
// ad manager of the current scene or the ad wrapper. Installed by the
// executable.
#include "core/seams/AdsSeam.h"
#include "core/seams/ShopSeam.h"

namespace monetization {

class AdsForCore : public core::AdsSeam {
public:
    void Init() override;
    bool CheckEnable(int adsPointId, bool isRandom) override;
    bool Show(int adsPointId, Callback callback, engine::GameObject* owner = nullptr) override;
    void PlayInsertScreenAds(int adsPointId) override;
    void ShowMRec(bool show) override;
    void ShowBanner(bool show) override;
    bool OpenAdsWindow(core::UIBase& window) override;
    engine::Event<core::Def::eAdsType, int>* WatchAdsCompletedEvent() override;
};

}  // namespace monetization

namespace monetization {

// What the cash shop offers the core (core::ShopSeam): its window opened at
// a group.
class ShopForCore : public core::ShopSeam {
public:
    bool OpenShopWindow(core::UIBase& window, int group, bool isForceScroll) override;
};

}  // namespace monetization

/*
 * Forwards the core's ad and shop requests to the controllers, the ad wrapper and the windows of
 * this module. Ad point checks and shows go to the process-wide AdsController, while calls to
 * AdsManager and the wrapper are skipped when no instance exists. The window calls test the real
 * type of the window before they open it.
 */
#include "monetization/Seams.h"

#include "monetization/AdsController.h"
#include "monetization/AdsManager.h"
#include "monetization/UIAds.h"
#include "monetization/UIShopMallMain.h"
#include "monetization/ZelIronSourceManager.h"

namespace monetization {

void AdsForCore::Init() { AdsController::Instance().Init(); }

bool AdsForCore::CheckEnable(int adsPointId, bool isRandom) {
    return AdsController::Instance().CheckEnable(adsPointId, isRandom);
}

bool AdsForCore::Show(int adsPointId, Callback callback, engine::GameObject* owner) {
    return AdsController::Instance().Show(adsPointId, std::move(callback), owner);
}

void AdsForCore::PlayInsertScreenAds(int adsPointId) {
    if (AdsManager* m = AdsManager::GetInstance()) m->PlayInsertScreenAds(adsPointId);
}

void AdsForCore::ShowMRec(bool show) {
    if (ZelIronSourceManager* w = ZelIronSourceManager::Instance()) show ? w->ShowMRecAds() : w->HideMRecAds();
}

void AdsForCore::ShowBanner(bool show) {
    if (ZelIronSourceManager* w = ZelIronSourceManager::Instance()) show ? w->ShowMaxBanner() : w->HideMaxBanner();
}

bool AdsForCore::OpenAdsWindow(core::UIBase& window) {
    // The caller knows only the base type, so a window of another kind is left unopened and
    // reported with false.
    auto* ads = dynamic_cast<UIAds*>(&window);
    if (!ads) return false;
    ads->OpenAdsMain();
    return true;
}

engine::Event<core::Def::eAdsType, int>* AdsForCore::WatchAdsCompletedEvent() {
    // The event is a member of the manager, so the returned pointer is good only while that
    // manager lives; it is null when there is none.
    AdsManager* m = AdsManager::GetInstance();
    return m ? &m->eventOnWatchAdsCompleted : nullptr;
}

}  // namespace monetization

namespace monetization {

bool ShopForCore::OpenShopWindow(core::UIBase& window, int group, bool isForceScroll) {
    auto* shop = dynamic_cast<UIShopMallMain*>(&window);
    if (!shop) return false;
    shop->OpenMain(group, isForceScroll);
    return true;
}

}  // namespace monetization

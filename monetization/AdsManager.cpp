#include "monetization/AdsManager.h"

#include "core/boot/GameHooks.h"
#include "core/boot/MainController.h"
#include "core/config/Configures.h"
#include "world/Boosts.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Planet.h"

namespace monetization {

void AdsManager::Awake() {
    SingletonBehaviour::Awake();
    core::MainController::RegisterTick(core::MainController::eTickSlot::AdsManager, [this] { MainLoop(); });
    core::GameHooks::Ads().SelectAdsTimeStamps = [](std::vector<core::Def::sTimeStamp>& list, world::District* track) {
        SelectTimeStamps(list, track);
    };
}

void AdsManager::OnDestroy() {
    if (GetInstance() == this) {
        core::MainController::RegisterTick(core::MainController::eTickSlot::AdsManager, nullptr);
        core::GameHooks::Ads().SelectAdsTimeStamps = nullptr;
    }
    SingletonBehaviour::OnDestroy();
}

void AdsManager::MainLoop() {
    auto* map = world::MapManager::GetInstance();
    if (!map) return;
    for (const auto& [id, planet] : map->GetPlanetDic())
        for (const auto& [tid, track] : planet->GetTrackDic()) track->AdsLoop();
}

void AdsManager::SelectTimeStamps(std::vector<core::Def::sTimeStamp>& list, world::District* track) {
    if (!track || !track->IsAdsEndTimeValid()) return;
    core::Def::sTimeStamp stamp;
    stamp.type = core::Def::ePromoteType::ads;
    stamp.id = 0;
    stamp.dt = track->GetAdsEndTime();
    core::MainController::InsertSortTimeStampToList(list, stamp);
}

float AdsManager::GetAdsPromote() {
    const core::AdsCfg* row = core::Configures::ads.Find(ADS_PROMOTE_CFG_ID);
    if (!row) return 1.0f;
    return ((float)row->effect + 1.0f) *
           (1.0f + world::Boosts::Science(2, world::SkillPointType::AdsEffectCoinAdd, 0));
}

int AdsManager::GetAdsEffectTime() {
    const core::AdsCfg* row = core::Configures::ads.Find(ADS_PROMOTE_CFG_ID);
    if (!row) return 0;
    return (int)((1.0f + world::Boosts::Science(2, world::SkillPointType::AdsEffectDurationAdd, 0)) * (float)row->effectTime);
}

int AdsManager::GetAdsTimeMax() {
    const core::AdsCfg* row = core::Configures::ads.Find(ADS_PROMOTE_CFG_ID);
    if (!row) return 0;
    return (int)((1.0f + world::Boosts::Science(2, world::SkillPointType::AdsEffectQuantityAdd, 0)) * (float)row->maxTime);
}

}  // namespace monetization

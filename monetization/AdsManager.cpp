/*
 * Runs the periodic expiry of the tracks' boost windows and decides whether an interstitial plays
 * at a given point of the game. Waking puts MainLoop into a tick slot of the main controller, and
 * destruction empties that slot. The boost numbers are forwarded to world::Boosts, so no second
 * copy is kept here. An interstitial request passes the controller's own check, then a test chosen
 * by its point, and only then reaches Show.
 */
#include "monetization/AdsManager.h"

#include "core/boot/MainController.h"
#include "core/config/Configures.h"
#include "core/services/OrbelMath.h"
#include "core/services/SystemTime.h"
#include "engine/Log.h"
#include "monetization/AdsController.h"
#include "world/Boosts.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Planet.h"

namespace monetization {

void AdsManager::Awake() {
    SingletonBehaviour::Awake();
    core::MainController::RegisterTick(core::MainController::eTickSlot::AdsManager, [this] { MainLoop(); });
}

void AdsManager::OnDestroy() {
    // The registered lambda holds a plain this, so the slot must not keep it once the current
    // instance is gone.
    if (GetInstance() == this) {
        core::MainController::RegisterTick(core::MainController::eTickSlot::AdsManager, nullptr);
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
    world::Boosts::SelectAdsTimeStamps(list, track);
}

float AdsManager::GetAdsPromote() { return world::Boosts::AdsPromote(); }

int AdsManager::GetAdsEffectTime() { return world::Boosts::AdsEffectTime(); }

int AdsManager::GetAdsTimeMax() { return world::Boosts::AdsTimeMax(); }

void AdsManager::PlayInsertScreenAds(int eId) {
    // The point's own test first: its rate roll and statistics run on every call.
    if (!AdsController::Instance().CheckEnable(eId, true)) return;
    // An id that matches none of the three points leaves this false, so nothing is shown although
    // the check above has already run.
    bool play = false;
    if (eId == POINT_SETTINGS) play = true;
    else if (eId == POINT_NEW_LEVEL) play = CheckIfPlayInsertScreen_UnockNewLevel();
    else if (eId == POINT_CLOSE_VUVARIRU) play = CheckIfPlayInsertScreen_CloseVuvarIru();
    if (!play) return;
    AdsController::Instance().Show(eId, [](AdsController::AdsState) {});
}

namespace {
int CurrentTrackLevel() {
    // With no map or no current district the level counts as 0, which fails any positive unlock
    // level.
    auto* map = world::MapManager::GetInstance();
    world::District* track = map ? map->GetCurDistrict() : nullptr;
    return track ? track->GetLevel() : 0;
}
}  // namespace

bool AdsManager::CheckIfPlayInsertScreen_CloseVuvarIru() {
    const auto& sys = core::Configures::sys;
    if (CurrentTrackLevel() < sys.interstitialCommon_unlockTriggerLevel) return false;
    if (sys.interstitialCommon_closeFactoryTriggerRate.empty()) {
        engine::Log::Error("closeFactoryTriggerRate is empty: the interstitial of closing the vehicle shop is off");
        return false;
    }
    float x = core::OrbelMath::GetRandomValue(0.0f, 1.0f);
    // Only the first rate is read, as a percentage: 30 gives 0.30, so a draw of 0.25 plays and
    // 0.31 does not.
    return x <= (float)sys.interstitialCommon_closeFactoryTriggerRate.front() / 100.0f;
}

bool AdsManager::CheckIfPlayInsertScreen_UnockNewLevel() {
    const auto& sys = core::Configures::sys;
    if (CurrentTrackLevel() < sys.interstitialCommon_unlockTriggerLevel) return false;
    int64_t now = core::SystemTime::GetInstance()->GetTimestamp();
    // With an interval of 60, a request accepted at 1000 blocks the ones up to 1059, and 1060
    // passes. With no stored time the first request passes.
    if (m_dtLastUnockNewLevelTime && now - *m_dtLastUnockNewLevelTime < sys.interstitialCommon_unlockTriggerInterval)
        return false;
    // Stored on acceptance, before Show is called, so the interval runs even when no ad opens
    // afterwards.
    m_dtLastUnockNewLevelTime = now;
    return true;
}

}  // namespace monetization

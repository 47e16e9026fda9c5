#include "monetization/AdsController.h"

#include "core/config/Configures.h"
#include "core/services/GameTimer.h"
#include "engine/Log.h"

namespace monetization {

namespace {
constexpr float kADS_INTERSTITIAL_INTERVAL = 8.0f;
constexpr int kForever = 2147483647;
constexpr float kDesktopRewardSeconds = 1.25f;
constexpr int kStyleVideo = 1;
}  // namespace

void AdsController::Init() {
    auto* timer = core::GameTimer::GetInstance();
    // Preload check and ad-point statistics; the desktop stand-in always has
    // an ad ready, so both only keep the schedule. The scheduler outlives the
    // scene, so a reload does not schedule them twice.
    if (m_nPreloadTimer) return;
    m_nPreloadTimer = timer->Schedule([](float) {}, kADS_INTERSTITIAL_INTERVAL, 1.0f, kForever);
    m_nStatsTimer = timer->Schedule([](float) {}, 1.0f, 1.0f, kForever);
}

bool AdsController::CheckEnable(int cfgId, bool) {
    return core::Configures::adsPoint.Find(cfgId) != nullptr;
}

int AdsController::GetShowCountThisRun(int cfgId) const {
    auto it = m_dicShownThisRun.find(cfgId);
    return it == m_dicShownThisRun.end() ? 0 : it->second;
}

bool AdsController::Show(int cfgId, Callback callback) {
    const core::AdsPointCfg* row = core::Configures::adsPoint.Find(cfgId);
    if (!row) {
        engine::Log::Error("AdsController.Show: no ad point " + std::to_string(cfgId));
        return false;
    }
    int style = (int)row->style;
    if (style == kStyleVideo) {
        if (m_fnShowSpinner) m_fnShowSpinner(true);
        core::GameTimer::GetInstance()->ScheduleOnce(
            [this, cfgId, style, callback](float) {
                if (m_fnShowSpinner) m_fnShowSpinner(false);
                ++m_dicShownThisRun[cfgId];
                if (callback) callback(AdsState::Rewarded);
                AdsEvent.Invoke(style, AdsState::Rewarded);
                if (callback) callback(AdsState::Close);
                AdsEvent.Invoke(style, AdsState::Close);
            },
            kDesktopRewardSeconds);
        return true;
    }
    ++m_dicShownThisRun[cfgId];
    if (callback) callback(AdsState::Open);
    AdsEvent.Invoke(style, AdsState::Open);
    if (callback) callback(AdsState::Close);
    AdsEvent.Invoke(style, AdsState::Close);
    return true;
}

}  // namespace monetization

/*
 * Holds the offer of offline gain for the current track, from the moment it is shown until it is
 * collected or hidden. TriggerEventOfflineGain stores the amount and opens the window; the player
 * then takes it plainly, for cash or for watching an ad. These ways end in DoCollect after a short
 * delay, each with its own multiplier. The request flags tie a cash event or ad reward to the
 * offer that asked for it, so the order in which they are set and cleared matters.
 */
#include "world/OfflineManager.h"

#include "core/boot/Controllers.h"
#include "core/config/Configures.h"
#include "core/services/AccountSystem.h"
#include "engine/Log.h"
#include "engine/Waits.h"
#include "core/seams/AdsSeam.h"
#include "world/Boosts.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Money.h"
#include "world/Planet.h"
#include "world/UIOfflineProfit.h"

namespace world {

namespace {
constexpr int kCollectOfflineAdsPoint = 101;
}

void OfflineManager::Awake() { SingletonBehaviour::Awake(); }

void OfflineManager::Start() {
    // Subscribed with this as owner, which lets OnDestroy remove the handlers by owner.
    if (auto* accounts = core::AccountSystem::GetInstance())
        m_nCashHandler = accounts->eventOnCashCosumed.Subscribe(
            [this](core::Def::eUseCashType type) { Handle_EventOnCashCosumed(type); }, this);
    if (auto* watched = core::Ads().WatchAdsCompletedEvent())
        m_nAdsHandler = watched->Subscribe(
            [this](core::Def::eAdsType type, int v) { Handle_EventOnWatchAdsCompleted(type, v); }, this);
}

void OfflineManager::OnDestroy() {
    if (auto* accounts = core::AccountSystem::GetInstance()) accounts->eventOnCashCosumed.UnsubscribeOwner(this);
    if (auto* watched = core::Ads().WatchAdsCompletedEvent()) watched->UnsubscribeOwner(this);
    // The waiting callback captures this, so it must not outlive the object.
    if (m_nCloseButtonWait) engine::Waits::Cancel(m_nCloseButtonWait);
    SingletonBehaviour::OnDestroy();
}

// The science bonus and the ad setting multiply each other: a bonus of 0.2 and a setting of 1 give
// 1.2 x 2 = 2.4. MapManager uses the same factor when a whole planet is collected.
float OfflineManager::GetAdsPromote() {
    return (1.0f + Boosts::Science(2, SkillPointType::IdleCoinAdd, 0)) *
           ((float)core::Configures::sys.offlineCommon_adsAdd + 1.0f);
}

float OfflineManager::GetCashPromote() {
    return (1.0f + Boosts::Science(2, SkillPointType::IdleCoinAdd, 0)) *
           ((float)core::Configures::sys.offlineCommon_cashAdd + 1.0f);
}

void OfflineManager::TriggerEventOfflineGain(double dCoinToCollect, double dTimeElapse, float fDelayTime) {
    // DoCollect later takes its amount from this field. HideOffer does not touch it, so the new
    // amount survives the closing of an older offer below.
    m_dOfflineGain = dCoinToCollect;
    eventOnOfflineGain.Invoke(dCoinToCollect, dTimeElapse);
    m_dTimeElapse = dTimeElapse;
    // A new offer replaces one still open.
    if (m_bShowing) HideOffer(false);
    // Resets the state for the new offer before the window is told about it.
    OpenOfflineProfitMain(fDelayTime);
    if (UIOfflineProfit* window = UIOfflineProfit::Find())
        window->Handle_EventOnOffline(dCoinToCollect, dTimeElapse, fDelayTime);
    else
        engine::Log::Error("uiOfflineProfit null");
    eventOnShowOfflineProfit.Invoke(dCoinToCollect, dTimeElapse, fDelayTime);
}

// Clears both request flags, so a request left from an earlier offer cannot pay this one. The
// close button appears after fDelayTime, or at once when there is no game object to carry the
// wait.
void OfflineManager::OpenOfflineProfitMain(float fDelayTime) {
    m_bShowing = true;
    m_bCashCollectRequested = false;
    m_bAdsCollectRequested = false;
    m_bCloseButtonVisible = false;
    // A wait left from the last offer would show the close button of this one too early.
    if (m_nCloseButtonWait) engine::Waits::Cancel(m_nCloseButtonWait);
    m_nCloseButtonWait = 0;
    if (gameObject())
        m_nCloseButtonWait = engine::Waits::After(gameObject(), fDelayTime, [this] {
            // The wait has run, so its handle is cleared and nobody tries to cancel it later.
            m_nCloseButtonWait = 0;
            m_bCloseButtonVisible = true;
        });
    else
        m_bCloseButtonVisible = true;
}

void OfflineManager::CloseOfflineProfitMain() { HideOffer(true); }

void OfflineManager::HideOffer(bool bPlayCoinEffect) {
    // A second call finds the flag already down and returns, so one offer raises one close event.
    if (!m_bShowing) return;
    m_bShowing = false;
    m_bCloseButtonVisible = false;
    if (m_nCloseButtonWait) engine::Waits::Cancel(m_nCloseButtonWait);
    m_nCloseButtonWait = 0;
    if (UIOfflineProfit* window = UIOfflineProfit::Find()) window->CloseOfflineProfitMain(bPlayCoinEffect);
    eventOnCloseOfflineProfit.Invoke();
}

bool OfflineManager::IsOfferShowing() const {
    if (!m_bShowing) return false;
    // Closing every pop window hides the offer without collecting it.
    UIOfflineProfit* window = UIOfflineProfit::Find();
    // With no window the flag alone decides; with one, it must also be visible.
    return !window || window->IsVisible();
}

void OfflineManager::OnClickButton_Close() {
    if (!m_bShowing) return;
    // The coins follow after the delay, when the offer is already hidden. That works because
    // hiding leaves m_dOfflineGain in place.
    DoCollect_Common();
    CloseOfflineProfitMain();
}

void OfflineManager::OnClickButton_CollectByCash() {
    if (!m_bShowing || m_bCashCollectRequested) return;
    int cost = core::Configures::sys.offlineCommon_cashCost;
    auto* accounts = core::AccountSystem::GetInstance();
    int cash = accounts ? core::AccountSystem::CashFromDouble(accounts->GetGreenCash()) : 0;
    if (!accounts || cash < cost) {
        Money::ShowMsg(10033, core::Configures::GetInfo(10033));
        return;
    }
    // Set before the cash is spent, because the cash event handler pays only while this flag is up
    // and the event may come during the call.
    m_bCashCollectRequested = true;
    accounts->CosumeCash(core::Def::eUseCashType::collect_cur_track_offline, cost);
    if (cost <= 0 && m_bCashCollectRequested) {
        // Nothing to spend, so no cash event comes: collect at once.
        m_bCashCollectRequested = false;
        DoCollect_UseCash();
    }
    CloseOfflineProfitMain();
}

void OfflineManager::OnClickButton_CollectByWatchAds() {
    if (!m_bShowing || m_bAdsCollectRequested) return;
    m_bAdsCollectRequested = true;
    bool started = core::Ads().Show(kCollectOfflineAdsPoint, [this](core::AdState s) {
        if (s != core::AdState::Rewarded) {
            // A failed or closed ad drops the request so the player can try again; other states
            // leave it waiting for the reward.
            if (s == core::AdState::Fail || s == core::AdState::Close)
                m_bAdsCollectRequested = false;
            return;
        }
        if (!m_bAdsCollectRequested || !m_bShowing) return;  // one reward per offer
        m_bAdsCollectRequested = false;
        DoCollect_WatchAds();
        CloseOfflineProfitMain();
    }, gameObject());
    if (!started) m_bAdsCollectRequested = false;
}

void OfflineManager::Handle_EventOnCashCosumed(core::Def::eUseCashType type) {
    // Cash spent for other purposes raises the same event and must not pay this offer.
    if (type != core::Def::eUseCashType::collect_cur_track_offline) return;
    // Only the cash this offer asked for pays it.
    if (!m_bCashCollectRequested) return;
    m_bCashCollectRequested = false;
    DoCollect_UseCash();
}

void OfflineManager::Handle_EventOnWatchAdsCompleted(core::Def::eAdsType type, int) {
    if (type == core::Def::eAdsType::collect_cur_track_offline) DoCollect_WatchAds();
}

namespace {
void Delayed(engine::GameObject* owner, std::function<void()> fn) {
    // A sequence needs an object to run on; without one the payment is made at once.
    if (!owner) {
        fn();
        return;
    }
    engine::TimedSequence::Create(owner)->Interval(OfflineManager::COLLECT_DELAY)->Callback(std::move(fn))->Play();
}
}  // namespace

void OfflineManager::DoCollect_Common() {
    Delayed(gameObject(), [this] { DoCollect(1.0f); });
}

void OfflineManager::DoCollect_UseCash() {
    // The multiplier is worked out when the delay ends, not when the button is pressed.
    Delayed(gameObject(), [this] { DoCollect(GetCashPromote()); });
}

void OfflineManager::DoCollect_WatchAds() {
    Delayed(gameObject(), [this] { DoCollect(GetAdsPromote()); });
}

// Takes the offered gain from the track that is current when the delay ends and pays it to the
// current planet. The multiplier raises the payment, not what is taken off the offer: 1000
// collected at a multiplier of 2 pays 2000 and lowers the offer by 1000.
double OfflineManager::DoCollect(float fMultiple) {
    auto* map = MapManager::GetInstance();
    District* track = map ? map->GetCurDistrict() : nullptr;
    Planet* planet = map ? map->GetCurPlanet() : nullptr;
    if (!track || !planet) {
        engine::Log::Error("DoCollect: no current track");
        return 0.0;
    }
    double amount = track->CollectProfoit(m_dOfflineGain);
    // What was taken is no longer on offer.
    m_dOfflineGain -= amount;
    if (m_dOfflineGain < 0) m_dOfflineGain = 0;
    double paid = amount * (double)fMultiple;
    if (paid > 0) Money::IncCoin(planet->GetId(), paid);
    return paid;
}

}  // namespace world

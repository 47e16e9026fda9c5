#pragma once
// The offline-profit offer of the current track: remembers the gain shown,
// opens the offline-profit window (window 101, and eventOnShowOfflineProfit)
// and collects plainly, for cash or after a rewarded ad. The offer state is
// kept here so the rules run (and are tested) without the window: the window
// mirrors it and forwards its buttons to the OnClickButton_ operations.
#include "core/Def.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace world {

class OfflineManager : public engine::SingletonBehaviour<OfflineManager> {
public:
    static constexpr float COLLECT_DELAY = 1.7f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Remembers the gain, raises eventOnOfflineGain and opens the offer.
    void TriggerEventOfflineGain(double dCoinToCollect, double dTimeElapse, float fDelayTime);

    void DoCollect_Common();
    void DoCollect_UseCash();
    void DoCollect_WatchAds();
    // Takes at most the shown gain from the current track's gain to collect
    // and pays it times fMultiple to the current planet; returns the coins paid.
    double DoCollect(float fMultiple);

    static float GetAdsPromote();
    static float GetCashPromote();

    void SetOfflineGain(double d) { m_dOfflineGain = d; }
    double GetOfflineGain() const { return m_dOfflineGain; }

    void Handle_EventOnCashCosumed(core::Def::eUseCashType type);
    void Handle_EventOnWatchAdsCompleted(core::Def::eAdsType type, int value);

    // The offer (what window 101 shows).
    // Open and (when the window exists) visible.
    bool IsOfferShowing() const;
    bool IsCloseButtonVisible() const { return m_bCloseButtonVisible; }
    double GetOfferTimeElapse() const { return m_dTimeElapse; }
    void OpenOfflineProfitMain(float fDelayTime);
    void CloseOfflineProfitMain();
    void OnClickButton_Close();
    void OnClickButton_CollectByCash();
    void OnClickButton_CollectByWatchAds();

    // Raised whenever the offer opens (nothing else listens).
    engine::Event<double, double> eventOnOfflineGain;
    // The window's entry: gain, seconds away, close-button delay.
    engine::Event<double, double, float> eventOnShowOfflineProfit;
    // The offer closed (the window hides and plays the coin effect).
    engine::Event<> eventOnCloseOfflineProfit;

private:
    // Closes the offer; replacing it by a new one hides the window quietly.
    void HideOffer(bool bPlayCoinEffect);

    double m_dOfflineGain = 0.0;
    double m_dTimeElapse = 0.0;
    bool m_bShowing = false;
    bool m_bCloseButtonVisible = false;
    bool m_bCashCollectRequested = false;
    bool m_bAdsCollectRequested = false;
    int m_nCashHandler = 0;
    int m_nAdsHandler = 0;
    int m_nCloseButtonWait = 0;
};

}  // namespace world

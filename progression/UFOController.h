#pragma once
// The rules of the UFO bonus, one instance for the whole process.
//
// Now and then an offer (a row of "config_ufo.json") is made and the UFO
// comes over the playfield; a tap opens the offer popup, where the player
// claims the reward with a rewarded ad (point 105) or cash, or declines it by
// closing the popup. A claimed reward is queued in the saved record and
// applied by the scene's UfoManager once the reveal effect has played.
//
// Every offer ends, claimed or not: a UFO nobody taps is asked to leave after
// its stay time, its flight out ends the offer as declined, and should the
// view never report the flight's end (no field, the UFO hidden by other
// means) the rules end the offer themselves a little later. The next offer
// comes the configured interval after the end of the last.
//
// The offer choice is a weighted draw over the rows the player may get: a
// uniform r in [0, sum of weights) walks the rows in table order and takes
// the first row whose weight is greater than what is left of r, so every row
// with a positive weight comes, in proportion to its weight; rows with no
// weight never come (unless no row has any weight: then the first).
#include <cstdint>
#include <vector>

#include "core/config/UFOCfg.h"
#include "core/model/UFOInfo.h"

namespace progression {

enum class StatsActionType : int { PV = 1, Click = 2, Close = 3, Success = 4, Fail = 5 };

class UFOController {
public:
    // An ad claim that never answers ends as declined after this long.
    static constexpr int64_t ADS_TIMEOUT_SECONDS = 600;
    // A waiting offer whose UFO was asked to leave but never reported its
    // flight out ends this long after its stay time.
    static constexpr int64_t LEAVE_GRACE_SECONDS = 30;

    UFOController() = default;
    // The process's controller, created on first use.
    static UFOController& Instance();

    // The rules step, once a second from the game tick.
    void Check();
    // Chooses the next offer and makes it (state Waitting).
    void CreateUFOReward();
    // Opens the waiting offer (popup, UFO hidden); nothing in another state.
    void ClickUFO();
    // Claims the offer: without an ad at once, else through a rewarded ad.
    void ClickFinishedWithAds(bool needAds);
    // Claims the offer for the configured cash.
    void ClickFinishedWithCash();
    // Ends the offer without a reward.
    void CancelUFOReward() { OnUFOFinished(false); }
    // Ends the offer; on success queues its reward for the current track.
    void OnUFOFinished(bool isSuccess);
    // A guide that stops the UFO and points at it holds the waiting offer:
    // while held, its stay time does not run out and the UFO is never sent
    // away; when the hold ends, the held time does not count against the
    // stay. Calling it every frame with the same answer does nothing more.
    void HoldOffer(bool hold);
    bool IsOfferHeld() const;

    // Statistics hook: looks the offer's row up and records nothing.
    static void AddEvent(int cfgId, StatsActionType actionType);

    // The offer a new player gets as offer number `count` (the first rows
    // of "firstType"), else the weighted pick with the draw r in [0, sum).
    static const core::UFOCfg* ChooseOffer(int count, int level, double cps, int r);
    // The rows of the weighted pick at a track level and income.
    static std::vector<const core::UFOCfg*> Candidates(int level, double cps);
    // A coin offer that would pay nothing on a track earning cps: below
    // 1e-5 a second, or instant coins worth less than one coin.
    static bool PaysNoCoins(const core::UFOCfg& row, double cps);
    static int SumOfWeights(const std::vector<const core::UFOCfg*>& rows);
    // The weighted walk: the first row whose weight is above what is left of r.
    static const core::UFOCfg* PickWeighted(const std::vector<const core::UFOCfg*>& rows, int r);

    int64_t GetAdsStartTimestamp() const { return m_nAdsStartTimestamp; }
    // A fresh process's state (tests).
    void Reset() { *this = UFOController{}; }

private:
    static core::UFOInfo* Record();

    int64_t m_nAdsStartTimestamp = 0;
    // Tells the answer of an ad claim from one of an earlier claim.
    int m_nClaimSerial = 0;
    // When the current hold began (0: not held by HoldOffer).
    int64_t m_nHoldStartTimestamp = 0;
};

}  // namespace progression

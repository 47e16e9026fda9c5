/*
 * Handles the hint, undo and replay buttons by passing them to PlayingManager, and owns the hint
 * count. Each change of that count goes through AddHint, which limits it, stores it in the
 * preferences and redraws the label, so the three stay in step.
 */
#include "puzzle/BoosterManager.h"

#include <algorithm>

#include "core/services/PrefsValue.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/UI.h"
#include "monetization/ZelIronSourceManager.h"
#include "puzzle/PlayingManager.h"
#include "puzzle/PuzzleUI.h"

namespace puzzle {

namespace {
// Without an ad manager the age is 0, below the one-hour limit, so neither the "AD" label nor a
// rewarded video is offered.
double InstallAge() {
    auto* ads = monetization::ZelIronSourceManager::Instance();
    return ads ? ads->GetInstallTimeSeconds() : 0.0;
}
}  // namespace

void BoosterManager::Awake() {
    SingletonBehaviour::Awake();
    countAds = 0;
    hintNumber = core::prefs::ReadInt(HINT_KEY, testMode ? kTestModeHints : kDefaultHints, 0, kMaxHints);
    // Adding nothing still stores the count just read and draws the label for the first time.
    AddHint(0);
}

void BoosterManager::AddHint(int n) {
    // The sum is made in long long so that a large n cannot overflow before the limits apply: 9998
    // + 2 gives 9999, and 0 - 1 gives 0.
    hintNumber = (int)std::clamp((long long)hintNumber + n, 0LL, (long long)kMaxHints);
    engine::Preferences::SetInt(HINT_KEY, hintNumber);
    if (engine::Text* t = hintText.Get()) t->SetText(HintLabel());
}

std::string BoosterManager::HintLabel() const {
    if (hintNumber == 0 && InstallAge() >= kAdInstallAgeSeconds) return ui::Tr(14013, "AD");
    return std::to_string(hintNumber);
}

void BoosterManager::OnEventHint() {
    PlayingManager* board = PlayingManager::GetInstance();
    if (!board || board->Rules().IsWin()) return;
    if (hintNumber >= 1) {
        AddHint(-1);
    } else if (auto* ads = monetization::ZelIronSourceManager::Instance();
               ads && ads->IsRewardedVideoReady() && InstallAge() >= kAdInstallAgeSeconds) {
        engine::ObjectRef<BoosterManager> self(this);
        // The reward is dropped when the puzzle scene is gone by the time it comes.
        ads->ShowRewardedCallback(
            [self] {
                engine::Log::Info("Closed rewarded from: Mediation -> Completed True");
                if (BoosterManager* b = self.Get()) b->AddHint(kHintsPerAd);
            },
            gameObject());
    }
    board->HintGame();
}

void BoosterManager::OnEventUndo() {
    if (PlayingManager* board = PlayingManager::GetInstance()) board->UndoGame();
    if (countAds >= maxWatchAds)
        if (auto* ads = monetization::ZelIronSourceManager::Instance()) ads->ShowInterstitialAd(0, 0, 0, 0);
}

void BoosterManager::OnEventReplay() {
    PlayingManager* board = PlayingManager::GetInstance();
    // A board already won is not replayed, and no advertisement is asked for either.
    if (!board || board->Rules().IsWin()) return;
    if (auto* ads = monetization::ZelIronSourceManager::Instance()) ads->ShowInterstitialAd(0, 0, 0, 0);
    board->ReplayGame(true);
}

}  // namespace puzzle

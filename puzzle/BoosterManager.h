#pragma once
// The booster buttons of the board: hints (owned count, two more for a
// rewarded advertisement), undo and replay with their advertisement cadence.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

namespace puzzle {

class BoosterManager : public engine::SingletonBehaviour<BoosterManager> {
public:
    static constexpr const char* HINT_KEY = "Hint";
    static constexpr int kDefaultHints = 2;
    static constexpr int kTestModeHints = 300;
    // Most hints kept: far beyond what watching ads for two hints each can
    // gather in play, and it keeps every sum a plain int.
    static constexpr int kMaxHints = 9999;
    static constexpr int kHintsPerAd = 2;
    // Hints are sold for an advertisement only to installs at least this old.
    static constexpr double kAdInstallAgeSeconds = 3600;
    static BoosterManager* instance() { return GetInstance(); }

    engine::ObjectRef<engine::Text> hintText;
    bool testMode = false;
    int maxWatchAds = 5;
    int countAds = 0;
    int hintNumber = 0;

    void Awake() override;
    void OnEventHint();
    void OnEventUndo();
    void OnEventReplay();
    void AddHint(int n);
    // "AD" when no hint is left and an advertisement may sell more, else the count.
    std::string HintLabel() const;
};

}  // namespace puzzle

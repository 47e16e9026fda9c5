#pragma once
// The puzzle's popups: settings (music and sound), the win popup with its
// stars, the locked-pack popup, the pause popup and the consent popup.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Screens.h"

namespace engine {
class Text;
}

namespace puzzle {

inline constexpr const char* kPopupSettings = "settings";
inline constexpr const char* kPopupWin = "win";
inline constexpr const char* kPopupLock = "lock";
inline constexpr const char* kPopupPause = "pause";
inline constexpr const char* kPopupGDPR = "gdpr";

// Popups over the board show the medium-rectangle advertisement while open.
class MRecPopup : public engine::UIPopup {
public:
    void OnShowing(const engine::Json& data) override;
    void OnDisable() override;

private:
    bool m_bMRecShown = false;
};

class PopupSettings : public MRecPopup {};

class PopupWin : public MRecPopup {
public:
    static constexpr float kStarInterval = 0.35f;
    static constexpr float kStarSoundStep = 0.25f;
    engine::ObjectRef<engine::Text> moveText, bestMoveText;
    std::vector<engine::ObjectRef<engine::GameObject>> stars;
    // The stars of the last showing and when each appeared (seconds of game time).
    int shownStars = 0;
    std::vector<double> starShownAt, starSoundAt;

    void OnShowing(const engine::Json& data) override;
    void OnHiding() override;
    void OnEventNext();
    void OnEventLevels();
};

class PopupLock : public engine::UIPopup {
public:
    static PopupLock* GetInstance() { return s_pInstance; }
    engine::ObjectRef<engine::Text> starHaveText;
    void ShowStarHaveText(const std::string& text);
    void Awake() override { s_pInstance = this; }
    void OnDestroy() override {
        if (s_pInstance == this) s_pInstance = nullptr;
    }

private:
    static inline PopupLock* s_pInstance = nullptr;
};

class PopupPause : public MRecPopup {
public:
    void OnShowing(const engine::Json& data) override;
    void OnHiding() override;
};

// The consent popup of the screen facility: registers itself; no flow of
// the puzzle shows it.
class PopupGDPR : public engine::UIPopup {
public:
    static PopupGDPR* GetInstance() { return s_pInstance; }
    void Awake() override { s_pInstance = this; }
    void OnDestroy() override {
        if (s_pInstance == this) s_pInstance = nullptr;
    }

private:
    static inline PopupGDPR* s_pInstance = nullptr;
};

}  // namespace puzzle

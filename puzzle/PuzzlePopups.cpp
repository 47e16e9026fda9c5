/*
 * Runs the puzzle's popups: the advertisement under some of them, the timed stars of the win
 * popup, and the board's pause. MRecPopup handles the advertisement in OnShowing and OnDisable;
 * popups that override OnShowing call it first.
 */
#include "puzzle/PuzzlePopups.h"

#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/UI.h"
#include "engine/Waits.h"
#include "monetization/ZelIronSourceManager.h"
#include "puzzle/GameManager.h"
#include "puzzle/PuzzleUI.h"
#include "puzzle/PlayingManager.h"
#include "puzzle/PuzzleScreens.h"
#include "puzzle/SoundManager.h"

namespace puzzle {

void MRecPopup::OnShowing(const engine::Json&) {
    if (auto* ads = monetization::ZelIronSourceManager::Instance()) {
        ads->ShowMRecAds();
        m_bMRecShown = true;
    }
}

// The flag pairs one hide with one show, so disabling a popup that never showed the advertisement
// doesn't hide it.
void MRecPopup::OnDisable() {
    if (!m_bMRecShown) return;
    m_bMRecShown = false;
    if (auto* ads = monetization::ZelIronSourceManager::Instance()) ads->HideMRecAds();
}

// ---- win -----------------------------------------------------------------------------------

void PopupWin::OnShowing(const engine::Json& data) {
    MRecPopup::OnShowing(data);
    // The data is an array of stars, moves and best moves; a missing or non-integer entry reads as
    // 0.
    auto at = [&](size_t i) { return data.is_array() && i < data.size() && data[i].is_number_integer() ? data[i].get<int>() : 0; };
    // Capped so that the index used in the delayed steps stays inside the star list.
    const int s = std::min(at(0), (int)stars.size());
    shownStars = s;
    starShownAt.clear();
    starSoundAt.clear();
    engine::GameObject* go = gameObject();
    // Steps left from an earlier showing would otherwise add stars to this one.
    engine::Waits::CancelAll(go);
    for (auto& ref : stars)
        if (engine::GameObject* star = ref.Get()) {
            // A running tween would overwrite the zero scale set below, from which the star grows.
            engine::Tween::KillTarget(star);
            star->SetActive(false);
            star->GetTransform().SetLocalScale({0, 0, 1});
        }
    for (int i = 0; i < s; ++i) {
        engine::ObjectRef<PopupWin> self(this);
        // Three stars appear after 0.35, 0.70 and 1.05 seconds.
        const float shownAfter = (i + 1) * kStarInterval;
        engine::Waits::After(go, shownAfter, [self, i] {
            PopupWin* p = self.Get();
            if (!p) return;
            if (engine::GameObject* star = p->stars[i].Get()) {
                star->SetActive(true);
                engine::Tween::Scale(star, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack);
            }
            p->starShownAt.push_back(engine::Time::GameTime());
        });
        // The sound lags further with each star: 0.60, 1.20 and 1.80 seconds after the showing.
        engine::Waits::After(go, shownAfter + (i + 1) * kStarSoundStep, [self] {
            PopupWin* p = self.Get();
            if (!p) return;
            if (SoundManager* snd = SoundManager::GetInstance()) snd->StarCompletedSound();
            p->starSoundAt.push_back(engine::Time::GameTime());
        });
    }
    if (engine::Text* t = moveText.Get()) t->SetText(ui::Tr(14016, "move:{0}", {std::to_string(at(1))}));
    if (engine::Text* t = bestMoveText.Get()) t->SetText(ui::Tr(14017, "best:{0}", {std::to_string(at(2))}));
}

// Closing early drops the stars and sounds still to come.
void PopupWin::OnHiding() { engine::Waits::CancelAll(gameObject()); }

void PopupWin::OnEventNext() {
    Hide();
    if (GameManager* gm = GameManager::GetInstance()) gm->NextLevel();
}

void PopupWin::OnEventLevels() {
    Hide();
    if (auto* s = engine::ScreenManager::GetInstance()) s->Back();
}

// ---- lock, pause ------------------------------------------------------------------------

void PopupLock::ShowStarHaveText(const std::string& text) {
    if (engine::Text* t = starHaveText.Get()) t->SetText(text);
}

void PopupPause::OnShowing(const engine::Json& data) {
    MRecPopup::OnShowing(data);
    if (PlayingManager* pm = PlayingManager::GetInstance()) pm->OnEventPause(true);
}

// Lifts the pause however the popup is closed, so its buttons need not do it.
void PopupPause::OnHiding() {
    if (PlayingManager* pm = PlayingManager::GetInstance()) pm->OnEventPause(false);
}

}  // namespace puzzle

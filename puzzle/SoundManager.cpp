/*
 * Keeps the puzzle's two mute switches and plays its music and clips. Start loads both flags from
 * the preferences before anything sounds, and each switch flips its flag, stores it at once and
 * updates the icons. Music is muted through its volume, effects by not starting them.
 */
#include "puzzle/SoundManager.h"

#include "engine/Audio.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/UI.h"

namespace puzzle {

void SoundManager::Start() {
    muteMusic = engine::Preferences::GetInt(MUSIC_KEY, 0) == 1;
    muteSound = engine::Preferences::GetInt(SOUND_KEY, 0) == 1;
    // The volume is set before the music starts, so a muted game makes no sound at the start; the
    // track runs on at volume 0.
    engine::Audio::SetMusicVolume(MusicVolume());
    engine::Audio::PlayMusic(bgm, true);
    RefreshSwitches();
}

void SoundManager::OnDestroy() {
    // The idle game starts its own music; the puzzle's volume does not carry over.
    engine::Audio::StopMusic();
    SingletonBehaviour::OnDestroy();
}

void SoundManager::OnEventMusic() {
    muteMusic = !muteMusic;
    engine::Preferences::SetInt(MUSIC_KEY, muteMusic ? 1 : 0);
    engine::Audio::SetMusicVolume(MusicVolume());
    RefreshSwitches();
}

void SoundManager::OnEventSound() {
    muteSound = !muteSound;
    engine::Preferences::SetInt(SOUND_KEY, muteSound ? 1 : 0);
    RefreshSwitches();
}

void SoundManager::Play(const std::string& clip) {
    // Checked only when a clip starts, so muting does not cut off one already playing.
    if (muteSound) return;
    engine::Audio::PlayEffect(clip, kSoundVolume);
}

void SoundManager::RefreshSwitches() {
    for (auto& ref : buttonMusic)
        if (engine::Image* img = ref.Get()) img->SetSprite(engine::Resources::LoadSprite(muteMusic ? musicOff : musicOn));
    for (auto& ref : buttonSound)
        if (engine::Image* img = ref.Get()) img->SetSprite(engine::Resources::LoadSprite(muteSound ? soundOff : soundOn));
}

void ButtonSound::Start() {
    if (auto* b = gameObject()->GetComponent<engine::Button>())
        b->eventOnClick.Subscribe(
            [] {
                // Looked up at each click; without a manager the click is silent.
                if (SoundManager* s = SoundManager::GetInstance()) s->OnEventButtonSound();
            },
            this);
}

}  // namespace puzzle

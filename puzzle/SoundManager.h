#pragma once
// The puzzle's own music and sound switches (preferences "Music" and
// "Sound": 1 = muted), its one-shot clips, and ButtonSound, which gives any
// button the click sound. Independent of the idle game's sound settings.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Image;
}

namespace puzzle {

class SoundManager : public engine::SingletonBehaviour<SoundManager> {
public:
    static constexpr const char* MUSIC_KEY = "Music";
    static constexpr const char* SOUND_KEY = "Sound";
    static constexpr float kMusicVolume = 0.5f;
    static constexpr float kSoundVolume = 1.0f;
    // Clips.
    std::string button = "puzzle_button", clipWinGame = "puzzle_win", clipBlockTouch = "puzzle_touch",
                clipBlockPlace = "puzzle_place", starComplete = "puzzle_star";
    // The music: the game's second theme, calmer than the main one.
    std::string bgm = "bgm_second";
    // Every music and every sound switch of the scene.
    std::vector<engine::ObjectRef<engine::Image>> buttonSound, buttonMusic;
    std::string musicOn = "Res/Puzzle/icon_music_on", musicOff = "Res/Puzzle/icon_music_off",
                soundOn = "Res/Puzzle/icon_sound_on", soundOff = "Res/Puzzle/icon_sound_off";
    bool muteSound = false, muteMusic = false;

    void Start() override;
    void OnDestroy() override;
    void OnEventMusic();
    void OnEventSound();
    void TouchBlock() { Play(clipBlockTouch); }
    void BlockPlace() { Play(clipBlockPlace); }
    void WinGameSound() { Play(clipWinGame); }
    void StarCompletedSound() { Play(starComplete); }
    void OnEventButtonSound() { Play(button); }
    float MusicVolume() const { return muteMusic ? 0.0f : kMusicVolume; }
    float SoundVolume() const { return muteSound ? 0.0f : kSoundVolume; }

private:
    void Play(const std::string& clip);
    void RefreshSwitches();
};

// Put on a button: its clicks play the button clip.
class ButtonSound : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace puzzle

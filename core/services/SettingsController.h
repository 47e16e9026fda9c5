#pragma once
// The player's settings: music, sound effects and language, kept in the
// engine's preferences. One instance lives in Controllers for the process.
#include <string>

#include "engine/Event.h"

namespace core {

class SettingsController {
public:
    static constexpr const char* MUSIC_KEY = "set_music";
    static constexpr const char* SOUND_KEY = "set_sound";
    static constexpr const char* LANGUAGE_KEY = "set_language";

    // Reads the preferences once; later calls do nothing. Without a stored
    // language the device language (or "en") is chosen and stored. Also lets
    // the text lookup follow the chosen language.
    void Init();
    // Forgets what was read, so the next use reads the preferences again (a
    // new data folder: the test harness, one per test in one process).
    void Reset() {
        _isInit = false;
        _isMusic = _isSound = true;
        _language.clear();
    }

    bool IsPlayMusic();
    bool IsPlaySound();
    const std::string& GetSettingLanguage();

    // Store and write only on a change; music also toggles the background
    // music at once through eventOnMusicChanged.
    void SetMusic(bool isOn);
    void SetSound(bool isOn);
    // Stores and writes any non-empty code, also the current one.
    void SetLanguage(const std::string& lang);

    // Raised by SetMusic on a change (the audio service starts or stops the music).
    engine::Event<bool> eventOnMusicChanged;

private:
    bool _isInit = false;
    bool _isMusic = true;
    bool _isSound = true;
    std::string _language;
};

}  // namespace core

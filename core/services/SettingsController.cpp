/*
 * Keeps three player settings in memory and writes them to the preferences as they change. Getters
 * and setters call Init themselves, so the first use of any of them loads the stored values and
 * callers need no set-up step.
 */
#include "core/services/SettingsController.h"

#include "core/boot/Controllers.h"
#include "core/config/Configures.h"
#include "engine/Preferences.h"

namespace core {

void SettingsController::Init() {
    if (_isInit) return;
    // Must be set before the work below: on a first run SetLanguage calls Init again, and without
    // the flag the two would recurse endlessly.
    _isInit = true;
    // Any stored number other than 1 reads as off; a missing key keeps the default, on.
    if (engine::Preferences::HasKey(MUSIC_KEY)) _isMusic = engine::Preferences::GetInt(MUSIC_KEY, 1) == 1;
    if (engine::Preferences::HasKey(SOUND_KEY)) _isSound = engine::Preferences::GetInt(SOUND_KEY, 1) == 1;
    if (engine::Preferences::HasKey(LANGUAGE_KEY))
        _language = engine::Preferences::GetString(LANGUAGE_KEY);
    else
        SetLanguage(Configures::GetInfoLanguage());
    // The texts follow the language of the process-wide settings.
    Configures::SetSettingLanguageProvider([] { return Controllers::settings().GetSettingLanguage(); });
}

bool SettingsController::IsPlayMusic() {
    Init();
    return _isMusic;
}

bool SettingsController::IsPlaySound() {
    Init();
    return _isSound;
}

const std::string& SettingsController::GetSettingLanguage() {
    Init();
    return _language;
}

void SettingsController::SetMusic(bool isOn) {
    Init();
    if (_isMusic == isOn) return;
    _isMusic = isOn;
    engine::Preferences::SetInt(MUSIC_KEY, isOn ? 1 : 0);
    eventOnMusicChanged.Invoke(isOn);
}

void SettingsController::SetSound(bool isOn) {
    Init();
    if (_isSound == isOn) return;
    _isSound = isOn;
    engine::Preferences::SetInt(SOUND_KEY, isOn ? 1 : 0);
}

void SettingsController::SetLanguage(const std::string& lang) {
    // An empty code leaves the current language in place.
    if (lang.empty()) return;
    Init();
    _language = lang;
    engine::Preferences::SetString(LANGUAGE_KEY, lang);
}

}  // namespace core

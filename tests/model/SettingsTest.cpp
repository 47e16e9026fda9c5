// Music, sound and language settings in the preferences.
#include "ModelFixture.h"
#include "core/config/Configures.h"
#include "core/services/SettingsController.h"

namespace model_test {
namespace {

TEST_F(ModelFixture, SettingsDefaultsAndLanguageChoice) {
    core::SettingsController s;
    EXPECT_TRUE(s.IsPlayMusic());
    EXPECT_TRUE(s.IsPlaySound());
    // No stored language: the device language (or "en") is chosen and stored.
    EXPECT_EQ(s.GetSettingLanguage(), core::Configures::GetInfoLanguage());
    EXPECT_EQ(engine::Preferences::GetString("set_language"), s.GetSettingLanguage());
    // An empty name counts as no choice: the device language is stored in place of "", so the key
    // still holds a usable language afterwards.
    s.SetLanguage("");
    EXPECT_EQ(engine::Preferences::GetString("set_language"), core::Configures::GetInfoLanguage());
    s.SetLanguage("ja");
    EXPECT_EQ(s.GetSettingLanguage(), "ja");
    EXPECT_EQ(engine::Preferences::GetString("set_language"), "ja");
}

TEST_F(ModelFixture, SettingsWriteOnlyOnChange) {
    core::SettingsController s;
    std::vector<bool> toggles;
    s.eventOnMusicChanged.Subscribe([&](bool on) { toggles.push_back(on); });
    // Music is on by default, so this call changes nothing: no key is written and no event is
    // raised. That is why three calls leave only {false, true} in toggles.
    s.SetMusic(true);
    EXPECT_FALSE(engine::Preferences::HasKey("set_music"));
    s.SetMusic(false);
    // The default of -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(engine::Preferences::GetInt("set_music", -1), 0);
    s.SetMusic(true);
    EXPECT_EQ(engine::Preferences::GetInt("set_music", -1), 1);
    EXPECT_EQ(toggles, (std::vector<bool>{false, true}));
    // Sound has its own key, and switching it off must leave music on.
    s.SetSound(false);
    EXPECT_EQ(engine::Preferences::GetInt("set_sound", -1), 0);
    EXPECT_TRUE(s.IsPlayMusic());
}

TEST_F(ModelFixture, SettingsReadStoredValues) {
    engine::Preferences::SetInt("set_music", 0);
    engine::Preferences::SetInt("set_sound", 2);  // anything but 1 is off
    engine::Preferences::SetString("set_language", "ko");
    // The controller is built after the keys are stored, because values changed after the first
    // read are not seen.
    core::SettingsController s;
    EXPECT_FALSE(s.IsPlayMusic());
    EXPECT_FALSE(s.IsPlaySound());
    EXPECT_EQ(s.GetSettingLanguage(), "ko");
    // Read once: later preference changes are not picked up.
    engine::Preferences::SetString("set_language", "en");
    EXPECT_EQ(s.GetSettingLanguage(), "ko");
}

}  // namespace
}  // namespace model_test

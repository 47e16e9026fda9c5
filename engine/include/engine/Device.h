#pragma once
// The device: screen size (the portrait design canvas, 1080 x 1920 pixels,
// whatever the window's size), platform, system language, never-sleep.
#include <string>

namespace engine {

enum class Platform { Desktop, Android, IOS };

class Screen {
public:
    static int Width() { return 1080; }
    static int Height() { return 1920; }
};

class Device {
public:
    static Platform GetPlatform() { return Platform::Desktop; }
    static bool IsAndroid() { return false; }
    static bool IsIOS() { return false; }
    // Engine-style language name from the locale: "English", "Japanese",
    // "Korean", "ChineseSimplified", "ChineseTraditional", "German", ...
    static std::string SystemLanguage();
    static void SetSystemLanguageOverride(const std::string& name);  // tests
    static void SetNeverSleep(bool on);
    static bool NeverSleep();
    static std::string DeviceId();  // stable per data folder
};

}  // namespace engine

#pragma once
// Key-value preferences (texts and integers by key) kept in "prefs.json" of the
// persistent data folder. Every setter writes the file at once (atomically).
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, const std::string& def = {});
    static void SetString(std::string_view key, const std::string& value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Re-read from the data folder (after it changed, e.g. in tests).
    static void Reload();
    static std::string FilePath();
};

}  // namespace engine

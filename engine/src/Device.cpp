/*
 * Reports the system language, keeps the stay-awake switch and hands out a lasting device id. The
 * language is an override if one is set, else it is derived from the locale variables of the
 * environment. The id is made once and then read back from Preferences.
 */
#include "engine/Device.h"

#include "engine/Random.h"

#include <cstdlib>
#include <random>

#include <SDL.h>

#include "engine/Preferences.h"

namespace engine {
namespace {
std::string g_strLanguageOverride;
bool g_bNeverSleep = false;

// Matches on the start of the lower-cased code, so "de_DE.UTF-8" gives German. Chinese comes first
// because its region or script, as in "zh_TW", decides between two names.
std::string FromCode(std::string code) {
    for (auto& c : code) c = (char)std::tolower((unsigned char)c);
    auto starts = [&](const char* p) { return code.rfind(p, 0) == 0; };
    if (starts("zh")) {
        if (code.find("tw") != std::string::npos || code.find("hk") != std::string::npos ||
            code.find("hant") != std::string::npos)
            return "ChineseTraditional";
        return "ChineseSimplified";
    }
    static const std::pair<const char*, const char*> table[] = {
        {"en", "English"}, {"ja", "Japanese"}, {"ko", "Korean"}, {"de", "German"}, {"fr", "French"},
        {"es", "Spanish"}, {"it", "Italian"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"nl", "Dutch"},
        {"sv", "Swedish"}, {"pl", "Polish"}, {"tr", "Turkish"}, {"th", "Thai"}, {"vi", "Vietnamese"},
        {"id", "Indonesian"}, {"ar", "Arabic"}};
    for (auto& [p, name] : table)
        if (starts(p)) return name;
    return "Unknown";
}
}  // namespace

std::string Device::SystemLanguage() {
    if (!g_strLanguageOverride.empty()) return g_strLanguageOverride;
    // The first usable variable wins, in the order POSIX gives them. "C" and "POSIX" name no
    // language, so the search moves on.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return FromCode(v);
    }
    return "English";
}

void Device::SetSystemLanguageOverride(const std::string& name) { g_strLanguageOverride = name; }

void Device::SetNeverSleep(bool on) {
    g_bNeverSleep = on;
    // The screen saver calls belong to SDL's video part; while that is down only the flag changes.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (on)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
}

bool Device::NeverSleep() { return g_bNeverSleep; }

std::string Device::DeviceId() {
    std::string id = Preferences::GetString("__device_id");
    if (!id.empty()) return id;
    // Each of the 32 digits uses the low four bits of one draw, 128 bits in total. Storing the
    // result is what makes later calls return the same id.
    std::mt19937_64 gen(Random::DeriveSeed("DeviceId"));
    static const char* hex = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) id.push_back(hex[gen() & 15]);
    Preferences::SetString("__device_id", id);
    return id;
}

}  // namespace engine

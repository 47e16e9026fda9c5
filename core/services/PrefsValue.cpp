/*
 * Reads an integer preference and stores the corrected value when it had to be clamped.
 */
#include "core/services/PrefsValue.h"

#include <string>

#include "engine/Log.h"
#include "engine/Preferences.h"

namespace core::prefs {

int ReadInt(std::string_view key, int def, int lo, int hi) {
    // `def` passes the same check, so a default outside the range is clamped and saved too.
    const int v = engine::Preferences::GetInt(key, def);
    if (v >= lo && v <= hi) return v;
    const int now = v < lo ? lo : hi;
    engine::Log::Warning("Preference out of range: " + std::string(key) + " = " + std::to_string(v) +
                         ", clamped to " + std::to_string(now));
    engine::Preferences::SetInt(key, now);
    return now;
}

}  // namespace core::prefs

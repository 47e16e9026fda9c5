#pragma once
// Counters kept in the preferences ("prefs.json" is plain text a player can
// edit). Each is read through its legal range: a value outside it is clamped,
// logged once with its key and written back clamped, so the next read is
// legal and logs nothing.
#include <string_view>

namespace core::prefs {

// The integer under `key` (`def` when absent or not an integer), clamped to
// [lo, hi].
int ReadInt(std::string_view key, int def, int lo, int hi);

}  // namespace core::prefs

// Fuzzes the preferences file: the input is "prefs.json"; it is read, asked
// for texts and integers, written back and read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCommon.h"
#include "engine/Files.h"
#include "engine/Preferences.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::Quiet();
    static const std::string folder = fuzzing::MakeFolder("prefs_fuzz");
    engine::Files::SetPersistentDataPath(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Files::WriteAllAtomic(engine::Preferences::FilePath(),
                                  std::string(reinterpret_cast<const char*>(data), size));
    engine::Preferences::Reload();
    engine::Preferences::GetInt("set_music", 1);
    engine::Preferences::GetString("set_language", "en");
    engine::Preferences::HasKey("dev_panel");
    engine::Preferences::SetInt("set_sound", 0);
    engine::Preferences::Reload();
    if (engine::Preferences::GetInt("set_sound", 1) != 0) __builtin_trap();  // what was written reads back
    return 0;
}

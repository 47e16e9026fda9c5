#pragma once
// Shared set-up of the fuzz targets: a private temporary folder and a quiet log.
#include <string>

#include <unistd.h>

#include "engine/Log.h"

namespace fuzzing {

// A new folder under /tmp, made once per process.
inline std::string MakeFolder(const char* name) {
    std::string pattern = std::string("/tmp/loopline_") + name + "_XXXXXX";
    const char* dir = ::mkdtemp(pattern.data());
    return dir ? std::string(dir) : std::string("/tmp");
}

inline void Quiet() { engine::Log::SetConsoleEnabled(false); }

}  // namespace fuzzing

#pragma once
// Shared set-up of the fuzz targets: a private temporary folder and a quiet log.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/model/GameDataController.h"
#include "engine/Log.h"

namespace fuzzing {

// A new folder under /tmp, made once per process and removed when it exits.
inline std::string MakeFolder(const char* name) {
    std::string pattern = std::string("/tmp/loopline_") + name + "_XXXXXX";
    const char* dir = ::mkdtemp(pattern.data());
    if (!dir) return std::string("/tmp");
    struct RemovedAtExit {
        std::string m_strPath;
        ~RemovedAtExit() {
            std::error_code ec;
            std::filesystem::remove_all(m_strPath, ec);
        }
    };
    static RemovedAtExit s_folder{dir};
    return s_folder.m_strPath;
}

inline void Quiet() { engine::Log::SetConsoleEnabled(false); }

// A load moves an unreadable save aside, as it does with a player's file; the
// next input starts without the files the last one left.
inline void RemoveKeptUnreadableSaves(const std::string& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().find(core::GameDataController::UNREADABLE_SUFFIX) != std::string::npos)
            std::filesystem::remove(it->path(), ec);
}

}  // namespace fuzzing

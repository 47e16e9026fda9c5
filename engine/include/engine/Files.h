#pragma once
// The persistent data folder (read, write, copy, delete) and the read-only
// asset folder. Whole-file writes are atomic: a temporary file in the same
// folder is written, flushed and renamed over the target.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    // Folders; set once at start-up (the app's --data-dir / --assets).
    static void SetPersistentDataPath(const std::string& path);
    static const std::string& PersistentDataPath();
    static void SetAssetPath(const std::string& path);
    static const std::string& AssetPath();
    // The per-user default data folder (SDL_GetPrefPath), without trailing slash.
    static std::string DefaultPersistentDataPath();

    // Join a folder and a relative path ("/vy.d0" and "vy.d0" both work).
    static std::string Join(std::string_view folder, std::string_view relative);

    // Absolute-path operations; failures return false / nullopt and never throw.
    static bool Exists(const std::string& path);
    static std::optional<std::string> ReadAll(const std::string& path);
    // A failure's cause (the step and the system's error text, e.g. "No space
    // left on device") is put in `error` when given.
    static bool WriteAllAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    // WriteAllAtomic that keeps the file it replaces as `previous`: once the
    // new bytes are on disk, `previous` is replaced in one rename by a hard
    // link to the file at `path` (a copy where links are not possible), then
    // the new file is renamed over `path`, so `path` exists at every moment.
    // The file is flushed before its rename and the folder after it. An
    // empty `previous` keeps nothing. A failure to keep the old file is
    // described in `previousError` and the write goes on; false only when the
    // new file could not be written (its cause in `error`).
    static bool WriteAllAtomicKeepingPrevious(const std::string& path, std::string_view bytes,
                                              const std::string& previous, std::string* previousError = nullptr,
                                              std::string* error = nullptr);
    static bool Copy(const std::string& from, const std::string& to);  // atomic replace
    static bool Delete(const std::string& path);
    static bool EnsureFolder(const std::string& path);
    static bool IsWritableFolder(const std::string& path);

    // Removes the temporary files that WriteAllAtomic leaves when a process is
    // killed mid-write (".<name>.tmp<pid>_<n>" in `folder`), except those of a
    // process still running. Nothing else is touched. Returns how many went.
    static int RemoveStaleTempFiles(const std::string& folder);
    // True when a file name has the temporary-file pattern above.
    static bool IsTempFileName(std::string_view name);

    // Data-folder relative helpers.
    static std::string DataFile(std::string_view relative) { return Join(PersistentDataPath(), relative); }
    static std::string AssetFile(std::string_view relative) { return Join(AssetPath(), relative); }
};

}  // namespace engine

#include "engine/Files.h"

#include <atomic>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <SDL.h>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
std::string g_strDataPath = ".";
std::string g_strAssetPath = "assets";
std::atomic<int> g_nTempCounter{0};  // temporary names stay unique across threads
}  // namespace

void Files::SetPersistentDataPath(const std::string& path) { g_strDataPath = path; }
const std::string& Files::PersistentDataPath() { return g_strDataPath; }
void Files::SetAssetPath(const std::string& path) { g_strAssetPath = path; }
const std::string& Files::AssetPath() { return g_strAssetPath; }

std::string Files::DefaultPersistentDataPath() {
    char* p = SDL_GetPrefPath("Loopline", "Loopline");
    if (!p) return ".";
    std::string s(p);
    SDL_free(p);
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    return s;
}

std::string Files::Join(std::string_view folder, std::string_view relative) {
    std::string out(folder);
    while (!relative.empty() && (relative.front() == '/' || relative.front() == '\\')) relative.remove_prefix(1);
    if (out.empty()) return std::string(relative);
    if (out.back() != '/') out.push_back('/');
    out.append(relative);
    return out;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> Files::ReadAll(const std::string& path) {
    // Straight into the string, sized from the file (no stream buffers).
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::string out;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) out.resize((size_t)st.st_size);
    size_t have = 0;
    char more[4096];
    for (;;) {
        // Into the sized string first; past its end (a file that grew, or of
        // unknown size) through a small buffer.
        const bool inside = have < out.size();
        ssize_t n = inside ? ::read(fd, out.data() + have, out.size() - have) : ::read(fd, more, sizeof more);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        if (!inside) {
            out.resize(have);
            out.append(more, (size_t)n);
        }
        have += (size_t)n;
    }
    ::close(fd);
    out.resize(have);
    return out;
}

namespace {
void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// A fresh temporary name beside `path` (".<name>.tmp<pid>_<n>").
std::string TemporaryNameBeside(const std::string& path) {
    fs::path target(path);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    return (folder / ("." + target.filename().string() + ".tmp" + std::to_string(getpid()) + "_" +
                      std::to_string(++g_nTempCounter)))
        .string();
}

// Writes `bytes` to a fresh temporary file beside `path`, flushed to disk;
// its path, or empty on failure (nothing left behind, the cause in `error`).
std::string WriteTemporaryBeside(const std::string& path, std::string_view bytes, std::string* error) {
    std::string tmp = TemporaryNameBeside(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, "cannot create " + tmp + ": " + std::strerror(errno));
        return {};
    }
    auto fail = [&](const char* what) {
        SetError(error, std::string(what) + " " + tmp + " failed: " + std::strerror(errno));
        ::close(fd);
        ::unlink(tmp.c_str());
        return std::string();
    };
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return fail("writing");
        }
        done += (size_t)n;
    }
    if (::fsync(fd) != 0) return fail("flushing");
    if (::close(fd) != 0) {
        SetError(error, "closing " + tmp + " failed: " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return {};
    }
    return tmp;
}

// Flushes a folder's entries (a rename in it) to disk. Best effort: some
// file systems refuse to sync a folder, and the rename itself has happened.
void SyncFolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Makes `previous` hold what `path` holds now, replacing it in one rename, so
// it is the old or the new backup at every moment. A hard link shares the
// bytes without copying them; where the file system has none, a copy.
bool KeepAsPrevious(const std::string& path, const std::string& previous, std::string* error) {
    const std::string tmp = TemporaryNameBeside(previous);
    if (::link(path.c_str(), tmp.c_str()) != 0) {
        auto data = Files::ReadAll(path);
        if (!data) {
            SetError(error, "reading " + path + " failed: " + std::strerror(errno));
            return false;
        }
        return Files::WriteAllAtomic(previous, *data, error);
    }
    if (::rename(tmp.c_str(), previous.c_str()) != 0) {
        SetError(error, "rename to " + previous + " failed: " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}
}  // namespace

bool Files::WriteAllAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    return WriteAllAtomicKeepingPrevious(path, bytes, {}, nullptr, error);
}

bool Files::WriteAllAtomicKeepingPrevious(const std::string& path, std::string_view bytes, const std::string& previous,
                                          std::string* previousError, std::string* error) {
    const std::string tmp = WriteTemporaryBeside(path, bytes, error);
    if (tmp.empty()) return false;
    // The new text is safely on disk before anything moves, and the file at
    // `path` never goes missing: the backup is made beside it (a link or a
    // copy), then one rename puts the new file in its place. A failed write
    // leaves both files as they were.
    std::string keepError;
    if (!previous.empty() && Exists(path) && !KeepAsPrevious(path, previous, &keepError) && previousError)
        *previousError = keepError;
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        SetError(error, "rename over " + path + " failed: " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool Files::Copy(const std::string& from, const std::string& to) {
    auto data = ReadAll(from);
    if (!data) return false;
    return WriteAllAtomic(to, *data);
}

bool Files::Delete(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec) && !ec;
}

bool Files::EnsureFolder(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

bool Files::IsTempFileName(std::string_view name) {
    // "." + target name + ".tmp" + pid + "_" + counter
    if (name.size() < 8 || name[0] != '.') return false;
    size_t tmp = name.rfind(".tmp");
    if (tmp == std::string_view::npos || tmp < 2) return false;
    std::string_view rest = name.substr(tmp + 4);
    size_t sep = rest.find('_');
    if (sep == std::string_view::npos || sep == 0 || sep + 1 >= rest.size()) return false;
    for (size_t i = 0; i < rest.size(); ++i)
        if (i != sep && (rest[i] < '0' || rest[i] > '9')) return false;
    return true;
}

int Files::RemoveStaleTempFiles(const std::string& folder) {
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsTempFileName(name) || !it->is_regular_file(ec)) continue;
        const std::string rest = name.substr(name.rfind(".tmp") + 4);
        const long pid = std::strtol(rest.c_str(), nullptr, 10);
        // Another live process (not this one) may be writing it right now.
        if (pid > 0 && pid != (long)getpid() && ::kill((pid_t)pid, 0) == 0) continue;
        std::error_code rm;
        if (fs::remove(it->path(), rm)) ++removed;
    }
    if (removed > 0) Log::Info("Removed " + std::to_string(removed) + " stale temporary file(s) in " + folder);
    return removed;
}

bool Files::IsWritableFolder(const std::string& path) {
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return false;
    return ::access(path.c_str(), W_OK) == 0;
}

}  // namespace engine

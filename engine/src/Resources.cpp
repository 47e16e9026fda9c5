#include "engine/Resources.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/Behaviour.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

struct ResState {
    std::map<std::string, SpritePtr> m_dicSprites;
    std::map<std::string, Resources::TemplateBuilder> m_dicTemplates;
    std::set<std::string> m_setLogged;
    std::set<std::string> m_setPlaceholders;  // paths served by a placeholder
    // The art pipeline's list of picture sizes, of the asset folder it was
    // read from (read at the first picture asked for from that folder).
    std::string m_strSizesFolder;
    bool m_bSizesRead = false;
    std::unordered_map<std::string, std::pair<int, int>> m_dicSizes;
};

ResState& S() {
    static ResState s;
    return s;
}

void LogOnce(const std::string& text) {
    if (S().m_setLogged.insert(text).second) Log::Warning(text);
}

// Width and height from a PNG's header chunk. `exists` tells whether the
// file is there at all (a missing file or a folder is no picture; a file
// that is there but no PNG is an unreadable one). One open, one read.
bool PngSize(const std::string& file, int& w, int& h, bool& exists) {
    exists = false;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    unsigned char b[24];
    ssize_t n = ::pread(fd, b, sizeof b, 0);
    const int err = errno;
    ::close(fd);
    if (n < 0 && err == EISDIR) return false;
    exists = true;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (n < 24 || std::memcmp(b, sig, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
    w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
    h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
    return w > 0 && h > 0 && w < 100000 && h < 100000;
}

// "Res/picture_sizes.txt", written by the art pipeline beside the pictures:
// a line for each picture, its path below Res without ".png", its width and
// its height. A picture listed there needs no open of its own to learn its
// size; one that is not (or a folder without the list) is read as before.
constexpr const char* kSizesFile = "Res/picture_sizes.txt";

void ReadSizes(ResState& s) {
    s.m_dicSizes.clear();
    s.m_strSizesFolder = Files::AssetPath();
    s.m_bSizesRead = true;
    const std::optional<std::string> text = Files::ReadAll(Files::AssetFile(kSizesFile));
    if (!text) return;
    size_t bad = 0;
    for (size_t at = 0; at < text->size();) {
        size_t eol = text->find('\n', at);
        if (eol == std::string::npos) eol = text->size();
        std::string_view line(text->data() + at, eol - at);
        at = eol + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        // The two numbers are the last two fields: a path may hold spaces.
        const size_t sp2 = line.rfind(' ');
        const size_t sp1 = sp2 == std::string_view::npos || sp2 == 0 ? std::string_view::npos : line.rfind(' ', sp2 - 1);
        int w = 0, h = 0;
        bool ok = sp1 != std::string_view::npos && sp1 > 0;
        auto number = [&](std::string_view t, int& v) {
            if (t.empty() || t.size() > 6) return false;
            v = 0;
            for (char c : t) {
                if (c < '0' || c > '9') return false;
                v = v * 10 + (c - '0');
            }
            return v > 0 && v < 100000;
        };
        if (ok) ok = number(line.substr(sp1 + 1, sp2 - sp1 - 1), w) && number(line.substr(sp2 + 1), h);
        if (!ok) {
            ++bad;
            continue;
        }
        s.m_dicSizes[std::string(line.substr(0, sp1))] = {w, h};
    }
    if (bad) LogOnce("Picture size list has " + std::to_string(bad) + " unreadable line(s): " + Files::AssetFile(kSizesFile));
}

// The listed size of the picture at `path` ("Res/..." with or without ".png").
bool ListedSize(const std::string& path, int& w, int& h) {
    if (path.compare(0, 4, "Res/") != 0) return false;
    ResState& s = S();
    if (!s.m_bSizesRead || s.m_strSizesFolder != Files::AssetPath()) ReadSizes(s);
    if (s.m_dicSizes.empty()) return false;
    std::string key = path.substr(4);
    if (key.size() > 4 && key.compare(key.size() - 4, 4, ".png") == 0) key.resize(key.size() - 4);
    auto it = s.m_dicSizes.find(key);
    if (it == s.m_dicSizes.end()) return false;
    w = it->second.first;
    h = it->second.second;
    return true;
}

std::string LastSegment(const std::string& path) {
    size_t p = path.find_last_of('/');
    std::string s = p == std::string::npos ? path : path.substr(p + 1);
    if (s.size() > 4 && s.compare(s.size() - 4, 4, ".png") == 0) s.resize(s.size() - 4);
    return s;
}

}  // namespace

std::string Resources::SpriteFile(const std::string& path) {
    std::string rel = path;
    if (rel.size() < 4 || rel.compare(rel.size() - 4, 4, ".png") != 0) rel += ".png";
    return Files::AssetFile(rel);
}

bool Resources::SpriteFileExists(const std::string& path) {
    if (path.empty() || path.find("..") != std::string::npos) return false;
    return Files::Exists(SpriteFile(path));
}

Color Resources::PlaceholderColor(const std::string& path) {
    // FNV-1a of the path -> a hue; fixed saturation and value keep labels readable.
    uint32_t h = 2166136261u;
    for (unsigned char c : path) h = (h ^ c) * 16777619u;
    float hue = (h % 360) / 60.0f, s = 0.45f + ((h >> 9) % 20) / 100.0f, v = 0.55f + ((h >> 17) % 25) / 100.0f;
    float c = v * s, x = c * (1 - std::abs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch ((int)hue) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

SpritePtr Resources::Placeholder(const std::string& path, float width, float height) {
    S().m_setPlaceholders.insert(path);
    auto s = std::make_shared<Sprite>();
    s->m_strPath = path;
    s->m_placeholderColor = PlaceholderColor(path);
    s->m_strLabel = LastSegment(path);
    s->m_fWidth = width;
    s->m_fHeight = height;
    return s;
}

std::vector<std::string> Resources::PlaceholderPaths() {
    return {S().m_setPlaceholders.begin(), S().m_setPlaceholders.end()};
}

SpritePtr Resources::LoadSprite(const std::string& path) {
    auto& cache = S().m_dicSprites;
    std::string key = Files::AssetPath() + "|" + path;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    SpritePtr out;
    int w = 0, h = 0;
    bool exists = false;
    const bool safe = !path.empty() && path.find("..") == std::string::npos;
    std::string file = safe ? SpriteFile(path) : std::string();
    if (!file.empty() && (ListedSize(path, w, h) || PngSize(file, w, h, exists))) {
        auto s = std::make_shared<Sprite>();
        s->m_strPath = path;
        s->m_strFile = file;
        s->m_fWidth = (float)w;
        s->m_fHeight = (float)h;
        s->m_strLabel = LastSegment(path);
        out = s;
    } else {
        if (exists) LogOnce("Image unreadable: " + file);
        out = Placeholder(path);
    }
    cache[key] = out;
    return out;
}

SpritePtr Resources::TryLoadSprite(const std::string& path) {
    if (!SpriteFileExists(path)) {
        LogOnce("Image not found: " + path);
        return nullptr;
    }
    return LoadSprite(path);
}

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    if (!builder) return;
    S().m_dicTemplates[path] = std::move(builder);
}

bool Resources::HasTemplate(const std::string& path) { return S().m_dicTemplates.count(path) > 0; }

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent) {
    auto it = S().m_dicTemplates.find(path);
    if (it == S().m_dicTemplates.end()) {
        LogOnce("Template not found: " + path);
        return nullptr;
    }
    auto builder = it->second;  // the builder may register further templates
    CreationBatch batch;
    return builder(parent);
}

std::vector<std::string> Resources::TemplatePaths() {
    std::vector<std::string> out;
    for (auto& [k, v] : S().m_dicTemplates) out.push_back(k);
    return out;
}

void Resources::UnregisterTemplate(const std::string& path) { S().m_dicTemplates.erase(path); }
void Resources::ClearTemplates() { S().m_dicTemplates.clear(); }

void Resources::ClearCache() {
    S().m_dicSprites.clear();
    S().m_dicSizes.clear();
    S().m_bSizesRead = false;
    S().m_setLogged.clear();
    S().m_setPlaceholders.clear();
}

}  // namespace engine

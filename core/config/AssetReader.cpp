#include "core/config/AssetReader.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/Files.h"
#include "engine/Log.h"

namespace core {

namespace {
AssetReader::Decoder& DecoderSlot() {
    static AssetReader::Decoder s_decoder;
    return s_decoder;
}
}  // namespace

void AssetReader::SetDecoder(Decoder decoder) { DecoderSlot() = std::move(decoder); }

namespace {

// Drops every line break ('\n' and '\r') in place: a line at a time (a
// search and one move each) rather than a test and a store for every byte.
void DropLineBreaks(std::string& text) {
    char* const base = text.data();
    const char* r = base;
    const char* const end = base + text.size();
    char* w = base;
    while (r < end) {
        const char* nl = static_cast<const char*>(std::memchr(r, '\n', (size_t)(end - r)));
        const char* const stop = nl ? nl : end;
        for (;;) {
            const char* cr = static_cast<const char*>(std::memchr(r, '\r', (size_t)(stop - r)));
            const char* const seg = cr ? cr : stop;
            if (w != r) std::memmove(w, r, (size_t)(seg - r));
            w += seg - r;
            r = seg;
            if (!cr) break;
            ++r;
        }
        r = nl ? nl + 1 : end;
    }
    text.resize((size_t)(w - base));
}

// Whether the text is empty once its line breaks are dropped.
bool OnlyLineBreaks(const std::string& text) {
    return text.find_first_not_of("\r\n") == std::string::npos;
}

// The document of a table's text as the reader gives it: with its line
// breaks dropped. Parsed as it stands first, which gives the same document
// whenever it parses (a line break can only stand between the tokens of a
// document that parses) and spares the pass over every byte; a text that
// does not parse so is joined and parsed again.
std::optional<engine::Json> ParseJoined(std::string& text) {
    std::optional<engine::Json> doc = engine::json::Parse(text);
    if (doc) return doc;
    DropLineBreaks(text);
    return text.empty() ? std::nullopt : engine::json::Parse(text);
}

// Asset files read and parsed ahead on worker threads, by full path.
struct Prefetched {
    struct Entry {
        std::string m_strRelative, m_strFull;
        bool m_bDone = false, m_bEmpty = false;
        std::optional<engine::Json> m_doc;
    };
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<Entry> m_lstEntries;  // fixed once the workers start
    std::atomic<size_t> m_nNext{0};
    std::vector<std::thread> m_lstWorkers;

    void Work() {
        for (;;) {
            size_t i = m_nNext.fetch_add(1);
            if (i >= m_lstEntries.size()) return;
            Entry& e = m_lstEntries[i];
            std::optional<std::string> bytes = engine::Files::ReadAll(e.m_strFull);
            std::string text = bytes ? std::move(*bytes) : std::string();
            const bool empty = OnlyLineBreaks(text);
            std::optional<engine::Json> doc;
            if (!empty) doc = ParseJoined(text);
            std::lock_guard<std::mutex> lock(m_mutex);
            e.m_bEmpty = empty;
            e.m_doc = std::move(doc);
            e.m_bDone = true;
            m_cv.notify_all();
        }
    }
    void Join() {
        for (std::thread& t : m_lstWorkers)
            if (t.joinable()) t.join();
        m_lstWorkers.clear();
    }
    ~Prefetched() { Join(); }
};

Prefetched& Ahead() {
    static Prefetched s_ahead;
    return s_ahead;
}

// The prefetched document of this file, if it was read ahead and not taken
// yet: waits for it, then hands it over once. `empty` tells an unreadable
// or empty file.
bool TakePrefetched(const std::string& relativePath, const std::string& fullPath, bool& empty,
                    std::optional<engine::Json>& doc) {
    Prefetched& a = Ahead();
    std::unique_lock<std::mutex> lock(a.m_mutex);
    for (Prefetched::Entry& e : a.m_lstEntries) {
        if (e.m_strRelative != relativePath || e.m_strFull != fullPath || e.m_strRelative.empty()) continue;
        a.m_cv.wait(lock, [&] { return e.m_bDone; });
        empty = e.m_bEmpty;
        doc = std::move(e.m_doc);
        e.m_strRelative.clear();  // taken: a later load reads the file again
        return true;
    }
    return false;
}

}  // namespace

void AssetReader::Prefetch(const std::vector<std::string>& relativePaths, int threads) {
    DropPrefetched();
    Prefetched& a = Ahead();
    for (const std::string& rel : relativePaths) {
        std::string full = engine::Files::AssetFile(rel);
        if (full.find("://") != std::string::npos) continue;  // read the long way, with its log line
        Prefetched::Entry e;
        e.m_strRelative = rel;
        e.m_strFull = std::move(full);
        a.m_lstEntries.push_back(std::move(e));
    }
    a.m_nNext = 0;
    const int n = std::max(1, std::min<int>(threads, (int)a.m_lstEntries.size()));
    for (int i = 0; i < n && !a.m_lstEntries.empty(); ++i) a.m_lstWorkers.emplace_back([&a] { a.Work(); });
}

void AssetReader::DropPrefetched() {
    Prefetched& a = Ahead();
    a.Join();
    std::lock_guard<std::mutex> lock(a.m_mutex);
    a.m_lstEntries.clear();
}

namespace {
// The file's bytes as they stand (empty when it cannot be read), with the
// read's log lines.
std::string ReadAssetText(const std::string& relativePath) {
    std::string fullPath = engine::Files::AssetFile(relativePath);
    // Every read names its path. At debug level: a table read as it should
    // be is no error (the line stays for anyone tracing the reads).
    engine::Log::Debug("ReadStreamingAssetsFile: " + fullPath);

    std::string path = fullPath;
    if (path.find("://") != std::string::npos) {
        // The desktop build only knows plain folders; a file URL is read as its
        // path, any other URL cannot be fetched here.
        engine::Log::Error("StreamingAssets: " + engine::Files::AssetPath());
        const std::string prefix = "file://";
        if (path.compare(0, prefix.size(), prefix) != 0) return {};
        path = path.substr(prefix.size());
    }
    std::optional<std::string> bytes = engine::Files::ReadAll(path);
    return bytes ? std::move(*bytes) : std::string();
}
}  // namespace

std::string AssetReader::ReadStreamingAssetsFile(const std::string& relativePath) {
    // Line breaks are dropped, in place.
    std::string text = ReadAssetText(relativePath);
    DropLineBreaks(text);
    return text;
}

std::optional<engine::Json> AssetReader::LoadJsonFromFileWithStreamingAssets(const std::string& relativePath, bool decode) {
    if (!decode) {
        const std::string fullPath = engine::Files::AssetFile(relativePath);
        bool empty = false;
        std::optional<engine::Json> ahead;
        if (TakePrefetched(relativePath, fullPath, empty, ahead)) {
            // The lines a read and parse would have logged.
            engine::Log::Debug("ReadStreamingAssetsFile: " + fullPath);
            if (empty) {
                engine::Log::Error("Json File Not found!!  Path: " + relativePath);
                return std::nullopt;
            }
            if (!ahead) engine::Log::Error("Json File parse failed!!  Path: " + relativePath);
            return ahead;
        }
    }
    std::string text = ReadAssetText(relativePath);
    if (OnlyLineBreaks(text)) {
        engine::Log::Error("Json File Not found!!  Path: " + relativePath);
        return std::nullopt;
    }
    if (!decode) {
        std::optional<engine::Json> doc = ParseJoined(text);
        if (!doc) engine::Log::Error("Json File parse failed!!  Path: " + relativePath);
        return doc;
    }
    DropLineBreaks(text);
    {
        const Decoder& decoder = DecoderSlot();
        std::optional<std::string> plain = decoder ? decoder(text) : std::nullopt;
        if (!plain) {
            engine::Log::Error("Json File decode failed!!  Path: " + relativePath);
            return std::nullopt;
        }
        text = std::move(*plain);
    }
    std::optional<engine::Json> doc = engine::json::Parse(text);
    if (!doc) engine::Log::Error("Json File parse failed!!  Path: " + relativePath);
    return doc;
}

}  // namespace core

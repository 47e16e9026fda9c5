/*
 * Keeps small settings in one JSON document that is loaded on first use and held in memory. Reads
 * go through Doc, which loads the file if needed, and each change rewrites the whole file straight
 * away, so there is no separate save call.
 */
#include "engine/Preferences.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {
namespace {

struct PrefState {
    bool m_bLoaded = false;
    std::string m_strLoadedFrom;
    Json m_doc = Json::object();
};

PrefState& State() {
    static PrefState s;
    return s;
}

// Reloads if the file path has changed since the last load. The flag is set before reading, so a
// missing file is tried once and then counts as empty, without an error.
Json& Doc() {
    PrefState& s = State();
    std::string path = Preferences::FilePath();
    if (!s.m_bLoaded || s.m_strLoadedFrom != path) {
        s.m_bLoaded = true;
        s.m_strLoadedFrom = path;
        s.m_doc = Json::object();
        if (auto text = Files::ReadAll(path)) {
            auto parsed = json::Parse(*text);
            if (parsed && parsed->is_object())
                s.m_doc = std::move(*parsed);
            else
                Log::Error("Preferences: unreadable file, starting empty: " + path);
        }
    }
    return s.m_doc;
}

void Flush() {
    if (!Files::WriteAllAtomic(Preferences::FilePath(), json::DumpPretty(Doc())))
        Log::Error("Preferences: write failed: " + Preferences::FilePath());
}

}  // namespace

std::string Preferences::FilePath() { return Files::DataFile("prefs.json"); }

bool Preferences::HasKey(std::string_view key) { return Doc().contains(key); }

int Preferences::GetInt(std::string_view key, int def) {
    // The default goes in first and stands unless ReadInt replaces it.
    int v = def;
    json::ReadInt(Doc(), key, v);
    return v;
}

void Preferences::SetInt(std::string_view key, int value) {
    Doc()[std::string(key)] = value;
    Flush();
}

std::string Preferences::GetString(std::string_view key, const std::string& def) {
    std::string v = def;
    json::ReadString(Doc(), key, v);
    return v;
}

void Preferences::SetString(std::string_view key, const std::string& value) {
    Doc()[std::string(key)] = value;
    Flush();
}

// Writes the file even if the key was not there.
void Preferences::DeleteKey(std::string_view key) {
    Doc().erase(std::string(key));
    Flush();
}

void Preferences::DeleteAll() {
    Doc() = Json::object();
    Flush();
}

// Only drops the flag; the next access reads the file again and replaces the document in memory.
void Preferences::Reload() { State().m_bLoaded = false; }

}  // namespace engine

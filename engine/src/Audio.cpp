/*
 * Plays music and sound effects through SDL_mixer, whose functions are reached by pointers bound
 * at run time. A play request is first recorded by name, then its file is looked up, and only then
 * is the device opened and the sound loaded and started, so requests are on record even where
 * nothing can sound. Device flags, loaded sounds and the record sit in one shared state object.
 * Calls that touch the mixer first check that the device is open, which also implies that the
 * pointers are bound. Closing frees the sounds and lets a later request open the device again. The
 * source component at the end goes through the same static calls.
 */
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "LazyLibrary.h"

namespace engine {
namespace {

// SDL_mixer, opened the first time sound is played in a window: a start
// that plays nothing (headless) does not load it and the codecs it brings.
struct MixerLib {
    // Naming a function inside decltype does not reference it at link time, so the pointer types
    // follow the SDL_mixer header without the program depending on the library at load.
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_PausedMusic) PausedMusic = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    bool m_bOk = false;
};
// The lambda runs on the first call only, so a failed load is also kept for the rest of the
// process.
const MixerLib& Mixer() {
    static const MixerLib s_lib = [] {
        MixerLib l;
        // Static, so the library object outlives this lambda, as the pointers taken from it must
        // stay usable.
        static LazyLibrary s_so({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, "SDL_mixer");
        // A single & does not short-circuit: each Bind call is made even after one has failed, and
        // m_bOk is true only when all succeeded.
        l.m_bOk = s_so.Bind(l.OpenAudio, "Mix_OpenAudio") &
               s_so.Bind(l.Init, "Mix_Init") &
               s_so.Bind(l.AllocateChannels, "Mix_AllocateChannels") &
               s_so.Bind(l.LoadWAV_RW, "Mix_LoadWAV_RW") &
               s_so.Bind(l.LoadMUS, "Mix_LoadMUS") &
               s_so.Bind(l.PlayMusic, "Mix_PlayMusic") &
               s_so.Bind(l.HaltMusic, "Mix_HaltMusic") &
               s_so.Bind(l.PauseMusic, "Mix_PauseMusic") &
               s_so.Bind(l.ResumeMusic, "Mix_ResumeMusic") &
               s_so.Bind(l.PlayingMusic, "Mix_PlayingMusic") &
               s_so.Bind(l.PausedMusic, "Mix_PausedMusic") &
               s_so.Bind(l.VolumeMusic, "Mix_VolumeMusic") &
               s_so.Bind(l.HaltChannel, "Mix_HaltChannel") &
               s_so.Bind(l.PlayChannelTimed, "Mix_PlayChannelTimed") &
               s_so.Bind(l.Volume, "Mix_Volume") &
               s_so.Bind(l.Playing, "Mix_Playing") &
               s_so.Bind(l.FreeChunk, "Mix_FreeChunk") &
               s_so.Bind(l.FreeMusic, "Mix_FreeMusic") &
               s_so.Bind(l.CloseAudio, "Mix_CloseAudio") &
               s_so.Bind(l.Quit, "Mix_Quit");
        return l;
    }();
    return s_lib;
}

// m_bTried says that opening was attempted, m_bOpen that it worked. The chunk map may hold null
// for a clip that failed to load.
struct AudioState {
    bool m_bTried = false, m_bOpen = false, m_bHook = false;
    std::map<std::string, Mix_Chunk*> m_dicChunks;
    std::map<std::string, Mix_Music*> m_dicMusic;
    std::set<std::string> m_setLogged;
    std::vector<std::string> m_lstHistory;
    std::deque<Audio::PlayedEffect> m_lstRecent;
    std::string m_strMusic;
    bool m_bMusicPlaying = false;
    float m_fEffectVolume = 1;
};

AudioState& S() {
    static AudioState s;
    return s;
}

// The request history is for tests, which clear it and look at a few entries;
// a long run keeps only the newest requests so it does not grow without end.
constexpr size_t kHistoryLimit = 4096;
// At 4096 entries the oldest 2048 go at once, leaving 2049 after the push. Dropping half at a time
// keeps the costly shift at the front of the vector rare.
void Record(AudioState& s, std::string entry) {
    if (s.m_lstHistory.size() >= kHistoryLimit)
        s.m_lstHistory.erase(s.m_lstHistory.begin(), s.m_lstHistory.begin() + kHistoryLimit / 2);
    s.m_lstHistory.push_back(std::move(entry));
}

// insert().second is true only for a text not seen before. Close does not empty the set, so a
// message stays logged once across a reopen.
void LogOnce(const std::string& t) {
    if (S().m_setLogged.insert(t).second) Log::Warning(t);
}

// The first attempt decides: its result, failure included, is returned by later calls until Close
// resets m_bTried.
bool EnsureOpen() {
    AudioState& s = S();
    // Close leaves this flag set, so reopening the device does not register a second hook.
    if (!s.m_bHook) {
        s.m_bHook = true;
        Engine::AddShutdownHook([] { Audio::Close(); });
    }
    if (s.m_bTried) return s.m_bOpen;
    s.m_bTried = true;
    Engine& e = Engine::Get();
    if (!e.IsInitialized() || e.IsHeadless() || !e.Config().m_bAudio) return false;
    if (!Mixer().m_bOk) return false;  // logged once by the loader
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogOnce(std::string("Audio unavailable: ") + SDL_GetError());
        return false;
    }
    if (Mixer().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LogOnce(std::string("Audio unavailable: ") + SDL_GetError());
        // Balances the SDL_InitSubSystem call above, since Close does so only for a device that
        // opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mixer().Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mixer().AllocateChannels(16);
    s.m_bOpen = true;
    return true;
}

Mix_Chunk* Chunk(const std::string& name) {
    AudioState& s = S();
    auto it = s.m_dicChunks.find(name);
    if (it != s.m_dicChunks.end()) return it->second;
    Mix_Chunk* c = nullptr;
    std::string file = Audio::ClipFile(name);
    if (!file.empty()) {
        // The final 1 makes SDL_mixer close the file stream itself.
        c = Mixer().LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
        if (!c) LogOnce("Audio clip unreadable: " + file);
    }
    // A null result is cached too, so an unreadable clip is not read from disk again before Close.
    s.m_dicChunks[name] = c;
    return c;
}

}  // namespace

bool Audio::IsNull() { return !EnsureOpen(); }

// Tries the name as given, then under "Sounds/". For "click" that means click.wav, click.ogg,
// click.mp3, then Sounds/click.wav and so on; the first existing file wins. An empty result means
// not found, or a name that is empty or contains "..".
std::string Audio::ClipFile(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return "";
    std::vector<std::string> bases{name};
    if (name.rfind("Sounds/", 0) != 0) bases.push_back("Sounds/" + name);
    for (const std::string& b : bases) {
        std::string full = Files::AssetFile(b);
        size_t dot = b.find_last_of('.');
        size_t slash = b.find_last_of('/');
        // A dot counts only after the last slash: "a.b/c" has its dot at 1 and its slash at 3, so
        // it has no extension.
        bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
        if (hasExt && Files::Exists(full)) return full;
        for (const char* ext : {".wav", ".ogg", ".mp3"})
            if (Files::Exists(full + ext)) return full + ext;
    }
    return "";
}

void Audio::PlayMusic(const std::string& name, bool loop) {
    AudioState& s = S();
    Record(s, "music:" + name);
    s.m_strMusic = name;
    std::string file = ClipFile(name);
    if (file.empty()) {
        LogOnce("Audio clip not found: " + name);
        s.m_bMusicPlaying = false;
        return;
    }
    if (!EnsureOpen()) {
        s.m_bMusicPlaying = false;
        return;
    }
    // A reference into the map, so the load below fills the cache entry directly. After a failed
    // load it stays null and the next request tries again.
    Mix_Music*& m = s.m_dicMusic[name];
    if (!m) m = Mixer().LoadMUS(file.c_str());
    if (!m) {
        LogOnce("Audio clip unreadable: " + file);
        return;
    }
    // For music a count of 1 plays the track once, while for channels, as in PlayEffect, 0 repeats
    // does the same.
    s.m_bMusicPlaying = Mixer().PlayMusic(m, loop ? -1 : 1) == 0;
}

void Audio::StopMusic() {
    S().m_bMusicPlaying = false;
    if (S().m_bOpen) Mixer().HaltMusic();
}

void Audio::PauseMusic(bool paused) {
    if (!S().m_bOpen) return;
    if (paused)
        Mixer().PauseMusic();
    else
        Mixer().ResumeMusic();
}

// SDL_mixer reports paused music as playing, hence the separate pause check.
bool Audio::IsMusicPlaying() { return S().m_bOpen && S().m_bMusicPlaying && Mixer().PlayingMusic() && !Mixer().PausedMusic(); }
const std::string& Audio::CurrentMusic() { return S().m_strMusic; }

void Audio::SetMusicVolume(float v) {
    if (S().m_bOpen) Mixer().VolumeMusic((int)(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

int Audio::PlayEffect(const std::string& name, float volume, bool loop, int channel) {
    AudioState& s = S();
    Record(s, "effect:" + name);
    const std::string prefix = "Sounds/";
    // "Sounds/click" and "click" are both listed as "click" among the recent effects.
    std::string clip = name.compare(0, prefix.size(), prefix) == 0 ? name.substr(prefix.size()) : name;
    if (s.m_lstRecent.size() >= kRecentEffects) s.m_lstRecent.pop_front();
    s.m_lstRecent.push_back({std::move(clip), Time::GameTime()});
    if (ClipFile(name).empty()) {
        LogOnce("Audio clip not found: " + name);
        return -1;
    }
    if (!EnsureOpen()) return -1;
    Mix_Chunk* c = Chunk(name);
    if (!c) return -1;
    if (channel >= 0) Mixer().HaltChannel(channel);
    int ch = Mixer().PlayChannelTimed(channel >= 0 ? channel : -1, c, loop ? -1 : 0, -1);
    if (ch < 0) {
        // All channels busy: grow the pool once.
        Mixer().AllocateChannels(Mixer().AllocateChannels(-1) + 8);
        ch = Mixer().PlayChannelTimed(-1, c, loop ? -1 : 0, -1);
    }
    // A channel keeps the volume of its previous sound, so it is set on each play. With volume 0.5
    // and effect volume 0.5 the product 0.25 of 128 gives 32.
    if (ch >= 0) Mixer().Volume(ch, (int)(std::clamp(volume * s.m_fEffectVolume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    return ch;
}

bool Audio::IsChannelPlaying(int ch) { return S().m_bOpen && ch >= 0 && Mixer().Playing(ch) != 0; }
void Audio::StopChannel(int ch) {
    // SDL_mixer takes -1 to mean every channel, so without the ch >= 0 test the -1 of a failed
    // PlayEffect would silence all effects.
    if (S().m_bOpen && ch >= 0) Mixer().HaltChannel(ch);
}
void Audio::StopAllEffects() {
    if (S().m_bOpen) Mixer().HaltChannel(-1);
}
void Audio::SetEffectVolume(float v) { S().m_fEffectVolume = std::clamp(v, 0.0f, 1.0f); }

const std::vector<std::string>& Audio::History() { return S().m_lstHistory; }
const std::deque<Audio::PlayedEffect>& Audio::RecentEffects() { return S().m_lstRecent; }
void Audio::ClearHistory() {
    S().m_lstHistory.clear();
    S().m_lstRecent.clear();
}

// Playback is halted before the sounds are freed, and they are freed before the device closes. The
// request history and the effect volume are kept.
void Audio::Close() {
    AudioState& s = S();
    if (s.m_bOpen) {
        Mixer().HaltChannel(-1);
        Mixer().HaltMusic();
        for (auto& [k, c] : s.m_dicChunks)
            if (c) Mixer().FreeChunk(c);
        for (auto& [k, m] : s.m_dicMusic)
            if (m) Mixer().FreeMusic(m);
        Mixer().CloseAudio();
        Mixer().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.m_dicChunks.clear();
    s.m_dicMusic.clear();
    s.m_bOpen = false;
    s.m_bTried = false;
    s.m_bMusicPlaying = false;
    s.m_strMusic.clear();
    s.m_lstRecent.clear();
}

// ---- AudioSource ----

void AudioSource::Play() {
    if (m_bMusic) {
        Audio::PlayMusic(m_strClip, m_bLoop);
        return;
    }
    // Stops this source's earlier sound, so replaying does not layer it over itself.
    if (m_nChannel >= 0 && Audio::IsChannelPlaying(m_nChannel)) Audio::StopChannel(m_nChannel);
    m_nChannel = Audio::PlayEffect(m_strClip, m_fVolume, m_bLoop);
}

void AudioSource::Stop() {
    if (m_bMusic) {
        // Music is shared by all sources, so a source stops it only while its own clip is the
        // current one.
        if (Audio::CurrentMusic() == m_strClip) Audio::StopMusic();
        return;
    }
    if (m_nChannel >= 0) Audio::StopChannel(m_nChannel);
    m_nChannel = -1;
}

bool AudioSource::IsPlaying() const {
    if (m_bMusic) return Audio::CurrentMusic() == m_strClip && Audio::IsMusicPlaying();
    return Audio::IsChannelPlaying(m_nChannel);
}

void AudioSource::Awake() {
    if (m_bPlayOnAwake) Play();
}
void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine

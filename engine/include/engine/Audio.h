#pragma once
// Music and sound effects by name over SDL2_mixer. Clips are files under the
// asset folder: "name" or "Sounds/name", with .wav, .ogg or .mp3 (or the
// extension given). Headless runs, runs with audio off and machines without an
// audio device use a null backend: nothing is heard and nothing is playing,
// but every request is recorded (History) so tests can see what would play.
// A missing clip is silent and logged once.
#include <deque>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class Audio {
public:
    static bool IsNull();  // opens the device on first use
    static std::string ClipFile(const std::string& name);  // "" when missing

    static void PlayMusic(const std::string& name, bool loop = true);
    static void StopMusic();
    static void PauseMusic(bool paused);
    static bool IsMusicPlaying();
    static const std::string& CurrentMusic();
    static void SetMusicVolume(float v);  // 0..1

    // Plays on a free channel (or on `channel`, restarting it); returns the
    // channel, -1 when nothing plays.
    static int PlayEffect(const std::string& name, float volume = 1, bool loop = false, int channel = -1);
    static bool IsChannelPlaying(int channel);
    static void StopChannel(int channel);
    static void StopAllEffects();
    static void SetEffectVolume(float v);  // 0..1, applies to later plays

    // The music and effect requests, in order ("music:<name>", "effect:<name>"):
    // the newest few thousand, older ones dropped in halves.
    static const std::vector<std::string>& History();
    // The last kRecentEffects effect requests, oldest first: the clip's name
    // without a leading "Sounds/" and the game time of the request. Cleared
    // with the history and when the engine shuts down.
    struct PlayedEffect {
        std::string m_strClip;
        double m_dGameTime = 0;
    };
    static constexpr size_t kRecentEffects = 200;
    static const std::deque<PlayedEffect>& RecentEffects();
    static void ClearHistory();
    static void Close();
};

// A sound source on an object: one clip, played from its start (restarting
// it when it plays already), stopped when the object is disabled or destroyed.
class AudioSource : public Behaviour {
public:
    std::string m_strClip;
    bool m_bLoop = false;
    bool m_bMusic = false;  // plays as the music track
    bool m_bPlayOnAwake = false;
    float m_fVolume = 1;

    void Play();
    void Stop();
    bool IsPlaying() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int m_nChannel = -1;
};

}  // namespace engine

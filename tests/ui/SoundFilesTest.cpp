// The committed clips as the mixer sees them: every name the audio manager
// plays is an OGG Vorbis file SDL_mixer decodes (effects mono, music stereo),
// the main theme runs at least a minute and both themes join without a jump.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/services/AudioManager.h"

namespace {

std::string ClipPath(const std::string& name) { return std::string(LOOPLINE_ASSET_DIR) + "/Sounds/" + name + ".ogg"; }

// Channel count from the Vorbis identification header in the first Ogg page,
// or 0 when the file is not Ogg Vorbis.
int VorbisChannels(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> head(64);
    in.read(head.data(), (std::streamsize)head.size());
    if (in.gcount() < 40 || std::string(head.data(), 4) != "OggS") return 0;
    // Page header: 27 bytes and one segment-table byte per segment.
    size_t at = 27 + (unsigned char)head[26];
    if (at + 12 > head.size() || head[at] != 1 || std::string(&head[at + 1], 6) != "vorbis") return 0;
    return (unsigned char)head[at + 11];
}

class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // A silent device: the test decodes, it never plays.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        Mix_Init(MIX_INIT_OGG);
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

TEST_F(SoundFiles, EveryEffectIsAMonoOggTheMixerDecodes) {
    std::vector<std::string> names = core::AudioManager::SETable();
    for (const std::string& n : core::AudioManager::SENewTable()) names.push_back(n);
    for (const std::string& n : names) {
        std::string file = ClipPath(n);
        EXPECT_EQ(VorbisChannels(file), 1) << file;
        Mix_Chunk* c = Mix_LoadWAV(file.c_str());
        ASSERT_NE(c, nullptr) << file << ": " << Mix_GetError();
        double seconds = c->alen / (44100.0 * 2 * 2);
        EXPECT_GT(seconds, 0.1) << n;
        EXPECT_LT(seconds, 3.0) << n << " is too long for an effect";
        Mix_FreeChunk(c);
    }
}

TEST_F(SoundFiles, ThemesAreStereoLoopsOfAMinuteThatJoinWithoutAJump) {
    for (const std::string& n : core::AudioManager::BGMTable()) {
        std::string file = ClipPath(n);
        EXPECT_EQ(VorbisChannels(file), 2) << file;
        Mix_Music* m = Mix_LoadMUS(file.c_str());
        ASSERT_NE(m, nullptr) << file << ": " << Mix_GetError();
        if (n == "bgm_main") {
            EXPECT_GE(Mix_MusicDuration(m), 60.0) << n;
        }
        EXPECT_GE(Mix_MusicDuration(m), 30.0) << n;
        Mix_FreeMusic(m);

        // The jump from the last frame back to the first is no bigger than the
        // steps between neighbouring frames on either side of the join.
        Mix_Chunk* c = Mix_LoadWAV(file.c_str());
        ASSERT_NE(c, nullptr) << file;
        const auto* s = reinterpret_cast<const int16_t*>(c->abuf);
        size_t frames = c->alen / 4;
        ASSERT_GT(frames, 44100u);
        for (int ch = 0; ch < 2; ++ch) {
            auto at = [&](size_t f) { return (int)s[f * 2 + ch]; };
            int local = 0;
            for (size_t f = 0; f + 1 < 32; ++f) local = std::max(local, std::abs(at(f + 1) - at(f)));
            for (size_t f = frames - 32; f + 1 < frames; ++f) local = std::max(local, std::abs(at(f + 1) - at(f)));
            int seam = std::abs(at(0) - at(frames - 1));
            EXPECT_LE(seam, 2 * local + 64) << n << " channel " << ch << ": the loop clicks";
        }
        Mix_FreeChunk(c);
    }
}

}  // namespace

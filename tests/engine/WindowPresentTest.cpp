// How a window shows the canvas: the CPU path copies it 1:1 at the canvas's
// size and scales it (a part as the whole) at other sizes; the GPU path shows
// the same picture within a small tolerance. The GPU cases need an
// accelerated renderer (on a virtual display, Mesa's llvmpipe: CTest runs
// them again under Xvfb) and skip without one.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Render.h"

namespace {

using engine::Color;
using engine::IRenderBackend;
using engine::Quad;
using engine::Vec2;

Quad Box(float x, float y, float w, float h) { return Quad{{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}}; }

engine::Sprite Picture() {
    engine::Sprite s;
    s.m_strPath = "Res/Box/box1";
    s.m_strFile = std::string(LOOPLINE_ASSET_DIR) + "/Res/Box/box1.png";
    s.m_fWidth = s.m_fHeight = 160;
    return s;
}

// Frame f: stripes one pixel apart (what a blur or a shifted sample shows
// at once), blended squares, a picture, and one square that moves.
void DrawScene(IRenderBackend& be, int f) {
    be.BeginFrame(Color::FromRgb(0x203040));
    for (int i = 0; i < 40; ++i)
        be.FillQuad(Box(40.0f + i * 2.0f, 1500, 1, 300), Color::FromRgb(i % 2 ? 0xFFFFFF : 0x000000));
    for (int i = 0; i < 12; ++i)
        be.FillQuad(Box(100.0f + i * 73.0f, 200.0f + i * 101.0f, 150, 130),
                    Color{(float)(i % 3) / 2.0f, (float)(i % 5) / 4.0f, 0.8f, 0.6f});
    engine::Sprite pic = Picture();
    be.DrawSprite(pic, Box(700, 900, 160, 160), Color::White());
    be.FillQuad(Box(300.0f + f * 37.0f, 700, 90, 90), Color{1, 0.9f, 0.1f, 1});
    be.EndFrame();
}

struct Shown {
    std::vector<uint32_t> m_px;
    int m_nW = 0, m_nH = 0;
};

Shown Read(IRenderBackend& be) {
    Shown s;
    EXPECT_TRUE(be.ReadWindowPixels(s.m_px, s.m_nW, s.m_nH));
    return s;
}

// The largest channel difference between two pictures of one size.
int MaxDifference(const Shown& a, const Shown& b) {
    EXPECT_EQ(a.m_nW, b.m_nW);
    EXPECT_EQ(a.m_nH, b.m_nH);
    if (a.m_px.size() != b.m_px.size()) return 255;
    int worst = 0;
    for (size_t i = 0; i < a.m_px.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            worst = std::max(worst, std::abs((int)((a.m_px[i] >> shift) & 255) - (int)((b.m_px[i] >> shift) & 255)));
    return worst;
}

class WindowPresent : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
        m_bVideo = true;
    }
    void TearDown() override {
        if (m_bVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool m_bVideo = false;
};

const struct Size {
    int w, h;
} kSizes[] = {{1080, 1920}, {540, 960}, {800, 700}, {700, 1300}};

// At the canvas's size the CPU path shows the canvas pixel for pixel; at
// every size a frame shown in parts (only what changed) equals the same
// frame shown whole.
TEST_F(WindowPresent, CpuPathCopiesOneToOneAndShowsPartsAsTheWhole) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        auto played = engine::CreateWindowBackend(size.w, size.h, "Loopline window test", "",
                                                  engine::WindowRenderer::Software);
        auto whole = engine::CreateWindowBackend(size.w, size.h, "Loopline window test", "",
                                                 engine::WindowRenderer::Software);
        ASSERT_NE(played, nullptr);
        ASSERT_NE(whole, nullptr);
        ASSERT_STREQ(played->WindowPath(), "software");
        for (int f = 0; f < 4; ++f) DrawScene(*played, f);
        EXPECT_FALSE(played->LastDrawStats().m_bFull);
        DrawScene(*whole, 3);
        Shown a = Read(*played), b = Read(*whole);
        EXPECT_EQ(MaxDifference(a, b), 0);
        if (size.w == 1080 && size.h == 1920) {
            Shown canvas;
            ASSERT_TRUE(played->ReadPixels(canvas.m_px));
            canvas.m_nW = 1080;
            canvas.m_nH = 1920;
            for (uint32_t& p : canvas.m_px) p |= 0xFF000000u;
            EXPECT_EQ(MaxDifference(a, canvas), 0);
        }
    }
}

// The GPU path shows what the CPU path shows: exactly at 1:1, within a few
// levels where the two scale (each filters bilinear with its own rounding;
// a shifted, flipped or blurred picture differs by far more at the stripes).
TEST_F(WindowPresent, GpuPathShowsWhatTheCpuPathShows) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        auto gpu = engine::CreateWindowBackend(size.w, size.h, "Loopline window test", "", engine::WindowRenderer::Gpu);
        ASSERT_NE(gpu, nullptr);
        if (std::string(gpu->WindowPath()) != "gpu") {
            // The run on a virtual display asks for this case: there it must not skip.
            ASSERT_EQ(std::getenv("LOOPLINE_EXPECT_GPU_PATH"), nullptr) << "no accelerated renderer on this display";
            GTEST_SKIP() << "no accelerated renderer here";
        }
        auto cpu = engine::CreateWindowBackend(size.w, size.h, "Loopline window test", "",
                                               engine::WindowRenderer::Software);
        ASSERT_NE(cpu, nullptr);
        for (int f = 0; f < 4; ++f) {
            DrawScene(*gpu, f);
            DrawScene(*cpu, f);
        }
        Shown g = Read(*gpu), c = Read(*cpu);
        const bool oneToOne = size.w == 1080 && size.h == 1920;
        EXPECT_LE(MaxDifference(g, c), oneToOne ? 0 : 4);
    }
}

// Auto never takes a software OpenGL: on a machine without a GPU device it
// shows the canvas by the CPU.
TEST_F(WindowPresent, AutoShowsByTheCpuWithoutAGpuDevice) {
    std::error_code ec;
    bool device = false;
    for (const char* d : {"/dev/dri/renderD128", "/dev/dri/card0"}) device = device || std::filesystem::exists(d, ec);
    if (device) GTEST_SKIP() << "this machine has a GPU device";
    auto win = engine::CreateWindowBackend(540, 960, "Loopline window test");
    ASSERT_NE(win, nullptr);
    EXPECT_STREQ(win->WindowPath(), "software");
}

}  // namespace

// The software canvas redraws only what changed: scenes drawn straight onto
// the backend, frame after frame, must match a whole repaint pixel for pixel,
// and the redrawn area must stay small where little changed.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Render.h"

namespace {

using engine::Color;
using engine::IRenderBackend;
using engine::Quad;
using engine::Rect;
using engine::Vec2;

Quad Box(float x, float y, float w, float h) { return Quad{{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}}; }

Quad Turned(Vec2 c, float w, float h, float degrees) {
    float a = degrees * 3.14159265f / 180.0f, cs = std::cos(a), sn = std::sin(a);
    Quad q;
    Vec2 corner[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    for (int i = 0; i < 4; ++i) q.p[i] = {c.x + corner[i].x * cs - corner[i].y * sn, c.y + corner[i].x * sn + corner[i].y * cs};
    return q;
}

engine::Sprite Picture() {
    engine::Sprite s;
    s.m_strPath = "Res/Box/box1";
    s.m_strFile = std::string(LOOPLINE_ASSET_DIR) + "/Res/Box/box1.png";
    s.m_fWidth = s.m_fHeight = 160;
    return s;
}

// Draws frame f of a scene on a tracked canvas and on one repainted whole,
// and expects the same pixels after every frame.
void ExpectSameAsWhole(const std::function<void(IRenderBackend&, int)>& scene, int frames, int64_t* redrawn = nullptr) {
    auto tracked = engine::CreateOffscreenBackend(), whole = engine::CreateOffscreenBackend();
    ASSERT_FALSE(tracked->IsNull());
    std::vector<uint32_t> a, b;
    for (int f = 0; f < frames; ++f) {
        scene(*tracked, f);
        whole->InvalidateAll();
        scene(*whole, f);
        ASSERT_TRUE(whole->LastDrawStats().m_bFull);
        if (redrawn && f > 0) *redrawn += tracked->LastDrawStats().m_nPixels;
        ASSERT_TRUE(tracked->ReadPixels(a));
        ASSERT_TRUE(whole->ReadPixels(b));
        size_t differ = 0;
        for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
        ASSERT_EQ(differ, 0u) << "frame " << f;
    }
}

struct SceneCase {
    const char* m_szName;
    std::function<void(IRenderBackend&, int)> m_fnDraw;
};

TEST(DrawDamage, MovingShapesMatchAWholeRepaint) {
    engine::Sprite pic = Picture();
    const SceneCase cases[] = {
        {"a translucent rect sliding by fractions of a pixel",
         [](IRenderBackend& be, int f) {
             be.BeginFrame(Color::FromRgb(0x203040));
             be.FillQuad(Box(100, 100, 700, 900), Color{0.8f, 0.2f, 0.2f, 1});
             be.FillQuad(Box(150 + f * 7.3f, 300 + f * 2.6f, 200.5f, 120.25f), Color{0.1f, 0.9f, 0.3f, 0.45f});
             be.EndFrame();
         }},
        {"two overlapping translucent rects swapping order",
         [](IRenderBackend& be, int f) {
             be.BeginFrame(Color::Black());
             Quad a = Box(200, 200, 300, 300), b = Box(350, 350, 300, 300);
             Color ca{1, 0, 0, 0.6f}, cb{0, 0, 1, 0.6f};
             if (f % 2) std::swap(a, b), std::swap(ca, cb);
             be.FillQuad(a, ca);
             be.FillQuad(b, cb);
             be.EndFrame();
         }},
        {"a picture scaled, flipped, tinted and turned, under a moving clip",
         [&pic](IRenderBackend& be, int f) {
             be.BeginFrame(Color::FromRgb(0x406020));
             be.DrawSprite(pic, Box(0, 0, 1080, 1920), Color::White());
             Rect clip{100.0f + f * 11, 400, 500, 600};
             be.SetClip(&clip);
             be.DrawSprite(pic, Box(700 - f * 13.7f, 500, -233, 187), Color{1, 0.5f, 0.5f, 0.7f});
             be.SetClip(nullptr);
             be.DrawSprite(pic, Turned({540, 1300}, 200, 120, f * 9.5f), Color::White());
             be.DrawSprite(pic, Turned({300 + f * 3.1f, 1500}, 150, 150, 30 + f), Color{0.5f, 1, 1, 0.5f});
             std::vector<Vec2> fan{{800, 900}};
             for (int i = 0; i <= 24; ++i) {
                 float t = (f * 10 + i * 10) * 3.14159265f / 180.0f;
                 fan.push_back({800 + 150 * std::cos(t), 900 + 150 * std::sin(t)});
             }
             be.FillPolygon(fan, Color{1, 1, 0, 0.5f});
             be.EndFrame();
         }},
        {"thin lines, which only a whole repaint draws again",
         [](IRenderBackend& be, int f) {
             be.BeginFrame(Color::Black());
             be.FillQuad(Box(0, 0, 1080, 200), Color{0.3f, 0.3f, 0.3f, 1});
             be.DrawLine({10, 10}, {1000.5f, 150.25f + f}, Color::White(), 1);
             be.FillQuad(Box(500 + f * 20.0f, 1500, 40, 40), Color{1, 1, 1, 1});
             be.EndFrame();
         }},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.m_szName);
        ExpectSameAsWhole(c.m_fnDraw, 12);
    }
}

TEST(DrawDamage, OnlyWhatChangedIsRedrawn) {
    int64_t redrawn = 0;
    const int frames = 10;
    ExpectSameAsWhole(
        [](IRenderBackend& be, int f) {
            be.BeginFrame(Color::FromRgb(0x203040));
            for (int i = 0; i < 40; ++i) be.FillQuad(Box(20.0f + (i % 8) * 130, 100.0f + (i / 8) * 300, 120, 250), Color{0.5f, 0.5f, 0.9f, 0.8f});
            be.FillQuad(Box(100 + f * 5.0f, 1700, 50, 50), Color{1, 0, 0, 1});
            be.EndFrame();
        },
        frames, &redrawn);
    // A 50-pixel square moving 5 pixels a frame: a few tiles, not the canvas.
    EXPECT_GT(redrawn, 0);
    EXPECT_LT(redrawn, (int64_t)(frames - 1) * 120 * 120);

    auto be = engine::CreateOffscreenBackend();
    auto still = [&](Color bg) {
        be->BeginFrame(bg);
        be->FillQuad(Box(10, 10, 100, 100), Color{1, 1, 1, 0.5f});
        be->EndFrame();
        return be->LastDrawStats();
    };
    EXPECT_TRUE(still(Color::Black()).m_bFull);  // the first frame
    engine::DrawStats same = still(Color::Black());
    EXPECT_FALSE(same.m_bFull);
    EXPECT_EQ(same.m_nPixels, 0);
    EXPECT_EQ(same.m_nRects, 0);
    EXPECT_TRUE(still(Color::White()).m_bFull);  // a new background colour
    be->InvalidateAll();
    EXPECT_TRUE(still(Color::White()).m_bFull);
}

// The window (SDL's dummy display here) shows the canvas letterboxed and maps
// pointer positions back through the same letterbox.
TEST(DrawDamage, WindowMapsPointerThroughTheLetterbox) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    {
        auto win = engine::CreateWindowBackend(800, 960, "Loopline draw test");
        ASSERT_NE(win, nullptr);
        for (int f = 0; f < 3; ++f) {
            win->BeginFrame(Color::FromRgb(0x203040));
            win->FillQuad(Box(100 + f * 10.0f, 100, 200, 200), Color{1, 0, 0, 0.5f});
            win->EndFrame();
        }
        // 800 x 960 shows the canvas at half size between bars 130 pixels wide.
        Vec2 top = win->WindowToCanvas({130, 0}), mid = win->WindowToCanvas({400, 480});
        EXPECT_NEAR(top.x, 0, 0.01);
        EXPECT_NEAR(top.y, 1920, 0.01);
        EXPECT_NEAR(mid.x, 540, 0.01);
        EXPECT_NEAR(mid.y, 960, 0.01);
        EXPECT_LT(win->WindowToCanvas({20, 480}).x, 0);  // on a bar: off the canvas
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

// A picture drawn turned and much smaller than it is samples a smaller copy
// of itself: a one-pixel checkerboard shrunk eight times comes out an even
// grey instead of a scatter of black and white texels.
TEST(DrawDamage, TurnedPicturesDrawnSmallSampleASmallerCopy) {
    const std::string file = ::testing::TempDir() + "/checker_" + std::to_string(::getpid()) + ".png";
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                ((uint32_t*)((uint8_t*)s->pixels + y * s->pitch))[x] = ((x + y) & 1) ? 0xFFFFFFFFu : 0xFF000000u;
        ASSERT_EQ(SDL_SaveBMP(s, (file + ".bmp").c_str()), 0);
        SDL_FreeSurface(s);
    }
    engine::Sprite pic;
    pic.m_strPath = "checker";
    pic.m_strFile = file + ".bmp";
    pic.m_fWidth = pic.m_fHeight = 256;
    auto be = engine::CreateOffscreenBackend();
    ASSERT_FALSE(be->IsNull());
    be->BeginFrame(Color::FromRgb(0x808080));
    be->DrawSprite(pic, Turned({540, 960}, 32, 32, 30), Color::White());
    be->EndFrame();
    std::vector<uint32_t> px;
    ASSERT_TRUE(be->ReadPixels(px));
    int far = 0, seen = 0;
    for (int y = 960 - 8; y < 960 + 8; ++y)  // the middle of the turned square
        for (int x = 540 - 8; x < 540 + 8; ++x) {
            const uint32_t p = px[(size_t)(1920 - 1 - y) * 1080 + (size_t)x];
            const int g = (int)((p >> 8) & 0xFF);
            ++seen;
            far += std::abs(g - 128) > 40;
        }
    ::unlink((file + ".bmp").c_str());
    EXPECT_EQ(far, 0) << "of " << seen << " pixels";
}

// What the software canvas keeps of pictures and rendered texts: nothing for
// what no pixel shows, and a closed screen's big pictures not beside the
// next screen's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Render.h"
#include "engine/TextRender.h"

namespace {

using engine::Color;
using engine::IRenderBackend;
using engine::Quad;
using engine::Rect;

Quad Box(float x, float y, float w, float h) { return Quad{{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}}; }

// A whole-canvas background picture (1080 x 1920: 8.3 MB as pixels).
engine::Sprite Scene(int id) {
    engine::Sprite s;
    s.m_strPath = "Res/Scene/" + std::to_string(id);
    s.m_strFile = std::string(LOOPLINE_ASSET_DIR) + "/Res/Scene/" + std::to_string(id) + ".png";
    s.m_fWidth = 1080;
    s.m_fHeight = 1920;
    return s;
}

// The fonts a test opened close with it, as the engine's shutdown closes
// them (these tests draw without an engine).
class DrawCache : public ::testing::Test {
protected:
    void TearDown() override { engine::TextEngine::Clear(); }
};

engine::TextDrawParams Text(const std::string& text, Rect at) {
    engine::TextDrawParams p;
    p.m_strText = text;
    p.m_nFontSize = 40;
    p.m_rect = at;
    p.m_lstEffects.push_back({Color{0, 0, 0, 0.6f}, {3, -3}, false});
    return p;
}

TEST_F(DrawCache, WhatNoPixelShowsIsNeitherLoadedNorRendered) {
    // The rows of a long list scrolled out of its mask and pictures beside
    // the canvas: drawn or left out, the canvas and what is held are the same.
    auto draw = [](IRenderBackend& be, bool hidden) {
        be.BeginFrame(Color::FromRgb(0x203040));
        be.DrawSprite(Scene(11), Box(200, 300, 400, 500), Color::White());
        be.DrawText(Text("Shown", {220, 900, 400, 60}));
        const Rect mask{100, 400, 800, 600};
        be.SetClip(&mask);
        be.DrawSprite(Scene(12), Box(150, 450, 300, 300), Color::White());
        be.DrawText(Text("In the mask", {150, 800, 500, 60}));
        if (hidden) {
            be.DrawSprite(Scene(13), Box(150, 1010, 300, 300), Color::White());  // above the mask
            be.DrawSprite(Scene(14), Box(150, 90, 300, 300), Color::White());    // below it
            be.DrawSprite(Scene(15), Box(910, 450, 300, 300), Color::White());   // beside it
            be.DrawText(Text("Scrolled out", {150, 1100, 500, 60}));
        }
        be.SetClip(nullptr);
        if (hidden) {
            be.DrawSprite(Scene(16), Box(-900, 300, 880, 500), Color::White());  // left of the canvas
            be.DrawSprite(Scene(21), Box(200, 1930, 400, 500), Color::White());  // above it
            be.DrawSprite(Scene(22), Box(1200, 300, 400, 500), Color::White());  // right of it
            be.DrawText(Text("Off the canvas", {200, -200, 400, 60}));
        }
        be.EndFrame();
    };
    auto with = engine::CreateOffscreenBackend(), without = engine::CreateOffscreenBackend();
    ASSERT_FALSE(with->IsNull());
    std::vector<uint32_t> a, b;
    for (int f = 0; f < 3; ++f) {
        draw(*with, true);
        draw(*without, false);
        ASSERT_TRUE(with->ReadPixels(a));
        ASSERT_TRUE(without->ReadPixels(b));
        ASSERT_EQ(a, b) << "frame " << f;
        EXPECT_GT(without->LastDrawStats().m_nHeldBytes, 0);
        EXPECT_EQ(with->LastDrawStats().m_nHeldBytes, without->LastDrawStats().m_nHeldBytes) << "frame " << f;
    }
}

TEST_F(DrawCache, AClosedScreensPicturesMakeRoomForTheNextOnesAtOnce) {
    // Screen A's three backgrounds, then a second and a half of the field
    // (a small picture), then screen B's three: B's first frame already
    // holds none of A's, whose 25 MB would otherwise sit beside B's.
    auto be = engine::CreateOffscreenBackend();
    ASSERT_FALSE(be->IsNull());
    auto frame = [&](std::vector<int> scenes) {
        be->BeginFrame(Color::Black());
        be->DrawSprite(Scene(11), Box(0, 0, 108, 192), Color::White());
        float x = 120;
        for (int id : scenes) {
            be->DrawSprite(Scene(id), Box(x, 200, 300, 500), Color::White());
            x += 310;
        }
        be->EndFrame();
    };
    for (int f = 0; f < 10; ++f) frame({31, 32, 33});
    const int64_t field = [&] {
        int64_t held = 0;
        for (int f = 0; f < 90; ++f) {
            frame({});
            held = be->LastDrawStats().m_nHeldBytes;
        }
        return held;
    }();
    frame({34, 35, 36});
    const int64_t scene = 1080LL * 1920 * 4;
    const int64_t held = be->LastDrawStats().m_nHeldBytes;
    EXPECT_GE(held, 3 * scene);
    EXPECT_LT(held, 4 * scene + scene / 2) << "held before B: " << field;
}

TEST_F(DrawCache, AFontSizeClosedWhileIdleDrawsTheSameWhenItOpensAgain) {
    auto draw = [](std::vector<uint32_t>& out) {
        auto be = engine::CreateOffscreenBackend();
        ASSERT_FALSE(be->IsNull());
        be->BeginFrame(Color::Black());
        engine::TextDrawParams p = Text("Offline income 24,000k", {100, 900, 800, 80});
        p.m_nFontSize = 37;
        p.m_bBold = true;
        be->DrawText(p);
        be->EndFrame();
        ASSERT_TRUE(be->ReadPixels(out));
    };
    std::vector<uint32_t> first, again;
    draw(first);
    ASSERT_NE(engine::TextEngine::Font(0, 37, true), nullptr);
    int closed = 0;
    for (int round = 0; round < 3; ++round) closed += engine::TextEngine::CloseIdleFonts(1);
    EXPECT_GT(closed, 0);
    draw(again);
    EXPECT_EQ(first, again);
    // A size in use each round stays open.
    void* kept = engine::TextEngine::Font(0, 41, false);
    for (int round = 0; round < 3; ++round) {
        engine::TextEngine::CloseIdleFonts(1);
        ASSERT_EQ(engine::TextEngine::Font(0, 41, false), kept);
    }
}

}  // namespace

// Offscreen drawing: the sample screen's button, texts and world sprites land
// where they belong in the PNG; canvases draw over the world; the mask dims
// around its hole; clicks on the sample change what is drawn.
#include "UiTestBase.h"

#include <SDL.h>
#include <SDL_image.h>

#include <set>
#include <tuple>

#include "SampleCanvas.h"
#include "engine/Render.h"
#include "engine/TextRender.h"

using namespace engine;

namespace {

struct Png {
    SDL_Surface* m_pSurface = nullptr;
    explicit Png(const std::string& path) {
        if (SDL_Surface* s = IMG_Load(path.c_str())) {
            m_pSurface = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
        }
    }
    ~Png() {
        if (m_pSurface) SDL_FreeSurface(m_pSurface);
    }
    bool Ok() const { return m_pSurface && m_pSurface->w == 1080 && m_pSurface->h == 1920; }
    // Canvas pixels (origin lower left).
    SDL_Color At(float x, float y) const {
        int px = (int)x, py = 1919 - (int)y;
        const Uint8* p = (const Uint8*)m_pSurface->pixels + py * m_pSurface->pitch + px * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Pixels in a canvas rect matching a predicate.
    template <class F>
    int Count(Rect r, F f) const {
        int n = 0;
        for (int y = (int)r.y; y < (int)(r.y + r.h); ++y)
            for (int x = (int)r.x; x < (int)(r.x + r.w); ++x)
                if (f(At((float)x, (float)y))) ++n;
        return n;
    }
};

bool Near(SDL_Color c, Color want, int tol = 12) {
    auto f = [](float v) { return (int)(v * 255 + 0.5f); };
    return std::abs(c.r - f(want.r)) <= tol && std::abs(c.g - f(want.g)) <= tol && std::abs(c.b - f(want.b)) <= tol;
}

bool Bright(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }

class Render : public UiTest {
protected:
    void SetUp() override { Boot(true); }
    std::string Shot(const std::string& name) {
        std::string path = TempDir() + "/" + name;
        EXPECT_TRUE(Engine::Get().SaveScreenshot(path));
        return path;
    }
};

TEST_F(Render, SampleCanvasShowsButtonTextsAndWorld) {
    sample::SampleCanvas* s = sample::BuildSampleCanvas();
    Frames();
    Png png(Shot("sample.png"));
    ASSERT_TRUE(png.Ok());
    using namespace sample;
    // The button's face, away from its caption.
    EXPECT_TRUE(Near(png.At(kButtonCentre.x - 180, kButtonCentre.y + 55), kButtonColor));
    EXPECT_TRUE(Near(png.At(kButtonCentre.x + 180, kButtonCentre.y - 55), kButtonColor));
    // Just outside the button: background.
    EXPECT_TRUE(Near(png.At(kButtonCentre.x - 230, kButtonCentre.y), kBackground));
    // Its caption: white glyph pixels in the middle of the button, none at its edge.
    Rect caption{kButtonCentre.x - 150, kButtonCentre.y - 40, 300, 80};
    if (TextEngine::FontsAvailable()) {
        EXPECT_GT(png.Count(caption, Bright), 300);
        // Title: the yellow tagged word on the left half, white Latin and blue CJK text.
        Rect title{kTitleCentre.x - 500, kTitleCentre.y - 75, 1000, 150};
        int yellow = png.Count(title, [](SDL_Color c) { return c.r > 200 && c.g > 160 && c.b < 130; });
        int blue = png.Count(title, [](SDL_Color c) { return c.b > 200 && c.r < 170 && c.g > 170; });
        EXPECT_GT(yellow, 200);
        EXPECT_GT(blue, 200);
    }
    EXPECT_EQ(png.Count({kButtonCentre.x - 205, kButtonCentre.y - 70, 10, 140}, Bright), 0);
    // Nothing drawn between the title and the button.
    EXPECT_EQ(png.Count({300, 1580, 600, 60}, [](SDL_Color c) { return !Near(c, kBackground, 3); }), 0);
    // The red car placeholder of the world, away from its label.
    EXPECT_TRUE(Near(png.At(kWorldSpriteScreen.x - 65, kWorldSpriteScreen.y + 40), Color{0.9f, 0.2f, 0.2f, 1}, 16));
    // The scroll view's first row at the top of the viewport.
    Rect view{kScrollCentre.x - kScrollSize.x / 2, kScrollCentre.y - kScrollSize.y / 2, kScrollSize.x, kScrollSize.y};
    EXPECT_TRUE(Near(png.At(view.x + 30, view.y + view.h - 30), Color{0.25f, 0.3f, 0.45f, 1}));
    (void)s;
}

TEST_F(Render, ClicksOnTheSampleChangeTheScreen) {
    sample::SampleCanvas* s = sample::BuildSampleCanvas();
    Frames();
    Tap(sample::kButtonCentre);
    Tap(sample::kButtonCentre);
    EXPECT_EQ(s->m_nClicks, 2);
    EXPECT_NE(s->m_pStatus->GetText().find("2"), std::string::npos);
    // The progress bar fills a fifth from the left.
    Frames(30);
    Png png(Shot("clicked.png"));
    ASSERT_TRUE(png.Ok());
    EXPECT_TRUE(Near(png.At(540 - 400 + 40, 1190), Color{1, 0.75f, 0.2f, 1}));
    EXPECT_FALSE(Near(png.At(540, 1190), Color{1, 0.75f, 0.2f, 1}));
    // A row of the scroll view reports itself.
    Tap({sample::kScrollCentre.x, sample::kScrollCentre.y + sample::kScrollSize.y / 2 - 60});
    EXPECT_EQ(s->m_strLastRow, "1");
    // A tap on the world car is picked, not taken by the interface.
    LogCapture cap;
    Tap(sample::kWorldSpriteScreen);
    EXPECT_TRUE(cap.Contains("Picked Car0"));
    // Toggles switch within their group.
    Tap({540 + 200, 1010});
    EXPECT_TRUE(s->m_pToggleB->IsOn());
    EXPECT_FALSE(s->m_pToggleA->IsOn());
}

// A picture as large as the canvas lands whole: every pixel comes from its own
// place in the picture (red grows to the right, green downwards), on both
// sides of the quad's diagonal, also flipped and tinted; a turned copy too.
TEST_F(Render, LargePicturesDrawWholeUprightFlippedAndTurned) {
    std::string file = TempDir() + "/ramp.png";
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 1920; ++y)
            for (int x = 0; x < 1080; ++x) {
                Uint8* p = (Uint8*)s->pixels + y * s->pitch + x * 4;
                p[0] = (Uint8)(x * 255 / 1079);
                p[1] = (Uint8)(y * 255 / 1919);
                p[2] = 128;
                p[3] = 255;
            }
        ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
        SDL_FreeSurface(s);
    }
    auto spr = std::make_shared<Sprite>();
    spr->m_strFile = file;
    spr->m_fWidth = 1080;
    spr->m_fHeight = 1920;
    GameObject* camGo = GameObject::Create("Cam");
    camGo->AddComponent<Camera>()->m_backgroundColor = Color::Black();
    GameObject* go = GameObject::Create("Big");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->m_pSprite = spr;
    sr->m_vSize = {10.8f, 19.2f};
    // Canvas points (origin lower left) on both sides of the diagonals.
    const Vec2 probes[] = {{100, 1800}, {1000, 1800}, {100, 100}, {1000, 100}, {700, 1200}, {380, 720}, {900, 400}};
    auto expectRamp = [&](const Png& png, bool flipped, float k) {
        for (Vec2 pt : probes) {
            SDL_Color c = png.At(pt.x, pt.y);
            float u = flipped ? 1079 - pt.x : pt.x;
            EXPECT_NEAR(c.r, u * 255 / 1079 * k, 6) << pt.x << "," << pt.y;
            EXPECT_NEAR(c.g, (1919 - pt.y) * 255 / 1919 * k, 6) << pt.x << "," << pt.y;
        }
    };
    Frames();
    {
        Png png(Shot("big.png"));
        ASSERT_TRUE(png.Ok());
        expectRamp(png, false, 1);
    }
    sr->m_bFlipX = true;
    sr->m_color = Color{0.5f, 0.5f, 0.5f, 1};
    Frames();
    {
        Png png(Shot("flipped.png"));
        ASSERT_TRUE(png.Ok());
        expectRamp(png, true, 0.5f);
    }
    sr->m_bFlipX = false;
    sr->m_color = Color::White();
    go->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    go->GetTransform().SetLocalEulerZ(90);  // a quarter turn: drawn by triangles
    Frames();
    {
        Png png(Shot("turned.png"));
        ASSERT_TRUE(png.Ok());
        // Whole: the four corners of the turned picture are its four corner colours.
        std::set<std::tuple<int, int>> seen;
        for (Vec2 d : {Vec2{-470, -260}, Vec2{470, -260}, Vec2{-470, 260}, Vec2{470, 260}}) {
            SDL_Color c = png.At(540 + d.x, 960 + d.y);
            seen.insert({c.r / 128, c.g / 128});
        }
        EXPECT_EQ(seen.size(), 4u);
    }
}

TEST_F(Render, CanvasesDrawOverTheWorldInSortingOrder) {
    GameObject* camGo = GameObject::Create("Cam");
    camGo->AddComponent<Camera>()->m_backgroundColor = Color::Black();
    GameObject* sprite = GameObject::Create("S");
    auto* sr = sprite->AddComponent<SpriteRenderer>();
    auto spr = std::make_shared<Sprite>();
    spr->m_placeholderColor = Color{0, 0, 1, 1};
    sr->m_pSprite = spr;
    sr->m_vSize = {4, 4};
    sr->m_nSortingOrder = 1000;  // sorting order never lifts a sprite over the interface
    GameObject* top = UIFactory::CreateCanvas("Top", 10);
    UIFactory::CreateImage("Red", top, {0, 0}, {100, 100}, Color{1, 0, 0, 1});
    GameObject* under = UIFactory::CreateCanvas("Under", 0);
    UIFactory::CreateImage("Green", under, {50, 0}, {100, 100}, Color{0, 1, 0, 1});
    Image* half = UIFactory::CreateImage("Half", under, {-150, 0}, {100, 100}, Color{1, 1, 1, 1});
    half->Owner()->AddComponent<CanvasGroup>()->m_fAlpha = 0.5f;
    Frames();
    Png png(Shot("order.png"));
    ASSERT_TRUE(png.Ok());
    EXPECT_TRUE(Near(png.At(540, 960), Color{1, 0, 0, 1}));       // top canvas over the other
    EXPECT_TRUE(Near(png.At(620, 960), Color{0, 1, 0, 1}));       // under canvas over the world
    EXPECT_TRUE(Near(png.At(540 + 170, 960), Color{0, 0, 1, 1}));  // the world sprite
    EXPECT_TRUE(Near(png.At(540 - 150, 960), Color{0.5f, 0.5f, 1, 1}, 16));  // group alpha
}

TEST_F(Render, MaskDimsAroundItsHole) {
    GameObject* camGo = GameObject::Create("Cam");
    camGo->AddComponent<Camera>()->m_backgroundColor = Color::White();
    GameObject* c = UIFactory::CreateCanvas("Guide");
    Image* mask = UIFactory::CreateImage("Mask", c, {0, 0}, {1920, 1920}, Color{0, 0, 0, 0.75f});
    auto* mat = mask->Owner()->AddComponent<MaskHoleMaterial>();
    mat->SetFloat("_X", (420.0f + 300) / 1920);
    mat->SetFloat("_Y", 1200.0f / 1920);
    mat->SetFloat("_Radius", 100.0f / 1920);
    Frames();
    Png png(Shot("mask.png"));
    ASSERT_TRUE(png.Ok());
    EXPECT_TRUE(Near(png.At(300, 1200), Color::White()));
    EXPECT_TRUE(Near(png.At(300 + 60, 1200 + 60), Color::White()));
    EXPECT_TRUE(Near(png.At(300 + 90, 1200 + 90), Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_TRUE(Near(png.At(900, 300), Color{0.25f, 0.25f, 0.25f, 1}));
    // "_Radius" 1000 lights everything.
    mat->SetFloat("_Radius", 1000);
    Png all(Shot("mask_open.png"));
    EXPECT_TRUE(Near(all.At(900, 300), Color::White()));
}

}  // namespace

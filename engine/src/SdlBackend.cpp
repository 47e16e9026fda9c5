// SDL2 drawing: the same code serves the window (letterboxed logical canvas)
// and the offscreen software renderer that writes PNG screenshots.
#include <algorithm>
#include <map>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Render.h"

namespace engine {
namespace {

SDL_Color ToSdl(Color c) {
    auto f = [](float v) { return (Uint8)(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {f(c.r), f(c.g), f(c.b), f(c.a)};
}

class SdlBackend : public IRenderBackend {
public:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface)
        : m_pWindow(window), m_pRenderer(renderer), m_pSurface(surface) {}
    ~SdlBackend() override {
        for (auto& [k, t] : m_dicTextures)
            if (t) SDL_DestroyTexture(t);
        if (m_pRenderer) SDL_DestroyRenderer(m_pRenderer);
        if (m_pSurface) SDL_FreeSurface(m_pSurface);
        if (m_pWindow) SDL_DestroyWindow(m_pWindow);
    }

    void BeginFrame(Color clear) override {
        SDL_RenderSetClipRect(m_pRenderer, nullptr);
        if (m_pWindow) {
            // Letterbox bars.
            SDL_SetRenderDrawColor(m_pRenderer, 0, 0, 0, 255);
            SDL_RenderClear(m_pRenderer);
            SDL_Rect full{0, 0, Screen::Width(), Screen::Height()};
            SDL_Color c = ToSdl(clear);
            SDL_SetRenderDrawColor(m_pRenderer, c.r, c.g, c.b, 255);
            SDL_RenderFillRect(m_pRenderer, &full);
        } else {
            SDL_Color c = ToSdl(clear);
            SDL_SetRenderDrawColor(m_pRenderer, c.r, c.g, c.b, 255);
            SDL_RenderClear(m_pRenderer);
        }
    }

    SDL_Texture* Texture(const Sprite& s, bool grey) {
        std::string key = s.m_strFile + (grey ? "#grey" : "");
        auto it = m_dicTextures.find(key);
        if (it != m_dicTextures.end()) return it->second;
        SDL_Texture* tex = nullptr;
        SDL_Surface* surf = IMG_Load(s.m_strFile.c_str());
        if (!surf) {
            Log::Error("Image load failed: " + s.m_strFile);
        } else {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(surf);
            if (rgba && grey) {
                SDL_LockSurface(rgba);
                auto* px = (Uint8*)rgba->pixels;
                for (int y = 0; y < rgba->h; ++y)
                    for (int x = 0; x < rgba->w; ++x) {
                        Uint8* p = px + y * rgba->pitch + x * 4;
                        Uint8 l = (Uint8)(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]);
                        p[0] = p[1] = p[2] = l;
                    }
                SDL_UnlockSurface(rgba);
            }
            if (rgba) {
                tex = SDL_CreateTextureFromSurface(m_pRenderer, rgba);
                SDL_FreeSurface(rgba);
            }
            if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        }
        m_dicTextures[key] = tex;
        return tex;
    }

    SDL_FPoint ToPx(Vec2 p) const { return {p.x, (float)Screen::Height() - p.y}; }

    void Geometry(SDL_Texture* tex, const Quad& q, Color tint, Vec2 uvMin, Vec2 uvMax) {
        SDL_Color c = ToSdl(tint);
        SDL_Vertex v[4];
        // Texture v runs downwards; canvas y runs upwards.
        SDL_FPoint uv[4] = {{uvMin.x, 1 - uvMin.y}, {uvMax.x, 1 - uvMin.y}, {uvMax.x, 1 - uvMax.y}, {uvMin.x, 1 - uvMax.y}};
        for (int i = 0; i < 4; ++i) {
            v[i].position = ToPx(q.p[i]);
            v[i].color = c;
            v[i].tex_coord = uv[i];
        }
        int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(m_pRenderer, tex, v, 4, idx, 6);
    }

    void DrawSprite(const Sprite& s, const Quad& q, Color tint, bool grey, Vec2 uvMin, Vec2 uvMax) override {
        if (tint.a <= 0.001f) return;
        if (!s.IsPlaceholder()) {
            if (SDL_Texture* t = Texture(s, grey)) {
                Geometry(t, q, tint, uvMin, uvMax);
                return;
            }
        }
        // Placeholder: a coloured box with a darker frame.
        Color base = s.m_placeholderColor * tint;
        if (grey) {
            float l = 0.299f * base.r + 0.587f * base.g + 0.114f * base.b;
            base = {l, l, l, base.a};
        }
        Geometry(nullptr, q, base, uvMin, uvMax);
        Color frame{base.r * 0.6f, base.g * 0.6f, base.b * 0.6f, base.a};
        for (int i = 0; i < 4; ++i) DrawLine(q.p[i], q.p[(i + 1) % 4], frame, 2);
    }

    void FillQuad(const Quad& q, Color color) override { Geometry(nullptr, q, color, {0, 0}, {1, 1}); }

    void FillPolygon(const std::vector<Vec2>& fan, Color color) override {
        if (fan.size() < 3) return;
        SDL_Color c = ToSdl(color);
        std::vector<SDL_Vertex> v(fan.size());
        for (size_t i = 0; i < fan.size(); ++i) v[i] = {ToPx(fan[i]), c, {0, 0}};
        std::vector<int> idx;
        for (size_t i = 1; i + 1 < fan.size(); ++i) {
            idx.push_back(0);
            idx.push_back((int)i);
            idx.push_back((int)i + 1);
        }
        SDL_RenderGeometry(m_pRenderer, nullptr, v.data(), (int)v.size(), idx.data(), (int)idx.size());
    }

    void DrawLine(Vec2 a, Vec2 b, Color color, float width) override {
        SDL_Color c = ToSdl(color);
        SDL_SetRenderDrawBlendMode(m_pRenderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_pRenderer, c.r, c.g, c.b, c.a);
        if (width <= 1.5f) {
            SDL_FPoint pa = ToPx(a), pb = ToPx(b);
            SDL_RenderDrawLineF(m_pRenderer, pa.x, pa.y, pb.x, pb.y);
            return;
        }
        Vec2 d = b - a;
        float len = d.Length();
        if (len < 1e-4f) return;
        Vec2 n{-d.y / len * width * 0.5f, d.x / len * width * 0.5f};
        Quad q{{a - n, b - n, b + n, a + n}};
        FillQuad(q, color);
    }

    void SetClip(const Rect* r) override {
        if (!r) {
            SDL_RenderSetClipRect(m_pRenderer, nullptr);
            return;
        }
        SDL_Rect c{(int)r->x, (int)(Screen::Height() - (r->y + r->h)), (int)r->w, (int)r->h};
        SDL_RenderSetClipRect(m_pRenderer, &c);
    }

    void EndFrame() override {
        if (m_pWindow) SDL_RenderPresent(m_pRenderer);
    }

    bool SavePng(const std::string& path) override {
        if (m_pSurface) return IMG_SavePNG(m_pSurface, path.c_str()) == 0;
        return false;
    }

    void* NativeRenderer() override { return m_pRenderer; }

private:
    SDL_Window* m_pWindow;
    SDL_Renderer* m_pRenderer;
    SDL_Surface* m_pSurface;
    std::map<std::string, SDL_Texture*> m_dicTextures;
};

}  // namespace

std::unique_ptr<IRenderBackend> CreateOffscreenBackend() {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surf) {
        Log::Error(std::string("Offscreen surface failed: ") + SDL_GetError());
        return CreateNullBackend();
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    if (!r) {
        Log::Error(std::string("Software renderer failed: ") + SDL_GetError());
        SDL_FreeSurface(surf);
        return CreateNullBackend();
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return std::make_unique<SdlBackend>(nullptr, r, surf);
}

std::unique_ptr<IRenderBackend> CreateWindowBackend(int w, int h, const std::string& title) {
    SDL_Window* win = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) {
        Log::Error(std::string("Window creation failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::Error(std::string("Renderer creation failed: ") + SDL_GetError());
        SDL_DestroyWindow(win);
        return nullptr;
    }
    SDL_RenderSetLogicalSize(r, Screen::Width(), Screen::Height());
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return std::make_unique<SdlBackend>(win, r, nullptr);
}

}  // namespace engine

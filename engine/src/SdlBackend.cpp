// SDL2 drawing: the same code serves the window (letterboxed logical canvas)
// and the offscreen software renderer that writes PNG screenshots.
#include <algorithm>
#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/TextRender.h"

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
        ClearTextCache();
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
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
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

    // The quad as a pixel rect when it is an upright, unflipped rectangle (the
    // usual interface case): the software renderer fills such rects many
    // times faster than it rasterises two triangles.
    bool UprightRect(const Quad& q, SDL_FRect& r) const {
        if (q.p[0].y != q.p[1].y || q.p[2].y != q.p[3].y || q.p[0].x != q.p[3].x || q.p[1].x != q.p[2].x) return false;
        if (!(q.p[1].x > q.p[0].x) || !(q.p[3].y > q.p[0].y)) return false;
        r = {q.p[0].x, (float)Screen::Height() - q.p[3].y, q.p[1].x - q.p[0].x, q.p[3].y - q.p[0].y};
        return true;
    }

    void Geometry(SDL_Texture* tex, const Quad& q, Color tint, Vec2 uvMin, Vec2 uvMax) {
        SDL_Color c = ToSdl(tint);
        SDL_FRect rect;
        if (!tex && UprightRect(q, rect)) {
            // An opaque colour blends to itself: it is simply written.
            SDL_SetRenderDrawBlendMode(m_pRenderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(m_pRenderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(m_pRenderer, &rect);
            SDL_SetRenderDrawBlendMode(m_pRenderer, SDL_BLENDMODE_BLEND);
            return;
        }
        // An upright textured quad is copied as a rectangle: SDL's software
        // triangle filler maps large textures (about 1000 pixels and more)
        // wrongly in one of the two triangles, which tore backgrounds apart.
        if (tex && std::fabs(q.p[0].y - q.p[1].y) < 0.01f && std::fabs(q.p[1].x - q.p[2].x) < 0.01f &&
            std::fabs(q.p[2].y - q.p[3].y) < 0.01f && std::fabs(q.p[3].x - q.p[0].x) < 0.01f) {
            int tw = 0, th = 0;
            SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
            float x0 = q.p[0].x, x1 = q.p[1].x, yTop = q.p[3].y, yBottom = q.p[0].y;
            int flip = SDL_FLIP_NONE;
            float u0 = uvMin.x, u1 = uvMax.x, v0 = uvMin.y, v1 = uvMax.y;
            if (x1 < x0) { std::swap(x0, x1); flip |= SDL_FLIP_HORIZONTAL; }
            if (yTop < yBottom) { std::swap(yTop, yBottom); flip |= SDL_FLIP_VERTICAL; }
            if (u1 < u0) { std::swap(u0, u1); flip ^= SDL_FLIP_HORIZONTAL; }
            if (v1 < v0) { std::swap(v0, v1); flip ^= SDL_FLIP_VERTICAL; }
            SDL_FRect dst{x0, (float)Screen::Height() - yTop, x1 - x0, yTop - yBottom};
            // Texture rows run downwards: v = 1 is the top row.
            SDL_Rect src{(int)std::lround(u0 * tw), (int)std::lround((1 - v1) * th),
                         std::max(1, (int)std::lround((u1 - u0) * tw)), std::max(1, (int)std::lround((v1 - v0) * th))};
            SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(tex, c.a);
            SDL_RenderCopyExF(m_pRenderer, tex, &src, &dst, 0, nullptr, (SDL_RendererFlip)flip);
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            return;
        }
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
        if (!s.m_strLabel.empty()) {
            float x0 = std::min({q.p[0].x, q.p[1].x, q.p[2].x, q.p[3].x}), x1 = std::max({q.p[0].x, q.p[1].x, q.p[2].x, q.p[3].x});
            float y0 = std::min({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y}), y1 = std::max({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y});
            float w = x1 - x0, h = y1 - y0;
            if (w >= 24 && h >= 14) {
                TextDrawParams tp;
                tp.m_strText = s.m_strLabel;
                tp.m_bRichText = false;
                float byWidth = w / (0.6f * (float)std::max<size_t>(4, s.m_strLabel.size()));
                tp.m_nFontSize = (int)std::clamp(std::min(h * 0.3f, byWidth), 9.0f, 36.0f);
                tp.m_color = Color{1, 1, 1, base.a * 0.9f};
                tp.m_rect = {x0, y0, w, h};
                tp.m_eAlignment = TextAnchor::MiddleCenter;
                tp.m_bWrap = true;
                tp.m_lstEffects.push_back({Color{0, 0, 0, 0.6f * base.a}, {1.5f, -1.5f}, false});
                DrawText(tp);
            }
        }
    }

    // ---- text ----
    struct TextTex {
        SDL_Texture* m_pColor = nullptr;
        SDL_Texture* m_pWhite = nullptr;
        int m_nW = 0, m_nH = 0;
        uint64_t m_nUsed = 0;
    };

    SDL_Texture* ComposeText(const TextLayout& l, const TextDrawParams& p, bool white, int w, int h) {
        SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!dst) return nullptr;
        SDL_FillRect(dst, nullptr, SDL_MapRGBA(dst->format, 255, 255, 255, 0));
        float lineTop = 0;
        for (const TextLine& line : l.m_lstLines) {
            float ox = TextEngine::LineOffsetX(p, l, line);
            // Lines align inside the block (the block is as wide as its widest line).
            int col = (int)p.m_eAlignment % 3;
            ox = col == 0 ? 0 : col == 1 ? (l.m_fWidth - line.m_fWidth) * 0.5f : l.m_fWidth - line.m_fWidth;
            for (const TextPiece& pc : line.m_lstPieces) {
                auto* font = (TTF_Font*)TextEngine::Font(pc.m_nFont, l.m_nFontSize, pc.m_bBold);
                if (!font || pc.m_strText.empty()) continue;
                SDL_Color c = white ? SDL_Color{255, 255, 255, 255} : ToSdl(Color{pc.m_color.r, pc.m_color.g, pc.m_color.b, 1});
                SDL_Surface* g = TTF_RenderUTF8_Blended(font, pc.m_strText.c_str(), c);
                if (!g) continue;
                // Per-piece alpha (colour tags with alpha) goes into the surface.
                float pa = p.m_color.a > 0 ? std::clamp(pc.m_color.a / p.m_color.a, 0.0f, 1.0f) : 1.0f;
                if (pa < 0.999f && !white) SDL_SetSurfaceAlphaMod(g, (Uint8)(pa * 255));
                SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_BLEND);
                int asc = TTF_FontAscent(font);
                int baseAsc = asc;
                if (auto* lat = (TTF_Font*)TextEngine::Font(0, l.m_nFontSize, pc.m_bBold)) baseAsc = TTF_FontAscent(lat);
                SDL_Rect r{(int)(ox + pc.m_fX + 0.5f), (int)(lineTop + baseAsc - asc), g->w, g->h};
                SDL_BlitSurface(g, nullptr, dst, &r);
                SDL_FreeSurface(g);
            }
            lineTop += l.m_fLineHeight;
        }
        SDL_Texture* t = SDL_CreateTextureFromSurface(m_pRenderer, dst);
        SDL_FreeSurface(dst);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }

    void DrawText(const TextDrawParams& p) override {
        if (p.m_strText.empty() || p.m_color.a <= 0.001f || p.m_nFontSize <= 0) return;
        if (!TextEngine::FontsAvailable()) return;
        const TextLayout& l = TextEngine::Layout(p, p.m_bWrap ? p.m_rect.w : 0);
        if (l.m_lstLines.empty() || l.m_fWidth <= 0) return;
        char buf[96];
        snprintf(buf, sizeof buf, "|%d|%d|%d|%.1f|%d|%.2f|%.3f,%.3f,%.3f", l.m_nFontSize, p.m_bBold, p.m_bRichText,
                 p.m_bWrap ? p.m_rect.w : 0.0f, (int)p.m_eAlignment % 3, p.m_fLineSpacing, p.m_color.r, p.m_color.g, p.m_color.b);
        std::string key = p.m_strText + buf;
        ++m_nTextFrame;
        auto it = m_dicText.find(key);
        if (it == m_dicText.end()) {
            if (m_dicText.size() > 1500) ClearTextCache();
            TextTex tt;
            tt.m_nW = (int)std::ceil(l.m_fWidth) + 2;
            tt.m_nH = (int)std::ceil(l.m_fHeight) + 2;
            if (tt.m_nW > 8192 || tt.m_nH > 8192) return;
            tt.m_pColor = ComposeText(l, p, false, tt.m_nW, tt.m_nH);
            it = m_dicText.emplace(key, tt).first;
        }
        TextTex& tt = it->second;
        tt.m_nUsed = m_nTextFrame;
        Vec2 origin = TextEngine::BlockOrigin(p, l);
        int col = (int)p.m_eAlignment % 3;
        float x = col == 0 ? p.m_rect.x : col == 1 ? p.m_rect.x + (p.m_rect.w - l.m_fWidth) * 0.5f : p.m_rect.x + p.m_rect.w - l.m_fWidth;
        SDL_FRect dst{x, (float)Screen::Height() - origin.y, (float)tt.m_nW, (float)tt.m_nH};
        auto blit = [&](SDL_Texture* t, Color c, Vec2 off) {
            if (!t) return;
            SDL_Color sc = ToSdl(c);
            SDL_SetTextureColorMod(t, sc.r, sc.g, sc.b);
            SDL_SetTextureAlphaMod(t, sc.a);
            SDL_FRect d{dst.x + off.x, dst.y - off.y, dst.w, dst.h};
            SDL_RenderCopyF(m_pRenderer, t, nullptr, &d);
        };
        for (const TextEffect& e : p.m_lstEffects) {
            if (e.m_color.a * p.m_color.a <= 0.001f) continue;
            if (!tt.m_pWhite) tt.m_pWhite = ComposeText(l, p, true, tt.m_nW, tt.m_nH);
            Color c{e.m_color.r, e.m_color.g, e.m_color.b, e.m_color.a * p.m_color.a};
            if (e.m_bOutline) {
                for (Vec2 o : {Vec2{e.m_vDistance.x, e.m_vDistance.y}, Vec2{-e.m_vDistance.x, e.m_vDistance.y},
                               Vec2{e.m_vDistance.x, -e.m_vDistance.y}, Vec2{-e.m_vDistance.x, -e.m_vDistance.y}})
                    blit(tt.m_pWhite, c, o);
            } else {
                blit(tt.m_pWhite, c, e.m_vDistance);
            }
        }
        blit(tt.m_pColor, Color{1, 1, 1, p.m_color.a}, {0, 0});
    }

    void ClearTextCache() {
        for (auto& [k, t] : m_dicText) {
            if (t.m_pColor) SDL_DestroyTexture(t.m_pColor);
            if (t.m_pWhite) SDL_DestroyTexture(t.m_pWhite);
        }
        m_dicText.clear();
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
    std::map<std::string, TextTex> m_dicText;
    uint64_t m_nTextFrame = 0;
};

}  // namespace

std::unique_ptr<IRenderBackend> CreateOffscreenBackend() {
    // ARGB8888, the software renderer's own texture format: its blits from
    // textures into the canvas then take the fast paths (tinted and blended).
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 32, SDL_PIXELFORMAT_ARGB8888);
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

std::unique_ptr<IRenderBackend> CreateWindowBackend(int w, int h, const std::string& title, const std::string& iconFile) {
    SDL_Window* win = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) {
        Log::Error(std::string("Window creation failed: ") + SDL_GetError());
        return nullptr;
    }
    if (!iconFile.empty()) {
        if (SDL_Surface* icon = IMG_Load(iconFile.c_str())) {
            SDL_SetWindowIcon(win, icon);
            SDL_FreeSurface(icon);
        } else {
            Log::Warning("Window icon unreadable: " + iconFile);
        }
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

/*
 * Loads a picture into a fixed pixel layout and answers questions about rectangles of it. Each
 * measurement first requires a picture of the design size, then clips its rectangle and walks the
 * pixels through one accessor that flips the vertical axis. An unusable picture yields 0, the same
 * as a black or unchanged area, so callers check Ok first.
 */
#include "harness/Screenshot.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include <SDL.h>
#include <SDL_image.h>

namespace testing_support {

Screenshot::Screenshot(const std::string& path) {
    if (SDL_Surface* s = IMG_Load(path.c_str())) {
        // RGBA32 means bytes in the order R, G, B, A on any machine, which Pixel relies on. The
        // loaded surface is freed either way; a failed conversion leaves a null pointer.
        m_pSurface = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
    }
}

Screenshot::~Screenshot() {
    if (m_pSurface) SDL_FreeSurface(m_pSurface);
}

bool Screenshot::Ok() const { return m_pSurface && m_pSurface->w == 1080 && m_pSurface->h == 1920; }

unsigned Screenshot::Pixel(int x, int y) const {
    // Image rows run from the top, canvas rows from the bottom: y = 0 reads row 1919. There is no
    // bounds check here, so coordinates must come from Clip.
    int py = m_pSurface->h - 1 - y;
    const Uint8* p = (const Uint8*)m_pSurface->pixels + py * m_pSurface->pitch + x * 4;
    return ((unsigned)p[0] << 16) | ((unsigned)p[1] << 8) | p[2];
}

namespace {
struct Span {
    int x0, y0, x1, y1;
};
// The end edges are exclusive. A rect at x = 1000 with width 200 becomes 1000 to 1080, and one
// wholly outside becomes empty.
Span Clip(engine::Rect r, const SDL_Surface* s) {
    Span sp{(int)r.x, (int)r.y, (int)(r.x + r.w), (int)(r.y + r.h)};
    sp.x0 = std::clamp(sp.x0, 0, s->w);
    sp.x1 = std::clamp(sp.x1, 0, s->w);
    sp.y0 = std::clamp(sp.y0, 0, s->h);
    sp.y1 = std::clamp(sp.y1, 0, s->h);
    return sp;
}
}  // namespace

double Screenshot::Brightness(engine::Rect r) const {
    if (!Ok()) return 0;
    Span sp = Clip(r, m_pSurface);
    double sum = 0;
    long n = 0;
    for (int y = sp.y0; y < sp.y1; ++y)
        for (int x = sp.x0; x < sp.x1; ++x) {
            unsigned c = Pixel(x, y);
            sum += ((c >> 16 & 255) + (c >> 8 & 255) + (c & 255)) / 3.0;
            ++n;
        }
    return n ? sum / (double)n : 0;
}

int Screenshot::CountNear(engine::Rect r, unsigned rgb, int tolerance) const {
    if (!Ok()) return 0;
    Span sp = Clip(r, m_pSurface);
    int n = 0;
    // The casts to int matter: an unsigned difference would wrap when a is below b.
    auto near = [&](unsigned a, unsigned b) { return std::abs((int)a - (int)b) <= tolerance; };
    for (int y = sp.y0; y < sp.y1; ++y)
        for (int x = sp.x0; x < sp.x1; ++x) {
            unsigned c = Pixel(x, y);
            if (near(c >> 16 & 255, rgb >> 16 & 255) && near(c >> 8 & 255, rgb >> 8 & 255) && near(c & 255, rgb & 255)) ++n;
        }
    return n;
}

int Screenshot::Colours(engine::Rect r, double minShare) const {
    if (!Ok()) return 0;
    Span sp = Clip(r, m_pSurface);
    std::unordered_map<unsigned, int> counts;
    int total = 0;
    for (int y = sp.y0; y < sp.y1; ++y)
        for (int x = sp.x0; x < sp.x1; ++x) {
            // Drops the low four bits so that slight shading falls together: 0x123456 counts as
            // 0x103050.
            unsigned c = Pixel(x, y) & 0xF0F0F0;
            ++counts[c];
            ++total;
        }
    int n = 0;
    for (auto& [c, k] : counts)
        if (total > 0 && (double)k / total >= minShare) ++n;
    return n;
}

double Screenshot::ChangedShare(const Screenshot& other, engine::Rect r) const {
    if (!Ok() || !other.Ok()) return 0;
    // Both pictures passed Ok and so have the same size, which makes one clip valid for both.
    Span sp = Clip(r, m_pSurface);
    int changed = 0, total = 0;
    for (int y = sp.y0; y < sp.y1; ++y)
        for (int x = sp.x0; x < sp.x1; ++x) {
            unsigned a = Pixel(x, y), b = other.Pixel(x, y);
            int d = std::abs((int)(a >> 16) - (int)(b >> 16)) + std::abs((int)((a >> 8) & 255) - (int)((b >> 8) & 255)) +
                    std::abs((int)(a & 255) - (int)(b & 255));
            // The limit is on the sum of the three channels: 8 + 8 + 8 = 24 is taken as unchanged,
            // 9 + 8 + 8 = 25 as changed.
            if (d > 24) ++changed;
            ++total;
        }
    return total ? (double)changed / total : 0;
}

}  // namespace testing_support

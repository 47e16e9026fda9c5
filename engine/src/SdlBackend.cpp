// SDL2 drawing into a software canvas of the design size (1080 x 1920).
//
// Every draw call of a frame is recorded as a command (texture copy, filled
// rectangle, triangles, thin line) with everything that decides its pixels.
// At the end of the frame the list is compared with the previous frame's:
// commands found in both, in the same relative order, are unchanged; the
// pixels any other old or new command may touch are the damage. Only the
// damaged area is cleared and drawn again, by replaying the commands that
// touch it with the clip narrowed to it. A frame where nothing changed draws
// nothing.
//
// Replaying a command under a narrower clip must give the same pixels as
// drawing it whole. SDL's scaled and flipped blits sample the source
// differently once clipped, so such copies draw from a copy of the texture
// already scaled (and flipped) to the destination size, cached while it is in
// use; what remains is a 1:1 blit, which clipping does not change. Commands
// without that guarantee (thin lines, copies too large to cache) turn a frame
// whose damage reaches them into a whole repaint.
//
// The window shows the canvas letterboxed, by one of two paths. With a GPU,
// the damaged part is uploaded to a streaming texture that SDL's accelerated
// renderer scales and presents with vsync. Without one, the CPU copies the
// damaged part 1:1 (or scales it, bilinear, four pixels at a time) into the
// window's own surface, and no OpenGL library is loaded.
#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <type_traits>
#include <unordered_set>

#include <malloc.h>

#include <SDL.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "Fnv.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/TextRender.h"
#include "LazyLibrary.h"
#include "Pictures.h"

namespace engine {
namespace {

// SDL_image, opened the first time a picture is read or written (a headless
// run never does).
struct ImageLib {
    decltype(&IMG_Load) m_fnLoad = nullptr;
    decltype(&IMG_SavePNG) m_fnSavePng = nullptr;
    bool m_bOk = false;
};
const ImageLib& Images() {
    static const ImageLib s_lib = [] {
        ImageLib l;
        static LazyLibrary s_so({"libSDL2_image-2.0.so.0", "libSDL2_image.so"}, "SDL_image");
        l.m_bOk = s_so.Bind(l.m_fnLoad, "IMG_Load") & s_so.Bind(l.m_fnSavePng, "IMG_SavePNG");
        return l;
    }();
    return s_lib;
}
SDL_Surface* LoadPicture(const char* file) { return LoadPictureFile(file); }
int SavePicture(SDL_Surface* s, const char* file) { return SavePictureFile(s, file); }

}  // namespace

SDL_Surface* LoadPictureFile(const char* file) {
    const ImageLib& lib = Images();
    return lib.m_bOk ? lib.m_fnLoad(file) : nullptr;
}
int SavePictureFile(SDL_Surface* s, const char* file) {
    const ImageLib& lib = Images();
    return lib.m_bOk ? lib.m_fnSavePng(s, file) : -1;
}

namespace {

constexpr int kTile = 16;                 // damage is tracked in tiles of this many pixels
constexpr double kFullShare = 0.55;       // more damage than this share of the canvas: one whole repaint
constexpr int64_t kMaxScaledPixels = 4LL * 1080 * 1920;  // larger scaled copies are not cached
constexpr int64_t kScaledCacheBytes = 8LL << 20;         // scaled copies kept beyond the frames that use them
constexpr uint64_t kScaledKeepFrames = 30;
// What the drawing path keeps of pictures no frame drew lately. Rendered
// texts and pictures a frame used within the last kRecentFrames stay (the
// frames of an animation, a blinking badge); older ones go first when their
// kind's budget is exceeded, and every one not drawn for kIdleFrames goes (a
// closed screen's pictures and texts). The recent frames are kept short: a
// screen opened right after another would otherwise hold both screens'
// pictures at once.
constexpr int64_t kTextCacheBytes = 8LL << 20;
constexpr int64_t kPictureCacheBytes = 28LL << 20;
constexpr uint64_t kRecentFrames = 30;
constexpr uint64_t kIdleFrames = 1800;
constexpr uint64_t kTrimEveryFrames = 30;
constexpr int64_t kTrimAfterBytes = 1LL << 20;
constexpr uint64_t kFontIdleFrames = 600;  // font sizes no text used for this long are closed

SDL_Color ToSdl(Color c) {
    auto f = [](float v) { return (Uint8)(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {f(c.r), f(c.g), f(c.b), f(c.a)};
}

using Hasher = FnvHasher;

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect Meet(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Pixels a shape between the float bounds may touch, with a pixel to spare
// on every side; bounds that are not finite cover the whole canvas.
SDL_Rect BoxOf(float x0, float y0, float x1, float y1) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return {-1, -1, Screen::Width() + 2, Screen::Height() + 2};
    auto c = [](float v) { return std::clamp(v, -1.0e6f, 1.0e6f); };
    int a = (int)std::floor(c(std::min(x0, x1))) - 1, b = (int)std::floor(c(std::min(y0, y1))) - 1;
    int e = (int)std::ceil(c(std::max(x0, x1))) + 1, d = (int)std::ceil(c(std::max(y0, y1))) + 1;
    return {a, b, e - a, d - b};
}

// Pixels of a texture that triangles sample (ARGB8888).
struct Texels {
    const Uint32* m_pPixels = nullptr;
    int m_nW = 0, m_nH = 0, m_nPitch = 0;  // pitch in pixels
};

// A picture the canvas copies from: its pixels, an SDL texture made only
// when SDL itself has to draw it, and an identity never given to another.
struct Image {
    SDL_Surface* m_pSurf = nullptr;
    SDL_Texture* m_pTex = nullptr;
    uint64_t m_nGen = 0;
    uint64_t m_nUsed = 0;    // the last frame that drew it
    bool m_bOpaque = false;  // no see-through pixel
    Texels m_px;
    // Copies at half, quarter, ... size for triangles that draw the picture
    // much smaller than it is: sampling the full picture there jumps across
    // its rows (a cache miss a pixel) and flickers. Made when first needed.
    std::vector<std::vector<Uint32>> m_lstLevelPixels;
    std::vector<Texels> m_lstLevels;
    int W() const { return m_pSurf->w; }
    int H() const { return m_pSurf->h; }
    // Level 0 is the picture; level k is 2^k times smaller (at least 1 x 1).
    const Texels& Level(int k);
};

// Each texel of the next level is the 2 x 2 block below it, colours weighted
// by their alpha (a transparent texel lends no colour to its neighbours).
Texels HalfOf(const Texels& src, std::vector<Uint32>& store) {
    const int w = std::max(1, src.m_nW / 2), h = std::max(1, src.m_nH / 2);
    store.assign((size_t)w * (size_t)h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 sa = 0, sr = 0, sg = 0, sb = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = std::min(2 * x + dx, src.m_nW - 1), sy = std::min(2 * y + dy, src.m_nH - 1);
                    const Uint32 t = src.m_pPixels[(size_t)sy * (size_t)src.m_nPitch + (size_t)sx];
                    const Uint32 a = t >> 24;
                    sa += a;
                    sr += ((t >> 16) & 0xFF) * a;
                    sg += ((t >> 8) & 0xFF) * a;
                    sb += (t & 0xFF) * a;
                }
            Uint32 out = 0;
            if (sa > 0)
                out = (((sa + 2) / 4) << 24) | (((sr + sa / 2) / sa) << 16) | (((sg + sa / 2) / sa) << 8) | ((sb + sa / 2) / sa);
            store[(size_t)y * (size_t)w + (size_t)x] = out;
        }
    return {store.data(), w, h, w};
}

const Texels& Image::Level(int k) {
    if (k <= 0) return m_px;
    while ((int)m_lstLevels.size() < k) {
        const Texels& from = m_lstLevels.empty() ? m_px : m_lstLevels.back();
        if (from.m_nW <= 1 && from.m_nH <= 1) break;
        m_lstLevelPixels.emplace_back();
        m_lstLevels.push_back(HalfOf(from, m_lstLevelPixels.back()));
    }
    return m_lstLevels.empty() ? m_px : m_lstLevels[std::min<size_t>((size_t)k, m_lstLevels.size()) - 1];
}

// The level to sample for textured triangles: the one at which a canvas
// pixel covers between one and two texels (from the triangles' texel area
// over their canvas area), so every pixel of the drawing uses the same level
// whichever part of the canvas is redrawn.
int TextureLevel(const SDL_Vertex* v, int nv, const int* idx, int ni, int texW, int texH) {
    double screen = 0, texels = 0;
    for (int t = 0; t + 2 < ni; t += 3) {
        int i0 = idx[t], i1 = idx[t + 1], i2 = idx[t + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= nv || i1 >= nv || i2 >= nv) continue;
        const SDL_Vertex &a = v[i0], &b = v[i1], &c = v[i2];
        screen += std::fabs(((double)b.position.x - a.position.x) * ((double)c.position.y - a.position.y) -
                            ((double)b.position.y - a.position.y) * ((double)c.position.x - a.position.x));
        texels += std::fabs(((double)b.tex_coord.x - a.tex_coord.x) * ((double)c.tex_coord.y - a.tex_coord.y) -
                            ((double)b.tex_coord.y - a.tex_coord.y) * ((double)c.tex_coord.x - a.tex_coord.x)) *
                  texW * texH;
    }
    if (!(screen > 0) || !(texels > 0)) return 0;
    const double scale = std::sqrt(texels / screen);  // texels along one canvas pixel
    int level = 0;
    for (double s = scale; s >= 2.0 && level < 12; s *= 0.5) ++level;
    return level;
}

struct DrawCmd {
    enum class Kind : uint8_t { Copy, Fill, Geometry, Line };
    Kind m_eKind = Kind::Fill;
    bool m_bFragile = false;  // pixels may differ when clipped: replayed only in whole repaints
    bool m_bClip = false;
    SDL_Rect m_clip{};
    SDL_Rect m_box{};         // every pixel it may touch, inside its clip and the canvas
    uint64_t m_nHash = 0;
    Image* m_pImage = nullptr;
    SDL_Rect m_src{};
    SDL_Rect m_dst{};         // 1:1 copies
    SDL_FRect m_dstF{};       // fills, uncached scaled copies; lines: (x, y) to (w, h)
    SDL_RendererFlip m_eFlip = SDL_FLIP_NONE;
    SDL_Color m_color{};
    SDL_BlendMode m_eBlend = SDL_BLENDMODE_BLEND;
    uint32_t m_nFirstVertex = 0, m_nVertices = 0, m_nFirstIndex = 0, m_nIndices = 0;
};

struct FrameList {
    std::vector<DrawCmd> m_lstCmds;
    std::vector<SDL_Vertex> m_lstVertices;
    std::vector<int> m_lstIndices;
    void Clear() {
        m_lstCmds.clear();
        m_lstVertices.clear();
        m_lstIndices.clear();
    }
};

struct ScaledKey {
    uint64_t m_nGen;
    SDL_Rect m_src;
    int m_nW, m_nH, m_nFlip;
    bool operator==(const ScaledKey& o) const {
        return m_nGen == o.m_nGen && m_src.x == o.m_src.x && m_src.y == o.m_src.y && m_src.w == o.m_src.w &&
               m_src.h == o.m_src.h && m_nW == o.m_nW && m_nH == o.m_nH && m_nFlip == o.m_nFlip;
    }
};
struct ScaledKeyHash {
    size_t operator()(const ScaledKey& k) const {
        Hasher h;
        h.Add(k.m_nGen);
        h.Add(k.m_src);
        h.Add(k.m_nW);
        h.Add(k.m_nH);
        h.Add(k.m_nFlip);
        return (size_t)h.m_nH;
    }
};
struct ScaledTex {
    Image* m_pImage = nullptr;
    uint64_t m_nUsed = 0;
    int64_t m_nBytes = 0;
};

// Where the canvas sits in the window and how window pixels map to it.
struct Letterbox {
    int m_nX = 0, m_nY = 0, m_nW = 1, m_nH = 1;  // canvas area in window pixels
    int m_nWinW = 0, m_nWinH = 0;                // window surface size
    float m_fPointScaleX = 1, m_fPointScaleY = 1;  // window pixels per event coordinate
    struct Tap {
        int m_n0, m_n1, m_nW;  // two source pixels and the second one's weight (0..256)
    };
    std::vector<Tap> m_lstCols, m_lstRows;

    static std::vector<Tap> Taps(int dst, int src) {
        std::vector<Tap> t((size_t)dst);
        for (int i = 0; i < dst; ++i) {
            double u = std::clamp((i + 0.5) * src / dst - 0.5, 0.0, (double)(src - 1));
            int i0 = (int)u;
            int w = (int)std::lround((u - i0) * 256);
            if (w >= 256) {
                ++i0;
                w = 0;
            }
            t[(size_t)i] = {i0, std::min(i0 + 1, src - 1), w};
        }
        return t;
    }
    void Fit(int winW, int winH) {
        m_nWinW = winW;
        m_nWinH = winH;
        double s = std::min((double)winW / Screen::Width(), (double)winH / Screen::Height());
        m_nW = std::max(1, (int)std::lround(Screen::Width() * s));
        m_nH = std::max(1, (int)std::lround(Screen::Height() * s));
        m_nX = (winW - m_nW) / 2;
        m_nY = (winH - m_nH) / 2;
        m_lstCols = Taps(m_nW, Screen::Width());
        m_lstRows = Taps(m_nH, Screen::Height());
    }
    // Window pixels whose samples may read from the canvas rect r.
    SDL_Rect WindowRect(const SDL_Rect& r) const {
        double sx = (double)m_nW / Screen::Width(), sy = (double)m_nH / Screen::Height();
        int x0 = (int)std::floor(r.x * sx) - 2, x1 = (int)std::ceil((r.x + r.w) * sx) + 2;
        int y0 = (int)std::floor(r.y * sy) - 2, y1 = (int)std::ceil((r.y + r.h) * sy) + 2;
        return Meet({x0 + m_nX, y0 + m_nY, x1 - x0, y1 - y0}, {m_nX, m_nY, m_nW, m_nH});
    }
};

// ---- triangles and fills ----
// SDL's software triangle filler does not give the same pixels for a part of
// a triangle as for the whole, so triangles (and filled rects, which share
// the blending) are drawn here: a pixel belongs to a triangle when its centre
// lies inside, each edge is measured the same way from both triangles that
// share it (the pixel goes to exactly one of them), and every pixel's colour
// and texel follow from its own position alone.

// Source over destination with the alpha a (0..255) taken as a weight out
// of 256, two channels at a time: red with blue, alpha with green.
inline Uint32 Over(Uint32 d, Uint32 src, Uint32 a) {
    Uint32 w = a + (a >> 7), iw = 256 - w;
    Uint32 rb = (((d & 0x00FF00FFu) * iw + (src & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    Uint32 ag = ((((d >> 8) & 0x00FF00FFu) * iw + ((src >> 8) & 0x00FF00FFu) * w)) & 0xFF00FF00u;
    return rb | ag;
}

void BlendPixel(Uint32& d, Uint32 r, Uint32 g, Uint32 b, Uint32 a) {
    Uint32 src = 0xFF000000u | (r << 16) | (g << 8) | b;
    d = a == 255 ? src : Over(d, src, a);
}

// n pixels from p blended with one colour.
void BlendSpan(Uint32* p, int n, Uint32 r, Uint32 g, Uint32 b, Uint32 a) {
    Uint32 src = 0xFF000000u | (r << 16) | (g << 8) | b;
    if (a == 255) {
        std::fill(p, p + n, src);
        return;
    }
    Uint32 w = a + (a >> 7), iw = 256 - w;
    Uint32 srb = (src & 0x00FF00FFu) * w, sag = ((src >> 8) & 0x00FF00FFu) * w;
    int i = 0;
#if defined(__SSE2__)
    // The same sums four pixels at a time (no 16-bit lane overflows).
    const __m128i mask = _mm_set1_epi32(0x00FF00FF), high = _mm_set1_epi32((int)0xFF00FF00u);
    const __m128i viw = _mm_set1_epi16((short)iw), vrb = _mm_set1_epi32((int)srb), vag = _mm_set1_epi32((int)sag);
    for (; i + 4 <= n; i += 4) {
        __m128i d = _mm_loadu_si128((const __m128i*)(p + i));
        __m128i rb = _mm_and_si128(d, mask), ag = _mm_and_si128(_mm_srli_epi32(d, 8), mask);
        rb = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(rb, viw), vrb), 8);
        ag = _mm_and_si128(_mm_add_epi16(_mm_mullo_epi16(ag, viw), vag), high);
        _mm_storeu_si128((__m128i*)(p + i), _mm_or_si128(rb, ag));
    }
#endif
    for (; i < n; ++i) {
        Uint32 d = p[i];
        Uint32 rb = (((d & 0x00FF00FFu) * iw + srb) >> 8) & 0x00FF00FFu;
        Uint32 ag = (((d >> 8) & 0x00FF00FFu) * iw + sag) & 0xFF00FF00u;
        p[i] = rb | ag;
    }
}

// Rounded down, kept within +-1e9 (not-a-number gives 0).
int FloorInt(double v) {
    if (!(v > -1e9)) v = v != v ? 0.0 : -1e9;
    if (v > 1e9) v = 1e9;
    int i = (int)v;
    return (double)i > v ? i - 1 : i;
}

// Pixels whose centres lie in [x, x + w) x [y, y + h), blended with c.
void FillRectPixels(SDL_Surface* canvas, const SDL_FRect& r, SDL_Color c, const SDL_Rect& clip) {
    if (!(r.w > 0 && r.h > 0) || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h)) return;
    auto edge = [](double v) { return (int)std::clamp(std::ceil(v - 0.5), -1.0e7, 1.0e7); };
    SDL_Rect px{edge(r.x), edge(r.y), 0, 0};
    px.w = edge((double)r.x + r.w) - px.x;
    px.h = edge((double)r.y + r.h) - px.y;
    px = Meet(px, clip);
    if (px.w <= 0 || px.h <= 0) return;
    for (int y = px.y; y < px.y + px.h; ++y)
        BlendSpan((Uint32*)((Uint8*)canvas->pixels + (size_t)y * (size_t)canvas->pitch) + px.x, px.w, c.r, c.g, c.b, c.a);
}

// One edge of a triangle as e = A x + B y + C (positive inside), its
// coefficients computed from the edge's points in one fixed order whichever
// way the triangle runs along it, so the two triangles sharing an edge get
// exactly opposite values; `forward` breaks ties (a centre on the edge).
struct Edge {
    double A, B, C;
    bool forward;
    bool Inside(double px, double row) const {
        double e = A * px + row;
        return e > 0 || (e == 0 && forward);
    }
};

Edge MakeEdge(const SDL_FPoint& u, const SDL_FPoint& w) {
    bool forward = u.x < w.x || (u.x == w.x && u.y < w.y);
    const SDL_FPoint& a = forward ? u : w;
    const SDL_FPoint& b = forward ? w : u;
    double A = -((double)b.y - a.y), B = (double)b.x - a.x;
    double C = -(B * a.y) - (A * a.x);
    return forward ? Edge{A, B, C, true} : Edge{-A, -B, -C, false};
}

Uint32 Mul255(Uint32 a, Uint32 b) { return (a * b + 127) / 255; }

// Fills triangles into the canvas inside clip, coloured by their vertices
// and, with tex, textured (nearest texel, tinted by the vertex colour).
void FillTriangles(SDL_Surface* canvas, const SDL_Vertex* v, int nv, const int* idx, int ni, const SDL_Rect& clip,
                   const Texels* tex) {
    auto* base = (Uint8*)canvas->pixels;
    for (int t = 0; t + 2 < ni; t += 3) {
        int i0 = idx[t], i1 = idx[t + 1], i2 = idx[t + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= nv || i1 >= nv || i2 >= nv) continue;
        const SDL_Vertex* p[3] = {&v[i0], &v[i1], &v[i2]};
        double area = ((double)p[1]->position.x - p[0]->position.x) * ((double)p[2]->position.y - p[0]->position.y) -
                      ((double)p[1]->position.y - p[0]->position.y) * ((double)p[2]->position.x - p[0]->position.x);
        if (!(std::fabs(area) > 1e-9)) continue;
        if (area < 0) {
            std::swap(p[1], p[2]);
            area = -area;
        }
        double inv = 1.0 / area;
        float x0 = std::min({p[0]->position.x, p[1]->position.x, p[2]->position.x});
        float x1 = std::max({p[0]->position.x, p[1]->position.x, p[2]->position.x});
        float y0 = std::min({p[0]->position.y, p[1]->position.y, p[2]->position.y});
        float y1 = std::max({p[0]->position.y, p[1]->position.y, p[2]->position.y});
        SDL_Rect box = Meet(BoxOf(x0, y0, x1, y1), clip);
        if (box.w <= 0 || box.h <= 0) continue;
        // Edge k lies opposite vertex k; its value over the area is vertex
        // k's weight, so any quantity q interpolates as the plane
        // qA x + qB y + qC.
        Edge e[3] = {MakeEdge(p[1]->position, p[2]->position), MakeEdge(p[2]->position, p[0]->position),
                     MakeEdge(p[0]->position, p[1]->position)};
        double invA[3];
        for (int k = 0; k < 3; ++k) invA[k] = std::fabs(e[k].A) > 1e-6 ? 1.0 / e[k].A : 0.0;
        struct Plane {
            double A = 0, B = 0, C = 0;
        };
        auto plane = [&](double q0, double q1, double q2) {
            Plane pl;
            double q[3] = {q0, q1, q2};
            for (int k = 0; k < 3; ++k) {
                pl.A += e[k].A * inv * q[k];
                pl.B += e[k].B * inv * q[k];
                pl.C += e[k].C * inv * q[k];
            }
            return pl;
        };
        bool uniform = std::memcmp(&p[0]->color, &p[1]->color, 4) == 0 && std::memcmp(&p[0]->color, &p[2]->color, 4) == 0;
        // Untinted and opaque: the texels are blended as they are.
        bool plain = uniform && p[0]->color.r == 255 && p[0]->color.g == 255 && p[0]->color.b == 255 && p[0]->color.a == 255;
        Plane pu, pv, pc[4];
        if (tex) {
            pu = plane(p[0]->tex_coord.x * tex->m_nW, p[1]->tex_coord.x * tex->m_nW, p[2]->tex_coord.x * tex->m_nW);
            pv = plane(p[0]->tex_coord.y * tex->m_nH, p[1]->tex_coord.y * tex->m_nH, p[2]->tex_coord.y * tex->m_nH);
        }
        if (!uniform) {
            pc[0] = plane(p[0]->color.r, p[1]->color.r, p[2]->color.r);
            pc[1] = plane(p[0]->color.g, p[1]->color.g, p[2]->color.g);
            pc[2] = plane(p[0]->color.b, p[1]->color.b, p[2]->color.b);
            pc[3] = plane(p[0]->color.a, p[1]->color.a, p[2]->color.a);
        }
        for (int y = box.y; y < box.y + box.h; ++y) {
            double py = y + 0.5;
            double row[3];
            // Columns that can be inside: a pixel two or more columns beyond
            // an edge's crossing is outside.
            // Each edge's test rises or falls steadily along the row, so the
            // pixels inside form one run. Its ends are first estimated from
            // where the edges cross the row, then settled by the exact test;
            // nothing between them is tested.
            int left = box.x, right = box.x + box.w - 1;
            int lo = left, hi = right;
            for (int k = 0; k < 3; ++k) {
                row[k] = e[k].B * py + e[k].C;
                if (invA[k] == 0.0) continue;
                double root = -row[k] * invA[k] - 0.5;
                if (!(std::fabs(root) < 1e7)) continue;
                if (e[k].A > 0)
                    lo = std::max(lo, FloorInt(root));
                else
                    hi = std::min(hi, FloorInt(root) + 1);
            }
            auto inside = [&](int x) {
                double px = x + 0.5;
                return e[0].Inside(px, row[0]) && e[1].Inside(px, row[1]) && e[2].Inside(px, row[2]);
            };
            lo = std::min(lo, right + 1);
            hi = std::max(hi, left - 1);
            if (lo <= right && inside(lo)) {
                while (lo > left && inside(lo - 1)) --lo;
            } else {
                while (lo <= right && !inside(lo)) ++lo;
            }
            if (hi >= left && inside(hi)) {
                while (hi < right && inside(hi + 1)) ++hi;
            } else {
                while (hi >= left && !inside(hi)) --hi;
            }
            if (lo > hi) continue;
            auto* out = (Uint32*)(base + (size_t)y * (size_t)canvas->pitch);
            if (!tex && uniform) {
                BlendSpan(out + lo, hi - lo + 1, p[0]->color.r, p[0]->color.g, p[0]->color.b, p[0]->color.a);
                continue;
            }
            double uRow = pu.B * py + pu.C, vRow = pv.B * py + pv.C, cRow[4];
            for (int k = 0; k < 4; ++k) cRow[k] = pc[k].B * py + pc[k].C;
            if (tex && plain) {
                // Texel positions in 16.16 fixed point along the row: the
                // value at column x is base + x * step whatever column the
                // run starts at.
                auto fix = [](double v) { return (int64_t)std::clamp(std::floor(v * 65536.0), -1.0e15, 1.0e15); };
                int64_t du = fix(pu.A), dv = fix(pv.A);
                int64_t u = fix(uRow + pu.A * 0.5) + du * lo, vv = fix(vRow + pv.A * 0.5) + dv * lo;
                int64_t maxU = (int64_t)tex->m_nW - 1, maxV = (int64_t)tex->m_nH - 1;
                for (int x = lo; x <= hi; ++x, u += du, vv += dv) {
                    int64_t tx = std::clamp<int64_t>(u >> 16, 0, maxU), ty = std::clamp<int64_t>(vv >> 16, 0, maxV);
                    Uint32 texel = tex->m_pPixels[(size_t)ty * (size_t)tex->m_nPitch + (size_t)tx];
                    Uint32 ta = texel >> 24;
                    if (ta == 255)
                        out[x] = texel;
                    else if (ta)
                        out[x] = Over(out[x], texel | 0xFF000000u, ta);
                }
                continue;
            }
            for (int x = lo; x <= hi; ++x) {
                double px = x + 0.5;
                Uint32 cr = p[0]->color.r, cg = p[0]->color.g, cb = p[0]->color.b, ca = p[0]->color.a;
                if (!uniform) {
                    auto ch = [&](int k) { return (Uint32)std::clamp(FloorInt(pc[k].A * px + cRow[k] + 0.5), 0, 255); };
                    cr = ch(0), cg = ch(1), cb = ch(2), ca = ch(3);
                }
                if (tex) {
                    int tx = std::clamp(FloorInt(pu.A * px + uRow), 0, tex->m_nW - 1);
                    int ty = std::clamp(FloorInt(pv.A * px + vRow), 0, tex->m_nH - 1);
                    Uint32 texel = tex->m_pPixels[(size_t)ty * (size_t)tex->m_nPitch + (size_t)tx];
                    Uint32 ta = texel >> 24;
                    if (ta == 0) continue;
                    if (plain) {
                        out[x] = ta == 255 ? texel : Over(out[x], texel | 0xFF000000u, ta);
                        continue;
                    }
                    cr = Mul255((texel >> 16) & 0xFF, cr);
                    cg = Mul255((texel >> 8) & 0xFF, cg);
                    cb = Mul255(texel & 0xFF, cb);
                    ca = Mul255(ta, ca);
                }
                if (ca == 0) continue;
                BlendPixel(out[x], cr, cg, cb, ca);
            }
        }
    }
}


// ---- copies ----
// Multiplies the channels of s by a colour given as weights out of 256
// (red with blue, alpha with green).
inline Uint32 Tint(Uint32 s, Uint32 mrb, Uint32 mag) {
    Uint32 b = ((s & 0xFF) * (mrb & 0xFFFF)) >> 8, r = (((s >> 16) & 0xFF) * (mrb >> 16)) >> 8;
    Uint32 g = (((s >> 8) & 0xFF) * (mag & 0xFFFF)) >> 8, a = ((s >> 24) * (mag >> 16)) >> 8;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// n pixels of s over o, each by its own alpha, tinted unless white.
void BlendRow(Uint32* o, const Uint32* s, int n, bool white, Uint32 mrb, Uint32 mag) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i mask = _mm_set1_epi32(0x00FF00FF), high = _mm_set1_epi32((int)0xFF00FF00u);
    const __m128i opaque = _mm_set1_epi32((int)0xFF000000u), full = _mm_set1_epi16(256);
    const __m128i vrb = _mm_set1_epi32((int)mrb), vag = _mm_set1_epi32((int)mag);
    for (; i + 4 <= n; i += 4) {
        __m128i sv = _mm_loadu_si128((const __m128i*)(s + i));
        if (!white) {
            __m128i rb = _mm_and_si128(_mm_srli_epi16(_mm_mullo_epi16(_mm_and_si128(sv, mask), vrb), 8), mask);
            __m128i ag = _mm_and_si128(_mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(sv, 8), mask), vag), high);
            sv = _mm_or_si128(rb, ag);
        }
        __m128i a = _mm_srli_epi32(sv, 24);
        __m128i w = _mm_add_epi32(a, _mm_srli_epi32(a, 7));
        w = _mm_or_si128(w, _mm_slli_epi32(w, 16));
        __m128i iw = _mm_sub_epi16(full, w);
        sv = _mm_or_si128(sv, opaque);
        __m128i d = _mm_loadu_si128((const __m128i*)(o + i));
        __m128i rb = _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(d, mask), iw), _mm_mullo_epi16(_mm_and_si128(sv, mask), w));
        __m128i ag = _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(d, 8), mask), iw),
                                   _mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(sv, 8), mask), w));
        _mm_storeu_si128((__m128i*)(o + i), _mm_or_si128(_mm_srli_epi16(rb, 8), _mm_and_si128(ag, high)));
    }
#endif
    for (; i < n; ++i) {
        Uint32 sv = white ? s[i] : Tint(s[i], mrb, mag);
        o[i] = Over(o[i], sv | 0xFF000000u, sv >> 24);
    }
}

// The src part of img copied 1:1 with its top left at (dx, dy), inside clip:
// blended by each pixel's alpha, or written as it is.
void CopyImage(SDL_Surface* canvas, const Image& img, SDL_Rect src, int dx, int dy, SDL_Color mod, bool blend,
               const SDL_Rect& clip) {
    // Keep src inside the picture, moving the destination with it.
    SDL_Rect inPic = Meet(src, {0, 0, img.W(), img.H()});
    dx += inPic.x - src.x;
    dy += inPic.y - src.y;
    src = inPic;
    SDL_Rect d = Meet({dx, dy, src.w, src.h}, clip);
    if (d.w <= 0 || d.h <= 0) return;
    int sx = src.x + (d.x - dx), sy = src.y + (d.y - dy);
    bool white = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
    auto weight = [](Uint32 m) { return m + (m >> 7); };
    Uint32 mrb = weight(mod.b) | (weight(mod.r) << 16), mag = weight(mod.g) | (weight(mod.a) << 16);
    for (int y = 0; y < d.h; ++y) {
        const auto* s = (const Uint32*)((const Uint8*)img.m_pSurf->pixels + (size_t)(sy + y) * (size_t)img.m_pSurf->pitch) + sx;
        auto* o = (Uint32*)((Uint8*)canvas->pixels + (size_t)(d.y + y) * (size_t)canvas->pitch) + d.x;
        if (blend) {
            BlendRow(o, s, d.w, white, mrb, mag);
        } else if (white) {
            std::memcpy(o, s, (size_t)d.w * 4);
        } else {
            for (int i = 0; i < d.w; ++i) o[i] = Tint(s[i], mrb, mag);
        }
    }
}

class SdlBackend : public IRenderBackend {
public:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* canvas, SDL_Renderer* windowRenderer = nullptr)
        : m_pWindow(window), m_pRenderer(renderer), m_pCanvas(canvas), m_pWinRenderer(windowRenderer) {
        int tw = (Screen::Width() + kTile - 1) / kTile, th = (Screen::Height() + kTile - 1) / kTile;
        m_nTilesX = tw;
        m_nTilesY = th;
        m_lstTiles.assign((size_t)(tw * th), 0);
        if (m_pWindow) {
            int pw = 0, ph = 0;
            WindowPixels(pw, ph);
            FitWindow(pw, ph);
        }
    }
    ~SdlBackend() override {
        for (auto& [k, t] : m_dicTextures) Drop(t);
        ClearTextCache();
        for (auto& [k, s] : m_dicScaled) Drop(s.m_pImage);
        DestroyDoomed();
        if (m_pWinTexture) SDL_DestroyTexture(m_pWinTexture);
        if (m_pWinRenderer) SDL_DestroyRenderer(m_pWinRenderer);
        if (m_pRenderer) SDL_DestroyRenderer(m_pRenderer);
        if (m_pCanvas) SDL_FreeSurface(m_pCanvas);
        if (m_pWindow) SDL_DestroyWindow(m_pWindow);
    }

    void BeginFrame(Color clear) override {
        SDL_Color c = ToSdl(clear);
        m_bg = {c.r, c.g, c.b, 255};
        m_cur.Clear();
        m_bClip = false;
    }

    // ---- pictures ----
    // Takes the surface (ARGB8888) as a new picture.
    Image* Adopt(SDL_Surface* surf) {
        if (!surf) return nullptr;
        auto* img = new Image;
        img->m_pSurf = surf;
        img->m_nGen = ++m_nNextGen;
        img->m_bOpaque = Opaque(surf);
        img->m_px = {(const Uint32*)surf->pixels, surf->w, surf->h, surf->pitch / 4};
        return img;
    }
    // An SDL texture of the picture, for what SDL draws itself.
    SDL_Texture* TextureOf(Image* img) {
        if (img && !img->m_pTex) {
            img->m_pTex = SDL_CreateTextureFromSurface(m_pRenderer, img->m_pSurf);
            if (img->m_pTex) SDL_SetTextureBlendMode(img->m_pTex, SDL_BLENDMODE_BLEND);
        }
        return img ? img->m_pTex : nullptr;
    }
    // Freed after the frame: this frame's commands may still use it.
    void Drop(Image* img) {
        if (img) m_lstDoomed.push_back(img);
    }
    void DestroyDoomed() {
        for (Image* img : m_lstDoomed) {
            if (img->m_pTex) SDL_DestroyTexture(img->m_pTex);
            SDL_FreeSurface(img->m_pSurf);
            delete img;
        }
        m_lstDoomed.clear();
    }

    // The image file as ARGB8888 pixels (grey: luminance only); null when
    // unreadable.
    static SDL_Surface* LoadImage(const std::string& file, bool grey) {
        SDL_Surface* surf = LoadPicture(file.c_str());
        if (!surf) return nullptr;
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
        return rgba;
    }

    static bool Opaque(const SDL_Surface* s) {
        for (int y = 0; y < s->h; ++y) {
            const auto* row = (const Uint32*)((const Uint8*)s->pixels + (size_t)y * (size_t)s->pitch);
            for (int x = 0; x < s->w; ++x)
                if ((row[x] >> 24) != 0xFF) return false;
        }
        return true;
    }

    Image* Texture(const Sprite& s, bool grey) {
        std::string key = s.m_strFile + (grey ? "#grey" : "");
        auto it = m_dicTextures.find(key);
        if (it != m_dicTextures.end()) {
            if (it->second) it->second->m_nUsed = m_nFrame;
            return it->second;
        }
        Image* img = Adopt(LoadImage(s.m_strFile, grey));
        if (img) img->m_nUsed = m_nFrame;
        if (img) m_nGrownBytes += PictureBytes(img);
        if (!img) Log::Error("Image load failed: " + s.m_strFile);
        m_dicTextures[key] = img;
        return img;
    }

    // The picture's src part scaled (nearest pixel) and flipped to w x h,
    // made once and kept while frames use it.
    Image* Scaled(Image* img, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip) {
        ScaledKey key{img->m_nGen, src, w, h, (int)flip};
        auto it = m_dicScaled.find(key);
        if (it != m_dicScaled.end()) {
            it->second.m_nUsed = m_nFrame;
            return it->second.m_pImage;
        }
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!out) return nullptr;
        SDL_Rect from = src, to{0, 0, w, h};
        SDL_SetSurfaceBlendMode(img->m_pSurf, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(img->m_pSurf, &from, out, &to);
        SDL_SetSurfaceBlendMode(img->m_pSurf, SDL_BLENDMODE_BLEND);
        auto* px = (Uint32*)out->pixels;
        int pitch = out->pitch / 4;
        if (flip & SDL_FLIP_HORIZONTAL)
            for (int y = 0; y < h; ++y) std::reverse(px + (size_t)y * (size_t)pitch, px + (size_t)y * (size_t)pitch + w);
        if (flip & SDL_FLIP_VERTICAL)
            for (int y = 0; y < h / 2; ++y)
                std::swap_ranges(px + (size_t)y * (size_t)pitch, px + (size_t)y * (size_t)pitch + w, px + (size_t)(h - 1 - y) * (size_t)pitch);
        Image* scaled = Adopt(out);
        int64_t bytes = (int64_t)w * h * 4;
        m_dicScaled[key] = {scaled, m_nFrame, bytes};
        m_nScaledBytes += bytes;
        return scaled;
    }

    void EvictScaled() {
        if (m_dicScaled.empty()) return;
        for (auto it = m_dicScaled.begin(); it != m_dicScaled.end();) {
            uint64_t idle = m_nFrame - it->second.m_nUsed;
            if (idle > kScaledKeepFrames || (idle > 0 && m_nScaledBytes > kScaledCacheBytes)) {
                m_nScaledBytes -= it->second.m_nBytes;
                Drop(it->second.m_pImage);
                it = m_dicScaled.erase(it);
            } else {
                ++it;
            }
        }
    }

    // ---- recording ----
    // Adds the command with the clip in force; commands that can touch no
    // pixel are left out.
    void Record(DrawCmd& c, Hasher& h) {
        c.m_bClip = m_bClip;
        c.m_clip = m_clip;
        SDL_Rect box = Meet(c.m_box, {0, 0, Screen::Width(), Screen::Height()});
        if (m_bClip) box = Meet(box, m_clip);
        if (box.w <= 0 || box.h <= 0) return;
        c.m_box = box;
        h.Add(c.m_eKind);
        h.Add(c.m_bClip);
        if (c.m_bClip) h.Add(c.m_clip);
        h.Add(c.m_color);
        h.Add(c.m_eBlend);
        c.m_nHash = h.m_nH;
        m_cur.m_lstCmds.push_back(c);
    }

    // Whether a command within the pixel box could touch a pixel: what
    // Record keeps. Drawing calls ask first, so that nothing is loaded,
    // rendered or scaled for what lies outside the canvas or the clip (the
    // rows of a long list scrolled out of its mask).
    bool Reaches(SDL_Rect box) const {
        box = Meet(box, {0, 0, Screen::Width(), Screen::Height()});
        if (m_bClip) box = Meet(box, m_clip);
        return box.w > 0 && box.h > 0;
    }
    // The same for whatever lies within the float bounds widened by pad
    // pixels on every side.
    bool Reaches(float x0, float y0, float x1, float y1, float pad) const {
        return Reaches(BoxOf(std::min(x0, x1) - pad, std::min(y0, y1) - pad, std::max(x0, x1) + pad, std::max(y0, y1) + pad));
    }

    void RecordCopy(Image* img, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color, SDL_RendererFlip flip) {
        if (!img || color.a == 0) return;
        if (!(std::fabs(dst.x) < 1e7f && std::fabs(dst.y) < 1e7f && dst.w < 1e7f && dst.h < 1e7f)) return;
        int ix = (int)dst.x, iy = (int)dst.y, iw = (int)dst.w, ih = (int)dst.h;
        if (iw <= 0 || ih <= 0) return;
        // Both boxes the command may get (cached copy or drawn by SDL).
        if (!Reaches({ix - 1, iy - 1, iw + 2, ih + 2}) && !Reaches(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, 0)) return;
        DrawCmd c;
        c.m_eKind = DrawCmd::Kind::Copy;
        c.m_color = color;
        Hasher h;
        h.Add(img->m_nGen);
        h.Add(src);
        h.Add(flip);
        bool scaled = iw != src.w || ih != src.h || flip != SDL_FLIP_NONE;
        Image* use = img;
        if (scaled && (int64_t)iw * ih <= kMaxScaledPixels && iw <= 8192 && ih <= 8192)
            if (Image* t = Scaled(img, src, iw, ih, flip)) {
                use = t;
                scaled = false;
                c.m_src = {0, 0, iw, ih};
            }
        c.m_pImage = use;
        c.m_eBlend = color.a == 255 && img->m_bOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (scaled) {
            // Too large to cache: drawn by SDL directly, only in whole repaints.
            c.m_bFragile = true;
            c.m_src = src;
            c.m_dstF = dst;
            c.m_eFlip = flip;
            h.Add(dst);
            c.m_box = BoxOf(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
        } else {
            if (use == img) c.m_src = src;
            c.m_dst = {ix, iy, iw, ih};
            h.Add(c.m_dst);
            c.m_box = {ix - 1, iy - 1, iw + 2, ih + 2};
        }
        Record(c, h);
    }

    void RecordFill(const SDL_FRect& r, SDL_Color color) {
        if (color.a == 0) return;
        DrawCmd c;
        c.m_eKind = DrawCmd::Kind::Fill;
        c.m_dstF = r;
        c.m_color = color;
        // An opaque colour blends to itself: it is simply written.
        c.m_eBlend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        c.m_box = BoxOf(r.x, r.y, r.x + r.w, r.y + r.h);
        Hasher h;
        h.Add(r);
        Record(c, h);
    }

    void RecordGeometry(Image* tex, const SDL_Vertex* v, int nv, const int* idx, int ni) {
        if (nv <= 0 || ni <= 0) return;
        DrawCmd c;
        c.m_eKind = DrawCmd::Kind::Geometry;
        c.m_pImage = tex;
        c.m_nFirstVertex = (uint32_t)m_cur.m_lstVertices.size();
        c.m_nVertices = (uint32_t)nv;
        c.m_nFirstIndex = (uint32_t)m_cur.m_lstIndices.size();
        c.m_nIndices = (uint32_t)ni;
        float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
        bool visible = false;
        for (int i = 0; i < nv; ++i) {
            x0 = std::min(x0, v[i].position.x);
            x1 = std::max(x1, v[i].position.x);
            y0 = std::min(y0, v[i].position.y);
            y1 = std::max(y1, v[i].position.y);
            visible = visible || v[i].color.a > 0;
        }
        if (!visible) return;
        c.m_box = BoxOf(x0, y0, x1, y1);
        Hasher h;
        h.Add(tex ? tex->m_nGen : 0);
        h.Bytes(v, sizeof(SDL_Vertex) * (size_t)nv);
        h.Bytes(idx, sizeof(int) * (size_t)ni);
        size_t before = m_cur.m_lstCmds.size();
        Record(c, h);
        if (m_cur.m_lstCmds.size() == before) return;
        m_cur.m_lstVertices.insert(m_cur.m_lstVertices.end(), v, v + nv);
        m_cur.m_lstIndices.insert(m_cur.m_lstIndices.end(), idx, idx + ni);
    }

    void RecordLine(SDL_FPoint a, SDL_FPoint b, SDL_Color color) {
        if (color.a == 0) return;
        DrawCmd c;
        c.m_eKind = DrawCmd::Kind::Line;
        c.m_bFragile = true;  // a clipped line starts its steps elsewhere
        c.m_dstF = {a.x, a.y, b.x, b.y};
        c.m_color = color;
        c.m_box = BoxOf(a.x, a.y, b.x, b.y);
        Hasher h;
        h.Add(c.m_dstF);
        Record(c, h);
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

    void Geometry(Image* tex, const Quad& q, Color tint, Vec2 uvMin, Vec2 uvMax) {
        SDL_Color c = ToSdl(tint);
        SDL_FRect rect;
        if (!tex && UprightRect(q, rect)) {
            RecordFill(rect, c);
            return;
        }
        // An upright textured quad is copied as a rectangle: SDL's software
        // triangle filler maps large textures (about 1000 pixels and more)
        // wrongly in one of the two triangles, which tore backgrounds apart.
        if (tex && std::fabs(q.p[0].y - q.p[1].y) < 0.01f && std::fabs(q.p[1].x - q.p[2].x) < 0.01f &&
            std::fabs(q.p[2].y - q.p[3].y) < 0.01f && std::fabs(q.p[3].x - q.p[0].x) < 0.01f) {
            int tw = tex->W(), th = tex->H();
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
            RecordCopy(tex, src, dst, c, (SDL_RendererFlip)flip);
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
        RecordGeometry(tex, v, 4, idx, 6);
    }

    void DrawSprite(const Sprite& s, const Quad& q, Color tint, bool grey, Vec2 uvMin, Vec2 uvMax) override {
        if (tint.a <= 0.001f) return;
        {
            // A placeholder's frame lines reach a pixel or two beyond the quad.
            const float h = (float)Screen::Height();
            const float x0 = std::min({q.p[0].x, q.p[1].x, q.p[2].x, q.p[3].x}), x1 = std::max({q.p[0].x, q.p[1].x, q.p[2].x, q.p[3].x});
            const float y0 = std::min({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y}), y1 = std::max({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y});
            if (!Reaches(x0, h - y1, x1, h - y0, 4)) return;
        }
        if (!s.IsPlaceholder()) {
            if (Image* t = Texture(s, grey)) {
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
        Image* m_pColor = nullptr;
        Image* m_pWhite = nullptr;
        int m_nW = 0, m_nH = 0;
        uint64_t m_nUsed = 0;
        uint64_t m_nFrame = 0;  // the last frame that drew it
        int64_t Bytes() const { return (m_pColor ? 1 : 0) * (int64_t)m_nW * m_nH * 4 + (m_pWhite ? 1 : 0) * (int64_t)m_nW * m_nH * 4; }
    };

    Image* ComposeText(const TextLayout& l, const TextDrawParams& p, bool white, int w, int h) {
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
        return Adopt(dst);
    }

    void DrawText(const TextDrawParams& p) override {
        if (p.m_strText.empty() || p.m_color.a <= 0.001f || p.m_nFontSize <= 0) return;
        if (!TextEngine::FontsAvailable()) return;
        const TextLayout& l = TextEngine::LayoutInRect(p);
        if (l.m_lstLines.empty() || l.m_fWidth <= 0) return;
        char buf[128];
        // A fitted text's lines depend on the whole rect (its size, where it
        // is cut short).
        snprintf(buf, sizeof buf, "|%d|%d|%d|%.1f|%.1f|%d|%d|%.2f|%.3f,%.3f,%.3f", l.m_nFontSize, p.m_bBold, p.m_bRichText,
                 p.m_bWrap || p.m_bShrinkToFit ? p.m_rect.w : 0.0f, p.m_bShrinkToFit ? p.m_rect.h : 0.0f, p.m_bWrap,
                 (int)p.m_eAlignment % 3, p.m_fLineSpacing, p.m_color.r, p.m_color.g, p.m_color.b);
        std::string key = p.m_strText + buf;
        ++m_nTextFrame;
        const int texW = (int)std::ceil(l.m_fWidth) + 2, texH = (int)std::ceil(l.m_fHeight) + 2;
        {
            // Where the text and its shadows and outlines would go: a text
            // wholly outside the canvas or the clip is not rendered.
            Vec2 at = TextEngine::BlockOrigin(p, l);
            int col = (int)p.m_eAlignment % 3;
            float x = col == 0 ? p.m_rect.x : col == 1 ? p.m_rect.x + (p.m_rect.w - l.m_fWidth) * 0.5f : p.m_rect.x + p.m_rect.w - l.m_fWidth;
            float y = (float)Screen::Height() - at.y, pad = 0;
            for (const TextEffect& e : p.m_lstEffects) pad = std::max({pad, std::fabs(e.m_vDistance.x), std::fabs(e.m_vDistance.y)});
            if (!Reaches(x, y, x + (float)texW, y + (float)texH, pad + 2)) return;
        }
        auto it = m_dicText.find(key);
        if (it == m_dicText.end()) {
            TextTex tt;
            tt.m_nW = texW;
            tt.m_nH = texH;
            if (tt.m_nW > 8192 || tt.m_nH > 8192) return;
            tt.m_pColor = ComposeText(l, p, false, tt.m_nW, tt.m_nH);
            it = m_dicText.emplace(key, tt).first;
            m_nGrownBytes += it->second.Bytes();
        }
        TextTex& tt = it->second;
        tt.m_nUsed = m_nTextFrame;
        tt.m_nFrame = m_nFrame;
        Vec2 origin = TextEngine::BlockOrigin(p, l);
        int col = (int)p.m_eAlignment % 3;
        float x = col == 0 ? p.m_rect.x : col == 1 ? p.m_rect.x + (p.m_rect.w - l.m_fWidth) * 0.5f : p.m_rect.x + p.m_rect.w - l.m_fWidth;
        SDL_FRect dst{x, (float)Screen::Height() - origin.y, (float)tt.m_nW, (float)tt.m_nH};
        SDL_Rect src{0, 0, tt.m_nW, tt.m_nH};
        auto blit = [&](Image* t, Color c, Vec2 off) {
            if (!t) return;
            SDL_FRect d{dst.x + off.x, dst.y - off.y, dst.w, dst.h};
            RecordCopy(t, src, d, ToSdl(c), SDL_FLIP_NONE);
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

    static int64_t PictureBytes(const Image* img) {
        int64_t b = (int64_t)img->W() * img->H() * 4;
        for (const auto& level : img->m_lstLevelPixels) b += (int64_t)level.size() * 4;
        return b;
    }

    // Lets go of rendered texts and pictures no recent frame drew: first
    // those idle the longest while a kind is over its budget, then every one
    // idle past kIdleFrames. Never one this frame drew (its commands are
    // compared with the next frame's); a picture that failed to load stays
    // (as none), so its error is logged once.
    void TrimCaches() {
        // A frame that loaded or rendered a megabyte or more is looked at at
        // once: a heavy screen's first frame can bring tens of megabytes.
        if (m_nFrame % kTrimEveryFrames != 0 && m_nGrownBytes < kTrimAfterBytes) return;
        m_nGrownBytes = 0;
        bool dropped = false;
        auto trim = [&](auto& dict, auto frameOf, auto bytesOf, auto drop, int64_t budget) {
            int64_t total = 0;
            std::vector<std::pair<uint64_t, typename std::decay_t<decltype(dict)>::iterator>> idle;
            for (auto it = dict.begin(); it != dict.end(); ++it) {
                const int64_t b = bytesOf(it->second);
                if (b == 0) continue;
                total += b;
                const uint64_t last = frameOf(it->second);
                if (last + kRecentFrames < m_nFrame) idle.emplace_back(last, it);
            }
            std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (auto& [last, it] : idle) {
                if (total <= budget && last + kIdleFrames >= m_nFrame) break;
                total -= bytesOf(it->second);
                drop(it);
                dropped = true;
            }
        };
        trim(
            m_dicText, [](const TextTex& t) { return t.m_nFrame; }, [](const TextTex& t) { return t.Bytes(); },
            [&](auto it) {
                Drop(it->second.m_pColor);
                Drop(it->second.m_pWhite);
                m_dicText.erase(it);
            },
            kTextCacheBytes);
        trim(
            m_dicTextures, [](Image* i) { return i ? i->m_nUsed : 0; }, [](Image* i) { return i ? PictureBytes(i) : 0; },
            [&](auto it) {
                Drop(it->second);
                m_dicTextures.erase(it);
            },
            kPictureCacheBytes);
        if (m_nFrame % kTrimEveryFrames == 0 && TextEngine::CloseIdleFonts(kFontIdleFrames / kTrimEveryFrames) > 0)
            dropped = true;
        if (dropped) m_bReturnMemory = true;
    }

    void ClearTextCache() {
        for (auto& [k, t] : m_dicText) {
            Drop(t.m_pColor);
            Drop(t.m_pWhite);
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
        RecordGeometry(nullptr, v.data(), (int)v.size(), idx.data(), (int)idx.size());
    }

    void DrawLine(Vec2 a, Vec2 b, Color color, float width) override {
        if (width <= 1.5f) {
            RecordLine(ToPx(a), ToPx(b), ToSdl(color));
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
        // As SDL does, a clip of negative size clips nothing.
        m_bClip = false;
        if (!r) return;
        SDL_Rect c{(int)r->x, (int)(Screen::Height() - (r->y + r->h)), (int)r->w, (int)r->h};
        if (c.w < 0 || c.h < 0) return;
        m_bClip = true;
        m_clip = c;
    }

    // ---- damage ----
    // Marks the tiles under r.
    void MarkTiles(const SDL_Rect& r) {
        SDL_Rect b = Meet(r, {0, 0, Screen::Width(), Screen::Height()});
        if (b.w <= 0 || b.h <= 0) return;
        int tx0 = b.x / kTile, tx1 = (b.x + b.w - 1) / kTile, ty0 = b.y / kTile, ty1 = (b.y + b.h - 1) / kTile;
        for (int ty = ty0; ty <= ty1; ++ty)
            for (int tx = tx0; tx <= tx1; ++tx) m_lstTiles[(size_t)(ty * m_nTilesX + tx)] = 1;
    }
    bool AnyTile(const SDL_Rect& r) const {
        SDL_Rect b = Meet(r, {0, 0, Screen::Width(), Screen::Height()});
        if (b.w <= 0 || b.h <= 0) return false;
        int tx0 = b.x / kTile, tx1 = (b.x + b.w - 1) / kTile, ty0 = b.y / kTile, ty1 = (b.y + b.h - 1) / kTile;
        for (int ty = ty0; ty <= ty1; ++ty)
            for (int tx = tx0; tx <= tx1; ++tx)
                if (m_lstTiles[(size_t)(ty * m_nTilesX + tx)]) return true;
        return false;
    }

    // The damaged area of this frame as a few rects; false when the frame is
    // to be repainted whole.
    bool Damage(std::vector<SDL_Rect>& rects) {
        const std::vector<DrawCmd>& now = m_cur.m_lstCmds;
        const std::vector<DrawCmd>& was = m_prev.m_lstCmds;
        // Pair every command with the first unpaired old one of the same hash.
        std::vector<std::pair<uint64_t, int>> old(was.size());
        for (size_t i = 0; i < was.size(); ++i) old[i] = {was[i].m_nHash, (int)i};
        std::sort(old.begin(), old.end());
        std::vector<int> taken(old.size(), 0), pair(now.size(), -1);
        for (size_t i = 0; i < now.size(); ++i) {
            auto it = std::lower_bound(old.begin(), old.end(), std::make_pair(now[i].m_nHash, -1));
            if (it == old.end() || it->first != now[i].m_nHash) continue;
            size_t group = (size_t)(it - old.begin());
            size_t pick = group + (size_t)taken[group];
            if (pick < old.size() && old[pick].first == now[i].m_nHash) {
                pair[i] = old[pick].second;
                ++taken[group];
            }
        }
        // Of the pairs keep the longest run whose old positions rise: those
        // commands are drawn in the same order as before.
        std::vector<int> tails, tailAt, prevOf(now.size(), -1);
        for (size_t i = 0; i < now.size(); ++i) {
            if (pair[i] < 0) continue;
            auto pos = std::lower_bound(tails.begin(), tails.end(), pair[i]);
            size_t k = (size_t)(pos - tails.begin());
            if (pos == tails.end()) {
                tails.push_back(pair[i]);
                tailAt.push_back((int)i);
            } else {
                *pos = pair[i];
                tailAt[k] = (int)i;
            }
            prevOf[i] = k > 0 ? tailAt[k - 1] : -1;
        }
        std::vector<char> keepNow(now.size(), 0), keepWas(was.size(), 0);
        for (int i = tailAt.empty() ? -1 : tailAt.back(); i >= 0; i = prevOf[(size_t)i]) {
            keepNow[(size_t)i] = 1;
            keepWas[(size_t)pair[(size_t)i]] = 1;
        }
        std::fill(m_lstTiles.begin(), m_lstTiles.end(), 0);
        for (size_t i = 0; i < now.size(); ++i)
            if (!keepNow[i]) MarkTiles(now[i].m_box);
        for (size_t i = 0; i < was.size(); ++i)
            if (!keepWas[i]) MarkTiles(was[i].m_box);
        size_t marked = (size_t)std::count(m_lstTiles.begin(), m_lstTiles.end(), 1);
        rects.clear();
        if (marked == 0) return true;
        if ((double)marked > kFullShare * (double)m_lstTiles.size()) return false;
        for (const DrawCmd& c : now)
            if (c.m_bFragile && AnyTile(c.m_box)) return false;
        // Runs of tiles in each row; a run continues a rect of the row above
        // with the same columns.
        std::vector<size_t> open;  // rects ending at the previous row
        for (int ty = 0; ty < m_nTilesY; ++ty) {
            std::vector<size_t> next;
            for (int tx = 0; tx < m_nTilesX;) {
                if (!m_lstTiles[(size_t)(ty * m_nTilesX + tx)]) {
                    ++tx;
                    continue;
                }
                int start = tx;
                while (tx < m_nTilesX && m_lstTiles[(size_t)(ty * m_nTilesX + tx)]) ++tx;
                SDL_Rect r{start * kTile, ty * kTile, (tx - start) * kTile, kTile};
                bool merged = false;
                for (size_t o : open)
                    if (rects[o].x == r.x && rects[o].w == r.w) {
                        rects[o].h += kTile;
                        next.push_back(o);
                        merged = true;
                        break;
                    }
                if (!merged) {
                    next.push_back(rects.size());
                    rects.push_back(r);
                }
            }
            open.swap(next);
        }
        for (SDL_Rect& r : rects) r = Meet(r, {0, 0, Screen::Width(), Screen::Height()});
        return true;
    }

    void SetRendererClip(bool on, const SDL_Rect& r) {
        if (on == m_bRendererClip && (!on || std::memcmp(&r, &m_rendererClip, sizeof r) == 0)) return;
        m_bRendererClip = on;
        m_rendererClip = r;
        SDL_RenderSetClipRect(m_pRenderer, on ? &r : nullptr);
    }

    SDL_Rect CurrentClip() const {
        SDL_Rect all{0, 0, Screen::Width(), Screen::Height()};
        return m_bRendererClip ? Meet(m_rendererClip, all) : all;
    }

    void Replay(const DrawCmd& c) {
        const FrameList& f = m_cur;
        switch (c.m_eKind) {
            case DrawCmd::Kind::Geometry:
                SDL_RenderFlush(m_pRenderer);
            {
                const SDL_Vertex* v = f.m_lstVertices.data() + c.m_nFirstVertex;
                const int* idx = f.m_lstIndices.data() + c.m_nFirstIndex;
                const Texels* tex = nullptr;
                if (c.m_pImage)
                    tex = &c.m_pImage->Level(TextureLevel(v, (int)c.m_nVertices, idx, (int)c.m_nIndices,
                                                          c.m_pImage->m_px.m_nW, c.m_pImage->m_px.m_nH));
                FillTriangles(m_pCanvas, v, (int)c.m_nVertices, idx, (int)c.m_nIndices, CurrentClip(), tex);
            }
                break;
            case DrawCmd::Kind::Copy:
                if (c.m_bFragile) {
                    SDL_Texture* t = TextureOf(c.m_pImage);
                    if (!t) break;
                    SDL_SetTextureColorMod(t, c.m_color.r, c.m_color.g, c.m_color.b);
                    SDL_SetTextureAlphaMod(t, c.m_color.a);
                    SDL_RenderCopyExF(m_pRenderer, t, &c.m_src, &c.m_dstF, 0, nullptr, c.m_eFlip);
                    break;
                }
                SDL_RenderFlush(m_pRenderer);
                // An opaque picture drawn opaque covers what is below: copied
                // without blending (the same pixels, many times faster).
                CopyImage(m_pCanvas, *c.m_pImage, c.m_src, c.m_dst.x, c.m_dst.y, c.m_color,
                          c.m_eBlend != SDL_BLENDMODE_NONE, CurrentClip());
                break;
            case DrawCmd::Kind::Fill:
                SDL_RenderFlush(m_pRenderer);
                FillRectPixels(m_pCanvas, c.m_dstF, c.m_color, CurrentClip());
                break;
            case DrawCmd::Kind::Line:
                SDL_SetRenderDrawBlendMode(m_pRenderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(m_pRenderer, c.m_color.r, c.m_color.g, c.m_color.b, c.m_color.a);
                SDL_RenderDrawLineF(m_pRenderer, c.m_dstF.x, c.m_dstF.y, c.m_dstF.w, c.m_dstF.h);
                break;
        }
    }

    void EndFrame() override {
        bool full = m_bInvalid || !m_bHavePrev || std::memcmp(&m_bg, &m_prevBg, sizeof m_bg) != 0;
        std::vector<SDL_Rect> rects;
        if (!full && !Damage(rects)) full = true;
        m_stats = {};
        m_stats.m_nCommands = (int)m_cur.m_lstCmds.size();
        m_stats.m_bFull = full;
        // The renderer's clip is unknown after texture work: set it afresh.
        m_bRendererClip = true;
        m_rendererClip = {-1, -1, -1, -1};
        if (full) {
            SetRendererClip(false, {});
            SDL_SetRenderDrawBlendMode(m_pRenderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(m_pRenderer, m_bg.r, m_bg.g, m_bg.b, 255);
            SDL_RenderClear(m_pRenderer);
            for (const DrawCmd& c : m_cur.m_lstCmds) {
                SetRendererClip(c.m_bClip, c.m_clip);
                Replay(c);
            }
            m_stats.m_nRects = 1;
            m_stats.m_nPixels = (int64_t)Screen::Width() * Screen::Height();
        } else {
            for (const SDL_Rect& r : rects) {
                SetRendererClip(true, r);
                SDL_SetRenderDrawBlendMode(m_pRenderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(m_pRenderer, m_bg.r, m_bg.g, m_bg.b, 255);
                SDL_RenderFillRect(m_pRenderer, &r);
                for (const DrawCmd& c : m_cur.m_lstCmds) {
                    if (!Overlap(c.m_box, r)) continue;
                    SetRendererClip(true, c.m_bClip ? Meet(c.m_clip, r) : r);
                    Replay(c);
                }
                m_stats.m_nPixels += (int64_t)r.w * r.h;
            }
            m_stats.m_nRects = (int)rects.size();
        }
        SDL_SetRenderDrawBlendMode(m_pRenderer, SDL_BLENDMODE_BLEND);
        SDL_RenderFlush(m_pRenderer);
        if (m_pWindow) Present(full, rects);
        std::swap(m_prev, m_cur);
        m_prevBg = m_bg;
        m_bHavePrev = true;
        m_bInvalid = false;
        EvictScaled();  // before the count moves on: this frame's copies are not idle
        TrimCaches();
        ++m_nFrame;
        DestroyDoomed();
        if (m_bReturnMemory) {
            // The pictures let go of were made of many small blocks: hand the
            // freed pages back instead of keeping them in the heap.
            m_bReturnMemory = false;
            ::malloc_trim(0);
        }
    }

    // ---- window ----
    void FitWindow(int pw, int ph) {
        m_box.Fit(std::max(1, pw), std::max(1, ph));
        int ww = 0, wh = 0;
        SDL_GetWindowSize(m_pWindow, &ww, &wh);
        m_box.m_fPointScaleX = ww > 0 ? (float)pw / (float)ww : 1.0f;
        m_box.m_fPointScaleY = wh > 0 ? (float)ph / (float)wh : 1.0f;
    }
    void WindowPixels(int& pw, int& ph) const {
        if (m_pWinRenderer && SDL_GetRendererOutputSize(m_pWinRenderer, &pw, &ph) == 0) return;
        SDL_GetWindowSizeInPixels(m_pWindow, &pw, &ph);
    }
    bool OneToOne() const { return m_box.m_nW == Screen::Width() && m_box.m_nH == Screen::Height(); }

    // Copies the canvas 1:1 into the window pixels of r (the canvas at the
    // window's size: no filtering), alpha set opaque.
    void Copy(SDL_Surface* ws, const SDL_Rect& r) {
        for (int y = r.y; y < r.y + r.h; ++y) {
            const auto* in = (const Uint32*)((const Uint8*)m_pCanvas->pixels +
                                             (size_t)(y - m_box.m_nY) * (size_t)m_pCanvas->pitch) +
                             (r.x - m_box.m_nX);
            auto* out = (Uint32*)((Uint8*)ws->pixels + (size_t)y * (size_t)ws->pitch) + r.x;
            int x = 0;
#if defined(__SSE2__)
            const __m128i opaque = _mm_set1_epi32((int)0xFF000000u);
            for (; x + 4 <= r.w; x += 4)
                _mm_storeu_si128((__m128i*)(out + x),
                                 _mm_or_si128(_mm_loadu_si128((const __m128i*)(in + x)), opaque));
#endif
            for (; x < r.w; ++x) out[x] = in[x] | 0xFF000000u;
        }
    }

    // Scales the canvas into the window pixels of r, bilinear, from the
    // window's mapping, so a part gives the same pixels as the whole: each
    // row first blends its two canvas rows (the columns it needs), then each
    // pixel its two columns of that blend.
    void Scale(SDL_Surface* ws, const SDL_Rect& r) {
        if (r.w <= 0 || r.h <= 0) return;
        const auto* src = (const Uint8*)m_pCanvas->pixels;
        const Letterbox::Tap* cols = m_box.m_lstCols.data() + (r.x - m_box.m_nX);
        const int c0 = cols[0].m_n0, c1 = std::max(cols[r.w - 1].m_n1, cols[r.w - 1].m_n0 + 1);
        const int span = std::min(c1, Screen::Width() - 1) - c0 + 1;
        // One pixel to spare: a pair read at the last column stays inside.
        if ((int)m_lstRow.size() < Screen::Width() + 1) m_lstRow.assign((size_t)Screen::Width() + 1, 0);
        for (int y = r.y; y < r.y + r.h; ++y) {
            const Letterbox::Tap& ty = m_box.m_lstRows[(size_t)(y - m_box.m_nY)];
            const auto* r0 = (const Uint32*)(src + (size_t)ty.m_n0 * (size_t)m_pCanvas->pitch);
            const auto* r1 = (const Uint32*)(src + (size_t)ty.m_n1 * (size_t)m_pCanvas->pitch);
            Uint32* row = m_lstRow.data();
            BlendRows(row + c0, r0 + c0, r1 + c0, span, (Uint32)ty.m_nW);
            row[c0 + span] = row[c0 + span - 1];
            BlendColumns((Uint32*)((Uint8*)ws->pixels + (size_t)y * (size_t)ws->pitch) + r.x, row, cols, r.w);
        }
    }
    // out[i] = a[i] + (b[i] - a[i]) * w / 256 per channel.
    static void BlendRows(Uint32* out, const Uint32* a, const Uint32* b, int n, Uint32 w) {
        if (w == 0) {
            std::memcpy(out, a, (size_t)n * 4);
            return;
        }
        int i = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i wb = _mm_set1_epi16((short)w), wa = _mm_set1_epi16((short)(256 - w));
        for (; i + 4 <= n; i += 4) {
            __m128i va = _mm_loadu_si128((const __m128i*)(a + i)), vb = _mm_loadu_si128((const __m128i*)(b + i));
            __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(va, zero), wa),
                                       _mm_mullo_epi16(_mm_unpacklo_epi8(vb, zero), wb));
            __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(va, zero), wa),
                                       _mm_mullo_epi16(_mm_unpackhi_epi8(vb, zero), wb));
            _mm_storeu_si128((__m128i*)(out + i), _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8)));
        }
#endif
        for (; i < n; ++i) out[i] = Lerp(a[i], b[i], w);
    }
    // out[x] blends row[n0] and row[n0 + 1] by the column's weight (a weight
    // of 0 reads only row[n0]).
    static void BlendColumns(Uint32* out, const Uint32* row, const Letterbox::Tap* cols, int n) {
        int x = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i opaque = _mm_set1_epi32((int)0xFF000000u);
        auto pair = [&](const Letterbox::Tap& t) {
            // Both neighbours as 16-bit channels, weighted (256 - w, w).
            __m128i v = _mm_unpacklo_epi8(_mm_loadl_epi64((const __m128i*)(row + t.m_n0)), zero);
            const short w = (short)t.m_nW, iw = (short)(256 - t.m_nW);
            return _mm_mullo_epi16(v, _mm_set_epi16(w, w, w, w, iw, iw, iw, iw));
        };
        for (; x + 4 <= n; x += 4) {
            __m128i p0 = pair(cols[x]), p1 = pair(cols[x + 1]), p2 = pair(cols[x + 2]), p3 = pair(cols[x + 3]);
            __m128i s01 = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(p0, p1), _mm_unpackhi_epi64(p0, p1)), 8);
            __m128i s23 = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(p2, p3), _mm_unpackhi_epi64(p2, p3)), 8);
            _mm_storeu_si128((__m128i*)(out + x), _mm_or_si128(_mm_packus_epi16(s01, s23), opaque));
        }
#endif
        for (; x < n; ++x) out[x] = Lerp(row[cols[x].m_n0], row[cols[x].m_n0 + 1], (Uint32)cols[x].m_nW) | 0xFF000000u;
    }
    static Uint32 Lerp(Uint32 a, Uint32 b, Uint32 w) {
        Uint32 iw = 256 - w;
        Uint32 rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
        Uint32 ag = ((((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w)) & 0xFF00FF00u;
        return rb | ag;
    }
    // The canvas into the window pixels of r: copied at 1:1, scaled otherwise.
    void Show(SDL_Surface* ws, const SDL_Rect& r) {
        if (OneToOne())
            Copy(ws, r);
        else
            Scale(ws, r);
    }

    void Present(bool full, const std::vector<SDL_Rect>& rects) {
        if (m_pWinRenderer) {
            PresentTexture(full, rects);
            return;
        }
        SDL_Surface* ws = SDL_GetWindowSurface(m_pWindow);
        if (!ws) {
            if (!m_bSurfaceError) Log::Error(std::string("Window surface unavailable: ") + SDL_GetError());
            m_bSurfaceError = true;
            return;
        }
        bool all = full || ws != m_pLastSurface || ws->w != m_box.m_nWinW || ws->h != m_box.m_nWinH;
        if (ws->w != m_box.m_nWinW || ws->h != m_box.m_nWinH) FitWindow(ws->w, ws->h);
        m_pLastSurface = ws;
        // The canvas's channel layout (XRGB or ARGB in 32 bits) is copied
        // directly; any other surface takes SDL's scaled blit, whole.
        bool direct = ws->format->BytesPerPixel == 4 && ws->format->Rmask == 0x00FF0000 &&
                      ws->format->Gmask == 0x0000FF00 && ws->format->Bmask == 0x000000FF;
        if (!all && rects.empty()) return;  // nothing changed
        if (!direct) all = true;
        if (SDL_MUSTLOCK(ws)) SDL_LockSurface(ws);
        SDL_Rect area{m_box.m_nX, m_box.m_nY, m_box.m_nW, m_box.m_nH};
        std::vector<SDL_Rect> sent;
        if (all) {
            // Only the bars are cleared: the canvas area is written whole.
            if (direct) {
                SDL_Rect bars[2] = {{0, 0, ws->w, ws->h}, {0, 0, ws->w, ws->h}};
                if (m_box.m_nW < ws->w) {
                    bars[0].w = m_box.m_nX;
                    bars[1] = {m_box.m_nX + m_box.m_nW, 0, ws->w - m_box.m_nX - m_box.m_nW, ws->h};
                } else {
                    bars[0].h = m_box.m_nY;
                    bars[1] = {0, m_box.m_nY + m_box.m_nH, ws->w, ws->h - m_box.m_nY - m_box.m_nH};
                }
                for (const SDL_Rect& b : bars)
                    if (b.w > 0 && b.h > 0) SDL_FillRect(ws, &b, SDL_MapRGB(ws->format, 0, 0, 0));
                Show(ws, area);
            } else {
                SDL_FillRect(ws, nullptr, SDL_MapRGB(ws->format, 0, 0, 0));
                SDL_SetSurfaceBlendMode(m_pCanvas, SDL_BLENDMODE_NONE);
                SDL_BlitScaled(m_pCanvas, nullptr, ws, &area);
            }
        } else {
            for (const SDL_Rect& r : rects) {
                SDL_Rect w = OneToOne() ? SDL_Rect{r.x + m_box.m_nX, r.y + m_box.m_nY, r.w, r.h} : m_box.WindowRect(r);
                if (w.w <= 0 || w.h <= 0) continue;
                Show(ws, w);
                sent.push_back(w);
            }
        }
        if (SDL_MUSTLOCK(ws)) SDL_UnlockSurface(ws);
        if (all)
            SDL_UpdateWindowSurface(m_pWindow);
        else if (!sent.empty())
            SDL_UpdateWindowSurfaceRects(m_pWindow, sent.data(), (int)sent.size());
    }

    // The GPU path: the damaged canvas rects go to the streaming texture,
    // which the renderer draws letterboxed (nearest at 1:1, linear scaled).
    // A frame where nothing changed presents nothing: the window keeps the
    // last picture.
    void PresentTexture(bool full, const std::vector<SDL_Rect>& rects) {
        int pw = 0, ph = 0;
        WindowPixels(pw, ph);
        bool all = full || !m_pWinTexture || pw != m_box.m_nWinW || ph != m_box.m_nWinH;
        if (pw != m_box.m_nWinW || ph != m_box.m_nWinH) FitWindow(pw, ph);
        if (!all && rects.empty()) return;
        if (!m_pWinTexture) {
            m_pWinTexture = SDL_CreateTexture(m_pWinRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                              Screen::Width(), Screen::Height());
            if (!m_pWinTexture) {
                if (!m_bSurfaceError) Log::Error(std::string("Window texture unavailable: ") + SDL_GetError());
                m_bSurfaceError = true;
                return;
            }
            SDL_SetTextureBlendMode(m_pWinTexture, SDL_BLENDMODE_NONE);
        }
        auto upload = [&](const SDL_Rect& r) {
            const Uint8* at = (const Uint8*)m_pCanvas->pixels + (size_t)r.y * (size_t)m_pCanvas->pitch + (size_t)r.x * 4;
            SDL_UpdateTexture(m_pWinTexture, &r, at, m_pCanvas->pitch);
        };
        if (all)
            upload({0, 0, Screen::Width(), Screen::Height()});
        else
            for (const SDL_Rect& r : rects) upload(r);
        DrawTexture();
        SDL_RenderPresent(m_pWinRenderer);
    }
    void DrawTexture() {
        SDL_SetTextureScaleMode(m_pWinTexture, OneToOne() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_SetRenderDrawColor(m_pWinRenderer, 0, 0, 0, 255);
        SDL_RenderClear(m_pWinRenderer);
        SDL_Rect dst{m_box.m_nX, m_box.m_nY, m_box.m_nW, m_box.m_nH};
        SDL_RenderCopy(m_pWinRenderer, m_pWinTexture, nullptr, &dst);
    }

    const char* WindowPath() const override {
        if (!m_pWindow) return "";
        return m_pWinRenderer ? "gpu" : "software";
    }

    bool ReadWindowPixels(std::vector<uint32_t>& out, int& width, int& height) override {
        if (!m_pWindow) return false;
        if (m_pWinRenderer) {
            if (!m_pWinTexture) return false;
            // Drawn again into the back buffer (a presented one is undefined) and read from there.
            DrawTexture();
            width = m_box.m_nWinW;
            height = m_box.m_nWinH;
            out.assign((size_t)width * (size_t)height, 0);
            return SDL_RenderReadPixels(m_pWinRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), width * 4) == 0;
        }
        SDL_Surface* ws = SDL_GetWindowSurface(m_pWindow);
        if (!ws || ws->format->BytesPerPixel != 4) return false;
        width = ws->w;
        height = ws->h;
        out.resize((size_t)width * (size_t)height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                Uint8 r, g, b;
                SDL_GetRGB(((const Uint32*)((const Uint8*)ws->pixels + (size_t)y * (size_t)ws->pitch))[x], ws->format,
                           &r, &g, &b);
                out[(size_t)y * (size_t)width + (size_t)x] = 0xFF000000u | ((Uint32)r << 16) | ((Uint32)g << 8) | b;
            }
        return true;
    }

    Vec2 WindowToCanvas(Vec2 p) const override {
        if (!m_pWindow) return IRenderBackend::WindowToCanvas(p);
        float x = (p.x * m_box.m_fPointScaleX - (float)m_box.m_nX) * (float)Screen::Width() / (float)m_box.m_nW;
        float y = (p.y * m_box.m_fPointScaleY - (float)m_box.m_nY) * (float)Screen::Height() / (float)m_box.m_nH;
        return {x, (float)Screen::Height() - y};
    }

    Rect CanvasToWindowRect(Rect r) const override {
        if (!m_pWindow || m_box.m_nW <= 0 || m_box.m_nH <= 0) return IRenderBackend::CanvasToWindowRect(r);
        const float sx = (float)m_box.m_nW / (float)Screen::Width(), sy = (float)m_box.m_nH / (float)Screen::Height();
        const float top = (float)Screen::Height() - (r.y + r.h);
        return {(r.x * sx + (float)m_box.m_nX) / m_box.m_fPointScaleX, (top * sy + (float)m_box.m_nY) / m_box.m_fPointScaleY,
                r.w * sx / m_box.m_fPointScaleX, r.h * sy / m_box.m_fPointScaleY};
    }

    void InvalidateAll() override { m_bInvalid = true; }
    DrawStats LastDrawStats() const override {
        DrawStats s = m_stats;
        for (const auto& [key, t] : m_dicText) s.m_nHeldBytes += t.Bytes();
        for (const auto& [key, img] : m_dicTextures)
            if (img) s.m_nHeldBytes += PictureBytes(img);
        s.m_nHeldBytes += m_nScaledBytes;
        return s;
    }

    bool ReadPixels(std::vector<uint32_t>& out) const override {
        if (!m_pCanvas) return false;
        out.resize((size_t)m_pCanvas->w * (size_t)m_pCanvas->h);
        for (int y = 0; y < m_pCanvas->h; ++y)
            std::memcpy(out.data() + (size_t)y * (size_t)m_pCanvas->w, (const Uint8*)m_pCanvas->pixels + (size_t)y * (size_t)m_pCanvas->pitch,
                        (size_t)m_pCanvas->w * 4);
        return true;
    }

    bool SavePng(const std::string& path) override {
        if (m_pCanvas) return SavePicture(m_pCanvas, path.c_str()) == 0;
        return false;
    }

    void* NativeRenderer() override { return m_pRenderer; }

private:
    SDL_Window* m_pWindow;
    SDL_Renderer* m_pRenderer;
    SDL_Surface* m_pCanvas;
    std::map<std::string, Image*> m_dicTextures;
    std::map<std::string, TextTex> m_dicText;
    uint64_t m_nTextFrame = 0;
    uint64_t m_nNextGen = 0;  // picture identities: a new number for every picture made
    std::vector<Image*> m_lstDoomed;
    std::unordered_map<ScaledKey, ScaledTex, ScaledKeyHash> m_dicScaled;
    int64_t m_nScaledBytes = 0;
    uint64_t m_nFrame = 0;
    bool m_bReturnMemory = false;
    int64_t m_nGrownBytes = 0;  // pictures loaded and texts rendered since the last trim
    // This frame's and the previous frame's commands.
    FrameList m_cur, m_prev;
    SDL_Color m_bg{0, 0, 0, 255}, m_prevBg{0, 0, 0, 255};
    bool m_bHavePrev = false, m_bInvalid = false;
    bool m_bClip = false;
    SDL_Rect m_clip{};
    bool m_bRendererClip = false;
    SDL_Rect m_rendererClip{};
    std::vector<uint8_t> m_lstTiles;
    int m_nTilesX = 0, m_nTilesY = 0;
    DrawStats m_stats;
    // Window presentation: the GPU path's renderer and texture (none on the
    // CPU path) and the CPU path's row of blended canvas pixels.
    SDL_Renderer* m_pWinRenderer = nullptr;
    SDL_Texture* m_pWinTexture = nullptr;
    std::vector<Uint32> m_lstRow;
    Letterbox m_box;
    SDL_Surface* m_pLastSurface = nullptr;
    bool m_bSurfaceError = false;
};

// The canvas: ARGB8888, the software renderer's own texture format, so its
// blits from textures take the fast paths (tinted and blended).
SDL_Renderer* CanvasRenderer(SDL_Surface*& surf) {
    surf = SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) {
        Log::Error(std::string("Offscreen surface failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    if (!r) {
        Log::Error(std::string("Software renderer failed: ") + SDL_GetError());
        SDL_FreeSurface(surf);
        surf = nullptr;
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return r;
}

}  // namespace

std::unique_ptr<IRenderBackend> CreateOffscreenBackend() {
    SDL_Surface* surf = nullptr;
    SDL_Renderer* r = CanvasRenderer(surf);
    if (!r) return CreateNullBackend();
    return std::make_unique<SdlBackend>(nullptr, r, surf);
}

bool ParseWindowRenderer(const std::string& text, WindowRenderer& out) {
    if (text == "auto") out = WindowRenderer::Auto;
    else if (text == "gpu") out = WindowRenderer::Gpu;
    else if (text == "software") out = WindowRenderer::Software;
    else return false;
    return true;
}

namespace {

// Whether the machine has a GPU device at all. On Linux a GPU is driven
// through a DRM device; without one an OpenGL context could only be Mesa's
// software rasteriser, and opening it just to refuse it would load its
// libraries (tens of megabytes) for nothing.
bool GpuDeviceExists() {
#if defined(__linux__)
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

// The OpenGL renderer string of the renderer's context ("" when it is not
// an OpenGL renderer).
std::string GlRendererName(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned int);
    auto fn = (GetString)SDL_GL_GetProcAddress("glGetString");
    const unsigned char* text = fn ? fn(0x1F01 /* GL_RENDERER */) : nullptr;
    return text ? std::string((const char*)text) : std::string();
}

// A renderer that draws on the CPU after all: SDL's own software renderer
// or a software OpenGL.
bool DrawsOnTheCpu(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0) return true;
    if ((info.flags & SDL_RENDERER_SOFTWARE) || (info.name && std::strcmp(info.name, "software") == 0)) return true;
    std::string gl = GlRendererName(r);
    std::transform(gl.begin(), gl.end(), gl.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (gl.find(soft) != std::string::npos) return true;
    return false;
}

SDL_Window* OpenWindow(int w, int h, const std::string& title, const std::string& iconFile) {
    // Hidden until the way it is presented is settled.
    SDL_Window* win = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!win) {
        Log::Error(std::string("Window creation failed: ") + SDL_GetError());
        return nullptr;
    }
    if (!iconFile.empty()) {
        if (SDL_Surface* icon = LoadPicture(iconFile.c_str())) {
            SDL_SetWindowIcon(win, icon);
            SDL_FreeSurface(icon);
        } else {
            Log::Warning("Window icon unreadable: " + iconFile);
        }
    }
    return win;
}

}  // namespace

std::unique_ptr<IRenderBackend> CreateWindowBackend(int w, int h, const std::string& title, const std::string& iconFile,
                                                    WindowRenderer choice) {
    // On the CPU path the window shows the canvas through its own surface;
    // without this hint SDL would open an OpenGL context (and load its
    // driver) to present that surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* win = OpenWindow(w, h, title, iconFile);
    if (!win) return nullptr;
    SDL_Renderer* gpu = nullptr;
    if (choice == WindowRenderer::Gpu || (choice == WindowRenderer::Auto && GpuDeviceExists())) {
        gpu = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!gpu) gpu = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
        if (gpu && DrawsOnTheCpu(gpu) && choice == WindowRenderer::Auto) {
            // No faster than the CPU path, and heavier: a fresh window without a GL context.
            Log::Info("Window renderer " + GlRendererName(gpu) + " draws on the CPU: the canvas is shown by the CPU");
            SDL_DestroyRenderer(gpu);
            gpu = nullptr;
            SDL_DestroyWindow(win);
            win = OpenWindow(w, h, title, iconFile);
            if (!win) return nullptr;
        } else if (!gpu) {
            Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "): the canvas is shown by the CPU");
        }
    }
    if (gpu) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(gpu, &info);
        std::string gl = GlRendererName(gpu);
        Log::Info(std::string("Window shown by the GPU: ") + (info.name ? info.name : "?") + (gl.empty() ? "" : ", " + gl) +
                  ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ""));
    }
    SDL_Surface* surf = nullptr;
    SDL_Renderer* r = CanvasRenderer(surf);
    if (!r) {
        if (gpu) SDL_DestroyRenderer(gpu);
        SDL_DestroyWindow(win);
        return nullptr;
    }
    SDL_ShowWindow(win);
    return std::make_unique<SdlBackend>(win, r, surf, gpu);
}

}  // namespace engine

/*
 * Turns text with inline tags into positioned lines. Parse splits it into styled spans,
 * BuildSegments groups these into runs that end where a line may break, and Layout fills lines
 * with the runs. LayoutInRect sits on top: it tries font sizes through Layout until the block fits
 * its rect, and cuts a one-line text with an ellipsis when even the smallest size is too wide.
 * Widths come from SDL_ttf fonts opened on first use, or from an estimate when there are none.
 * Fonts, mapped files and both layout caches live in one shared state, and layouts are returned by
 * reference into those caches, so Clear ends their life.
 */
#include "engine/TextRender.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/LineBreak.h"
#include "engine/Log.h"

namespace engine {
namespace {

const char* kLatin[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
const char* kLatinBold[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
const char* kCjk[] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                      "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc"};
const char* kCjkBold[] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                          "/usr/share/fonts/truetype/noto/NotoSansCJK-Bold.ttc"};

// Layouts by key, kept in two generations: when the newer one is full it
// becomes the older one and the oldest is dropped. A layout handed out by
// reference so stays valid until at least kGeneration more have been made,
// and one still asked for is carried over into the newer generation.
struct LayoutCache {
    static constexpr size_t kGeneration = 4000;
    std::unordered_map<std::string, std::unique_ptr<TextLayout>> m_dicNew, m_dicOld;

    const TextLayout* Find(const std::string& key) {
        if (auto it = m_dicNew.find(key); it != m_dicNew.end()) return it->second.get();
        auto it = m_dicOld.find(key);
        if (it == m_dicOld.end()) return nullptr;
        // Taken out of the older map before Put runs, because Put may replace that whole map. The
        // layout itself stays at the same address, so references to it survive the move.
        std::unique_ptr<TextLayout> kept = std::move(it->second);
        m_dicOld.erase(it);
        return &Put(key, std::move(kept));
    }
    const TextLayout& Put(const std::string& key, std::unique_ptr<TextLayout> layout) {
        // With 4000 entries in the newer map, the next Put makes that map the older one and frees
        // what the older one still held.
        if (m_dicNew.size() >= kGeneration) {
            m_dicOld = std::move(m_dicNew);
            m_dicNew.clear();
        }
        auto& slot = m_dicNew[key];
        slot = std::move(layout);
        return *slot;
    }
    void Clear() {
        m_dicNew.clear();
        m_dicOld.clear();
    }
};

struct FontState {
    bool m_bInit = false, m_bTtf = false;
    // The order matters: Font computes the slot as index * 2, plus 1 for bold.
    std::string m_aFile[4];  // latin, latin bold, cjk, cjk bold ("" = missing)
    // Every size a text was laid out or drawn at, with the round of
    // CloseIdleFonts that last saw it used.
    struct OpenFont {
        TTF_Font* m_pFont = nullptr;
        uint64_t m_nRound = 0;
    };
    // Keyed by font index (0 latin, 1 cjk), size and bold. An entry with a null font records a
    // failed open, so it is not tried again until Clear.
    std::map<std::tuple<int, int, bool>, OpenFont> m_dicFonts;
    uint64_t m_nFontRound = 0;
    LayoutCache m_dicLayouts;
    LayoutCache m_dicFits;  // LayoutInRect with fitting
    std::set<std::string> m_setLogged;
    // Font files mapped into memory once, shared by every size opened from
    // them: opening a size reads the tables from memory instead of seeking
    // through the file again.
    struct Mapped {
        void* m_pData = nullptr;
        size_t m_nSize = 0;
    };
    std::map<std::string, Mapped> m_dicMapped;
};

FontState& F() {
    static FontState s;
    return s;
}

// Returns null when the file can't be mapped, and the caller then opens it by name. Failures are
// remembered as well. The pointer stays good while other files are added, since std::map does not
// move its entries.
const FontState::Mapped* MapFont(const std::string& file) {
    FontState& s = F();
    auto it = s.m_dicMapped.find(file);
    if (it != s.m_dicMapped.end()) return it->second.m_pData ? &it->second : nullptr;
    FontState::Mapped m;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        void* p = ::mmap(nullptr, (size_t)st.st_size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
            m.m_pData = p;
            m.m_nSize = (size_t)st.st_size;
        }
    }
    // A mapping outlives its descriptor, so the file can be closed at once.
    if (fd >= 0) ::close(fd);
    auto& slot = s.m_dicMapped[file] = m;
    return slot.m_pData ? &slot : nullptr;
}

// Fonts opened from a mapping read from it for as long as they are open, so they must be closed
// before this runs.
void UnmapFonts() {
    for (auto& [file, m] : F().m_dicMapped)
        if (m.m_pData) ::munmap(m.m_pData, m.m_nSize);
    F().m_dicMapped.clear();
}

// The first existing path wins, so the order of a list is its preference. The empty string means
// none was found.
template <size_t N>
std::string FindFile(const char* (&list)[N]) {
    for (const char* p : list)
        if (Files::Exists(p)) return p;
    return "";
}

void EnsureInit() {
    FontState& s = F();
    if (s.m_bInit) return;
    // Set before the attempt, so a failed start is not repeated on every call. Until the next
    // shutdown Font then returns null and widths are estimated.
    s.m_bInit = true;
    static bool s_bHook = false;
    if (!s_bHook) {
        s_bHook = true;
        // Fonts close with the engine and reopen on the next use.
        Engine::AddShutdownHook([] {
            // The order is fixed: fonts are closed while SDL_ttf is still running, and their
            // memory is unmapped only after both are done.
            TextEngine::Clear();
            if (TTF_WasInit()) TTF_Quit();
            UnmapFonts();
            F().m_bInit = false;
            F().m_bTtf = false;
        });
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Font system failed: ") + TTF_GetError());
        return;
    }
    s.m_bTtf = true;
    s.m_aFile[0] = FindFile(kLatin);
    s.m_aFile[1] = FindFile(kLatinBold);
    s.m_aFile[2] = FindFile(kCjk);
    s.m_aFile[3] = FindFile(kCjkBold);
    if (s.m_aFile[0].empty()) Log::Warning(std::string("Font not found: ") + kLatin[0]);
    if (s.m_aFile[2].empty()) Log::Warning(std::string("Font not found: ") + kCjk[0]);
}

// Decodes one UTF-8 code point at i (advancing i); invalid bytes give U+FFFD.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
    unsigned char c = (unsigned char)s[i];
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A stray continuation byte or a sequence cut off by the end of the text uses up one byte
    // only, so decoding picks up again at the very next byte.
    if (n == 0 || i + n > s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n; ++k) {
        unsigned char cc = (unsigned char)s[i + k];
        if ((cc >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 80 A6 starts as 2, becomes 0x80 and ends as
        // 0x2026.
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += n;
    return cp;
}

// Ranges of mostly East Asian characters. They go straight to the cjk font and count as a full em
// in the width estimate.
bool IsWide(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x20000;
}

// Picks the latin font for code points below 0x2E80 that it has a glyph for, then the cjk font.
// When neither has the glyph the answer is 0, so the caller always gets a usable index.
int FontFor(uint32_t cp, int size, bool bold) {
    if (cp < 0x2E80 && !IsWide(cp)) {
        if (auto* f = (TTF_Font*)TextEngine::Font(0, size, bold))
            if (TTF_GlyphIsProvided32(f, cp)) return 0;
    }
    if (auto* f = (TTF_Font*)TextEngine::Font(1, size, bold))
        if (TTF_GlyphIsProvided32(f, cp)) return 1;
    return 0;
}

float PieceWidth(const std::string& text, int font, int size, bool bold) {
    if (auto* f = (TTF_Font*)TextEngine::Font(font, size, bold)) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) return (float)w;
    }
    // Estimate without fonts.
    float w = 0;
    // At size 20 a wide character counts 20 and any other 11, so layout still gives plausible
    // lines without fonts. NextCodepoint moves i forward.
    for (size_t i = 0; i < text.size();) w += IsWide(NextCodepoint(text, i)) ? size * 1.0f : size * 0.55f;
    return w;
}

// Takes six digits as RRGGBB or eight as RRGGBBAA, in either case: FF000080 is red with alpha
// 128/255. On any other length or character it returns false and leaves out unchanged.
bool ParseHexColor(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    uint32_t v = 0;
    for (char c : hex) {
        int d = std::isdigit((unsigned char)c) ? c - '0' : (std::tolower((unsigned char)c) >= 'a' && std::tolower((unsigned char)c) <= 'f') ? std::tolower((unsigned char)c) - 'a' + 10 : -1;
        if (d < 0) return false;
        v = (v << 4) | (uint32_t)d;
    }
    if (hex.size() == 6)
        out = Color::FromRgb(v, out.a);
    else
        out = Color{((v >> 24) & 255) / 255.f, ((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f};
    return true;
}

bool StartsWithNoCase(std::string_view s, std::string_view p) {
    if (s.size() < p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
        if (std::tolower((unsigned char)s[i]) != std::tolower((unsigned char)p[i])) return false;
    return true;
}

}  // namespace

bool TextEngine::FontsAvailable() {
    EnsureInit();
    return F().m_bTtf && !F().m_aFile[0].empty();
}

void* TextEngine::Font(int index, int size, bool bold) {
    EnsureInit();
    FontState& s = F();
    if (!s.m_bTtf || size <= 0) return nullptr;
    // Sizes above 400 share the font opened at 400.
    size = std::clamp(size, 1, 400);
    auto key = std::make_tuple(index, size, bold);
    auto it = s.m_dicFonts.find(key);
    if (it != s.m_dicFonts.end()) {
        // Marks the font as used in this round, which keeps CloseIdleFonts from closing it soon.
        it->second.m_nRound = s.m_nFontRound;
        return it->second.m_pFont;
    }
    // Bold cjk is 1 * 2 + 1 = 3. If a bold file is missing, the regular one is opened and SDL_ttf
    // thickens it.
    int slot = index * 2 + (bold ? 1 : 0);
    std::string file = s.m_aFile[slot];
    bool synthBold = false;
    if (file.empty() && bold) {
        file = s.m_aFile[index * 2];
        synthBold = true;
    }
    TTF_Font* f = nullptr;
    if (!file.empty()) {
        // The 1 hands the SDL_RWops to the font, which frees it on close. The mapped bytes are not
        // freed with it and stay shared by the other sizes.
        if (const FontState::Mapped* m = MapFont(file))
            f = TTF_OpenFontRW(SDL_RWFromConstMem(m->m_pData, (int)m->m_nSize), 1, size);
        else
            f = TTF_OpenFont(file.c_str(), size);
        // The set holds file names, so a broken file is logged once and not once per size.
        if (!f && s.m_setLogged.insert(file).second) Log::Error("Font open failed: " + file + " " + TTF_GetError());
        if (f && synthBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    // Stored even when null, so a failed size costs one attempt.
    s.m_dicFonts[key] = {f, s.m_nFontRound};
    return f;
}

// Tags change a colour stack and a bold depth, and the text between them becomes one span per
// style. With rich false every character is taken literally.
std::vector<TextSpan> TextEngine::Parse(std::string_view text, Color base, bool bold, bool rich) {
    std::vector<TextSpan> out;
    std::vector<Color> colors{base};
    int boldDepth = bold ? 1 : 0;
    std::string cur;
    // Must run before the colour or the depth changes, since the text gathered so far belongs to
    // the old style.
    auto flush = [&]() {
        if (cur.empty()) return;
        out.push_back({cur, colors.back(), boldDepth > 0});
        cur.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            std::string_view rest = text.substr(i);
            size_t close = rest.find('>');
            if (close != std::string_view::npos) {
                std::string_view tag = rest.substr(1, close - 1);
                bool handled = false;
                if (StartsWithNoCase(tag, "color=")) {
                    std::string_view v = tag.substr(6);
                    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
                    Color c = colors.back();
                    if (!v.empty() && v.front() == '#' && ParseHexColor(v.substr(1), c)) {
                        c.a *= base.a;
                        flush();
                        colors.push_back(c);
                        handled = true;
                    }
                } else if (StartsWithNoCase(tag, "/color") && tag.size() == 6) {
                    flush();
                    // The base colour stays at the bottom, so a surplus closing tag has no effect
                    // and colors.back() is always valid.
                    if (colors.size() > 1) colors.pop_back();
                    handled = true;
                } else if ((tag == "b" || tag == "B")) {
                    flush();
                    ++boldDepth;
                    handled = true;
                } else if (tag == "/b" || tag == "/B") {
                    flush();
                    // Never drops below the starting depth: a closing tag cannot switch off bold
                    // that the caller asked for.
                    if (boldDepth > (bold ? 1 : 0)) --boldDepth;
                    handled = true;
                }
                if (handled) {
                    i += close + 1;
                    continue;
                }
            }
        }
        // An unknown or unclosed tag ends up here: its '<' is kept as text and the scan goes on
        // with the next character.
        cur += text[i];
        ++i;
    }
    flush();
    return out;
}

namespace {

// One piece of text between two places where the style, the font, a space
// run or a break place changes.
struct Unit {
    std::vector<TextPiece> m_lstPieces;
    float m_fWidth = 0;
    bool m_bSpace = false, m_bBreak = false;
};

// The units from one place where a line may end to the next: a line is
// filled with whole segments. Spaces at its end hang past the line.
struct Segment {
    std::vector<Unit> m_lstUnits;
    float m_fInk = 0;  // width without the trailing spaces
    bool m_bBreak = false;  // a newline
};

// Prefers the latin font, then a reduced skip of the cjk font, then 1.17 times the size. Always
// uses the regular weight, so bold text keeps the same line distance.
float LineSkipFor(int size) {
    if (auto* f = (TTF_Font*)TextEngine::Font(0, size, false)) return (float)TTF_FontLineSkip(f);
    if (auto* f2 = (TTF_Font*)TextEngine::Font(1, size, false)) return (float)TTF_FontLineSkip(f2) * 0.85f;
    return size * 1.17f;
}

// Extends the last piece while font, weight and colour match, so a run of one style is measured as
// one string.
void AppendPiece(std::vector<TextPiece>& pieces, const std::string& ch, const TextSpan& sp, int font) {
    if (!pieces.empty()) {
        TextPiece& last = pieces.back();
        if (last.m_nFont == font && last.m_bBold == sp.m_bBold && last.m_color == sp.m_color) {
            last.m_strText += ch;
            return;
        }
    }
    TextPiece piece;
    piece.m_strText = ch;
    piece.m_color = sp.m_color;
    piece.m_bBold = sp.m_bBold;
    piece.m_nFont = font;
    pieces.push_back(piece);
}

// Splits the spans at line break places and newlines, then measures every piece. For "a\nb" it
// gives three segments: a, a newline, b.
std::vector<Segment> BuildSegments(const std::vector<TextSpan>& spans, int size) {
    std::string plain;
    for (const TextSpan& sp : spans) plain += sp.m_strText;
    // Breaks are looked up in the joined text of all spans, so a tag in the middle of a word does
    // not create a place to break.
    const std::vector<uint32_t> breaks = LineBreaks::Of(plain);
    size_t nextBreak = 0;

    std::vector<Segment> segs(1);
    Unit cur;
    auto endUnit = [&]() {
        if (!cur.m_lstPieces.empty()) segs.back().m_lstUnits.push_back(std::move(cur));
        cur = Unit{};
    };
    auto endSegment = [&]() {
        endUnit();
        if (!segs.back().m_lstUnits.empty() || segs.back().m_bBreak) segs.emplace_back();
    };
    size_t g = 0;  // offset in the plain text
    for (const TextSpan& sp : spans) {
        size_t i = 0;
        while (i < sp.m_strText.size()) {
            size_t start = i;
            while (nextBreak < breaks.size() && breaks[nextBreak] < g + start) ++nextBreak;
            // Break places are offsets in the joined text, hence g + start. They are checked
            // before the character is decoded, so the character begins the new segment.
            if (nextBreak < breaks.size() && breaks[nextBreak] == g + start) endSegment();
            uint32_t cp = NextCodepoint(sp.m_strText, i);
            // An invalid byte is replaced by the encoded U+FFFD, which keeps the pieces valid
            // UTF-8. A real U+FFFD in the text takes three bytes and is copied as it is.
            std::string ch = cp == 0xFFFD && i - start == 1 ? std::string("\xEF\xBF\xBD") : sp.m_strText.substr(start, i - start);
            // Dropped, so "\r\n" acts as a single newline.
            if (cp == '\r') continue;
            if (cp == '\n') {
                endSegment();
                segs.back().m_bBreak = true;
                segs.emplace_back();
                continue;
            }
            bool space = cp == ' ' || cp == '\t';
            // A unit holds either spaces or other text, never both, which lets trailing spaces be
            // measured apart. A tab is treated as one space.
            if (space != cur.m_bSpace) endUnit();
            cur.m_bSpace = space;
            AppendPiece(cur.m_lstPieces, space ? std::string(" ") : ch, sp, space ? 0 : FontFor(cp, size, sp.m_bBold));
        }
        g += sp.m_strText.size();
    }
    endUnit();
    // Removes the empty segment left open after a final newline or for an empty text.
    if (segs.back().m_lstUnits.empty() && !segs.back().m_bBreak) segs.pop_back();
    for (Segment& s : segs) {
        float w = 0;
        for (Unit& u : s.m_lstUnits) {
            for (TextPiece& pc : u.m_lstPieces) {
                pc.m_fWidth = PieceWidth(pc.m_strText, pc.m_nFont, size, pc.m_bBold);
                u.m_fWidth += pc.m_fWidth;
            }
            w += u.m_fWidth;
            // Takes the running width only at units that are not spaces: with widths 30, 5, 20 and
            // 5 for word, space, word, space, the ink is 55.
            if (!u.m_bSpace) s.m_fInk = w;
        }
    }
    return segs;
}

}  // namespace

// Returns the cached layout for the same text and settings, or builds one. A wrapWidth of 0 or
// less means lines end only at newlines.
const TextLayout& TextEngine::Layout(const TextDrawParams& p, float wrapWidth) {
    EnsureInit();
    FontState& s = F();
    int size = std::max(1, p.m_nFontSize);
    char buf[128];
    snprintf(buf, sizeof buf, "|%d|%d|%d|%.1f|%.3f|%08x|", size, p.m_bBold, p.m_bRichText, wrapWidth, p.m_fLineSpacing,
             (unsigned)((int)(p.m_color.r * 255) << 24 | (int)(p.m_color.g * 255) << 16 | (int)(p.m_color.b * 255) << 8 | (int)(p.m_color.a * 255)));
    // The colour is part of the key because the pieces of a layout carry their colours.
    std::string key = p.m_strText + buf;
    if (const TextLayout* cached = s.m_dicLayouts.Find(key)) return *cached;

    auto layout = std::make_unique<TextLayout>();
    layout->m_nFontSize = size;
    float lineSkip = LineSkipFor(size);
    layout->m_fLineHeight = lineSkip * p.m_fLineSpacing;

    std::vector<Segment> segs = BuildSegments(Parse(p.m_strText, p.m_color, p.m_bBold, p.m_bRichText), size);

    TextLine line;
    float ink = 0;  // the line's width without its trailing spaces
    auto pushLine = [&]() {
        // Trailing spaces do not count for alignment.
        while (!line.m_lstPieces.empty() && line.m_lstPieces.back().m_strText.find_first_not_of(' ') == std::string::npos) {
            line.m_fWidth -= line.m_lstPieces.back().m_fWidth;
            line.m_lstPieces.pop_back();
        }
        layout->m_fWidth = std::max(layout->m_fWidth, line.m_fWidth);
        layout->m_lstLines.push_back(std::move(line));
        line = TextLine{};
        ink = 0;
    };
    auto add = [&](const TextPiece& piece, bool space) {
        TextPiece pc = piece;
        pc.m_fX = line.m_fWidth;
        line.m_fWidth += pc.m_fWidth;
        line.m_lstPieces.push_back(pc);
        if (!space) ink = line.m_fWidth;
    };
    // Half a pixel of tolerance, so rounding does not push a fitting word to the next line.
    const float limit = wrapWidth + 0.5f;
    for (Segment& seg : segs) {
        if (seg.m_bBreak) {
            pushLine();
            continue;
        }
        // Compares the ink and not the full width, so spaces that would hang past the edge do not
        // force a wrap.
        if (wrapWidth > 0 && !line.m_lstPieces.empty() && line.m_fWidth + seg.m_fInk > limit) pushLine();
        // Checked separately after the wrap above, because a segment can be too wide even for the
        // fresh line it was just given.
        if (wrapWidth > 0 && line.m_lstPieces.empty() && seg.m_fInk > limit) {
            // A word wider than the line: cut between characters, the last
            // resort when fitting could not make it fit.
            layout->m_bWordCut = true;
            for (Unit& u : seg.m_lstUnits)
                for (const TextPiece& pc : u.m_lstPieces) {
                    if (u.m_bSpace) {
                        add(pc, true);
                        continue;
                    }
                    std::vector<uint32_t> cuts = LineBreaks::CharBreaks(pc.m_strText);
                    cuts.push_back((uint32_t)pc.m_strText.size());
                    size_t from = 0;
                    for (uint32_t c : cuts) {
                        TextPiece part = pc;
                        part.m_strText = pc.m_strText.substr(from, c - from);
                        part.m_fWidth = PieceWidth(part.m_strText, part.m_nFont, size, part.m_bBold);
                        // An empty line accepts any part, so a character wider than the line still
                        // gets placed and no blank lines appear.
                        if (!line.m_lstPieces.empty() && line.m_fWidth + part.m_fWidth > limit) pushLine();
                        add(part, false);
                        from = c;
                    }
                }
            continue;
        }
        for (Unit& u : seg.m_lstUnits)
            for (const TextPiece& pc : u.m_lstPieces) add(pc, u.m_bSpace);
    }
    // Closes the last line. For "a\n" the newline has already pushed "a", and this adds the empty
    // second line.
    if (!line.m_lstPieces.empty() || layout->m_lstLines.empty() || !segs.empty()) pushLine();
    if (p.m_strText.empty()) {
        layout->m_lstLines.clear();
        layout->m_fWidth = 0;
    }
    size_t n = layout->m_lstLines.size();
    // The spacing factor applies only between lines: three lines with a skip of 20 and a spacing
    // of 1.5 are 20 + 2 * 30 = 80 high.
    layout->m_fHeight = n == 0 ? 0 : lineSkip + (float)(n - 1) * layout->m_fLineHeight;
    return s.m_dicLayouts.Put(key, std::move(layout));
}

// Without an explicit minimum this is half the size rounded up, but at least 14, and never more
// than the size itself: 40 gives 20, 20 gives 14, 10 gives 10.
int TextEngine::MinFontSize(const TextDrawParams& p) {
    int size = std::max(1, p.m_nFontSize);
    int min = p.m_nMinFontSize > 0 ? p.m_nMinFontSize : std::max(14, (size + 1) / 2);
    return std::clamp(min, 1, size);
}

namespace {

// Whether a layout fits the rect: one line when its size is no larger than
// the rect's height, several when their block is no taller than it.
bool LayoutFits(const TextLayout& l, const Rect& r) {
    if (l.m_bWordCut || l.m_bEllipsized) return false;
    if (r.w > 0 && l.m_fWidth > r.w + 0.5f) return false;
    if (r.h > 0) {
        if (l.m_lstLines.size() <= 1 ? (float)l.m_nFontSize > r.h + 0.5f : l.m_fHeight > r.h + 1.0f) return false;
    }
    return true;
}

// A frame too low for two lines at the text's size holds a one-line text.
bool OneLineFrame(const TextDrawParams& p) {
    if (!p.m_bWrap) return true;
    if (p.m_rect.h <= 0) return false;
    int size = std::max(1, p.m_nFontSize);
    float skip = LineSkipFor(size);
    float twoLines = skip + skip * p.m_fLineSpacing;
    // A quarter of the size is allowed as slack. At size 20 with a skip of 23 and a spacing of 1,
    // two lines need 46: a frame 40 high is a one-line frame (45), one 42 high is not (47).
    return p.m_rect.h + 0.25f * (float)size < twoLines;
}

}  // namespace

// Finds the largest size between MinFontSize and the wanted one whose layout fits the rect.
// Without shrinking, or without a rect width, it is a plain Layout at the wanted size.
const TextLayout& TextEngine::LayoutInRect(const TextDrawParams& p) {
    if (!p.m_bShrinkToFit || p.m_rect.w <= 0) return Layout(p, p.m_bWrap ? p.m_rect.w : 0);
    EnsureInit();
    FontState& s = F();
    char buf[160];
    snprintf(buf, sizeof buf, "|%d|%d|%d|%d|%.1f|%.1f|%.3f|%d|%08x|", p.m_nFontSize, p.m_nMinFontSize, p.m_bBold,
             p.m_bRichText, p.m_rect.w, p.m_rect.h, p.m_fLineSpacing, p.m_bWrap,
             (unsigned)((int)(p.m_color.r * 255) << 24 | (int)(p.m_color.g * 255) << 16 | (int)(p.m_color.b * 255) << 8 | (int)(p.m_color.a * 255)));
    std::string key = p.m_strText + buf;
    if (const TextLayout* cached = s.m_dicFits.Find(key)) return *cached;

    const bool oneLine = OneLineFrame(p);
    const float wrap = oneLine ? 0.0f : p.m_rect.w;
    TextDrawParams q = p;
    // Every size tried also lands in the layout cache, so asking for the chosen size again below
    // is a lookup. The result is copied because the fit cache owns its own layouts.
    auto at = [&](int size) -> const TextLayout& {
        q.m_nFontSize = size;
        return Layout(q, wrap);
    };
    int hi = std::max(1, p.m_nFontSize), lo = MinFontSize(p);
    std::unique_ptr<TextLayout> out;
    if (LayoutFits(at(hi), p.m_rect)) {
        out = std::make_unique<TextLayout>(at(hi));
    } else if (!LayoutFits(at(lo), p.m_rect)) {
        // Nothing fits, so the smallest size is used. This also covers lo equal to hi, so the
        // search below starts with lo under hi.
        out = std::make_unique<TextLayout>(at(lo));
    } else {
        // The largest size that fits: lo fits, hi does not.
        while (hi - lo > 1) {
            // With lo 20 and hi 40 it tries 30 first, then 35 or 25. The search relies on smaller
            // sizes fitting whenever a larger one does.
            int mid = (lo + hi) / 2;
            if (LayoutFits(at(mid), p.m_rect)) lo = mid;
            else hi = mid;
        }
        out = std::make_unique<TextLayout>(at(lo));
    }
    if (oneLine && out->m_fWidth > p.m_rect.w + 0.5f && !out->m_lstLines.empty()) {
        // Still too wide at the smallest size: the first line, cut where it
        // reaches the rect's width less the "…" that ends it.
        TextLayout cut = *out;
        cut.m_lstLines.resize(1);
        TextLine& line = cut.m_lstLines[0];
        // A copy, as the line is replaced further down. The ellipsis takes its colour and weight
        // from the last piece of the uncut line.
        const TextPiece style = line.m_lstPieces.empty() ? TextPiece{} : line.m_lstPieces.back();
        const std::string dots = "\xE2\x80\xA6";
        const int size = cut.m_nFontSize;
        float dotsW = PieceWidth(dots, FontFor(0x2026, size, style.m_bBold), size, style.m_bBold);
        float room = p.m_rect.w - dotsW;
        TextLine kept;
        for (const TextPiece& pc : line.m_lstPieces) {
            // Whole pieces are kept while they leave room for the ellipsis. The first one that
            // does not is cut between characters, and everything after it is dropped.
            if (kept.m_fWidth + pc.m_fWidth <= room) {
                TextPiece c = pc;
                c.m_fX = kept.m_fWidth;
                kept.m_fWidth += c.m_fWidth;
                kept.m_lstPieces.push_back(c);
                continue;
            }
            std::vector<uint32_t> cuts = LineBreaks::CharBreaks(pc.m_strText);
            size_t best = 0;
            float bestW = 0;
            for (uint32_t c : cuts) {
                // Measures the whole prefix each time instead of adding up characters, since
                // kerning can make the two differ.
                float w = PieceWidth(pc.m_strText.substr(0, c), pc.m_nFont, size, pc.m_bBold);
                if (kept.m_fWidth + w > room) break;
                best = c;
                bestW = w;
            }
            if (best > 0) {
                TextPiece c = pc;
                c.m_strText = pc.m_strText.substr(0, best);
                c.m_fWidth = bestW;
                c.m_fX = kept.m_fWidth;
                kept.m_fWidth += bestW;
                kept.m_lstPieces.push_back(c);
            }
            break;
        }
        // Spaces before the cut are removed so the ellipsis sits right after the last visible
        // character.
        while (!kept.m_lstPieces.empty() &&
               kept.m_lstPieces.back().m_strText.find_first_not_of(' ') == std::string::npos) {
            kept.m_fWidth -= kept.m_lstPieces.back().m_fWidth;
            kept.m_lstPieces.pop_back();
        }
        TextPiece d = style;
        d.m_strText = dots;
        d.m_nFont = FontFor(0x2026, size, style.m_bBold);
        d.m_fWidth = dotsW;
        d.m_fX = kept.m_fWidth;
        kept.m_fWidth += dotsW;
        kept.m_lstPieces.push_back(d);
        line = std::move(kept);
        cut.m_fWidth = line.m_fWidth;
        cut.m_fHeight = LineSkipFor(size);
        cut.m_bEllipsized = true;
        *out = std::move(cut);
    }
    return s.m_dicFits.Put(key, std::move(out));
}

// False also when the text fits only thanks to an ellipsis, as LayoutFits rejects such layouts.
bool TextEngine::FitsRect(const TextDrawParams& p) {
    const TextLayout& l = LayoutInRect(p);
    return LayoutFits(l, p.m_rect);
}

Vec2 TextEngine::Measure(const TextDrawParams& p, float wrapWidth) {
    const TextLayout& l = Layout(p, wrapWidth);
    return {l.m_fWidth, l.m_fHeight};
}

// Gives the left edge of the rect and the top of the text block, with y growing upwards. In a rect
// from 0 to 100 a block 40 high has its top at 100, 70 or 40 for upper, middle and lower.
Vec2 TextEngine::BlockOrigin(const TextDrawParams& p, const TextLayout& l) {
    int a = (int)p.m_eAlignment;
    int row = a / 3;  // 0 upper, 1 middle, 2 lower
    float top = row == 0 ? p.m_rect.y + p.m_rect.h
              : row == 1 ? p.m_rect.y + p.m_rect.h * 0.5f + l.m_fHeight * 0.5f
                         : p.m_rect.y + l.m_fHeight;
    return {p.m_rect.x, top};
}

// The remainder by 3 is the column: 0 left, 1 centre, 2 right. A line wider than the rect gives a
// negative offset, so centred text sticks out evenly on both sides.
float TextEngine::LineOffsetX(const TextDrawParams& p, const TextLayout& l, const TextLine& line) {
    int col = (int)p.m_eAlignment % 3;
    if (col == 0) return 0;
    if (col == 1) return (p.m_rect.w - line.m_fWidth) * 0.5f;
    return p.m_rect.w - line.m_fWidth;
}

// Each call starts a new round and closes fonts not used for more than the given number of rounds.
// With rounds 1, a font last used in round 5 survives the call that starts round 6 and is closed
// by the one that starts round 7.
int TextEngine::CloseIdleFonts(int rounds) {
    FontState& s = F();
    ++s.m_nFontRound;
    int closed = 0;
    for (auto it = s.m_dicFonts.begin(); it != s.m_dicFonts.end();) {
        // A size that failed to open stays (as none): its error is logged once.
        if (it->second.m_pFont && it->second.m_nRound + (uint64_t)std::max(rounds, 1) < s.m_nFontRound) {
            TTF_CloseFont(it->second.m_pFont);
            it = s.m_dicFonts.erase(it);
            ++closed;
        } else {
            ++it;
        }
    }
    return closed;
}

// Closes all fonts and frees all layouts, so references from Layout and LayoutInRect must not be
// used afterwards. File mappings and the record of logged errors stay.
void TextEngine::Clear() {
    FontState& s = F();
    for (auto& [k, f] : s.m_dicFonts)
        if (f.m_pFont) TTF_CloseFont(f.m_pFont);
    s.m_dicFonts.clear();
    s.m_dicLayouts.Clear();
    s.m_dicFits.Clear();
}

}  // namespace engine

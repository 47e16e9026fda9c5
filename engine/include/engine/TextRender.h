#pragma once
// Text layout shared by the UI texts, world texts and placeholder labels:
// UTF-8 with colour tags ("<Color=#RRGGBB>...</Color>", case-insensitive) and
// bold ("<b>...</b>"), wrapped to a width only where a line may end
// (engine/LineBreak.h: never inside a word), shrunk to fit its rectangle when
// asked, aligned in it. Glyphs come
// from the Debian fonts found at run time (DejaVu Sans for Latin, Noto Sans
// CJK for the rest), chosen per glyph; without fonts the sizes are estimated
// and nothing is drawn (logged once).
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextEffect {
    Color m_color{0, 0, 0, 0.5f};
    Vec2 m_vDistance{1, -1};  // canvas pixels, y up
    bool m_bOutline = false;  // outline: four copies at (+-x, +-y); shadow: one copy
};

struct TextDrawParams {
    std::string m_strText;
    bool m_bRichText = true;
    int m_nFontSize = 32;  // canvas pixels
    bool m_bBold = false;
    Color m_color = Color::White();
    Rect m_rect;  // canvas pixels, origin lower left
    TextAnchor m_eAlignment = TextAnchor::UpperLeft;
    bool m_bWrap = true;  // wrap at m_rect.w; otherwise lines overflow
    float m_fLineSpacing = 1.0f;
    // Fitting (LayoutInRect): the size is lowered, no further than
    // m_nMinFontSize (0: half the size, at least 14), until the text fits
    // m_rect; a text whose rect holds only one line at its size is kept on
    // one line. A one-line text still too wide at the smallest size ends in
    // "…".
    bool m_bShrinkToFit = false;
    int m_nMinFontSize = 0;
    std::vector<TextEffect> m_lstEffects;
};

// One styled piece of a line, already assigned to a font.
struct TextPiece {
    std::string m_strText;
    Color m_color;
    bool m_bBold = false;
    int m_nFont = 0;  // 0 Latin, 1 CJK
    float m_fX = 0, m_fWidth = 0;
};

struct TextLine {
    std::vector<TextPiece> m_lstPieces;
    float m_fWidth = 0;
};

struct TextLayout {
    std::vector<TextLine> m_lstLines;
    float m_fWidth = 0, m_fHeight = 0, m_fLineHeight = 0;
    int m_nFontSize = 0;
    bool m_bWordCut = false;     // a word wider than the line was cut between characters
    bool m_bEllipsized = false;  // the one line was cut short and ends in "…"
};

struct TextSpan {
    std::string m_strText;
    Color m_color;
    bool m_bBold = false;
};

class TextEngine {
public:
    // Splits markup into styled spans; unknown or broken tags stay as text.
    static std::vector<TextSpan> Parse(std::string_view text, Color base, bool bold, bool rich);
    // Lays out the text at p.m_nFontSize; wrapWidth <= 0 means no wrapping.
    static const TextLayout& Layout(const TextDrawParams& p, float wrapWidth);
    // The layout drawn in p.m_rect: Layout at the rect's width (when
    // wrapping), or the fitted layout when p.m_bShrinkToFit (see above).
    static const TextLayout& LayoutInRect(const TextDrawParams& p);
    // Whether the text drawn in p.m_rect lies inside it, whole: no line wider
    // than the rect, the lines no taller than it (a one-line text: its size
    // no larger than the rect's height), no word cut and no "…".
    static bool FitsRect(const TextDrawParams& p);
    // The smallest size fitting may use for p.
    static int MinFontSize(const TextDrawParams& p);
    // Size of the text without wrapping (preferred size) or wrapped at width.
    static Vec2 Measure(const TextDrawParams& p, float wrapWidth = 0);
    // Top-left corner (canvas pixels, y up) of a laid-out block in its rect.
    static Vec2 BlockOrigin(const TextDrawParams& p, const TextLayout& layout);
    static float LineOffsetX(const TextDrawParams& p, const TextLayout& layout, const TextLine& line);
    static bool FontsAvailable();
    // Opaque font handle (TTF_Font*) for a font index, size and weight; null when missing.
    static void* Font(int index, int size, bool bold);
    // Starts a new round and closes the font sizes not used in the last
    // `rounds` rounds (a size opened for one step of a tweened scale keeps
    // its glyph cache, a few hundred kilobytes, until closed); returns how
    // many were closed. A closed size opens again on its next use. Handles
    // from Font are not kept across a call.
    static int CloseIdleFonts(int rounds);
    static void Clear();
};

}  // namespace engine

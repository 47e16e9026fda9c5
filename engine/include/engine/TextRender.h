#pragma once
// Text layout shared by the UI texts, world texts and placeholder labels:
// UTF-8 with colour tags ("<Color=#RRGGBB>...</Color>", case-insensitive) and
// bold ("<b>...</b>"), wrapped to a width, aligned in a rectangle. Glyphs come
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
    // Lays out the text; wrapWidth <= 0 means no wrapping.
    static const TextLayout& Layout(const TextDrawParams& p, float wrapWidth);
    // Size of the text without wrapping (preferred size) or wrapped at width.
    static Vec2 Measure(const TextDrawParams& p, float wrapWidth = 0);
    // Top-left corner (canvas pixels, y up) of a laid-out block in its rect.
    static Vec2 BlockOrigin(const TextDrawParams& p, const TextLayout& layout);
    static float LineOffsetX(const TextDrawParams& p, const TextLayout& layout, const TextLine& line);
    static bool FontsAvailable();
    // Opaque font handle (TTF_Font*) for a font index, size and weight; null when missing.
    static void* Font(int index, int size, bool bold);
    static void Clear();
};

}  // namespace engine

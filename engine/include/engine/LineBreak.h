#pragma once
// Where a line of text may end. The text layout wraps only at these places:
// the Unicode line-breaking rules (ICU's line break iterator; Japanese texts
// by phrases) that also fall on a word boundary (ICU's word iterator, which
// segments Chinese and Japanese with its dictionary; in Chinese a word of one
// character stays with the word or number before it), and in Korean only
// between spaced words (no break between two letters or digits when one of
// them is Hangul). So no word is ever cut: ショップ, マネージャー, 잠금이 and
// 经理 stay whole. A word too wide for any line is the layout's business (it
// shrinks the text or, as a last resort, cuts the word at CharBreaks).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LineBreaks {
public:
    // Byte offsets p (0 < p < text.size()) where a line may end before
    // text[p]. A newline is not a break place here (the layout ends a line at
    // it); the place after it is one. The answer is cached per text.
    static const std::vector<uint32_t>& Of(const std::string& text);
    // Byte offsets between characters, where an over-long word may be cut as
    // a last resort: never before a combining mark, a variation selector or
    // a zero-width joiner, nor after a joiner.
    static std::vector<uint32_t> CharBreaks(std::string_view text);
    // The text cut at Of(text) (for tests and logs): "タレントポイントを|獲得".
    static std::vector<std::string> Segments(const std::string& text);
    // True when ICU's iterators are in use (false: breaks only at spaces and
    // between wide characters, logged once as a warning).
    static bool UnicodeRulesAvailable();
    static void ClearCache();
};

}  // namespace engine

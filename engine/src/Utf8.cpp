/*
 * Converts between UTF-8 bytes and code points and finds character boundaries in text. Decode
 * reads the character at an offset and moves that offset past it; the counting, boundary and
 * Sanitize functions all step through text with it, so they agree on where a character starts.
 * Ill-formed input doesn't stop a walk: it yields U+FFFD and moves on by one byte.
 */
#include "engine/Utf8.h"

namespace engine::utf8 {

uint32_t Decode(std::string_view s, size_t& i) {
    const unsigned char c = (unsigned char)s[i];
    // The high bits of the lead byte give the length: 0xE2 >> 4 is 14, so three bytes. A stray
    // continuation byte gives 0.
    const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1Fu) : n == 3 ? (c & 0x0Fu) : (c & 0x07u);
    for (int k = 1; k < n; ++k) {
        const unsigned char cc = (unsigned char)s[i + k];
        if ((cc >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3Fu);
    }
    // Smallest value allowed per length, which rejects overlong forms: C0 80 decodes to 0, below
    // 0x80.
    static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += n;
    return cp;
}

void Append(std::string& out, uint32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += (char)cp;
    } else if (cp < 0x800) {
        out += (char)(0xC0 | (cp >> 6));
        out += (char)(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += (char)(0xE0 | (cp >> 12));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    } else {
        out += (char)(0xF0 | (cp >> 18));
        out += (char)(0x80 | ((cp >> 12) & 0x3F));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    }
}

std::string Sanitize(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    // The result can outgrow the reserved size, since one bad byte becomes the three bytes of
    // U+FFFD.
    for (size_t i = 0; i < s.size();) Append(out, Decode(s, i));
    return out;
}

size_t CodePointCount(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) Decode(s, i);
    return n;
}

size_t OffsetOfCodePoint(std::string_view s, size_t n) {
    size_t i = 0;
    for (size_t k = 0; k < n && i < s.size(); ++k) Decode(s, i);
    return i;
}

size_t PrevBoundary(std::string_view s, size_t i) {
    if (i == 0) return 0;
    if (i > s.size()) i = s.size();
    // Walk forward from the start of the text, so ill-formed bytes count as
    // one character each, exactly as Decode sees them.
    size_t prev = 0;
    for (size_t k = 0; k < i;) {
        prev = k;
        Decode(s, k);
    }
    return prev;
}

size_t NextBoundary(std::string_view s, size_t i) {
    if (i >= s.size()) return s.size();
    Decode(s, i);
    return i;
}

}  // namespace engine::utf8

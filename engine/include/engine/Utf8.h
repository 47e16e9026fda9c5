#pragma once
// UTF-8 helpers for text that is edited a character at a time: positions are
// byte offsets that always lie on the start of a code point.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Decodes the code point at byte i and moves i past it; a byte that does not
// start a well-formed sequence (overlong forms, surrogates and values above
// U+10FFFF included) gives U+FFFD and moves one byte.
uint32_t Decode(std::string_view s, size_t& i);
void Append(std::string& out, uint32_t cp);
// The text with every ill-formed byte replaced by U+FFFD.
std::string Sanitize(std::string_view s);
size_t CodePointCount(std::string_view s);
// Byte offset of code point n (the end for n past it).
size_t OffsetOfCodePoint(std::string_view s, size_t n);
// The start of the code point before / after byte offset i (0 / size at the ends).
size_t PrevBoundary(std::string_view s, size_t i);
size_t NextBoundary(std::string_view s, size_t i);

}  // namespace engine::utf8

/*
 * Turns typed text into a double or a 32-bit integer, or into nullopt. Both parsers trim spaces
 * and tabs and check the characters themselves, then leave the conversion and the range check to
 * std::from_chars, which ignores the locale.
 */
#include "devtools/StrictNumber.h"

#include <charconv>
#include <cmath>

namespace devtools {

namespace {

std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// Checks the shape [+-]digits[.digits][e[+-]digits] (at least one digit
// before or after the point) and drops a leading '+', which from_chars
// does not take.
bool DecimalShape(std::string_view& s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && Digit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && Digit(s[i])) ++i, ++digits;
    }
    // Refuses "." and "-.", while "5." and ".5" pass with one digit counted.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exp = 0;
        while (i < s.size() && Digit(s[i])) ++i, ++exp;
        if (exp == 0) return false;
    }
    if (i != s.size()) return false;
    // A digit was counted above, so s is not empty and front() is valid.
    if (s.front() == '+') s.remove_prefix(1);
    return true;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    std::string_view s = Trim(text);
    if (!DecimalShape(s)) return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // "1e999" has the right shape but is out of range for a double, so it is refused here.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int32_t> ParseWholeNumber(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    // An empty text or a lone "+" ends here, before front() is read below.
    if (s.empty() || s.front() == '+') return std::nullopt;
    for (size_t i = (s.front() == '-') ? 1 : 0; i < s.size(); ++i)
        if (!Digit(s[i])) return std::nullopt;
    int32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A lone "-" gets through the loop and fails here, as does 2147483648, one above the largest
    // int32_t.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace devtools

#pragma once
// Numbers typed into the developer panel, read strictly: the whole text (apart
// from spaces around it) must be the number, so "12abc", "1,000", "0x10",
// "inf" or an empty field are no number at all and change nothing.
#include <cstdint>
#include <optional>
#include <string_view>

namespace devtools {

// A decimal number: optional sign, digits with an optional fraction, an
// optional exponent; finite.
std::optional<double> ParseNumber(std::string_view text);
// A whole number of 32 bits: optional sign and digits only.
std::optional<int32_t> ParseWholeNumber(std::string_view text);

}  // namespace devtools

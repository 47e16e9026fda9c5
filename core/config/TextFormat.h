#pragma once
// Composite formatting of language texts: "{0}", "{1}" ... are replaced by the
// arguments, "{{" and "}}" stand for literal braces. An optional alignment
// ("{0,5}", "{0,-5}") pads the argument; a format part ("{0:N0}") is accepted
// and ignored, since callers pass finished texts.
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Formats `text` with `args`. A malformed text (a stray or unmatched brace,
// an index without argument) is returned unchanged and logged once per text.
std::string FormatComposite(std::string_view text, const std::vector<std::string>& args);

// Tries to format; false when the text is malformed (nothing is logged).
bool TryFormatComposite(std::string_view text, const std::vector<std::string>& args, std::string& out);

}  // namespace core

/*
 * Puts ready-made argument texts into a language text at items such as "{0}" or "{1,-8}".
 * TryFormatComposite does the parsing and refuses the whole text at the first mistake;
 * FormatComposite wraps it for display, falling back to the unformatted text and logging each bad
 * text once.
 */
#include "core/config/TextFormat.h"

#include <mutex>
#include <unordered_set>

#include "engine/Log.h"

namespace core {

// Scans left to right in one pass. out is assigned only on success, so a caller's string survives
// a failure.
bool TryFormatComposite(std::string_view text, const std::vector<std::string>& args, std::string& out) {
    std::string result;
    result.reserve(text.size() + 16);
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        char c = text[i];
        if (c == '}') {
            if (i + 1 < n && text[i + 1] == '}') {
                result += '}';
                i += 2;
                continue;
            }
            return false;  // stray closing brace
        }
        if (c != '{') {
            result += c;
            ++i;
            continue;
        }
        // Doubled braces stand for single ones, so "{{0}}" comes out as "{0}" and takes no
        // argument.
        if (i + 1 < n && text[i + 1] == '{') {
            result += '{';
            i += 2;
            continue;
        }
        // An item: {index[,alignment][:format]}
        ++i;
        size_t index = 0;
        bool haveDigit = false;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            index = index * 10 + (size_t)(text[i] - '0');
            // Tested after each digit, so a long run of digits is refused before the number can
            // overflow; the width below is capped likewise.
            if (index > 1000000) return false;
            haveDigit = true;
            ++i;
        }
        if (!haveDigit) return false;
        while (i < n && text[i] == ' ') ++i;
        long width = 0;
        bool left = false;
        if (i < n && text[i] == ',') {
            ++i;
            while (i < n && text[i] == ' ') ++i;
            if (i < n && text[i] == '-') {
                left = true;
                ++i;
            }
            bool haveWidth = false;
            while (i < n && text[i] >= '0' && text[i] <= '9') {
                width = width * 10 + (text[i] - '0');
                if (width > 100000) return false;
                haveWidth = true;
                ++i;
            }
            if (!haveWidth) return false;
            while (i < n && text[i] == ' ') ++i;
        }
        if (i < n && text[i] == ':') {
            ++i;
            // The format part is skipped, since arguments are already text: "{0:N2}" inserts
            // argument 0 unchanged.
            while (i < n && text[i] != '}') {
                if (text[i] == '{') return false;
                ++i;
            }
        }
        if (i >= n || text[i] != '}') return false;
        ++i;
        if (index >= args.size()) return false;
        const std::string& arg = args[index];
        // Width is a minimum, counted in bytes, and never cuts: with "ab", "{0,5}" puts three
        // spaces before it, "{0,-5}" three after it, and "{0,1}" none.
        size_t pad = (size_t)width > arg.size() ? (size_t)width - arg.size() : 0;
        if (!left) result.append(pad, ' ');
        result += arg;
        if (left) result.append(pad, ' ');
    }
    out = std::move(result);
    return true;
}

std::string FormatComposite(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    if (TryFormatComposite(text, args, out)) return out;
    static std::mutex s_mutex;
    static std::unordered_set<std::string> s_setLogged;
    bool first;
    {
        // The lock guards only the shared set; logging happens after it is released.
        std::lock_guard<std::mutex> lock(s_mutex);
        first = s_setLogged.insert(std::string(text)).second;
    }
    if (first) engine::Log::Error("GetInfo => text format illegal :" + std::string(text));
    return std::string(text);
}

}  // namespace core

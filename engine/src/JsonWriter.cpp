#include "engine/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Bytes copied as they are: printable ASCII except the quote and the
// backslash. Everything else needs a look (an escape or a UTF-8 sequence).
constexpr std::array<bool, 256> MakePlainTable() {
    std::array<bool, 256> t{};
    for (int c = 0x20; c < 0x7F; ++c) t[(size_t)c] = c != '"' && c != '\\';
    return t;
}
constexpr std::array<bool, 256> kPlain = MakePlainTable();

constexpr char kHex[] = "0123456789abcdef";

void AppendU16Escape(std::string& out, uint32_t unit) {
    char buf[6] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF],
                   kHex[unit & 0xF]};
    out.append(buf, sizeof buf);
}

// A code point outside printable ASCII: \uXXXX, or a surrogate pair beyond
// the BMP.
void AppendCodePointEscape(std::string& out, uint32_t cp) {
    if (cp <= 0xFFFF) {
        AppendU16Escape(out, cp);
    } else {
        AppendU16Escape(out, 0xD7C0u + (cp >> 10));
        AppendU16Escape(out, 0xDC00u + (cp & 0x3FFu));
    }
}

template <class T>
void AppendInteger(std::string& out, T v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, (size_t)(r.ptr - buf));
}

}  // namespace

namespace {
// Appends `s` quoted, followed by `tail` (a ':' after a key, or nothing),
// when every byte of it is plain; false, with nothing appended, otherwise.
bool AppendPlain(std::string& out, std::string_view s, std::string_view tail) {
    for (char c : s)
        if (!kPlain[(unsigned char)c]) return false;
    const size_t at = out.size();
    out.resize(at + s.size() + 2 + tail.size());
    char* p = out.data() + at;
    *p++ = '"';
    if (!s.empty()) std::memcpy(p, s.data(), s.size());
    p += s.size();
    *p++ = '"';
    if (!tail.empty()) std::memcpy(p, tail.data(), tail.size());
    return true;
}
}  // namespace

void JsonWriter::AppendString(std::string& out, std::string_view s) {
    if (AppendPlain(out, s, {})) return;
    out += '"';
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        size_t j = i;
        while (j < n && kPlain[(unsigned char)s[j]]) ++j;
        out.append(s.data() + i, j - i);
        if (j >= n) break;
        i = j;
        const unsigned char c = (unsigned char)s[i];
        if (c < 0x80) {
            switch (c) {
                case '\b': out += "\\b"; break;
                case '\t': out += "\\t"; break;
                case '\n': out += "\\n"; break;
                case '\f': out += "\\f"; break;
                case '\r': out += "\\r"; break;
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                default: AppendU16Escape(out, c); break;  // other controls and DEL
            }
            ++i;
            continue;
        }
        // A UTF-8 sequence: the lead byte gives its length and the range of
        // the second byte (no overlong forms, no surrogates, nothing past
        // U+10FFFF); later bytes are 80..BF.
        size_t len = 0;
        uint32_t cp = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0Fu;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07u;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            // Not a lead byte: one replacement character for it.
            out += "\\ufffd";
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k < len && i + k < n; ++k) {
            const unsigned char b = (unsigned char)s[i + k];
            if (b < lo || b > hi) break;
            cp = (cp << 6) | (b & 0x3Fu);
            lo = 0x80;
            hi = 0xBF;
        }
        if (k < len) {
            // A broken or cut-off sequence becomes one replacement character;
            // the byte that broke it is read again as the start of the next.
            out += "\\ufffd";
            i += k;
            continue;
        }
        AppendCodePointEscape(out, cp);
        i += len;
    }
    out += '"';
}

void JsonWriter::AppendDouble(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    // Whole reals below 10^15 print as their integer digits and ".0"; every
    // other real takes the library's own shortest form (which is not always
    // the shortest round-trip form std::to_chars would give).
    if (std::fabs(v) < 1e15 && v == std::trunc(v) && !(v == 0.0 && std::signbit(v))) {
        AppendInteger(out, (int64_t)v);
        out += ".0";
        return;
    }
    out += Json(v).dump();
}

JsonWriter& JsonWriter::BeginObject() {
    Separate();
    m_strText += '{';
    m_bComma = false;
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    m_strText += '}';
    m_bComma = true;
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    Separate();
    m_strText += '[';
    m_bComma = false;
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    m_strText += ']';
    m_bComma = true;
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    Separate();
    if (!AppendPlain(m_strText, key, ":")) {
        AppendString(m_strText, key);
        m_strText += ':';
    }
    m_bComma = false;
    return *this;
}

JsonWriter& JsonWriter::Null() {
    Separate();
    m_strText += "null";
    m_bComma = true;
    return *this;
}

JsonWriter& JsonWriter::Bool(bool v) {
    Separate();
    m_strText += v ? "true" : "false";
    m_bComma = true;
    return *this;
}

JsonWriter& JsonWriter::Int(int64_t v) {
    Separate();
    AppendInteger(m_strText, v);
    m_bComma = true;
    return *this;
}

JsonWriter& JsonWriter::UInt(uint64_t v) {
    Separate();
    AppendInteger(m_strText, v);
    m_bComma = true;
    return *this;
}

JsonWriter& JsonWriter::Double(double v) {
    Separate();
    AppendDouble(m_strText, v);
    m_bComma = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view v) {
    Separate();
    AppendString(m_strText, v);
    m_bComma = true;
    return *this;
}

JsonWriter& JsonWriter::Value(const Json& v) {
    Separate();
    m_strText += json::Dump(v);
    m_bComma = true;
    return *this;
}

std::string JsonWriter::Take() {
    std::string text = std::move(m_strText);
    m_strText.clear();
    m_bComma = false;
    return text;
}

}  // namespace engine

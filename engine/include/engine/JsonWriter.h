#pragma once
// Compact JSON written straight into one string, member by member, without
// building a document first. The bytes are those json::Dump gives for the
// equivalent document: no spaces, every non-ASCII character and every control
// character escaped as \uXXXX (lower-case hex, surrogate pairs beyond the
// BMP), invalid UTF-8 replaced by \ufffd, reals in the shortest form the
// library prints ("1.0" for whole reals, null for NaN and infinities).
//
// The caller keeps the structure valid: a Key before each member of an
// object, every Begin matched by its End.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace engine {

class JsonWriter {
public:
    JsonWriter() = default;
    // Reserves room for a text of about `capacity` bytes.
    explicit JsonWriter(std::size_t capacity) { m_strText.reserve(capacity); }

    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    // The name of the next member of the open object.
    JsonWriter& Key(std::string_view key);

    JsonWriter& Null();
    JsonWriter& Bool(bool v);
    JsonWriter& Int(int64_t v);
    JsonWriter& UInt(uint64_t v);
    JsonWriter& Double(double v);
    JsonWriter& String(std::string_view v);
    // An already built value, written as json::Dump writes it.
    JsonWriter& Value(const Json& v);

    const std::string& Text() const { return m_strText; }
    // Hands the text over; the writer is left empty.
    std::string Take();

    // The quoted, escaped form of `s` appended to `out`.
    static void AppendString(std::string& out, std::string_view s);
    // A real as json::Dump writes it, appended to `out`.
    static void AppendDouble(std::string& out, double v);

private:
    void Separate() {
        if (m_bComma) m_strText += ',';
    }

    std::string m_strText;
    bool m_bComma = false;  // the next value or key follows another one
};

}  // namespace engine

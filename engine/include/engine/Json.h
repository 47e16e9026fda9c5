#pragma once
// JSON over nlohmann ordered_json (members keep insertion order). Helpers never
// throw and keep integers and reals apart: an integer is read only from a JSON
// integer, a real only from a number written with a fraction or exponent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

namespace json {

// Deepest nesting of arrays and objects a parsed text may hold. Every format
// the game reads needs fewer than a dozen levels; deeper input is refused
// before any value is built, so hostile files cannot exhaust the stack in the
// recursive walks (copy, compare, dump) that follow a parse.
inline constexpr int kMaxDepth = 256;

// Parse; nullopt (never a throw) on malformed text or nesting deeper than
// kMaxDepth. A leading UTF-8 byte-order mark is skipped. Every JSON text the
// game reads goes through here.
std::optional<Json> Parse(std::string_view text);
// The same through the JSON library's own parser: the reference that tests
// and the fuzzers hold Parse to (same values, same refusals).
std::optional<Json> ParseWithLibrary(std::string_view text);

// True when the arrays and objects of `text` nest no deeper than `maxDepth`
// (strings are skipped; the text need not be valid JSON).
bool NestingWithin(std::string_view text, int maxDepth = kMaxDepth);

// Bare values of `text` that are no finite JSON number (NaN, Infinity,
// -Infinity in any case, and numbers beyond the double range such as 1e400),
// which make the whole text unreadable, replaced by null so it parses (none
// of them holds an amount, so all are treated alike). Strings
// and the rest of the text are kept byte for byte. Each replacement is listed
// with the path of its value ("user.planets[0].gold"). Linear in the text.
struct NonFiniteValue {
    std::string m_strPath, m_strText, m_strReplacement;
};
std::string ReplaceNonFiniteNumbers(std::string_view text, std::vector<NonFiniteValue>* replaced = nullptr);

// Compact text: no spaces, non-ASCII escaped as \uXXXX, whole reals as "1.0".
std::string Dump(const Json& value);
// Indented text for humans (reports, tools).
std::string DumpPretty(const Json& value, int indent = 2);

bool IsInt(const Json& v);     // JSON integer (signed or unsigned)
bool IsReal(const Json& v);    // number written with a fraction or exponent

// Strict readers: true and the value when the kind matches, else false and
// `out` untouched.
bool ReadInt(const Json& obj, std::string_view key, int& out);
bool ReadInt64(const Json& obj, std::string_view key, int64_t& out);
bool ReadDouble(const Json& obj, std::string_view key, double& out);
bool ReadFloat(const Json& obj, std::string_view key, float& out);
bool ReadBool(const Json& obj, std::string_view key, bool& out);
bool ReadString(const Json& obj, std::string_view key, std::string& out);
bool ReadIntArray(const Json& obj, std::string_view key, std::vector<int>& out);

// Value-level strict conversions.
bool AsInt(const Json& v, int& out);
bool AsInt64(const Json& v, int64_t& out);
bool AsDouble(const Json& v, double& out);  // real only
bool AsNumber(const Json& v, double& out);  // any number (integer or real)

// Lenient getters with a default (used where kinds are not significant).
int GetInt(const Json& obj, std::string_view key, int def = 0);
int64_t GetInt64(const Json& obj, std::string_view key, int64_t def = 0);
double GetDouble(const Json& obj, std::string_view key, double def = 0.0);
bool GetBool(const Json& obj, std::string_view key, bool def = false);
std::string GetString(const Json& obj, std::string_view key, const std::string& def = {});

// Member lookup that never throws; nullptr when obj is no object or lacks key.
const Json* Find(const Json& obj, std::string_view key);

}  // namespace json
}  // namespace engine

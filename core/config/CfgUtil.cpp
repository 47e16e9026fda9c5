/*
 * Converts single JSON values into typed fields for the configuration rows. A reader checks the
 * JSON kind, stores the value and returns true, or logs the row type and member through
 * IllegalValue and returns false. The list and map readers build a temporary first, so their
 * target changes only when the whole value is good. The two text parsers work on plain characters
 * and log nothing, leaving that to the reader that calls them.
 */
#include "core/config/CfgUtil.h"

#include <charconv>
#include <cmath>

#include "engine/Log.h"

namespace core::cfg {

void KeyNotFound(std::string_view rowType, std::string_view key) {
    engine::Log::Error(std::string(rowType) + " => Key not found :" + std::string(key));
}

void IllegalValue(std::string_view rowType, std::string_view key) {
    engine::Log::Error(std::string(rowType) + " => illegal value :" + std::string(key));
}

bool ReadInt(std::string_view rowType, std::string_view key, const Json& v, int& out) {
    if (engine::json::AsInt(v, out)) return true;
    IllegalValue(rowType, key);
    return false;
}

bool ReadInt64(std::string_view rowType, std::string_view key, const Json& v, long long& out) {
    int64_t x;
    if (engine::json::AsInt64(v, x)) {
        out = (long long)x;
        return true;
    }
    IllegalValue(rowType, key);
    return false;
}

bool ReadDouble(std::string_view rowType, std::string_view key, const Json& v, double& out) {
    if (engine::json::AsDouble(v, out)) return true;
    IllegalValue(rowType, key);
    return false;
}

// ReadDouble has already logged a mismatch, so this only returns; the local double keeps `out`
// untouched in that case.
bool ReadFloat(std::string_view rowType, std::string_view key, const Json& v, float& out) {
    double d;
    if (!ReadDouble(rowType, key, v, d)) return false;
    out = (float)d;
    return true;
}

// Strict on kind: the numbers 0 and 1 are not taken as booleans.
bool ReadBool(std::string_view rowType, std::string_view key, const Json& v, bool& out) {
    if (v.is_boolean()) {
        out = v.get<bool>();
        return true;
    }
    IllegalValue(rowType, key);
    return false;
}

bool ReadString(std::string_view rowType, std::string_view key, const Json& v, std::string& out) {
    if (v.is_string()) {
        out = v.get<std::string>();
        return true;
    }
    IllegalValue(rowType, key);
    return false;
}

bool ReadIntList(std::string_view rowType, std::string_view key, const Json& v, std::vector<int>& out) {
    if (!v.is_array()) {
        IllegalValue(rowType, key);
        return false;
    }
    // One bad element rejects the whole list: [1, "x", 3] leaves `out` as it was, without the 1.
    // An empty array is valid and empties `out`.
    std::vector<int> tmp;
    for (const auto& e : v) {
        int x;
        if (!engine::json::AsInt(e, x)) {
            IllegalValue(rowType, key);
            return false;
        }
        tmp.push_back(x);
    }
    out = std::move(tmp);
    return true;
}

bool ReadDoubleList(std::string_view rowType, std::string_view key, const Json& v, std::vector<double>& out) {
    if (!v.is_array()) {
        IllegalValue(rowType, key);
        return false;
    }
    // Same all-or-nothing rule as in ReadIntList.
    std::vector<double> tmp;
    for (const auto& e : v) {
        double x;
        if (!engine::json::AsDouble(e, x)) {
            IllegalValue(rowType, key);
            return false;
        }
        tmp.push_back(x);
    }
    out = std::move(tmp);
    return true;
}

// A single bad name or amount rejects the whole map, unlike ReadIdCountObject, which skips only
// the bad entry.
bool ReadIdDoubleMap(std::string_view rowType, std::string_view key, const Json& v, std::map<int, double>& out) {
    if (!v.is_object()) {
        IllegalValue(rowType, key);
        return false;
    }
    std::map<int, double> tmp;
    for (auto it = v.begin(); it != v.end(); ++it) {
        int id;
        double amount;
        if (!ParseIntKey(it.key(), id) || !engine::json::AsDouble(it.value(), amount)) {
            IllegalValue(rowType, key);
            return false;
        }
        // Different names can parse to one id, such as "5" and "+5"; the one visited later wins.
        tmp[id] = amount;
    }
    out = std::move(tmp);
    return true;
}

bool ParseDecimalText(std::string_view text, double& out) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    // std::from_chars does not accept a leading '+', so it is stepped over here: "+2.5e3" is
    // parsed from the 2 and gives 2500. The emptiness test comes after this step so that a lone
    // "+" fails too.
    if (b < e && text[b] == '+') ++b;
    if (b >= e) return false;
    // Only digits, one sign, a full stop and an exponent: no "inf", "nan" or hex.
    for (size_t i = b; i < e; ++i) {
        char c = text[i];
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
    }
    double x = 0.0;
    auto r = std::from_chars(text.data() + b, text.data() + e, x, std::chars_format::general);
    // The whole text must be used up: "1.2.3" passes the character test, but parsing stops after
    // "1.2" and it is refused. "1e999" fails as out of range. `out` is written only after these
    // tests.
    if (r.ec != std::errc() || r.ptr != text.data() + e || !std::isfinite(x)) return false;
    out = x;
    return true;
}

bool ReadDecimalText(std::string_view rowType, std::string_view key, const Json& v, double& out) {
    // A bare JSON number such as 1500 is refused here; the value must be quoted.
    if (v.is_string() && ParseDecimalText(v.get_ref<const std::string&>(), out)) return true;
    IllegalValue(rowType, key);
    return false;
}

bool ParseIntKey(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* b = text.data();
    const char* e = b + text.size();
    if (*b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    // Comparing the end pointer refuses "12a", and a number too large for int fails through the
    // error code. After trailing characters `out` may already hold the leading digits, so callers
    // must use it only on true.
    return r.ec == std::errc() && r.ptr == e;
}

}  // namespace core::cfg

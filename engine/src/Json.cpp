#include "engine/Json.h"

#include <cmath>
#include <limits>

namespace engine::json {

bool NestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > maxDepth) return false;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return true;
}

std::optional<Json> Parse(std::string_view text) {
    if (text.size() >= 3 && (unsigned char)text[0] == 0xEF && (unsigned char)text[1] == 0xBB &&
        (unsigned char)text[2] == 0xBF)
        text.remove_prefix(3);
    if (!NestingWithin(text)) return std::nullopt;
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

std::string Dump(const Json& value) {
    // nlohmann writes whole doubles with ".0" already; ensure_ascii escapes
    // every non-ASCII character as \uXXXX (surrogate pairs beyond the BMP).
    return value.dump(-1, ' ', true, nlohmann::detail::error_handler_t::replace);
}

std::string DumpPretty(const Json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::detail::error_handler_t::replace);
}

bool IsInt(const Json& v) { return v.is_number_integer(); }
bool IsReal(const Json& v) { return v.is_number_float(); }

const Json* Find(const Json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end()) return nullptr;
    return &*it;
}

bool AsInt64(const Json& v, int64_t& out) {
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > (uint64_t)std::numeric_limits<int64_t>::max()) return false;
        out = (int64_t)u;
        return true;
    }
    if (v.is_number_integer()) {
        out = v.get<int64_t>();
        return true;
    }
    return false;
}

bool AsInt(const Json& v, int& out) {
    int64_t x;
    if (!AsInt64(v, x)) return false;
    if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()) return false;
    out = (int)x;
    return true;
}

bool AsDouble(const Json& v, double& out) {
    if (!v.is_number_float()) return false;
    double d = v.get<double>();
    if (!std::isfinite(d)) return false;
    out = d;
    return true;
}

bool AsNumber(const Json& v, double& out) {
    if (v.is_number_float()) return AsDouble(v, out);
    int64_t x;
    if (AsInt64(v, x)) {
        out = (double)x;
        return true;
    }
    return false;
}

bool ReadInt(const Json& obj, std::string_view key, int& out) {
    const Json* v = Find(obj, key);
    return v && AsInt(*v, out);
}
bool ReadInt64(const Json& obj, std::string_view key, int64_t& out) {
    const Json* v = Find(obj, key);
    return v && AsInt64(*v, out);
}
bool ReadDouble(const Json& obj, std::string_view key, double& out) {
    const Json* v = Find(obj, key);
    return v && AsDouble(*v, out);
}
bool ReadFloat(const Json& obj, std::string_view key, float& out) {
    double d;
    if (!ReadDouble(obj, key, d)) return false;
    out = (float)d;
    return true;
}
bool ReadBool(const Json& obj, std::string_view key, bool& out) {
    const Json* v = Find(obj, key);
    if (!v || !v->is_boolean()) return false;
    out = v->get<bool>();
    return true;
}
bool ReadString(const Json& obj, std::string_view key, std::string& out) {
    const Json* v = Find(obj, key);
    if (!v || !v->is_string()) return false;
    out = v->get<std::string>();
    return true;
}
bool ReadIntArray(const Json& obj, std::string_view key, std::vector<int>& out) {
    const Json* v = Find(obj, key);
    if (!v || !v->is_array()) return false;
    std::vector<int> tmp;
    for (const auto& e : *v) {
        int x;
        if (!AsInt(e, x)) return false;
        tmp.push_back(x);
    }
    out = std::move(tmp);
    return true;
}

int GetInt(const Json& obj, std::string_view key, int def) {
    int v = def;
    ReadInt(obj, key, v);
    return v;
}
int64_t GetInt64(const Json& obj, std::string_view key, int64_t def) {
    int64_t v = def;
    ReadInt64(obj, key, v);
    return v;
}
double GetDouble(const Json& obj, std::string_view key, double def) {
    const Json* v = Find(obj, key);
    double d = def;
    if (v) AsNumber(*v, d);
    return d;
}
bool GetBool(const Json& obj, std::string_view key, bool def) {
    bool b = def;
    ReadBool(obj, key, b);
    return b;
}
std::string GetString(const Json& obj, std::string_view key, const std::string& def) {
    std::string s = def;
    ReadString(obj, key, s);
    return s;
}

}  // namespace engine::json

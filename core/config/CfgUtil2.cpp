/*
 * Adds looser readers for feature rows and the lookup of texts by id. Text ids may be strings or
 * integers, and numbers may be written with or without a fraction. Mismatches are logged through
 * the same IllegalValue as in the basic readers. ResolveText is the link to Configures, which
 * supplies the texts themselves.
 */
#include "core/config/CfgUtil2.h"

#include "core/config/Configures.h"

namespace core::cfg {

// A linear search that suits short lists. The result does not tell an absent id from one listed
// with count 0.
int FindCount(const IdCountList& list, int id) {
    for (const auto& [k, n] : list)
        if (k == id) return n;
    return 0;
}

bool ReadTextId(std::string_view rowType, std::string_view key, const Json& v, std::string& out) {
    if (v.is_string()) {
        out = v.get<std::string>();
        return true;
    }
    if (engine::json::IsInt(v)) {
        // An integer's dump is its plain digits, so 10033 and "10033" end up as the same id.
        out = v.dump();
        return true;
    }
    IllegalValue(rowType, key);
    return false;
}

bool ReadNumber(std::string_view rowType, std::string_view key, const Json& v, double& out) {
    if (engine::json::AsNumber(v, out)) return true;
    IllegalValue(rowType, key);
    return false;
}

// {"+7": 2, "7": 9, "x": 1} stores only (7, 2) and logs the other two as "<key>.7" and "<key>.x".
// The result is still true, since false means only that the value was no object.
bool ReadIdCountObject(std::string_view rowType, std::string_view key, const Json& v, IdCountList& out) {
    if (!v.is_object()) {
        IllegalValue(rowType, key);
        return false;
    }
    IdCountList tmp;
    for (auto it = v.begin(); it != v.end(); ++it) {
        int id = 0;
        int n = 0;
        if (!ParseIntKey(it.key(), id) || !engine::json::AsInt(it.value(), n)) {
            // One bad entry does not throw away the others.
            IllegalValue(rowType, std::string(key) + "." + it.key());
            continue;
        }
        bool seen = false;
        // Compares parsed ids rather than names, because "+7" and "7" are different members with
        // the same id.
        for (const auto& e : tmp) seen = seen || e.first == id;
        if (seen) {
            IllegalValue(rowType, std::string(key) + "." + it.key());
            continue;
        }
        tmp.emplace_back(id, n);
    }
    out = std::move(tmp);
    return true;
}

bool ReadTextList(std::string_view rowType, std::string_view key, const Json& v, std::vector<std::string>& out) {
    if (!v.is_array()) {
        IllegalValue(rowType, key);
        return false;
    }
    std::vector<std::string> tmp;
    for (const auto& e : v) {
        if (e.is_string()) {
            tmp.push_back(e.get<std::string>());
        } else if (e.is_number()) {
            tmp.push_back(e.dump());
        } else {
            // Arguments are filled in by position, so a bad element rejects the whole list instead
            // of shifting those after it.
            IllegalValue(rowType, key);
            return false;
        }
    }
    out = std::move(tmp);
    return true;
}

}  // namespace core::cfg

namespace core::cfg {

std::string ResolveText(const std::string& id) {
    return Configures::GetInfo(id);
}

std::string ResolveText(const std::string& id, const std::vector<std::string>& args) {
    return Configures::GetInfoWithArgs(id, args);
}

}  // namespace core::cfg

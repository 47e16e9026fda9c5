#pragma once
// More helpers for the feature rows, next to those of CfgUtil.h.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/CfgUtil.h"

namespace core::cfg {

// Item id -> count pairs kept in the order the table lists them.
using IdCountList = std::vector<std::pair<int, int>>;

// Count of an id in such a list; 0 when the id is absent.
int FindCount(const IdCountList& list, int id);

// A text id may be written as a JSON string or a JSON integer; both give the
// id's text form ("10033"). Anything else is an illegal value.
bool ReadTextId(std::string_view rowType, std::string_view key, const Json& v, std::string& out);
// Any JSON number (integer or real), widened to a double.
bool ReadNumber(std::string_view rowType, std::string_view key, const Json& v, double& out);
// An object of integer-named members with integer values ({"110101": 5}),
// kept in member order. A repeated id keeps its first value.
bool ReadIdCountObject(std::string_view rowType, std::string_view key, const Json& v, IdCountList& out);
// Arguments of a text: an array of text ids or numbers, each in its text form.
bool ReadTextList(std::string_view rowType, std::string_view key, const Json& v, std::vector<std::string>& out);

// The text of a text id in the current language,
// optionally formatted with "{0}"-style arguments.
std::string ResolveText(const std::string& id);
std::string ResolveText(const std::string& id, const std::vector<std::string>& args);

// An enumeration stored as a JSON integer.
template <class E>
bool ReadEnum(std::string_view rowType, std::string_view key, const Json& v, E& out) {
    int n = 0;
    if (!ReadInt(rowType, key, v, n)) return false;
    out = static_cast<E>(n);
    return true;
}

}  // namespace core::cfg

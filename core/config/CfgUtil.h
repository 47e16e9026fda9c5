#pragma once
// Shared helpers for building configuration rows from JSON objects.
//
// Every row type walks the members of its object and fills the field that
// matches each member name. A member the row type does not know is logged at
// error level as "<RowType> => Key not found :<member>" and skipped. A known
// member whose JSON kind does not match the field (strict kinds: integers only
// from JSON integers, reals only from numbers written with a fraction or
// exponent) is logged as "<RowType> => illegal value :<member>" and the field
// keeps its default, so a bad table never stops the game.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

namespace core::cfg {

using engine::Json;

void KeyNotFound(std::string_view rowType, std::string_view key);
void IllegalValue(std::string_view rowType, std::string_view key);

// Each returns true when the value had the right kind and was stored.
bool ReadInt(std::string_view rowType, std::string_view key, const Json& v, int& out);
bool ReadInt64(std::string_view rowType, std::string_view key, const Json& v, long long& out);
bool ReadDouble(std::string_view rowType, std::string_view key, const Json& v, double& out);
bool ReadFloat(std::string_view rowType, std::string_view key, const Json& v, float& out);
bool ReadBool(std::string_view rowType, std::string_view key, const Json& v, bool& out);
bool ReadString(std::string_view rowType, std::string_view key, const Json& v, std::string& out);
bool ReadIntList(std::string_view rowType, std::string_view key, const Json& v, std::vector<int>& out);
bool ReadDoubleList(std::string_view rowType, std::string_view key, const Json& v, std::vector<double>& out);
// An object of integer-named members with real values ({"110101": 5.0}).
bool ReadIdDoubleMap(std::string_view rowType, std::string_view key, const Json& v, std::map<int, double>& out);

// A JSON text holding a decimal number ("1500", "2.5e3", " -7 ") -> double.
// Surrounding blanks and a leading '+' are allowed; anything else, an empty
// text or a value that is not finite is an illegal value.
bool ReadDecimalText(std::string_view rowType, std::string_view key, const Json& v, double& out);
bool ParseDecimalText(std::string_view text, double& out);

// Parses a whole member name as a decimal integer (optional sign); false otherwise.
bool ParseIntKey(std::string_view text, int& out);

}  // namespace core::cfg

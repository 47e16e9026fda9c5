#pragma once
// Readers of numbers from a save file. Each number is checked against its
// field's range: a JSON integer inside the range is taken as it is; any number
// outside it (2^63, 1e308, -5 for a count) is clamped to the range with one
// warning naming the key; a value of another kind (a text such as "NaN", a
// fraction where an integer belongs, null) leaves the field as it was, also
// with a warning. Nothing is ever replaced silently.
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/Json.h"

namespace core::save {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr double kDoubleMax = std::numeric_limits<double>::max();

// Value-level readers; `key` names the value in the warning. True when `out`
// was set (taken or clamped).
bool AsInt(const engine::Json& v, std::string_view key, int& out, int lo = kIntMin, int hi = kIntMax);
bool AsInt64(const engine::Json& v, std::string_view key, int64_t& out, int64_t lo = kInt64Min,
             int64_t hi = kInt64Max);
// Any number of either JSON kind (older rows may hold a whole number).
bool AsNumber(const engine::Json& v, std::string_view key, double& out, double lo = -kDoubleMax,
              double hi = kDoubleMax);

// Member readers: an absent member leaves `out` as it was, without a warning.
bool ReadInt(const engine::Json& obj, std::string_view key, int& out, int lo = kIntMin, int hi = kIntMax);
bool ReadInt64(const engine::Json& obj, std::string_view key, int64_t& out, int64_t lo = kInt64Min,
               int64_t hi = kInt64Max);
// A real only: a number written with a fraction or exponent (an integer is
// of the wrong kind, as for the strict JSON readers).
bool ReadReal(const engine::Json& obj, std::string_view key, double& out, double lo = -kDoubleMax,
              double hi = kDoubleMax);

// Clamps a value already read (e.g. against a table known only later), with
// the same warning when it changes. Returns the clamped value.
int Clamp(std::string_view key, int value, int lo, int hi);

}  // namespace core::save

/*
 * Turns JSON values into numbers within a given range, for the model classes that load a save. The
 * member readers look up a key and hand the value to the value-level readers, which accept, clamp
 * or refuse it. A return of true means `out` was written, even if clamped; false means it still
 * holds what the caller had, so defaults must be set before the call.
 */
#include "core/model/SaveValue.h"

#include <cmath>
#include <string>

#include "engine/Log.h"

namespace core::save {

namespace {

// Keeps a long value from flooding the log: a dump of 100 characters is shown as its first 40 and
// three dots.
std::string Shown(const engine::Json& v) {
    std::string text = engine::json::Dump(v);
    if (text.size() > 40) text = text.substr(0, 40) + "...";
    return text;
}

void WarnRange(std::string_view key, const std::string& was, const std::string& now) {
    engine::Log::Warning("Save value out of range: " + std::string(key) + " = " + was + ", clamped to " + now);
}

void WarnKind(std::string_view key, const engine::Json& v) {
    engine::Log::Warning("Save value of the wrong kind: " + std::string(key) + " = " + Shown(v) + ", ignored");
}

// Integers of either sign kind compare exactly; an unsigned integer beyond
// the 64-bit signed range counts as above every range.
template <class T>
bool ReadIntegral(const engine::Json& v, std::string_view key, T& out, T lo, T hi) {
    if (v.is_number_integer()) {
        int64_t x = 0;
        bool beyond = false;
        if (v.is_number_unsigned()) {
            // The flag is needed when `hi` is itself kInt64Max: 2^63 is held as kInt64Max in `x`,
            // which would pass the range test below and be taken without a warning.
            const uint64_t u = v.get<uint64_t>();
            beyond = u > (uint64_t)kInt64Max;
            x = beyond ? kInt64Max : (int64_t)u;
        } else {
            x = v.get<int64_t>();
        }
        if (!beyond && x >= (int64_t)lo && x <= (int64_t)hi) {
            out = (T)x;
            return true;
        }
        out = (!beyond && x < (int64_t)lo) ? lo : hi;
        WarnRange(key, Shown(v), std::to_string(out));
        return true;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The kind is refused, not rounded: 2.5 and also 3.0 leave the field alone. With a range
        // of 0 to 100, 1e308 becomes 100 and -7.5 becomes 0; a NaN takes the low end.
        if (std::isfinite(d) && d >= (double)lo && d <= (double)hi) {
            WarnKind(key, v);  // a fraction where an integer belongs
            return false;
        }
        out = (std::isnan(d) || d < (double)lo) ? lo : hi;
        WarnRange(key, Shown(v), std::to_string(out));
        return true;
    }
    WarnKind(key, v);
    return false;
}

}  // namespace

bool AsInt(const engine::Json& v, std::string_view key, int& out, int lo, int hi) {
    return ReadIntegral<int>(v, key, out, lo, hi);
}

bool AsInt64(const engine::Json& v, std::string_view key, int64_t& out, int64_t lo, int64_t hi) {
    return ReadIntegral<int64_t>(v, key, out, lo, hi);
}

bool AsNumber(const engine::Json& v, std::string_view key, double& out, double lo, double hi) {
    double d = 0.0;
    // The unsigned test comes before the integer test because an unsigned value passes both, and
    // reading one above kInt64Max as signed would change its value.
    if (v.is_number_float()) {
        d = v.get<double>();
    } else if (v.is_number_unsigned()) {
        d = (double)v.get<uint64_t>();
    } else if (v.is_number_integer()) {
        d = (double)v.get<int64_t>();
    } else {
        WarnKind(key, v);
        return false;
    }
    if (std::isfinite(d) && d >= lo && d <= hi) {
        out = d;
        return true;
    }
    out = (std::isnan(d) || d < lo) ? lo : hi;
    WarnRange(key, Shown(v), engine::json::Dump(engine::Json(out)));
    return true;
}

bool ReadInt(const engine::Json& obj, std::string_view key, int& out, int lo, int hi) {
    const engine::Json* v = engine::json::Find(obj, key);
    return v && AsInt(*v, key, out, lo, hi);
}

bool ReadInt64(const engine::Json& obj, std::string_view key, int64_t& out, int64_t lo, int64_t hi) {
    const engine::Json* v = engine::json::Find(obj, key);
    return v && AsInt64(*v, key, out, lo, hi);
}

bool ReadReal(const engine::Json& obj, std::string_view key, double& out, double lo, double hi) {
    const engine::Json* v = engine::json::Find(obj, key);
    if (!v) return false;
    // AsNumber would accept a whole number, so it is turned away first: 5 is ignored with a
    // warning, 5.0 is stored.
    if (v->is_number_integer()) {
        WarnKind(key, *v);
        return false;
    }
    return AsNumber(*v, key, out, lo, hi);
}

// Expects lo <= hi. With a range of 0 to 8, 12 gives 8 and -1 gives 0, both with a warning; 8
// itself passes silently.
int Clamp(std::string_view key, int value, int lo, int hi) {
    if (value >= lo && value <= hi) return value;
    const int now = value < lo ? lo : hi;
    WarnRange(key, std::to_string(value), std::to_string(now));
    return now;
}

}  // namespace core::save

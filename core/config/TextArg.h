#pragma once
// The text form of a value, as it appears in a formatted language text or as
// a text id: integers in decimal, reals in their shortest exact form with a
// full stop ("1.5"), booleans as "True"/"False", enumerations as their number.
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace core {

template <class T>
std::string ToText(const T& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<D, std::string_view>) {
        return std::string(value);
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        return value ? std::string(value) : std::string();
    } else if constexpr (std::is_same_v<D, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<D, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_enum_v<D>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_integral_v<D>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<D>) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof(buf), value);
        return std::string(buf, r.ptr);
    } else {
        static_assert(std::is_convertible_v<const T&, std::string_view>, "no text form for this type");
        return std::string(std::string_view(value));
    }
}

// String literals decay through the array overload.
template <size_t N>
std::string ToText(const char (&value)[N]) {
    return std::string(value);
}

}  // namespace core

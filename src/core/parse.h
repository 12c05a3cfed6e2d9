#pragma once

#include "base/enum.h"

#include <concepts>
#include <utility>

// Values from table cells and script arguments. White space around a value is passed over.
//
//   integers  an optional sign and digits, within the type's range
//   floats    also a point, an exponent, commas among the whole digits, NaN, Infinity and -Infinity
//   bool      "true" or "false" in any letter case
//   char      exactly one byte, white space included
//   enums     a member's name, a number (even one that no member has), or names joined by commas for flags

namespace kelm {

namespace detail {

enum class Reading { Ok, Malformed, OutOfRange };

Reading ReadValue(string_view text, i64& value);
Reading ReadValue(string_view text, u64& value);
Reading ReadValue(string_view text, float& value);
Reading ReadValue(string_view text, double& value);
Reading ReadValue(string_view text, bool& value);
Reading ReadEnum(string_view text, const EnumInfo& info, bool ignoreCase, i32& value);
[[noreturn]] void ThrowUnreadable(Reading reading, string_view text, string_view expected);

template <class T>
Reading Read(string_view text, bool ignoreCase, T& value) {
    if constexpr (DescribedEnum<T>) {
        i32 number = 0;
        const Reading reading = ReadEnum(text, EnumInfoOf<T>(), ignoreCase, number);
        value = static_cast<T>(number);
        return reading;
    } else if constexpr (std::same_as<T, char>) {
        if (text.size() != 1) return Reading::Malformed;
        value = text[0];
        return Reading::Ok;
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        std::conditional_t<std::is_signed_v<T>, i64, u64> wide = 0;
        const Reading reading = ReadValue(text, wide);
        value = static_cast<T>(wide);
        return reading == Reading::Ok && !std::in_range<T>(wide) ? Reading::OutOfRange : reading;
    } else {
        return ReadValue(text, value);
    }
}

} // namespace detail

/// Throws a format or overflow error for a bad text. An enum's name must match in letter case.
template <class T>
T Parse(string_view text) {
    T value{};
    const detail::Reading reading = detail::Read(text, false, value);
    if (reading == detail::Reading::Ok) return value;
    if constexpr (DescribedEnum<T>) detail::ThrowUnreadable(reading, text, EnumInfoOf<T>().Name());
    detail::ThrowUnreadable(reading, text,
                            std::same_as<T, bool>   ? "truth value"
                            : std::same_as<T, char> ? "character"
                                                    : "number");
}

/// Nothing for a bad text. An enum's name may be in any letter case.
template <class T>
optional<T> TryParse(string_view text) {
    T value{};
    return detail::Read(text, true, value) == detail::Reading::Ok ? optional<T>(value) : std::nullopt;
}

/// `ParseOr<u32>(cell)` gives 0 for a bad text; `ParseOr(cell, RANK::E)` gives the fallback.
template <class T>
T ParseOr(string_view text, T fallback = {}) {
    return TryParse<T>(text).value_or(fallback);
}

/// Whether `TryParse` reads the text as a value of the enum.
template <DescribedEnum E>
bool IsEnum(string_view text) {
    return TryParse<E>(text).has_value();
}

} // namespace kelm

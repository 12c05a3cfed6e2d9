#pragma once

#include "base/enum.h"
#include "core/decimal.h"

#include <concepts>
#include <utility>

// Values from table cells and script arguments. White space around a value is passed over.
//
//   integers  an optional sign and digits, within the type's range
//   floats    also a point, an exponent, commas among the whole digits, NaN, Infinity and -Infinity; when
//             read tolerantly, the currency sign among the whole digits
//   bool      "true" or "false" in any letter case
//   char      exactly one byte, white space included; char16_t exactly one UTF-16 unit
//   enums     a member's name, a number (even one that no member has), or names joined by commas for flags;
//             a bad one is an argument error

namespace kelm {

namespace detail {

enum class Reading { Ok, Malformed, OutOfRange };

/// How an integer type reads its text. The 8-, 16- and 64-bit unsigned types allow white space between the
/// sign and the digits; all but the 32-bit unsigned one ignore whatever follows a NUL after the digits.
struct IntegerRules {
    bool spaceAfterSign = false;
    bool stopsAtNul = true;
};

template <class T>
constexpr IntegerRules IntegerRulesOf() {
    constexpr bool isUInt = std::is_unsigned_v<T> && sizeof(T) == 4;
    return {.spaceAfterSign = std::is_unsigned_v<T> && !isUInt, .stopsAtNul = !isUInt};
}

Reading ReadValue(string_view text, i64& value, IntegerRules rules);
Reading ReadValue(string_view text, u64& value, IntegerRules rules);
/// The tolerant reading also passes over the currency sign among the whole digits.
Reading ReadValue(string_view text, float& value, bool isTolerant);
Reading ReadValue(string_view text, double& value, bool isTolerant);
Reading ReadValue(string_view text, bool& value);
/// White space around it, one sign before or after the digits, commas among the whole digits and one point;
/// places beyond what the value holds are rounded off, halves to even.
Reading ReadValue(string_view text, Decimal& value);
Reading ReadEnum(string_view text, const EnumInfo& info, bool ignoreCase, i32& value);
[[noreturn]] void ThrowUnreadable(Reading reading, string_view text, string_view expected);
[[noreturn]] void ThrowNoMember(string_view text, string_view enumName);

Reading ReadUnit(string_view text, char16_t& value);

/// `isTolerant` is the reading of `TryParse`: an enum's names in any letter case, a float's currency sign.
template <class T>
Reading Read(string_view text, bool isTolerant, T& value) {
    if constexpr (DescribedEnum<T>) {
        i32 number = 0;
        const Reading reading = ReadEnum(text, EnumInfoOf<T>(), isTolerant, number);
        value = static_cast<T>(number);
        return reading;
    } else if constexpr (std::same_as<T, char>) {
        if (text.size() != 1) return Reading::Malformed;
        value = text[0];
        return Reading::Ok;
    } else if constexpr (std::same_as<T, char16_t>) {
        return ReadUnit(text, value);
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, Decimal>) {
        return ReadValue(text, value);
    } else if constexpr (std::integral<T>) {
        std::conditional_t<std::is_signed_v<T>, i64, u64> wide = 0;
        const Reading reading = ReadValue(text, wide, IntegerRulesOf<T>());
        value = static_cast<T>(wide);
        return reading == Reading::Ok && !std::in_range<T>(wide) ? Reading::OutOfRange : reading;
    } else {
        return ReadValue(text, value, isTolerant);
    }
}

} // namespace detail

/// An enum's value, matching names in letter case only when `ignoreCase` is false; an argument error for a
/// bad text.
template <DescribedEnum E>
E Parse(string_view text, bool ignoreCase) {
    E value{};
    if (detail::Read(text, ignoreCase, value) != detail::Reading::Ok)
        detail::ThrowNoMember(text, EnumInfoOf<E>().Name());
    return value;
}

/// Throws a format or overflow error for a bad text. An enum's name must match in letter case.
template <class T>
T Parse(string_view text) {
    if constexpr (DescribedEnum<T>) {
        return Parse<T>(text, false);
    } else {
        T value{};
        const detail::Reading reading = detail::Read(text, false, value);
        if (reading == detail::Reading::Ok) return value;
        detail::ThrowUnreadable(reading, text,
                                std::same_as<T, bool>                                ? "truth value"
                                : std::same_as<T, char> || std::same_as<T, char16_t> ? "character"
                                                                                     : "number");
    }
}

/// Nothing for a bad text. An enum's name may be in any letter case.
template <class T>
optional<T> TryParse(string_view text) {
    T value{};
    return detail::Read(text, true, value) == detail::Reading::Ok ? optional<T>(value) : std::nullopt;
}
/// The same for an enum, matching names in letter case only when `ignoreCase` is false.
template <DescribedEnum E>
optional<E> TryParse(string_view text, bool ignoreCase) {
    E value{};
    return detail::Read(text, ignoreCase, value) == detail::Reading::Ok ? optional<E>(value) : std::nullopt;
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

template <DescribedEnum E>
bool EnumUtils<E>::TryParse(string_view value, E& result, bool ignoreCase) {
    const optional<E> read = kelm::TryParse<E>(value, ignoreCase);
    result = read.value_or(E{});
    return read.has_value();
}
template <DescribedEnum E>
E EnumUtils<E>::Parse(string_view value, bool ignoreCase) {
    return kelm::Parse<E>(value, ignoreCase);
}
template <DescribedEnum E>
bool EnumUtils<E>::IsEnum(string_view value) {
    return kelm::IsEnum<E>(value);
}

} // namespace kelm

#pragma once

#include "base/error.h"

#include <cmath>
#include <concepts>
#include <limits>

// Conversions and divisions that are defined for every input, so bad data stays a wrong number
// or an error and never becomes undefined behaviour.
namespace kelm {

/// Drops the fraction. Values out of range saturate and NaN gives 0.
template <std::integral T>
constexpr T Truncate(double value) {
    using Limits = std::numeric_limits<T>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(value);
}

constexpr i32 ToInt(double value) {
    return Truncate<i32>(value);
}
constexpr u32 ToUInt(double value) {
    return Truncate<u32>(value);
}
constexpr i64 ToLong(double value) {
    return Truncate<i64>(value);
}

/// Halves go to the even neighbour.
inline i32 RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
inline i32 FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline i32 CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

/// Integer division that throws for a divisor of 0 and for the one quotient that overflows.
template <std::integral T>
T Divide(T dividend, std::type_identity_t<T> divisor) {
    if (divisor == 0) Throw(ErrorKind::DivideByZero, "divided {} by zero", dividend);
    if constexpr (std::is_signed_v<T>) {
        if (divisor == -1 && dividend == std::numeric_limits<T>::min())
            Throw(ErrorKind::Overflow, "quotient overflows");
    }
    return dividend / divisor;
}

template <std::integral T>
T Remainder(T dividend, std::type_identity_t<T> divisor) {
    return dividend - Divide(dividend, divisor) * divisor;
}

} // namespace kelm

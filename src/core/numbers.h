#pragma once

#include "base/enum.h"
#include "base/numeric.h"

namespace kelm {

/// Records and messages hold a flag as a byte, of which only 1 is true.
constexpr bool ToBool(u8 flag) {
    return flag == 1;
}
constexpr u8 ToByte(bool value) {
    return value ? 1 : 0;
}

/// Both ends count as inside.
template <class T>
constexpr bool InRange(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return min <= value && value <= max;
}

/// Steps `index` by at most one cycle either way within a cycle of `length`; a cycle of 0 leaves it alone.
/// The sum wraps in 32 bits before the remainder, whose sign is the sum's.
constexpr int Repeat(int index, int step, int length) {
    if (length == 0) return index;
    const int sum =
        static_cast<int>(static_cast<u32>(index) + static_cast<u32>(step) + static_cast<u32>(length));
    return static_cast<int>(i64{sum} % length);
}

/// A second spelling; false whenever `min` is above `max`, or any of them is NaN.
template <class T>
constexpr bool Inrange(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return InRange(value, min, max);
}

template <std::integral T>
constexpr bool IsEven(T value) {
    return (value & 1) == 0;
}
template <std::integral T>
constexpr bool IsOdd(T value) {
    return !IsEven(value);
}

/// Neither infinite nor NaN.
inline bool IsValidated(float value) {
    return std::isfinite(value);
}

/// Calls `act` `count` times, with 0 to `count` - 1 if it takes an index, or downwards from `count` - 1 to 0;
/// a count below 1 calls nothing.
template <std::integral N, class F>
void Times(N count, F act) {
    for (N index = 0; index < count; ++index) {
        detail::RequireCallback(act);
        if constexpr (std::invocable<F&, N>) {
            act(index);
        } else {
            act();
        }
    }
}
template <class F>
void TimesReverse(int count, F act) {
    if (count < 1) return; // the least count would wrap below zero
    detail::RequireCallback(act);
    for (int index = count - 1; index >= 0; --index) act(index);
}

inline bool SafeEquals(float a, float b, float threshold = 0.001f) {
    return std::abs(a - b) <= threshold;
}

/// `fallback` in place of an infinity or NaN.
inline float GetValueOrDefault(float value, float fallback = 0) {
    return std::isfinite(value) ? value : fallback;
}

/// Whether every bit of `flag` is set in `value`.
template <class E>
requires std::is_enum_v<E>
constexpr bool HasFlag(E value, E flag) {
    // Widened to 64 bits, so that flags of a wide enum keep their high bits.
    return (static_cast<u64>(value) & static_cast<u64>(flag)) == static_cast<u64>(flag);
}

/// The next member of an enum numbered from 0, and the first after the last: (value + 1) modulo the count of
/// members, the remainder taking the sign of value + 1. An enum without members stays where it is.
template <DescribedEnum E>
E NextLoop(E value) {
    const i32 count = static_cast<i32>(EnumValues<E>().Count());
    if (count == 0) return value;
    // The step is added as unsigned, so that the largest number wraps to the smallest instead of overflowing.
    const i32 next = static_cast<i32>(static_cast<u32>(static_cast<i32>(value)) + 1u);
    return static_cast<E>(next % count);
}

namespace EnumExtensions {
using kelm::HasFlag;
using kelm::NextLoop;
} // namespace EnumExtensions

} // namespace kelm

#pragma once

#include "core/enums/param_type.h"

#include <array>

namespace kelm {

inline constexpr std::array PARAM_TYPES{PARAM_TYPE::VOCAL, PARAM_TYPE::DANCE, PARAM_TYPE::STYLE};

constexpr bool IsParam(PARAM_TYPE type) {
    return type >= PARAM_TYPE::VOCAL && type <= PARAM_TYPE::STYLE;
}

/// One value for each of the three params.
template <class T>
struct PerParam {
    T Vocal{}, Dance{}, Style{};

    /// Calls `make(type)` for vocal, dance and style, in that order.
    static PerParam From(auto make) {
        return {make(PARAM_TYPE::VOCAL), make(PARAM_TYPE::DANCE), make(PARAM_TYPE::STYLE)};
    }

    /// Throws for anything but the three params.
    T& operator[](PARAM_TYPE type) {
        if (!IsParam(type)) Throw(ErrorKind::Index, "{} is not a param", type);
        return type == PARAM_TYPE::VOCAL ? Vocal : type == PARAM_TYPE::DANCE ? Dance : Style;
    }
    const T& operator[](PARAM_TYPE type) const { return const_cast<PerParam&>(*this)[type]; }

    /// 0 for anything but the three params.
    T Get(PARAM_TYPE type) const { return IsParam(type) ? (*this)[type] : T{}; }

    /// Wraps, as the rules' 32-bit sums do.
    T Total() const { return static_cast<T>(i64{Vocal} + Dance + Style); }

    void SetParam(T vocal, T dance, T style) { *this = {vocal, dance, style}; }
    /// Wraps, as the rules' 32-bit sums do.
    void AddParam(T vocal, T dance, T style) {
        Vocal += vocal;
        Dance += dance;
        Style += style;
    }

    /// All zero: what a missing card reads as.
    static const PerParam DUMMY;

    bool operator==(const PerParam&) const = default;
};

template <class T>
inline const PerParam<T> PerParam<T>::DUMMY{};

/// The values of a card, a position or a unit.
using ParamData = PerParam<u32>;
using Scores = PerParam<i32>;

/// A rate counts ten-thousandths, so this one changes nothing.
inline constexpr i32 UNIT_RATE = 10000;

/// Truncates, and wraps at 32 bits before dividing.
constexpr u32 ApplyRate(u32 value, u32 rate) {
    return rate * value / UNIT_RATE;
}

/// What a rate adds to one of the values.
inline u32 GetDiffValue(const ParamData& self, PARAM_TYPE type, u32 rate) {
    return ApplyRate(self.Get(type), rate) - self.Get(type);
}
/// An equal share of one of the values, with what is left over if asked.
inline u32 GetEquallyDividedValue(const ParamData& self, PARAM_TYPE type, u32 num,
                                  bool isIncludingRemainder) {
    if (num == 0) return 0;
    return self.Get(type) / num + (isIncludingRemainder ? self.Get(type) % num : 0);
}

} // namespace kelm

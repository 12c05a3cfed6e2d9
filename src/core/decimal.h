#pragma once

#include "base/types.h"

namespace kelm {

/// A decimal number: a 96-bit whole number of units, a sign and a scale of 0 to 28 places, worth
/// units / 10^scale. 1.50 keeps its two places and equals 1.5.
class Decimal {
public:
    using Units = unsigned __int128;
    static constexpr int MAX_SCALE = 28;
    static constexpr Units MAX_UNITS = (Units{1} << 96) - 1;

    constexpr Decimal() = default;
    /// Throws an overflow error for more units than 96 bits hold and an argument error for a scale beyond 28.
    Decimal(Units units, int scale = 0, bool isNegative = false);

    Units GetUnits() const { return m_units; }
    int Scale() const { return m_scale; }
    /// Zero is never negative.
    bool IsNegative() const { return m_isNegative && m_units != 0; }

    /// The digits with a point before the last `Scale` of them: 1.50, -0.05.
    string ToString() const;

    /// Equal in worth, whatever their scales.
    friend bool operator==(const Decimal& a, const Decimal& b);

private:
    Units m_units = 0;
    int m_scale = 0;
    bool m_isNegative = false;
};

} // namespace kelm

/*
 * Checks, prints and compares decimals in whole-number arithmetic alone, so nothing is rounded.
 */
#include "core/decimal.h"

#include "base/error.h"

namespace kelm {

Decimal::Decimal(Units units, int scale, bool isNegative)
    : m_units(units), m_scale(scale), m_isNegative(isNegative) {
    if (units > MAX_UNITS) Throw(ErrorKind::Overflow, "a decimal holds at most 96 bits");
    if (scale < 0 || scale > MAX_SCALE)
        Throw(ErrorKind::Argument, "a decimal has 0 to 28 places, not {}", scale);
}

string Decimal::ToString() const {
    string digits;
    // Runs until there is one digit more than the scale: units 5 at scale 2 give "005", then
    // "0.05", and zero still prints a digit.
    for (Units rest = m_units; rest != 0 || digits.size() <= static_cast<size_t>(m_scale); rest /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
    if (m_scale > 0) digits.insert(digits.end() - m_scale, '.');
    return IsNegative() ? '-' + digits : digits;
}

bool operator==(const Decimal& a, const Decimal& b) {
    if (a.IsNegative() != b.IsNegative()) return false;
    // The units of the one with more places lose their extra places, which must be zeros.
    const Decimal& fine = a.m_scale >= b.m_scale ? a : b;
    const Decimal& coarse = a.m_scale >= b.m_scale ? b : a;
    Decimal::Units units = fine.m_units;
    // Dividing the finer side cannot overflow, while multiplying the coarser by up to 10^28 could
    // pass 128 bits. For 1.50 and 1.5, 150 becomes 15 and matches.
    for (int places = fine.m_scale - coarse.m_scale; places > 0; --places) {
        if (units % 10 != 0) return false;
        units /= 10;
    }
    return units == coarse.m_units;
}

} // namespace kelm

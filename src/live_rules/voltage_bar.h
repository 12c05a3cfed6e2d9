#pragma once

#include "base/types.h"

namespace kelm {

/// The arithmetic of voltage rates: per mille as shares of score sums, percent as shown and compared.
namespace LiveUtils {

/// My share of the two values in per mille, rounded half up; 50 when both are 0.
i64 CalcVoltageRate(i64 myValue, i64 rivalValue);
/// Per mille to percent, half up.
int RoundingOffForVoltageRate(u32 permille);
/// Two halves that were both rounded up must not make more than the whole: the larger gives way.
int AdjustmentForVoltageRate(int myRate, int rivalRate);
/// The same, kept within 1 to 99 so that neither side reaches a break.
int AdjustmentForVoltageRateWithoutBreak(int myRate, int rivalRate);

} // namespace LiveUtils

/// One param's tug-of-war, in score units. It keeps its size: a score moves the split towards whoever scored.
class VoltageBar {
public:
    /// Both sides' shares in whole percent. They add up to 100 at most.
    struct Rates {
        int mine = 50, rival = 50;
        bool operator==(const Rates&) const = default;
    };

    VoltageBar() = default;
    /// Starts half and half. `shownPercent` is how much of the bar, around its middle, 0 to 100 covers.
    VoltageBar(i32 myBase, i32 rivalBase, int shownPercent);

    /// Splits the bar afresh so that my side shows `rate`.
    void SetRate(i64 rate);
    /// Splits the bar afresh at `permille` of its whole length, 0 to 1000.
    void SetVoltageRate(i64 permille);
    /// Adds both sides' new scores, then takes the sum back out in proportion to the shares.
    void Push(i64 myScore, i64 rivalScore);
    void Calclation(i64 myAddValue, i64 rivalAddValue) { Push(myAddValue, rivalAddValue); }

    /// The shown rates, before and after the standard adjustment.
    Rates RoundedRates() const;
    Rates ShownRates() const;
    /// Each side's share of the whole bar in per mille.
    i64 MyRate() const { return LiveUtils::CalcVoltageRate(m_mine, m_rival); }
    i64 RivalRate() const { return LiveUtils::CalcVoltageRate(m_rival, m_mine); }
    i64 MyBaseValue() const { return m_mine; }
    i64 RivalBaseValue() const { return m_rival; }
    i64 TotalBaseValue() const { return m_mine + m_rival; }

private:
    int Shown(i64 own, i64 other) const;
    i64 HiddenPermille() const { return (100 - m_shownPercent) / 2 * 10; }

    i64 m_mine = 0, m_rival = 0;
    i64 m_shownPercent = 100;
};

} // namespace kelm

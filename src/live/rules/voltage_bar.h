#pragma once

#include "base/types.h"

namespace kelm {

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
    /// Adds both sides' new scores, then takes the sum back out in proportion to the shares.
    void Push(i64 myScore, i64 rivalScore);

    Rates ShownRates() const;
    i64 MyBaseValue() const { return m_mine; }
    i64 TotalBaseValue() const { return m_mine + m_rival; }

private:
    void Split(i64 permille);
    int Shown(i64 own, i64 other) const;
    i64 HiddenPermille() const { return (100 - m_shownPercent) / 2 * 10; }

    i64 m_mine = 0, m_rival = 0;
    i64 m_shownPercent = 100;
};

} // namespace kelm

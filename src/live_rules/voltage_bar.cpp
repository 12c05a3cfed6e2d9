/*
 * Holds a tug-of-war between two sides as two amounts in score units and converts it to percent.
 * SetRate and SetVoltageRate split the bar afresh, Push moves the split, and RoundedRates and
 * ShownRates read it. Only a middle stretch of the bar maps onto 0 to 100, so percentages pass the
 * hidden margin both on the way in and on the way out.
 */
#include "live_rules/voltage_bar.h"

#include "base/numeric.h"

#include <algorithm>

namespace kelm {

i64 LiveUtils::CalcVoltageRate(i64 myValue, i64 rivalValue) {
    if (myValue + rivalValue == 0) return 50;
    const u64 share = static_cast<u64>(myValue * 10000) / static_cast<u64>(myValue + rivalValue);
    return static_cast<i64>((share + 5) / 10);
}

int LiveUtils::RoundingOffForVoltageRate(u32 permille) {
    return static_cast<int>((permille + 5) / 10);
}

// Shares of 505 and 495 per mille round to 51 and 50; the 51 becomes 50.
int LiveUtils::AdjustmentForVoltageRate(int myRate, int rivalRate) {
    return myRate > rivalRate && myRate + rivalRate > 100 ? myRate - 1 : myRate;
}

int LiveUtils::AdjustmentForVoltageRateWithoutBreak(int myRate, int rivalRate) {
    return std::clamp(AdjustmentForVoltageRate(myRate, rivalRate), 1, 99);
}

VoltageBar::VoltageBar(i32 myBase, i32 rivalBase, int shownPercent)
    : m_mine(myBase), m_rival(rivalBase), m_shownPercent(shownPercent) {
    // Shown divides by this percentage.
    if (shownPercent == 0)
        Throw(ErrorKind::InvalidData, "the voltage gauge range is {}: are the live constants loaded?",
              shownPercent);
    SetVoltageRate(500);
}

// With 80 percent shown, 100 per mille is hidden at each end: a rate of 50 gives 400 + 100 = 500,
// a rate of 100 gives 900.
void VoltageBar::SetRate(i64 rate) {
    SetVoltageRate(rate * m_shownPercent * 100 / 1000 + HiddenPermille());
}

void VoltageBar::SetVoltageRate(i64 permille) {
    const i64 share = std::clamp<i64>(permille, 0, 1000), total = TotalBaseValue();
    m_mine = share * total / 1000;
    m_rival = total * (1000 - share) / 1000;
}

void VoltageBar::Push(i64 myScore, i64 rivalScore) {
    const i64 myPart = m_mine + myScore, rivalPart = m_rival + rivalScore, total = myPart + rivalPart;
    if (total == 0) return;
    // From 500 each, a score of 100 for me makes 600 and 500; shares of 545 and 454 per mille take
    // 54 and 45 back out, leaving 546 and 455.
    const i64 added = (myScore + rivalScore) * 1000;
    m_mine = myPart - myPart * 1000 / total * added / 1'000'000;
    m_rival = rivalPart - rivalPart * 1000 / total * added / 1'000'000;
}

int VoltageBar::Shown(i64 own, i64 other) const {
    const i64 permille = LiveUtils::CalcVoltageRate(own, other);
    const i64 shownPermille = (permille * 1000 - HiddenPermille() * 1000) / (m_shownPercent * 10);
    // The inner clamp must come before the rounding, whose parameter is unsigned: a split inside
    // the hidden margin is negative here.
    return std::clamp(LiveUtils::RoundingOffForVoltageRate(std::clamp<i64>(shownPermille, 0, 1000)), 0, 100);
}

VoltageBar::Rates VoltageBar::RoundedRates() const {
    return {Shown(m_mine, m_rival), Shown(m_rival, m_mine)};
}

VoltageBar::Rates VoltageBar::ShownRates() const {
    const auto [mine, rival] = RoundedRates();
    return {LiveUtils::AdjustmentForVoltageRate(mine, rival),
            LiveUtils::AdjustmentForVoltageRate(rival, mine)};
}

} // namespace kelm

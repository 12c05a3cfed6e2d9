/*
 * Does the integer arithmetic of one bar. The split is held in score units and converted to the
 * shown percent on reading; whatever lies beyond the shown middle part reads as 0 or 100.
 */
#include "live/rules/voltage_bar.h"

#include "base/numeric.h"

#include <algorithm>

namespace kelm {

namespace {

i64 RoundedTenth(i64 value) {
    return (value + 5) / 10;
}

/// Two halves that were both rounded up must not make more than the whole: the larger gives way.
int GiveWay(int rate, int other) {
    return rate > other && rate + other > 100 ? rate - 1 : rate;
}

} // namespace

VoltageBar::VoltageBar(i32 myBase, i32 rivalBase, int shownPercent)
    : m_mine(std::max(myBase, 0)), m_rival(std::max(rivalBase, 0)), m_shownPercent(shownPercent) {
    if (shownPercent < 1 || shownPercent > 100)
        Throw(ErrorKind::InvalidData, "the voltage gauge range is {}: are the live constants loaded?",
              shownPercent);
    Split(500);
}

void VoltageBar::SetRate(i64 rate) {
    // With 80 percent shown, 100 permille are hidden at each end, so rate 50 becomes 400 + 100 =
    // 500.
    Split(rate * m_shownPercent * 100 / 1000 + HiddenPermille());
}

void VoltageBar::Split(i64 permille) {
    // The total is read before `m_mine` is overwritten, since it is the sum of both parts.
    const i64 share = std::clamp<i64>(permille, 0, 1000), total = TotalBaseValue();
    m_mine = share * total / 1000;
    m_rival = total * (1000 - share) / 1000;
}

void VoltageBar::Push(i64 myScore, i64 rivalScore) {
    const i64 myPart = m_mine + myScore, rivalPart = m_rival + rivalScore, total = myPart + rivalPart;
    if (total <= 0) return;
    const i64 added = (myScore + rivalScore) * 1000;
    // From 500 and 500, a score of 250 makes 750 of 1250, or 600 permille. Taking 600 permille of
    // the 250 back out leaves 600, and the rival keeps 400.
    m_mine = myPart - myPart * 1000 / total * added / 1'000'000;
    m_rival = rivalPart - rivalPart * 1000 / total * added / 1'000'000;
}

int VoltageBar::Shown(i64 own, i64 other) const {
    if (own + other <= 0) return 50;
    const i64 permille = RoundedTenth(own * 10000 / (own + other));
    // With 80 percent shown, a share of 600 permille gives 625, so 63; the rival's 400 gives 38.
    // `GiveWay` then lowers 63 to 62.
    const i64 shownPermille = (permille - HiddenPermille()) * 1000 / (m_shownPercent * 10);
    return static_cast<int>(RoundedTenth(std::clamp<i64>(shownPermille, 0, 1000)));
}

VoltageBar::Rates VoltageBar::ShownRates() const {
    const int mine = Shown(m_mine, m_rival), rival = Shown(m_rival, m_mine);
    return {GiveWay(mine, rival), GiveWay(rival, mine)};
}

} // namespace kelm

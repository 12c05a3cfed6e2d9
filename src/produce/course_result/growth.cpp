/*
 * Computes the counted value between two balances, and picks the card that carries the gauge
 * sound.
 */
#include "produce/course_result/growth.h"

#include "base/numeric.h"
#include "core/sequence.h"
#include "userdata/record.h"

namespace kelm::course_result {

u32 Rise::At(float progress) const {
    // Doubles let a falling pair work too, where unsigned subtraction would wrap. From 100 to 110
    // at 0.25 is 102.5, which rounds to the even 102.
    return ToUInt(std::nearbyint(before + (double(after) - before) * progress));
}

int GaugeSoundCarrier(const List<CardGain>& gains) {
    const u32 expMax = MaxOf(gains, &CardGain::exp);
    const u32 levelMax = MaxOf(gains, &CardGain::level);
    if (expMax == 0) return -1;
    // Gains of (30, 0), (10, 2) and (30, 2) have the maxima 30 and 2, so the index is 2.
    return FindIndex(gains,
                     [&](const CardGain& gain) { return gain.exp == expMax && gain.level == levelMax; });
}

} // namespace kelm::course_result

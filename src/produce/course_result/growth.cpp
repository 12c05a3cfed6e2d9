#include "produce/course_result/growth.h"

#include "base/numeric.h"
#include "core/sequence.h"
#include "userdata/record.h"

namespace kelm::course_result {

u32 Rise::At(float progress) const {
    return ToUInt(std::nearbyint(before + (double(after) - before) * progress));
}

float LevelGrowth::FillAt(u32 atLevel, u32 atExp) const {
    const Rise span{expOf(atLevel), expOf(atLevel + 1)};
    return std::min(Ratio(Rise{span.before, atExp}.Gain(), span.Gain()), 1.f);
}

TweenSequence LevelGrowth::CreateSequence(float levelDuration, const Action<u32, u32>& onExp,
                                          const Action<u32>& onLevelUp) const {
    const TweenSequence sequence = Tweens::Sequence();
    for (u32 now = level.before; now <= level.after; ++now) {
        const Rise span{expOf(now), expOf(now + 1)};
        const Rise part{std::max(span.before, exp.before), std::min(span.after, exp.after)};
        const float seconds = Ratio(part.Gain(), span.Gain()) * levelDuration;
        sequence.Append(
            Tweens::To([=](float v) { onExp(now, part.At(v)); }, 0, 1, seconds).SetEase(Ease::Linear));
        if (now < level.after) sequence.AppendCallback([=] { onLevelUp(now + 1); });
    }
    return sequence;
}

int GaugeSoundCarrier(const List<CardGain>& gains) {
    const u32 expMax = MaxOf(gains, &CardGain::exp);
    const u32 levelMax = MaxOf(gains, &CardGain::level);
    if (expMax == 0) return -1;
    return FindIndex(gains,
                     [&](const CardGain& gain) { return gain.exp == expMax && gain.level == levelMax; });
}

} // namespace kelm::course_result

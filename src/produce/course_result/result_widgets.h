#pragma once

#include "platform/tween/tween.h"

// What the result's windows are made of.
namespace kelm::course_result {

/// The tweens of all the parts, side by side.
template <class Parts, class GetTween>
TweenSequence Together(const Parts& parts, GetTween getTween) {
    const TweenSequence sequence = Tweens::Sequence();
    for (const auto& part : parts) sequence.Insert(0, std::invoke(getTween, *part));
    return sequence;
}

} // namespace kelm::course_result

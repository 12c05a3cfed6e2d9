#pragma once

#include "base/action.h"
#include "base/list.h"
#include "platform/tween/tween.h"

namespace kelm::course_result {

/// A number before and after the course.
struct Rise {
    u32 before = 0;
    u32 after = 0;

    /// From a balance that the reward has been added to. One that is at its limit stands still.
    static Rise EndingAt(u32 balance, u32 reward, bool isLimit) {
        return {isLimit ? balance : balance - std::min(balance, reward), balance};
    }
    /// From a balance that the reward is still to be added to.
    static Rise StartingAt(u32 balance, u32 reward, u32 limit) {
        return {balance, static_cast<u32>(std::min<u64>(u64{balance} + reward, limit))};
    }

    u32 Gain() const { return after - std::min(before, after); }
    bool Reaches(u32 mark) const { return before < mark && mark <= after; }
    /// `progress` is 0 to 1.
    u32 At(float progress) const;
};

/// What a card gained in the course.
struct CardGain {
    u32 exp = 0;
    u32 level = 0;
};

/// The index of the card whose gauge sounds through the level phase: the first to hold both the largest
/// experience gain and the largest level gain. -1 when no card holds both, or none gained experience.
int GaugeSoundCarrier(const List<CardGain>& gains);

} // namespace kelm::course_result

#pragma once

#include "base/types.h"

namespace kelm {

/// What a lesson's condition gauge reads of a lesson.
class ILessonData {
public:
    virtual ~ILessonData() = default;

    virtual u16 Condition() const = 0;
    virtual u32 ConditionMax() const = 0;
    /// The bonus that the condition gives the live's score.
    virtual int TotalBonus() const = 0;
};

} // namespace kelm

#pragma once

#include "base/enum.h"

namespace kelm::lesson {

/// What a lesson gains, and the counter it is shown on.
KELM_ENUM(LessonAcquireType, VOCAL_STAR, DANCE_STAR, STYLE_STAR, CARD, ITEM);
using LessonAcquireTypeComparer = EnumComparer<LessonAcquireType>;

/// So much of a kind has arrived at its counter.
struct AcquireEffectData {
    AcquireEffectData(LessonAcquireType type, u32 num) : m_type(type), m_num(num) {}

    LessonAcquireType m_type;
    u32 m_num;
};

} // namespace kelm::lesson

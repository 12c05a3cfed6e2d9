#pragma once

#include "base/ptr.h"

namespace kelm {
class LessonData;
struct LessonMst;
} // namespace kelm

namespace kelm::lesson {

/// What a presentation is of: the course as it stood before the lesson, and the lesson that all did, if one.
struct LessonMenuData {
    Ptr<LessonData> m_oldLessonData = {};
    /// None from the lesson scene: each member has her own.
    Ptr<LessonMst> m_allLessonMst = {};
};

} // namespace kelm::lesson

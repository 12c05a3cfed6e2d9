#pragma once

#include "base/ptr.h"
#include "doors/screen_call.h"

namespace kelm {

class LessonData;

namespace CourseResumeDoor {

inline ScreenCall<void(const Ptr<LessonData>&)> play{"CourseResumeDoor::Play"};

/// Loads the scene at which `course` stopped: the versus introduction, the live, the result or the lessons.
inline void Play(const Ptr<LessonData>& course) {
    play(course);
}

} // namespace CourseResumeDoor
} // namespace kelm

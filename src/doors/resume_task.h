#pragma once

#include "base/ptr.h"

namespace kelm {

class LessonData;

namespace ResumeTask {

/// Loads the scene at which `course` stopped: the versus introduction, the live, the result or the lessons.
void Play(const Ptr<LessonData>& course);

} // namespace ResumeTask
} // namespace kelm

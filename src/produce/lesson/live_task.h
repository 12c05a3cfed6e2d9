#pragma once

#include "base/action.h"

namespace kelm {
class LessonData;
}

namespace kelm::lesson::LiveTask {

/// On a live turn, fades out, calls `onLeaving` and goes to the versus introduction. On any other, completes.
void Play(const Ptr<LessonData>& course, Action<> onLeaving = {}, Action<> onCompleted = {});

} // namespace kelm::lesson::LiveTask

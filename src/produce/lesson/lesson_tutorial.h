#pragma once

#include "base/action.h"

/// The messages of a player's first course. For any other they complete at once.
namespace kelm::lesson::LessonTutorial {

bool IsDue();
void PlayStart(Action<> onCompleted);
void PlayEnd(Action<> onCompleted);
void PlayLiveSetup(Action<> onCompleted);
void PlayLiveResult(Action<> onCompleted);

} // namespace kelm::lesson::LessonTutorial

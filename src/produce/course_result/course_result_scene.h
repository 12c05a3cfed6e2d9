#pragma once

#include "base/types.h"

/// The screen that follows a produce course and hands out its rewards.
namespace kelm::CourseResultScene {

/// Asks the server for the result of the course in progress, then fades to the screen.
/// `achievementId` is the achievement that the course ended with.
void SendQuestResultNewAndLoad(u32 achievementId);

} // namespace kelm::CourseResultScene

#pragma once

#include "core/task.h"

namespace kelm {

/// The opening that a live's result screen shares once it has placed its idol and stage: the 3D background
/// turned to the result's view with its lounge and its own idol hidden, `wait`, and the fade-in.
void AddResultStageSteps(SingleTask& task, Action<Action<>> wait);

} // namespace kelm

#pragma once

#include "base/action.h"

/// For developers: marks the tutorial's steps as finished by a developer command, those that the skip
/// dialog's answer names (every step up to the one picked, all for yes, none for no), or all of them in an
/// automatic run.
namespace kelm::TutorialSkipTask {
/// Calls back at once when the build switches the check off or the tutorial is over.
void Play(Action<> onCompleted);
} // namespace kelm::TutorialSkipTask

#pragma once

#include "base/action.h"

/// Leads a logged-in player through the login bonus, if there is one, to the home screen.
namespace kelm::title::MoveToMenuTask {

/// `onCompleted` is for the caller's chain: the home screen replaces the caller, and it is never called.
void Play(Action<> onCompleted = {});

} // namespace kelm::title::MoveToMenuTask

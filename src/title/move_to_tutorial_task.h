#pragma once

#include "base/action.h"
#include "core/enums/tutorial_flag.h"

/// Leads a player who has not finished the tutorial back to where they left it.
namespace kelm::title::MoveToTutorialTask {

/// The first part that the player has not finished; `NONE` after the last.
TUTORIAL_FLAG NextPart();

/// Opens that part's screen; `onLoaded` runs once it is in, except for the choice of the favourite idol. With
/// no part left, it moves to the menu instead.
void Play(Action<> onLoaded = {});

} // namespace kelm::title::MoveToTutorialTask

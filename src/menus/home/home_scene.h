#pragma once

#include "core/task.h"

/// The hub of the game, where the title, the footer's home button and the menus' back buttons lead.
namespace kelm::HomeScene {

/// Fetches what the home screen shows, and loads it. `onPreLoad` runs just before the switch: a menu passes
/// its slide-out.
void SendAndLoad(Step onPreLoad = {}, bool isFade = false);

/// From the start of its load until it has slid in.
bool IsLoading();
/// For the return to the title.
void Clear();

} // namespace kelm::HomeScene

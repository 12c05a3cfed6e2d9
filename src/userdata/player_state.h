#pragma once

#include "base/list.h"
#include "core/task.h"

/// All managers of this layer at once, for the program's start-up.
namespace kelm::PlayerState {

/// Subscribes them to the replies and pushes. Further calls do nothing.
void RegisterNotify();
/// Forgets the player, on the return to the title. The saved settings and the account id stay.
void Clear();
/// What `KelmUtils::LoadAllSaveData` runs.
List<Step> SaveDataLoaders();

} // namespace kelm::PlayerState

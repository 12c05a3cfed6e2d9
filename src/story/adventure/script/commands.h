#pragma once

#include "base/ref.h"
#include "core/command_controller.h"

namespace kelm::adventure {

class AdventureScene;

/// Teaches the runner every command of the story scripts. A line is parsed when the runner builds its
/// command, which needs no scene; `scene` carries it out when it starts.
void RegisterCommands(CommandController& runner, const Ref<AdventureScene>& scene);

} // namespace kelm::adventure

#pragma once

#include "core/command_controller.h"

namespace kelm::adventure {

/// Sets the runner up for story scripts: lines cut at "|", and `AdventureManager::COMMAND_TYPES`. A line is
/// parsed when the runner builds its command, which needs no scene; the story scene carries it out when it
/// starts.
void RegisterCommands(CommandController& runner);

} // namespace kelm::adventure

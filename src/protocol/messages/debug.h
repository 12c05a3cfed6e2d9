#pragma once

#include "core/enums/expedition_success_type.h"
#include "protocol/message.h"
#include "protocol/records/card_records.h"
#include "protocol/records/player_records.h"
#include "protocol/records/reward_records.h"

// Cheats, tests and simulations for developer tools.
namespace kelm {
#include "protocol/messages/debug.inc"
} // namespace kelm

#pragma once

#include "protocol/message.h"
#include "protocol/records/quest_records.h"

// Missions.
namespace kelm {
#include "protocol/messages/mission.inc"
} // namespace kelm

#pragma once

#include "protocol/message.h"
#include "protocol/records/quest_records.h"

// Expeditions.
namespace kelm {
#include "protocol/messages/expedition.inc"
} // namespace kelm

#pragma once

#include "protocol/message.h"
#include "protocol/records/player_records.h"

// Owned items.
namespace kelm {
#include "protocol/messages/item.inc"
} // namespace kelm

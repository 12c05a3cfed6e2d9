#pragma once

#include "core/enums/device_type.h"
#include "protocol/message.h"
#include "protocol/records/player_records.h"

// Notices, the clock, versions, accounts and login.
namespace kelm {
#include "protocol/messages/system.inc"
} // namespace kelm

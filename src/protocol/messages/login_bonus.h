#pragma once

#include "protocol/message.h"
#include "protocol/records/reward_records.h"

// Login bonuses.
namespace kelm {
#include "protocol/messages/login_bonus.inc"
} // namespace kelm

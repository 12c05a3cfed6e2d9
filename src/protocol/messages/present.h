#pragma once

#include "protocol/message.h"
#include "protocol/records/card_records.h"
#include "protocol/records/reward_records.h"

// The present box.
namespace kelm {
#include "protocol/messages/present.inc"
} // namespace kelm

#pragma once

#include "core/enums/currency_type.h"
#include "core/enums/tutorial_flag.h"
#include "protocol/message.h"
#include "protocol/records/player_records.h"
#include "protocol/records/social_records.h"

// The producer's profile, and the pushes that keep level, stamina and balances current.
namespace kelm {
#include "protocol/messages/player.inc"
} // namespace kelm

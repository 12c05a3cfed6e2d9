#pragma once

#include "protocol/message.h"
#include "protocol/records/player_records.h"
#include "protocol/records/reward_records.h"
#include "protocol/records/shop_records.h"

// Gachas. The server decides what a draw gives.
namespace kelm {
#include "protocol/messages/gacha.inc"
} // namespace kelm

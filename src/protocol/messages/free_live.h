#pragma once

#include "protocol/message.h"
#include "protocol/records/album_records.h"
#include "protocol/records/card_records.h"
#include "protocol/records/social_records.h"

// Free lives, and free battles against stored opponents.
namespace kelm {
#include "protocol/messages/free_live.inc"
} // namespace kelm

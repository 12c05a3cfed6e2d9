#pragma once

#include "protocol/message.h"
#include "protocol/records/card_records.h"

// Saved outfits and owned costumes.
namespace kelm {
#include "protocol/messages/costume.inc"
} // namespace kelm

#pragma once

#include "core/enums/mix_success_type.h"
#include "core/enums/talent_mix_success_type.h"
#include "protocol/message.h"
#include "protocol/records/card_records.h"

// Growing, dressing and selling cards, and the pushes about cards and idols.
namespace kelm {
#include "protocol/messages/card.inc"
} // namespace kelm

#pragma once

#include "protocol/message.h"
#include "protocol/records/shop_records.h"

// Purchases. A request names no price; what it cost and gave comes back as pushes.
namespace kelm {
#include "protocol/messages/shop.inc"
} // namespace kelm

#pragma once

#include "protocol/message.h"
#include "protocol/records/load_records.h"

// The bulk payloads.
namespace kelm {
#include "protocol/messages/load.inc"
} // namespace kelm

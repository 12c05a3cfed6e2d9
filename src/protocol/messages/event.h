#pragma once

#include "protocol/message.h"
#include "protocol/records/ranking_records.h"

// Events and their rankings.
namespace kelm {
#include "protocol/messages/event.inc"
} // namespace kelm

#pragma once

#include "core/enums/event_status.h"
#include "protocol/message.h"
#include "protocol/records/ranking_records.h"

// Producer rankings and the election. An id of 0 means that none is being held.
namespace kelm {
#include "protocol/messages/ranking.inc"
} // namespace kelm

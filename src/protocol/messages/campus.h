#pragma once

#include "protocol/message.h"
#include "protocol/records/quest_records.h"

// The campus and its events.
namespace kelm {
#include "protocol/messages/campus.inc"
} // namespace kelm

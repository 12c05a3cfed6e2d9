#pragma once

#include "core/enums/friend_search_type.h"
#include "protocol/message.h"
#include "protocol/records/social_records.h"

// Friends.
namespace kelm {
#include "protocol/messages/friend.inc"
} // namespace kelm

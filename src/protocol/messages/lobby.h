#pragma once

#include "core/enums/room_guidance_type.h"
#include "protocol/message.h"
#include "protocol/records/room_records.h"

// The way into the real-time link. Every `server_url` is "host:port".
namespace kelm {
#include "protocol/messages/lobby.inc"
} // namespace kelm

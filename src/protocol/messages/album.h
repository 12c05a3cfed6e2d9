#pragma once

#include "protocol/message.h"
#include "protocol/records/album_records.h"

// The album of cards, memorials, stories and topics.
namespace kelm {
#include "protocol/messages/album.inc"
} // namespace kelm

#pragma once

#include "protocol/message.h"
#include "protocol/records/deck_records.h"

// The main deck and the saved decks. Decks come back only as pushes.
namespace kelm {
#include "protocol/messages/deck.inc"
} // namespace kelm

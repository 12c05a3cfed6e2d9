#pragma once

#include "base/types.h"

namespace kelm {

class CardData;

/// Why the card cannot be transferred, in the player's words, or nothing if it can. The first reason counts:
/// an expedition, then a deck (the main deck before a saved one, which is named), a lock, the support card.
optional<string> CannotSellMessage(const CardData& card);

} // namespace kelm

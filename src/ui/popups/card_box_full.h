#pragma once

#include "base/action.h"
#include "base/types.h"

namespace kelm {

/// The shared dialog that stops what would bring more cards than the card box has room for, and leads to
/// where room is made: the transfer of cards, or the shop's box extension.
namespace CardBoxFullUI {
/// Calls `onFits` at once when `cardCount` more cards fit in the box. Otherwise opens; closing it calls
/// nothing, and each of its two buttons closes it and then calls its own action.
void OpenIfFull(u32 cardCount, Action<> onFits, Action<> onTransfer, Action<> onExtend);
} // namespace CardBoxFullUI

} // namespace kelm

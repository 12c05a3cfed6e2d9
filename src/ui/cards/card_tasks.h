#pragma once

#include "base/action.h"
#include "userdata/record.h"

namespace kelm {

class CardData;

namespace UpdateCardNewTask {
/// Clears the "new" marks of the cards that the player has now seen. Completes at once if none has one.
void Play(const PtrList<CardData>& cards, Action<> onCompleted);
} // namespace UpdateCardNewTask

namespace UpdateSupportCardTask {
/// Asks, and then makes it the card that is lent to other players. Completes only if that has changed.
void Play(const Ptr<CardData>& card, Action<> onCompleted);
} // namespace UpdateSupportCardTask

namespace KelmUtils {
/// Goes on at once, unless the card box is overfull: then it says so, and does not go on.
void OpenOverCardDialog(const Action<>& onCompleted);
} // namespace KelmUtils

} // namespace kelm

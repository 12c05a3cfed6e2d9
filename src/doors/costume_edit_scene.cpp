/*
 * Opens the costume screen over a caller, filling in the optional step and the way back before the
 * record is built.
 */
#include "doors/costume_edit_scene.h"

#include "master/cards/card.h"
#include "userdata/requests/card_requests.h"

namespace kelm {

void CostumeEditDoor::LoadAdditive(bool canMove, bool isFitting, COSTUME_TYPE tabType, Action<bool> setActive,
                                   Ptr<CardData> cardData, Action<> onBack, Action<Ptr<CardData>> onUpdate,
                                   Action<Action<>> onSend) {
    if (!onSend) onSend = [](const Action<>& next) { next(); };
    // Takes a copy of `setActive`, so this must come before the next statement moves it away.
    Action<> back = door.ShowThenWayBack(setActive, std::move(onBack));
    door.OpenOver(std::move(setActive), {canMove, isFitting, tabType, std::move(cardData), std::move(back),
                                         std::move(onUpdate), std::move(onSend)});
}

} // namespace kelm

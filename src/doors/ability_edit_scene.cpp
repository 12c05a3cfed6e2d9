/*
 * Opens the ability scene over its caller and builds the two calls it is given, for leaving and
 * for deciding.
 */
#include "doors/ability_edit_scene.h"

namespace kelm {

void AbilityEditDoor::LoadAdditive(Action<bool> setActive, Ptr<CardData> cardData, bool canMove,
                                   Action<> onBack, Action<PtrList<AbilityData>> onUpdate,
                                   Action<Action<>> onSend) {
    if (!onSend) onSend = [](const Action<>& close) { close(); };
    // Leaving and deciding share this way out; it takes its copy of `setActive` before that is
    // moved away below.
    const Action<> close = door.ShowThenWayBack(setActive, std::move(onBack));
    const auto decide = [onUpdate, onSend, close](const PtrList<AbilityData>& chosen) {
        if (onUpdate) onUpdate(chosen);
        onSend(close);
    };
    door.OpenOver(std::move(setActive), {std::move(cardData), canMove, close, decide});
}

} // namespace kelm

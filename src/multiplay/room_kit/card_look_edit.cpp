/*
 * Opens the costume and ability editors over a room, handing each a way to show the room again, a
 * callback that writes the edits into the card, and the save step from SendThenLeave. That step
 * either leaves the editor or restores the card, depending on the room's answer.
 */
#include "multiplay/room_kit/card_look_edit.h"

#include "doors/ability_edit_scene.h"
#include "doors/costume_edit_scene.h"

namespace kelm::room_kit {

Action<bool> ShowRoom(const Ref<SceneNode>& room) {
    return [room](bool isShown) {
        if (room) room->SetActive(isShown);
    };
}

Action<Action<>> SendThenLeave(SendLook send, const Ptr<CardData>& card, Action<> onCompleted) {
    // `before` is taken when this function is made, ahead of the editor's changes; taken inside,
    // it could already hold the edited looks, and a refusal would undo nothing.
    return [send, card, before = card->Data(), onCompleted](const Action<>& leave) {
        const Action<> done = [leave, onCompleted] {
            leave();
            onCompleted();
        };
        // A refusal leaves the player in the editor, with the card as the others know it.
        send(*card, done, [card, before] { card->Set(before); });
    };
}

void OpenCostumeEdit(const Ref<SceneNode>& room, COSTUME_TYPE type, const Ptr<CardData>& card, SendLook send,
                     Action<> onCompleted) {
    CostumeEditDoor::LoadAdditive({false, false, type, card,
                                   CostumeEditDoor::door.WayBack(ShowRoom(room), [] {}),
                                   [card](const Ptr<CardData>& edited) {
                                       // Skips null and the card itself, where there is nothing to
                                       // copy over.
                                       if (edited && edited != card) card->Set(edited->Data());
                                   },
                                   SendThenLeave(send, card, std::move(onCompleted))},
                                  [room] { ShowRoom(room)(false); });
}

void OpenAbilityEdit(const Ref<SceneNode>& room, const Ptr<CardData>& card, SendLook send,
                     Action<> onCompleted) {
    AbilityEditDoor::LoadAdditive(
        ShowRoom(room), card, false, {},
        [card](const PtrList<AbilityData>& chosen) { card->SetAbilityList(chosen); },
        SendThenLeave(send, card, std::move(onCompleted)));
}

} // namespace kelm::room_kit

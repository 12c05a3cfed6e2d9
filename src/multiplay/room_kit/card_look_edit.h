#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "core/enums/costume_type.h"
#include "userdata/cards/card_data.h"

// What the rooms share of the editors of a card's looks: its costumes and abilities, opened over the room,
// told to the room when the editor saves, and taken back when the room refuses them.
namespace kelm {

class SceneNode;

namespace room_kit {

/// Shows or hides the room under an editor; nothing once the room is gone.
Action<bool> ShowRoom(const Ref<SceneNode>& room);

/// Tells the room of a card's new looks: the card, then what to do after the answer and after a refusal.
using SendLook = void (*)(const CardData&, Action<>, Action<>);

/// Opens the costume editor over `room` for `card` at the tab of `type`, and tells the room by `send` once it
/// has saved. A refusal puts the card back as it was before the editor opened and leaves the player in the
/// editor. `onCompleted` runs after an answer that takes the change, and not when the player backs out.
void OpenCostumeEdit(const Ref<SceneNode>& room, COSTUME_TYPE type, const Ptr<CardData>& card, SendLook send,
                     Action<> onCompleted);

/// The same for the abilities of `card`, through the ability editor.
void OpenAbilityEdit(const Ref<SceneNode>& room, const Ptr<CardData>& card, SendLook send,
                     Action<> onCompleted);

/// What an editor runs once it has saved: tells the room of `card` by `send`, and at the answer leaves the
/// editor and runs `onCompleted`. A refusal only puts the card back as it was when this was made.
Action<Action<>> SendThenLeave(SendLook send, const Ptr<CardData>& card, Action<> onCompleted);

} // namespace room_kit
} // namespace kelm

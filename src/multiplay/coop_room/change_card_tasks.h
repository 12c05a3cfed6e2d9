#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "core/enums/costume_type.h"
#include "core/enums/position_type.h"
#include "userdata/rooms/coop_room_data.h"

namespace kelm {

class SceneNode;

namespace coop_room {

/// Changes one card of the player's main deck in the room: picked from the card list, applied to the player's
/// seat and sent. A change that the room refuses is taken back, so that the deck stays the one the others
/// see; `onRefused` runs after its dialog, instead of `onCompleted`.
class ChangeMainCardTask {
public:
    void Play(const Ref<SceneNode>& room, const Ptr<CoopRoomUserData>& userData, POSITION_TYPE positionType,
              const Ptr<CardData>& cardData, const Ptr<MainDeckData>& mainDeckData, int mainIndex,
              Action<> onCompleted, Action<> onRefused);

private:
    bool m_isResetFilter = true;
};

/// The same for a slot of the under cards; the first entry of the card list empties the slot.
class ChangeUnderTask {
public:
    void Play(const Ref<SceneNode>& room, const Ptr<CoopRoomUserData>& userData, POSITION_TYPE positionType,
              const Ptr<CardData>& cardData, const Ptr<MainDeckData>& mainDeckData, int underIndex,
              Action<> onCompleted, Action<> onRefused);

private:
    bool m_isResetFilter = true;
};

/// Dresses the player's main card in the costume editor, at the tab of a costume type, and tells the room
/// once the editor has saved. A refusal puts the card back after its dialog; `onCompleted` runs after the
/// answer.
class ChangeCostumeTask {
public:
    void Play(const Ref<SceneNode>& room, COSTUME_TYPE costumeType, const Ptr<CardData>& cardData,
              Action<> onCompleted);

private:
    COSTUME_TYPE m_costumeType = COSTUME_TYPE::BODY;
    Ptr<CardData> m_selectedCard;
};

/// The same for the abilities of the player's main card, through the ability editor.
class ChangeAbilityTask {
public:
    void Play(const Ref<SceneNode>& room, const Ptr<CardData>& data, Action<> onCompleted);

private:
    Ptr<CardData> m_selectedCard;
};

/// The slot number that a change of the main card at `mainIndex` names, for a player on `myPosition`: the
/// place of that card among the player's under cards, from 1.
int UnderSlotOfMainIndex(int mainIndex, POSITION_TYPE myPosition);

} // namespace coop_room
} // namespace kelm

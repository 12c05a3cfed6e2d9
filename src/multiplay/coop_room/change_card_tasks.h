#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "core/enums/costume_type.h"
#include "core/enums/position_type.h"
#include "core/task.h"
#include "userdata/rooms/coop_room_data.h"

namespace kelm {

class SceneNode;

namespace coop_room {

/// What a card change's steps work on, shared with them.
struct CardChangeState {
    Ref<SceneNode> m_room;
    Ptr<CoopRoomUserData> m_myUserData;
    POSITION_TYPE m_positionType = POSITION_TYPE::NONE;
    /// The card being replaced; `CardData::DUMMY()` for an empty under slot.
    Ptr<CardData> m_selectedCard;
    Ptr<MainDeckData> m_mainDeckData;
    /// 0 when an under card was removed.
    u64 m_afterCardUniqId = 0;
    /// Only the first opening in a room resets the list's filter.
    bool m_isResetFilter = true;
};

/// Changes one card of the player's main deck in the room: picked from the card list, applied to the player's
/// seat and sent. A refusal shows its dialog and ends the chain, so `onCompleted` does not run; the change
/// stays on the player's seat. The chain is built on the first `Play` and kept for the room's lifetime.
class ChangeMainCardTask {
public:
    /// The room scene's root, which the editors hide while they are open; the room sets it once it is loaded.
    Ref<SceneNode> m_roomRoot;

    void Play(const Ptr<CoopRoomUserData>& userData, POSITION_TYPE positionType,
              const Ptr<CardData>& cardData, const Ptr<MainDeckData>& mainDeckData, int mainIndex,
              Action<> onCompleted);

private:
    struct State : CardChangeState {
        /// 0 to 4, of the main slot.
        int m_mainIndex = 0;
    };

    Ptr<State> m_state = New<State>();
    optional<SingleTaskReusable> m_task;
};

/// The same for a slot of the under cards; the first entry of the card list empties the slot. Each `Play`
/// makes a new chain.
class ChangeUnderTask {
public:
    /// The room scene's root, which the editors hide while they are open; the room sets it once it is loaded.
    Ref<SceneNode> m_roomRoot;

    void Play(const Ptr<CoopRoomUserData>& userData, POSITION_TYPE positionType,
              const Ptr<CardData>& cardData, const Ptr<MainDeckData>& mainDeckData, int underIndex,
              Action<> onCompleted);

private:
    struct State : CardChangeState {
        /// Of the slot in the member's under-card list.
        int m_underIndex = 0;
    };

    Ptr<State> m_state = New<State>();
};

/// Dresses the player's main card in the costume editor, at the tab of a costume type. Once the editor has
/// saved, the card takes the new looks and `onCompleted` runs, so that the room counts and redraws; then the
/// room server is told, and its answer leaves the editor. A refusal shows its dialog and keeps the player in
/// the editor; the card keeps the looks that the editor saved for it.
class ChangeCostumeTask {
public:
    /// The room scene's root, which the editors hide while they are open; the room sets it once it is loaded.
    Ref<SceneNode> m_roomRoot;

    void Play(COSTUME_TYPE costumeType, const Ptr<CardData>& cardData, Action<> onCompleted);

private:
    COSTUME_TYPE m_costumeType = COSTUME_TYPE::BODY;
    Ptr<CardData> m_selectedCard;
};

/// The same for the abilities of the player's main card, through the ability editor, which shows and hides
/// the room itself.
class ChangeAbilityTask {
public:
    /// The room scene's root, which the editors hide while they are open; the room sets it once it is loaded.
    Ref<SceneNode> m_roomRoot;

    void Play(const Ptr<CardData>& data, Action<> onCompleted);

private:
    Ptr<CardData> m_selectedCard;
};

/// The slot number that a change of the main card at `mainIndex` names, for a player on `myPosition`: the
/// place of that card among the player's under cards, from 1.
int UnderSlotOfMainIndex(int mainIndex, POSITION_TYPE myPosition);
/// The main place (0 to 4) that a tapped under slot shows, or -1 for a slot of the under cards proper. A card
/// is found by its unique id among `mainIds`; an empty slot (id 0) is the main place only when it is that
/// place's own slot, since every empty main place is listed as 0 too.
int MainIndexOfUnderSlot(const List<u64>& mainIds, u64 cardUniqId, int underIndex, POSITION_TYPE myPosition);

} // namespace coop_room
} // namespace kelm

#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "core/enums/costume_type.h"
#include "core/enums/position_type.h"
#include "userdata/decks/deck_data.h"

// The changes of the deck that a player brings to a battle, each told to the room on its own.
namespace kelm {

class CardData;
class SceneNode;

namespace battle_room {

/// The slot number of the room's card change: the position's index for a main card, that plus 5 for an under
/// card.
u8 BattleSlotOf(POSITION_TYPE position, bool isUnder);

/// Swaps one card of the room's working deck for one picked from the card list and tells the room. A change
/// that the room refuses is taken back after its dialog, so that the deck shown is the one the server holds.
/// `onCompleted` runs in every case, also when the player backs out of the list.
class ChangeCardBaseTask {
protected:
    explicit ChangeCardBaseTask(bool isUnder) : m_isUnder(isUnder) {}
    /// `card` is the tapped card, the empty card (`CardData::DUMMY`) for an empty under slot.
    void Play(const Ref<SceneNode>& room, const Ptr<MainDeckData>& deck, POSITION_TYPE position,
              const Ptr<CardData>& card, PtrList<CardData> candidates, Action<> onCompleted);

private:
    const bool m_isUnder;
    /// The card list's filter is reset on the task's first opening only.
    bool m_isResetFilter = true;
};

/// A main card: the picked card takes the tapped one's position, and a main card changes places with it.
class ChangeMainCardTask : public ChangeCardBaseTask {
public:
    ChangeMainCardTask() : ChangeCardBaseTask(false) {}
    void Play(const Ref<SceneNode>& room, const Ptr<MainDeckData>& deck, POSITION_TYPE position,
              const Ptr<CardData>& card, Action<> onCompleted);

    /// The cards that may replace `card`: not on an expedition, not of a character that stands in another
    /// main slot unless a main card itself, not `card`, and no under card.
    static PtrList<CardData> Candidates(const MainDeckData& deck, const CardData& card);
};

/// An under card, which the list's remove choice may also take out.
class ChangeUnderCardTask : public ChangeCardBaseTask {
public:
    ChangeUnderCardTask() : ChangeCardBaseTask(true) {}
    void Play(const Ref<SceneNode>& room, const Ptr<MainDeckData>& deck, POSITION_TYPE position,
              const Ptr<CardData>& card, Action<> onCompleted);

    /// The cards that may replace `card`: no main card and not `card`.
    static PtrList<CardData> Candidates(const MainDeckData& deck, const CardData& card);
};

/// Opens the costume editor over the room for a card of the deck, at the tab of `type`; the editor saves the
/// costume, and the task tells the room. A change that the room refuses is taken back after its dialog, so
/// that the card brought to the live is the one the room holds. `onCompleted` runs after a decision only.
class ChangeCostumeTask {
public:
    void Play(const Ref<SceneNode>& room, COSTUME_TYPE type, const Ptr<CardData>& card, Action<> onCompleted);
};

/// The same for the abilities of a card, through the ability editor.
class ChangeAbilityTask {
public:
    void Play(const Ref<SceneNode>& room, const Ptr<CardData>& card, Action<> onCompleted);
};

/// Opens the saved decks over the room, which stays shown; a load puts one into the main deck, and the room
/// is told its slot before the saved decks close. `onCompleted` runs after a load only.
class ChangeDeckTask {
public:
    void Play(const Ptr<MainDeckData>& deck, Action<> onCompleted);
};

} // namespace battle_room
} // namespace kelm

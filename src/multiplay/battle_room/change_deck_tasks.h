#pragma once

#include "base/action.h"
#include "base/object.h"
#include "base/ref.h"
#include "core/enums/costume_type.h"
#include "core/enums/position_type.h"
#include "core/task.h"
#include "userdata/decks/deck_data.h"

// The changes of the deck that a player brings to a battle, each told to the room on its own. Each task
// builds its chain on its first `Play` and plays it again for every later change; the room holds the tasks as
// fields and sets their `m_roomRoot` once it is loaded.
namespace kelm {

class CardData;
class SceneNode;

namespace battle_room {

/// The slot number of the room's card change: the position's index for a main card, that plus 5 for an under
/// card.
u8 BattleSlotOf(POSITION_TYPE position, bool isUnder);

/// The opponent's cards as the versus introduction shows them: the five main cards of her ten, not the under
/// ones, which its faces would show in their place.
List<Ptr<ICardData>> OpponentFaces(const PtrList<CardData>& battleCards);

/// Swaps one card of the room's working deck for one picked from the card list and tells the room, whose
/// answer is not looked at. `onCompleted` runs in every case, also when the player backs out of the list.
class ChangeCardBaseTask : public Object {
public:
    /// The room's root object: the card list hides it while it is open.
    Ref<SceneNode> m_roomRoot;

    /// Opens the card list over the room to change the card at `position`; `onPicked` hears the pick (the
    /// remove choice gives `CardData::DUMMY()`), and `onCompleted` runs once the list has closed, picked or
    /// not.
    void OpenCardList(POSITION_TYPE position, PtrList<CardData> candidates, Action<Ptr<CardData>> onPicked,
                      Action<> onCompleted);
    /// Unloads the card list, shows the room again and completes.
    void Close(Action<> onCompleted);

protected:
    /// `card` is the tapped card, the empty card (`CardData::DUMMY()`) for an empty under slot.
    void Play(const Ptr<MainDeckData>& deck, POSITION_TYPE position, const Ptr<CardData>& card,
              Action<> onCompleted);
    virtual void Open(Action<> next) = 0;
    virtual void Send(Action<> next) = 0;

    Ptr<MainDeckData> m_mainDeckData;
    Ptr<CardData> m_beforeCardData;
    POSITION_TYPE m_positionType = POSITION_TYPE::NONE;
    /// Whether the card list offers its remove choice.
    bool m_canRemove = false;
    /// The card list's filter is reset on the task's first opening only.
    bool m_isResetFilter = true;
    optional<SingleTaskReusable> m_task;
};

/// A main card: the picked card takes the tapped one's position, and a main card changes places with it.
class ChangeMainCardTask : public ChangeCardBaseTask {
public:
    void Play(const Ptr<MainDeckData>& deck, POSITION_TYPE position, const Ptr<CardData>& card,
              Action<> onCompleted);

    /// The cards that may replace `card`: not on an expedition, not of a character that stands in another
    /// main slot unless a main card itself, not `card`, and no under card.
    static PtrList<CardData> Candidates(const MainDeckData& deck, const CardData& card);

private:
    void Open(Action<> next) override;
    void Send(Action<> next) override;

    /// The picked card; none until a pick.
    Ptr<CardData> m_afterCardData;
};

/// An under card, which the list's remove choice may also take out.
class ChangeUnderCardTask : public ChangeCardBaseTask {
public:
    void Play(const Ptr<MainDeckData>& deck, POSITION_TYPE position, const Ptr<CardData>& card,
              Action<> onCompleted);

    /// The cards that may replace `card`: not on an expedition, no main card and not `card`.
    static PtrList<CardData> Candidates(const MainDeckData& deck, const CardData& card);

private:
    void Open(Action<> next) override;
    void Send(Action<> next) override;

    /// The picked card; none until a pick.
    Ptr<CardData> m_afterCardData;
};

/// Opens the costume editor over the room for a card of the deck, at the tab of a costume type. Once the
/// editor has saved, the card takes the new looks and the task completes, so that the room redraws; then the
/// room is told, and its answer, whatever it says, leaves the editor. Backing out never completes.
class ChangeCostumeTask : public Object {
public:
    Ref<SceneNode> m_roomRoot;

    void Play(COSTUME_TYPE costumeType, const Ptr<CardData>& card, Action<> onCompleted);
    void Open(Action<> next);

private:
    Ptr<CardData> m_selectedCardData;
    COSTUME_TYPE m_costumeType = COSTUME_TYPE::BODY;
    optional<SingleTaskReusable> m_task;
};

/// The same for the abilities of a card, through the ability editor, which shows and hides the room itself.
class ChangeAbilityTask : public Object {
public:
    Ref<SceneNode> m_roomRoot;

    void Play(const Ptr<CardData>& card, Action<> onCompleted);
    void Open(Action<> next);

private:
    Ptr<CardData> m_selectedCardData;
    optional<SingleTaskReusable> m_task;
};

/// Opens the saved decks over the room, which stays shown; a load puts one into the main deck, and the room
/// is told its slot before the saved decks close. `onCompleted` runs after a load only.
class ChangeDeckTask : public Object {
public:
    void Play(const Ptr<MainDeckData>& deck, Action<> onCompleted);
    void Open(Action<> next);
    void Send(Action<> next);
    static void Close(Action<> next);

private:
    Ptr<MainDeckData> m_deckData;
    /// The loaded saved deck's slot, from 1; 0 until one is loaded.
    u8 m_deckNum = 0;
    optional<SingleTaskReusable> m_task;
};

} // namespace battle_room
} // namespace kelm

/*
 * Runs the room's edits of the player's main cards, under cards, costumes and abilities. The card
 * tasks open a list, write the choice into the deck, apply the deck to the player's room data and
 * tell the room server in a second step. The costume and ability tasks have a single step, which
 * changes the card itself and leaves the sending to the editor's leave callback. The two index
 * functions translate between a place among the main cards and the under slot that the room uses
 * for it.
 */
#include "multiplay/coop_room/change_card_tasks.h"

#include "core/sequence.h"
#include "core/task.h"
#include "doors/ability_edit_scene.h"
#include "doors/card_list_scene.h"
#include "doors/costume_edit_scene.h"
#include "multiplay/room_kit/card_look_edit.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::coop_room {

using WebSocketProtocol::SendCoopChangeAbility;
using WebSocketProtocol::SendCoopChangeCostume;

namespace {

CardListDoor::EditMode EditModeOf(const Ptr<MainDeckData>& deck, PtrList<CardData> candidates,
                                  POSITION_TYPE position, const Ptr<CardData>& before, bool canRemove,
                                  bool isResetFilter) {
    CardListDoor::EditMode mode;
    mode.cardList = std::move(candidates);
    mode.canRemove = canRemove;
    mode.positionType = position;
    mode.beforeCardData = before;
    mode.deckList = PtrList<IDeckData>{deck};
    mode.canMove = false;
    mode.isResetFilter = isResetFilter;
    mode.isDispBestPositionIcon = true;
    return mode;
}

} // namespace

int UnderSlotOfMainIndex(int mainIndex, POSITION_TYPE myPosition) {
    int slot = 0;
    // Counts the places up to mainIndex without the player's own, so the slots start at 1. With
    // own index 2, the indexes 0, 1, 3 and 4 give slots 1, 2, 3 and 4. Index 2 itself also gives
    // 2, so a caller must sort out the own place first.
    for (int j = 0; j <= mainIndex; ++j) slot += j != ToIndex(myPosition);
    return slot;
}

int MainIndexOfUnderSlot(const List<u64>& mainIds, u64 cardUniqId, int underIndex, POSITION_TYPE myPosition) {
    // A card that exists is found by its id alone, and underIndex is not looked at; id 0 means an
    // empty slot and needs the search below.
    if (cardUniqId != 0) return FindIndex(mainIds, [=](u64 each) { return each == cardUniqId; });
    // underIndex starts at 0 and the slots at 1. With own index 2, underIndex 2 means slot 3,
    // which is main index 3; that is the answer if its id is 0, otherwise -1. The own place is
    // skipped because it can share its slot number with the place before it.
    for (int mainIndex = 0; mainIndex < mainIds.Count(); ++mainIndex)
        if (mainIndex != ToIndex(myPosition) && UnderSlotOfMainIndex(mainIndex, myPosition) == underIndex + 1)
            return mainIds[mainIndex] == 0 ? mainIndex : -1;
    return -1;
}

void ChangeMainCardTask::Play(const Ptr<CoopRoomUserData>& userData, POSITION_TYPE positionType,
                              const Ptr<CardData>& cardData, const Ptr<MainDeckData>& mainDeckData,
                              int mainIndex, Action<> onCompleted) {
    *m_state = {{m_roomRoot, userData, positionType, cardData, mainDeckData, 0, m_state->m_isResetFilter},
                mainIndex};
    // The steps are built once and kept, so they must read everything through the shared state,
    // which is refilled above at each Play; a value captured here would stay that of the first
    // call. Only the filter flag is carried over.
    if (!m_task) {
        const Ptr<State> state = m_state;
        m_task.emplace();
        m_task->Add("OpenCardList", [state](Action<> next) {
            // This must not be null even for an empty place, which is told by id 0: the id and the
            // character are read unchecked below.
            const Ptr<CardData> before = state->m_selectedCard;
            const MainDeckData& deck = *state->m_mainDeckData;
            // Holds the characters other than the one being replaced. With 3, 5 and 7 in the deck
            // and the card of 3 replaced, another card of 3 can be offered and a further card of 5
            // cannot, but the main card of 5 itself can, to change places.
            const List<u32> usedCharas =
                Select(FindAll(deck.CardListWithoutNull(),
                               [&](const auto& card) { return card->CharaId() != before->CharaId(); }),
                       [](const auto& card) { return card->CharaId(); });
            // An empty place takes no card from the producer's own seat: the two would change places, and her
            // seat, left without a main card, could not be read back into her member.
            const Ptr<CardData> own = state->m_myUserData->MainCard();
            const u64 ownSeat = before->UniqId() == 0 && own ? own->UniqId() : 0;
            const PtrList<CardData> candidates = FindAll(MngCardData::List(), [&](const Ptr<CardData>& card) {
                const bool isMain = deck.ContainsMain(card->UniqId());
                return card->IsNotExpedition() && (!Contains(usedCharas, card->CharaId()) || isMain) &&
                       card->UniqId() != before->UniqId() && !deck.ContainsUnder(card->UniqId()) &&
                       (ownSeat == 0 || card->UniqId() != ownSeat);
            });
            CardListDoor::LoadEditMode(state->m_room,
                                       EditModeOf(state->m_mainDeckData, candidates, state->m_positionType,
                                                  before, false, state->m_isResetFilter),
                                       [state, before, next](const Ptr<CardData>& chosen) {
                                           // The deck is edited and applied to the room data
                                           // before next is called, because the sending step reads
                                           // the player's main card from there.
                                           state->m_afterCardUniqId = chosen->UniqId();
                                           state->m_mainDeckData->EditMainCard(
                                               state->m_positionType, before->UniqId(), chosen->UniqId());
                                           state->m_myUserData->ApplyDeckData(*state->m_mainDeckData);
                                           next();
                                       });
            state->m_isResetFilter = false;
        });
        m_task->Add("SendChangeCard", [state](Action<> next) {
            const CoopRoomUserData& me = *state->m_myUserData;
            const u64 before = state->m_selectedCard->UniqId();
            if (state->m_mainIndex == ToIndex(me.PositionType()))
                return WebSocketProtocol::SendCoopChangeMain(state->m_afterCardUniqId, next);
            // This holds after a swap with the own seat: with A there and B in another place,
            // choosing A puts B in the own seat, so B is sent as the main card.
            if (me.MainCard() && me.MainCard()->UniqId() == before)
                return WebSocketProtocol::SendCoopChangeMain(before, next);
            WebSocketProtocol::SendCoopChangeUnder(
                UnderSlotOfMainIndex(state->m_mainIndex, me.PositionType()), state->m_afterCardUniqId, next);
        });
    }
    m_task->Play("ChangeMainCardTask.Play", std::move(onCompleted));
}

void ChangeUnderTask::Play(const Ptr<CoopRoomUserData>& userData, POSITION_TYPE positionType,
                           const Ptr<CardData>& cardData, const Ptr<MainDeckData>& mainDeckData,
                           int underIndex, Action<> onCompleted) {
    *m_state = {{m_roomRoot, userData, positionType, cardData, mainDeckData, 0, m_state->m_isResetFilter},
                underIndex};
    const Ptr<State> state = m_state;
    SingleTask task;
    task.Add("OpenCardList", [state](Action<> next) {
        const Ptr<CardData> before = state->m_selectedCard;
        const MainDeckData& deck = *state->m_mainDeckData;
        // Unlike the list for main cards, this one does not look at characters, and it also offers
        // cards that lie in other under slots.
        const PtrList<CardData> candidates = FindAll(MngCardData::List(), [&](const Ptr<CardData>& card) {
            return card->IsNotExpedition() && !deck.ContainsMain(card->UniqId()) &&
                   card->UniqId() != before->UniqId();
        });
        // The list offers its remove entry only where the slot holds a card to remove.
        CardListDoor::LoadEditMode(state->m_room,
                                   EditModeOf(state->m_mainDeckData, candidates, POSITION_TYPE::NONE, before,
                                              true, state->m_isResetFilter),
                                   [state, before, next](const Ptr<CardData>& chosen) {
                                       state->m_afterCardUniqId = chosen->UniqId();
                                       state->m_mainDeckData->EditUnderCard(
                                           state->m_positionType, before->UniqId(), chosen->UniqId());
                                       state->m_myUserData->ApplyDeckData(*state->m_mainDeckData);
                                       next();
                                   });
        state->m_isResetFilter = false;
    });
    task.Add("SendChangeCard", [state](Action<> next) {
        // underIndex starts at 0 and the room's slots at 1, so the first under card goes out as
        // slot 1.
        WebSocketProtocol::SendCoopChangeUnder(state->m_underIndex + 1, state->m_afterCardUniqId, next);
    });
    task.Play("ChangeUnderTask.Play", std::move(onCompleted));
}

void ChangeCostumeTask::Play(COSTUME_TYPE costumeType, const Ptr<CardData>& cardData, Action<> onCompleted) {
    m_costumeType = costumeType;
    m_selectedCard = cardData;
    const Ref<SceneNode> room = m_roomRoot;
    SingleTask task;
    // The step holds its own copies of the room, the type and the card pointer, so another Play
    // meanwhile cannot change them under it.
    task.Add("OpenCostumeList", [room, type = m_costumeType, card = m_selectedCard](Action<> next) {
        CostumeEditDoor::LoadAdditive(
            {false, false, type, card, CostumeEditDoor::door.WayBack(room_kit::ShowRoom(room), [] {}),
             // The room counts the new total and redraws while the room server is still being told.
             [card, next](const Ptr<CardData>& edited) {
                 card->Set(edited->Data());
                 next();
             },
             [card](const Action<>& leave) { SendCoopChangeCostume(*card, leave); }},
            [room] { room_kit::ShowRoom(room)(false); });
    });
    task.Play("ChangeCostumeTask.Play", std::move(onCompleted));
}

void ChangeAbilityTask::Play(const Ptr<CardData>& data, Action<> onCompleted) {
    m_selectedCard = data;
    const Ref<SceneNode> room = m_roomRoot;
    SingleTask task;
    task.Add("OpenAbilityList", [room, card = m_selectedCard](Action<> next) {
        AbilityEditDoor::LoadAdditive(
            room_kit::ShowRoom(room), card, false, {},
            [card, next](const PtrList<AbilityData>& chosen) {
                // The leave callback below sends this same card object, so the choice has to be
                // written into it and not into a copy.
                card->SetAbilityList(chosen);
                next();
            },
            [card](const Action<>& leave) { SendCoopChangeAbility(*card, leave); });
    });
    task.Play("ChangeAbilityTask.Play", std::move(onCompleted));
}

} // namespace kelm::coop_room

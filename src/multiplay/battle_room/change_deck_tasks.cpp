/*
 * Carries out the deck edits started from the battle room, each as a sequence of steps that open
 * an editor, take the choice, report it to the server and close. The main and under card tasks
 * share a base that runs Open, Send and Close and supply the first two themselves. The costume and
 * ability tasks have one step, as their editors are handed the sending function. A step must call
 * its continuation for the sequence to go on. Cards are changed in place in the objects shared
 * with the room, while a deck swap sends only a number.
 */
#include "multiplay/battle_room/change_deck_tasks.h"

#include "app/scene_loader.h"
#include "core/sequence.h"
#include "doors/ability_edit_scene.h"
#include "doors/card_list_scene.h"
#include "doors/costume_edit_scene.h"
#include "doors/deck_save_scene.h"
#include "multiplay/room_kit/card_look_edit.h"
#include "realtime/messages/battle.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::battle_room {

u8 BattleSlotOf(POSITION_TYPE position, bool isUnder) {
    // Main and under slots share one numbering, with the under slots five further on: index 2 is
    // slot 2 among the main cards and slot 7 among the under cards.
    return static_cast<u8>(ToIndex(position) + (isUnder ? 5 : 0));
}

List<Ptr<ICardData>> OpponentFaces(const PtrList<CardData>& battleCards) {
    List<Ptr<ICardData>> faces;
    // Takes at most the first five cards; a shorter list gives fewer faces, and null cards are
    // passed on as they are.
    for (size_t i = 0; i < 5 && i < battleCards.size(); ++i) faces.push_back(battleCards[i]);
    return faces;
}

PtrList<CardData> ChangeMainCardTask::Candidates(const MainDeckData& deck, const CardData& card) {
    // The characters of the other main cards. The replaced card's own character is left out, so
    // another card of the same character can take its place.
    const List<u32> usedCharas =
        Select(FindAll(deck.CardListWithoutNull(),
                       [&](const auto& main) { return main->CharaId() != card.CharaId(); }),
               [](const auto& main) { return main->CharaId(); });
    return FindAll(MngCardData::List(), [&](const Ptr<CardData>& each) {
        // A character may stand among the main cards only once, but a card that is already there
        // stays on offer. With characters A, B and C in the deck and A being replaced, B's main
        // card is listed while B's spare cards are not.
        const bool isMain = deck.ContainsMain(each->UniqId());
        return each->IsNotExpedition() && (!Contains(usedCharas, each->CharaId()) || isMain) &&
               each->UniqId() != card.UniqId() && !deck.ContainsUnder(each->UniqId());
    });
}

PtrList<CardData> ChangeUnderCardTask::Candidates(const MainDeckData& deck, const CardData& card) {
    // Characters do not matter here, and cards from the other under slots remain on offer; only
    // main cards, cards on an expedition and the replaced card itself are left out.
    return FindAll(MngCardData::List(), [&](const Ptr<CardData>& each) {
        return each->IsNotExpedition() && !deck.ContainsMain(each->UniqId()) &&
               each->UniqId() != card.UniqId();
    });
}

void ChangeCardBaseTask::Play(const Ptr<MainDeckData>& deck, POSITION_TYPE position,
                              const Ptr<CardData>& card, Action<> onCompleted) {
    // The steps take no arguments but read these members, so they have to be set before the
    // sequence plays.
    m_mainDeckData = deck;
    m_positionType = position;
    m_beforeCardData = card;
    // The sequence is built at the first play and used again later. Its steps are named through
    // the base, yet Open and Send run as the subclass defines them.
    if (!m_task) {
        m_task.emplace();
        m_task->Add("Open", Weak(this, &ChangeCardBaseTask::Open));
        m_task->Add("Send", Weak(this, &ChangeCardBaseTask::Send));
        m_task->Add("Close", Weak(this, &ChangeCardBaseTask::Close));
    }
    m_task->Play("ChangeCardBaseTask.Play", std::move(onCompleted));
}

void ChangeCardBaseTask::OpenCardList(POSITION_TYPE position, PtrList<CardData> candidates,
                                      Action<Ptr<CardData>> onPicked, Action<> onCompleted) {
    CardListDoor::EditMode mode;
    mode.pageTitleType = CardListPageTitleType::DECK_EDIT;
    mode.cardList = std::move(candidates);
    mode.canRemove = m_canRemove;
    mode.positionType = position;
    mode.beforeCardData = m_beforeCardData;
    mode.deckList = PtrList<IDeckData>{m_mainDeckData};
    mode.canMove = false;
    // The flag is cleared as it is read, so at most the first opening by this task resets the
    // filter and later ones keep what the player chose.
    mode.isResetFilter = std::exchange(m_isResetFilter, false);
    mode.isDispBestPositionIcon = true;
    mode.isSkipMemberChangeUI = false;
    CardListDoor::LoadEditMode(m_roomRoot, mode, std::move(onPicked), {}, std::move(onCompleted));
}

void ChangeCardBaseTask::Close(Action<> onCompleted) {
    SceneTypeExt::Unload(SceneType::CardListScene);
    // The room is shown again before the sequence completes, so the caller's redraw meets a
    // visible room.
    room_kit::ShowRoom(m_roomRoot)(true);
    onCompleted();
}

void ChangeMainCardTask::Play(const Ptr<MainDeckData>& deck, POSITION_TYPE position,
                              const Ptr<CardData>& card, Action<> onCompleted) {
    // A main slot can be changed but not emptied.
    m_canRemove = false;
    // Forgets the pick of an earlier play. Otherwise leaving the list without choosing would send
    // that old card for the new position.
    m_afterCardData = nullptr;
    ChangeCardBaseTask::Play(deck, position, card, std::move(onCompleted));
}

void ChangeMainCardTask::Open(Action<> next) {
    OpenCardList(m_positionType, Candidates(*m_mainDeckData, *m_beforeCardData),
                 Weak(this,
                      [this](const Ptr<CardData>& picked) {
                          // The deck is edited as soon as a card is picked; the server hears of it
                          // in the next step.
                          m_afterCardData = picked;
                          m_mainDeckData->EditMainCard(m_positionType, m_beforeCardData->UniqId(),
                                                       picked->UniqId());
                      }),
                 std::move(next));
}

void ChangeMainCardTask::Send(Action<> next) {
    // Nothing was picked, so nothing is sent, but the sequence still has to reach Close.
    if (!m_afterCardData) return next();
    WebSocketProtocol::send_battle_card_change(BattleSlotOf(m_positionType, false), m_afterCardData->UniqId(),
                                               std::move(next));
}

void ChangeUnderCardTask::Play(const Ptr<MainDeckData>& deck, POSITION_TYPE position,
                               const Ptr<CardData>& card, Action<> onCompleted) {
    m_canRemove = true;
    m_afterCardData = nullptr;
    ChangeCardBaseTask::Play(deck, position, card, std::move(onCompleted));
}

void ChangeUnderCardTask::Open(Action<> next) {
    // The list is opened without a position, while the real one stays in m_positionType for the
    // edit and the message.
    OpenCardList(POSITION_TYPE::NONE, Candidates(*m_mainDeckData, *m_beforeCardData),
                 Weak(this,
                      [this](const Ptr<CardData>& picked) {
                          m_afterCardData = picked;
                          // The remove choice is the empty card, whose id 0 empties the slot.
                          m_mainDeckData->EditUnderCard(m_positionType, m_beforeCardData->UniqId(),
                                                        picked->UniqId());
                      }),
                 std::move(next));
}

void ChangeUnderCardTask::Send(Action<> next) {
    // Removing a card picks the empty card, which is not null, so the emptied slot is reported as
    // well.
    if (!m_afterCardData) return next();
    WebSocketProtocol::send_battle_card_change(BattleSlotOf(m_positionType, true), m_afterCardData->UniqId(),
                                               std::move(next));
}

void ChangeCostumeTask::Play(COSTUME_TYPE costumeType, const Ptr<CardData>& card, Action<> onCompleted) {
    m_costumeType = costumeType;
    m_selectedCardData = card;
    if (!m_task) {
        m_task.emplace();
        m_task->Add("Open", Weak(this, &ChangeCostumeTask::Open));
    }
    m_task->Play("ChangeCostumeTask.Play", std::move(onCompleted));
}

void ChangeCostumeTask::Open(Action<> next) {
    // Copied out of the members, so that the functions below keep this card even if a later play
    // sets another one.
    const Ptr<CardData> card = m_selectedCardData;
    const Ref<SceneNode> room = m_roomRoot;
    CostumeEditDoor::LoadAdditive(
        {false, false, m_costumeType, card, CostumeEditDoor::door.WayBack(room_kit::ShowRoom(room), [] {}),
         [card, next](const Ptr<CardData>& edited) {
             // Written into the existing object, which the room's deck also holds, so the redraw
             // shows the new costumes.
             card->Set(edited->Data());
             next();
         },
         // The room's answer is not looked at: the editor is left at any answer.
         [card](const Action<>& leave) {
             using enum COSTUME_TYPE;
             // Reads the card when the editor calls it, so the message carries whatever the card
             // wears at that moment, not at opening.
             WebSocketProtocol::send_battle_card_costume_change(
                 card->UniqId(), card->GetCostumeId(BODY), card->GetCostumeId(HEAD), card->GetCostumeId(FACE),
                 card->GetCostumeId(BACK), card->IsCostumeHeadDisp(), card->IsCostumeFaceDisp(),
                 card->IsCostumeBackDisp(), leave);
         }},
        [room] { room_kit::ShowRoom(room)(false); });
}

void ChangeAbilityTask::Play(const Ptr<CardData>& card, Action<> onCompleted) {
    m_selectedCardData = card;
    if (!m_task) {
        m_task.emplace();
        m_task->Add("Open", Weak(this, &ChangeAbilityTask::Open));
    }
    m_task->Play("ChangeAbilityTask.Play", std::move(onCompleted));
}

void ChangeAbilityTask::Open(Action<> next) {
    const Ptr<CardData> card = m_selectedCardData;
    AbilityEditDoor::LoadAdditive(
        room_kit::ShowRoom(m_roomRoot), card, false, {},
        [card, next](const PtrList<AbilityData>& chosen) {
            card->SetAbilityList(chosen);
            next();
        },
        // The room's answer is not looked at: the editor closes at any answer.
        [card](const Action<>& close) {
            // The four ids are read only when the editor asks for sending, from the same card that
            // receives the chosen abilities above.
            const CardDataP& data = card->Data();
            WebSocketProtocol::send_battle_card_ability_change(card->UniqId(), data.ability_id1,
                                                               data.ability_id2, data.ability_id3,
                                                               data.ability_id4, close);
        });
}

void ChangeDeckTask::Play(const Ptr<MainDeckData>& deck, Action<> onCompleted) {
    m_deckData = deck;
    m_deckNum = 0;
    if (!m_task) {
        m_task.emplace();
        m_task->Add("Open", Weak(this, &ChangeDeckTask::Open));
        m_task->Add("Send", Weak(this, &ChangeDeckTask::Send));
        m_task->Add("Close", [](Action<> next) { Close(std::move(next)); });
    }
    m_task->Play("ChangeDeckTask.Play", std::move(onCompleted));
}

// The room stays shown under the saved decks.
void ChangeDeckTask::Open(Action<> next) {
    // Only the last function continues the sequence, with the number of the deck that was loaded.
    // The unloading one calls no continuation, so no message follows from it.
    DeckSaveDoor::LoadAdditive({true,
                                m_deckData,
                                [] { SceneTypeExt::Unload(SceneType::DeckSaveScene); },
                                {},
                                Weak(this, [this, next](u8 loaded) {
                                    m_deckNum = loaded;
                                    next();
                                })});
}

void ChangeDeckTask::Send(Action<> next) {
    WebSocketProtocol::SendDeckChange(m_deckNum, std::move(next));
}

void ChangeDeckTask::Close(Action<> next) {
    // Unlike after the card list, the room need not be shown again, as it was never hidden.
    SceneTypeExt::Unload(SceneType::DeckSaveScene);
    next();
}

} // namespace kelm::battle_room

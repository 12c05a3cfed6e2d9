#include "multiplay/battle_room/change_deck_tasks.h"

#include "core/sequence.h"
#include "core/task.h"
#include "doors/card_list_scene.h"
#include "doors/deck_save_scene.h"
#include "multiplay/room_kit/card_look_edit.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::battle_room {

u8 BattleSlotOf(POSITION_TYPE position, bool isUnder) {
    return static_cast<u8>(ToIndex(position) + (isUnder ? 5 : 0));
}

PtrList<CardData> ChangeMainCardTask::Candidates(const MainDeckData& deck, const CardData& card) {
    const List<u32> usedCharas =
        Select(FindAll(deck.CardListWithoutNull(),
                       [&](const auto& main) { return main->CharaId() != card.CharaId(); }),
               [](const auto& main) { return main->CharaId(); });
    return FindAll(MngCardData::List(), [&](const Ptr<CardData>& each) {
        const bool isMain = deck.ContainsMain(each->UniqId());
        return each->IsNotExpedition() && (!Contains(usedCharas, each->CharaId()) || isMain) &&
               each->UniqId() != card.UniqId() && !deck.ContainsUnder(each->UniqId());
    });
}

PtrList<CardData> ChangeUnderCardTask::Candidates(const MainDeckData& deck, const CardData& card) {
    return FindAll(MngCardData::List(), [&](const Ptr<CardData>& each) {
        return each->IsNotExpedition() && !deck.ContainsMain(each->UniqId()) &&
               each->UniqId() != card.UniqId();
    });
}

void ChangeMainCardTask::Play(const Ref<SceneNode>& room, const Ptr<MainDeckData>& deck,
                              POSITION_TYPE position, const Ptr<CardData>& card, Action<> onCompleted) {
    ChangeCardBaseTask::Play(room, deck, position, card, Candidates(*deck, *card), std::move(onCompleted));
}

void ChangeUnderCardTask::Play(const Ref<SceneNode>& room, const Ptr<MainDeckData>& deck,
                               POSITION_TYPE position, const Ptr<CardData>& card, Action<> onCompleted) {
    ChangeCardBaseTask::Play(room, deck, position, card, Candidates(*deck, *card), std::move(onCompleted));
}

void ChangeCardBaseTask::Play(const Ref<SceneNode>& room, const Ptr<MainDeckData>& deck,
                              POSITION_TYPE position, const Ptr<CardData>& card, PtrList<CardData> candidates,
                              Action<> onCompleted) {
    const bool isUnder = m_isUnder;
    const MainDeckDataP before = deck->Data();
    const auto after = New<optional<u64>>();
    const bool hasCard = card->UniqId() != 0;
    CardListDoor::EditMode mode;
    mode.cardList = std::move(candidates);
    // An empty slot has nothing to remove.
    mode.canRemove = isUnder && hasCard;
    mode.positionType = isUnder ? POSITION_TYPE::NONE : position;
    mode.beforeCardData = hasCard ? card : nullptr;
    mode.deckList = PtrList<IDeckData>{deck};
    mode.canMove = false;
    mode.isResetFilter = std::exchange(m_isResetFilter, false);
    mode.isDispBestPositionIcon = true;

    SingleTask task;
    task.Add("OpenCardList", [=](Action<> next) {
        CardListDoor::LoadEditMode(
            room, mode,
            [=](const Ptr<CardData>& chosen) {
                *after = chosen ? chosen->UniqId() : 0;
                if (isUnder) {
                    deck->EditUnderCard(position, card->UniqId(), **after);
                } else {
                    deck->EditMainCard(position, card->UniqId(), **after);
                }
                next();
            },
            // The list leaves by the same way after a pick.
            [=] {
                if (!*after) next();
            });
    });
    task.Add("Send", [=](Action<> next) {
        if (!*after) return next();
        WebSocketProtocol::SendBattleCardChange(BattleSlotOf(position, isUnder), **after, next, [=] {
            deck->Set(before);
            next();
        });
    });
    task.Play("ChangeCardBaseTask.Play", std::move(onCompleted));
}

void ChangeCostumeTask::Play(const Ref<SceneNode>& room, COSTUME_TYPE type, const Ptr<CardData>& card,
                             Action<> onCompleted) {
    room_kit::OpenCostumeEdit(room, type, card, WebSocketProtocol::SendBattleCardCostumeChange,
                              std::move(onCompleted));
}

void ChangeAbilityTask::Play(const Ref<SceneNode>& room, const Ptr<CardData>& card, Action<> onCompleted) {
    room_kit::OpenAbilityEdit(room, card, WebSocketProtocol::SendBattleCardAbilityChange,
                              std::move(onCompleted));
}

void ChangeDeckTask::Play(const Ref<SceneNode>& room, const Ptr<MainDeckData>& deck, Action<> onCompleted) {
    DeckSaveDoor::LoadAdditive(room, true, deck, {}, [onCompleted](u8 deckNum) {
        WebSocketProtocol::SendDeckChange(deckNum, onCompleted);
    });
}

} // namespace kelm::battle_room

#include "multiplay/coop_room/change_card_tasks.h"

#include "core/sequence.h"
#include "core/task.h"
#include "doors/card_list_scene.h"
#include "multiplay/room_kit/card_look_edit.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::coop_room {

namespace {

/// What the task changed, to be put back when the room refuses it.
struct Edit {
    Ptr<CoopRoomUserData> member;
    Ptr<MainDeckData> deck;
    MainDeckDataP before;
    u64 after = 0;

    void Undo() const {
        deck->Set(before);
        member->ApplyDeckData(*deck);
    }
};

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
    for (int j = 0; j <= mainIndex; ++j) slot += j != ToIndex(myPosition);
    return slot;
}

void ChangeMainCardTask::Play(const Ref<SceneNode>& room, const Ptr<CoopRoomUserData>& userData,
                              POSITION_TYPE positionType, const Ptr<CardData>& cardData,
                              const Ptr<MainDeckData>& mainDeckData, int mainIndex, Action<> onCompleted,
                              Action<> onRefused) {
    const auto edit = New<Edit>(Edit{userData, mainDeckData, mainDeckData->Data()});
    const bool isResetFilter = std::exchange(m_isResetFilter, false);
    SingleTask task;
    task.Add("OpenCardList", [=](Action<> next) {
        const PtrList<CardData> mains = mainDeckData->CardListWithoutNull();
        const List<u32> usedCharas =
            Select(FindAll(mains, [&](const auto& card) { return card->CharaId() != cardData->CharaId(); }),
                   [](const auto& card) { return card->CharaId(); });
        const PtrList<CardData> candidates = FindAll(MngCardData::List(), [&](const Ptr<CardData>& card) {
            const bool isMain = mainDeckData->ContainsMain(card->UniqId());
            return card->IsNotExpedition() && (!Contains(usedCharas, card->CharaId()) || isMain) &&
                   card->UniqId() != cardData->UniqId() && !mainDeckData->ContainsUnder(card->UniqId());
        });
        CardListDoor::LoadEditMode(
            room, EditModeOf(mainDeckData, candidates, positionType, cardData, false, isResetFilter),
            [=](const Ptr<CardData>& chosen) {
                edit->after = chosen->UniqId();
                mainDeckData->EditMainCard(positionType, cardData->UniqId(), edit->after);
                userData->ApplyDeckData(*mainDeckData);
                next();
            });
    });
    task.Add("SendChangeCard", [=](Action<> next) {
        const Action<> undo = [edit, onRefused] {
            edit->Undo();
            onRefused();
        };
        if (mainIndex == ToIndex(userData->PositionType()))
            return WebSocketProtocol::SendCoopChangeMain(edit->after, next, undo);
        if (userData->MainCard() && userData->MainCard()->UniqId() == cardData->UniqId())
            return WebSocketProtocol::SendCoopChangeMain(cardData->UniqId(), next, undo);
        WebSocketProtocol::SendCoopChangeUnder(UnderSlotOfMainIndex(mainIndex, userData->PositionType()),
                                               edit->after, next, undo);
    });
    task.Play("ChangeMainCardTask.Play", std::move(onCompleted));
}

void ChangeUnderTask::Play(const Ref<SceneNode>& room, const Ptr<CoopRoomUserData>& userData,
                           POSITION_TYPE positionType, const Ptr<CardData>& cardData,
                           const Ptr<MainDeckData>& mainDeckData, int underIndex, Action<> onCompleted,
                           Action<> onRefused) {
    const auto edit = New<Edit>(Edit{userData, mainDeckData, mainDeckData->Data()});
    const bool isResetFilter = std::exchange(m_isResetFilter, false);
    SingleTask task;
    task.Add("OpenCardList", [=](Action<> next) {
        const PtrList<CardData> candidates = FindAll(MngCardData::List(), [&](const Ptr<CardData>& card) {
            return card->IsNotExpedition() && !mainDeckData->ContainsMain(card->UniqId()) &&
                   card->UniqId() != cardData->UniqId();
        });
        const bool hasCard = cardData->UniqId() != 0;
        CardListDoor::LoadEditMode(room,
                                   EditModeOf(mainDeckData, candidates, POSITION_TYPE::NONE,
                                              hasCard ? cardData : nullptr, hasCard, isResetFilter),
                                   [=](const Ptr<CardData>& chosen) {
                                       edit->after = chosen->UniqId();
                                       mainDeckData->EditUnderCard(positionType, cardData->UniqId(),
                                                                   edit->after);
                                       userData->ApplyDeckData(*mainDeckData);
                                       next();
                                   });
    });
    task.Add("SendChangeCard", [=](Action<> next) {
        WebSocketProtocol::SendCoopChangeUnder(underIndex + 1, edit->after, next, [edit, onRefused] {
            edit->Undo();
            onRefused();
        });
    });
    task.Play("ChangeUnderTask.Play", std::move(onCompleted));
}

void ChangeCostumeTask::Play(const Ref<SceneNode>& room, COSTUME_TYPE costumeType,
                             const Ptr<CardData>& cardData, Action<> onCompleted) {
    m_costumeType = costumeType;
    m_selectedCard = cardData;
    room_kit::OpenCostumeEdit(room, m_costumeType, m_selectedCard, WebSocketProtocol::SendCoopChangeCostume,
                              std::move(onCompleted));
}

void ChangeAbilityTask::Play(const Ref<SceneNode>& room, const Ptr<CardData>& data, Action<> onCompleted) {
    m_selectedCard = data;
    room_kit::OpenAbilityEdit(room, m_selectedCard, WebSocketProtocol::SendCoopChangeAbility,
                              std::move(onCompleted));
}

} // namespace kelm::coop_room

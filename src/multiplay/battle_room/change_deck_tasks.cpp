#include "multiplay/battle_room/change_deck_tasks.h"

#include "app/scene_loader.h"
#include "core/sequence.h"
#include "core/task.h"
#include "doors/card_list_scene.h"
#include "doors/deck_save_scene.h"
#include "multiplay/room_kit/card_look_edit.h"
#include "realtime/messages/battle.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::battle_room {
namespace {

// The room's answer to a look is not looked at: the editor goes on at any answer.
void SendCostume(const CardData& card, Action<> onCompleted, Action<>) {
    using enum COSTUME_TYPE;
    WebSocketProtocol::send_battle_card_costume_change(
        card.UniqId(), card.GetCostumeId(BODY), card.GetCostumeId(HEAD), card.GetCostumeId(FACE),
        card.GetCostumeId(BACK), card.IsCostumeHeadDisp(), card.IsCostumeFaceDisp(), card.IsCostumeBackDisp(),
        std::move(onCompleted));
}

void SendAbilities(const CardData& card, Action<> onCompleted, Action<>) {
    const CardDataP& data = card.Data();
    WebSocketProtocol::send_battle_card_ability_change(card.UniqId(), data.ability_id1, data.ability_id2,
                                                       data.ability_id3, data.ability_id4,
                                                       std::move(onCompleted));
}

} // namespace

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
    const auto after = New<optional<u64>>();
    CardListDoor::EditMode mode;
    mode.cardList = std::move(candidates);
    mode.canRemove = isUnder;
    mode.positionType = isUnder ? POSITION_TYPE::NONE : position;
    mode.beforeCardData = card;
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
            },
            {}, next);
    });
    task.Add("Send", [=](Action<> next) {
        if (!*after) return next();
        // The reply's result is not looked at: the chain goes on at any answer.
        WebSocketProtocol::send_battle_card_change(BattleSlotOf(position, isUnder), **after, next);
    });
    task.Play("ChangeCardBaseTask.Play", std::move(onCompleted));
}

void ChangeCostumeTask::Play(const Ref<SceneNode>& room, COSTUME_TYPE type, const Ptr<CardData>& card,
                             Action<> onCompleted) {
    room_kit::OpenCostumeEdit(room, type, card, SendCostume, std::move(onCompleted));
}

void ChangeAbilityTask::Play(const Ref<SceneNode>& room, const Ptr<CardData>& card, Action<> onCompleted) {
    room_kit::OpenAbilityEdit(room, card, SendAbilities, std::move(onCompleted));
}

void ChangeDeckTask::Play(const Ptr<MainDeckData>& deck, Action<> onCompleted) {
    const auto deckNum = New<u8>(0);
    SingleTask task;
    // The room stays shown under the saved decks.
    task.Add("Open", [=](Action<> next) {
        DeckSaveDoor::LoadAdditive({true,
                                    deck,
                                    [] { SceneTypeExt::Unload(SceneType::DeckSaveScene); },
                                    {},
                                    [=](u8 loaded) {
                                        *deckNum = loaded;
                                        next();
                                    }});
    });
    task.Add("Send", [=](Action<> next) { WebSocketProtocol::SendDeckChange(*deckNum, next); });
    task.Add("Close", [](Action<> next) {
        SceneTypeExt::Unload(SceneType::DeckSaveScene);
        next();
    });
    task.Play("ChangeDeckTask.Play", std::move(onCompleted));
}

} // namespace kelm::battle_room

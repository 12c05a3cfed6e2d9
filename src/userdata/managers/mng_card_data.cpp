/*
 * Holds the player's cards and sends the requests that grow, sell, mark and lock them. A growth
 * request takes a copy of the base card first; the server's info message then updates the held
 * card by unique id, and the success callback removes the cards that were used up and hands old
 * and new to the caller. Card objects are shared with callers, so an update shows wherever the
 * pointer is held. Changes to the list's contents by pushes and removals end in `OnChanged`, once
 * for a whole batch.
 */
#include "userdata/managers/mng_card_data.h"

#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "core/task.h"
#include "master/cards/card.h"
#include "net/server_errors.h"
#include "protocol/messages/card.h"
#include "protocol/messages/costume.h"
#include "userdata/cards/card_list.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/subscribe.h"

namespace kelm::MngCardData {

namespace {

PtrList<CardData> g_list;

/// With whole records: the card of each record's unique id takes it, and an unknown one is ignored.
void Update(const kelm::List<CardDataP>& cards) {
    // The event waits until all records are in, so listeners do not see a half-updated batch.
    for (const CardDataP& card : cards) CardDataExt::Update(g_list, card);
    OnChanged();
}

/// With their growth alone.
void Update(const kelm::List<CardParamDataP>& cards) {
    UpdateEach(cards, [](const CardParamDataP& card) { return Find(card.card_uniqid); });
    OnChanged();
}

// Works by unique id, so the caller may pass another object for the same card. Both the listed
// object and the passed one are told of the removal. When they are the same object,
// `CardData::Remove` runs twice on it, so it has to bear that.
void Remove(const PtrList<CardData>& cards) {
    for (const Ptr<CardData>& card : cards) {
        const int index = FindIndexAtUniqId(g_list, card->UniqId());
        // The index is negative for a card that the list no longer has; then only the passed
        // object is marked.
        if (index >= 0) TakeAt(g_list, index)->Remove();
        card->Remove();
    }
    OnChanged();
}

/// Free to be sold: unlocked, in no unit and at home.
bool IsSpare(const Ptr<CardData>& card) {
    return card->CanSell() && card->IsNotExpedition();
}

/// The result of a growth request, begun with a snapshot of the card as it is now.
template <class Result>
Ptr<Result> BeginGrowth(const Ptr<CardData>& base) {
    const auto result = New<Result>();
    // A separate copy, while `NowCardData` is the live card. It must be taken before the request
    // goes out, because the info message changes the live card and the two would then show the
    // same values.
    result->OldCardData = New<CardData>(*base);
    result->NowCardData = base;
    return result;
}

} // namespace

const PtrList<CardData>& List() {
    return g_list;
}

Ptr<CardData> Find(u64 cardUniqId) {
    return FindAtUniqId(g_list, cardUniqId);
}

u32 Limit() {
    return MngPlayerData::MaxCard();
}

// Only the ids of the items are sent; their stacks are not changed here. Failures go to
// `ServerErrors::OnCardError`, and the fabric cards leave the list only on success.
void SendMixCard(const Ptr<CardData>& base, const PtrList<CardData>& fabricCards,
                 const PtrList<ItemData>& fabricItems, Action<Ptr<MixResultData>> onCompleted) {
    const auto result = BeginGrowth<MixResultData>(base);
    result->SetSuccessType(MIX_SUCCESS_TYPE::NORMAL);
    // Set up before the request is sent, so that the info message is not missed. Until one
    // arrives, `info` holds the NORMAL that was just put into the result.
    const auto info =
        Protocol::Collect(Protocol::recv_mix_card_info_r_once, {.success_type = result->SuccessType});
    // Captured by value: the parameters are references that may be gone by the time the reply
    // comes, so the lambda needs its own copies of the lists and pointers.
    const auto onSuccess = [=] {
        Remove(fabricCards);
        result->SetSuccessType(info->success_type);
        // No server tells how the mix went: a coin decides.
        if (KelmUtils::IsOffline())
            result->SetSuccessType(RandomUtils::BoolValue() ? MIX_SUCCESS_TYPE::GREAT
                                                            : MIX_SUCCESS_TYPE::NORMAL);
        onCompleted(result);
    };
    Protocol::send_mix_card(base->UniqId(), SelectUniqId(fabricCards), ToItemUniqIdList(fabricItems),
                            onSuccess, ServerErrors::OnCardError);
}

void SendTrainingCard(const Ptr<CardData>& base, const PtrList<CardData>& fabricCards,
                      const PtrList<ItemData>& fabricItems, Action<Ptr<TrainingResultData>> onCompleted) {
    // `old` is copied when the lambda is made, before the request; `base` is read when the reply
    // comes and by then has its new values.
    const auto onSuccess = [=, old = New<CardData>(*base)] {
        Remove(fabricCards);
        onCompleted(New<TrainingResultData>(*old, base));
    };
    Protocol::send_training_card(base->UniqId(), SelectUniqId(fabricCards), ToItemUniqIdList(fabricItems),
                                 onSuccess, ServerErrors::OnCardError);
}

void SendTalentMixCard(const Ptr<CardData>& base, const PtrList<CardData>& fabricCards,
                       const PtrList<ItemData>& fabricItems, Action<Ptr<TalentMixResultData>> onCompleted) {
    const Ptr<CardData> old = New<CardData>(*base);
    // Without its info reply (offline), the talent mix counts as a success.
    const auto info = Protocol::Collect(Protocol::recv_talent_mix_info_r_once,
                                        {.success_type = TALENT_MIX_SUCCESS_TYPE::NORMAL});
    // The fabric cards go first, so that the caller finds the list already without them.
    const auto onSuccess = [=] {
        Remove(fabricCards);
        onCompleted(New<TalentMixResultData>(old, base, info->success_type));
    };
    Protocol::send_talent_mix(base->UniqId(), SelectUniqId(fabricCards), ToItemUniqIdList(fabricItems),
                              onSuccess, ServerErrors::OnCardError);
}

// Sells exactly the cards given, without asking whether they may be sold; the two functions below
// choose theirs with `IsSpare`.
void SendSellCard(const PtrList<CardData>& cards, Action<> onCompleted) {
    const auto onSuccess = [=] {
        // The coins come by the server's push; offline none comes, so the balance stays.
        Remove(cards);
        onCompleted();
    };
    Protocol::send_sell_card(SelectUniqId(cards), onSuccess, ServerErrors::OnCardError);
}

void SendSellCardAll(Action<> onCompleted) {
    const auto spare = FindAll(g_list, IsSpare);
    // With nothing to sell no request is sent, and the caller is still told that it is done.
    if (spare.empty()) return onCompleted();
    SendSellCard(spare, onCompleted);
}

// As `SendSellCardAll`, but only for cards of one type: a spare VOCAL card stays when the type is
// DANCE.
void SendSellCardAtParamType(PARAM_TYPE type, Action<> onCompleted) {
    const auto spare = FindAll(
        g_list, [type](const Ptr<CardData>& card) { return IsSpare(card) && card->ParamType() == type; });
    if (spare.empty()) return onCompleted();
    SendSellCard(spare, onCompleted);
}

void SendUpdateCardNew(const PtrList<CardData>& cards, Action<> onCompleted) {
    // The marks are cleared only once the server has agreed, and the event follows when all of
    // them are off.
    const auto onSuccess = [=] {
        for (const Ptr<CardData>& card : cards) card->SetIsNew(false);
        OnChanged();
        onCompleted();
    };
    Protocol::send_update_card_new(SelectUniqId(cards), onSuccess, ServerErrors::OnCardError);
}

void SendUpdateCardLock(const Ptr<CardData>& card, bool isLock, Action<> onCompleted) {
    const auto onSuccess = [=] {
        // Changed on success only, so a refused request leaves the card's lock as it was.
        card->SetIsLock(isLock);
        onCompleted();
    };
    Protocol::send_update_card_lock(card->UniqId(), isLock, onSuccess, ServerErrors::OnCardError);
}

void SendUpdateCardLockAll(bool isLock, Action<> onCompleted) {
    // Only cards whose lock differs are sent: if 97 of 100 are already locked, locking all takes 3
    // requests. Each one gets `next` as its completion, so the following card waits for it.
    const auto cards =
        FindAll(g_list, [isLock](const Ptr<CardData>& card) { return card->IsLock() != isLock; });
    SingleTask().PlayAll(
        cards, [isLock](const Ptr<CardData>& card, Action<> next) { SendUpdateCardLock(card, isLock, next); },
        std::move(onCompleted));
}

void OnUpdateCardData(const CardDataP& data) {
    Update(kelm::List<CardDataP>{data});
}

void OnRecvCardInsertR(const kelm::List<CardDataP>& cards) {
    // Each record is copied into an allocation that its card can keep, since the push is only lent
    // to the handler.
    CardDataExt::AddRange(g_list, Select(cards, [](const CardDataP& card) { return New<CardDataP>(card); }));
    OnChanged();
}

void OnRecvCardUpdateParamR(const kelm::List<CardParamDataP>& cards) {
    Update(cards);
}

void OnChanged() {
    PlayerEvents::OnCardDataChanged();
}

void Clear() {
    g_list.clear();
}

void RegisterNotify() {
    // Generic, because the four messages that use it are of different types but all carry the card
    // behind a pointer. `recv_load_costume_set_info_r` holds it by value and so has its own
    // handler below.
    const auto updateOne = [](const auto& item) { OnUpdateCardData(*item.card_data); };
    OnLoadDataShared([](const Ptr<LoadDataP>& data) {
        CardDataExt::Set(g_list, PartsOf(data, data->card_list));
        OnChanged();
    });
    KELM_ON_BOTH_LINKS(recv_card_insert_r, [](const auto& push) { OnRecvCardInsertR(push.card_list); });
    Protocol::recv_mix_card_info_r += updateOne;
    Protocol::recv_training_card_info_r += updateOne;
    Protocol::recv_setting_card_info_r += updateOne;
    Protocol::recv_talent_mix_info_r += updateOne;
    // This push carries whole records, while `recv_card_update_param_r` carries growth alone; the
    // element type selects the `Update` overload.
    Protocol::recv_card_update_r += [](const auto& push) { Update(push.card_list); };
    KELM_ON_BOTH_LINKS(recv_card_update_param_r,
                       [](const auto& push) { OnRecvCardUpdateParamR(push.card_list); });
    Protocol::recv_load_costume_set_info_r += [](const auto& info) { OnUpdateCardData(info.card_data); };
}

} // namespace kelm::MngCardData

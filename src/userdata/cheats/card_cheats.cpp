// The parameters of the player's cards, the card album and card memorials.

#include "master/cards/card.h"
#include "master/cards/card_level.h"
#include "master/cards/card_memorial.h"
#include "master/cards/rarity.h"
#include "userdata/album/card_album_data.h"
#include "userdata/cards/card_data.h"
#include "userdata/cheats/cheat_frame.h"
#include "userdata/managers/mng_card_album_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_card_memorial_data.h"

namespace kelm::MngCheatCommand {
namespace {

/// Changes the record of an owned card and derives its values again; nothing for a card that is not owned.
template <class Change>
void ChangeCard(u64 cardUniqId, Change change) {
    // The card is looked up at the moment of the change, not when the wrapper was called, so an id
    // that is no longer among the player's cards by then is passed over.
    const Ptr<CardData> card = MngCardData::Find(cardUniqId);
    if (!card) return;
    // `change` edits a copy of the record, and `Set` puts the whole copy back. Until then `card`
    // still shows the old values, so `change` can read the old state beside the new one.
    CardDataP data = card->Data();
    change(data, *card);
    card->Set(data);
}

// The ids are collected once, when the wrapper is called, so a card gained while the requests run
// is not among them.
List<u64> OwnedUniqIds() {
    return SelectUniqId(MngCardData::List());
}

/// One request per id, each as `send(id, value, next)`.
template <class Value>
void ForEachCard(const List<u64>& cardUniqIdList, Value value, void (*send)(u64, Value, Action<>),
                 Action<> onCompleted) {
    // The step holds copies of `value` and `send`, because it can run after this function has
    // returned. `Value` is deduced from both arguments, so their types must agree exactly: a `u32`
    // value with a `send` that takes `u8` does not compile.
    Chain(
        cardUniqIdList, [=](u64 id, Action<> next) { send(id, value, next); }, onCompleted);
}

/// One request per owned card, with a value read from the card when its step starts.
template <class Value, class Of>
void ForEachOwnedCard(void (*send)(u64, Value, Action<>), Of valueOf, Action<> onCompleted) {
    Chain(
        MngCardData::List(),
        [=](const Ptr<CardData>& card, Action<> next) {
            // `std::invoke` lets `valueOf` be a member function such as `&CardData::LevelMax`, a
            // free function or a lambda. The cast brings its result to the type that `send` takes,
            // since `Value` is deduced from `send` alone.
            send(card->UniqId(), static_cast<Value>(std::invoke(valueOf, *card)), next);
        },
        onCompleted);
}

// Shared by the walk over all cards and by the steps for a single card, so both use the same rule:
// an exp cap of 5000 gives 4999.
u32 ExpMaxMinusOne(const CardData& card) {
    return card.ExpMax() - 1;
}
u32 ChanceRankMaxMinusOne(const CardData& card) {
    return card.ChanceRankMax() - 1;
}
u32 DearMaxMinusOne(const CardData& card) {
    return card.DearMax() - 1;
}

// A card without memorials gives an empty list. `SendAddCardMemorialAll` still sends a request for
// such a card, while `SendDeleteCardMemorialAll` passes it over.
List<u32> MemorialIdsOf(u32 cardId) {
    return Column(CardMemorialTable::FindAllAtCardId(cardId), &CardMemorialMst::MemorialId);
}

// These ids come from the master table, not from the player's cards, so they include cards that
// the player does not own.
List<u32> CardTableIds() {
    return Column(CardTable::ListWithoutTutorial(), &CardMst::CardId);
}

} // namespace

// The growth-table row is found before the online or offline route is chosen, so an unknown card
// or level completes without a request on both. Offline the same row also supplies the exp.
void SendUpdateCardLevel(u64 cardUniqId, u32 level, Action<> onCompleted) {
    const Ptr<CardData> card = MngCardData::Find(cardUniqId);
    const Ptr<CardLevelMst> row = card ? CardLevelTable::Find(card->GrowthTableId(), level) : nullptr;
    if (!row) return onCompleted();
    const auto setLevel = [=] {
        // Level and exp are written together so that the record stays consistent: the exp is the
        // one that the growth table gives for this level. Capturing by reference is enough here,
        // because `ChangeCard` calls the lambda before it returns.
        ChangeCard(cardUniqId, [&](CardDataP& data, const CardData&) {
            data.level = static_cast<u8>(level);
            data.exp = row->Exp();
        });
    };
    SendOr(setLevel, CHEAT_COMMAND::UPDATE_CARD_LEVEL, {cardUniqId, level}, onCompleted);
}
// Each id gets its own request and its own growth-table lookup, so a level that one card's table
// lacks skips that card and the chain goes on.
void SendUpdateCardLevelList(const List<u64>& cardUniqIdList, u32 level, Action<> onCompleted) {
    ForEachCard(cardUniqIdList, level, SendUpdateCardLevel, onCompleted);
}
void SendUpdateCardLevelAll(u32 level, Action<> onCompleted) {
    SendUpdateCardLevelList(OwnedUniqIds(), level, onCompleted);
}
void SendUpdateCardLevelAllMax(Action<> onCompleted) {
    ForEachOwnedCard(SendUpdateCardLevel, &CardData::LevelMax, onCompleted);
}
void SendUpdateCardLevelAllMaxMinusOne(Action<> onCompleted) {
    // A level cap of 60 sends 59. The cap differs from card to card, so the value is worked out in
    // each card's step instead of once for the whole list.
    ForEachOwnedCard(
        SendUpdateCardLevel, [](const CardData& card) { return card.LevelMax() - 1u; }, onCompleted);
}

// The reverse of `SendUpdateCardLevel`: the exp is given and the level follows from it. There is
// no lookup before sending, so online the request goes out for any id, and only the offline change
// checks that the card is owned.
void SendUpdateCardExp(u64 cardUniqId, u32 exp, Action<> onCompleted) {
    const auto setExp = [=] {
        ChangeCard(cardUniqId, [&](CardDataP& data, const CardData& card) {
            data.exp = exp;
            // The level comes from the new `exp` argument, not from the card, whose own exp is
            // still the old one at this point.
            data.level = static_cast<u16>(CardLevelTable::GetLevel(card, exp));
        });
    };
    SendOr(setExp, CHEAT_COMMAND::UPDATE_CARD_EXP, {cardUniqId, exp}, onCompleted);
}
void SendUpdateCardExpList(const List<u64>& cardUniqIdList, u32 exp, Action<> onCompleted) {
    ForEachCard(cardUniqIdList, exp, SendUpdateCardExp, onCompleted);
}
void SendUpdateCardExpAll(u32 exp, Action<> onCompleted) {
    SendUpdateCardExpList(OwnedUniqIds(), exp, onCompleted);
}
void SendUpdateCardExpAllMax(Action<> onCompleted) {
    ForEachOwnedCard(SendUpdateCardExp, &CardData::ExpMax, onCompleted);
}
void SendUpdateCardExpAllMaxMinusOne(Action<> onCompleted) {
    ForEachOwnedCard(SendUpdateCardExp, ExpMaxMinusOne, onCompleted);
}

// Only the rank is written offline; what depends on it is derived again when `ChangeCard` sets the
// record.
void SendUpdateCardChanceRank(u64 cardUniqId, u32 chanceRank, Action<> onCompleted) {
    const auto setRank = [=] {
        ChangeCard(cardUniqId, [&](CardDataP& data, const CardData&) { data.chance_rank = chanceRank; });
    };
    SendOr(setRank, CHEAT_COMMAND::UPDATE_CARD_CHANCE_RANK, {cardUniqId, chanceRank}, onCompleted);
}
void SendUpdateCardChanceRankList(const List<u64>& cardUniqIdList, u32 chanceRank, Action<> onCompleted) {
    ForEachCard(cardUniqIdList, chanceRank, SendUpdateCardChanceRank, onCompleted);
}
void SendUpdateCardChanceRankAll(u32 chanceRank, Action<> onCompleted) {
    SendUpdateCardChanceRankList(OwnedUniqIds(), chanceRank, onCompleted);
}
void SendUpdateCardChanceRankAllMax(Action<> onCompleted) {
    ForEachOwnedCard(SendUpdateCardChanceRank, &CardData::ChanceRankMax, onCompleted);
}
void SendUpdateCardChanceRankAllMaxMinusOne(Action<> onCompleted) {
    ForEachOwnedCard(SendUpdateCardChanceRank, ChanceRankMaxMinusOne, onCompleted);
}

void SendUpdateCardDear(u64 cardUniqId, u32 dear, Action<> onCompleted) {
    // Unlike the other card parameters, this one does not go through `SendOr`: the request is made
    // in both modes, and the local record changes after the answer. `Then` makes the change before
    // completing, so the next step of a chain already sees the new value.
    const auto setDear = [=] {
        ChangeCard(cardUniqId, [&](CardDataP& data, const CardData&) { data.dear = dear; });
    };
    SendCheatCommand(CHEAT_COMMAND::UPDATE_CARD_DEAR, CheatArgs{cardUniqId, dear},
                     Then(setDear, onCompleted));
}
void SendUpdateCardDearList(const List<u64>& cardUniqIdList, u32 dear, Action<> onCompleted) {
    ForEachCard(cardUniqIdList, dear, SendUpdateCardDear, onCompleted);
}
void SendUpdateCardDearAll(u32 dear, Action<> onCompleted) {
    SendUpdateCardDearList(OwnedUniqIds(), dear, onCompleted);
}
void SendUpdateCardDearAllMax(Action<> onCompleted) {
    ForEachOwnedCard(SendUpdateCardDear, &CardData::DearMax, onCompleted);
}
void SendUpdateCardDearAllMaxMinusOne(Action<> onCompleted) {
    ForEachOwnedCard(SendUpdateCardDear, DearMaxMinusOne, onCompleted);
}

void SendUpdateCardAwake(u64 cardUniqId, u8 awake, Action<> onCompleted) {
    const auto setAwake = [=] {
        ChangeCard(cardUniqId, [&](CardDataP& data, const CardData& card) {
            data.awake = awake;
            // The new cap is that of the rarity one above the card's own: a rarity with the value
            // 3 reads the row for 4. If there is no such row, the cap stays as it is. The rarity
            // comes from the master record, which this change does not write, so repeating the
            // command does not climb another rarity.
            const auto above = static_cast<RARITY>(static_cast<i32>(card.Mst()->Rarity()) + 1);
            if (const Ptr<RarityMst> row = RarityTable::FindAtRarity(above))
                data.max_level = static_cast<u16>(row->LevelMax());
        });
    };
    SendOr(setAwake, CHEAT_COMMAND::UPDATE_CARD_AWAKE, {cardUniqId, awake}, onCompleted);
}
void SendUpdateCardAwakeList(const List<u64>& cardUniqIdList, u8 awake, Action<> onCompleted) {
    ForEachCard(cardUniqIdList, awake, SendUpdateCardAwake, onCompleted);
}
void SendUpdateCardAwakeAll(u8 awake, Action<> onCompleted) {
    SendUpdateCardAwakeList(OwnedUniqIds(), awake, onCompleted);
}
// Awake is 1 for every card, with no cap to read from the card, so the plain list form is enough
// here.
void SendUpdateCardAwakeAllMax(Action<> onCompleted) {
    SendUpdateCardAwakeAll(1, onCompleted);
}

void SendUpdateCardTalentLevel(u64 cardUniqId, u32 talentLevel, Action<> onCompleted) {
    const auto setTalent = [=] {
        ChangeCard(cardUniqId, [&](CardDataP& data, const CardData&) { data.talent_level = talentLevel; });
    };
    SendOr(setTalent, CHEAT_COMMAND::UPDATE_CARD_TALENT_LEVEL, {cardUniqId, talentLevel}, onCompleted);
}
void SendUpdateCardTalentLevelList(const List<u64>& cardUniqIdList, u32 talentLevel, Action<> onCompleted) {
    ForEachCard(cardUniqIdList, talentLevel, SendUpdateCardTalentLevel, onCompleted);
}
void SendUpdateCardTalentLevelAll(u32 talentLevel, Action<> onCompleted) {
    SendUpdateCardTalentLevelList(OwnedUniqIds(), talentLevel, onCompleted);
}
// The cap is read from each card, so cards with different talent caps each get their own value in
// one walk.
void SendUpdateCardTalentLevelAllMax(Action<> onCompleted) {
    ForEachOwnedCard(SendUpdateCardTalentLevel, &CardData::TalentLevelMax, onCompleted);
}

void SendUpdateCardAllParamMaxAll(Action<> onCompleted) {
    SendUpdateCardAllParamMaxList(MngCardData::List(), onCompleted);
}
// `SendUpdateCardAllParamMax` already has the shape of a chain step, an element and its
// continuation, so it is passed as it is. One card finishes all its steps before the next card
// starts.
void SendUpdateCardAllParamMaxList(const PtrList<CardData>& cardList, Action<> onCompleted) {
    Chain(cardList, SendUpdateCardAllParamMax, onCompleted);
}
void SendUpdateCardAllParamMax(const Ptr<CardData>& cardData, Action<> onCompleted) {
    // The lambdas copy the id and the `Ptr`, not the caller's reference, because later steps can
    // run after this function has returned.
    const u64 id = cardData->UniqId();
    // Each cap is read as its step starts: offline, awakening raises the level cap first.
    Steps({[=](Action<> next) { SendUpdateCardAwake(id, 1, next); },
           [=](Action<> next) { SendUpdateCardLevel(id, cardData->LevelMax(), next); },
           [=](Action<> next) { SendUpdateCardChanceRank(id, cardData->ChanceRankMax(), next); },
           [=](Action<> next) { SendUpdateCardDear(id, cardData->DearMax(), next); },
           [=](Action<> next) { SendUpdateCardTalentLevel(id, cardData->TalentLevelMax(), next); }},
          onCompleted);
}
void SendUpdateCardAllParamMaxMinusOneAll(Action<> onCompleted) {
    SendUpdateCardAllParamMaxMinusOneList(MngCardData::List(), onCompleted);
}
void SendUpdateCardAllParamMaxMinusOneList(const PtrList<CardData>& cardList, Action<> onCompleted) {
    Chain(cardList, SendUpdateCardAllParamMaxMinusOne, onCompleted);
}
// Awake is left untouched, so the caps are those of the card's present state. Exp is set instead
// of level, which puts the card just short of its exp cap; offline the level is derived from that
// exp.
void SendUpdateCardAllParamMaxMinusOne(const Ptr<CardData>& cardData, Action<> onCompleted) {
    const u64 id = cardData->UniqId();
    Steps({[=](Action<> next) { SendUpdateCardExp(id, ExpMaxMinusOne(*cardData), next); },
           [=](Action<> next) { SendUpdateCardChanceRank(id, ChanceRankMaxMinusOne(*cardData), next); },
           [=](Action<> next) { SendUpdateCardDear(id, DearMaxMinusOne(*cardData), next); },
           [=](Action<> next) { SendUpdateCardTalentLevel(id, cardData->TalentLevelMax() - 1, next); }},
          onCompleted);
}
void SendUpdateCardAllParamMinAll(Action<> onCompleted) {
    SendUpdateCardAllParamMinList(MngCardData::List(), onCompleted);
}
void SendUpdateCardAllParamMinList(const PtrList<CardData>& cardList, Action<> onCompleted) {
    Chain(cardList, SendUpdateCardAllParamMin, onCompleted);
}
// All values are fixed, so no step depends on a cap. Level 1 still needs a row in the card's
// growth table, and offline that row resets the exp as well.
void SendUpdateCardAllParamMin(const Ptr<CardData>& cardData, Action<> onCompleted) {
    const u64 id = cardData->UniqId();
    Steps({[=](Action<> next) { SendUpdateCardAwake(id, 0, next); },
           [=](Action<> next) { SendUpdateCardLevel(id, 1, next); },
           [=](Action<> next) { SendUpdateCardChanceRank(id, 0, next); },
           [=](Action<> next) { SendUpdateCardDear(id, 0, next); },
           [=](Action<> next) { SendUpdateCardTalentLevel(id, 1, next); }},
          onCompleted);
}

// The cards already in the album are not filtered out; the whole table goes as one request.
void SendAddCardAlbumAll(Action<> onCompleted) {
    SendAddCardAlbumList(CardTableIds(), onCompleted);
}
// Only ids that the local album holds are sent, and an empty album completes without a request.
void SendDeleteCardAlbumAll(Action<> onCompleted) {
    SendDeleteCardAlbumList(SelectId(MngCardAlbumData::List()), onCompleted);
}
void SendAddCardMemorial(u32 cardId, u32 memorialId, Action<> onCompleted) {
    SendAddCardMemorial(cardId, List<u32>{memorialId}, onCompleted);
}
void SendAddCardMemorial(u32 cardId, const List<u32>& memorialIdList, Action<> onCompleted) {
    // The card id comes first and the memorial ids follow: card 12 with memorials 3 and 4 is sent
    // as "12", "3", "4".
    SendCheatCommand(CHEAT_COMMAND::ADD_CARD_MEMORIAL, WithIds({cardId}, memorialIdList), onCompleted);
}
// The command takes a single card id in front of its memorials, so this needs one request per card
// and cannot be sent as one long list.
void SendAddCardMemorialAll(Action<> onCompleted) {
    Chain(
        CardTableIds(),
        [](u32 cardId, Action<> next) { SendAddCardMemorial(cardId, MemorialIdsOf(cardId), next); },
        onCompleted);
}
void SendDeleteCardMemorial(u32 cardId, u32 memorialId, Action<> onCompleted) {
    SendDeleteCardMemorial(cardId, List<u32>{memorialId}, onCompleted);
}
void SendDeleteCardMemorial(u32 cardId, const List<u32>& memorialIdList, Action<> onCompleted) {
    // Ownership is checked by memorial id against the local list: of 3, 4 and 5 with only 4 held,
    // just 4 is sent. The check runs when the step starts.
    const List<u32> owned = FindAll(memorialIdList, [](u32 id) {
        return Any(MngCardMemorialData::List(),
                   [id](const auto& memorial) { return memorial->MemorialId() == id; });
    });
    // Without this return the command would go out with the card id alone.
    if (owned.empty()) return onCompleted();
    SendCheatCommand(CHEAT_COMMAND::DELETE_CARD_MEMORIAL, WithIds({cardId}, owned), onCompleted);
}
// The walk covers the cards of the table, but those without a held memorial complete at once, so
// requests are made only for the rest.
void SendDeleteCardMemorialAll(Action<> onCompleted) {
    Chain(
        CardTableIds(),
        [](u32 cardId, Action<> next) { SendDeleteCardMemorial(cardId, MemorialIdsOf(cardId), next); },
        onCompleted);
}
void SendUpdateCardAlbumAwake(bool isAwake, u32 cardId, Action<> onCompleted) {
    SendUpdateCardAlbumAwake(isAwake, List<u32>{cardId}, onCompleted);
}
void SendUpdateCardAlbumAwake(bool isAwake, const List<u32>& cardIdList, Action<> onCompleted) {
    // The flag leads and the card ids follow: true for cards 7 and 9 is sent as "1", "7", "9".
    // `Flag` is required, as `CheatArg` cannot be built from a `bool`.
    SendCheatCommand(CHEAT_COMMAND::UPDATE_CARD_ALBUM_AWAKE, WithIds({Flag(isAwake)}, cardIdList),
                     onCompleted);
}
void SendUpdateCardAlbumAwakeAll(bool isAwake, Action<> onCompleted) {
    SendUpdateCardAlbumAwake(isAwake, SelectId(MngCardAlbumData::List()), onCompleted);
}

} // namespace kelm::MngCheatCommand

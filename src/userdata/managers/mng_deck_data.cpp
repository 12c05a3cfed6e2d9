/*
 * Holds the main deck and the saved decks in two file-level variables, which login data fills and
 * server pushes keep current. Saved decks are matched by deck number, while the main deck is a
 * single object that pushes write into. Both `Clear` and a login put a new main deck object in
 * place, so a pointer kept from before no longer follows the changes. `RegisterNotify` has to run
 * before login data or pushes can arrive here.
 */
#include "userdata/managers/mng_deck_data.h"

#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "net/server_errors.h"
#include "protocol/messages/deck.h"
#include "userdata/decks/deck_edit.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/subscribe.h"

namespace kelm::MngDeckData {

namespace {

Ptr<kelm::MainDeckData> g_mainDeck = New<kelm::MainDeckData>();
PtrList<SaveDeckData> g_savedDecks;

Ptr<SaveDeckData> FindHeld(const SaveDeckDataP& data) {
    return SaveDeckDataExt::FindAtDeckNum(g_savedDecks, data.deck_num);
}

// A number that is not held is ignored, so a delete reply and a remove push may both name the same
// deck.
void RemoveSaved(u8 deckNum) {
    const int index = SaveDeckDataExt::FindIndexAtDeckNum(g_savedDecks, deckNum);
    if (index >= 0) g_savedDecks.RemoveAt(index);
}

} // namespace

const Ptr<kelm::MainDeckData>& MainDeckData() {
    return g_mainDeck;
}

const PtrList<SaveDeckData>& SaveDeckList() {
    return g_savedDecks;
}

// The list is built anew on each call, but the decks in it are the held ones.
PtrList<IDeckData> DeckList() {
    PtrList<IDeckData> decks{g_mainDeck};
    AddRange(decks, g_savedDecks);
    return decks;
}

// A card in both the main deck and a saved one yields the main deck.
Ptr<IDeckData> GetContainsDeckData(const CardData& card) {
    if (g_mainDeck->Contains(card.UniqId())) return g_mainDeck;
    return Find(g_savedDecks, [&](const Ptr<SaveDeckData>& deck) { return deck->Contains(card.UniqId()); });
}

void SendDeleteSaveDeck(u8 deckNum, Action<> onCompleted) {
    Protocol::send_delete_save_deck(deckNum, [=] {
        // Removed before the callback, so that the caller already sees the shorter list.
        RemoveSaved(deckNum);
        onCompleted();
    });
}

// A held deck with the same number takes the record; otherwise a new deck is added.
void SetSaveDeckData(const SaveDeckDataP& data) {
    InsertOrUpdateEach(g_savedDecks, List<SaveDeckDataP>{data}, FindHeld);
}

void RandomCardEdit() {
    // Cards away on an expedition are left out of the draw.
    MainDeckDataP deck = RandomEdit(FindAll(MngCardData::List(), &CardData::IsNotExpedition));
    // Into the held record itself, so that whoever shares it sees the new line-up; the name stays.
    const Ptr<MainDeckDataP> record = g_mainDeck->SharedData();
    record->card_uniqid_list = std::move(deck.card_uniqid_list);
    record->under_card_uniqid_list = std::move(deck.under_card_uniqid_list);
    g_mainDeck->Set(record);
}

void RandomCostumeEdit() {
    for (const Ptr<CardData>& card : g_mainDeck->CardListWithoutNull()) {
        const auto wardrobe = FindAllAtCharaId(MngCostumeData::List(), card->CharaId());
        // A type for which the idol owns no costume keeps what the card wears.
        for (COSTUME_TYPE type : EnumUtils<COSTUME_TYPE>::ListWithoutNone())
            if (const auto costume = ElementAtRandom(FindAllAtCostumeType(wardrobe, type)))
                card->SetCostume(type, costume->Id());
    }
}

void Clear() {
    g_mainDeck = New<kelm::MainDeckData>();
    g_savedDecks.clear();
}

// Call once: handlers add up, and a second set would append each inserted deck twice.
void RegisterNotify() {
    OnLoadDataShared([](const Ptr<LoadDataP>& data) {
        // The pointer shares ownership of the whole login data, which therefore lives as long as
        // the deck uses its part.
        g_mainDeck = New<kelm::MainDeckData>(Ptr<MainDeckDataP>(data, &data->main_deck_data));
        g_savedDecks.clear();
        for (Ptr<SaveDeckDataP>& record : PartsOf(data, data->save_deck_data_list))
            g_savedDecks.push_back(New<SaveDeckData>(std::move(record)));
    });
    Protocol::recv_main_deck_update_r += [](const auto& push) { g_mainDeck->Set(push.main_deck_data); };
    Protocol::recv_save_deck_insert_r +=
        [](const auto& push) { g_savedDecks.push_back(New<SaveDeckData>(push.save_deck_data)); };
    Protocol::recv_save_deck_remove_r += [](const auto& push) {
        for (u8 deckNum : push.save_deck_num) RemoveSaved(deckNum);
    };
    Protocol::recv_save_deck_update_r += [](const auto& push) {
        if (const auto deck = FindHeld(push.save_deck_data)) deck->Set(push.save_deck_data);
    };
}

} // namespace kelm::MngDeckData

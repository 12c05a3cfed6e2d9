#pragma once

#include "base/action.h"
#include "userdata/decks/save_deck_data.h"

/// The main deck and the saved decks.
namespace kelm::MngDeckData {

/// Never null. A push changes it in place; a login replaces it.
const Ptr<kelm::MainDeckData>& MainDeckData();
const PtrList<SaveDeckData>& SaveDeckList();
/// The main deck, then the saved decks.
PtrList<IDeckData> DeckList();
/// Null if the centre is empty.
inline Ptr<CardData> CenterCardData() {
    return MainDeckData()->Center();
}
/// The first deck that holds the card, or null.
Ptr<IDeckData> GetContainsDeckData(const CardData& card);
inline bool IsAnyDeck(const CardData& card) {
    return static_cast<bool>(GetContainsDeckData(card));
}

void SendDeleteSaveDeck(u8 deckNum, Action<> onCompleted);
/// Saves a deck offline, where no push does it.
void SetSaveDeckData(const SaveDeckDataP& data);

/// For the automatic tester: fills the main deck, and dresses it, at random.
void RandomCardEdit();
void RandomCostumeEdit();

void Clear();
void RegisterNotify();

} // namespace kelm::MngDeckData

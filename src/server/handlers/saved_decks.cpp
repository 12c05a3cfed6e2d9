// The saved units: snapshots of the main unit in numbered slots.

#include "core/sequence.h"
#include "core/strings.h"
#include "core/utf.h"
#include "master/player/const.h"
#include "protocol/messages/deck.h"
#include "server/call.h"
#include "server/player.h"
#include "userdata/decks/save_deck_data.h"

namespace kelm::server {

namespace {

using enum RESULT_CODE;

/// As many slots as the saved-unit screen shows.
constexpr u8 SAVE_DECK_COUNT = 20;

/// An understudy that has left the box leaves an empty place behind, in a saved unit as in the main one.
void ClearMissingUnderCards(const Call& call, List<u64>& underIds) {
    for (u64& id : underIds)
        if (!Any(call.account.state.card_list, [&](const CardDataP& card) { return card.card_uniqid == id; }))
            id = 0;
}

SaveDeckDataP* FindSaved(Call& call, u8 deckNum) {
    return FindBy(call.State().save_deck_data_list, &SaveDeckDataP::deck_num, deckNum);
}

SaveDeckDataP& OwnSaved(Call& call, u8 deckNum) {
    return Required(FindSaved(call, deckNum));
}

/// Keeps the main unit, with what its cards wear and carry, in a slot; a slot used before keeps its name.
void SetSaveDeckData(Call& call, const RecvSetSaveDeckData& request) {
    Require(request.deck_num >= 1 && request.deck_num <= SAVE_DECK_COUNT);
    SaveDeckDataP saved =
        CreateSaveDeckDataP(request.deck_num, call.State().main_deck_data, call.State().card_list);
    ClearMissingUnderCards(call, saved.under_card_uniqid_list);
    if (SaveDeckDataP* old = FindSaved(call, request.deck_num)) {
        saved.deck_name = old->deck_name;
        *old = saved;
        call.Send(RecvSaveDeckUpdateR{saved});
    } else {
        call.State().save_deck_data_list.push_back(saved);
        call.Send(RecvSaveDeckInsertR{saved});
    }
}

void SetSaveDeckName(Call& call, const RecvSetSaveDeckName& request) {
    SaveDeckDataP& saved = OwnSaved(call, request.deck_num);
    Require(!IsNullOrWhiteSpace(request.deck_name), ERROR_DECK_NAME_EMPTY);
    Require(static_cast<u32>(Utf16Length(request.deck_name)) <= GetValue(CONST_ID::MAX_DECK_NAME) &&
                !Any(request.deck_name, [](unsigned char c) { return c < ' ' || c == 0x7f; }),
            ERROR_DECK_NAME_LENGTH);
    saved.deck_name = request.deck_name;
    call.Send(RecvSaveDeckUpdateR{saved});
}

void DeleteSaveDeck(Call& call, const RecvDeleteSaveDeck& request) {
    OwnSaved(call, request.deck_num);
    std::erase_if(call.State().save_deck_data_list,
                  [&](const SaveDeckDataP& saved) { return saved.deck_num == request.deck_num; });
    call.Send(RecvSaveDeckRemoveR{{request.deck_num}});
}

/// The slot's cards become the main unit, if its main cards are all still there; the push of the main unit
/// follows.
void LoadSaveDeckData(Call& call, const RecvLoadSaveDeckData& request) {
    SaveDeckDataP saved = OwnSaved(call, request.deck_num);
    ClearMissingUnderCards(call, saved.under_card_uniqid_list);
    List<u64> ids = ToList(Concat(saved.card_uniqid_list, saved.under_card_uniqid_list));
    std::erase(ids, 0);
    for (const u64 id : ids) OwnCard(call, id);
    Require(saved.card_uniqid_list.size() == 5 && !Contains(saved.card_uniqid_list, 0),
            ERROR_CHARA_NUMBER_LESS);
    MainDeckDataP& deck = call.State().main_deck_data;
    deck.card_uniqid_list = saved.card_uniqid_list;
    deck.under_card_uniqid_list = saved.under_card_uniqid_list;
}

} // namespace

void AddSavedDeckRoutes(Routes& routes) {
    routes.Add(SetSaveDeckData);
    routes.Add(SetSaveDeckName);
    routes.Add(DeleteSaveDeck);
    routes.Add(LoadSaveDeckData);
}

} // namespace kelm::server

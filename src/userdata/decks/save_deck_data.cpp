/*
 * Gives a saved deck's costume and ability fields a view by position, and builds new save records
 * from a deck and its cards. Two tables of member pointers tie a main position's index to its
 * fields, and reading and writing both go through them. The position views point into the deck's
 * record instead of copying it, so they are rebuilt when a usable record is set. Only main cards
 * contribute costumes and abilities; under cards are saved as ids alone.
 */
#include "userdata/decks/save_deck_data.h"

#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_costume_data.h"

namespace kelm {

namespace {

// Entry i belongs to main position i, and ABILITIES must keep the same order. Reordering one table
// would give a card's costume or abilities to another position.
constexpr std::array COSTUMES = {&SaveDeckDataP::costume_data_ce, &SaveDeckDataP::costume_data_lf,
                                 &SaveDeckDataP::costume_data_rf, &SaveDeckDataP::costume_data_ls,
                                 &SaveDeckDataP::costume_data_rs};
constexpr std::array ABILITIES = {&SaveDeckDataP::ability_id_list_ce, &SaveDeckDataP::ability_id_list_lf,
                                  &SaveDeckDataP::ability_id_list_rf, &SaveDeckDataP::ability_id_list_ls,
                                  &SaveDeckDataP::ability_id_list_rs};

/// One record for each position, from the idol who stands there and that position's ids, held inside the
/// saved deck's own record.
template <class T, class Field, std::size_t N>
PtrList<T> ByPosition(const SaveDeckData& deck, const Ptr<SaveDeckDataP>& data,
                      const std::array<Field, N>& idsByPosition) {
    PtrList<T> records;
    const PtrList<CardData> cards = deck.CardList();
    for (const Field field : idsByPosition) {
        // One record is added on each pass, so the count so far is the index of the current
        // position. A position without a card gets idol id 0 but still has its record, which keeps
        // the later indexes aligned.
        const Ptr<CardData> card = ElementAtOrDefault(cards, records.Count());
        auto& ids = (*data).*field;
        // The pointer aims at the one field but shares ownership of the whole record, so the
        // record lives as long as any view of it.
        records.push_back(
            New<T>(card ? card->CharaId() : 0, Ptr<std::remove_reference_t<decltype(ids)>>(data, &ids)));
    }
    return records;
}

} // namespace

Ptr<CostumeData> DeckCostumeData::GetCostumeData(COSTUME_TYPE type) const {
    // Relies on BODY and BACK being the lowest and highest of the costume types that have an id
    // here.
    if (type < COSTUME_TYPE::BODY || type > COSTUME_TYPE::BACK) return nullptr;
    return FindAtCharaIdAndId(
        MngCostumeData::List(), m_charaId,
        PickCostumeId(type, m_data->bodyid, m_data->headid, m_data->faceid, m_data->backid));
}

PtrList<AbilityData> DeckAbilityData::AbilityList() const {
    return Select(*m_abilityidList, [this](u32 id) {
        return FindAtCharaIdAndAbilityId(MngAbilityData::List(), m_charaId, id);
    });
}

void SaveDeckData::Set(Ptr<SaveDeckDataP> data) {
    m_data = std::move(data);
    // An empty or deleted slot keeps showing what it showed.
    if (IsValid()) BuildPositions();
}

void SaveDeckData::SetDummyData(SaveDeckDataP data) {
    // The deck gets a record of its own, and its positions are built without the validity test
    // that Set makes.
    m_data = New<SaveDeckDataP>(std::move(data));
    BuildPositions();
    m_isInvalid = false;
}

// Has to run after m_data is replaced, because the views hold addresses inside that record.
void SaveDeckData::BuildPositions() {
    m_deckCostumeList = ByPosition<DeckCostumeData>(*this, m_data, COSTUMES);
    m_deckAbilityList = ByPosition<DeckAbilityData>(*this, m_data, ABILITIES);
}

namespace SaveDeckDataExt {

List<DeckCostumeDataP> GetCostumeList(const SaveDeckDataP& data) {
    return Select(COSTUMES, [&](const auto field) { return data.*field; });
}

List<List<u32>> GetAbilityIdList(const SaveDeckDataP& data) {
    return Select(ABILITIES, [&](const auto field) { return data.*field; });
}

Ptr<SaveDeckData> FindAtDeckNum(const PtrList<SaveDeckData>& decks, u8 deckNum) {
    return ElementAtOrDefault(decks, FindIndexAtDeckNum(decks, deckNum));
}

int FindIndexAtDeckNum(const PtrList<SaveDeckData>& decks, u8 deckNum) {
    // The deck number is matched, not used as an index, and the first match wins. The list must
    // hold no null deck.
    return FindIndex(decks, [=](const Ptr<SaveDeckData>& deck) { return deck->DeckNum() == deckNum; });
}

MainDeckDataP ToMainDeckDataP(const SaveDeckDataP& data) {
    return {"", data.card_uniqid_list, data.under_card_uniqid_list};
}

} // namespace SaveDeckDataExt

inline namespace CardDataExt {

DeckCostumeDataP ToDeckCostumeDataP(const CardDataP& card) {
    return {.bodyid = card.costume_bodyid,
            .headid = card.costume_headid,
            .faceid = card.costume_faceid,
            .backid = card.costume_backid};
}

DeckCostumeDataP ToDeckCostumeDataP(const CardData& card) {
    return ToDeckCostumeDataP(card.Data());
}

} // namespace CardDataExt

SaveDeckDataP CreateSaveDeckDataP(u8 deckNum, const IDeckData& deck) {
    List<CardDataP> cards;
    // Empty positions are skipped, so an index in `cards` is not a position. The overload below
    // therefore matches by unique id.
    for (const Ptr<CardData>& card : deck.CardListWithoutNull()) cards.push_back(card->Data());
    return CreateSaveDeckDataP(deckNum, {"", deck.CardUniqIdList(), deck.UnderCardUniqIdList()}, cards);
}

SaveDeckDataP CreateSaveDeckDataP(u8 deckNum, const MainDeckDataP& deck, const List<CardDataP>& cards) {
    SaveDeckDataP saved{.deck_num = deckNum,
                        .deck_name = string(DEFAULT_SAVE_DECK_NAME),
                        .card_uniqid_list = deck.card_uniqid_list,
                        .under_card_uniqid_list = deck.under_card_uniqid_list};
    // The bound covers lists shorter than five and keeps i within the two tables.
    for (int i = 0; i < std::min<int>(MainDeckData::CARD_SLOT_COUNT, deck.card_uniqid_list.Count()); ++i) {
        const u64 id = deck.card_uniqid_list[i];
        const auto card = std::ranges::find(cards, id, &CardDataP::card_uniqid);
        // The position keeps its default costume and abilities. With ids {11, 0, 13} and records
        // for 11 and 13, positions 0 and 2 are filled and position 1 stays at its defaults.
        if (card == cards.end()) continue;
        saved.*COSTUMES[i] = ToDeckCostumeDataP(*card);
        saved.*ABILITIES[i] = card->AbilityIdList();
    }
    return saved;
}

} // namespace kelm

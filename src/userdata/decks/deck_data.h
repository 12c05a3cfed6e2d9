#pragma once

#include "core/enums/rank.h"
#include "protocol/records/deck_records.h"
#include "userdata/cards/card_data.h"

namespace kelm {

/// Five main cards and five under cards, each list in position order. Id 0, or a card that the player no
/// longer owns, is an empty position and reads as a null card.
class IDeckData {
public:
    virtual ~IDeckData() = default;
    virtual const string& DeckName() const = 0;
    virtual const List<u64>& CardUniqIdList() const = 0;
    virtual const List<u64>& UnderCardUniqIdList() const = 0;

    PtrList<CardData> CardList() const;
    PtrList<CardData> UnderCardList() const;
    /// The main cards, then the under cards.
    PtrList<CardData> AllCardList() const;
    PtrList<CardData> CardListWithoutNull() const { return ToList(NotNull(CardList())); }
    PtrList<CardData> UnderCardListWithoutNull() const { return ToList(NotNull(UnderCardList())); }
    PtrList<CardData> AllCardListWithoutNull() const { return ToList(NotNull(AllCardList())); }
    Ptr<CardData> Center() const;

    /// Whether the list holds the id. Id 0 marks an empty slot, so it is held whenever a slot is empty: an
    /// edit that moves a card to 0 finds the first empty position this way.
    bool ContainsMain(u64 cardUniqId) const;
    bool ContainsUnder(u64 cardUniqId) const;
    bool Contains(u64 cardUniqId) const { return ContainsMain(cardUniqId) || ContainsUnder(cardUniqId); }
    u32 TotalParam() const;
    RANK Rank() const;
};

/// Membership tests over one deck or over a list of decks.
namespace IDeckDataExt {

inline bool IsContainsMain(const IDeckData& deck, u64 cardUniqId) {
    return deck.ContainsMain(cardUniqId);
}
inline bool IsContainsUnder(const IDeckData& deck, u64 cardUniqId) {
    return deck.ContainsUnder(cardUniqId);
}
inline bool IsContains(const IDeckData& deck, u64 cardUniqId) {
    return deck.Contains(cardUniqId);
}
inline bool IsContains(const IDeckData& deck, const CardData& card) {
    return deck.Contains(card.CardUniqId());
}
/// Whether some deck of `decks` holds the card, anywhere, as a main card, or as an under card.
bool IsAnyDeck(const PtrList<IDeckData>& decks, const CardData& card);
bool IsAnyDeckMain(const PtrList<IDeckData>& decks, const CardData& card);
bool IsAnyDeckUnder(const PtrList<IDeckData>& decks, const CardData& card);

} // namespace IDeckDataExt

/// The deck that plays lives.
class MainDeckData final : public SharedWrapper<MainDeckDataP>, public IDeckData {
public:
    static constexpr int CARD_SLOT_COUNT = 5;

    explicit MainDeckData(MainDeckDataP data = {}) : SharedWrapper(std::move(data)) {}
    /// Over the record handed in, shared with whoever holds it.
    explicit MainDeckData(Ptr<MainDeckDataP> data) : SharedWrapper(std::move(data)) {}

    using SharedWrapper::Set;
    /// Holds the other deck's record itself, not a copy, so that an edit of either shows in both.
    void Set(const MainDeckData& other) { Share(other); }

    const string& DeckName() const override { return m_data->deck_name; }
    void SetDeckName(string name) { m_data->deck_name = std::move(name); }
    const List<u64>& CardUniqIdList() const override { return m_data->card_uniqid_list; }
    const List<u64>& UnderCardUniqIdList() const override { return m_data->under_card_uniqid_list; }

    /// Puts card `after` where card `before` is now (0 for none). If `after` was elsewhere in the deck, the
    /// two change places.
    void EditMainCard(POSITION_TYPE position, u64 before, u64 after);
    void EditUnderCard(POSITION_TYPE position, u64 before, u64 after);
    /// Only the one list: `after` goes to `index`, and takes the place of `before` if it was elsewhere in it.
    void EditMainCard(int index, u64 before, u64 after) {
        Edit(m_data->card_uniqid_list, index, before, after);
    }
    void EditUnderCard(int index, u64 before, u64 after) {
        Edit(m_data->under_card_uniqid_list, index, before, after);
    }
    static void Edit(List<u64>& list, int index, u64 before, u64 after);
    bool IsEqualCardUniqIdList(const MainDeckData& other) const;
};

namespace MainDeckDataExt {
/// One deck per record, made anew on each walk.
inline auto ToWithMst(const List<MainDeckDataP>& records) {
    return ToWithMstOnDemand<MainDeckData>(records);
}
} // namespace MainDeckDataExt

} // namespace kelm

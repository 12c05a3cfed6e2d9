/*
 * Wraps stored opponents for free battles and puts them in the order that the player chose. An
 * opponent's summary and deck are built together with it, and the deck's cards point into the deck
 * record instead of holding records of their own. Sorting reads the summary, never the deck.
 */
#include "userdata/social/free_live_battle_data.h"

namespace kelm {

BattleDeckData::BattleDeckData(const BattleDeckDataP& data) : SharedWrapper(data) {
    for (const Ptr<CardDataP>& card : PartsOf(m_data, m_data->main_card_list))
        m_mainCardList.push_back(New<CardData>(card, true));
    // An empty slot still adds an entry, so indexes keep matching positions: a card, a gap and a
    // card give three entries with null in the middle. Each pointer shares ownership of the whole
    // deck record while pointing at the slot's first card, so `card_data` must not be resized
    // afterwards.
    for (BattleCardDataP& slot : m_data->under_card_list)
        m_underCardList.push_back(slot.card_data.empty()
                                      ? nullptr
                                      : New<CardData>(Ptr<CardDataP>(m_data, &slot.card_data[0]), true));
}

FreeLiveBattleUserData::FreeLiveBattleUserData(const FreeLiveBattleUserDataP& data)
    : Wrapper(data), m_summary(New<kelm::UserSummaryData>(*data.user_summary_data)),
      m_deck(New<kelm::BattleDeckData>(*data.deck_data)) {}

bool FreeLiveBattleUserData::IsFilter(const List<FREE_LIVE_BATTLE_USER_FILTER_FLAG>& filterList) const {
    using enum FREE_LIVE_BATTLE_USER_FILTER_FLAG;
    return Passes(filterList, IsFriend() ? FRIEND : NOT_FRIEND);
}

namespace FreeLiveBattleUserDataExt {

PtrList<FreeLiveBattleUserData> OrderByAtType(PtrList<FreeLiveBattleUserData> users,
                                              FreeLiveBattleUserSortType type) {
    return SortedByKey(std::move(users), [=](const FreeLiveBattleUserData& user) -> u32 {
        const UserSummaryData& summary = *user.UserSummaryData();
        switch (type) {
        // The key is 1 for a friend and 0 for anyone else.
        case FreeLiveBattleUserSortType::FRIEND: return user.IsFriend();
        case FreeLiveBattleUserSortType::TOTAL_PARAM: return summary.TotalParam();
        case FreeLiveBattleUserSortType::LEVEL: return summary.PlayerLevel();
        // This and the next two compare the card in the player's summary, not the cards of the
        // battle deck.
        case FreeLiveBattleUserSortType::VOCAL: return summary.CardData()->Vocal();
        case FreeLiveBattleUserSortType::DANCE: return summary.CardData()->Dance();
        case FreeLiveBattleUserSortType::STYLE: return summary.CardData()->Style();
        }
        return 0;
    });
}

PtrList<FreeLiveBattleUserData> SortAtData(const PtrList<FreeLiveBattleUserData>& users,
                                           const FreeLiveBattleUserSortData& data) {
    return FilterAndReverse(OrderByAtType(users, data.SortType()), data);
}

} // namespace FreeLiveBattleUserDataExt

} // namespace kelm

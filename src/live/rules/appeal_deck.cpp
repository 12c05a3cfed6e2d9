/*
 * Builds appeal cards from a unit's cards and deals them through five slots, the last of which
 * holds the next card. Playing a card sends it to the discard pile, moves the next card into its
 * slot and refills the next slot from the talon. An empty talon takes over the discard pile, so
 * the cards keep circulating.
 */
#include "live/rules/appeal_deck.h"

#include "core/random_utils.h"

namespace kelm {

namespace {

constexpr int NUMBER_OF_SHUFFLE = 100;

Ptr<AppealCardData> CreateCard(const Ptr<LiveCardData>& owner, u32 appealId, bool isSpAppeal) {
    const Ptr<LiveAppealMst> row = appealId == 0 ? nullptr : LiveAppealTable::FindAtLiveAppealId(appealId);
    if (!row) return nullptr;
    return New<AppealCardData>(owner, row, isSpAppeal, LiveAppealEffectData::ListOf(row, owner));
}

} // namespace

Ptr<AppealCardData> AppealCardData::CreateAppealData(const Ptr<LiveCardData>& owner) {
    return owner ? CreateCard(owner, owner->CardData()->LiveAppealId(), false) : nullptr;
}

Ptr<AppealCardData> AppealCardData::CreateSpAppealData(const Ptr<LiveCardData>& owner) {
    return owner ? CreateCard(owner, owner->CardData()->SpecialAppealId(), true) : nullptr;
}

List<Ptr<AppealCardData>> AppealCardData::CreateAppealDataList(const UnitInfo& unit) {
    return Select(unit.AllCardDataList(), CreateAppealData);
}

// `m_talon` starts as a copy of `m_cards`, so `m_cards` must stay declared before it.
AppealDeckData::AppealDeckData(const List<Ptr<AppealCardData>>& cards, bool isValidShuffle)
    : m_cards(NotNull(cards)), m_slots(EnumValues<DeckCardType>().size()), m_talon(m_cards),
      m_isValidShuffle(isValidShuffle) {
    Shuffle();
    for (Ptr<AppealCardData>& slot : m_slots)
        if (!m_talon.empty()) slot = Dequeue(m_talon);
}

Ptr<AppealCardData> AppealDeckData::Draw(DeckCardType slot) {
    Ptr<AppealCardData>& next = m_slots.back();
    if (!next) return nullptr;
    // `Ptr(next)` copies, so the next slot keeps its card until the refill below. The played card
    // has to be discarded before the talon is tested: with exactly five cards the talon is empty
    // here, and the card just played comes straight back as the next one.
    m_discard.push_back(std::exchange(m_slots[static_cast<int>(slot)], Ptr(next)));
    if (m_talon.empty()) {
        m_talon.swap(m_discard);
        Shuffle();
    }
    next = Dequeue(m_talon);
    return GetCard(slot);
}

void AppealDeckData::Shuffle() {
    if (!m_isValidShuffle || m_talon.empty()) return;
    for (int swaps = 0; swaps < NUMBER_OF_SHUFFLE; ++swaps) {
        const int i = RandomUtils::Range(m_talon.Count());
        const int j = RandomUtils::Range(m_talon.Count());
        std::swap(m_talon[i], m_talon[j]);
    }
}

} // namespace kelm

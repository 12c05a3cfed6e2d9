/*
 * Turns a unit's cards into playable appeals and deals them out as a hand. The factories all end
 * in `CreateCard`, which gives back an empty pointer rather than an appeal without a row. In the
 * deck the cards go round in a circle: from the draw pile to the next slot, into the hand, onto
 * the discard pile, and back once the draw pile has run out.
 */
#include "live_rules/appeal_deck.h"

#include "base/log.h"
#include "core/random_utils.h"

namespace kelm {

Ptr<LiveAppealMst> AppealCardData::GetAppealMst(u32 appealId) {
    Ptr<LiveAppealMst> row = LiveAppealTable::FindAtLiveAppealId(appealId);
    if (!row) Log::Warning("there is no appeal {}", appealId);
    return row;
}

// The effect list is built from the members because the parameters have been moved from by then.
// Both members must stay declared before `m_effectList`.
AppealCardData::AppealCardData(Ptr<LiveCardData> cardData, POSITION_TYPE position,
                               Ptr<LiveAppealMst> appealMst, bool isUnder, bool isSpAppeal, bool isSupport)
    : m_cardData(std::move(cardData)), m_positionType(position), m_isUnder(isUnder), m_isSpAppeal(isSpAppeal),
      m_isSupport(isSupport), m_appealMst(std::move(appealMst)),
      m_effectList(m_appealMst ? LiveAppealEffectData::ListOf(m_appealMst, m_cardData)
                               : List<LiveAppealEffectData>{}) {}

Ptr<AppealCardData> AppealCardData::CreateCard(const Ptr<LiveCardData>& cardData, POSITION_TYPE position,
                                               u32 appealId, bool isUnder, bool isSpAppeal, bool isSupport) {
    // The id 0 skips the lookup, so a card without an appeal logs no warning.
    const Ptr<LiveAppealMst> row = appealId == 0 ? nullptr : GetAppealMst(appealId);
    if (!row) return nullptr;
    return New<AppealCardData>(cardData, position, row, isUnder, isSpAppeal, isSupport);
}

Ptr<AppealCardData> AppealCardData::CreateAppealData(const Ptr<LiveCardData>& owner) {
    return owner ? CreateCard(owner, owner->PositionType(), owner->CardData()->LiveAppealId(), false, false,
                              false)
                 : nullptr;
}

Ptr<AppealCardData> AppealCardData::CreateUnderAppealData(const Ptr<LiveCardData>& owner) {
    return owner ? CreateCard(owner, owner->PositionType(), owner->CardData()->LiveAppealId(), true, false,
                              false)
                 : nullptr;
}

Ptr<AppealCardData> AppealCardData::CreateSpAppealData(const Ptr<LiveCardData>& owner, bool isSupport) {
    return owner ? CreateCard(owner, owner->PositionType(), owner->CardData()->SpecialAppealId(), false, true,
                              isSupport)
                 : nullptr;
}

Ptr<AppealCardData> AppealCardData::CreateSpAppealData(const UnitInfo& unit, POSITION_TYPE position) {
    return CreateSpAppealData(unit.GetMainCard(position));
}

Ptr<AppealCardData> AppealCardData::CreateSupportAppealData(const UnitInfo& unit) {
    return CreateSpAppealData(unit.SupporterCard(), true);
}

List<Ptr<AppealCardData>> AppealCardData::CreateAppealDataList(const UnitInfo& unit) {
    List<Ptr<AppealCardData>> appeals;
    // Empty entries are kept here, in card order; the constructor of `AppealDeckData` drops them.
    for (const Ptr<LiveCardData>& card : unit.MainCardDataList()) appeals.push_back(CreateAppealData(card));
    for (const Ptr<LiveCardData>& card : unit.UnderCardDataList())
        appeals.push_back(CreateUnderAppealData(card));
    return appeals;
}

AppealDeckData::AppealDeckData(const List<Ptr<AppealCardData>>& cards, Ptr<RandomGenerator> dice,
                               bool isValidShuffle, const Filter& filter)
    : m_appealList(ToList(NotNull(cards))), m_slots(NUMBER_OF_HAND, nullptr), m_dice(std::move(dice)) {
    Init(isValidShuffle, filter);
}

void AppealDeckData::Init(bool isValidShuffle, const Filter& filter) {
    m_isValidShuffle = isValidShuffle;
    m_talonAppealList =
        filter ? FindAll(m_appealList, [&](const Ptr<AppealCardData>& card) { return filter(card); })
               : m_appealList;
    m_talon.insert(m_talon.end(), m_talonAppealList.begin(), m_talonAppealList.end());
    Shuffle();
    // Slots fill from the front and the last one is the next card: three cards leave the fourth
    // slot and the next one empty, and `m_numberOfCard` is 3.
    for (Ptr<AppealCardData>& slot : m_slots) slot = m_talon.empty() ? nullptr : Dequeue(m_talon);
    m_numberOfCard = Count(m_slots, [](const Ptr<AppealCardData>& slot) { return bool(slot); });
    m_chargeProgress.assign(m_numberOfCard, 0.0f);
}

Ptr<AppealCardData> AppealDeckData::Find(const Filter& condition) const {
    // Searches the accepted cards in their given order, not the piles, so a card is found wherever
    // it currently lies.
    for (const Ptr<AppealCardData>& card : m_talonAppealList)
        if (condition(card)) return card;
    return nullptr;
}

Ptr<AppealCardData> AppealDeckData::Draw(DeckCardType slot) {
    Ptr<AppealCardData>& next = m_slots.back();
    if (!next) return nullptr;
    // Discarding comes before the check for an empty draw pile. With exactly five cards the deal
    // empties that pile, so the card just played is the only one to turn over, and it becomes the
    // next card again.
    m_discard.push_back(std::exchange(m_slots[static_cast<int>(slot)], Ptr(next)));
    if (m_talon.empty()) {
        m_talon.swap(m_discard);
        Shuffle();
    }
    next = Dequeue(m_talon);
    return GetCard(slot);
}

void AppealDeckData::Shuffle() {
    // An unshuffled deck must leave before `m_dice` is used, as it may have none.
    if (!m_isValidShuffle || m_talon.empty()) return;
    for (int swaps = 0; swaps < NUMBER_OF_SHUFFLE; ++swaps) {
        // Two numbers are drawn for each swap, even when they turn out equal, so a shuffle takes
        // 200 from the generator whatever the size of the pile.
        const int i = m_dice->Range(0, m_talon.Count());
        const int j = m_dice->Range(0, m_talon.Count());
        std::swap(m_talon[i], m_talon[j]);
    }
}

} // namespace kelm

#include "live_rules/appeal_deck.h"

#include "core/random_utils.h"

namespace kelm {

Ptr<LiveAppealMst> AppealCardData::GetAppealMst(u32 appealId) {
    return LiveAppealTable::FindAtLiveAppealId(appealId);
}

Ptr<AppealCardData> AppealCardData::CreateCard(const Ptr<LiveCardData>& cardData, POSITION_TYPE position,
                                               u32 appealId, bool isUnder, bool isSpAppeal, bool isSupport) {
    const Ptr<LiveAppealMst> row = appealId == 0 ? nullptr : GetAppealMst(appealId);
    if (!row) return nullptr;
    return New<AppealCardData>(cardData, row, isSpAppeal, LiveAppealEffectData::ListOf(row, cardData),
                               position, isUnder, isSupport);
}

Ptr<AppealCardData> AppealCardData::CreateAppealData(const Ptr<LiveCardData>& owner) {
    return owner ? CreateCard(owner, owner->PositionType(), owner->CardData()->LiveAppealId(),
                              owner->IsUnder(), false, owner->IsSupport())
                 : nullptr;
}

Ptr<AppealCardData> AppealCardData::CreateUnderAppealData(const Ptr<LiveCardData>& owner) {
    return owner ? CreateCard(owner, owner->PositionType(), owner->CardData()->LiveAppealId(), true, false,
                              owner->IsSupport())
                 : nullptr;
}

Ptr<AppealCardData> AppealCardData::CreateSpAppealData(const Ptr<LiveCardData>& owner) {
    return owner ? CreateCard(owner, owner->PositionType(), owner->CardData()->SpecialAppealId(),
                              owner->IsUnder(), true, owner->IsSupport())
                 : nullptr;
}

Ptr<AppealCardData> AppealCardData::CreateSpAppealData(const UnitInfo& unit, POSITION_TYPE position) {
    return CreateSpAppealData(unit.GetMainCard(position));
}

Ptr<AppealCardData> AppealCardData::CreateSupportAppealData(const UnitInfo& unit) {
    const Ptr<LiveCardData>& supporter = unit.SupporterCard();
    return supporter ? CreateCard(supporter, supporter->PositionType(),
                                  supporter->CardData()->SpecialAppealId(), false, true, true)
                     : nullptr;
}

List<Ptr<AppealCardData>> AppealCardData::CreateAppealDataList(const UnitInfo& unit) {
    return Select(unit.AllCardDataList(), CreateAppealData);
}

AppealDeckData::AppealDeckData(const List<Ptr<AppealCardData>>& cards, Ptr<RandomGenerator> dice,
                               bool isValidShuffle, const Filter& filter)
    : m_appealList(ToList(NotNull(cards))), m_dice(std::move(dice)) {
    Init(isValidShuffle, filter);
}

void AppealDeckData::Init(bool isValidShuffle, const Filter& filter) {
    m_isValidShuffle = isValidShuffle;
    m_talonAppealList =
        filter ? FindAll(m_appealList, [&](const Ptr<AppealCardData>& card) { return filter(card); })
               : m_appealList;
    m_talon = m_talonAppealList;
    m_discard.clear();
    Shuffle();
    m_slots.assign(NUMBER_OF_HAND, nullptr);
    for (Ptr<AppealCardData>& slot : m_slots)
        if (!m_talon.empty()) slot = Dequeue(m_talon);
    m_numberOfCard = Count(m_slots, [](const Ptr<AppealCardData>& slot) { return bool(slot); });
    m_chargeProgress.assign(m_numberOfCard, 0.0f);
}

Ptr<AppealCardData> AppealDeckData::Find(const Filter& condition) const {
    for (const Ptr<AppealCardData>& card : m_talonAppealList)
        if (condition(card)) return card;
    return nullptr;
}

Ptr<AppealCardData> AppealDeckData::Draw(DeckCardType slot) {
    Ptr<AppealCardData>& next = m_slots.back();
    if (!next) return nullptr;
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
        const int i = m_dice->Range(0, m_talon.Count());
        const int j = m_dice->Range(0, m_talon.Count());
        std::swap(m_talon[i], m_talon[j]);
    }
}

} // namespace kelm

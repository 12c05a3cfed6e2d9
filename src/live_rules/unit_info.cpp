/*
 * Builds a side's unit from its line-ups and works out the params of each position.
 * LiveDataCreator wraps the cards, UnitInfo sorts them into lists, and Setup then stores one sum
 * per position in the ParamManager. Setup has to run before the sums are read, because the
 * constructor only creates an empty store. CreateInfo cuts a smaller unit out of an existing one.
 */
#include "live_rules/unit_info.h"

#include "base/numeric.h"
#include "core/sequence.h"
#include "live_rules/live_utils.h"

namespace kelm {

namespace {

void Add(ParamData& sum, const ParamData& more) {
    for (const PARAM_TYPE type : PARAM_TYPES) sum[type] += more[type];
}

} // namespace

// Null entries, which stand for empty places, are dropped, as the searches below dereference every
// card. A card's place is therefore known by its PositionType, not by its index in a list. The
// combined list has main cards first and leaves out the supporter. It is built from the two member
// lists, so they must be declared before it.
UnitInfo::UnitInfo(const Cards& mainCards, const Cards& underCards, Ptr<LiveCardData> supporter,
                   u32 condition)
    : m_mainCards(ToList(NotNull(mainCards))), m_underCards(ToList(NotNull(underCards))),
      m_allCaedDataList(ToList(Concat(m_mainCards, m_underCards))), m_supporter(std::move(supporter)),
      m_condition(condition), m_paramManager(New<kelm::ParamManager>()) {}

// Each sum is built afresh from the cards and replaces the stored one, so a second call does not
// add up twice.
void UnitInfo::Setup(const OnAplayBaseParamRate& onAplayBaseParamRate) {
    for (int index = 0; index < NUMBER_OF_POSITION; ++index) {
        const POSITION_TYPE position = PositionTypeExt::FromIndex(index);
        const Ptr<LiveCardData> main = GetMainCard(position);
        // Without a main card the position gets no sum: its under cards and its share of the
        // supporter count nowhere.
        if (!main) continue;
        ParamData sum = main->Params();
        for (const auto& under : GetUnderCardList(position)) Add(sum, under->Params());
        if (m_supporter) Add(sum, SupporterShare(m_supporter->Params(), position));
        m_paramManager->SetParamData(position, sum);
    }
    // Called last, so that the callback finds every sum in place.
    if (onAplayBaseParamRate) onAplayBaseParamRate(*this);
}

// Works on a copy and leaves this unit as it is. Setup is not run here, so leaving out the
// supporter does not by itself take her share out of sums already stored.
Ptr<UnitInfo> UnitInfo::CreateInfo(const List<POSITION_TYPE>& positions, POSITION_TYPE main,
                                   bool withSupporter) const {
    const auto isLeftOut = [&](const Ptr<LiveCardData>& card) {
        return !Contains(positions, card->PositionType());
    };
    const auto part = New<UnitInfo>(*this);
    RemoveWhere(part->m_mainCards, isLeftOut);
    RemoveWhere(part->m_underCards, isLeftOut);
    // The combined list is separate from the other two and has to be cut in the same way.
    RemoveWhere(part->m_allCaedDataList, isLeftOut);
    if (!withSupporter) part->m_supporter = nullptr;
    part->m_mainPosition = main;
    return part;
}

UnitInfo::Cards UnitInfo::Find(LiveCardType deckSetType, PARAM_TYPE paramType, u32 unitId,
                               u32 charaId) const {
    return FindAll(AllCardDataList(), [&](const Ptr<LiveCardData>& card) {
        return card->IsFilter(deckSetType, paramType, unitId, charaId);
    });
}

Ptr<LiveCardData> UnitInfo::GetCard(POSITION_TYPE position, bool isUnder) const {
    // Qualified, because the member function Find would otherwise hide the free one.
    return kelm::Find(isUnder ? m_underCards : m_mainCards,
                      [&](const auto& card) { return card->PositionType() == position; });
}

// A position outside the table throws here, whereas GetParamData answers it with an empty value.
void ParamManager::SetParamData(POSITION_TYPE positionType, const ParamData& paramData) {
    const int index = ToPositionId(positionType);
    if (index < 0 || index >= NUMBER_OF_POSITION)
        Throw(ErrorKind::Index, "{} is not a position", positionType);
    m_paramDataList[index] = paramData;
}

const std::optional<ParamData>& ParamManager::GetParamData(POSITION_TYPE positionType) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::optional<ParamData> NONE;
    const int index = ToPositionId(positionType);
    return index < 0 || index >= NUMBER_OF_POSITION ? NONE : m_paramDataList[index];
}

// Adds up every filled slot, whichever cards a unit has; UnitInfo::Params goes by the unit's main
// cards instead.
u32 ParamManager::GetValue(PARAM_TYPE paramType) const {
    u32 sum = 0;
    for (const auto& slot : m_paramDataList)
        if (slot) sum += slot->Get(paramType);
    return sum;
}

bool UnitInfo::HasParamData(POSITION_TYPE position) const {
    return m_paramManager->GetParamData(position).has_value();
}

// A position without a sum gives ParamData::DUMMY; HasParamData tells the two cases apart.
ParamData UnitInfo::GetParamData(POSITION_TYPE position) const {
    return m_paramManager->GetParamData(position).value_or(ParamData::DUMMY);
}

void UnitInfo::SetParamData(POSITION_TYPE position, const ParamData& paramData) {
    m_paramManager->SetParamData(position, paramData);
}

ParamData UnitInfo::Params() const {
    ParamData sum;
    for (const auto& card : m_mainCards) Add(sum, GetParamData(card->PositionType()));
    return sum;
}

// Each param is compared on its own and may come from a different card: (5, 1, 1) and (2, 8, 3)
// give (5, 8, 3). These are the main cards' own params, without under cards or supporter.
ParamData UnitInfo::MaxParams() const {
    return ParamData::From([&](PARAM_TYPE type) {
        return MaxOf(m_mainCards, [&](const auto& card) { return card->Params()[type]; });
    });
}

Ptr<LiveCardData> LiveDataCreator::CreateCardData(const Ptr<ICardData>& card, POSITION_TYPE position,
                                                  LiveCardType cardType, u32 liveId) {
    return card ? New<LiveCardData>(card, position, cardType, liveId) : nullptr;
}

// A line-up that is not empty gives one entry per position. Missing cards become null, which the
// UnitInfo constructor drops, and cards beyond the last position are ignored.
List<Ptr<LiveCardData>> LiveDataCreator::CreateCardData(const LineUp& cardList, LiveCardType cardType,
                                                        u32 liveId) {
    if (cardList.empty()) return {};
    List<Ptr<LiveCardData>> cards;
    for (int i = 0; i < UnitInfo::NUMBER_OF_POSITION; ++i)
        cards.push_back(
            CreateCardData(ElementAtOrDefault(cardList, i), PositionTypeExt::FromIndex(i), cardType, liveId));
    return cards;
}

// The supporter is given the centre as her position, but Setup spreads her params over all
// positions that have a main card.
Ptr<UnitInfo> LiveDataCreator::CreateUnitData(const LineUp& mainCardList, const LineUp& underCardList,
                                              const Ptr<ICardData>& supportCard, u32 condition, u32 liveId) {
    return New<UnitInfo>(CreateCardData(mainCardList, LiveCardType::MAIN, liveId),
                         CreateCardData(underCardList, LiveCardType::UNDER, liveId),
                         CreateCardData(supportCard, POSITION_TYPE::CENTER, LiveCardType::SUPPORT),
                         condition);
}

UnitInfo::Cards UnitInfo::GetUnderCardList(POSITION_TYPE position) const {
    return FindAll(m_underCards,
                   [&](const Ptr<LiveCardData>& card) { return card->PositionType() == position; });
}

// The centre also takes the remainder, so that the shares of all positions add up to the whole.
// Split five ways, 1003 would give 200 to each and 203 to the centre.
ParamData SupporterShare(const ParamData& supporter, POSITION_TYPE position) {
    constexpr u32 SHARES = UnitInfo::NUMBER_OF_POSITION;
    return ParamData::From([&](PARAM_TYPE type) {
        return supporter[type] / SHARES + (position == POSITION_TYPE::CENTER ? supporter[type] % SHARES : 0);
    });
}

} // namespace kelm

/*
 * Works out what an idol card shows and permits from its record, its master rows and the managers'
 * lists of abilities, idols, decks and expeditions. The rarity, raised by awakening, picks the
 * rarity row, which in turn feeds material experience and talent rates. Setters write straight
 * into the shared record, so whoever else holds it sees the change. The checks for spending a card
 * build on each other, from selling to mixing to training.
 */
#include "userdata/cards/card_data.h"

#include "base/numeric.h"
#include "core/common_const.h"
#include "master/player/const.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_chara_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_expedition_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

namespace {

/// Null for the body, which cannot be hidden.
u8 CardDataP::*DispFlagOf(COSTUME_TYPE type) {
    // A pointer to member names a field and not a record, so reading and writing visibility share
    // this one mapping. NONE gives null too.
    switch (type) {
    case COSTUME_TYPE::HEAD: return &CardDataP::costume_head_disp_flag;
    case COSTUME_TYPE::FACE: return &CardDataP::costume_face_disp_flag;
    case COSTUME_TYPE::BACK: return &CardDataP::costume_back_disp_flag;
    default: return nullptr;
    }
}

} // namespace

bool CardSortData::IsFilter() const {
    return IsFiltering(*ParamFilterList) || IsFiltering(*PositionFilterList) ||
           UnitFilterFlag != CARD_UNIT_FILTER_FLAG::ALL;
}

void CardSortData::ResetFilter() {
    // New lists: a sort state that shares the old ones keeps its filters.
    ParamFilterList = List<CARD_PARAM_FILTER_FLAG>();
    PositionFilterList = List<CARD_POSITION_FILTER_FLAG>();
    UnitFilterFlag = CARD_UNIT_FILTER_FLAG::ALL;
}

CardData::CardData(Ptr<CardDataP> data, bool isSupport, bool isReward)
    : CardDataBase(std::move(data), isSupport), m_isReward(isReward) {}

CardData::CardData(u32 cardId) : CardData(CreateCardDataP(cardId), false, true) {}

const Ptr<CardData>& CardData::DUMMY() {
    // The placeholder is a real object, so a null test does not catch it; IsValid does, through
    // the unique id.
    static const Ptr<CardData> dummy = New<CardData>(CardDataP());
    return dummy;
}

RARITY CardData::Rarity() const {
    // Relies on each awakened grade following its base grade directly in the enum.
    return static_cast<RARITY>(static_cast<int>(Mst()->Rarity()) + (IsAwaked() ? 1 : 0));
}

Ptr<RarityMst> CardData::RarityMst() const {
    // Callers dereference the result unchecked, so a grade without a row must give an empty row
    // and not null.
    return RarityTable::FindOrEmpty(&kelm::RarityMst::Rarity, Rarity());
}

bool CardData::IsBestPositionLevelMax() const {
    return BestPositionLevel() >= GetValue(CONST_ID::MAX_POSITION_LEVEL);
}

u32 CardData::ExpMaxPrev() const {
    return CardLevelTable::GetExp(*this, Level());
}

u32 CardData::ExpMaxNext() const {
    return CardLevelTable::GetExp(*this, Level() + 1);
}

u32 CardData::ExpMax() const {
    return CardLevelTable::GetExp(*this, LevelMax());
}

float CardData::ExpAmount() const {
    // With a level that runs from 100 to 300, experience 150 gives 50 / 200 = 0.25. The cap is
    // tested first, as no next level is left to measure against. The subtraction is unsigned, so
    // experience must not lie below the start of the level.
    return IsMaxLevel() ? 0 : Ratio(Exp() - ExpMaxPrev(), ExpMaxNext() - ExpMaxPrev());
}

int CardData::ExpPercent() const {
    // Rounds to the nearest whole, so 0.996 already shows as 100 before the level is full.
    return RoundToInt(ExpAmount() * 100);
}

u32 CardData::GetParam(CardSortType type) const {
    switch (type) {
    // Date and rarity have no number of their own to show, so they share the level.
    case CardSortType::DATE_TIME:
    case CardSortType::RARITY:
    case CardSortType::LEVEL: return Level();
    case CardSortType::CHANCE_RANK: return ChanceRank();
    case CardSortType::TOTAL_PARAM: return TotalParam();
    case CardSortType::VOCAL: return Vocal();
    case CardSortType::DANCE: return Dance();
    case CardSortType::STYLE: return Style();
    }
    return 0;
}

bool CardData::IsFilter(const List<CARD_PARAM_FILTER_FLAG>& paramFilterList,
                        const List<CARD_POSITION_FILTER_FLAG>& positionFilterList,
                        CARD_UNIT_FILTER_FLAG unitFilterFlag) const {
    // The unit flags come after NONE and ALL, the unit types after NONE.
    const auto wantedUnit = static_cast<UNIT_TYPE>(static_cast<int>(unitFilterFlag) - 1);
    // All three filters must pass. Shifted down by one, ALL would land on the unit type NONE, so
    // it is let through before the comparison.
    return PassesAny(paramFilterList,
                     [&](auto flag) { return ParamType() == FlagTarget<PARAM_TYPE>(flag); }) &&
           PassesAny(positionFilterList,
                     [&](auto flag) { return IsBestPosition(FlagTarget<POSITION_TYPE>(flag)); }) &&
           (unitFilterFlag == CARD_UNIT_FILTER_FLAG::ALL || UnitType() == wantedUnit);
}

bool CardData::IsVisibleCostume(COSTUME_TYPE type) const {
    const auto flag = DispFlagOf(type);
    // A part without a flag counts as shown; one with a flag is shown only at 1.
    return !flag || (*m_data).*flag == 1;
}

void CardData::SetIsVisibleCostume(COSTUME_TYPE type, bool isVisible) {
    // The bool is stored as 0 or 1, which fits the getter's test for 1. A part without a flag is
    // left alone.
    if (const auto flag = DispFlagOf(type)) (*m_data).*flag = isVisible;
}

void CardData::SetCostume(COSTUME_TYPE type, u32 costumeId) {
    switch (type) {
    case COSTUME_TYPE::BODY: m_data->costume_bodyid = costumeId; break;
    case COSTUME_TYPE::HEAD: m_data->costume_headid = costumeId; break;
    case COSTUME_TYPE::FACE: m_data->costume_faceid = costumeId; break;
    case COSTUME_TYPE::BACK: m_data->costume_backid = costumeId; break;
    case COSTUME_TYPE::NONE: break;
    }
}

bool CardData::IsSameCostume(COSTUME_TYPE type, u32 costumeId) const {
    // NONE and values outside the enum are refused first, so no id is compared for something that
    // is not a part.
    return type != COSTUME_TYPE::NONE && Contains(EnumValues<COSTUME_TYPE>(), type) &&
           GetCostumeId(type) == costumeId;
}

bool CardData::IsSameCostumeAll(const CardData& other) const {
    // Visibility counts as well: the same head part shown on one card and hidden on the other
    // makes the outfits differ.
    return All(EnumValues<COSTUME_TYPE>(), [&](COSTUME_TYPE type) {
        return GetCostumeId(type) == other.GetCostumeId(type) &&
               IsVisibleCostume(type) == other.IsVisibleCostume(type);
    });
}

PtrList<AbilityData> CardData::AbilityList() const {
    // Matches the idol as well as the id, since another idol may have learnt the same ability.
    return Select(AbilityIdList(),
                  [&](u32 id) { return FindAtCharaIdAndAbilityId(MngAbilityData::List(), CharaId(), id); });
}

void CardData::SetAbility(u32 id1, u32 id2, u32 id3, u32 id4) {
    m_data->ability_id1 = id1;
    m_data->ability_id2 = id2;
    m_data->ability_id3 = id3;
    m_data->ability_id4 = id4;
}

void CardData::SetAbilityList(const PtrList<AbilityData>& abilities) {
    // An empty slot has no ability.
    List<u32> ids =
        Select(abilities, [](const Ptr<AbilityData>& ability) { return GetAbilityIdIfNotNull(ability); });
    // The record has four slots: ids 7, 9 become 7, 9, 0, 0, which empties the last two, and
    // anything past the fourth is cut.
    ids.resize(4);
    SetAbility(ids[0], ids[1], ids[2], ids[3]);
}

bool CardData::IsSameAbilityAll(const PtrList<AbilityData>& abilities) const {
    // Sorting both sides makes 7, empty, 9 equal to 9, 7. Repeats still count, so 7, 7 differs
    // from 7.
    return OrderBy(SelectId(AbilityListWithoutNull())) == OrderBy(SelectId(NotNull(abilities)));
}

Ptr<CharaData> CardData::CharaData() const {
    return CharaDataExt::FindAtCharaIdOrDefault(MngCharaData::List(), CharaId());
}

bool CardData::IsSupportCard() const {
    return UniqId() == MngPlayerData::SupportCardUniqId();
}

Ptr<IDeckData> CardData::ContainsDeckData() const {
    // A support card is never looked up in the player's decks, so IsAnyDeck is false for it too.
    return m_isSupport ? nullptr : MngDeckData::GetContainsDeckData(*this);
}

bool CardData::IsAnyDeck() const {
    return static_cast<bool>(ContainsDeckData());
}

bool CardData::IsAnyDeckMain() const {
    return !m_isSupport && MngDeckData::MainDeckData()->ContainsMain(UniqId());
}

bool CardData::IsAnyDeckUnder() const {
    return !m_isSupport && MngDeckData::MainDeckData()->ContainsUnder(UniqId());
}

bool CardData::IsExpedition() const {
    return MngExpeditionData::IsExpedition(*this);
}

bool CardData::CanSelectMixFabric(u64 baseUniqId) const {
    // The base is excluded by unique id and not by card id, so a second copy of the same card can
    // still be spent.
    return UniqId() != baseUniqId && CanSell() && !IsExpedition();
}

bool CardData::CanSelectTrainingFabric(u64 baseUniqId, u32 sameCardId) const {
    // Comparing the group first spares the deck and expedition lookups for cards that cannot
    // match.
    return SameCardId() == sameCardId && CanSelectMixFabric(baseUniqId);
}

// Each division drops its fraction. With a rarity value of 100 and 55 own experience, 80 % of 55
// is 44 and the sum 144; for a base of the same type, 120 % of that is 172.8, kept as 172.
u32 CardData::GetFabricExp(PARAM_TYPE baseCardParamType) const {
    using namespace CommonConst;
    // Unsigned 32-bit throughout: the products wrap as the rest of the card's arithmetic does.
    u32 exp = RarityMst()->Exp() + Exp() * u32{MIX_CARD_EXP_ADD_RATE} / u32{MIX_EXP_RATE};
    if (baseCardParamType == ParamType()) exp = exp * u32{MIX_SAME_TYPE_RATE} / u32{MIX_EXP_RATE};
    return exp;
}

u32 CardData::GetTalentRate(RARITY fabricRarity) const {
    // The row belongs to the card being improved and the column to the material, so the two
    // rarities must not be swapped.
    const Ptr<kelm::RarityMst> row = RarityMst();
    return SelectRarity(fabricRarity, row->TalentRateN(), row->TalentRateR(), row->TalentRateSr(),
                        row->TalentRateSsr());
}

float CardData::GetTotalTalentRatePercent(const PtrList<CardData>& cards) const {
    // Rates are summed as whole hundredths and divided once: three materials of 2500 give 75,
    // while five would give 125 and are held at 100.
    return std::min(Ratio(SumOf(cards, [&](const CardData& card) { return GetTalentRate(card); }), 100),
                    100.0f);
}

float CardData::GetTotalTalentRatePercent(const PtrList<ItemData>& items) const {
    // Here the rate comes from the item, which is asked with this card's grade, awakening
    // included.
    const u32 rate = SumOf(items, [&](const ItemData& item) { return item.GetTalentRate(Rarity()); });
    return std::min(Ratio(rate, 100), 100.0f);
}

float CardData::GetTotalTalentRatePercent(const PtrList<CardData>& cards,
                                          const PtrList<ItemData>& items) const {
    // Both parts are already capped, but their sum can still pass the limit: 70 and 60 give 100.
    // No part is negative, so the early caps do not change the result.
    return std::min(GetTotalTalentRatePercent(cards) + GetTotalTalentRatePercent(items), 100.0f);
}

inline namespace CardDataExt {

bool IsValid(const Ptr<CardData>& card) {
    return card && card->UniqId() != 0;
}

bool IsInvalid(const Ptr<CardData>& card) {
    return !IsValid(card);
}

CardParamDataP ToCardParamDataP(const CardData& card) {
    // Takes the numbers as they are at the call, so later changes to the card do not reach the
    // result.
    return {.card_uniqid = card.UniqId(),
            .level = card.Level(),
            .exp = card.Exp(),
            .vocal = card.Vocal(),
            .dance = card.Dance(),
            .style = card.Style(),
            .dear = card.Dear(),
            .chance_rank = card.ChanceRank()};
}

} // namespace CardDataExt

} // namespace kelm

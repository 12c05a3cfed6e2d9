/*
 * Fixes a card's boosted values, summed costume rates and position row when it enters a live, so
 * that later reads are plain sums. Rates are in ten-thousandths, with `UNIT_RATE` for an unchanged
 * value.
 */
#include "live_rules/live_card_data.h"

#include "base/log.h"
#include "master/cards/card.h"
#include "userdata/cards/costume_data.h"

namespace kelm {

LiveCardData::LiveCardData(Ptr<ICardData> card, POSITION_TYPE position, LiveCardType cardType, u32 liveId)
    : m_cardType(cardType), m_card(std::move(card)), m_position(position), m_params(ToParamData(*m_card)) {
    const Ptr<CardMst> row = m_card->CardMst();
    const u32 rate = row && row->IsEnableSpecialEffect(liveId) ? row->SpecialEffectCrrctionVal() : UNIT_RATE;
    const auto costumes = m_card->CostumeList();
    for (const PARAM_TYPE type : PARAM_TYPES) {
        m_params[type] = ApplyRate(m_params[type], rate);
        for (const Ptr<CostumeData>& costume : costumes)
            if (costume) m_costumeRates[type] += costume->GetParam(type);
    }
    const u16 level = m_card->GetPositionLevel(position);
    m_positionLevelMst = PositionLevelTable::FindAtPositionLevel(level);
    if (!m_positionLevelMst) {
        Log::Warning("there is no position level {}: the card's place adds nothing", level);
        // `PositionCorrectionValue` reads the row without a null check, so an empty one has to
        // stand in.
        m_positionLevelMst = New<PositionLevelMst>();
    }
}

i32 LiveCardData::GetParamRate(PARAM_TYPE type, const Ptr<MusicMst>& music,
                               const Ptr<LiveSettingMst>& setting) const {
    const u32 musicRate = music ? music->GetParamRate(CharaId(), type, setting) : 0;
    // The sum is unsigned and may wrap below zero; the cast brings the sign back. A song rate of
    // 12000, costumes 300 and position 500 give 2800; without a song the same card gives -9200.
    return static_cast<i32>(musicRate - UNIT_RATE + GetCostumeRate(type) + PositionCorrectionValue());
}

bool LiveCardData::IsFilter(LiveCardType cardType, PARAM_TYPE paramType, u32 unitId, u32 charaId) const {
    const auto accepts = []<class T>(T criterion, T value) { return criterion == T{} || criterion == value; };
    return accepts(cardType, m_cardType) && accepts(paramType, ParamType()) && accepts(unitId, UnitId()) &&
           accepts(charaId, CharaId());
}

} // namespace kelm

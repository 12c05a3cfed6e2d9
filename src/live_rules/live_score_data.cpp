/*
 * Keeps a side's running scores within bounds and gathers its voltage buffs, then folds co-op
 * seats into one unit record. Every score write ends in the three-value SetScore, which clamps,
 * stores and raises the event. Scores are running totals, while buffs last from one Sum to the
 * next.
 */
#include "live_rules/live_score_data.h"

#include "master/live/live_const.h"

namespace kelm {

namespace {

i32 BaseValue(u32 maxParam) {
    return static_cast<i32>(maxParam * LiveConstIdExt::VoltageBaseCoefficient());
}

/// The rules' buff sums wrap at 32 bits.
i32 Wrap(i64 value) {
    return static_cast<i32>(value);
}

} // namespace

LiveScoreData::LiveScoreData(i32 vocal, i32 dance, i32 style, u32 maxVocal, u32 maxDance, u32 maxStyle,
                             i32 min, i32 max)
    : m_minValue(min), m_maxValue(max) {
    // Clamp reads the bounds, so they are set in the initialiser list, ahead of this call.
    SetScore(vocal, dance, style);
    m_baseVocal = BaseValue(maxVocal);
    m_baseDance = BaseValue(maxDance);
    m_baseStyle = BaseValue(maxStyle);
}

i32 LiveScoreData::SetScore(i32 vocal, i32 dance, i32 style) {
    m_vocal = Clamp(vocal);
    m_dance = Clamp(dance);
    m_style = Clamp(style);
    const i32 total = GetTotal();
    // Raised once all three scores are stored, so a handler that reads the record back sees the
    // new values.
    OnChanged(total);
    return total;
}

i32 LiveScoreData::AddScore(i32 vocal, i32 dance, i32 style) {
    // Widened before adding: 99,999,990 plus 2,147,483,647 would overflow 32 bits, but here it
    // clamps to the maximum.
    return SetScore(Clamp(i64{m_vocal} + vocal), Clamp(i64{m_dance} + dance), Clamp(i64{m_style} + style));
}

void LiveScoreData::AddVoltageBuff(PARAM_TYPE type, i32 value) {
    switch (type) {
    case PARAM_TYPE::NONE: m_voltageBuffValue = Wrap(i64{m_voltageBuffValue} + value); break;
    case PARAM_TYPE::VOCAL: m_vocalVoltageBuffValue = Wrap(i64{m_vocalVoltageBuffValue} + value); break;
    case PARAM_TYPE::DANCE: m_danceVoltageBuffValue = Wrap(i64{m_danceVoltageBuffValue} + value); break;
    case PARAM_TYPE::STYLE: m_styleVoltageBuffValue = Wrap(i64{m_styleVoltageBuffValue} + value); break;
    default: break;
    }
}

void LiveScoreData::ClearVoltageBuff() {
    m_voltageBuffValue = m_vocalVoltageBuffValue = m_danceVoltageBuffValue = m_styleVoltageBuffValue = 0;
}

const Ptr<LiveScoreData>& LiveScoreManager::Sum() {
    LiveScoreData& unit = *m_scoreData;
    // Drops the previous frame's buffs, which would otherwise be added again.
    unit.ClearVoltageBuff();
    i64 vocal = 0, dance = 0, style = 0;
    i64 vocalBuff = 0, danceBuff = 0, styleBuff = 0;
    for (const Ptr<LiveScoreData>& seat : m_dataList) {
        vocal += seat->Vocal();
        dance += seat->Dance();
        style += seat->Style();
        // A seat's getter already includes its common buff, so the unit's own common buff stays 0.
        // A seat with common 5 and vocal 3 adds 8 to vocal and 5 each to dance and style.
        vocalBuff += seat->VocalVoltageBuff();
        danceBuff += seat->DanceVoltageBuff();
        styleBuff += seat->StyleVoltageBuff();
        seat->ClearVoltageBuff();
    }
    // Set, not added, because the seats hold totals; with no seats the sums are 0, moved into the
    // unit's bounds.
    unit.SetScore(unit.Clamp(vocal), unit.Clamp(dance), unit.Clamp(style));
    unit.AddVoltageBuff(PARAM_TYPE::VOCAL, Wrap(vocalBuff));
    unit.AddVoltageBuff(PARAM_TYPE::DANCE, Wrap(danceBuff));
    unit.AddVoltageBuff(PARAM_TYPE::STYLE, Wrap(styleBuff));
    return m_scoreData;
}

} // namespace kelm

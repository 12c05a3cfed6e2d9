#include "live_rules/live_score_data.h"

#include "master/live/live_const.h"

namespace kelm {

LiveScoreData::LiveScoreData(const ParamData& maxParams, const Scores& scores, i32 minValue, i32 maxValue)
    : m_minValue(minValue), m_maxValue(maxValue) {
    SetScore(scores);
    for (const PARAM_TYPE type : PARAM_TYPES)
        m_baseValues[type] = static_cast<i32>(maxParams[type] * LiveConstIdExt::VoltageBaseCoefficient());
}

i32 LiveScoreData::SetScore(const Scores& scores) {
    m_scores = Scores::From([&](PARAM_TYPE type) { return Clamp(scores[type]); });
    const i32 total = GetTotal();
    OnChanged(total);
    return total;
}

i32 LiveScoreData::AddScore(const Scores& scores) {
    return SetScore(Scores::From([&](PARAM_TYPE type) { return Clamp(i64{m_scores[type]} + scores[type]); }));
}

void LiveScoreData::AddVoltageBuff(PARAM_TYPE type, i32 points) {
    if (IsParam(type)) m_voltageBuffs[type] = static_cast<i32>(i64{m_voltageBuffs[type]} + points);
    if (type == PARAM_TYPE::NONE)
        for (const PARAM_TYPE each : PARAM_TYPES) AddVoltageBuff(each, points);
}

void LiveScoreData::Sum(const List<Ptr<LiveScoreData>>& seats) {
    Scores sums;
    ClearVoltageBuff();
    for (const auto& seat : seats) {
        for (const PARAM_TYPE type : PARAM_TYPES) {
            sums[type] = Clamp(i64{sums[type]} + seat->m_scores[type]);
            AddVoltageBuff(type, seat->m_voltageBuffs[type]);
        }
        seat->ClearVoltageBuff();
    }
    SetScore(sums);
}

} // namespace kelm

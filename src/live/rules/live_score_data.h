#pragma once

#include "base/event.h"
#include "live/rules/per_param.h"
#include "protocol/records/quest_records.h"

namespace kelm {

/// A side's running scores. Each side has two: raw damage, which moves the voltage, and points.
class LiveScoreData {
public:
    static constexpr i32 MAX_SCORE = 99'999'999;

    /// Raised with the total on every write, changed or not.
    Event<i32> OnChanged;

    /// `maxParams` are the unit's largest card values, from which its part of each voltage bar follows.
    explicit LiveScoreData(const ParamData& maxParams = {});

    /// Each 0 to `MAX_SCORE`.
    const Scores& Values() const { return m_scores; }
    i32 GetTotal() const { return std::min(m_scores.Total(), MAX_SCORE); }
    /// The total for `NONE`.
    i32 GetValue(PARAM_TYPE type) const { return type == PARAM_TYPE::NONE ? GetTotal() : m_scores.Get(type); }
    i32 GetBaseValue(PARAM_TYPE type) const { return m_baseValues.Get(type); }

    void SetScore(const Scores& scores);
    void AddScore(const Scores& scores);

    // Points by which to push a param's voltage in this frame; `NONE` pushes all three.
    i32 GetVoltageBuff(PARAM_TYPE type) const { return m_voltageBuffs.Get(type); }
    void AddVoltageBuff(PARAM_TYPE type, i32 points);
    void ClearVoltageBuff() { m_voltageBuffs = {}; }

    /// Makes this the record of a co-op unit: the sum of its seats' scores, with their buffs taken over.
    void Sum(const List<Ptr<LiveScoreData>>& seats);

private:
    Scores m_scores, m_baseValues, m_voltageBuffs;
};

/// The scores of a skipped live, as the server gives them.
inline Scores ScoresOf(const ScoreDataP& payload) {
    return {i32(payload.vocal), i32(payload.dance), i32(payload.style)};
}

} // namespace kelm

#pragma once

#include "base/event.h"
#include "live_rules/per_param.h"
#include "protocol/records/quest_records.h"

namespace kelm {

/// What the voltage and the result screens read of a side's scores.
class ILiveScoreData {
public:
    static constexpr i32 MAX_SCORE = 99'999'999;

    virtual ~ILiveScoreData() = default;

    virtual const Scores& Values() const = 0;
    /// Each side's starting part of the voltage bar.
    virtual const Scores& BaseValues() const = 0;
    /// Points by which to push each param's voltage in this frame.
    virtual const Scores& VoltageBuffs() const = 0;

    i32 Vocal() const { return Values().Vocal; }
    i32 Dance() const { return Values().Dance; }
    i32 Style() const { return Values().Style; }
    i32 BaseVocal() const { return BaseValues().Vocal; }
    i32 BaseDance() const { return BaseValues().Dance; }
    i32 BaseStyle() const { return BaseValues().Style; }
    i32 VocalVoltageBuff() const { return VoltageBuffs().Vocal; }
    i32 DanceVoltageBuff() const { return VoltageBuffs().Dance; }
    i32 StyleVoltageBuff() const { return VoltageBuffs().Style; }

    /// 0 to `MAX_SCORE`.
    i32 GetTotal() const {
        return static_cast<i32>(std::clamp<i64>(i64{Vocal()} + Dance() + Style(), 0, MAX_SCORE));
    }
    /// The total for `NONE`, 0 for anything but a param.
    i32 GetValue(PARAM_TYPE type) const { return type == PARAM_TYPE::NONE ? GetTotal() : Values().Get(type); }
    /// 0 for anything but a param, `NONE` included.
    i32 GetBaseValue(PARAM_TYPE type) const { return BaseValues().Get(type); }
    i32 GetVoltageBuff(PARAM_TYPE type) const { return VoltageBuffs().Get(type); }
    const ILiveScoreData& GetInterface() const { return *this; }
};

/// A side's running scores. Each side has two: raw damage, which moves the voltage, and points.
class LiveScoreData : public ILiveScoreData {
public:
    /// Raised with the total on every write, changed or not.
    Event<i32> OnChanged;

    /// `maxParams` are the unit's largest card values, from which its part of each voltage bar follows.
    explicit LiveScoreData(const ParamData& maxParams = {}, const Scores& scores = {}, i32 minValue = 0,
                           i32 maxValue = MAX_SCORE);

    const Scores& Values() const override { return m_scores; }
    const Scores& BaseValues() const override { return m_baseValues; }
    const Scores& VoltageBuffs() const override { return m_voltageBuffs; }

    /// Score plus base value.
    i32 TotalVocal() const { return Vocal() + BaseVocal(); }
    i32 TotalDance() const { return Dance() + BaseDance(); }
    i32 TotalStyle() const { return Style() + BaseStyle(); }

    /// Each kept within the bounds; gives the total.
    i32 SetScore(const Scores& scores);
    i32 AddScore(const Scores& scores);

    /// `NONE` pushes all three; other types are ignored.
    void AddVoltageBuff(PARAM_TYPE type, i32 points);
    void ClearVoltageBuff() { m_voltageBuffs = {}; }

    /// Makes this the record of a co-op unit: the sum of its seats' scores, with their buffs taken over.
    void Sum(const List<Ptr<LiveScoreData>>& seats);
    /// Drops the listeners.
    void Dispose() { OnChanged.Clear(); }

private:
    i32 Clamp(i64 score) const { return static_cast<i32>(std::clamp<i64>(score, m_minValue, m_maxValue)); }

    Scores m_scores, m_baseValues, m_voltageBuffs;
    i32 m_minValue, m_maxValue;
};

/// The scores of a result that was not played out, with neither base values nor buffs.
class DummyScoreData : public ILiveScoreData {
public:
    DummyScoreData() = default;
    DummyScoreData(i32 vocal, i32 dance, i32 style) : m_scores{vocal, dance, style} {}

    const Scores& Values() const override { return m_scores; }
    const Scores& BaseValues() const override { return m_zero; }
    const Scores& VoltageBuffs() const override { return m_zero; }

private:
    Scores m_scores, m_zero;
};

/// The scores of a skipped live, as the server gives them.
inline Scores ScoresOf(const ScoreDataP& payload) {
    return {i32(payload.vocal), i32(payload.dance), i32(payload.style)};
}

/// A skipped live's scores as a record.
class SkipScoreData : public DummyScoreData {
public:
    explicit SkipScoreData(const ScoreDataP& data)
        : DummyScoreData(i32(data.vocal), i32(data.dance), i32(data.style)) {}
};

/// Sums the seats' records of a co-op unit into the unit's record, once a frame.
class LiveScoreManager {
public:
    LiveScoreManager(Ptr<LiveScoreData> baseData, List<Ptr<LiveScoreData>> list)
        : m_scoreData(std::move(baseData)), m_dataList(std::move(list)) {}

    const Ptr<LiveScoreData>& Sum() {
        m_scoreData->Sum(m_dataList);
        return m_scoreData;
    }

private:
    Ptr<LiveScoreData> m_scoreData;
    List<Ptr<LiveScoreData>> m_dataList;
};

} // namespace kelm

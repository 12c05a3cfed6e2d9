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

    /// A handler of the change event, raised with the total; a record that is never written keeps none.
    virtual EventToken AddOnChanged(const Action<i32>& handler) = 0;
    virtual void RemoveOnChanged(EventToken token) = 0;

    virtual i32 Vocal() const = 0;
    virtual i32 Dance() const = 0;
    virtual i32 Style() const = 0;
    /// Each side's starting part of the voltage bar.
    virtual i32 BaseVocal() const = 0;
    virtual i32 BaseDance() const = 0;
    virtual i32 BaseStyle() const = 0;
    /// Points by which to push each param's voltage in this frame.
    virtual i32 VocalVoltageBuff() const = 0;
    virtual i32 DanceVoltageBuff() const = 0;
    virtual i32 StyleVoltageBuff() const = 0;

    Scores Values() const { return {Vocal(), Dance(), Style()}; }
    Scores BaseValues() const { return {BaseVocal(), BaseDance(), BaseStyle()}; }
    Scores VoltageBuffs() const { return {VocalVoltageBuff(), DanceVoltageBuff(), StyleVoltageBuff()}; }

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

    /// The max values are the unit's largest card values, from which its part of each voltage bar follows.
    LiveScoreData(i32 vocal, i32 dance, i32 style, u32 maxVocal, u32 maxDance, u32 maxStyle, i32 min,
                  i32 max);
    explicit LiveScoreData(const ParamData& maxParams = {}, const Scores& scores = {}, i32 minValue = 0,
                           i32 maxValue = MAX_SCORE)
        : LiveScoreData(scores.Vocal, scores.Dance, scores.Style, maxParams.Vocal, maxParams.Dance,
                        maxParams.Style, minValue, maxValue) {}

    EventToken AddOnChanged(const Action<i32>& handler) override { return OnChanged.Add(handler); }
    void RemoveOnChanged(EventToken token) override { OnChanged.Remove(token); }

    i32 Vocal() const override { return m_vocal; }
    i32 Dance() const override { return m_dance; }
    i32 Style() const override { return m_style; }
    i32 BaseVocal() const override { return m_baseVocal; }
    i32 BaseDance() const override { return m_baseDance; }
    i32 BaseStyle() const override { return m_baseStyle; }
    /// The common buff counts for each of the three.
    i32 VocalVoltageBuff() const override { return m_voltageBuffValue + m_vocalVoltageBuffValue; }
    i32 DanceVoltageBuff() const override { return m_voltageBuffValue + m_danceVoltageBuffValue; }
    i32 StyleVoltageBuff() const override { return m_voltageBuffValue + m_styleVoltageBuffValue; }

    /// Score plus base value.
    i32 TotalVocal() const { return Vocal() + BaseVocal(); }
    i32 TotalDance() const { return Dance() + BaseDance(); }
    i32 TotalStyle() const { return Style() + BaseStyle(); }

    /// Each kept within the bounds; gives the total.
    i32 SetScore(i32 vocal, i32 dance, i32 style);
    i32 SetScore(const Scores& scores) { return SetScore(scores.Vocal, scores.Dance, scores.Style); }
    i32 AddScore(i32 vocal, i32 dance, i32 style);
    i32 AddScore(const Scores& scores) { return AddScore(scores.Vocal, scores.Dance, scores.Style); }

    /// `NONE` goes to the common buff; other types are ignored.
    void AddVoltageBuff(PARAM_TYPE type, i32 value);
    /// All four buffs.
    void ClearVoltageBuff();

    /// Drops the listeners.
    void Dispose() { OnChanged.Clear(); }

private:
    friend class LiveScoreManager;

    i32 Clamp(i64 score) const { return static_cast<i32>(std::clamp<i64>(score, m_minValue, m_maxValue)); }

    i32 m_vocal = 0, m_dance = 0, m_style = 0;
    i32 m_baseVocal = 0, m_baseDance = 0, m_baseStyle = 0;
    i32 m_minValue, m_maxValue;
    /// Counts for all three params.
    i32 m_voltageBuffValue = 0;
    i32 m_vocalVoltageBuffValue = 0, m_danceVoltageBuffValue = 0, m_styleVoltageBuffValue = 0;
};

/// Scores alone, of a live that was not played out: neither base values nor buffs.
class UnplayedScoreData : public ILiveScoreData {
public:
    EventToken AddOnChanged(const Action<i32>&) override { return {}; }
    void RemoveOnChanged(EventToken) override {}
    i32 BaseVocal() const override { return 0; }
    i32 BaseDance() const override { return 0; }
    i32 BaseStyle() const override { return 0; }
    i32 VocalVoltageBuff() const override { return 0; }
    i32 DanceVoltageBuff() const override { return 0; }
    i32 StyleVoltageBuff() const override { return 0; }
};

/// The scores of a result that was not played out.
class DummyScoreData : public UnplayedScoreData {
public:
    DummyScoreData() = default;
    DummyScoreData(i32 vocal, i32 dance, i32 style) : m_vocal(vocal), m_dance(dance), m_style(style) {}

    i32 Vocal() const override { return m_vocal; }
    i32 Dance() const override { return m_dance; }
    i32 Style() const override { return m_style; }

private:
    i32 m_vocal = 0, m_dance = 0, m_style = 0;
};

/// The scores of a skipped live, as the server gives them.
inline Scores ScoresOf(const ScoreDataP& payload) {
    return {i32(payload.vocal), i32(payload.dance), i32(payload.style)};
}

/// A skipped live's scores as a record.
class SkipScoreData : public UnplayedScoreData {
public:
    explicit SkipScoreData(const ScoreDataP& data) : m_data(data) {}

    i32 Vocal() const override { return i32(m_data.vocal); }
    i32 Dance() const override { return i32(m_data.dance); }
    i32 Style() const override { return i32(m_data.style); }

private:
    ScoreDataP m_data;
};

/// Sums the seats' records of a co-op unit into the unit's record, once a frame.
class LiveScoreManager {
public:
    LiveScoreManager(Ptr<LiveScoreData> baseData, List<Ptr<LiveScoreData>> list)
        : m_scoreData(std::move(baseData)), m_dataList(std::move(list)) {}

    /// The unit record, now holding the seats' scores and their buffs, which the seats no longer hold.
    const Ptr<LiveScoreData>& Sum();

private:
    Ptr<LiveScoreData> m_scoreData;
    List<Ptr<LiveScoreData>> m_dataList;
};

} // namespace kelm

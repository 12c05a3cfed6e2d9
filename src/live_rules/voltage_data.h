#pragma once

#include "base/action.h"
#include "core/enums/damage_type.h"
#include "core/enums/voice_group_type.h"
#include "live_rules/live_score_data.h"
#include "live_rules/voltage_bar.h"

namespace kelm {

/// A side's share of each voltage bar, 0 to 100: the view of three rates that the result screens read.
using VoltageRates = PerParam<i32>;

/// Helpers over three rates.
namespace ILiveVoltageDataExt {

inline int GetValue(const VoltageRates& self, PARAM_TYPE type) {
    return self.Get(type);
}
/// 0 to 300.
inline int GetTotal(const VoltageRates& self) {
    return self.Total();
}
/// The host takes a tie.
constexpr bool IsWinImpl(bool isHost, int myVoltageRate, int rivalVoltageRate) {
    return isHost ? myVoltageRate >= rivalVoltageRate : myVoltageRate > rivalVoltageRate;
}
/// Two of the three params decide.
bool IsWin(bool isHost, const VoltageRates& myVoltageData, const VoltageRates& rivalVoltageData);
/// What the idol says on the result screen, by the sum of her side's rates.
VoiceGroupType GetVoiceGroupType(bool isWin, int myVoltageTotal);

} // namespace ILiveVoltageDataExt

using ILiveVoltageDataExt::GetVoiceGroupType;
using ILiveVoltageDataExt::IsWin;

/// Even rates, for a screen that shows a result without a live.
struct DummyVoltageData : VoltageRates {
    DummyVoltageData() : VoltageRates{50, 50, 50} {}
    DummyVoltageData(int vocal, int dance, int style) : VoltageRates{vocal, dance, style} {}
};

/// The rates of a live that was skipped: each side's share of the final scores, my values first.
struct SkipVoltageData : VoltageRates {
    SkipVoltageData(const Scores& myData, const Scores& rivalData);
    SkipVoltageData(const ScoreDataP& myData, const ScoreDataP& rivalData)
        : SkipVoltageData(ScoresOf(myData), ScoresOf(rivalData)) {}

    /// My share in percent, 50 when neither scored; of two truncated shares that leave a point the larger
    /// takes it.
    static int GetRate(u32 myScore, u32 rivalScore);
};

struct VoltageBreakData {
    static constexpr float BONUS_TIME_LENGTH = 10.0f;

    PARAM_TYPE BreakType{};
    /// Music time of the break.
    float MusicTime = 0;
    /// Whether it broke in this side's favour.
    bool IsGet = false;

    bool IsBonusTime(float musicTime) const { return musicTime - MusicTime <= BONUS_TIME_LENGTH; }
};

/// The three voltage bars as one side sees them; the rival has a mirror image. A param breaks when a rate
/// reaches 100 or 0, and is frozen from then on. Two params win a live, and the host wins a tied param.
class VoltageData {
public:
    static constexpr int WININNG_CONFIRMED_COUNT = 2;
    static constexpr int WIN_RATE_VALUE = 50;
    static constexpr int VOLTAGE_BREAK_WIN_RATE = 100;
    static constexpr int VOLTAGE_BREAK_LOSE_RATE = 100 - VOLTAGE_BREAK_WIN_RATE;

    /// The bar of a param in score units.
    using RateData = VoltageBar;
    /// Turns (my rate, rival rate), both rounded, into the rate to store for the first.
    using AdjustmentFunc = Func<int(int, int)>;

    /// One param's bar and both sides' rates on it.
    class ParamData {
    public:
        ParamData() = default;
        ParamData(PARAM_TYPE type, Ptr<ILiveScoreData> mine, Ptr<ILiveScoreData> rival, int shownPercent);

        PARAM_TYPE ParamType() const { return m_paramType; }
        int MyRate() const { return m_myRate; }
        int RivalRate() const { return m_rivalRate; }
        int MyRateDiff() const { return m_myRate - m_myPrevRate; }
        int RivalRateDiff() const { return m_rivalRate - m_rivalPrevRate; }
        bool IsBreaked() const { return m_isBreaked; }
        i64 TotalBaseValue() const { return m_rateData.TotalBaseValue(); }
        const RateData& GetRateData() const { return m_rateData; }

        /// Marks the param broken, with neither a record nor an event.
        void DoBreak() { m_isBreaked = true; }
        /// Moves the bar by the scores made since the last recompute and by the records' voltage buffs.
        void DoUpdate(bool isForce);
        /// Forces my rate, with the change event. A broken param moves too, though it breaks no more.
        void SetVoltageRate(int rate, bool useDefaultAdjustmentFunc);
        void SetAdjustmentForVoltageRateFunc(AdjustmentFunc func) {
            m_adjustmentForVoltageRateFunc = std::move(func);
        }
        void SetOnChanged(Action<> onChanged) { m_onChanged = std::move(onChanged); }
        void Dispose();

    private:
        void SetGameVoltageRateImple(int rate, bool isCallEvent, bool useDefaultAdjustmentFunc);
        int AdjustmentForVoltageRate(int myRate, int rivalRate, bool useDefaultFunc) const;
        void UpdateVoltageRate(VoltageBar::Rates rounded, bool isCallEvent, bool useDefaultFunc);

        PARAM_TYPE m_paramType{};
        Ptr<ILiveScoreData> m_myScoreData, m_rivalScoreData;
        i32 m_myLastScore = 0, m_rivalLastScore = 0;
        RateData m_rateData;
        int m_myPrevRate = 50, m_rivalPrevRate = 50;
        int m_myRate = 50, m_rivalRate = 50;
        bool m_isBreaked = false;
        Action<> m_onChanged;
        AdjustmentFunc m_adjustmentForVoltageRateFunc;
    };

    /// For a param that breaks: `OnBreak` and `OnBreakForSound`, with whether this side gained it.
    Event<PARAM_TYPE, bool> OnBreak, OnBreakForSound;
    /// For every param whose rates moved, after its break.
    Event<PARAM_TYPE> OnChanged;
    /// Once at the end of an update in which any did.
    Event<> OnUpdate;

    /// Takes the two sides' damage records, and reads the live constants.
    VoltageData(Ptr<ILiveScoreData> myDamage, Ptr<ILiveScoreData> rivalDamage, bool isHost);
    /// The params call back into their record.
    VoltageData(const VoltageData&) = delete;
    VoltageData& operator=(const VoltageData&) = delete;

    /// Moves the bars by the scores made since the last call, and by the records' voltage buffs.
    void DoUpdata(bool isForce = false);
    /// Forces a param's rate, with the events of a change; other types are ignored.
    void SetVoltageRate(PARAM_TYPE type, int rate, bool useDefaultAdjustmentFunc = false);
    void SetVoltageRate(int vocal, int dance, int style, bool useDefaultAdjustmentFunc = false);
    /// Gives all three params the same adjustment in place of the standard one.
    void SetAdjustmentForVoltageRateFunc(const AdjustmentFunc& func);
    /// Drops the listeners, and the params' callbacks.
    void Dispose();

    const ParamData& VocalData() const { return m_params.Vocal; }
    const ParamData& DanceData() const { return m_params.Dance; }
    const ParamData& StyleData() const { return m_params.Style; }
    /// Null for anything but the three params.
    const ParamData* GetRateData(PARAM_TYPE type) const { return IsParam(type) ? &m_params[type] : nullptr; }

    VoltageRates Rates() const { return {VocalRate(), DanceRate(), StyleRate()}; }
    int VocalRate() const { return m_params.Vocal.MyRate(); }
    int DanceRate() const { return m_params.Dance.MyRate(); }
    int StyleRate() const { return m_params.Style.MyRate(); }
    int GetRate(PARAM_TYPE type) const { return IsParam(type) ? m_params[type].MyRate() : 0; }
    int GetRivalRate(PARAM_TYPE type) const { return IsParam(type) ? m_params[type].RivalRate() : 0; }
    /// By how much the last update moved this side's rate.
    int GetRateDiff(PARAM_TYPE type) const { return IsParam(type) ? m_params[type].MyRateDiff() : 0; }
    /// The size of the last update's loss.
    DamageType GetDamageType(PARAM_TYPE type) const { return kelm::GetDamageType(-GetRateDiff(type)); }

    bool IsBreaked(PARAM_TYPE type) const { return IsParam(type) && m_params[type].IsBreaked(); }
    bool IsVocalBreaked() const { return m_params.Vocal.IsBreaked(); }
    bool IsDanceBreaked() const { return m_params.Dance.IsBreaked(); }
    bool IsStyleBreaked() const { return m_params.Style.IsBreaked(); }
    /// In the order they happened.
    const List<VoltageBreakData>& BreakedVoltageList() const { return m_breaks; }
    /// The params of the breaks that this side gained, or else of those it lost.
    List<PARAM_TYPE> GetBreakdVoltageType(bool isGet) const;
    /// The breaks that this side gained.
    int BreakedVoltageCount() const;

    /// Whether this side wins ties.
    bool IsHost() const { return m_isHost; }
    bool IsWinningWithVoltage(PARAM_TYPE type) const {
        return GetRate(type) >= (m_isHost ? WIN_RATE_VALUE : WIN_RATE_VALUE + 1);
    }
    bool IsWinningWithGame() const;
    bool IsWinningConfirmed() const { return BreakedVoltageCount() >= WININNG_CONFIRMED_COUNT; }

    /// The score that a bar stands for, on average: the scale on the live screen.
    int CalcAvgBaseValue() const;

private:
    void OnChangValue(PARAM_TYPE type);

    Ptr<ILiveScoreData> m_mine, m_rival;
    bool m_isHost;
    int m_shownPercent;
    PerParam<ParamData> m_params;
    List<VoltageBreakData> m_breaks;
    bool m_isUpdate = false;
};

} // namespace kelm

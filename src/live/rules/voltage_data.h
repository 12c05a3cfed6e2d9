#pragma once

#include "core/enums/damage_type.h"
#include "live/rules/live_score_data.h"
#include "live/rules/voltage_bar.h"

namespace kelm {

/// A side's share of each voltage bar, 0 to 100.
using VoltageRates = PerParam<i32>;

struct VoltageBreakData {
    PARAM_TYPE BreakType{};
    float MusicTime = 0;
    /// Whether it broke in this side's favour.
    bool IsGet = false;
};

/// The three voltage bars as one side sees them; the rival has a mirror image. A param breaks when a rate
/// reaches 100 or 0, and is frozen from then on. Two params win a live, and the host wins a tied param.
class VoltageData {
public:
    /// For a param that breaks: `OnBreak` and `OnBreakForSound`, with whether this side gained it.
    Event<PARAM_TYPE, bool> OnBreak, OnBreakForSound;
    /// For every param whose rates moved, after its break.
    Event<PARAM_TYPE> OnChanged;
    /// Once at the end of an update in which any did.
    Event<> OnUpdate;

    /// Takes the two sides' damage records, and reads the live constants.
    VoltageData(Ptr<LiveScoreData> myDamage, Ptr<LiveScoreData> rivalDamage, bool isHost);

    /// Moves the bars by the scores made since the last call, and by the records' voltage buffs.
    void DoUpdata(bool isForce = false);
    /// Forces an unbroken param's rate, with the events of a change.
    void SetVoltageRate(PARAM_TYPE type, int rate);

    VoltageRates Rates() const {
        return {m_params.Vocal.rates.mine, m_params.Dance.rates.mine, m_params.Style.rates.mine};
    }
    int GetRate(PARAM_TYPE type) const { return Rates().Get(type); }
    int GetRivalRate(PARAM_TYPE type) const { return m_params[type].rates.rival; }
    /// By how much the last update moved this side's rate.
    int GetRateDiff(PARAM_TYPE type) const {
        return IsParam(type) ? GetRate(type) - m_params[type].previousRate : 0;
    }
    /// The size of the last update's loss.
    DamageType GetDamageType(PARAM_TYPE type) const { return kelm::GetDamageType(-GetRateDiff(type)); }

    bool IsBreaked(PARAM_TYPE type) const { return m_params[type].isBroken; }
    /// In the order they happened.
    const List<VoltageBreakData>& BreakedVoltageList() const { return m_breaks; }
    /// The params of the breaks that this side gained, or else of those it lost.
    List<PARAM_TYPE> GetBreakdVoltageType(bool isGet) const;
    /// The breaks that this side gained.
    int BreakedVoltageCount() const;

    bool IsWinningWithVoltage(PARAM_TYPE type) const { return GetRate(type) >= (m_isHost ? 50 : 51); }
    bool IsWinningWithGame() const;
    bool IsWinningConfirmed() const { return BreakedVoltageCount() >= 2; }

    /// The score that a bar stands for, on average: the scale on the live screen.
    int CalcAvgBaseValue() const;

private:
    struct Param {
        VoltageBar bar;
        VoltageBar::Rates rates;
        int previousRate = 50;
        i32 myLastScore = 0, rivalLastScore = 0;
        bool isBroken = false;
    };

    void Update(PARAM_TYPE type, bool isForce);
    void ShowBar(PARAM_TYPE type);

    Ptr<LiveScoreData> m_mine, m_rival;
    bool m_isHost;
    int m_shownPercent;
    PerParam<Param> m_params;
    List<VoltageBreakData> m_breaks;
    bool m_isChanged = false;
};

} // namespace kelm

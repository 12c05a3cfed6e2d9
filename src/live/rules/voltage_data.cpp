/*
 * Turns the score gains and buffs of both sides into voltage rates, one bar for each param.
 * `DoUpdata` compares the scores with those last seen, pushes the bars and raises events where a
 * shown rate changed. A param that reaches 0 or 100 is broken and stays frozen from then on.
 */
#include "live/rules/voltage_data.h"

#include "core/sequence.h"
#include "live/rules/live_clock.h"
#include "master/live/live_const.h"

namespace kelm {

VoltageData::VoltageData(Ptr<LiveScoreData> myDamage, Ptr<LiveScoreData> rivalDamage, bool isHost)
    : m_mine(std::move(myDamage)), m_rival(std::move(rivalDamage)), m_isHost(isHost),
      m_shownPercent(LiveConstIdExt::EnableVoltageGaugeRange()) {
    for (const PARAM_TYPE type : PARAM_TYPES) {
        Param& param = m_params[type];
        // Scores that exist already are taken as seen, so they don't count as a gain.
        param.myLastScore = m_mine->GetValue(type);
        param.rivalLastScore = m_rival->GetValue(type);
        param.bar = VoltageBar(m_mine->GetBaseValue(type), m_rival->GetBaseValue(type), m_shownPercent);
        param.bar.SetRate(50);
        param.rates = param.bar.ShownRates();
    }
    DoUpdata(true);
}

void VoltageData::DoUpdata(bool isForce) {
    for (const PARAM_TYPE type : PARAM_TYPES) Update(type, isForce);
    // Raised once however many params changed, including changes made through `SetVoltageRate`
    // since the last call. The flag is cleared before the handlers run.
    if (std::exchange(m_isChanged, false)) OnUpdate();
}

void VoltageData::Update(PARAM_TYPE type, bool isForce) {
    Param& param = m_params[type];
    // Set ahead of the returns, so for an idle or broken param it equals the current rate.
    param.previousRate = param.rates.mine;
    if (param.isBroken) return;

    const i32 myGain = m_mine->GetValue(type) - param.myLastScore;
    const i32 rivalGain = m_rival->GetValue(type) - param.rivalLastScore;
    const i32 myBuff = m_mine->GetVoltageBuff(type), rivalBuff = m_rival->GetVoltageBuff(type);
    if (!isForce && myGain <= 0 && rivalGain <= 0 && myBuff <= 0 && rivalBuff <= 0) return;

    // Starts from the whole percent shown, not the finer split in the bar. Buffs come before
    // scores: 50 with 5 against 2 starts the push at 53.
    param.bar.SetRate(i64{myBuff} + param.rates.mine - rivalBuff);
    param.bar.Push(myGain, rivalGain);
    param.myLastScore += myGain;
    param.rivalLastScore += rivalGain;
    ShowBar(type);
}

void VoltageData::SetVoltageRate(PARAM_TYPE type, int rate) {
    if (!IsParam(type) || IsBreaked(type)) return;
    m_params[type].bar.SetRate(rate);
    ShowBar(type);
}

void VoltageData::ShowBar(PARAM_TYPE type) {
    Param& param = m_params[type];
    const VoltageBar::Rates rates = param.bar.ShownRates();
    // Nothing is raised while the whole percents stay the same, even if the split moved.
    if (std::exchange(param.rates, rates) == rates) return;

    if (rates.mine >= 100 || rates.mine <= 0) {
        const bool isGet = rates.mine >= 100;
        m_breaks.push_back({type, LiveTimeManager::MusicTime(), isGet});
        // The break is recorded before the events, so handlers already find the param broken.
        param.isBroken = true;
        OnBreak(type, isGet);
        OnBreakForSound(type, isGet);
    }
    OnChanged(type);
    m_isChanged = true;
}

List<PARAM_TYPE> VoltageData::GetBreakdVoltageType(bool isGet) const {
    return Select(FindAll(m_breaks, [&](const VoltageBreakData& each) { return each.IsGet == isGet; }),
                  &VoltageBreakData::BreakType);
}

int VoltageData::BreakedVoltageCount() const {
    // Counts only breaks gained, not those the rival made.
    return Count(m_breaks, &VoltageBreakData::IsGet);
}

bool VoltageData::IsWinningWithGame() const {
    return Count(PARAM_TYPES, [&](PARAM_TYPE type) { return IsWinningWithVoltage(type); }) >= 2;
}

int VoltageData::CalcAvgBaseValue() const {
    const i64 total = Sum(PARAM_TYPES, [&](PARAM_TYPE type) { return m_params[type].bar.TotalBaseValue(); });
    // Takes the average bar without the hidden part at one end: with 80 percent shown, an average
    // of 1000 gives 900.
    return static_cast<int>(total / 3 * (m_shownPercent + (100 - m_shownPercent) / 2) / 100);
}

} // namespace kelm

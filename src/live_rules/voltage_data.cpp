/*
 * Turns the running scores of two sides into percentages for three params, and from these derives
 * breaks and wins. DoUpdata lets each param compare its records with the scores it last saw, move
 * its bar and store new rates; a changed rate calls back into OnChangValue, which records a break
 * and raises the events. Forced rates take the same path through the bar and the callback. The
 * helpers at the top judge finished rates and work without a running live.
 */
#include "live_rules/voltage_data.h"

#include "core/sequence.h"
#include "live_rules/live_clock.h"
#include "master/live/live_const.h"

namespace kelm {

bool ILiveVoltageDataExt::IsWin(bool isHost, const VoltageRates& myVoltageData,
                                const VoltageRates& rivalVoltageData) {
    return Count(PARAM_TYPES, [&](PARAM_TYPE type) {
               return IsWinImpl(isHost, myVoltageData[type], rivalVoltageData[type]);
           }) >= 2;
}

// The sum runs to 300, so a win with 90, 85 and 80 makes 255 and counts as a great difference,
// while exactly 250 is still a normal win.
VoiceGroupType ILiveVoltageDataExt::GetVoiceGroupType(bool isWin, int myVoltageTotal) {
    using enum VoiceGroupType;
    if (isWin)
        return myVoltageTotal > 250   ? LIVE_WIN_GREAT_DIFF
               : myVoltageTotal > 200 ? LIVE_WIN_NORMAL
                                      : LIVE_WIN_NARROW_MARGIN;
    return myVoltageTotal > 100  ? LIVE_LOSE_NARROW_MARGIN
           : myVoltageTotal > 50 ? LIVE_LOSE_NORMAL
                                 : LIVE_LOSE_GREAT_DIFF;
}

SkipVoltageData::SkipVoltageData(const Scores& myData, const Scores& rivalData)
    : VoltageRates(VoltageRates::From([&](PARAM_TYPE type) {
          return GetRate(static_cast<u32>(myData[type]), static_cast<u32>(rivalData[type]));
      })) {}

int SkipVoltageData::GetRate(u32 myScore, u32 rivalScore) {
    const u64 own = myScore, other = rivalScore;
    if (own + other == 0) return 50;
    // Scores of 2 and 1 give 66 and 33, and the larger becomes 67. Truncation loses one point at
    // most, and 99 is odd, so the shares then differ and exactly one side takes the point.
    const u64 share = own * 100 / (own + other), otherShare = other * 100 / (own + other);
    return static_cast<int>(share + otherShare < 100 && share > otherShare ? share + 1 : share);
}

VoltageData::ParamData::ParamData(PARAM_TYPE type, Ptr<ILiveScoreData> mine, Ptr<ILiveScoreData> rival,
                                  int shownPercent)
    : m_paramType(type), m_myScoreData(std::move(mine)), m_rivalScoreData(std::move(rival)) {
    // Scores already in the records at this moment are the starting point and do not move the bar.
    m_myLastScore = m_myScoreData->GetValue(type);
    m_rivalLastScore = m_rivalScoreData->GetValue(type);
    m_rateData =
        RateData(m_myScoreData->GetBaseValue(type), m_rivalScoreData->GetBaseValue(type), shownPercent);
    m_rateData.SetVoltageRate(500);
    SetGameVoltageRateImple(50, false, false);
    m_myPrevRate = m_myRate;
    m_rivalPrevRate = m_rivalRate;
}

void VoltageData::ParamData::DoUpdate(bool isForce) {
    // Taken before the check for a break, so that a broken param reports a difference of 0 from
    // the next update on.
    m_myPrevRate = m_myRate;
    m_rivalPrevRate = m_rivalRate;
    if (m_isBreaked) return;

    const i32 myScore = m_myScoreData->GetValue(m_paramType),
              rivalScore = m_rivalScoreData->GetValue(m_paramType);
    const i32 myBuff = m_myScoreData->GetVoltageBuff(m_paramType);
    const i32 rivalBuff = m_rivalScoreData->GetVoltageBuff(m_paramType);
    VoltageBar::Rates rates{m_myRate, m_rivalRate};
    if (myScore > m_myLastScore || rivalBuff > 0 || myBuff > 0 || rivalScore > m_rivalLastScore || isForce) {
        // The bar restarts from the stored whole percent, not from its exact split, and the buffs
        // shift that start: a rate of 60 with buffs of 5 and 2 gives 63. The new scores are pushed
        // only afterwards, since SetRate would overwrite their effect.
        m_rateData.SetRate(i64{myBuff} + m_myRate - rivalBuff);
        m_rateData.Calclation(i64{myScore} - m_myLastScore, i64{rivalScore} - m_rivalLastScore);
        m_myLastScore = myScore;
        m_rivalLastScore = rivalScore;
        rates = m_rateData.RoundedRates();
    }
    // Runs even when nothing was scored, so a newly set adjustment function takes effect on the
    // stored rates at the next update.
    UpdateVoltageRate(rates, true, false);
}

// The previous rates stay as they are, so the rate difference includes this jump until the next
// DoUpdate.
void VoltageData::ParamData::SetVoltageRate(int rate, bool useDefaultAdjustmentFunc) {
    SetGameVoltageRateImple(rate, true, useDefaultAdjustmentFunc);
}

void VoltageData::ParamData::SetGameVoltageRateImple(int rate, bool isCallEvent,
                                                     bool useDefaultAdjustmentFunc) {
    // Going through the bar keeps it in step with the stored rates and limits the input: a rate of
    // 120 ends up as 100.
    m_rateData.SetRate(rate);
    UpdateVoltageRate(m_rateData.RoundedRates(), isCallEvent, useDefaultAdjustmentFunc);
}

int VoltageData::ParamData::AdjustmentForVoltageRate(int myRate, int rivalRate, bool useDefaultFunc) const {
    // A custom function can prevent breaks by never returning 0 or 100, as
    // LiveUtils::AdjustmentForVoltageRateWithoutBreak does; useDefaultFunc bypasses it.
    return m_adjustmentForVoltageRateFunc && !useDefaultFunc
               ? m_adjustmentForVoltageRateFunc(myRate, rivalRate)
               : LiveUtils::AdjustmentForVoltageRate(myRate, rivalRate);
}

void VoltageData::ParamData::UpdateVoltageRate(VoltageBar::Rates rounded, bool isCallEvent,
                                               bool useDefaultFunc) {
    const int mine = AdjustmentForVoltageRate(rounded.mine, rounded.rival, useDefaultFunc);
    const int rival = AdjustmentForVoltageRate(rounded.rival, rounded.mine, useDefaultFunc);
    if (mine == m_myRate && rival == m_rivalRate) return;
    // Both rates must be stored before the callback, because OnChangValue reads the new rate from
    // the param.
    m_myRate = mine;
    m_rivalRate = rival;
    if (isCallEvent) m_onChanged();
}

void VoltageData::ParamData::Dispose() {
    m_onChanged = nullptr;
    m_adjustmentForVoltageRateFunc = nullptr;
}

VoltageData::VoltageData(Ptr<ILiveScoreData> myDamage, Ptr<ILiveScoreData> rivalDamage, bool isHost)
    : m_mine(std::move(myDamage)), m_rival(std::move(rivalDamage)), m_isHost(isHost),
      m_shownPercent(LiveConstIdExt::EnableVoltageGaugeRange()) {
    for (const PARAM_TYPE type : PARAM_TYPES) {
        ParamData& param = m_params[type] = ParamData(type, m_mine, m_rival, m_shownPercent);
        // Set after the assignment above, which would replace the callback. It captures this
        // object, so the record must stay at its address.
        param.SetOnChanged([this, type] {
            OnChangValue(type);
            m_isUpdate = true;
        });
    }
    DoUpdata(true);
}

void VoltageData::DoUpdata(bool isForce) {
    for (const PARAM_TYPE type : PARAM_TYPES) m_params[type].DoUpdate(isForce);
    // The flag is cleared before the listeners run, so a rate forced by one of them is announced
    // by the next update. SetVoltageRate itself raises no OnUpdate; that waits for the next call
    // here.
    if (std::exchange(m_isUpdate, false)) OnUpdate();
}

void VoltageData::SetVoltageRate(PARAM_TYPE type, int rate, bool useDefaultAdjustmentFunc) {
    if (IsParam(type)) m_params[type].SetVoltageRate(rate, useDefaultAdjustmentFunc);
}

void VoltageData::SetVoltageRate(int vocal, int dance, int style, bool useDefaultAdjustmentFunc) {
    SetVoltageRate(PARAM_TYPE::VOCAL, vocal, useDefaultAdjustmentFunc);
    SetVoltageRate(PARAM_TYPE::DANCE, dance, useDefaultAdjustmentFunc);
    SetVoltageRate(PARAM_TYPE::STYLE, style, useDefaultAdjustmentFunc);
}

void VoltageData::SetAdjustmentForVoltageRateFunc(const AdjustmentFunc& func) {
    for (const PARAM_TYPE type : PARAM_TYPES) m_params[type].SetAdjustmentForVoltageRateFunc(func);
}

void VoltageData::Dispose() {
    OnUpdate.Clear();
    OnChanged.Clear();
    OnBreak.Clear();
    OnBreakForSound.Clear();
    for (const PARAM_TYPE type : PARAM_TYPES) m_params[type].Dispose();
}

// Runs in the middle of DoUpdata, so a listener may still see the old rates of params that come
// later in the order.
void VoltageData::OnChangValue(PARAM_TYPE type) {
    ParamData& param = m_params[type];
    // A forced rate on a broken param ends here without OnBreak or OnChanged, though the update
    // flag is still set by the caller.
    if (param.IsBreaked()) return;
    const int rate = param.MyRate();
    if (rate >= VOLTAGE_BREAK_WIN_RATE || rate <= VOLTAGE_BREAK_LOSE_RATE) {
        const bool isGet = rate >= VOLTAGE_BREAK_WIN_RATE;
        // The break is recorded and the param marked before the events, so listeners find it in
        // the list, and one that forces the rate again cannot cause a second break.
        m_breaks.push_back({type, LiveTimeManager::MusicTime(), isGet});
        param.DoBreak();
        OnBreak(type, isGet);
        OnBreakForSound(type, isGet);
    }
    OnChanged(type);
}

List<PARAM_TYPE> VoltageData::GetBreakdVoltageType(bool isGet) const {
    return Select(FindAll(m_breaks, [&](const VoltageBreakData& each) { return each.IsGet == isGet; }),
                  &VoltageBreakData::BreakType);
}

int VoltageData::BreakedVoltageCount() const {
    return Count(m_breaks, &VoltageBreakData::IsGet);
}

bool VoltageData::IsWinningWithGame() const {
    return Count(PARAM_TYPES, [&](PARAM_TYPE type) { return IsWinningWithVoltage(type); }) >= 2;
}

int VoltageData::CalcAvgBaseValue() const {
    const i64 total = Sum(PARAM_TYPES, [&](PARAM_TYPE type) { return m_params[type].TotalBaseValue(); });
    // Counts the bar up to the point where my side shows 100. With 80 percent shown that is 80 +
    // 10 = 90 percent, so bars totalling 9000 give 3000 * 90 / 100 = 2700.
    return static_cast<int>(total / 3 * (m_shownPercent + (100 - m_shownPercent) / 2) / 100);
}

} // namespace kelm

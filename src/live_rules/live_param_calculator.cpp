#include "live_rules/live_param_calculator.h"

#include "base/numeric.h"
#include "master/live/live_const.h"
#include "platform/scene/random.h"

namespace kelm {

namespace {

using Appeal = APPEAL_EFFECT;
using Master = MASTER_SKILL_EFFECT;
using Skill = SKILL_EFFECT;
using LiveConstIdExt::GetValue;

/// For each param broken, this much of an appeal on a broken param goes to each of the other two.
constexpr float SPILL_PER_BREAK = 0.3f;

/// The table holds a bonus as a factor; the formula adds what it has above 1.
float Bonus(LIVE_CONST_ID id) {
    return std::max(0.f, GetValue(id) - 1);
}

float Rate(i64 offset, i64 percent) {
    return static_cast<float>(UNIT_RATE + offset + 100 * percent);
}

i32 Scale(i64 value, float factor) {
    return ToInt(static_cast<float>(value) * factor);
}

Scores WithSpill(const Scores& totals, const List<PARAM_TYPE>& broken) {
    const float share = static_cast<float>(broken.size()) * SPILL_PER_BREAK;
    const Scores spill = Scores::From(
        [&](PARAM_TYPE type) { return Contains(broken, type) ? Scale(totals[type], share) : 0; });
    return Scores::From(
        [&](PARAM_TYPE type) { return static_cast<i32>(i64{totals[type]} + spill.Total() - spill[type]); });
}

} // namespace

LiveParamCalculator::LiveParamCalculator(Ptr<UnitInfo> unit)
    : m_unit(std::move(unit)), m_supportDivisor(GetValue(LIVE_CONST_ID::SUPPORT_APPEAL_CORRECTION_VALUE)),
      m_normalAppealPower(GetValue(LIVE_CONST_ID::NORMAL_APPEAL_POWER)),
      m_normalAppealScoreFactor(GetValue(LIVE_CONST_ID::APPEAL_SCORE_CORRECTION_VALUE)),
      m_randomMin(GetValue(LIVE_CONST_ID::APPEAL_SCORE_RANDOM_CORRECTION_MIN_VALUE)),
      m_randomMax(GetValue(LIVE_CONST_ID::APPEAL_SCORE_RANDOM_CORRECTION_MAX_VALUE)),
      m_counterBonus(Bonus(LIVE_CONST_ID::COUNTER_CORRECTION_VALUE)),
      m_appealTimeBonus(Bonus(LIVE_CONST_ID::APPEAL_TIME_CORRECTION_VALUE)),
      m_targetBonus(Bonus(LIVE_CONST_ID::TARGET_CORRECTION_VALUE)),
      m_criticalBonus(Bonus(LIVE_CONST_ID::CRITICAL_CORRECTION_VALUE)) {}

void LiveParamCalculator::Dispose() {
    if (Modifiers.AppealEffects) Modifiers.AppealEffects->Dispose();
    Modifiers.Skills.Dispose();
}

optional<AppealResultData> LiveParamCalculator::CalcAppealParam(const AppealRequestData& request,
                                                                PARAM_TYPE targetType,
                                                                RandomGenerator& dice) const {
    const Ptr<LiveCardData> card = request.Card ? m_unit->GetMainCard(request.Card->PositionType()) : nullptr;
    if (!card) return std::nullopt;
    const LiveAppealMst& appeal = *request.Card->AppealMst;
    const bool isSp = request.Card->IsSpAppeal;
    const PARAM_TYPE paramType = ToParamType(appeal.EffectiveAbility, targetType);
    const float strength =
        request.Card->IsSupport() ? appeal.MainAppealPower / m_supportDivisor : appeal.MainAppealPower;

    const Scores totals = Scores::From([&](PARAM_TYPE type) {
        const u32 base = request.UnitParams[type] / 20 + request.CardParams[type] / 2;
        const float power = CardFactor(
            *card, isSp ? Master::SP_APPEAL_POWER_UP : Master::LIVE_APPEAL_POWER_UP,
            isSp ? Skill::SP_APPEAL_POWER_UPDOWN : Skill::APPEAL_POWER_UPDOWN,
            NetPercent(*card, Appeal::LIVE_APPEAL_ALL_POWER_UP, Appeal::LIVE_APPEAL_ALL_POWER_DOWN, type));
        const float share = IsALL(appeal.EffectiveAbility) || paramType == type ? strength : 0;
        const float luck = dice.Range(m_randomMin, m_randomMax);
        const i32 amount = Scale(base, (((request.AppealPower[type] * power) * share) *
                                        Multiplier(request, *card, type, targetType)) *
                                           luck);
        return static_cast<i32>(i64{amount} + request.CounterData.Share(type));
    });
    const Scores spilled = WithSpill(totals, request.BreakedVoltage);

    return AppealResultData{
        .Card = request.Card,
        .TargetType = paramType,
        .CharaId = card->CharaId(),
        .Score = Scores::From(
            [&](PARAM_TYPE type) { return Scale(spilled[type], LiveConstIdExt::DamageCoefficientValue()); }),
        .AddSpGaugeVal = Scale(appeal.AddSpGaugeVal, request.SpIncreaseValue),
        .StunValue = Scale(appeal.StunVal, GetStunCorrectionValue(*card, paramType)),
        .IsCounterSuccess = request.CounterData.IsSuccess,
        .IsAppealTime = request.IsAppealTime,
        .IsCritical = request.IsCritical,
        .RequestData = New<AppealRequestData>(request),
    };
}

float LiveParamCalculator::Multiplier(const AppealRequestData& request, const LiveCardData& card,
                                      PARAM_TYPE type, PARAM_TYPE targetType) const {
    float sum = 1;
    if (request.IsAppealTime)
        sum += CardFactor(card, Master::APPEAL_TIMING_POWER_UP, Skill::APPEAL_TIMING_UPDOWN, 0) *
               m_appealTimeBonus;
    if (request.CounterData.IsSuccess) {
        const i64 percent = NetPercent(card, Appeal::LIVE_APPEAL_COUNTER_ALL_POWER_UP,
                                       Appeal::LIVE_APPEAL_COUNTER_ALL_POWER_DOWN, type);
        sum += CardFactor(card, Master::COUNTER_POWER_UP, Skill::COUNTER_EFFECT_UPDOWN, percent) *
               m_counterBonus;
    }
    if (targetType == type && ToParamType(request.Card->EffectiveAbility(), PARAM_TYPE::NONE) == type)
        sum += m_targetBonus;
    if (request.IsCritical) sum += m_criticalBonus;
    return sum;
}

NormalAppealResultData
LiveParamCalculator::CalcNormalAppealParam(const NormalAppealRequestData& request) const {
    const PARAM_TYPE type = request.TargetType;
    NormalAppealResultData result{
        type, {}, Scale(LiveConstIdExt::SpAddValueForNormalAppeal(), request.SpIncreaseValue)};
    if (!IsParam(type)) return result;

    const i64 net = i64{Modifiers.AppealEffects->GetPlayerValue(Appeal::NORMAL_APPEAL_ALL_POWER_UP, type)} -
                    Modifiers.AppealEffects->GetPlayerValue(Appeal::NORMAL_APPEAL_ALL_POWER_DOWN, type);
    const float effects = std::max(0.f, static_cast<float>(100 + net) / 100);
    const float charge = GetVoltageChargeCorrVal(request.ChargeValue);
    const float power = ((request.AppealPower[type] * effects) * m_normalAppealPower) * charge;
    result.Score[type] = Scale(Scale(request.UnitParams[type], power * m_normalAppealScoreFactor),
                               LiveConstIdExt::DamageCoefficientValue());
    return result;
}

float LiveParamCalculator::GetVoltageChargeCorrVal(u32 chargeValue, bool isIgnore) const {
    return isIgnore || !Modifiers.Setting ? 1 : Modifiers.Setting->GetVoltageCorrectionValue(chargeValue);
}

ParamData LiveParamCalculator::GetUnitParamData() const {
    ParamData sum;
    for (const auto& card : m_unit->MainCardDataList()) {
        const ParamData params = GetCardParamData(card->PositionType());
        for (const PARAM_TYPE type : PARAM_TYPES) sum[type] += params[type];
    }
    return sum;
}

ParamData LiveParamCalculator::GetCardParamData(POSITION_TYPE position) const {
    const Ptr<LiveCardData> card = m_unit->GetMainCard(position);
    if (!card) return {};
    const ParamData params = m_unit->GetParamData(position), rates = GetParamEffectValue(*card);
    return ParamData::From([&](PARAM_TYPE type) { return ApplyRate(params[type], rates[type]); });
}

ParamData LiveParamCalculator::GetParamEffectValue(const LiveCardData& card) const {
    const ParamData items = Modifiers.ItemBuffs.GetParamBuffData(ITEM_BUFF_EFFECT_TIME_TYPE::SECOND);
    return ParamData::From([&](PARAM_TYPE type) {
        const i64 offset =
            i64{card.GetParamRate(type, Modifiers.Music,
                                  Modifiers.IsFixedMusic ? Modifiers.Setting : nullptr)} +
            Modifiers.Skills.GetCardEffectValue(card, KindForParam(Skill::VOCAL_PARAM_UPDOWN, type));
        const i64 percent =
            NetPercent(card, Appeal::ALL_PARAM_UP, Appeal::ALL_PARAM_DOWN, type) + items[type] +
            Modifiers.MasterSkills.GetCardValue(card, KindForParam(Master::VOCAL_PARAM_UP, type));
        return ToUInt(Rate(offset, percent));
    });
}

float LiveParamCalculator::GetStunCorrectionValue(const LiveCardData& card, PARAM_TYPE type) const {
    const i64 net = NetPercent(card, Appeal::LIVE_APPEAL_STUN_ALL_POWER_UP,
                               Appeal::LIVE_APPEAL_STUN_ALL_POWER_DOWN, type);
    return std::max(0.f, static_cast<float>(100 + net) / 100);
}

float LiveParamCalculator::GetApRecoverySpeed() const {
    return SideFactor(Master::AP_RECOVERY_SPEED_UP, Skill::AP_RECOVERY_SPEED_UPDOWN,
                      i64{Modifiers.ItemBuffs.GetAllValue(ITEM_BUFF_TYPE::AP_RECOVERY_SPEED_UP)} +
                          Modifiers.ContinueBuffs.GetValue(CONTINUE_BUFF_TYPE::APPEAL_GAUGE_SPEED_UP) +
                          Modifiers.AppealEffects->GetPlayerValue(Appeal::AP_RECOVERY_SPEED_UP));
}

float LiveParamCalculator::GetSpIncreaseValue() const {
    return SideFactor(Master::SP_INCREASE_VALUE_UP, Skill::SP_INCREASE_SPEED_UPDOWN,
                      i64{Modifiers.ItemBuffs.GetAllValue(ITEM_BUFF_TYPE::SP_INCREASE_VALUE_UP)} +
                          Modifiers.ContinueBuffs.GetValue(CONTINUE_BUFF_TYPE::SPECIAL_APPEAL_GAUGE_ADD_UP));
}

float LiveParamCalculator::GetAttackSpeed(PARAM_TYPE type) const {
    if (!IsParam(type)) return 1;
    return std::max(0.f, SideFactor(KindForParam(Master::VOCAL_NORMAL_APPEAL_SPEED_UP, type),
                                    KindForParam(Skill::VOCAL_ATTACK_SPEED_UPDOWN, type), 0));
}

float LiveParamCalculator::GetAttackChargeSpeed(PARAM_TYPE type) const {
    if (!IsParam(type)) return 1;
    return std::max(0.f, SideFactor(KindForParam(Master::VOCAL_TARGET_APPEAL_CHARGE_SPEED_UP, type),
                                    KindForParam(Skill::VOCAL_ATTACK_CHARGE_SPEED_UPDOWN, type), 0));
}

u32 LiveParamCalculator::GetApRecoveryValue() const {
    return Modifiers.AppealEffects->GetPlayerValue(Appeal::AP_RECOVERY);
}

float LiveParamCalculator::GetAddAttackChargeValue(PARAM_TYPE type) const {
    return static_cast<float>(
        Modifiers.AppealEffects->GetPlayerValue(Appeal::TARGET_APPEAL_CHARGE_ALL_VALUE_UP, type));
}

i32 LiveParamCalculator::GetAddVoltageRate(PARAM_TYPE type) const {
    return static_cast<i32>(
        Modifiers.AppealEffects->GetPlayerValue(Appeal::ALL_VOLTAGE_GAUGE_VALUE_CHANGE, type));
}

float LiveParamCalculator::CardFactor(const LiveCardData& card, Master master, Skill skill,
                                      i64 percent) const {
    const float rate = Rate(Modifiers.Skills.GetCardEffectValue(card, skill),
                            percent + Modifiers.MasterSkills.GetCardValue(card, master));
    return std::max(0.f, rate) / UNIT_RATE;
}

float LiveParamCalculator::SideFactor(Master master, Skill skill, i64 percent) const {
    return Rate(Modifiers.Skills.GetPlayerEffectValue(skill),
                percent + Modifiers.MasterSkills.GetValue(master)) /
           UNIT_RATE;
}

i64 LiveParamCalculator::NetPercent(const LiveCardData& card, Appeal up, Appeal down, PARAM_TYPE type) const {
    return i64{Modifiers.AppealEffects->GetCardValue(card, up, type)} -
           Modifiers.AppealEffects->GetCardValue(card, down, type);
}

} // namespace kelm

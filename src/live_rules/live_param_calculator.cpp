/*
 * Turns a side's cards, buffs and running effects into the numbers of its appeals, gauges and
 * speeds. Card params take their rates first; the appeal calculations then work on the params
 * handed to them and return a result for the caller to apply, changing no score or gauge
 * themselves. Skill effects, master skills and appeal effects come from three managers, which must
 * be set before a calculation reads them. Bonuses of one kind are summed into a single rate, not
 * compounded, and the same inputs and dice state give the same result.
 */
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
    // A factor of 1.25 gives 0.25; one below 1 gives 0, so it can't turn into a penalty.
    return std::max(0.f, GetValue(id) - 1);
}

// The offset is already in the units of UNIT_RATE, while a whole percent counts as 100 of them: an
// offset of 250 with 5 percent adds 750 to UNIT_RATE.
float Rate(i64 offset, i64 percent) {
    return static_cast<float>(UNIT_RATE + offset + 100 * percent);
}

i32 Scale(i64 value, float factor) {
    return ToInt(static_cast<float>(value) * factor);
}

// A broken param keeps its own total; the others gain on top. With totals 1000, 500 and 200 and
// the first broken, the share is 0.3 and the result 1000, 800 and 500. With the first two broken
// the share is 0.6, the spills are 600 and 300, and the result is 1300, 1100 and 1100.
Scores WithSpill(const Scores& totals, const List<PARAM_TYPE>& broken) {
    const float share = static_cast<float>(broken.size()) * SPILL_PER_BREAK;
    const Scores spill = Scores::From(
        [&](PARAM_TYPE type) { return Contains(broken, type) ? Scale(totals[type], share) : 0; });
    // Taking out the type's own spill leaves what the other params send it, so a param never feeds
    // itself.
    return Scores::From(
        [&](PARAM_TYPE type) { return static_cast<i32>(i64{totals[type]} + spill.Total() - spill[type]); });
}

} // namespace

// These constants are read once, here, so the live constants must be loaded before a calculator is
// made. The damage coefficient and the SP of a normal appeal are instead read at each calculation.
LiveParamCalculator::LiveParamCalculator(Ptr<kelm::UnitInfo> unitInfo)
    : m_unitInfo(std::move(unitInfo)),
      SUPPORT_APPEAL_CORRECTION_VALUE(GetValue(LIVE_CONST_ID::SUPPORT_APPEAL_CORRECTION_VALUE)),
      NORMAL_APPEAL_POWER(GetValue(LIVE_CONST_ID::NORMAL_APPEAL_POWER)),
      NORMAL_APPEAL_SCORE_CORRECTION_VALUE(GetValue(LIVE_CONST_ID::APPEAL_SCORE_CORRECTION_VALUE)),
      APPEAL_SCORE_RANDOM_CORRECTION_MIN_VALUE(
          GetValue(LIVE_CONST_ID::APPEAL_SCORE_RANDOM_CORRECTION_MIN_VALUE)),
      APPEAL_SCORE_RANDOM_CORRECTION_MAX_VALUE(
          GetValue(LIVE_CONST_ID::APPEAL_SCORE_RANDOM_CORRECTION_MAX_VALUE)),
      APPEAL_TIME_CORRECTION_VALUE(Bonus(LIVE_CONST_ID::APPEAL_TIME_CORRECTION_VALUE)),
      COUNTER_CORRECTION_VALUE(Bonus(LIVE_CONST_ID::COUNTER_CORRECTION_VALUE)),
      TARGET_CORRECTION_VALUE(Bonus(LIVE_CONST_ID::TARGET_CORRECTION_VALUE)),
      CRITICAL_CORRECTION_VALUE(Bonus(LIVE_CONST_ID::CRITICAL_CORRECTION_VALUE)) {}

// Can be called before the two managers are set, unlike the calculations, which use them
// unchecked.
void LiveParamCalculator::Dispose() {
    if (m_appealEffectManager) m_appealEffectManager->Dispose();
    if (m_skillEffectManaget) m_skillEffectManaget->Dispose();
}

// Works out each param's score in turn: base, factors, counter share, then the spill of broken
// params and last the damage coefficient. Rounding happens at several of these steps, so moving
// one can shift a score by a point.
optional<AppealResultData> LiveParamCalculator::CalcAppealParam(
    const ParamData& unitParamData, const ParamData& cardParamData, const Ptr<LiveCardData>& idolCard,
    const AppealRequestData& requestData, PARAM_TYPE targetType, const CounterInfo& counterData,
    bool isAppealTime, bool isCritical, const AppealPowerData::Info& appealPowe, float spIncreaseValue,
    const List<PARAM_TYPE>& breakedType, RandomGenerator& dice) const {
    // Leaves before any draw, so an appeal that can't be calculated doesn't move the dice on.
    if (!idolCard || !idolCard->CardData() || !requestData.AppealCardData()) return std::nullopt;
    const ABILITY_TYPE ability = requestData.EffectiveAbility();
    const bool isSp = requestData.IsSpAppeal();
    const PARAM_TYPE paramType = ToParamType(ability, targetType);
    const float strength = requestData.IsSupport()
                               ? requestData.EffectiveVal() / SUPPORT_APPEAL_CORRECTION_VALUE
                               : requestData.EffectiveVal();

    const Scores totals = Scores::From([&](PARAM_TYPE type) {
        // Each whole-number division drops its own fraction: a unit param of 10,019 and a card
        // param of 3,001 give 500 + 1,500 = 2,000.
        const u32 base = unitParamData[type] / 20 + cardParamData[type] / 2;
        const float power =
            CardFactor(*idolCard, isSp ? Master::SP_APPEAL_POWER_UP : Master::LIVE_APPEAL_POWER_UP,
                       isSp ? Skill::SP_APPEAL_POWER_UPDOWN : Skill::APPEAL_POWER_UPDOWN,
                       NetPercent(*idolCard, Appeal::LIVE_APPEAL_ALL_POWER_UP,
                                  Appeal::LIVE_APPEAL_ALL_POWER_DOWN, type));
        // An appeal on all params has its full strength on each of the three, not a third of it.
        const float share = IsALL(ability) || paramType == type ? strength : 0;
        // Drawn for each param, even one whose share is 0, so the number of draws doesn't depend
        // on the ability. Skipping a draw would shift every later one from the same generator.
        const float luck =
            dice.Range(APPEAL_SCORE_RANDOM_CORRECTION_MIN_VALUE, APPEAL_SCORE_RANDOM_CORRECTION_MAX_VALUE);
        const float multiplier =
            Multiplier(ability, *idolCard, type, targetType, counterData, isAppealTime, isCritical);
        // The brackets fix the order of the float products; regrouping them could round to a
        // different amount.
        const i32 amount = Scale(base, (((appealPowe[type] * power) * share) * multiplier) * luck);
        // The counter's share is added after the factors, so neither power nor luck scales it, and
        // it also reaches a param that the appeal itself doesn't hit.
        return static_cast<i32>(i64{amount} + counterData.Share(type));
    });
    const Scores spilled = WithSpill(totals, breakedType);

    const Scores scores = Scores::From(
        [&](PARAM_TYPE type) { return Scale(spilled[type], LiveConstIdExt::DamageCoefficientValue()); });
    return AppealResultData(
        requestData, paramType, idolCard->CharaId(), scores.Vocal, scores.Dance, scores.Style,
        Scale(requestData.AddSpGaugeVal(), spIncreaseValue),
        Scale(requestData.AppealCardData()->StunValue(), GetStunCorrectionValue(*idolCard, paramType)));
}

// Bonuses add up instead of multiplying. A counter constant of 1.5 is held as 0.5; with a card
// factor of 1.2 it adds 0.6, and a critical bonus of 0.3 brings the sum to 1.9. Card effects scale
// the appeal time and counter bonuses, but not the target and critical ones.
float LiveParamCalculator::Multiplier(ABILITY_TYPE ability, const LiveCardData& card, PARAM_TYPE type,
                                      PARAM_TYPE targetType, const CounterInfo& counterData,
                                      bool isAppealTime, bool isCritical) const {
    float sum = 1;
    if (isAppealTime)
        sum += CardFactor(card, Master::APPEAL_TIMING_POWER_UP, Skill::APPEAL_TIMING_UPDOWN, 0) *
               APPEAL_TIME_CORRECTION_VALUE;
    if (counterData.IsSuccess) {
        const i64 percent = NetPercent(card, Appeal::LIVE_APPEAL_COUNTER_ALL_POWER_UP,
                                       Appeal::LIVE_APPEAL_COUNTER_ALL_POWER_DOWN, type);
        sum += CardFactor(card, Master::COUNTER_POWER_UP, Skill::COUNTER_EFFECT_UPDOWN, percent) *
               COUNTER_CORRECTION_VALUE;
    }
    // NONE is passed in place of the target, so the bonus needs an ability that gives the targeted
    // param by itself, not one that merely follows the target.
    if (targetType == type && ToParamType(ability, PARAM_TYPE::NONE) == type) sum += TARGET_CORRECTION_VALUE;
    if (isCritical) sum += CRITICAL_CORRECTION_VALUE;
    return sum;
}

// Scores on the target param alone, with no luck, critical or spill, and so needs no dice.
NormalAppealResultData LiveParamCalculator::CalcNormalAppealParam(const ParamData& unitParamData,
                                                                  PARAM_TYPE targetType, u32 chargeValue,
                                                                  const AppealPowerData::Info& appealPowe,
                                                                  float spIncreaseValue) const {
    NormalAppealResultData result{
        targetType, Scale(LiveConstIdExt::SpAddValueForNormalAppeal(), spIncreaseValue), 0, 0, 0};
    // The SP gain is already in the result: without a target param the appeal scores 0 but still
    // fills the gauge.
    if (!IsParam(targetType)) return result;

    const i64 net =
        i64{m_appealEffectManager->GetPlayerValue(Appeal::NORMAL_APPEAL_ALL_POWER_UP, targetType)} -
        m_appealEffectManager->GetPlayerValue(Appeal::NORMAL_APPEAL_ALL_POWER_DOWN, targetType);
    // Stops at 0, so 30 up against 150 down gives no score instead of a negative one.
    const float effects = std::max(0.f, static_cast<float>(100 + net) / 100);
    const float charge = GetVoltageChargeCorrVal(chargeValue);
    const float power = ((appealPowe[targetType] * effects) * NORMAL_APPEAL_POWER) * charge;
    // The inner Scale makes a whole number before the damage coefficient applies; merging the two
    // could change the score.
    result.Score[targetType] =
        Scale(Scale(unitParamData[targetType], power * NORMAL_APPEAL_SCORE_CORRECTION_VALUE),
              LiveConstIdExt::DamageCoefficientValue());
    return result;
}

// Gives the neutral factor 1 when told to ignore the charge or when there is no live setting.
float LiveParamCalculator::GetVoltageChargeCorrVal(u32 chargeValue, bool isIgnore) const {
    return isIgnore || !m_liveSettingMst ? 1 : m_liveSettingMst->GetVoltageCorrectionValue(chargeValue);
}

// Sums the main cards after their own rates, so a buff on one card raises the unit's params too.
ParamData LiveParamCalculator::GetUnitParamData() const {
    ParamData sum;
    for (const auto& card : m_unitInfo->MainCardDataList()) {
        const ParamData params = GetCardParamData(card->PositionType());
        for (const PARAM_TYPE type : PARAM_TYPES) sum[type] += params[type];
    }
    return sum;
}

// A position without a main card gives empty params, not an error.
ParamData LiveParamCalculator::GetCardParamData(POSITION_TYPE position) const {
    const Ptr<LiveCardData> card = m_unitInfo->GetMainCard(position);
    if (!card) return {};
    const ParamData params = m_unitInfo->GetParamData(position), rates = GetParamEffectValue(*card);
    return ParamData::From([&](PARAM_TYPE type) { return ApplyRate(params[type], rates[type]); });
}

// Builds one rate for each param. The card's rate for the music and its skill effects count as
// fine offsets; appeal effects, item buffs and master skills count as whole percents. KindForParam
// turns the vocal kind into the one for the param at hand.
ParamData LiveParamCalculator::GetParamEffectValue(const LiveCardData& card) const {
    const ParamData items = m_itemBuffData.GetParamBuffData(ITEM_BUFF_EFFECT_TIME_TYPE::SECOND);
    return ParamData::From([&](PARAM_TYPE type) {
        const i64 offset =
            i64{card.GetParamRate(type, m_musicMst, m_isFixedMusic ? m_liveSettingMst : nullptr)} +
            m_skillEffectManaget->GetCardEffectValue(card, KindForParam(Skill::VOCAL_PARAM_UPDOWN, type));
        const i64 percent =
            NetPercent(card, Appeal::ALL_PARAM_UP, Appeal::ALL_PARAM_DOWN, type) + items[type] +
            m_masterSkillEffectManager->GetCardValue(card, KindForParam(Master::VOCAL_PARAM_UP, type));
        return ToUInt(Rate(offset, percent));
    });
}

// Only appeal effects count here, and a net of -100 percent or lower takes the stun down to 0.
float LiveParamCalculator::GetStunCorrectionValue(const LiveCardData& card, PARAM_TYPE type) const {
    const i64 net = NetPercent(card, Appeal::LIVE_APPEAL_STUN_ALL_POWER_UP,
                               Appeal::LIVE_APPEAL_STUN_ALL_POWER_DOWN, type);
    return std::max(0.f, static_cast<float>(100 + net) / 100);
}

float LiveParamCalculator::GetApRecoverySpeed() const {
    return SideFactor(Master::AP_RECOVERY_SPEED_UP, Skill::AP_RECOVERY_SPEED_UPDOWN,
                      i64{m_itemBuffData.GetAllValue(ITEM_BUFF_TYPE::AP_RECOVERY_SPEED_UP)} +
                          m_continueBuffData.GetValue(CONTINUE_BUFF_TYPE::APPEAL_GAUGE_SPEED_UP) +
                          m_appealEffectManager->GetPlayerValue(Appeal::AP_RECOVERY_SPEED_UP));
}

float LiveParamCalculator::GetSpIncreaseValue() const {
    return SideFactor(Master::SP_INCREASE_VALUE_UP, Skill::SP_INCREASE_SPEED_UPDOWN,
                      i64{m_itemBuffData.GetAllValue(ITEM_BUFF_TYPE::SP_INCREASE_VALUE_UP)} +
                          m_continueBuffData.GetValue(CONTINUE_BUFF_TYPE::SPECIAL_APPEAL_GAUGE_ADD_UP));
}

// Without a real param there is no matching effect kind to look up, so the speed stays at 1.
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
    return m_appealEffectManager->GetPlayerValue(Appeal::AP_RECOVERY);
}

// An amount to add to the charge, not a factor like the speeds above.
float LiveParamCalculator::GetAddAttackChargeValue(PARAM_TYPE type) const {
    return static_cast<float>(
        m_appealEffectManager->GetPlayerValue(Appeal::TARGET_APPEAL_CHARGE_ALL_VALUE_UP, type));
}

i32 LiveParamCalculator::GetAddVoltageRate(PARAM_TYPE type) const {
    return static_cast<i32>(
        m_appealEffectManager->GetPlayerValue(Appeal::ALL_VOLTAGE_GAUGE_VALUE_CHANGE, type));
}

// With no effects this is 1. The floor at 0 keeps strong reductions from turning an appeal's score
// negative.
float LiveParamCalculator::CardFactor(const LiveCardData& card, Master master, Skill skill,
                                      i64 percent) const {
    const float rate = Rate(m_skillEffectManaget->GetCardEffectValue(card, skill),
                            percent + m_masterSkillEffectManager->GetCardValue(card, master));
    return std::max(0.f, rate) / UNIT_RATE;
}

// Sums effects on the whole side instead of one card, and has no floor of its own: the two attack
// speed methods add theirs.
float LiveParamCalculator::SideFactor(Master master, Skill skill, i64 percent) const {
    return Rate(m_skillEffectManaget->GetPlayerEffectValue(skill),
                percent + m_masterSkillEffectManager->GetValue(master)) /
           UNIT_RATE;
}

// Widened to i64 before subtracting, so 10 up against 30 down gives -20 and can't wrap round.
i64 LiveParamCalculator::NetPercent(const LiveCardData& card, Appeal up, Appeal down, PARAM_TYPE type) const {
    return i64{m_appealEffectManager->GetCardValue(card, up, type)} -
           m_appealEffectManager->GetCardValue(card, down, type);
}

} // namespace kelm

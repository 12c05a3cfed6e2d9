#pragma once

#include "live_rules/appeal_data.h"
#include "live_rules/master_skills.h"
#include "live_rules/skill_effects.h"
#include "master/live/live_setting.h"

namespace kelm {

class RandomGenerator;

/// Everything that changes a side's numbers during a live.
struct LiveModifiers {
    Ptr<MusicMst> Music = New<MusicMst>();
    Ptr<LiveSettingMst> Setting = New<LiveSettingMst>();
    /// Whether the setting, rather than the song, says by how much the song's idols are boosted.
    bool IsFixedMusic = true;

    ProduceLiveItemBuffData ItemBuffs;
    ProduceLiveContinueBuffData ContinueBuffs;
    LiveSkillEffectManager Skills;
    LiveMasterSkillEffectManage MasterSkills;
    /// The seats of a co-op unit share one.
    Ptr<LiveAppealEffectManager> AppealEffects = New<LiveAppealEffectManager>();
};

/// The formulas that turn a side's cards and modifiers into numbers. Two clients must agree to the bit, so
/// the grouping of every float expression is part of the rules.
class LiveParamCalculator {
public:
    LiveModifiers Modifiers;

    /// Reads the live constants, so they must be loaded.
    explicit LiveParamCalculator(Ptr<UnitInfo> unit);

    /// Ends the appeal effects and the card skills with the live; the master skills hold nothing to end.
    void Dispose();

    /// `targetType` is the side's target now. Draws three random factors from `dice`, the live's generator.
    /// Nothing when no main card stands at the appeal's position.
    optional<AppealResultData> CalcAppealParam(const AppealRequestData& request, PARAM_TYPE targetType,
                                               RandomGenerator& dice) const;
    NormalAppealResultData CalcNormalAppealParam(const NormalAppealRequestData& request) const;

    // Values with every modifier applied.
    ParamData GetUnitParamData() const;
    ParamData GetCardParamData(POSITION_TYPE position) const;
    /// The rates that those apply for one card, in ten-thousandths.
    ParamData GetParamEffectValue(const LiveCardData& card) const;

    // Factors; 1 changes nothing.
    float GetStunCorrectionValue(const LiveCardData& card, PARAM_TYPE type) const;
    float GetApRecoverySpeed() const;
    float GetSpIncreaseValue() const;
    /// How fast the normal-appeal timer runs, and the power charges, while `type` is the target.
    float GetAttackSpeed(PARAM_TYPE type) const;
    float GetAttackChargeSpeed(PARAM_TYPE type) const;
    /// The factor of a normal appeal by the target's charge, 0 to 1000; 1 when ignored or without a setting.
    float GetVoltageChargeCorrVal(u32 chargeValue, bool isIgnore = false) const;

    // What effects add in every frame in which they are in force.
    u32 GetApRecoveryValue() const;
    float GetAddAttackChargeValue(PARAM_TYPE type) const;
    i32 GetAddVoltageRate(PARAM_TYPE type) const;

private:
    float Multiplier(const AppealRequestData& request, const LiveCardData& card, PARAM_TYPE type,
                     PARAM_TYPE targetType) const;
    float CardFactor(const LiveCardData& card, MASTER_SKILL_EFFECT master, SKILL_EFFECT skill,
                     i64 percent) const;
    float SideFactor(MASTER_SKILL_EFFECT master, SKILL_EFFECT skill, i64 percent) const;
    i64 NetPercent(const LiveCardData& card, APPEAL_EFFECT up, APPEAL_EFFECT down, PARAM_TYPE type) const;

    Ptr<UnitInfo> m_unit;
    float m_supportDivisor, m_normalAppealPower, m_normalAppealScoreFactor, m_randomMin, m_randomMax;
    float m_counterBonus, m_appealTimeBonus, m_targetBonus, m_criticalBonus;
};

} // namespace kelm

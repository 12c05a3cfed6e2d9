#pragma once

#include "live_rules/appeal_data.h"
#include "live_rules/master_skills.h"
#include "live_rules/skill_effects.h"
#include "master/live/live_setting.h"

namespace kelm {

class RandomGenerator;

/// The formulas that turn a side's cards, buffs, skills and effects into numbers. It keeps no state of the
/// live; the side gives it its members at set-up. Two clients must agree to the bit, so the grouping of
/// every float expression is part of the rules.
class LiveParamCalculator {
public:
    /// Reads the live constants, so they must be loaded.
    explicit LiveParamCalculator(Ptr<kelm::UnitInfo> unitInfo);

    const Ptr<kelm::UnitInfo>& UnitInfo() const { return m_unitInfo; }
    void SetUnitInfo(Ptr<kelm::UnitInfo> unitInfo) { m_unitInfo = std::move(unitInfo); }
    const Ptr<kelm::MusicMst>& MusicMst() const { return m_musicMst; }
    void SetMusicMst(Ptr<kelm::MusicMst> musicMst) { m_musicMst = std::move(musicMst); }
    const Ptr<kelm::LiveSettingMst>& LiveSettingMst() const { return m_liveSettingMst; }
    void SetLiveSettingMst(Ptr<kelm::LiveSettingMst> settingMst) { m_liveSettingMst = std::move(settingMst); }
    const kelm::ProduceLiveItemBuffData& ProduceLiveItemBuffData() const { return m_itemBuffData; }
    void SetProduceLiveItemBuffData(const kelm::ProduceLiveItemBuffData& data) { m_itemBuffData = data; }
    const kelm::ProduceLiveContinueBuffData& ProduceLiveContinueBuffData() const {
        return m_continueBuffData;
    }
    void SetProduceLiveContinueBuffData(const kelm::ProduceLiveContinueBuffData& data) {
        m_continueBuffData = data;
    }
    const Ptr<kelm::LiveSkillEffectManager>& LiveSkillEffectManager() const { return m_skillEffectManaget; }
    void SetLiveSkillEffectManager(Ptr<kelm::LiveSkillEffectManager> manager) {
        m_skillEffectManaget = std::move(manager);
    }
    /// The seats of a co-op unit share one.
    const Ptr<kelm::LiveAppealEffectManager>& LiveAppealEffectManager() const {
        return m_appealEffectManager;
    }
    void SetLiveAppealEffectManager(Ptr<kelm::LiveAppealEffectManager> manager) {
        m_appealEffectManager = std::move(manager);
    }
    const Ptr<kelm::LiveMasterSkillEffectManage>& LiveMasterSkillEffectManage() const {
        return m_masterSkillEffectManager;
    }
    void SetLiveMasterSkillEffectManage(Ptr<kelm::LiveMasterSkillEffectManage> manager) {
        m_masterSkillEffectManager = std::move(manager);
    }
    /// Whether the setting, rather than the song, says by how much the song's idols are boosted.
    bool IsFixedMusic() const { return m_isFixedMusic; }
    void SetIsFixedMusic(bool isFixedMusic) { m_isFixedMusic = isFixedMusic; }

    /// Ends the appeal effects and the card skills with the live; the master skills hold nothing to end.
    void Dispose();

    /// `targetType` is the side's target now; `breakedType` the params whose break the side has gained.
    /// Draws three random factors from `dice`, the live's generator. Nothing without the card, or for a
    /// request without its card.
    optional<AppealResultData> CalcAppealParam(const ParamData& unitParamData, const ParamData& cardParamData,
                                               const Ptr<LiveCardData>& idolCard,
                                               const AppealRequestData& requestData, PARAM_TYPE targetType,
                                               const CounterInfo& counterData, bool isAppealTime,
                                               bool isCritical, const AppealPowerData::Info& appealPowe,
                                               float spIncreaseValue, const List<PARAM_TYPE>& breakedType,
                                               RandomGenerator& dice) const;
    /// `chargeValue` is the target's power.
    NormalAppealResultData CalcNormalAppealParam(const ParamData& unitParamData, PARAM_TYPE targetType,
                                                 u32 chargeValue, const AppealPowerData::Info& appealPowe,
                                                 float spIncreaseValue) const;

    // Values with every modifier applied.
    ParamData GetUnitParamData() const;
    ParamData GetCardParamData(POSITION_TYPE positionType) const;
    /// The rates that those apply for one card, in ten-thousandths.
    ParamData GetParamEffectValue(const LiveCardData& cardData) const;

    // Factors; 1 changes nothing.
    float GetStunCorrectionValue(const LiveCardData& idolCard, PARAM_TYPE paramType) const;
    float GetApRecoverySpeed() const;
    float GetSpIncreaseValue() const;
    /// How fast the normal-appeal timer runs, and the power charges, while `paramType` is the target.
    float GetAttackSpeed(PARAM_TYPE paramType) const;
    float GetAttackChargeSpeed(PARAM_TYPE paramType) const;
    /// The factor of a normal appeal by the target's charge, 0 to 1000; 1 when ignored or without a setting.
    float GetVoltageChargeCorrVal(u32 chargeValue, bool isIgnore = false) const;

    // What effects add in every frame in which they are in force.
    u32 GetApRecoveryValue() const;
    float GetAddAttackChargeValue(PARAM_TYPE paramType) const;
    i32 GetAddVoltageRate(PARAM_TYPE paramType) const;

private:
    float Multiplier(ABILITY_TYPE ability, const LiveCardData& card, PARAM_TYPE type, PARAM_TYPE targetType,
                     const CounterInfo& counterData, bool isAppealTime, bool isCritical) const;
    float CardFactor(const LiveCardData& card, MASTER_SKILL_EFFECT master, SKILL_EFFECT skill,
                     i64 percent) const;
    float SideFactor(MASTER_SKILL_EFFECT master, SKILL_EFFECT skill, i64 percent) const;
    i64 NetPercent(const LiveCardData& card, APPEAL_EFFECT up, APPEAL_EFFECT down, PARAM_TYPE type) const;

    Ptr<kelm::UnitInfo> m_unitInfo;
    Ptr<kelm::MusicMst> m_musicMst = New<kelm::MusicMst>();
    Ptr<kelm::LiveSettingMst> m_liveSettingMst = New<kelm::LiveSettingMst>();
    kelm::ProduceLiveItemBuffData m_itemBuffData;
    kelm::ProduceLiveContinueBuffData m_continueBuffData;
    Ptr<kelm::LiveSkillEffectManager> m_skillEffectManaget = New<kelm::LiveSkillEffectManager>();
    Ptr<kelm::LiveAppealEffectManager> m_appealEffectManager = New<kelm::LiveAppealEffectManager>();
    Ptr<kelm::LiveMasterSkillEffectManage> m_masterSkillEffectManager =
        New<kelm::LiveMasterSkillEffectManage>();
    bool m_isFixedMusic = true;
    float SUPPORT_APPEAL_CORRECTION_VALUE, NORMAL_APPEAL_POWER, NORMAL_APPEAL_SCORE_CORRECTION_VALUE;
    float APPEAL_SCORE_RANDOM_CORRECTION_MIN_VALUE, APPEAL_SCORE_RANDOM_CORRECTION_MAX_VALUE;
    float APPEAL_TIME_CORRECTION_VALUE, COUNTER_CORRECTION_VALUE, TARGET_CORRECTION_VALUE,
        CRITICAL_CORRECTION_VALUE;
};

} // namespace kelm

#pragma once

#include "core/enums/master_skill_effect.h"
#include "core/enums/master_skill_target.h"
#include "live_rules/live_card_data.h"

namespace kelm {

class MasterSkillData;

/// A master skill in a live, where it is in force from start to end: its numbers are fixed when it is made.
class LiveMasterSkillEffectData {
public:
    /// The skill's row, its level row and its idol's row must exist.
    explicit LiveMasterSkillEffectData(const Ptr<MasterSkillData>& masterSkillData);

    bool IsFilter(const LiveCardData& cardData) const;
    /// Whether it acts on the side rather than on cards.
    bool IsPlayerData() const { return m_effectTarget == MASTER_SKILL_TARGET::NONE; }

    string SkillName() const;
    string SkillDetail() const;
    MASTER_SKILL_TARGET EffectTarget() const { return m_effectTarget; }
    MASTER_SKILL_EFFECT EffectType() const { return m_effectType; }
    u32 EffectValue() const { return m_effectValue; }

private:
    Ptr<MasterSkillData> m_data;
    u32 m_charaId = 0;
    u32 m_unitId = 0;
    MASTER_SKILL_TARGET m_effectTarget{};
    MASTER_SKILL_EFFECT m_effectType{};
    u32 m_effectValue = 0; ///< Percent.
};

/// The side's share of the master skills: what they add to AP recovery, normal-appeal speed and charge speed.
class MasterSkillPlayerEffectData {
public:
    MasterSkillPlayerEffectData(u32 apRecoverySpeedUp, u32 vocalNormalAppealSpeedUp,
                                u32 danceNormalAppealSpeedUp, u32 styleNormalAppealSpeedUp,
                                u32 vocalTargetAppealChargeSpeedUp, u32 danceTargetAppealChargeSpeedUp,
                                u32 styleTargetAppealChargeSpeedUp)
        : m_apRecoverySpeedUp(apRecoverySpeedUp), m_vocalNormalAppealSpeedUp(vocalNormalAppealSpeedUp),
          m_danceNormalAppealSpeedUp(danceNormalAppealSpeedUp),
          m_styleNormalAppealSpeedUp(styleNormalAppealSpeedUp),
          m_vocalTargetAppealChargeSpeedUp(vocalTargetAppealChargeSpeedUp),
          m_danceTargetAppealChargeSpeedUp(danceTargetAppealChargeSpeedUp),
          m_styleTargetAppealChargeSpeedUp(styleTargetAppealChargeSpeedUp) {}

    u32 ApRecoverySpeedUp() const { return m_apRecoverySpeedUp; }
    u32 VocalNormalAppealSpeedUp() const { return m_vocalNormalAppealSpeedUp; }
    u32 DanceNormalAppealSpeedUp() const { return m_danceNormalAppealSpeedUp; }
    u32 StyleNormalAppealSpeedUp() const { return m_styleNormalAppealSpeedUp; }
    u32 VocalTargetAppealChargeSpeedUp() const { return m_vocalTargetAppealChargeSpeedUp; }
    u32 DanceTargetAppealChargeSpeedUp() const { return m_danceTargetAppealChargeSpeedUp; }
    u32 StyleTargetAppealChargeSpeedUp() const { return m_styleTargetAppealChargeSpeedUp; }

private:
    u32 m_apRecoverySpeedUp;
    u32 m_vocalNormalAppealSpeedUp;
    u32 m_danceNormalAppealSpeedUp;
    u32 m_styleNormalAppealSpeedUp;
    u32 m_vocalTargetAppealChargeSpeedUp;
    u32 m_danceTargetAppealChargeSpeedUp;
    u32 m_styleTargetAppealChargeSpeedUp;
};

/// The master skills of one side.
class LiveMasterSkillEffectManage {
public:
    LiveMasterSkillEffectManage() = default;
    explicit LiveMasterSkillEffectManage(const List<Ptr<MasterSkillData>>& masterSkillDataList) {
        AddMasterSkillList(masterSkillDataList);
    }

    void AddMasterSkillList(const List<Ptr<MasterSkillData>>& list);
    /// Passes over an empty entry.
    void AddMasterSkill(const Ptr<MasterSkillData>& masterSkillData);

    /// Those that act on the card, in the order added.
    List<LiveMasterSkillEffectData> GetEffectList(const LiveCardData& cardData) const;
    /// Every skill of the kind, whatever its target.
    u32 GetValue(MASTER_SKILL_EFFECT effectType) const;
    u32 GetCardValue(const LiveCardData& cardData, MASTER_SKILL_EFFECT effectType) const;
    /// The skills of the kind that have a target.
    u32 GetPlayerValue(MASTER_SKILL_EFFECT effectType) const;
    MasterSkillPlayerEffectData GetPlayerValue() const;

private:
    List<LiveMasterSkillEffectData> m_activeSkillList;
};

} // namespace kelm

#pragma once

#include "core/enums/master_skill_effect.h"
#include "core/enums/master_skill_target.h"
#include "live_rules/effect_totals.h"
#include "live_rules/live_card_data.h"

namespace kelm {

class MasterSkillData;

/// A master skill in a live, where it is in force from start to end.
struct LiveMasterSkillEffectData {
    MASTER_SKILL_TARGET EffectTarget{};
    MASTER_SKILL_EFFECT EffectType{};
    u32 EffectValue = 0; ///< Percent.
    /// The idol who holds the skill, and her unit.
    u32 CharaId = 0, UnitId = 0;
    /// The skill itself; empty for one made from its numbers.
    Ptr<MasterSkillData> Data{};

    bool IsFilter(const LiveCardData& card) const;
    /// Whether it acts on the side rather than on cards.
    bool IsPlayerData() const { return EffectTarget == MASTER_SKILL_TARGET::NONE; }
    string SkillName() const;
    string SkillDetail() const;
};

/// The side's share of the master skills: what they add to AP recovery, normal-appeal speed and charge speed.
struct MasterSkillPlayerEffectData {
    u32 ApRecoverySpeedUp = 0;
    PerParam<u32> NormalAppealSpeedUp, TargetAppealChargeSpeedUp;

    u32 VocalNormalAppealSpeedUp() const { return NormalAppealSpeedUp.Vocal; }
    u32 DanceNormalAppealSpeedUp() const { return NormalAppealSpeedUp.Dance; }
    u32 StyleNormalAppealSpeedUp() const { return NormalAppealSpeedUp.Style; }
    u32 VocalTargetAppealChargeSpeedUp() const { return TargetAppealChargeSpeedUp.Vocal; }
    u32 DanceTargetAppealChargeSpeedUp() const { return TargetAppealChargeSpeedUp.Dance; }
    u32 StyleTargetAppealChargeSpeedUp() const { return TargetAppealChargeSpeedUp.Style; }
};

/// The master skills of one side.
class LiveMasterSkillEffectManage {
public:
    LiveMasterSkillEffectManage() = default;
    explicit LiveMasterSkillEffectManage(const List<Ptr<MasterSkillData>>& skills) {
        AddMasterSkillList(skills);
    }

    /// Passes over empty entries and skills whose rows are missing.
    void AddMasterSkillList(const List<Ptr<MasterSkillData>>& skills);
    void AddMasterSkill(const Ptr<MasterSkillData>& skill);
    void Add(const LiveMasterSkillEffectData& skill);

    /// In the order added.
    const List<LiveMasterSkillEffectData>& GetEffectList() const { return m_skills; }
    /// Those that act on the card.
    List<LiveMasterSkillEffectData> GetEffectList(const LiveCardData& card) const;
    /// Every skill of the kind, whatever its target.
    u32 GetValue(MASTER_SKILL_EFFECT kind) const { return m_totals[kind]; }
    u32 GetCardValue(const LiveCardData& card, MASTER_SKILL_EFFECT kind) const;
    /// The skills of the kind that have a target.
    u32 GetPlayerValue(MASTER_SKILL_EFFECT kind) const;
    MasterSkillPlayerEffectData GetPlayerValue() const;

private:
    List<LiveMasterSkillEffectData> m_skills;
    EffectTotals<MASTER_SKILL_EFFECT> m_totals;
};

} // namespace kelm

#include "live_rules/master_skills.h"

#include "core/sequence.h"
#include "master/charas/chara.h"
#include "userdata/cards/master_skill_data.h"

namespace kelm {

bool LiveMasterSkillEffectData::IsFilter(const LiveCardData& card) const {
    switch (EffectTarget) {
    case MASTER_SKILL_TARGET::SELF: return card.IsMain() && card.CharaId() == CharaId;
    case MASTER_SKILL_TARGET::DECK_CARD: return true;
    case MASTER_SKILL_TARGET::MAIN_CARD: return card.IsMain();
    case MASTER_SKILL_TARGET::UNDER_CARD: return card.IsUnder();
    case MASTER_SKILL_TARGET::DECK_UNIT_CARD: return card.UnitId() == UnitId;
    case MASTER_SKILL_TARGET::MAIN_UNIT_CARD: return card.IsMain() && card.UnitId() == UnitId;
    case MASTER_SKILL_TARGET::UNDER_UNIT_CARD: return card.IsUnder() && card.UnitId() == UnitId;
    default: return false;
    }
}

string LiveMasterSkillEffectData::SkillName() const {
    return Data ? Data->MasterSkillName() : string();
}

string LiveMasterSkillEffectData::SkillDetail() const {
    return Data ? Data->MasterSkillDetail() : string();
}

void LiveMasterSkillEffectManage::AddMasterSkillList(const List<Ptr<MasterSkillData>>& skills) {
    for (const Ptr<MasterSkillData>& skill : skills) AddMasterSkill(skill);
}

void LiveMasterSkillEffectManage::AddMasterSkill(const Ptr<MasterSkillData>& skill) {
    if (!skill || !skill->Mst()) return;
    const auto level = skill->Mst()->GetLevelTableMst(skill->MasterSkillLevel());
    const auto chara = CharaTable::FindAtCharaId(skill->CharaId());
    if (level && chara)
        Add({skill->Mst()->SkillTarget, skill->Mst()->SkillEffect, level->EffectVal, chara->CharaId,
             chara->UnitId, skill});
}

u32 LiveMasterSkillEffectManage::GetPlayerValue(MASTER_SKILL_EFFECT kind) const {
    return Sum(m_skills, [&](const LiveMasterSkillEffectData& skill) {
        return skill.EffectType == kind && !skill.IsPlayerData() ? skill.EffectValue : 0u;
    });
}

MasterSkillPlayerEffectData LiveMasterSkillEffectManage::GetPlayerValue() const {
    using enum MASTER_SKILL_EFFECT;
    return {GetPlayerValue(AP_RECOVERY_SPEED_UP),
            {GetPlayerValue(VOCAL_NORMAL_APPEAL_SPEED_UP), GetPlayerValue(DANCE_NORMAL_APPEAL_SPEED_UP),
             GetPlayerValue(STYLE_NORMAL_APPEAL_SPEED_UP)},
            {GetPlayerValue(VOCAL_TARGET_APPEAL_CHARGE_SPEED_UP),
             GetPlayerValue(DANCE_TARGET_APPEAL_CHARGE_SPEED_UP),
             GetPlayerValue(STYLE_TARGET_APPEAL_CHARGE_SPEED_UP)}};
}

void LiveMasterSkillEffectManage::Add(const LiveMasterSkillEffectData& skill) {
    m_skills.push_back(skill);
    m_totals.Add(skill.EffectType, skill.EffectValue);
}

u32 LiveMasterSkillEffectManage::GetCardValue(const LiveCardData& card, MASTER_SKILL_EFFECT kind) const {
    return Sum(m_skills, [&](const LiveMasterSkillEffectData& skill) {
        return skill.EffectType == kind && skill.IsFilter(card) ? skill.EffectValue : 0;
    });
}

List<LiveMasterSkillEffectData> LiveMasterSkillEffectManage::GetEffectList(const LiveCardData& card) const {
    return FindAll(m_skills, [&](const LiveMasterSkillEffectData& skill) { return skill.IsFilter(card); });
}

} // namespace kelm

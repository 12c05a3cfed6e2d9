/*
 * Keeps the master skills of one side and sums their percents on request. Each skill's ids,
 * target, kind and value are copied out of the tables when it is added, so later questions only
 * walk the active list and look nothing up. Questions about a card go through IsFilter, which
 * matches the skill's target against the card's place, idol and unit. Sums are made afresh on each
 * call, so a skill added later counts from the next question on.
 */
#include "live_rules/master_skills.h"

#include "core/sequence.h"
#include "master/charas/chara.h"
#include "userdata/cards/master_skill_data.h"

namespace kelm {

LiveMasterSkillEffectData::LiveMasterSkillEffectData(const Ptr<MasterSkillData>& masterSkillData)
    : m_data(masterSkillData) {
    // The pointer is used without a test, so it must not be empty; AddMasterSkill sees to that for
    // the list.
    const u32 charaId = m_data->CharaId();
    const Ptr<CharaMst> chara = CharaTable::FindAtCharaId(charaId);
    // A skill that the tables do not know, sent by a newer server, reaches nothing and adds nothing.
    const Ptr<MasterSkillLevelTableMst> level =
        m_data->Mst() ? m_data->Mst()->GetLevelTableMst(m_data->MasterSkillLevel()) : nullptr;
    m_charaId = charaId;
    m_unitId = chara ? chara->UnitId() : 0;
    m_effectTarget = m_data->SkillTarget();
    m_effectType = m_data->SkillEffect();
    // Without a level row the skill stays in the list but adds 0 to every sum.
    m_effectValue = level ? level->EffectVal() : 0;
}

// SELF needs the idol's card in a main place, so her card in an under place does not count.
// DECK_CARD takes whatever card is handed in. A skill with target NONE ends in the default and
// matches no card.
bool LiveMasterSkillEffectData::IsFilter(const LiveCardData& cardData) const {
    switch (m_effectTarget) {
    case MASTER_SKILL_TARGET::SELF: return cardData.IsMain() && cardData.CharaId() == m_charaId;
    case MASTER_SKILL_TARGET::DECK_CARD: return true;
    case MASTER_SKILL_TARGET::MAIN_CARD: return cardData.IsMain();
    case MASTER_SKILL_TARGET::UNDER_CARD: return cardData.IsUnder();
    case MASTER_SKILL_TARGET::DECK_UNIT_CARD: return cardData.UnitId() == m_unitId;
    case MASTER_SKILL_TARGET::MAIN_UNIT_CARD: return cardData.IsMain() && cardData.UnitId() == m_unitId;
    case MASTER_SKILL_TARGET::UNDER_UNIT_CARD: return cardData.IsUnder() && cardData.UnitId() == m_unitId;
    default: return false;
    }
}

string LiveMasterSkillEffectData::SkillName() const {
    return m_data->MasterSkillName();
}

string LiveMasterSkillEffectData::SkillDetail() const {
    return m_data->MasterSkillDetail();
}

void LiveMasterSkillEffectManage::AddMasterSkillList(const List<Ptr<MasterSkillData>>& list) {
    for (const Ptr<MasterSkillData>& masterSkillData : list) AddMasterSkill(masterSkillData);
}

void LiveMasterSkillEffectManage::AddMasterSkill(const Ptr<MasterSkillData>& masterSkillData) {
    // The test has to come before emplace_back, whose constructor call reads through the pointer.
    // Duplicates are not looked for: a skill of 10 added twice counts as 20.
    if (masterSkillData) m_activeSkillList.emplace_back(masterSkillData);
}

u32 LiveMasterSkillEffectManage::GetCardValue(const LiveCardData& cardData,
                                              MASTER_SKILL_EFFECT effectType) const {
    return Sum(m_activeSkillList, [&](const LiveMasterSkillEffectData& skill) {
        return skill.EffectType() == effectType && skill.IsFilter(cardData) ? skill.EffectValue() : 0u;
    });
}

u32 LiveMasterSkillEffectManage::GetValue(MASTER_SKILL_EFFECT effectType) const {
    return Sum(m_activeSkillList, [&](const LiveMasterSkillEffectData& skill) {
        return skill.EffectType() == effectType ? skill.EffectValue() : 0u;
    });
}

u32 LiveMasterSkillEffectManage::GetPlayerValue(MASTER_SKILL_EFFECT effectType) const {
    return Sum(m_activeSkillList, [&](const LiveMasterSkillEffectData& skill) {
        return skill.EffectType() == effectType && !skill.IsPlayerData() ? skill.EffectValue() : 0u;
    });
}

MasterSkillPlayerEffectData LiveMasterSkillEffectManage::GetPlayerValue() const {
    using enum MASTER_SKILL_EFFECT;
    // The order must follow the constructor's seven parameters; all are u32, so the compiler would
    // not notice a swap.
    return {GetPlayerValue(AP_RECOVERY_SPEED_UP),
            GetPlayerValue(VOCAL_NORMAL_APPEAL_SPEED_UP),
            GetPlayerValue(DANCE_NORMAL_APPEAL_SPEED_UP),
            GetPlayerValue(STYLE_NORMAL_APPEAL_SPEED_UP),
            GetPlayerValue(VOCAL_TARGET_APPEAL_CHARGE_SPEED_UP),
            GetPlayerValue(DANCE_TARGET_APPEAL_CHARGE_SPEED_UP),
            GetPlayerValue(STYLE_TARGET_APPEAL_CHARGE_SPEED_UP)};
}

List<LiveMasterSkillEffectData>
LiveMasterSkillEffectManage::GetEffectList(const LiveCardData& cardData) const {
    // The result holds copies, so skills added later do not show up in it.
    return FindAll(m_activeSkillList,
                   [&](const LiveMasterSkillEffectData& skill) { return skill.IsFilter(cardData); });
}

} // namespace kelm

/*
 * Turns skill and ability entries into effects that switch on and off over time, and adds up what
 * those in force are worth. Effects enter the manager's list through AddSkill, and each Update
 * lets every one decide anew whether it is in force. The sums and the card list only read that
 * decision, so an effect just added counts only from the Update that activates it. GetEffectVal at
 * the end is separate: it works on a plain list of kinds and rates, with no conditions.
 */
#include "live_rules/skill_effects.h"

#include "core/numbers.h"
#include "core/sequence.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/skill_data.h"

namespace kelm {

// Takes the level and texts as they are now, without keeping the skill.
SkillInfo::SkillInfo(const SkillData& skill, bool isCenterSkill)
    : SkillInfo(isCenterSkill ? EffectOwnerType::CENTER_SKILL : EffectOwnerType::SKILL, skill.SkillLevel(),
                skill.SkillName(), skill.SkillDetail()) {}

SkillInfo::SkillInfo(const AbilityData& ability)
    : SkillInfo(EffectOwnerType::ABILIRTY, ability.Level(), ability.AbilityName(), ability.AbilityDetail()) {}

LiveSkillEffectData::LiveSkillEffectData(const SkillEffectEntry& entry, Ptr<LiveCardData> owner,
                                         Ptr<const SkillInfo> info, ActivationCondition isActivation,
                                         ContinuationCondition isContinuation)
    : m_info(std::move(info)), m_entry(entry), m_owner(std::move(owner)),
      m_isActivation(std::move(isActivation)), m_isContinuation(std::move(isContinuation)) {}

// The continuation is asked with the time before this frame's delta is added. With one that holds
// below 1 second and frames of 0.5, the activating update leaves 0, the next two leave 0.5 and
// 1.0, and the fourth ends the run.
void LiveSkillEffectData::UpdateCondition(float deltaTime) {
    if (m_isValid && m_isContinuation(m_elapsedTime)) {
        m_elapsedTime += deltaTime;
    } else {
        // Reset before the trigger is asked, so that a run renewed in this same frame starts from
        // 0.
        m_elapsedTime = 0;
        m_isValid = m_isActivation();
    }
}

// All tests must pass: an effect aimed at the owner that also has a unit range needs both to
// match. One aimed at the owner with the range PLAYER passes here and in AppliesToSide too.
bool LiveSkillEffectData::AppliesTo(const LiveCardData& card) const {
    return IsCardTarget() && IsSelf(card) && IsEqualsForUnitID(card) && IsEqualsForCharaID(card) &&
           IsEqualsForParamType(card);
}

bool LiveSkillEffectData::IsSelf(const LiveCardData& card) const {
    return m_entry.Target != SKILL_TARGET::SELF || m_owner->PositionType() == card.PositionType();
}

bool LiveSkillEffectData::IsEqualsForUnitID(const LiveCardData& card) const {
    using enum SKILL_EFFECT_RANGE;
    return !InRange(m_entry.Range, DECK_UNIT_CARD, UNDER_UNIT_CARD) || card.UnitId() == m_entry.RangeParam;
}

bool LiveSkillEffectData::IsEqualsForCharaID(const LiveCardData& card) const {
    using enum SKILL_EFFECT_RANGE;
    return !InRange(m_entry.Range, DECK_CHARA_CARD, UNDER_CHARA_CARD) || card.CharaId() == m_entry.RangeParam;
}

bool LiveSkillEffectData::IsEqualsForParamType(const LiveCardData& card) const {
    using enum SKILL_EFFECT_RANGE;
    if (!InRange(m_entry.Range, DECK_VOCAL_CARD, UNDER_STYLE_CARD)) return true;
    constexpr LiveCardType CARD_TYPES[] = {LiveCardType::NONE, LiveCardType::MAIN, LiveCardType::UNDER};
    // Relies on nine consecutive ranges, grouped by card type and then by param. Index 5 gives 5 /
    // 3 = 1, the main cards, and 5 % 3 = 2, the third param.
    const int index = static_cast<int>(m_entry.Range) - static_cast<int>(DECK_VOCAL_CARD);
    return card.IsFilter(CARD_TYPES[index / 3], PARAM_TYPES[index % 3], 0, 0);
}

// An effect aimed at the rival is handed on and not kept. The receiving side must take it with
// RecvRivalTargetEffect, since its target is unchanged and AddSkill would send it on again.
void LiveSkillEffectManager::AddSkill(const LiveSkillEffectData& skill) {
    if (!ContainsAny(skill.Entry().Target, SKILL_TARGET::RIVAL, SKILL_TARGET::DECK_RIVAL))
        m_effects.push_back(skill);
    else
        SendRivalTargetEffect(skill);
}

void LiveSkillEffectManager::Dispose() {
    for (LiveSkillEffectData& effect : m_effects) effect.Dispose();
    m_effects.clear();
    SendRivalTargetEffect = nullptr;
}

// The result holds copies, so later updates do not show in it.
List<LiveSkillEffectData> LiveSkillEffectManager::GetCardEffectList(const LiveCardData& card) const {
    return FindAll(m_effects, [&](const LiveSkillEffectData& effect) {
        return effect.IsValid() && effect.AppliesTo(card);
    });
}

void LiveSkillEffectManager::AddEffectList(const List<LiveSkillEffectData>& skills) {
    for (const LiveSkillEffectData& skill : skills) AddSkill(skill);
}

void LiveSkillEffectManager::Update(float deltaTime) {
    for (LiveSkillEffectData& effect : m_effects) effect.UpdateCondition(deltaTime);
}

// Offsets are added, not multiplied: two effects of 12000 give 4000, which stands for a rate of
// 14000.
i32 LiveSkillEffectManager::GetPlayerEffectValue(SKILL_EFFECT kind) const {
    return static_cast<i32>(Sum(m_effects, [&](const LiveSkillEffectData& effect) {
        const bool counts = effect.IsValid() && effect.Entry().Effect == kind && effect.AppliesToSide();
        return counts ? effect.Entry().EffectVal - UNIT_RATE : 0;
    }));
}

i32 LiveSkillEffectManager::GetCardEffectValue(const LiveCardData& card, SKILL_EFFECT kind) const {
    return static_cast<i32>(Sum(m_effects, [&](const LiveSkillEffectData& effect) {
        const bool counts = effect.Entry().Effect == kind && effect.IsValid() && effect.AppliesTo(card);
        return counts ? effect.Entry().EffectVal - UNIT_RATE : 0;
    }));
}

u32 EffectParamDataExt::GetEffectVal(const List<EffectParamData>& list, SKILL_EFFECT effectType) {
    u32 total = UNIT_RATE;
    i64 count = 0;
    for (const EffectParamData& entry : list) {
        if (entry.m_effectType != effectType) continue;
        total += entry.m_effectValue;
        ++count;
    }
    // Widened before subtracting, so that a result below 0 is seen and not wrapped. Entries of
    // 3000 and 4000 make a total of 17000, less 20000 is -3000, and the rate becomes 0.
    const i64 rate = i64{total} - UNIT_RATE * count;
    return rate < 0 ? 0 : static_cast<u32>(rate);
}

} // namespace kelm

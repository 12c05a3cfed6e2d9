#include "live_rules/skill_effects.h"

#include "core/numbers.h"
#include "core/sequence.h"
#include "live_rules/live_utils.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/skill_data.h"

namespace kelm {

SkillInfo::SkillInfo(const SkillData& skill, bool isCenterSkill)
    : SkillInfo(isCenterSkill ? EffectOwnerType::CENTER_SKILL : EffectOwnerType::SKILL, skill.SkillLevel(),
                skill.SkillName(), skill.SkillDetail()) {}

SkillInfo::SkillInfo(const AbilityData& ability)
    : SkillInfo(EffectOwnerType::ABILIRTY, ability.Level(), ability.AbilityName(), ability.AbilityDetail()) {}

LiveSkillEffectData::LiveSkillEffectData(const SkillEffectEntry& entry, Ptr<LiveCardData> owner,
                                         Ptr<const SkillInfo> info)
    : m_info(std::move(info)), m_entry(entry), m_owner(std::move(owner)),
      m_trigger(entry.TriggerType, entry.TriggerParam1, entry.TriggerParam2, *m_owner) {}

void LiveSkillEffectData::UpdateCondition(float deltaTime, const SkillSituation& now) {
    const bool lastsOn = m_entry.TimeType == SKILL_EFFECT_TIME_TYPE::OCCUR_ALWAYS ||
                         (m_entry.TimeType == SKILL_EFFECT_TIME_TYPE::SECOND &&
                          m_elapsedTime < static_cast<float>(m_entry.EffectTime));
    if (m_isValid && lastsOn) {
        m_elapsedTime += deltaTime;
    } else {
        m_elapsedTime = 0;
        m_isValid = !m_isDisposed && m_trigger.Holds(now);
    }
}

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
    const int index = static_cast<int>(m_entry.Range) - static_cast<int>(DECK_VOCAL_CARD);
    return card.IsFilter(CARD_TYPES[index / 3], PARAM_TYPES[index % 3], 0, 0);
}

void LiveSkillEffectManager::AddSkill(const LiveSkillEffectData& skill) {
    if (!ContainsAny(skill.Entry().Target, SKILL_TARGET::RIVAL, SKILL_TARGET::DECK_RIVAL))
        m_effects.push_back(skill);
    else
        SendRivalTargetEffect(skill);
}

void LiveSkillEffectManager::Dispose() {
    for (LiveSkillEffectData& effect : m_effects) effect.Dispose();
    m_effects.clear();
    m_sideTotals = {};
    SendRivalTargetEffect = nullptr;
}

List<LiveSkillEffectData> LiveSkillEffectManager::GetCardEffectList(const LiveCardData& card) const {
    return FindAll(m_effects, [&](const LiveSkillEffectData& effect) { return effect.AppliesTo(card); });
}

void LiveSkillEffectManager::AddEffectList(const List<SkillEffectEntry>& entries,
                                           const Ptr<LiveCardData>& owner, const Ptr<const SkillInfo>& info) {
    for (const SkillEffectEntry& entry : entries) AddSkill(LiveSkillEffectData(entry, owner, info));
}

void LiveSkillEffectManager::AddEffectList(const List<LiveSkillEffectData>& skills) {
    for (const LiveSkillEffectData& skill : skills) AddSkill(skill);
}

void LiveSkillEffectManager::AddUnit(const UnitInfo& unit, POSITION_TYPE mainPosition,
                                     const Ptr<LiveCardData>& friendCard) {
    using LiveSkillEffectUtils::ToSkillEffectData;
    for (const Ptr<LiveCardData>& card : unit.AllCardDataList()) {
        if (card->IsMain() && card->PositionType() == mainPosition) {
            if (friendCard)
                AddEffectList(ToSkillEffectData(card, friendCard->CardData()->CenterSkillData(), true));
            AddEffectList(ToSkillEffectData(card, card->CardData()->CenterSkillData(), true));
        }
        if (card->IsMain())
            for (const Ptr<AbilityData>& ability : LiveUtils::GetAllAbilityDataList(*card->CardData()))
                AddEffectList(ToSkillEffectData(card, ability));
        for (const Ptr<SkillData>& skill : LiveUtils::GetAllSkillDataList(*card->CardData()))
            AddEffectList(ToSkillEffectData(card, skill, false));
    }
}

void LiveSkillEffectManager::Update(float deltaTime, const SkillSituation& now) {
    for (LiveSkillEffectData& effect : m_effects) {
        const bool wasValid = effect.IsValid();
        effect.UpdateCondition(deltaTime, now);
        if (effect.IsValid() == wasValid || !effect.AppliesToSide()) continue;
        const u32 offset = effect.Entry().EffectVal - UNIT_RATE;
        m_sideTotals.Add(effect.Entry().Effect, wasValid ? -offset : offset);
    }
}

i32 LiveSkillEffectManager::GetCardEffectValue(const LiveCardData& card, SKILL_EFFECT kind) const {
    return static_cast<i32>(Sum(m_effects, [&](const LiveSkillEffectData& effect) {
        const bool counts = effect.Entry().Effect == kind && effect.IsValid() && effect.AppliesTo(card);
        return counts ? effect.Entry().EffectVal - UNIT_RATE : 0;
    }));
}

namespace {

List<LiveSkillEffectData> MakeAll(const List<SkillEffectEntry>& entries, const Ptr<LiveCardData>& owner,
                                  const Ptr<const SkillInfo>& info) {
    return Select(entries,
                  [&](const SkillEffectEntry& entry) { return LiveSkillEffectData(entry, owner, info); });
}

} // namespace

List<LiveSkillEffectData> LiveSkillEffectUtils::ToSkillEffectData(const Ptr<LiveCardData>& owner,
                                                                  const Ptr<SkillData>& skillData,
                                                                  bool isCenterSkill) {
    if (!skillData || !skillData->Mst()) return {};
    return MakeAll(skillData->Mst()->GetEffects(skillData->SkillLevel()), owner,
                   New<const SkillInfo>(*skillData, isCenterSkill));
}

List<LiveSkillEffectData> LiveSkillEffectUtils::ToSkillEffectData(const Ptr<LiveCardData>& owner,
                                                                  const Ptr<AbilityData>& abilityData) {
    if (!abilityData || !abilityData->CharaMst() || !abilityData->Mst()) return {};
    return MakeAll(abilityData->Mst()->GetEffects(abilityData->Level()), owner,
                   New<const SkillInfo>(*abilityData));
}

u32 EffectParamDataExt::GetEffectVal(const List<EffectParamData>& list, SKILL_EFFECT effectType) {
    u32 total = UNIT_RATE;
    i64 count = 0;
    for (const EffectParamData& entry : list) {
        if (entry.m_effectType != effectType) continue;
        total += entry.m_effectValue;
        ++count;
    }
    const i64 rate = i64{total} - UNIT_RATE * count;
    return rate < 0 ? 0 : static_cast<u32>(rate);
}

} // namespace kelm

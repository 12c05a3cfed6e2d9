/*
 * Keeps the skill and ability effects of one side and sums those in force. `AddUnit` collects
 * them, and `Update` asks their triggers and switches them on and off. Effects on the whole side
 * go into running totals at each switch, while those on cards are summed on request, because the
 * answer depends on the card.
 */
#include "live/rules/skill_effects.h"

#include "core/numbers.h"
#include "core/sequence.h"
#include "live/rules/live_utils.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/skill_data.h"

namespace kelm {

// The trigger reads `*m_owner`, as `owner` has been moved from; `m_owner` must therefore be
// declared before `m_trigger`, and may not be null.
LiveSkillEffectData::LiveSkillEffectData(const SkillEffectEntry& entry, Ptr<LiveCardData> owner)
    : m_entry(entry), m_owner(std::move(owner)),
      m_trigger(entry.TriggerType, entry.TriggerParam1, entry.TriggerParam2, *m_owner) {}

void LiveSkillEffectData::UpdateCondition(float deltaTime, const SkillSituation& now) {
    // Any other time type has its trigger asked in every update. With an `EffectTime` of 3 and
    // steps of 0.5, six updates count up to 3 and the seventh asks the trigger again.
    const bool lastsOn = m_entry.TimeType == SKILL_EFFECT_TIME_TYPE::OCCUR_ALWAYS ||
                         (m_entry.TimeType == SKILL_EFFECT_TIME_TYPE::SECOND &&
                          m_elapsedTime < static_cast<float>(m_entry.EffectTime));
    if (m_isValid && lastsOn) {
        m_elapsedTime += deltaTime;
    } else {
        m_elapsedTime = 0;
        m_isValid = m_trigger.Holds(now);
    }
}

bool LiveSkillEffectData::AppliesTo(const LiveCardData& card) const {
    using enum SKILL_EFFECT_RANGE;
    const SKILL_EFFECT_RANGE range = m_entry.Range;
    const bool isSelf = m_entry.Target == SKILL_TARGET::SELF;
    // A `SELF` effect is matched by position, not by card object. For other targets, ranges up to
    // `PLAYER` concern no single card.
    if (isSelf ? m_owner->PositionType() != card.PositionType() : range <= PLAYER) return false;

    // Only the ranges by param tell main cards from under cards; the others reach both, whatever their names.
    if (InRange(range, DECK_VOCAL_CARD, UNDER_STYLE_CARD)) {
        constexpr LiveCardType CARD_TYPES[] = {LiveCardType::NONE, LiveCardType::MAIN, LiveCardType::UNDER};
        // The nine ranges must stay consecutive, three params for each card type: index 4 gives
        // `MAIN` and `PARAM_TYPES[1]`.
        const int index = static_cast<int>(range) - static_cast<int>(DECK_VOCAL_CARD);
        return card.IsFilter(CARD_TYPES[index / 3], PARAM_TYPES[index % 3], 0, 0);
    }
    // `RangeParam` is a unit id here and a character id in the next line.
    if (InRange(range, DECK_UNIT_CARD, UNDER_UNIT_CARD)) return card.UnitId() == m_entry.RangeParam;
    if (InRange(range, DECK_CHARA_CARD, UNDER_CHARA_CARD)) return card.CharaId() == m_entry.RangeParam;
    return true;
}

void LiveSkillEffectManager::AddEffectList(const List<SkillEffectEntry>& entries,
                                           const Ptr<LiveCardData>& owner) {
    for (const SkillEffectEntry& entry : entries)
        if (!ContainsAny(entry.Target, SKILL_TARGET::RIVAL, SKILL_TARGET::DECK_RIVAL))
            m_effects.emplace_back(entry, owner);
}

void LiveSkillEffectManager::AddUnit(const UnitInfo& unit, POSITION_TYPE mainPosition,
                                     const Ptr<LiveCardData>& friendCard) {
    for (const Ptr<LiveCardData>& card : unit.AllCardDataList()) {
        const auto addSkill = [&](const Ptr<SkillData>& skill) {
            if (skill && skill->Mst()) AddEffectList(skill->Mst()->GetEffects(skill->SkillLevel()), card);
        };
        if (card->IsMain() && card->PositionType() == mainPosition) {
            // The friend's centre skill is owned by our own card at `mainPosition`, so its trigger
            // and a `SELF` target refer to that card.
            if (friendCard) addSkill(friendCard->CardData()->CenterSkillData());
            addSkill(card->CardData()->CenterSkillData());
        }
        if (card->IsMain())
            for (const Ptr<AbilityData>& ability : LiveUtils::GetAllAbilityDataList(*card->CardData()))
                AddEffectList(ability->Mst()->GetEffects(ability->Level()), card);
        for (const Ptr<SkillData>& skill : LiveUtils::GetAllSkillDataList(*card->CardData())) addSkill(skill);
    }
}

void LiveSkillEffectManager::Update(float deltaTime, const SkillSituation& now) {
    for (LiveSkillEffectData& effect : m_effects) {
        const bool wasValid = effect.IsValid();
        effect.UpdateCondition(deltaTime, now);
        // Only a switch changes the totals. An effect that runs out and is triggered again within
        // one update counts as unchanged and stays in the sum.
        if (effect.IsValid() == wasValid || !effect.AppliesToSide()) continue;
        // Rates below 10000 wrap around in `u32`: 9000 gives -1000 modulo 2^32. Adding and
        // removing still cancel out, and the cast to `i32` in the getter restores the sign.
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

} // namespace kelm

#pragma once

#include "live/rules/effect_totals.h"
#include "live/rules/skill_trigger.h"
#include "live/rules/unit_info.h"
#include "master/cards/skill.h"

namespace kelm {

/// One effect of a card's skill or ability.
class LiveSkillEffectData {
public:
    LiveSkillEffectData(const SkillEffectEntry& entry, Ptr<LiveCardData> owner);

    const SkillEffectEntry& Entry() const { return m_entry; }
    const Ptr<LiveCardData>& Owner() const { return m_owner; }
    /// Whether it is in force; not before the first update.
    bool IsValid() const { return m_isValid; }

    /// An effect in force stays so for as long as its time type says. Then the trigger is asked again at
    /// once, so one that still holds leaves no gap.
    void UpdateCondition(float deltaTime, const SkillSituation& now);

    bool AppliesToSide() const { return m_entry.Range == SKILL_EFFECT_RANGE::PLAYER; }
    bool AppliesTo(const LiveCardData& card) const;

private:
    SkillEffectEntry m_entry;
    Ptr<LiveCardData> m_owner;
    SkillTrigger m_trigger;
    bool m_isValid = false;
    float m_elapsedTime = 0;
};

/// The skills and abilities of one side. A sum is the offset from the rate 10000 of the effects in force:
/// 12000 and 9000 give 1000.
class LiveSkillEffectManager {
public:
    /// Effects aimed at the rival are dropped: they act on neither side.
    void AddEffectList(const List<SkillEffectEntry>& entries, const Ptr<LiveCardData>& owner);

    /// Adds the centre skills of the card at `mainPosition` and of `friendCard` (if any), the abilities of
    /// the main cards, and the skills of all cards and their costumes.
    void AddUnit(const UnitInfo& unit, POSITION_TYPE mainPosition, const Ptr<LiveCardData>& friendCard);

    void Update(float deltaTime, const SkillSituation& now);

    const List<LiveSkillEffectData>& EffectList() const { return m_effects; }
    i32 GetPlayerEffectValue(SKILL_EFFECT kind) const { return static_cast<i32>(m_sideTotals[kind]); }
    i32 GetCardEffectValue(const LiveCardData& card, SKILL_EFFECT kind) const;

private:
    List<LiveSkillEffectData> m_effects;
    EffectTotals<SKILL_EFFECT> m_sideTotals;
};

} // namespace kelm

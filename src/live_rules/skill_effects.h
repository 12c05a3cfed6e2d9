#pragma once

#include "core/enums/skill_trigger_type.h"
#include "live_rules/unit_info.h"
#include "master/cards/skill.h"

namespace kelm {

class AbilityData;
class LivePlayerData;
class SkillData;

/// Where an effect comes from. (The third is spelled as the tables spell it.)
enum class EffectOwnerType { NONE, SKILL, CENTER_SKILL, ABILIRTY };

/// What a skill or ability is, shared by the effects made from it.
class SkillInfo {
public:
    SkillInfo() = default;
    SkillInfo(EffectOwnerType type, u32 level, string name, string detail)
        : m_ownerType(type), m_level(level), m_skillName(std::move(name)), m_skillDetail(std::move(detail)) {}
    SkillInfo(const SkillData& skill, bool isCenterSkill);
    explicit SkillInfo(const AbilityData& ability);

    EffectOwnerType Type() const { return m_ownerType; }
    u32 Level() const { return m_level; }
    const string& Name() const { return m_skillName; }
    const string& Detail() const { return m_skillDetail; }

private:
    EffectOwnerType m_ownerType = EffectOwnerType::NONE;
    u32 m_level = 0;
    string m_skillName, m_skillDetail;
};

/// When a skill takes effect: asked in every frame in which it is not in force.
using ActivationCondition = Func<bool()>;
/// Whether an effect in force stays so, given the seconds it has been.
using ContinuationCondition = Func<bool(float)>;

/// One effect of a card's skill or ability.
class LiveSkillEffectData {
public:
    /// Without a condition, it never takes effect.
    LiveSkillEffectData(const SkillEffectEntry& entry, Ptr<LiveCardData> owner,
                        Ptr<const SkillInfo> info = New<const SkillInfo>(),
                        ActivationCondition isActivation = {}, ContinuationCondition isContinuation = {});

    const SkillEffectEntry& Entry() const { return m_entry; }
    const SkillInfo& Info() const { return *m_info; }
    EffectOwnerType OwnerType() const { return m_info->Type(); }
    const Ptr<LiveCardData>& Owner() const { return m_owner; }
    /// Whether it is in force; not before the first update.
    bool IsValid() const { return m_isValid; }

    /// An effect in force stays so while its continuation holds. Then the trigger is asked again at once, so
    /// one that still holds leaves no gap.
    void UpdateCondition(float deltaTime);

    bool AppliesToSide() const { return IsPlayerTarget(); }
    bool AppliesTo(const LiveCardData& card) const;

    bool IsPlayerTarget() const { return m_entry.Range == SKILL_EFFECT_RANGE::PLAYER; }
    /// Cards read it: a range above the side's, or the owner herself.
    bool IsCardTarget() const {
        return m_entry.Range > SKILL_EFFECT_RANGE::PLAYER || m_entry.Target == SKILL_TARGET::SELF;
    }
    // The card tests: each passes every card that its kind of range does not concern.
    /// The owner herself reaches the card that shares her position.
    bool IsSelf(const LiveCardData& card) const;
    bool IsEqualsForUnitID(const LiveCardData& card) const;
    bool IsEqualsForCharaID(const LiveCardData& card) const;
    /// Only the ranges by param tell main cards from under cards; the others reach both, whatever their
    /// names.
    bool IsEqualsForParamType(const LiveCardData& card) const;
    /// Drops both conditions: never in force again after the next update.
    void Dispose() {
        m_isActivation = nullptr;
        m_isContinuation = nullptr;
    }

private:
    Ptr<const SkillInfo> m_info;
    SkillEffectEntry m_entry;
    Ptr<LiveCardData> m_owner;
    bool m_isValid = false;
    /// Seconds in force since it last became so.
    float m_elapsedTime = 0;
    ActivationCondition m_isActivation;
    ContinuationCondition m_isContinuation;
};

/// The skills and abilities of one side. A sum is the offset from the rate 10000 of the effects in force:
/// 12000 and 9000 give 1000.
class LiveSkillEffectManager {
public:
    /// Where effects aimed at the rival go; nothing sets it, so they act on neither side.
    Action<LiveSkillEffectData> SendRivalTargetEffect;

    void AddSkill(const LiveSkillEffectData& skill);
    void AddEffectList(const List<LiveSkillEffectData>& skills);
    /// Takes one that the other side aimed here, as it is.
    void RecvRivalTargetEffect(const LiveSkillEffectData& skill) { m_effects.push_back(skill); }
    /// Ends every effect and forgets them, and the rival slot.
    void Dispose();

    /// Each effect in list order.
    void Update(float deltaTime);

    const List<LiveSkillEffectData>& EffectList() const { return m_effects; }
    /// Over the side's effects in force, those taken from the rival included, whenever they took effect.
    i32 GetPlayerEffectValue(SKILL_EFFECT kind) const;
    i32 GetCardEffectValue(const LiveCardData& card, SKILL_EFFECT kind) const;
    /// Those of every kind in force that reach the card.
    List<LiveSkillEffectData> GetCardEffectList(const LiveCardData& card) const;

private:
    List<LiveSkillEffectData> m_effects;
};

/// Makes the effects of a card's skills and abilities, one per slot that has a row at the skill's level,
/// in slot order, with their conditions. The triggers read the live of the owner's side (`myPlayerData`) and
/// of the other side each time they are asked, so both sides must last as long as the live.
namespace LiveSkillEffectUtils {

/// None for no skill, or one without its row.
List<LiveSkillEffectData> ToSkillEffectData(const Ref<LivePlayerData>& myPlayerData,
                                            const Ref<LivePlayerData>& rivalPayerData,
                                            const Ptr<LiveCardData>& owner, const Ptr<SkillData>& skillData,
                                            bool isCenterSkill);
/// None for no ability, or one without its rows.
List<LiveSkillEffectData> ToSkillEffectData(const Ref<LivePlayerData>& myPlayerData,
                                            const Ref<LivePlayerData>& rivalPayerData,
                                            const Ptr<LiveCardData>& owner,
                                            const Ptr<AbilityData>& abilityData);
/// When a skill of `owner` takes effect. The two SP-appeal kinds, like an unknown one, never hold.
ActivationCondition CreateActivationCondition(const Ref<LivePlayerData>& myPlayerData,
                                              const Ref<LivePlayerData>& rivalPlayerData,
                                              const Ptr<LiveCardData>& owner, SKILL_TRIGGER_TYPE triggerType,
                                              u32 param1, u32 param2);
/// How long an effect in force stays so; `timeTypeParam` is the seconds of a timed one.
ContinuationCondition CreateContinuationCondition(SKILL_EFFECT_TIME_TYPE timeType, u32 timeTypeParam,
                                                  const ActivationCondition& activationCondition);

} // namespace LiveSkillEffectUtils

/// A kind of skill effect and its rate, for a card's list of effects.
struct EffectParamData {
    SKILL_EFFECT m_effectType{};
    u32 m_effectValue = 0; ///< In ten-thousandths.
};

namespace EffectParamDataExt {

/// The rate that the entries of the kind make together: 10000 plus each one's offset from it, and never
/// below 0. 12000 and 9000 give 11000; none gives 10000.
u32 GetEffectVal(const List<EffectParamData>& list, SKILL_EFFECT effectType);

} // namespace EffectParamDataExt

} // namespace kelm

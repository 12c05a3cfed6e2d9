/*
 * Turns skill and ability rows into effect records that carry their own conditions as callables.
 * Creating a condition only captures its inputs; the player's state and the music time are read
 * each time it is called. ToSkillEffectData checks its input and hands the row to ToRecords, which
 * builds one trigger per row and one continuation per effect slot, and a continuation may ask that
 * same trigger again.
 */
#include "live_rules/live_clock.h"
#include "live_rules/live_player_data.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/skill_data.h"

namespace kelm::LiveSkillEffectUtils {

namespace {

using enum SKILL_TRIGGER_TYPE;
using Side = Ref<LivePlayerData>;

const ActivationCondition ALWAYS_HOLDS = [] { return true; };
const ActivationCondition NEVER_HOLDS = [] { return false; };
const ContinuationCondition NEVER_LASTS = [](float) { return false; };
const ContinuationCondition LASTS_ALWAYS = [](float) { return true; };

/// A side that is gone, or was never given, answers no.
ActivationCondition Ask(const Side& side, Func<bool(const LivePlayerData&)> holds) {
    // The side is captured by value, since the caller's reference may be gone by the time the
    // condition is asked. It is resolved on every call, so the answer can change during the live.
    return [side, holds] {
        const LivePlayerData* player = side.Get();
        return player && holds(*player);
    };
}

/// Rates are signed, so one below 0 is below every parameter.
ActivationCondition Rates(const Side& side, PARAM_TYPE type, u32 bound, bool isAtMost) {
    return Ask(side, [type, bound, isAtMost](const LivePlayerData& player) {
        const auto within = [&](PARAM_TYPE each) {
            // Both sides of the comparison are widened to i64. Compared as u32, a rate of -5 would
            // turn into 4294967291 and fail an "at most 40" test that it should pass.
            const i64 rate = player.VoltageData()->GetRate(each);
            return isAtMost ? rate <= i64{bound} : rate >= i64{bound};
        };
        // NONE asks that all three params meet the bound, not their sum or average. Rates of 30,
        // 40 and 55 fail both "at most 40", because of the 55, and "at least 40", because of the
        // 30.
        return type == PARAM_TYPE::NONE ? std::ranges::all_of(PARAM_TYPES, within) : within(type);
    });
}

ActivationCondition MusicTimeWithin(float from, float to) {
    return [from, to] {
        const float now = LiveTimeManager::MusicTime();
        // Both ends are included: with 30 and 60 it holds at exactly 60.0 but not at 60.1. If
        // `from` is above `to`, it never holds.
        return now >= from && now <= to;
    };
}

/// The param of a kind that comes in a run of three, vocal first; `NONE` when `type` is not in the run.
PARAM_TYPE ParamOfRun(SKILL_TRIGGER_TYPE type, SKILL_TRIGGER_TYPE vocalKind) {
    // Relies on the three kinds having consecutive values in the order of PARAM_TYPES, so
    // reordering either one would pair kinds with the wrong params. The kind two above `vocalKind`
    // gives PARAM_TYPES[2]; the signed difference makes kinds before the run negative, and they
    // are turned away.
    const i64 offset = static_cast<i64>(type) - static_cast<i64>(vocalKind);
    return offset >= 0 && offset < 3 ? PARAM_TYPES[offset] : PARAM_TYPE::NONE;
}

} // namespace

// The kinds that come per param are matched first, run by run, and return at once; the switch
// handles the rest. The params are used only by the rate, time and AP kinds.
ActivationCondition CreateActivationCondition(const Side& myPlayerData, const Side& rivalPlayerData,
                                              const Ptr<LiveCardData>& owner, SKILL_TRIGGER_TYPE triggerType,
                                              u32 param1, u32 param2) {
    const Side& my = myPlayerData;
    if (const PARAM_TYPE type = ParamOfRun(triggerType, LESS_VOCAL_VOLTAGE_PARAM); IsParam(type))
        return Rates(my, type, param1, true);
    if (const PARAM_TYPE type = ParamOfRun(triggerType, MORE_VOCAL_VOLTAGE_PARAM); IsParam(type))
        return Rates(my, type, param1, false);
    if (const PARAM_TYPE type = ParamOfRun(triggerType, VOCAL_VOLTAGE_BROKEN); IsParam(type))
        return Ask(my,
                   [type](const LivePlayerData& player) { return player.VoltageData()->IsBreaked(type); });
    if (const PARAM_TYPE type = ParamOfRun(triggerType, TARGET_APPEAL_VOCAL); IsParam(type))
        return Ask(my, [type](const LivePlayerData& player) { return player.TargetType() == type; });
    if (const PARAM_TYPE type = ParamOfRun(triggerType, CENTER_TYPE_VOCAL); IsParam(type))
        return Ask(my, [type](const LivePlayerData& player) {
            // A player without a main card fails the test.
            return player.MainCardData() && player.MainCardData()->ParamType() == type;
        });

    switch (triggerType) {
    case ALWAYS: return ALWAYS_HOLDS;
    case AFTER_TIME_PARAM:
        // Infinity as the upper end leaves the range open, so once the time is reached the
        // condition holds for as long as the music time stays at or past it.
        return MusicTimeWithin(static_cast<float>(param1), std::numeric_limits<float>::infinity());
    case BETWEEN_TIME_PARAM: return MusicTimeWithin(static_cast<float>(param1), static_cast<float>(param2));
    case LESS_ALL_VOLTAGE_PARAM: return Rates(my, PARAM_TYPE::NONE, param1, true);
    case MORE_ALL_VOLTAGE_PARAM: return Rates(my, PARAM_TYPE::NONE, param1, false);
    case EQUAL_AP_PARAM:
        return Ask(my, [param1](const LivePlayerData& player) {
            // A negative AP matches nothing, and an AP of 0 does meet a param of 0.
            return player.Ap() >= 0 && i64{player.Ap()} == i64{param1};
        });
    case MORE_AP_PARAM:
        return Ask(my, [param1](const LivePlayerData& player) {
            return player.Ap() >= 0 && i64{player.Ap()} >= i64{param1};
        });
    case SP_MAX: return Ask(my, [](const LivePlayerData& player) { return player.IsSpMax(); });
    case RIVAL_SP_MAX:
        return Ask(rivalPlayerData, [](const LivePlayerData& player) { return player.IsSpMax(); });
    case RIVAL_STUN:
        return Ask(rivalPlayerData, [](const LivePlayerData& player) { return player.IsStun(); });
    case OUR_STUN: return Ask(my, [](const LivePlayerData& player) { return player.IsStun(); });
    case VOLTAGE_BROKEN:
        // Holds as soon as one voltage, whichever it is, has been broken; the per-param kinds
        // above ask about a single one.
        return Ask(my, [](const LivePlayerData& player) { return !player.BreakedVoltageList().empty(); });
    // The deck kinds ask the owning card instead of a side, and dereference it unchecked, so
    // `owner` must not be null for them.
    case IN_DECK_MAIN: return [owner] { return owner->IsMain(); };
    case IN_DECK_UNDER: return [owner] { return owner->IsUnder(); };
    default: return NEVER_HOLDS; // the SP-appeal kinds among them
    }
}

ContinuationCondition CreateContinuationCondition(SKILL_EFFECT_TIME_TYPE timeType, u32 timeTypeParam,
                                                  const ActivationCondition& activationCondition) {
    switch (timeType) {
    case SKILL_EFFECT_TIME_TYPE::SECOND:
        // The end is excluded: a param of 5 lasts while the elapsed time is below 5.0, and a param
        // of 0 does not last at all.
        return [duration = static_cast<float>(timeTypeParam)](float elapsed) { return elapsed < duration; };
    case SKILL_EFFECT_TIME_TYPE::TRIGGER_TRUE:
        // Ignores the elapsed time and asks the trigger again, so the effect lasts only while its
        // trigger still holds; with an ALWAYS trigger this does not end it.
        return [activationCondition](float) { return activationCondition(); };
    case SKILL_EFFECT_TIME_TYPE::OCCUR_ALWAYS: return LASTS_ALWAYS;
    default: return NEVER_LASTS; // an instant one
    }
}

namespace {

/// One record for each slot that has a row at the skill's level, all asking one trigger.
template <class Mst>
List<LiveSkillEffectData> ToRecords(const Side& my, const Side& rival, const Ptr<LiveCardData>& owner,
                                    const Mst& row, u32 level, Ptr<const SkillInfo> info) {
    // Built once, outside the loop, because the trigger belongs to the row and not to a slot; only
    // the time type and effect time differ from slot to slot.
    const ActivationCondition trigger = CreateActivationCondition(
        my, rival, owner, row.SkillTriggerType(), row.SkillTriggerParam1(), row.SkillTriggerParam2());
    List<LiveSkillEffectData> records;
    for (const SkillEffectEntry& slot : row.GetEffects(level))
        records.push_back(
            LiveSkillEffectData(slot, owner, info, trigger,
                                CreateContinuationCondition(slot.TimeType, slot.EffectTime, trigger)));
    return records;
}

} // namespace

List<LiveSkillEffectData> ToSkillEffectData(const Side& myPlayerData, const Side& rivalPayerData,
                                            const Ptr<LiveCardData>& owner, const Ptr<SkillData>& skillData,
                                            bool isCenterSkill) {
    // Both pointers are dereferenced below, so a missing skill or master row gives an empty list
    // here, the same result as a level without effects.
    if (!skillData || !skillData->Mst()) return {};
    return ToRecords(myPlayerData, rivalPayerData, owner, *skillData->Mst(), skillData->SkillLevel(),
                     New<const SkillInfo>(*skillData, isCenterSkill));
}

List<LiveSkillEffectData> ToSkillEffectData(const Side& myPlayerData, const Side& rivalPayerData,
                                            const Ptr<LiveCardData>& owner,
                                            const Ptr<AbilityData>& abilityData) {
    // CharaMst() must be present as well, although the effects themselves are read from Mst().
    if (!abilityData || !abilityData->CharaMst() || !abilityData->Mst()) return {};
    return ToRecords(myPlayerData, rivalPayerData, owner, *abilityData->Mst(), abilityData->Level(),
                     New<const SkillInfo>(*abilityData));
}

} // namespace kelm::LiveSkillEffectUtils

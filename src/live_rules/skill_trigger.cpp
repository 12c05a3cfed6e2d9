/*
 * Decides whether a skill's trigger holds in a given situation. The constructor looks the kind up
 * once in a table and keeps a plain function pointer with its terms, so that Holds is a single
 * call without a search. The tests keep no state: whatever changes during the live comes in with
 * the situation.
 */
#include "live_rules/skill_trigger.h"

#include "live_rules/live_card_data.h"

namespace kelm {

namespace {

using Now = const SkillSituation&;
using Terms = const SkillTrigger::Terms&;
using enum SKILL_TRIGGER_TYPE;
using PARAM_TYPE::NONE;

// Without a param, the highest rate must be within the limit, which means all three are: 3000,
// 5000 and 4000 pass a limit of 5000 but not 4999. The limit is widened to i64 because, compared
// as u32, a negative rate would count as huge.
bool RateAtMost(Now now, Terms terms) {
    const auto& [vocal, dance, style] = now.VoltageRates;
    return (terms.param == NONE ? std::max({vocal, dance, style}) : now.VoltageRates[terms.param]) <=
           i64{terms.first};
}

// The mirror image: the lowest rate must reach the limit, so one param that lags behind is enough
// to fail.
bool RateAtLeast(Now now, Terms terms) {
    const auto& [vocal, dance, style] = now.VoltageRates;
    return (terms.param == NONE ? std::min({vocal, dance, style}) : now.VoltageRates[terms.param]) >=
           i64{terms.first};
}

// The given second itself counts. The test between two times includes both ends, so 30 to 60 holds
// at exactly 60.
bool IsAfter(Now now, Terms terms) {
    return now.MusicTime >= static_cast<float>(terms.first);
}

/// A kind of trigger, or the first of a run of three for vocal, dance and style.
struct Rule {
    SKILL_TRIGGER_TYPE type;
    // When set, the two enum values after the type must be its dance and style variants, in that
    // order.
    bool isRunOfParams;
    SkillTrigger::Test test;
};

// Kinds without a row keep the test that never holds. No two rows may cover the same kind, as the
// search does not stop at a match and the later row would win.
constexpr Rule RULES[] = {
    {ALWAYS, false, [](Now, Terms) { return true; }},
    {AFTER_TIME_PARAM, false, IsAfter},
    {BETWEEN_TIME_PARAM, false,
     [](Now now, Terms terms) {
         return IsAfter(now, terms) && now.MusicTime <= static_cast<float>(terms.second);
     }},
    {LESS_ALL_VOLTAGE_PARAM, false, RateAtMost},
    {LESS_VOCAL_VOLTAGE_PARAM, true, RateAtMost},
    {MORE_ALL_VOLTAGE_PARAM, false, RateAtLeast},
    {MORE_VOCAL_VOLTAGE_PARAM, true, RateAtLeast},
    {EQUAL_AP_PARAM, false, [](Now now, Terms terms) { return now.Ap == i64{terms.first}; }},
    {MORE_AP_PARAM, false, [](Now now, Terms terms) { return now.Ap >= i64{terms.first}; }},
    {SP_MAX, false, [](Now now, Terms) { return now.IsSpMax; }},
    {RIVAL_SP_MAX, false, [](Now now, Terms) { return now.IsRivalSpMax; }},
    {RIVAL_STUN, false, [](Now now, Terms) { return now.IsRivalStun; }},
    {OUR_STUN, false, [](Now now, Terms) { return now.IsStun; }},
    {VOCAL_VOLTAGE_BROKEN, true, [](Now now, Terms terms) { return now.IsBroken[terms.param]; }},
    {VOLTAGE_BROKEN, false, [](Now now, Terms) { return now.IsBroken != PerParam<bool>{}; }},
    {TARGET_APPEAL_VOCAL, true, [](Now now, Terms terms) { return now.TargetType == terms.param; }},
    {CENTER_TYPE_VOCAL, true, [](Now now, Terms terms) { return now.CenterType == terms.param; }},
    {IN_DECK_MAIN, false, [](Now, Terms terms) { return terms.isOwnerMain; }},
    {IN_DECK_UNDER, false, [](Now, Terms terms) { return terms.isOwnerUnder; }},
};

} // namespace

// The owner's place is read here once; the card itself is not kept.
SkillTrigger::SkillTrigger(SKILL_TRIGGER_TYPE type, u32 param1, u32 param2, const LiveCardData& owner)
    : m_test([](Now, const SkillTrigger::Terms&) { return false; }), m_terms{NONE, param1, param2,
                                                                             owner.IsMain(),
                                                                             owner.IsUnder()} {
    for (const Rule& rule : RULES) {
        const i64 offset = static_cast<i64>(type) - static_cast<i64>(rule.type);
        if (offset < 0 || offset >= (rule.isRunOfParams ? 3 : 1)) continue;
        m_test = rule.test;
        // For a kind two after LESS_VOCAL_VOLTAGE_PARAM the offset is 2, which picks style. Other
        // kinds keep NONE, which the rate tests read as all three.
        if (rule.isRunOfParams) m_terms.param = PARAM_TYPES[offset];
    }
}

} // namespace kelm

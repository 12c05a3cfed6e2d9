#pragma once

#include "core/enums/skill_trigger_type.h"
#include "live_rules/per_param.h"

namespace kelm {

/// What a side's skills can react to, as of one frame.
struct SkillSituation {
    float MusicTime = 0;
    PerParam<i32> VoltageRates{};
    /// By either side.
    PerParam<bool> IsBroken{};
    int Ap = 0;
    bool IsSpMax = false, IsRivalSpMax = false;
    bool IsStun = false, IsRivalStun = false;
    PARAM_TYPE TargetType{};
    /// The type of the side's main card.
    PARAM_TYPE CenterType{};
};

class LiveCardData;

/// When a skill takes effect. The two SP-appeal kinds, like an unknown one, never hold.
class SkillTrigger {
public:
    struct Terms {
        PARAM_TYPE param; ///< The one that the kind names; `NONE` for all three.
        u32 first, second;
        bool isOwnerMain, isOwnerUnder;
    };
    using Test = bool (*)(const SkillSituation&, const Terms&);

    SkillTrigger(SKILL_TRIGGER_TYPE type, u32 param1, u32 param2, const LiveCardData& owner);

    bool Holds(const SkillSituation& now) const { return m_test(now, m_terms); }

private:
    Test m_test;
    Terms m_terms;
};

} // namespace kelm

#pragma once

#include "base/enum.h"

namespace kelm::live_result {

/// Where the result's OK leads.
KELM_ENUM(OkAction, END, CONTINUE, GIVE_UP, DIRECT, WIN);

/// What the choice of the OK action looks at.
struct OkActionFacts {
    bool hasOnEnd = false;      ///< The caller handed over its own end.
    bool isLose = false;        ///< The live was lost.
    bool isProduceTest = false; ///< An automatic run of the course, which takes every live as won.
    bool hasQuest = false;      ///< The lesson has its quest's row.
    bool canLiveContinue = false;
    bool isDirect = false; ///< The scene was opened without a record.
};

/// The caller's end comes before all; a loss is offered a continue where the quest allows one, and gives up
/// otherwise; anything else leads on as a win, or to the produce top for a scene opened on its own.
constexpr OkAction OkActionOf(const OkActionFacts& facts) {
    if (facts.hasOnEnd) return OkAction::END;
    if (facts.isLose && !facts.isProduceTest)
        return facts.hasQuest && facts.canLiveContinue ? OkAction::CONTINUE : OkAction::GIVE_UP;
    return facts.isDirect ? OkAction::DIRECT : OkAction::WIN;
}

} // namespace kelm::live_result

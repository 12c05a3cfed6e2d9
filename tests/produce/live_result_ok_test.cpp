/*
 * Runs OkActionOf over a table of facts and checks the action it picks. Rows that set several
 * facts at once pin the order of precedence: the caller's end comes first, then a loss outside a
 * test run, then a start on its own, and what is left counts as a win.
 */
#include "produce/live_result/ok_action.h"

#include <gtest/gtest.h>

namespace kelm::live_result {
namespace {

// A loss gives CONTINUE when hasQuest and canLiveContinue are both set, and GIVE_UP with neither
// or with hasQuest alone. isProduceTest takes the loss out of the choice, so isDirect decides
// next.
TEST(LiveResultOk, TheOkActionFollowsTheEndTheLossTheQuestAndTheStart) {
    const struct {
        // Designated initializers must follow the order in which OkActionFacts declares its
        // members.
        OkActionFacts facts;
        OkAction action;
        const char* why;
    } cases[] = {
        {{.hasOnEnd = true, .isLose = true, .hasQuest = true, .canLiveContinue = true},
         OkAction::END,
         "the caller's end, and nothing else"},
        {{.hasOnEnd = true, .isDirect = true}, OkAction::END, "also before a start on its own"},
        {{.isLose = true, .hasQuest = true, .canLiveContinue = true},
         OkAction::CONTINUE,
         "a loss whose quest allows a continue"},
        {{.isLose = true, .hasQuest = true, .canLiveContinue = true, .isDirect = true},
         OkAction::CONTINUE,
         "the loss is looked at before the start on its own"},
        {{.isLose = true}, OkAction::GIVE_UP, "a loss without the quest's row"},
        {{.isLose = true, .hasQuest = true}, OkAction::GIVE_UP, "a quest without continues"},
        {{.isLose = true, .hasQuest = true, .canLiveContinue = true},
         OkAction::CONTINUE,
         "a loss whose record lacks the live's set-up is offered the continue too"},
        {{.isDirect = true}, OkAction::DIRECT, "a win on its own leads to the produce top"},
        {{.hasQuest = true}, OkAction::WIN, "a win"},
        {{.isLose = true, .isProduceTest = true, .hasQuest = true, .canLiveContinue = true},
         OkAction::WIN,
         "the course's test run takes a loss as a win"},
        {{.isLose = true, .isProduceTest = true, .isDirect = true},
         OkAction::DIRECT,
         "and its loss on its own goes to the produce top"},
    };
    for (const auto& c : cases) EXPECT_EQ(OkActionOf(c.facts), c.action) << c.why;
}

} // namespace
} // namespace kelm::live_result

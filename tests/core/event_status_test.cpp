/*
 * Runs CanOpen over a table of statuses and expected answers; 7, which has no name in the table,
 * must be refused just as NONE and RESULT are.
 */
#include "core/enums/event_status.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(EventStatus, AnElectionOpensWhileRunningTalliedOrEndedButNotWhileItsResultsShow) {
    using enum EVENT_STATUS;
    const std::pair<EVENT_STATUS, bool> cases[] = {
        {NONE, false}, {RUNNING, true}, {CALC, true}, {RESULT, false}, {END, true}, {EVENT_STATUS(7), false},
    };
    for (const auto& [status, canOpen] : cases)
        EXPECT_EQ(EventStatusExt::CanOpen(status), canOpen) << static_cast<int>(status);
}

} // namespace
} // namespace kelm

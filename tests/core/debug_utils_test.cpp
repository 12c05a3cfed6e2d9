#include "core/debug_utils.h"
#include "support/checks.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

TEST(DebugUtils, ActsAndFormatsOnlyWhenTheConditionFails) {
    const test::LogCapture log;
    DebugUtils::Error(true, "{9}");
    DebugUtils::Assert(true, "{9}");
    DebugUtils::Warning(false, "card {0:D3}", 7);
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_THAT(log.warnings, testing::ElementsAre("card 007"));
    EXPECT_EQ(test::ThrownMessage([] { DebugUtils::Assert(false, "no {0}", "deck"); }), "no deck");
}

} // namespace
} // namespace kelm

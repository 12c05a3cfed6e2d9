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
    EXPECT_EQ(test::ThrownMessage([] { DebugUtils::Assert("always"); }), "always");
    EXPECT_EQ(test::ThrownMessage([] { DebugUtils::Assert(false); }), "an assertion failed");
}

TEST(DebugUtils, WritesWithoutAConditionAndTakesNoTextForOne) {
    const test::LogCapture log;
    DebugUtils::Error("{0} and {1}", "a", "b");
    DebugUtils::Error("{a message, as it stands}");
    NewDebugUtils::ErrorFormat(true, "{9}");
    EXPECT_THAT(log.errors, testing::ElementsAre("a and b", "{a message, as it stands}"));
}

} // namespace
} // namespace kelm

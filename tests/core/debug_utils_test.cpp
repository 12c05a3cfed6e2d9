/*
 * Exercises the logging and assertion helpers by what reaches a LogCapture and what is thrown.
 * Errors and warnings are written when their condition is false or when none is given, while
 * Assert throws its text. A lone text is not treated as a format by DebugUtils, whereas
 * NewDebugUtils separates Error from ErrorFormat.
 */
#include "core/debug_utils.h"
#include "platform/scene/scene_object.h"
#include "support/checks.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

TEST(DebugUtils, ActsAndFormatsOnlyWhenTheConditionFails) {
    const test::LogCapture log;
    // No argument 9 exists, so formatting this text would fail; a true condition must return
    // before that.
    DebugUtils::Error(true, "{9}");
    DebugUtils::Assert(true, "{9}");
    // D3 pads 7 to three digits, giving 007.
    DebugUtils::Warning(false, "card {0:D3}", 7);
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_THAT(log.warnings, testing::ElementsAre("card 007"));
    EXPECT_EQ(test::ThrownMessage([] { DebugUtils::Assert(false, "no {0}", "deck"); }), "no deck");
    EXPECT_EQ(test::ThrownMessage([] { DebugUtils::Assert("always"); }), "always");
    EXPECT_EQ(test::ThrownMessage([] { DebugUtils::Assert(false); }), "");
}

TEST(DebugUtils, AFormatThatDoesNotFitItsArgumentsFailsAndWritesNothing) {
    const test::LogCapture log;
    // The single argument has index 0, so {1} points past it.
    EXPECT_EQ(test::ThrownKind([] { DebugUtils::Error(false, "{1}", 7); }), ErrorKind::Format);
    EXPECT_EQ(test::ThrownKind([] { DebugUtils::Assert(false, "{1}", 7); }), ErrorKind::Format);
    EXPECT_EQ(test::ThrownKind([] { NewDebugUtils::ErrorFormat("{0}"); }), ErrorKind::Format);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(DebugUtils, WritesWithoutAConditionAndTakesNoTextForOne) {
    const test::LogCapture log;
    DebugUtils::Error("{0} and {1}", "a", "b");
    DebugUtils::Error("{a message, as it stands}");
    NewDebugUtils::ErrorFormat(true, "{9}");
    // ErrorFormat formats even without arguments, which turns the doubled brace into one.
    NewDebugUtils::ErrorFormat("a {{ b");
    NewDebugUtils::Error("{0} as it stands");
    NewDebugUtils::Error(false, "{1} too");
    EXPECT_THAT(log.errors, testing::ElementsAre("a and b", "{a message, as it stands}", "a { b",
                                                 "{0} as it stands", "{1} too"));
}

KELM_ENUM(Suit, NONE, HEART);

TEST(DebugUtils, WritesValuesAndNamesTheObjectOfAnEntry) {
    const test::LogCapture log;
    const Ref<SceneObject> stage = SceneObject::Create("Stage");
    const Ref<SceneObject> idol = SceneObject::Create("Idol", stage);
    DebugUtils::Warning(7);
    DebugUtils::Warning(Suit::HEART);
    // A lone bool is the value to write, not a condition; with a second argument, as in (false,
    // 3), it is the condition.
    DebugUtils::Warning(false);
    DebugUtils::Warning("{0} as it stands", idol);
    DebugUtils::Warning(2.5f, idol);
    DebugUtils::Warning(true, "skipped", idol);
    DebugUtils::Warning(false, 3);
    // Destroying the parent takes the idol with it, while the Ref still allows it to be passed.
    stage->DestroyImmediate();
    DebugUtils::Warning(false, "gone", idol);
    EXPECT_THAT(log.warnings,
                testing::ElementsAre("7", "HEART", "False", "{0} as it stands (at Stage/Idol)",
                                     "2.5 (at Stage/Idol)", "3", "gone (at a destroyed object)"));
    EXPECT_EQ(test::ThrownMessage([] { DebugUtils::Assert(12u); }), "12");
    EXPECT_EQ(test::ThrownMessage([] { DebugUtils::Assert(false, Suit::NONE); }), "NONE");
    EXPECT_EQ(test::ThrownMessage([] { DebugUtils::Assert(false, "{no placeholder}"); }), "{no placeholder}");
}

TEST(DebugUtils, ABreakWithoutADebuggerGoesOnQuietly) {
    const test::LogCapture log;
    DebugUtils::Break();
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

} // namespace
} // namespace kelm

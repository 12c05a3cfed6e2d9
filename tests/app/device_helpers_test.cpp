/*
 * Checks the clipboard's number overloads, the choice of a user name, and the life of the
 * screenshot detector. The detector's test plays a scene's part in order: set a handler, validate,
 * then clear and invalidate, with a key press between the stages to see who hears it.
 */
#include "app/services/device_helpers.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "support/scene_test.h"

namespace kelm {
namespace {

TEST(Clipboard, TakesNumbersAsTheirDecimalDigits) {
    // The large values catch a detour through a signed type: as an `i32`, 4000000000 would come
    // out as -294967296, and the largest `u64` as an `i64` would be -1.
    const std::pair<Action<>, string> cases[] = {
        {[] { Clipboard::SetText(-5); }, "-5"},
        {[] { Clipboard::SetText(i32{-1}); }, "-1"},
        {[] { Clipboard::SetText(4000000000u); }, "4000000000"},
        {[] { Clipboard::SetText(u64{18446744073709551615u}); }, "18446744073709551615"},
        {[] { Clipboard::SetText("ID 12"); }, "ID 12"},
    };
    for (const auto& [copy, text] : cases) {
        copy();
        EXPECT_EQ(Clipboard::GetText(), text);
    }
    // A second name wins over the first; left out, the first is returned.
    EXPECT_EQ(DeviceManager::GetUserName("desk", "guest"), "guest");
    EXPECT_EQ(DeviceManager::GetUserName("desk"), "desk");
    EXPECT_EQ(DeviceManager::GetUserNameAtDefault("x"), "x") << "the name a new player starts with";
}

using ScreenshotDetectorTest = SceneTest;

// A scene sets its handler when it wakes and invalidates the detector when it goes; a key after that reaches
// nobody, and the detector is made anew on the next use.
TEST_F(ScreenshotDetectorTest, CallsTheHandlerOnlyWhileItIsSetAndValid) {
    // Invalidating an unused detector must not create its object.
    ScreenshotDetector::Invalidate(true);
    StepFrames();
    EXPECT_FALSE(Scenes::Find("ScreenshotDetector")) << "no use, no object";

    int taken = 0;
    const auto press = [] {
        Input::PostKey(Key::Screenshot);
        StepFrames();
    };
    ScreenshotDetector::SetOnTook([&taken] { ++taken; });
    press();
    EXPECT_EQ(taken, 0) << "not yet valid";
    ScreenshotDetector::Validate();
    press();
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(ScreenshotDetector::Instance()->GetSceneObject()->Name(), "ScreenshotDetector");

    // The handler refers to the local `taken`, so it has to be cleared before the test ends.
    ScreenshotDetector::SetOnTook({});
    ScreenshotDetector::Invalidate(true);
    StepFrames();
    press();
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(Scenes::Find("ScreenshotDetector"));
}

} // namespace
} // namespace kelm

#include "app/services/device_helpers.h"
#include "platform/input/input.h"
#include "platform/scene/frame.h"

namespace kelm::ScreenshotDetector {

Event<> OnTook;

namespace {

// A desktop has no screenshot notice, so the key that takes one stands in for it.
const FrameHook detect(FramePhase::Update, [] {
    if (Input::IsKeyDown(Key::Screenshot) || Input::IsKeyDown(Key::LargeScreenshot)) OnTook();
});

} // namespace

} // namespace kelm::ScreenshotDetector

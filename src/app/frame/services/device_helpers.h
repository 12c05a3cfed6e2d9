#pragma once

#include "base/event.h"
#include "base/types.h"

// The desktop's answers to what the game would ask of a phone.
namespace kelm {

namespace SoftwareKeyboaryArea {
/// In pixels. A real keyboard covers nothing.
constexpr int Height() {
    return 0;
}
} // namespace SoftwareKeyboaryArea

namespace ScreenshotDetector {
/// The player has pressed the screenshot key. Lives and the ending pause on it.
inline Event<> OnTook;
} // namespace ScreenshotDetector

namespace DeviceManager {
/// The name for a player who is created without being asked. The user's login name is not given away.
inline string GetUserNameAtDefault(string defaultValue) {
    return defaultValue;
}
} // namespace DeviceManager

} // namespace kelm

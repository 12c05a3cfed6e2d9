#pragma once

#include "base/event.h"
#include "base/types.h"
#include "platform/device/device.h"

// The desktop's answers to what the game would ask of a phone.
namespace kelm {

namespace SoftwareKeyboaryArea {
/// In pixels. A real keyboard covers nothing.
constexpr int Height() {
    return 0;
}
} // namespace SoftwareKeyboaryArea

namespace ScreenshotDetector {
/// The player has pressed the screenshot key, found once a frame. Lives and the ending pause on it.
extern Event<> OnTook;
} // namespace ScreenshotDetector

namespace DeviceManager {
/// The name for a player who is created without being asked. The user's login name is not given away.
inline string GetUserNameAtDefault(string defaultValue) {
    return defaultValue;
}
inline string GetUserName(const string& /*deviceName*/, string defaultValue) {
    return defaultValue;
}
inline string GetUserName(string deviceName) {
    return deviceName;
}
} // namespace DeviceManager

/// The system's clipboard; a number goes in as its decimal digits.
namespace Clipboard {
inline void SetText(const string& text) {
    Device::SetClipboardText(text);
}
inline void SetText(i32 value) {
    SetText(std::to_string(value));
}
inline void SetText(u32 value) {
    SetText(std::to_string(value));
}
inline void SetText(u64 value) {
    SetText(std::to_string(value));
}
inline string GetText() {
    return Device::ClipboardText();
}
} // namespace Clipboard

} // namespace kelm

#pragma once

#include "base/types.h"
#include "platform/device/device.h"

#include <string>

namespace kelm {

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

#pragma once

#include "base/types.h"

// What a phone would know, and a desktop does not.
namespace kelm {

namespace SoftwareKeyboaryArea {
/// In pixels. A real keyboard covers nothing.
constexpr int Height() {
    return 0;
}
} // namespace SoftwareKeyboaryArea

namespace DeviceManager {
/// The name for a player who is created without being asked. The user's login name is not given away.
inline string GetUserNameAtDefault(string defaultValue) {
    return defaultValue;
}
} // namespace DeviceManager

} // namespace kelm

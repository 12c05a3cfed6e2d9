#pragma once

#include "core/enums/device_type.h"

namespace kelm {

/// Where the client runs.
enum class RuntimePlatform { Android, IPhonePlayer, WebGLPlayer, Desktop };

namespace RuntimePlatformExtensions {

/// The servers tell only the iPhone from everything else, the editors included.
constexpr DEVICE_TYPE ToDeviceType(RuntimePlatform platform) {
    return platform == RuntimePlatform::IPhonePlayer ? DEVICE_TYPE::IOS : DEVICE_TYPE::ANDROID;
}

} // namespace RuntimePlatformExtensions
} // namespace kelm

#pragma once

#include "base/enum.h"

namespace kelm {

/// The kind of device that the client reports.
KELM_ENUM(DEVICE_TYPE, EDITOR, IOS, ANDROID);
KELM_ENUM_COMMENTS(DEVICE_TYPE, "エディタ", "iOS", "Android");
using DeviceTypeUtils = EnumUtils<DEVICE_TYPE>;
using DeviceTypeComparer = EnumComparer<DEVICE_TYPE>;

} // namespace kelm

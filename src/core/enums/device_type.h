#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The kind of device that the client reports.
KELM_ENUM(DEVICE_TYPE, EDITOR, IOS, ANDROID, SIZEOF);
KELM_ENUM_COMMENTS(DEVICE_TYPE, "エディタ", "iOS", "Android");
using DeviceTypeUtils = SizeofEnumUtils<DEVICE_TYPE>;
using DeviceTypeComparer = EnumComparer<DEVICE_TYPE>;

} // namespace kelm

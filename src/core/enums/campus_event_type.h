#pragma once

#include "base/enum.h"

namespace kelm {

/// The kind of a campus event.
KELM_ENUM(CAMPUS_EVENT_TYPE, NONE, NORMAL, EVENT_ONLY);
KELM_ENUM_COMMENTS(CAMPUS_EVENT_TYPE, "なし", "通常", "イベント限定");

using CampusEventTypeUtils = EnumUtils<CAMPUS_EVENT_TYPE>;
using CampusEventTypeComparer = EnumComparer<CAMPUS_EVENT_TYPE>;

} // namespace kelm

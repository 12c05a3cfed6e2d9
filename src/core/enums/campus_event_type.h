#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The kind of a campus event.
KELM_ENUM(CAMPUS_EVENT_TYPE, NONE, NORMAL, EVENT_ONLY, SIZEOF);
KELM_ENUM_COMMENTS(CAMPUS_EVENT_TYPE, "なし", "通常", "イベント限定");

using CampusEventTypeUtils = SizeofEnumUtils<CAMPUS_EVENT_TYPE>;
using CampusEventTypeComparer = EnumComparer<CAMPUS_EVENT_TYPE>;

} // namespace kelm

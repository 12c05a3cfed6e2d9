#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The outcome of a card mix.
KELM_ENUM(MIX_SUCCESS_TYPE, NONE, NORMAL, GREAT, SIZEOF);
KELM_ENUM_COMMENTS(MIX_SUCCESS_TYPE, "不明", "成功", "大成功");
using MixSuccessTypeUtils = SizeofEnumUtils<MIX_SUCCESS_TYPE>;
using MixSuccessTypeComparer = EnumComparer<MIX_SUCCESS_TYPE>;

} // namespace kelm

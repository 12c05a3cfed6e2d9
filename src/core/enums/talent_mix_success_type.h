#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The outcome of a talent mix.
KELM_ENUM(TALENT_MIX_SUCCESS_TYPE, NONE, FAILURE, NORMAL, SIZEOF);
KELM_ENUM_COMMENTS(TALENT_MIX_SUCCESS_TYPE, "不明", "失敗", "成功");
using TalentMixSuccessTypeUtils = SizeofEnumUtils<TALENT_MIX_SUCCESS_TYPE>;
using TalentMixSuccessTypeComparer = EnumComparer<TALENT_MIX_SUCCESS_TYPE>;

} // namespace kelm

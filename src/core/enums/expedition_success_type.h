/*
 * Defines the outcome grades of an expedition, their Japanese texts and the aliases for the enum
 * helpers.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// How well an expedition went.
KELM_ENUM(EXPEDITION_SUCCESS_TYPE, NONE, NORMAL, GREAT, SIZEOF);
// Texts go by position, so GREAT takes the third.
KELM_ENUM_COMMENTS(EXPEDITION_SUCCESS_TYPE, "不明", "成功", "大成功");
using ExpeditionSuccessTypeUtils = SizeofEnumUtils<EXPEDITION_SUCCESS_TYPE>;
using ExpeditionSuccessTypeComparer = EnumComparer<EXPEDITION_SUCCESS_TYPE>;

} // namespace kelm

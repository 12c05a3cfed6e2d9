#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The bonus picked when a lost live is continued.
KELM_ENUM(CONTINUE_BUFF_TYPE, NONE, APPEAL_GAUGE_SPEED_UP, VOLTAGE_BAR_INITIAL_UP,
          SPECIAL_APPEAL_GAUGE_ADD_UP, NORMAL_APPEAL_POWER_UP, SIZEOF);
KELM_ENUM_COMMENTS(CONTINUE_BUFF_TYPE, "なし", "AP速度上昇", "ボルテージバー初期値増加",
                   "SPアピールゲージ増加量上昇", "ノーマルアピール威力上昇");
using ContinueBuffTypeUtils = SizeofEnumUtils<CONTINUE_BUFF_TYPE>;
using ContinueBuffTypeComparer = EnumComparer<CONTINUE_BUFF_TYPE>;

} // namespace kelm

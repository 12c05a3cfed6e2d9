#pragma once

#include "base/enum.h"

namespace kelm {

/// How long the buff of a live item lasts.
KELM_ENUM(ITEM_BUFF_EFFECT_TIME_TYPE, SECOND, ALWAYS);
KELM_ENUM_COMMENTS(ITEM_BUFF_EFFECT_TIME_TYPE, "○○秒数", "常時");

} // namespace kelm

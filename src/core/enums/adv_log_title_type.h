#pragma once

#include "base/enum.h"

namespace kelm {

/// The heading of a story in the log of what has been said.
KELM_ENUM(ADV_LOG_TITLE_TYPE, NONE, PROLOGUE, MAIN, AFTER, CHARA, MEMORIAL, DECK_CHARA_EVENT,
          GUEST_CHARA_EVENT);

} // namespace kelm

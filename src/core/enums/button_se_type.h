#pragma once

#include "base/enum.h"

namespace kelm {

/// The sound that a button declares.
KELM_ENUM(BUTTON_SE_TYPE, NONE, DECIDE_1, CANCEL, DECIDE_2, EQUIP_SET, USE_ITEM, ITEM_GET, WINDOW_OPEN,
          DIALOG_APPEAR, SWITCHING, CHOICE, MESSAGE_FEED);

} // namespace kelm

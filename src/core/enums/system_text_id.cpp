#include "core/enums/system_text_id.h"

namespace kelm::SYSTEM_TEXT_ID_Extensions {

string ToUpper(SYSTEM_TEXT_ID self) {
    switch (self) {
    // The table's own keys for these two end with a blank.
    case SYSTEM_TEXT_ID::BATTLE_LIVE_LEAVE_NOTIFY: return "BATTLE_LIVE_LEAVE_NOTIFY ";
    case SYSTEM_TEXT_ID::LESSON_AUTO_SETTING_BALANCE: return "LESSON_AUTO_SETTING_BALANCE ";
    default: return EnumUtils<SYSTEM_TEXT_ID>::ToUpper(self);
    }
}

} // namespace kelm::SYSTEM_TEXT_ID_Extensions

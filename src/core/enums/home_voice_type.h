#pragma once

#include "base/enum.h"

namespace kelm {

/// The situation of a line that the idol says on the home screen.
KELM_ENUM(HOME_VOICE_TYPE, NONE, NORMAL, STAMINA_MAX, BP_MAX, EVENT_RUNNING, MISSION_EXIST, PRESENT_EXIST,
          FRIEND_REQUEST_EXIST, EXPEDITION_COMPLETE, MORNING, LUNCHTIME, NIGHT, TOUCH_ANGRY, TOUCH_SHY,
          TOUCH_MARVEL, TOUCH_AMAZE);

constexpr bool IsTouch(HOME_VOICE_TYPE type) {
    return type >= HOME_VOICE_TYPE::TOUCH_ANGRY && type <= HOME_VOICE_TYPE::TOUCH_AMAZE;
}

} // namespace kelm

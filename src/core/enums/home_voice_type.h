#pragma once

#include "base/enum.h"

#include <algorithm>
#include <array>

namespace kelm {

/// The situation of a line that the idol says on the home screen.
KELM_ENUM(HOME_VOICE_TYPE, NONE, NORMAL, STAMINA_MAX, BP_MAX, EVENT_RUNNING, MISSION_EXIST, PRESENT_EXIST,
          FRIEND_REQUEST_EXIST, EXPEDITION_COMPLETE, MORNING, LUNCHTIME, NIGHT, TOUCH_ANGRY, TOUCH_SHY,
          TOUCH_MARVEL, TOUCH_AMAZE);

namespace HomeVoiceTypeExt {

/// The lines that the idol says only when she is touched.
inline constexpr std::array TOUCH_LIST = {HOME_VOICE_TYPE::TOUCH_ANGRY, HOME_VOICE_TYPE::TOUCH_SHY,
                                          HOME_VOICE_TYPE::TOUCH_MARVEL, HOME_VOICE_TYPE::TOUCH_AMAZE};

constexpr bool IsTouch(HOME_VOICE_TYPE self) {
    return std::ranges::find(TOUCH_LIST, self) != TOUCH_LIST.end();
}
constexpr bool IsNotTouch(HOME_VOICE_TYPE self) {
    return !IsTouch(self);
}

} // namespace HomeVoiceTypeExt

} // namespace kelm

#pragma once

#include "base/enum.h"

namespace kelm {

/// The occasion on which the idol speaks during the login bonus.
KELM_ENUM(LOGIN_VOICE_TYPE, NONE, ITEM_GET);

using LoginVoiceTypeUtils = EnumUtils<LOGIN_VOICE_TYPE>;
using LoginVoiceTypeComparer = EnumComparer<LOGIN_VOICE_TYPE>;

} // namespace kelm

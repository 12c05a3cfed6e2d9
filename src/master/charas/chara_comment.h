#pragma once

#include "core/enums/home_voice_type.h"
#include "core/enums/idol_basic_motion_type.h"
#include "core/enums/login_voice_type.h"
#include "master/table.h"

namespace kelm {

/// A line that an idol says on the home screen, with its motion. An empty voice name plays the motion alone.
KELM_TABLE(CharaComment, "chara_comment", (u32, CharaId, charaId), (HOME_VOICE_TYPE, VoiceType, voiceType),
           (string, VoiceName, voiceName), (IDOL_BASIC_MOTION_TYPE, IdolMotionType, idolMotionType));

/// What the favourite idol says and does during the login bonus.
KELM_TABLE(LoginVoiceMotion, "login_voice_motion", (u32, CharaId, charaId),
           (LOGIN_VOICE_TYPE, LoginVoiceType, loginVoiceType), (string, CueName, cueName),
           (IDOL_BASIC_MOTION_TYPE, IdolMotionType, idolMotionType));

} // namespace kelm

#pragma once

#include "core/enums/home_voice_type.h"

namespace kelm {

struct LoadHomeDataP;

namespace HomeVoiceTypeChecker {
/// The kinds of lines that the idol of the home screen may say just now.
List<HOME_VOICE_TYPE> ToList(const LoadHomeDataP& data);
} // namespace HomeVoiceTypeChecker

} // namespace kelm

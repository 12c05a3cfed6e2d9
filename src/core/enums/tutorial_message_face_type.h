#pragma once

#include "base/enum.h"

namespace kelm {

/// The guide's expression.
KELM_ENUM(TUTORIAL_MESSAGE_FACE_TYPE, ANGRY, NORMAL, OTHER_1, OTHER_2, SAD, SHY, SMILE, SURPRISE);

namespace TutorialMessageFaceType {
/// The name in the guide's picture ("0023_smile"), and "" for a number that is no expression.
inline string ToLower(TUTORIAL_MESSAGE_FACE_TYPE face) {
    return EnumName(face).empty() ? "" : EnumUtils<TUTORIAL_MESSAGE_FACE_TYPE>::ToLower(face);
}
} // namespace TutorialMessageFaceType

} // namespace kelm

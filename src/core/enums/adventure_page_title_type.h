#pragma once

#include "base/enum.h"

namespace kelm {

/// The plate in the corner of a story that is an event of a produce course.
KELM_ENUM(AdventurePageTitleType, NONE, CHARA_EVENT, GUEST_EVENT);

} // namespace kelm

#pragma once

#include "base/enum.h"

namespace kelm {

/// The kind of course that a result belongs to.
KELM_ENUM(QUEST_RESULT_TYPE, TUTORIAL, MAIN_STORY, EVENT, COOP_LIVE);

} // namespace kelm

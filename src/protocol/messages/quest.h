#pragma once

#include "base/copied_value.h"
#include "core/enums/lesson_policy_type.h"
#include "core/enums/live_result_type.h"
#include "protocol/message.h"
#include "protocol/records/player_records.h"
#include "protocol/records/quest_records.h"
#include "protocol/records/reward_records.h"
#include "protocol/records/social_records.h"

// A produce course, from its start through lessons and lives to its result.
namespace kelm {
#include "protocol/messages/quest.inc"
} // namespace kelm

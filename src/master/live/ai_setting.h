#pragma once

#include "core/enums/ai_appeal_first_priority_type.h"
#include "core/enums/ai_appeal_second_priority_type.h"
#include "core/enums/ai_sp_appeal_trigger_type.h"
#include "core/enums/ai_target_priority_type.h"
#include "core/enums/ai_target_select_trigger_type.h"
#include "master/table.h"

namespace kelm {

/// How the automatic player of a live decides.
KELM_TABLE(AiSetting, "ai_setting", (u32, AiSettingId, aiSettingId),
           (AI_SP_APPEAL_TRIGGER_TYPE, SpAppealTrigger, spAppealTrigger),
           (AI_APPEAL_FIRST_PRIORITY_TYPE, AppealFirstPriority, appealFirstPriority),
           (AI_APPEAL_SECOND_PRIORITY_TYPE, AppealSecondPriority, appealSecondPriority),
           (AI_TARGET_SELECT_TRIGGER_TYPE, TargetSelectTrigger, targetSelectTrigger),
           (i32, TargetSelectTriggerParam, targetSelectTriggerParam), // the seconds of a TIMER
           (AI_TARGET_PRIORITY_TYPE, TargetPriority, targetPriority),
           (float, BaseWaitTime, baseWaitTime), // seconds before the first appeal, plus a random share
           (float, MinRandomWaitTime, minRandomWaitTime), (float, MaxRandomWaitTime, maxRandomWaitTime));

} // namespace kelm

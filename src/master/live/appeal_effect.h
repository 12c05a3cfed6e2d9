#pragma once

#include "core/enums/stage_effect_type.h"
#include "master/table.h"

namespace kelm {

/// How an appeal is shown on the 3D stage.
KELM_TABLE(AppealEffect, "appeal_effect", (u32, CommandId), // the LiveAppealId
           (u32, EffectId),                                 // played on the idol
           (u32, StageEffectId),                            // played on the main stage
           (u32, StageId),                                  // the stage model shown during a special appeal
           (STAGE_EFFECT_TYPE, StageEffectType),            // other than NONE: the stage decides the camera
           (u32, CameraMotionId), (u32, LightMotionId), (u32, IdolMotionId));

KELM_TABLE(AppealEffectPath, "appeal_effect_path", (u32, EffectId), (string, AssetPath));

} // namespace kelm

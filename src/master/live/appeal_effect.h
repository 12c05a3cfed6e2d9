#pragma once

#include "core/enums/stage_effect_type.h"
#include "master/table.h"

namespace kelm {

/// How an appeal is shown on the 3D stage.
KELM_TABLE(AppealEffect, "appeal_effect", (u32, CommandId, commandId), // the LiveAppealId
           (u32, EffectId, effectId),                                  // played on the idol
           (u32, StageEffectId, stageEffectId),                        // played on the main stage
           (u32, StageId, stageId), // the stage model shown during a special appeal
           (STAGE_EFFECT_TYPE, StageEffectType,
            stageEffectType), // other than NONE: the stage decides the camera
           (u32, CameraMotionId, cameraMotionId), (u32, LightMotionId, lightMotionId),
           (u32, IdolMotionId, idolMotionId));

KELM_TABLE(AppealEffectPath, "appeal_effect_path", (u32, EffectId, effectId), (string, AssetPath, assetPath));

} // namespace kelm

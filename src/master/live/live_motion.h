#pragma once

#include "core/enums/motion_type.h"
#include "core/enums/stage_effect_type.h"
#include "master/table.h"

namespace kelm {

// The animation controllers that move the camera and the lights of a live.

KELM_TABLE(CameraMotion, "camera_motion", (u32, MotionId), (MOTION_TYPE, MotionType), (string, AssetPath));
KELM_TABLE(LightMotion, "light_motion", (u32, MotionId), (string, AssetPath));

/// The camera of an appeal that has a stage effect, on one stage.
KELM_TABLE(StageEffectCameraMotion, "stage_effect_camera_motion", (u32, StageModelId),
           (STAGE_EFFECT_TYPE, StageEffectType), (u32, CameraMotionId));

} // namespace kelm

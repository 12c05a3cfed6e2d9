#pragma once

#include "core/enums/motion_type.h"
#include "core/enums/stage_effect_type.h"
#include "master/table.h"

namespace kelm {

// The animation controllers that move the camera and the lights of a live.

KELM_TABLE(CameraMotion, "camera_motion", (u32, MotionId, motionId), (MOTION_TYPE, MotionType, motionType),
           (string, AssetPath, assetPath));
KELM_TABLE(LightMotion, "light_motion", (u32, MotionId, motionId), (string, AssetPath, assetPath));

/// The camera of an appeal that has a stage effect, on one stage.
KELM_TABLE(StageEffectCameraMotion, "stage_effect_camera_motion", (u32, StageModelId, stageModelId),
           (STAGE_EFFECT_TYPE, StageEffectType, stageEffectType), (u32, CameraMotionId, cameraMotionId));

} // namespace kelm

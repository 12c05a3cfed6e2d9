#pragma once

#include "core/enums/motion_type.h"
#include "core/enums/stage_effect_type.h"
#include "master/table.h"

namespace kelm {

// The animation controllers that move the camera and the lights of a live.

KELM_TABLE(CameraMotion, "camera_motion", (u32, MotionId), (MOTION_TYPE, MotionType), (string, AssetPath));
KELM_TABLE(LightMotion, "light_motion", (u32, MotionId), (string, AssetPath));

/// The camera of an appeal that has a stage effect.
struct StageEffectCameraMotionMst {
    KELM_COLUMNS("stage_effect_camera_motion", (u32, StageModelId), (STAGE_EFFECT_TYPE, StageEffectType),
                 (u32, CameraMotionId));
};
using StageEffectCameraMotionMstListExtensions = MstListExtensions<StageEffectCameraMotionMst>;

struct StageEffectCameraMotionTable : MasterTable<StageEffectCameraMotionMst> {
    /// The camera of that effect on that stage. Both tables fall back on their first row.
    static Ptr<CameraMotionMst> FindCameraMotion(u32 stageModelId, STAGE_EFFECT_TYPE type);
};

} // namespace kelm

#pragma once

#include "core/enums/stage_scale_type.h"
#include "master/table.h"

namespace kelm {

struct StageMst {
    KELM_ROW(StageMst, "stage", (u32, StageId, stageId), (string, StageName, stageName),
             (string, StageDetail, stageDetail),
             (STAGE_SCALE_TYPE, StageScaleType, stageScaleType), // picks the applause and the song's camera
             (u32, ModelId, modelId), (u32, CameraMotionId, cameraMotionId), // of the opening
             (string, SpriteName, spriteName),
             (u32, DisableMusicLightFlag, disableMusicLightFlag)); // not 0: the stage keeps a fixed light

    u32 Id() const { return StageId(); }
    /// The preview image, named on the first read and kept.
    const string& CapturePath() const {
        if (!m_capturePath) m_capturePath = "Textures/StageCapture/" + SpriteName() + ".png";
        return *m_capturePath;
    }

private:
    mutable optional<string> m_capturePath;
};
using StageMstListExtensions = MstListExtensions<StageMst>;
using StageTable = MasterTable<StageMst>;

/// The main stages, and those that special appeals switch to.
KELM_TABLE(StageModel, "stage_model", (u32, ModelId, modelId), (string, AssetPath, assetPath));

} // namespace kelm

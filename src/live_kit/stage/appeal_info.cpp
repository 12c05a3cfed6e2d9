/*
 * Joins the rows that say how an appeal looks: the appeal's id leads to an effect row, and that
 * row's ids lead to the motion, camera, light, stage and effect assets. Without an effect row the
 * ids stay 0 and the paths empty, yet `IsValid` is still true, because it asks only for `Mst`.
 */
#include "live_kit/stage/appeal_info.h"

#include "master/charas/chara_model.h"
#include "master/live/appeal_effect.h"
#include "master/live/live_motion.h"
#include "master/live/stage.h"

namespace kelm {
namespace {

template <class Row>
string PathOf(const Ptr<Row>& row) {
    return row ? row->AssetPath : "";
}

} // namespace

AppealInfo::AppealInfo(const Ptr<LiveAppealMst>& mst, u32 liveStageModelId) : Mst(mst) {
    const Ptr<AppealEffectMst> effect = mst ? AppealEffectTable::FindAtCommandId(mst->LiveAppealId) : nullptr;
    if (!effect) return;
    // With a stage effect the camera also depends on the stage model, so one appeal can have
    // different cameras on different stages.
    const Ptr<CameraMotionMst> camera =
        effect->StageEffectType == STAGE_EFFECT_TYPE::NONE
            ? CameraMotionTable::FindAtMotionId(effect->CameraMotionId)
            : StageEffectCameraMotionTable::FindCameraMotion(liveStageModelId, effect->StageEffectType);

    EffectId = effect->EffectId;
    StageEffectId = effect->StageEffectId;
    IdolMotionId = effect->IdolMotionId;
    // Taken from the row that was found, so it is 0 without one. The other ids come from the
    // effect row and stay set even when their own row is missing.
    CameraMotionId = camera ? camera->MotionId : 0;
    LightMotionId = effect->LightMotionId;
    StageId = effect->StageId;

    IdolMotion = CharaMotionTable::FindAtMotionId(IdolMotionId);
    CameraPath = PathOf(camera);
    LightPath = PathOf(LightMotionTable::FindAtMotionId(LightMotionId));
    StagePath = PathOf(StageModelTable::FindAtModelId(StageId));
    EffectPath = PathOf(AppealEffectPathTable::FindAtEffectId(EffectId));
    StageEffectPath = PathOf(AppealEffectPathTable::FindAtEffectId(StageEffectId));
}

AppealInfo::AppealInfo(u32 appealId, u32 liveStageModelId)
    : AppealInfo(LiveAppealTable::FindAtLiveAppealId(appealId), liveStageModelId) {}

string AppealInfo::IdolBodyPath() const {
    return IdolMotion ? IdolMotion->BodyPath : "";
}

string AppealInfo::IdolFacePath() const {
    return IdolMotion ? IdolMotion->FacePath : "";
}

} // namespace kelm

/*
 * Resolves an appeal into the motion ids and asset paths needed to stage it, by following its
 * effect row through the master tables. A missing row gives an empty path.
 */
#include "live/kit/stage/appeal_info.h"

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
    // Without an appeal or an effect row, only Mst is set and the other members keep their
    // defaults.
    if (!effect) return;
    // A stage effect picks its camera by stage model, so one appeal can be filmed differently on
    // different stages.
    const Ptr<CameraMotionMst> camera =
        effect->StageEffectType == STAGE_EFFECT_TYPE::NONE
            ? CameraMotionTable::FindAtMotionId(effect->CameraMotionId)
            : StageEffectCameraMotionTable::FindCameraMotion(liveStageModelId, effect->StageEffectType);

    IdolMotionId = effect->IdolMotionId;
    // Taken from the row found, since a stage effect's camera differs from the effect's own id; 0
    // if none.
    CameraMotionId = camera ? camera->MotionId : 0;
    LightMotionId = effect->LightMotionId;
    StageId = effect->StageId;

    IdolMotion = CharaMotionTable::FindAtMotionId(IdolMotionId);
    CameraPath = PathOf(camera);
    LightPath = PathOf(LightMotionTable::FindAtMotionId(LightMotionId));
    StagePath = PathOf(StageModelTable::FindAtModelId(StageId));
    EffectPath = PathOf(AppealEffectPathTable::FindAtEffectId(effect->EffectId));
    StageEffectPath = PathOf(AppealEffectPathTable::FindAtEffectId(effect->StageEffectId));
}

} // namespace kelm

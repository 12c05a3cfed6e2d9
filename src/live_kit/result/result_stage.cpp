/*
 * Supplies the idol, the stage and the opening steps of a result screen. The functions that create
 * models report their end through `next`, so a caller can chain them, and AddResultStageSteps
 * appends its steps to the caller's task in the order they must run.
 */
#include "live_kit/result/result_stage.h"

#include "app/fade_manager.h"
#include "live_kit/stage/live_stage_manager.h"
#include "master/live/stage.h"
#include "model3d/background/three_d_background_scene.h"
#include "model3d/idol/idol_model.h"
#include "model3d/idol/idol_model_ext.h"
#include "userdata/cards/card_data.h"

namespace kelm {

void CreateResultIdolModel(IdolModelManager& manager, const CardData& centre, bool isWin, Action<> next) {
    IdolModelManagerExt::CreateForMenuScene(manager, centre, true, std::move(next),
                                            [isWin](const Ref<IdolModel>& idol) {
                                                idol->SetIsIgnoreTimeScale(true);
                                                idol->PlayLiveResultMotion(isWin);
                                            });
}

void CreateResultIdolModel(IdolModelManager& manager, const Ptr<CardData>& centre, bool isWin,
                           Action<> next) {
    // `next` must be called even when there is nobody to create, or a chain waiting on this step
    // would stop here.
    if (!centre) return next();
    CreateResultIdolModel(manager, *centre, isWin, std::move(next));
}

void CreateResultStageModel(LiveStageManager& manager, u32 stageId, Action<> next) {
    // The stage id only selects a row; the manager is given that row's model id.
    manager.Create(StageTable::FindOrFirst(&StageMst::StageId, stageId)->ModelId(), std::move(next));
}

void AddResultStageSteps(SingleTask& task, Action<Action<>> wait, bool isFadeIn) {
    task.Add("ThreeDBackgroundScene.SetType", [](Action<> next) {
        ThreeDBackgroundScene::SetTypeOr(ThreeDBackgroundType::LIVE_RESULT, true, next);
    });
    task.Add("ThreeDBackgroundScene.SetStageActive",
             [](Action<> next) { ThreeDBackgroundScene::SetStageActive(false, next); });
    task.Add("ThreeDBackgroundScene.SetIdolModelVisible",
             [](Action<> next) { ThreeDBackgroundScene::SetIdolModelVisible(false, next); });
    // Placed after both hiding steps and before the fade-in, so that the lounge and its idol are
    // already gone when the picture appears.
    task.Add(std::move(wait));
    if (isFadeIn) task.Add("FadeManager.FadeIn", [](Action<> next) { FadeManager::FadeIn(next); });
}

} // namespace kelm

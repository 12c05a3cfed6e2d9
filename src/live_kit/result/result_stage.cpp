#include "live_kit/result/result_stage.h"

#include "app/fade_manager.h"
#include "model3d/background/three_d_background_scene.h"

namespace kelm {

void AddResultStageSteps(SingleTask& task, Action<Action<>> wait) {
    task.Add("camera", [](Action<> next) {
        ThreeDBackgroundScene::SetTypeOr(ThreeDBackgroundType::LIVE_RESULT, true, next);
    });
    task.Add("hide lounge", [](Action<> next) { ThreeDBackgroundScene::SetStageActive(false, next); });
    task.Add("hide its idol", [](Action<> next) { ThreeDBackgroundScene::SetIdolModelVisible(false, next); });
    task.Add("wait", std::move(wait));
    task.Add("fade in", [](Action<> next) { FadeManager::FadeIn(next); });
}

} // namespace kelm

/*
 * Ends a produce live: a finished one is reported and its result loaded once the rewards are
 * there, a retired one is reported as a failure and leads to the produce top.
 */
#include "doors/live_setup_scene.h"

#include "app/fade_manager.h"
#include "app/scene_loader.h"
#include "core/task.h"
#include "doors/lesson_live_end.h"
#include "doors/live_result_scene.h"
#include "doors/produce_live_scene.h"
#include "doors/produce_scene.h"
#include "userdata/managers/mng_lesson_data.h"

namespace kelm {

void LiveSetupDoor::OnFinish(const LiveResultData& result) {
    // `result` is captured by copy, since the answer can come after the caller's reference has
    // gone.
    SendQuestLiveEnd(result, result.IsWin(), [result](const Ptr<QuestLiveResultData>& rewards) {
        MoveToLiveResult(result, rewards);
    });
}

void LiveSetupDoor::MoveToLiveResult(const LiveResultData& result, const Ptr<QuestLiveResultData>& rewards) {
    LiveResultDoor::Load({result.m_produceLiveSceneData, result, rewards});
}

void LiveSetupDoor::OnRetire(Action<> onEnded) {
    MngLessonData::SendQuestResultFailure([onEnded] {
        SingleTask{
            [](Action<> next) { FadeManager::FadeOutIgnoreTimeScale(std::move(next)); },
            [onEnded](Action<> next) {
                // `onEnded` takes no continuation, so the step calls `next` itself; otherwise the
                // produce top would not load.
                onEnded();
                next();
            },
            [](Action<> next) {
                ProduceDoor::door.Load({});
                next();
            },
        }
            .Play();
    });
}

} // namespace kelm

/*
 * Reports how a live ended through MngLessonData and moves on only from the reply: a finished live
 * goes to its result screen with the rewards, a retired one fades out and returns to the produce
 * scene.
 */
#include "app/frame/fade_manager.h"
#include "app/frame/scene_loader.h"
#include "doors/live_result_scene.h"
#include "doors/live_setup_scene.h"
#include "doors/produce_live_scene.h"
#include "userdata/managers/mng_lesson_data.h"

namespace kelm {

namespace {

PlayerResultData ToPlayerResultData(const LiveResultData& result) {
    // Clamps before the cast to unsigned: -5 becomes 0, where a bare cast would give 4294967291.
    const auto positive = [](i32 value) { return static_cast<u32>(std::max(0, value)); };
    return {.score{positive(result.MyScore.Vocal), positive(result.MyScore.Dance),
                   positive(result.MyScore.Style)},
            .vocal_rate = positive(result.MyVoltage.Vocal),
            .dance_rate = positive(result.MyVoltage.Dance),
            .style_rate = positive(result.MyVoltage.Style),
            .gauge_break = result.GaugeBreak,
            .appeal_count = result.AppealCount,
            .special_appeal_count = result.SpAppealCount,
            .counter_count = result.CounterCount,
            .continue_count = result.ProduceLiveSceneData ? result.ProduceLiveSceneData->m_continueCount : 0,
            .card_list = result.CardList};
}

} // namespace

void LiveSetupScene::OnFinish(const LiveResultData& result) {
    MngLessonData::SendQuestLiveEnd(ToPlayerResultData(result), result.IsWin(),
                                    [result](const Ptr<QuestLiveResultData>& rewards) {
                                        // `result` is captured by copy, as the reply may come
                                        // after the caller's object is gone.
                                        LiveResultScene::Load({result, rewards});
                                    });
}

void LiveSetupScene::OnRetire(Action<> onEnded) {
    // The steps nest to keep their order: the failure is sent, the screen fades, then `onEnded`
    // runs before the scene load begins.
    MngLessonData::SendQuestResultFailure([onEnded] {
        FadeManager::FadeOutIgnoreTimeScale([onEnded] {
            onEnded();
            SceneTypeExt::Load(SceneType::ProduceScene);
        });
    });
}

} // namespace kelm

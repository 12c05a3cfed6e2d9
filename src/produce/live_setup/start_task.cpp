/*
 * Runs the two step sequences that leave the live set-up: one starts a produce live, the other has
 * the server skip it. Both store their arguments in members first, because a step receives nothing
 * but a `next` callback, and the following step runs only once that is called. A start asks, sends
 * the request, then builds the scene data and loads the live behind a fade. A skip asks, sends,
 * and hands the stored reply to its caller.
 */
#include "produce/live_setup/start_task.h"

#include "app/fade_manager.h"
#include "content/sound/bgm_player.h"
#include "content/sound/voice_player.h"
#include "core/kelm_tester.h"
#include "core/settings/saved_settings.h"
#include "core/task.h"
#include "master/quests/quest_live.h"
#include "model3d/background/three_d_background_scene.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/loading/loading_dialog.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"

namespace kelm::live_setup {

ProduceLiveSceneData CreateLiveSceneData(const StartTaskData& data, bool isSkip) {
    const LiveSettingData& settings = MngLiveSettingData::DataOrDefault();
    // The quest live row must not be null for a start either, since the fixed-music flag below is
    // read from it in both cases. The two tutorial flags always come out opposite: a tutorial
    // start gives false and true, while a skip gives true and false even in the tutorial.
    return {isSkip ? data.m_questLiveMst->LiveId() : data.m_liveId,
            data.m_musicId,
            data.m_stageId,
            data.m_liveSettingId,
            data.m_condition,
            0,
            data.m_supportUserData,
            data.m_rivalUnitData,
            data.m_itemList,
            {},
            data.m_activeMasterList,
            settings.LiveControlType(),
            settings.IsAutoStart(),
            isSkip || !data.m_isTutorial,
            data.m_questLiveMst->IsFixedMusic(),
            !isSkip && data.m_isTutorial,
            data.m_onFinish,
            data.m_onRetire};
}

// Assigns into the one shared data object instead of replacing the pointer, so end handlers given
// out by an earlier run relay to the newest data too.
void StartTask::Play(StartTaskData data, Action<> onCompleted) {
    *m_data = std::move(data);
    // The steps are added once only; adding them at each `Play` would run every step twice the
    // second time.
    if (!m_task) {
        m_task.emplace();
        m_task->Add("OpenCheckStartDialog", Weak(this, &StartTask::OpenCheckStartDialog));
        m_task->Add("SendQuestLiveStart", Weak(this, &StartTask::SendQuestLiveStart));
        m_task->Add("MoveToLive", Weak(this, &StartTask::MoveToLive));
    }
    m_task->Play("StartTask", std::move(onCompleted));
}

void StartTask::OpenCheckStartDialog(Action<> next) {
    if (KelmTester::IsProduce()) return next();
    OpenOkCancel2(DIALOG_TEXT_ID::LIVE_SETUP_LIVE_START, std::move(next));
}

void StartTask::SendQuestLiveStart(Action<> next) {
    MngLessonData::SendQuestLiveStart(m_data->m_liveId, m_data->m_musicId, m_data->m_buffItemUniqidList,
                                      std::move(next));
}

void StartTask::MoveToLive(Action<> next) {
    InfoBarUI::Close();
    BgmPlayer::Stop();
    // Without a centre card no voice is played and the move goes on.
    if (const auto centre = MngDeckData::CenterCardData())
        VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::LIVE_BEFORE, centre->CharaId());
    ThreeDBackgroundScene::SetRootActive(false);
    m_liveSceneData = CreateLiveSceneData(*m_data, false);
    // The live ends through the handlers that the task's data holds when it ends, which outlives the screen.
    m_liveSceneData.m_onFinish = [data = m_data](LiveResultData result) {
        data->m_onFinish(std::move(result));
    };
    m_liveSceneData.m_onRetire = [data = m_data](Action<> onEnded) { data->m_onRetire(std::move(onEnded)); };
    // The scene data is captured by value, so the fade and the load need neither this task nor its
    // member afterwards.
    FadeManager::FadeOut(
        [live = m_liveSceneData] { LoadingDialogUI::Play([live] { ProduceLiveDoor::Load(live); }); });
    // The fade and the load go on without the set-up.
    next();
}

void SkipTask::Play(u32 liveId, u32 musicId, bool isSettingItem,
                    Action<Ptr<ProduceLiveSkipData>> onCompleted) {
    m_liveId = liveId;
    m_musicId = musicId;
    m_isSettingItem = isSettingItem;
    if (!m_task) {
        m_task.emplace();
        m_task->Add("OpenCheckDialog", Weak(this, &SkipTask::OpenCheckDialog));
        m_task->Add("Send", Weak(this, &SkipTask::Send));
    }
    // The reply is read when the sequence completes, not when it is set up, so the caller gets
    // what `Send` has stored by then.
    m_task->Play("SkipTask", Weak(this, [this, onCompleted] { onCompleted(m_param); }));
}

void SkipTask::OpenCheckDialog(Action<> next) {
    OpenOkCancel(m_isSettingItem ? DIALOG_TEXT_ID::LIVE_SETUP_LIVE_SKIP_IF_SET_ITEM
                                 : DIALOG_TEXT_ID::LIVE_SETUP_LIVE_SKIP,
                 std::move(next));
}

void SkipTask::Send(Action<> next) {
    MngLessonData::SendQuestLiveSkip(m_liveId, m_musicId,
                                     Weak(this, [this, next](Ptr<ProduceLiveSkipData> reply) {
                                         // Stored before `next`, because `next` leads to the
                                         // completion callback that reads it.
                                         m_param = std::move(reply);
                                         next();
                                     }));
}

} // namespace kelm::live_setup

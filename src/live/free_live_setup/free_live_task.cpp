/*
 * Chains the question, the server request and the scene load so that each begins when the one
 * before calls next. Play overwrites one shared record before the chain runs, and the steps read
 * it when their turn comes.
 */
#include "live/free_live_setup/free_live_task.h"

#include "content/sound/bgm_player.h"
#include "core/kelm_tester.h"
#include "doors/free_live_scene.h"
#include "protocol/messages/free_live.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm {

namespace {

void OpenCheckDialog(const FreeLiveTaskData& data, Action<> next) {
    // A free-live test run skips the question and goes straight on to the request.
    if (KelmTester::IsFreeLive()) return next();
    const bool isHidden = data.m_uiType == FreeLiveUiType::HIDE_CALL;
    OpenOkCancel2(isHidden ? DIALOG_TEXT_ID::FREE_LIVE_SETUP_CHECK_START_HIDE_CALL
                           : DIALOG_TEXT_ID::FREE_LIVE_SETUP_CHECK_START,
                  next);
}

void SendFreeLiveStart(const FreeLiveTaskData& data, Action<> next) {
    Protocol::send_free_live_start(data.m_musicId, data.m_stageId, next);
}

void OnComplete(const FreeLiveTaskData& data, Action<> next) {
    InfoBarUI::Close();
    BgmPlayer::Stop();
    const Ptr<MainDeckData>& deck = MngDeckData::MainDeckData();
    // The deck is read only now, after the request has been answered. The clear message travels
    // along as a callback; nothing is sent here.
    FreeLiveDoor::Load({data.m_musicId, data.m_stageId, deck->CardList(), deck->UnderCardList(),
                        data.m_uiType, data.m_isHideBackDancer,
                        [](Action<> onSent) { Protocol::send_free_live_clear(onSent); }},
                       std::move(next));
}

} // namespace

void FreeLiveTask::Play(const FreeLiveTaskData& data, Action<> onCompleted) {
    *m_data = data;
    if (!m_task) Init();
    m_task->Play(std::move(onCompleted));
}

void FreeLiveTask::Init() {
    m_task.emplace();
    // Each step copies the pointer, not the record. A copied record would freeze the first run's
    // song and stage into later runs.
    for (const auto step : {&OpenCheckDialog, &SendFreeLiveStart, &OnComplete})
        m_task->Add([data = m_data, step](Action<> next) { step(*data, std::move(next)); });
}

} // namespace kelm

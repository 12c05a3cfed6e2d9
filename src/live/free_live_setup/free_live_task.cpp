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

void OpenCheckDialog(FreeLiveUiType uiType, Action<> next) {
    if (KelmTester::IsFreeLive()) return next();
    const bool isHidden = uiType == FreeLiveUiType::HIDE_CALL;
    OpenOkCancel2(isHidden ? DIALOG_TEXT_ID::FREE_LIVE_SETUP_CHECK_START_HIDE_CALL
                           : DIALOG_TEXT_ID::FREE_LIVE_SETUP_CHECK_START,
                  next);
}

void LoadLive(const FreeLiveTaskData& data, Action<> next) {
    InfoBarUI::Close();
    BgmPlayer::Stop();
    const Ptr<MainDeckData>& deck = MngDeckData::MainDeckData();
    FreeLiveDoor::Load({data.m_musicId, data.m_stageId, deck->CardList(), deck->UnderCardList(),
                        data.m_uiType, data.m_isHideBackDancer,
                        [](Action<> onSent) { Protocol::send_free_live_clear(onSent); }},
                       std::move(next));
}

} // namespace

void FreeLiveTask::Play(const FreeLiveTaskData& data, Action<> onCompleted) {
    SingleTask task;
    task.Add([data](Action<> next) { OpenCheckDialog(data.m_uiType, next); });
    task.Add([data](Action<> next) { Protocol::send_free_live_start(data.m_musicId, data.m_stageId, next); });
    task.Add([data](Action<> next) { LoadLive(data, next); });
    task.Play(std::move(onCompleted));
}

} // namespace kelm

#include "live/ten_idol_live_setup/start_task.h"

#include "content/sound/bgm_player.h"
#include "core/kelm_utils.h"
#include "core/task.h"
#include "doors/ten_idol_live_scene.h"
#include "doors/ten_idol_live_setup_scene.h"
#include "protocol/messages/free_live.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/cards/card_data.h"

namespace kelm {

void TenIdolLiveStartTask::Play(TenIdolLiveStartTaskData data, Action<> onCompleted) {
    const auto isValid = [](const Ptr<CardData>& card) { return IsValid(card); };
    if (data.m_cardList.Count() < KelmUtils::TEN_IDOL_NUM || !All(data.m_cardList, isValid))
        return OpenOk(DIALOG_TEXT_ID::TEN_IDOL_LIVE_SETUP_START_WARNING);
    SingleTask task;
    task.Add([](Action<> next) { OpenOkCancel(DIALOG_TEXT_ID::TEN_IDOL_LIVE_SETUP_START_CHECK, next); });
    task.Add([data = std::move(data)](Action<> next) {
        InfoBarUI::Close();
        BgmPlayer::Stop();
        TenIdolLiveDoor::Load({data.m_musicId, data.m_stageId, data.m_cardList, data.m_uiType,
                               [](Action<> onSent) { Protocol::send_free_live_clear(onSent); },
                               [] { TenIdolLiveSetupDoor::Load(); }},
                              next);
    });
    task.Play(std::move(onCompleted));
}

} // namespace kelm

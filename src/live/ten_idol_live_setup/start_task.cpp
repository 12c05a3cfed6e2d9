/*
 * Chains the three steps that lead into a ten-idol live: the check of the places, the question,
 * and the load. A step goes on only by calling `next`, so a warning or a cancel simply leaves the
 * rest unrun.
 */
#include "live/ten_idol_live_setup/start_task.h"

#include "content/sound/bgm_player.h"
#include "core/sequence.h"
#include "doors/scene_door.h"
#include "doors/ten_idol_live_scene.h"
#include "protocol/messages/free_live.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/cards/card_data.h"

namespace kelm {

namespace {

/// A warning closes on its own: the run ends at it.
void OpenWarningDialog(const TenIdolLiveStartTaskData& data, Action<> next) {
    if (All(data.m_cardList, [](const Ptr<CardData>& card) { return IsValid(card); })) return next();
    OpenOk(DIALOG_TEXT_ID::TEN_IDOL_LIVE_SETUP_START_WARNING);
}

void OpenCheckDialog(const TenIdolLiveStartTaskData&, Action<> next) {
    OpenOkCancel(DIALOG_TEXT_ID::TEN_IDOL_LIVE_SETUP_START_CHECK, std::move(next));
}

void OnComplete(const TenIdolLiveStartTaskData& data, Action<> next) {
    InfoBarUI::Close();
    BgmPlayer::Stop();
    TenIdolLiveDoor::Load({data.m_musicId, data.m_stageId, data.m_cardList, data.m_uiType,
                           [](Action<> onSent) { Protocol::send_free_live_clear(onSent); },
                           [] { SceneDoors::LoadByType(TenIdolLiveStartTask::SetupSceneType); }},
                          std::move(next));
}

} // namespace

// The record is overwritten in place because the steps hold this same pointer; a fresh one would
// leave them reading the old run's data.
void TenIdolLiveStartTask::Play(TenIdolLiveStartTaskData data, Action<> onCompleted) {
    *m_data = std::move(data);
    if (!m_task) Init();
    m_task->Play(std::move(onCompleted));
}

void TenIdolLiveStartTask::Init() {
    m_task.emplace();
    // The order matters: the load must not run before the places are checked and the player has
    // agreed.
    for (const auto step : {&OpenWarningDialog, &OpenCheckDialog, &OnComplete})
        m_task->Add([data = m_data, step](Action<> next) { step(*data, std::move(next)); });
}

} // namespace kelm

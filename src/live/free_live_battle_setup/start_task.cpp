/*
 * Carries a free battle from the start button to the live and on to its result or retreat. Play
 * queues five steps, each of which receives the next one as a callback, so a step that does not
 * call it ends the start there. The opponent and ids are stored first, the start reply is added by
 * Send, and the versus and live steps read both. What follows the live is static and works without
 * the task.
 */
#include "live/free_live_battle_setup/start_task.h"

#include "app/fade_manager.h"
#include "app/scene_loader.h"
#include "content/sound/bgm_player.h"
#include "content/sound/voice_player.h"
#include "core/task.h"
#include "doors/free_live_battle_result_scene.h"
#include "doors/free_live_battle_setup_scene.h"
#include "doors/live_vs_scene.h"
#include "model3d/background/three_d_background_scene.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/requests/social_requests.h"
#include "userdata/social/free_live_battle_data.h"

namespace kelm::free_live_battle_setup {
namespace {

// Converts each pointer to the card interface, so the player's and the rival's lists, whatever
// their card classes, fit the same versus data.
template <class Card>
List<Ptr<ICardData>> AsCards(const PtrList<Card>& cards) {
    return Select(cards, [](const Ptr<Card>& card) -> Ptr<ICardData> { return card; });
}

} // namespace

// Begins a new start by replacing the data and dropping the reply of an earlier one. The order of
// the steps matters: nothing is sent before the opponent check and the confirmation.
void StartTask::Play(const StartTaskData& data, Action<> onCompleted) {
    m_data = data;
    m_startData = nullptr;
    SingleTask task;
    task.Add(Keep(this, &StartTask::CheckUser));
    task.Add([](Action<> next) { OpenOkCancel2(DIALOG_TEXT_ID::FREE_LIVE_BATTLE_SETUP_START_CHECK, next); });
    task.Add(Keep(this, &StartTask::Send));
    task.Add(Keep(this, &StartTask::OpenVersus));
    task.Add(Keep(this, &StartTask::LoadLive));
    task.Play(std::move(onCompleted));
}

void StartTask::CheckUser(Action<> next) {
    // The dialog is opened without next, so the chain stops and onCompleted is never called.
    if (!m_data.m_userData) return OpenOk(DIALOG_TEXT_ID::FREE_LIVE_BATTLE_SETUP_FRIEND_EMPTY);
    next();
}

void StartTask::Send(Action<> next) {
    Protocol::SendFreeLiveBattleStart(m_data.m_musicId, m_data.m_stageId, *m_data.m_userData,
                                      Keep(this, [this, next](const Ptr<FreeLiveBattleStartData>& startData) {
                                          // Must be stored before next runs, because OpenVersus
                                          // and LoadLive dereference it.
                                          m_startData = startData;
                                          next();
                                      }));
}

void StartTask::OpenVersus(Action<> next) {
    // A reference into the opponent's data, which m_data keeps alive during this call.
    const UserSummaryData& rival = *m_data.m_userData->UserSummaryData();
    const List<Ptr<ICardData>> myCards = AsCards(MngDeckData::MainDeckData()->CardList());
    BgmPlayer::Stop(0);
    // The versus scene receives next and so decides when the live is loaded. The first card of
    // each list order matters: the player's leading card is element 0, or the default for an empty
    // list.
    LiveVsDoor::LoadWithFade(LiveVsSceneData(m_startData->m_activeMasterSkillList, MngPlayerData::Name(),
                                             myCards, ElementAtOrDefault(myCards, 0), nullptr, rival.Name(),
                                             AsCards(m_data.m_userData->BattleDeckData()->MainCardList()),
                                             nullptr, true, std::nullopt, std::move(next)));
}

void StartTask::LoadLive(Action<> next) {
    const Ptr<FreeLiveBattleUserData>& user = m_data.m_userData;
    const BattleDeckData& deck = *user->BattleDeckData();
    const LiveSettingData& settings = MngLiveSettingData::DataOrDefault();
    // The finish callback captures the opponent and stage id by value, so it does not need this
    // task when the live ends.
    FreeLiveBattleDoor::Load(
        {m_data.m_musicId, m_data.m_stageId, user->UserSummaryData()->Name(), deck.MainCardList(),
         deck.UnderCardList(), m_startData->m_battleUserActiveMasterSkillLis,
         m_startData->m_activeMasterSkillList, settings.LiveControlType(), settings.IsAutoStart(),
         [user, stageId = m_data.m_stageId](const FreeLiveBattleResultData& result) {
             StartTask::OnFinish(user, stageId, result);
         },
         StartTask::OnRetire},
        std::move(next));
    // From here on the lines run as soon as Load returns, not from its callback.
    InfoBarUI::Close();
    // No centre card, no voice.
    if (const Ptr<CardData> centre = MngDeckData::CenterCardData())
        VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::LIVE_BEFORE, centre->CharaId());
    ThreeDBackgroundScene::Disable();
}

void StartTask::OnFinish(const Ptr<FreeLiveBattleUserData>& user, u32 stageId,
                         const FreeLiveBattleResultData& result) {
    // Read before the end message goes out, so the result gets the earlier balance and the gain
    // separately, for example 100 and 30.
    const u32 before = MngCurrencyData::Friend();
    Protocol::SendFreeLiveBattleEnd([=](u32 gained) {
        FreeLiveBattleResultDoor::Load({user, stageId, before, gained, result});
    });
}

// Fades out first, then runs the live's own callback if there is one, and only then loads the
// set-up. Loaded by type, that scene fetches its data itself.
void StartTask::OnRetire(Action<> onCompleted) {
    SingleTask task;
    task.Add([](Action<> next) { FadeManager::FadeOutIgnoreTimeScale(std::move(next)); });
    task.Add([onCompleted](Action<> next) {
        if (onCompleted) onCompleted();
        next();
    });
    task.Add([](Action<> next) { FreeLiveBattleSetupDoor::door.LoadByType(std::move(next)); });
    task.Play({});
}

} // namespace kelm::free_live_battle_setup

/*
 * Shows how a co-op live ended and then leads out of it. Loading takes the record from the door,
 * or builds sample data when there is none, prepares the 3D background step by step, and only then
 * fills the panels, sets the timer and fades in. Pushes from the room mark members who leave and
 * play their stamps on the ranking lines. The timer and the confirmed button both lead to OnEnd,
 * which sends the exit, closes the link and loads the course result, in that order.
 */
#include "doors/coop_live_result_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/sound/bgm_player.h"
#include "content/sound/se_player.h"
#include "content/sound/voice_player.h"
#include "core/enums/position_type_text.h"
#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "core/scene/frame_wait_utils.h"
#include "core/settings/mng_server_info.h"
#include "core/task.h"
#include "doors/course_result_scene.h"
#include "doors/produce_scene.h"
#include "live_kit/hud/stamp_tasks.h"
#include "live_kit/result/result_timer_ui.h"
#include "live_kit/result/score_ranking_ui.h"
#include "live_kit/result/unit_result_ui.h"
#include "live_kit/stage/live_stage_manager.h"
#include "master/live/coop_live.h"
#include "model3d/background/three_d_background_scene.h"
#include "realtime/messages/coop_live.h"
#include "realtime/messages/pushes.h"
#include "realtime/messages/room.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/effects/animation_players.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/quests/quest_result_data.h"
#include "userdata/rooms/coop_room_data.h"
#include "userdata/rooms/room_requests.h"
#include "userdata/social/support_user_data.h"

namespace kelm {

namespace {

using namespace WebSocketProtocol;
using FrameWaitUtils::CallWaitForCondition;

/// The first of the two ends of a wait: a reply, or the loss of the link that would have carried it.
Action<> Once(Action<> next) {
    // The flag lives behind a shared pointer so that all copies of this action see it; a flag held
    // by value would let each copy call next once. It is set before next runs, so a call from
    // within next does nothing.
    return [next, done = New<bool>(false)] {
        if (!std::exchange(*done, true)) next();
    };
}

/// Nothing is sent where the link is down or its socket closed.
void WhenReplyOrLinkLost(Action<> next, const std::function<void(Action<>)>& send) {
    const Action<> once = Once(std::move(next));
    // The wait below looks only at IsNotConnect, so a socket that is closed while that is still
    // false has to be caught here, or the wait might not end.
    if (IsNotConnect() || ReadyState() == WebSocketState::CLOSED) return once();
    send(once);
    CallWaitForCondition([] { return IsNotConnect(); }, once);
}

} // namespace

namespace coop_live_result {

using live_result::ResultTimerUI;
using live_result::ScoreRankingUIList;

/// Both units' panels over the live's stage, the members' ranking and the stamps, until the player or the
/// timer ends it.
class CoopLiveResultScene : public MenuSceneBase {
    void DoAwake() override {
        recv_room_leave_notify += Weak(this, [this](const WebSocket::RecvRoomLeaveNotify& push) {
            // Covers those who leave while the screen is open; members already gone come with the
            // record, in m_leftUserIdList.
            m_scoreRankingUIList->SetLeaveIcon(push.user_id);
            // The message needs the person's own name, so a computer seat under the same user id
            // is passed over.
            for (const auto& [position, user] : m_data.m_userList)
                if (user.UserID() == push.user_id && !user.IsComUser())
                    return InfoBarUI::Open(SYSTEM_TEXT_ID::COOP_LIVE_RESULT_LEAVE_MESSAGE, user.Name());
        });
        recv_stamp_notify += Weak(this, [this](const WebSocket::RecvStampNotify& push) {
            const int line = m_scoreRankingUIList->GetRankingIndexByUserId(push.user_id);
            if (line != ScoreRankingUIList::INVALID_RANKING_INDEX) m_stampTask.PlayRecv(push.stamp_id, line);
        });
    }

    void DoLoadContent(Action<> onCompleted) override {
        // The record stays in the door until the screen is destroyed.
        const optional<CoopLiveResultSceneData>& data = CoopLiveResultDoor::door.Pending();
        m_data = data ? *data : StandByData();
        BgmTypeExt::Play(BgmType::LIVE_RESULT);
        m_unitResultUIList->Ready();
        const bool isWin = IsWin(true, m_data.m_myVoltageData, m_data.m_rivalVoltageData);
        // The steps run one after another, each starting the next through its callback. The
        // panels, the voice and the fade-in wait for the last one, so the stage and the background
        // are ready before the screen is uncovered.
        SingleTask task;
        task.Add("CreateLiveStageModel", Weak(this, [this](Action<> next) {
                     m_liveStageManager->Create(OrEmpty(m_data.m_coopLiveMst).StageModelId(), next);
                 }));
        task.Add("ThreeDBackgroundScene.SetType", [](Action<> next) {
            ThreeDBackgroundScene::SetTypeOr(ThreeDBackgroundType::LIVE_RESULT, true, next);
        });
        task.Add("ThreeDBackgroundScene.SetStageActive",
                 [](Action<> next) { ThreeDBackgroundScene::SetStageActive(false, next); });
        // The model is hidden for this screen only; the end of OnEnd shows it again.
        task.Add("ThreeDBackgroundScene.SetIdolModelVisible",
                 [](Action<> next) { ThreeDBackgroundScene::SetIdolModelVisible(false, next); });
        task.Play(
            "CoopLiveResultScene.DoLoadContent", Weak(this, [this, isWin, onCompleted] {
                ThreeDBackgroundScene::SetEnableBloomEffect(true);
                m_voiceController =
                    VoiceGroupTypeExt::PlayAtRandom(GetVoiceGroupType(isWin, m_data.m_myVoltageData.Total()),
                                                    MngPlayerData::FavoriteCharaId());
                RegisterEvent();
                // The timer starts with the screen in view, at its full limit.
                UpdateDisp();
                // Neither side's rank has its effect; the members' ranking comes in after the panels.
                m_unitResultUIList->Play(isWin, false, false, Weak(this, [this] { m_rankAnime->Play(); }));
                // The panels play under the fade-in.
                FadeManager::FadeIn(onCompleted);
            }));
        // This is no step of the task, so it does not wait for the loading to finish. The
        // controller is kept so that OnEnd can cut the sound short.
        if (isWin) m_winSeController = SeTypeExt::Play(SeType::LIVE_WIN, m_winSeVolume);
    }

    /// Started on its own: five members of whom the computer plays some at random, the player at the centre.
    CoopLiveResultSceneData StandByData() const {
        CoopLiveResultSceneData data;
        data.m_questResultData = New<QuestResultData>(QUEST_RESULT_TYPE::MAIN_STORY);
        data.m_myPositionType = POSITION_TYPE::CENTER;
        data.m_myScoreData = ScoreDataOf(m_dummyMyScoreData);
        data.m_rivalScoreData = ScoreDataOf(m_dummyRivalScoreData);
        data.m_myVoltageData = m_dummyMyVoltageData;
        data.m_rivalVoltageData = m_dummyRivalVoltageData;
        data.m_coopLiveMst = CoopLiveTable::First();
        const PtrList<CoopRoomUserData> members = CoopRoomUserData::CreateDummyList(5, data.m_myPositionType);
        const List<POSITION_TYPE>& positions = PositionTypeUtils::ListWithoutNone();
        // Counts only the computer's seats, in position order: if it plays the second and the
        // fourth, they get 1 and 2 and the others -1. The player's own seat is never the
        // computer's, whatever the draw.
        int comNumber = 0;
        for (size_t i = 0; i < positions.size() && i < members.size(); ++i) {
            data.m_myTeamScoreData.Add(positions[i], ScoreDataOf(m_dummyMyTeamScoreData[i]));
            const bool isCom =
                members[i]->PositionType() != data.m_myPositionType && Random::Range(0, 2) == 1;
            data.m_userList.Add(positions[i], LiveUserData(members[i], isCom, isCom ? ++comNumber : -1));
        }
        return data;
    }

    void UpdateDisp() {
        const CoopLiveMst& live = OrEmpty(m_data.m_coopLiveMst);
        // The score is read without a null test, so the record must bring both sides' scores.
        const auto rank = [&](const Ptr<ILiveScoreData>& score) { return live.GetRank(*score); };
        const Ptr<ILiveScoreData>& mine = m_data.m_myScoreData;
        const Ptr<ILiveScoreData>& rival = m_data.m_rivalScoreData;
        m_unitResultUIList->SetDisp(
            {true, ToText(SYSTEM_TEXT_ID::LIVE_RESULT_MY_TEAM_NAME), mine, rival, m_data.m_myVoltageData,
             m_data.m_rivalVoltageData, rank(m_data.m_myScoreData)},
            {false, ToText(SYSTEM_TEXT_ID::LIVE_RESULT_RIVAL_TEAM_NAME), rival, mine,
             m_data.m_rivalVoltageData, m_data.m_myVoltageData, rank(m_data.m_rivalScoreData)});
        // The limit is handed over as a moment, 120 seconds from now by default, and not as a
        // length of time. The update right after it sets the display without waiting for the first
        // DoUpdate.
        m_resultTimerUI->SetTimeLimit(MngServerInfo::Now() + TimeSpan::FromSeconds(m_timeLimit));
        m_resultTimerUI->UpdateTime();
        m_resultTimerUI->mOnTimeUp = Weak(this, &CoopLiveResultScene::OnEnd);
        m_scoreRankingUIList->SetDisp(m_data.m_myTeamScoreData, m_data.m_userList, m_data.m_leftUserIdList);
        // The player's own line is the one of the member at the player's position.
        m_myStampIndex = ScoreRankingUIList::INVALID_RANKING_INDEX;
        for (const auto& [position, user] : m_data.m_userList)
            if (user.PositionType() == m_data.m_myPositionType) {
                m_myStampIndex = m_scoreRankingUIList->GetRankingIndexByUserId(user.UserID());
                break;
            }
    }

    void RegisterEvent() {
        m_stampButtonUI->mReleased = Weak(this, [this] {
            if (m_myStampIndex != ScoreRankingUIList::INVALID_RANKING_INDEX)
                m_stampTask.PlaySend(m_myStampIndex);
        });
        m_okButtonUI->mReleased = Weak(this, [this] {
            OpenOkCancel(DIALOG_TEXT_ID::COOP_LIVE_RESULT_CHECK_LEAVE,
                         Weak(this, &CoopLiveResultScene::OnEnd));
        });
    }

    void DoUpdate() override { m_resultTimerUI->UpdateTime(); }

    /// Leaves the live and the link, and hands the rewards to the course result. Each step goes on when the
    /// link is lost meanwhile, so that the screen never waits for an answer that cannot come.
    void OnEnd() {
        // The timer can run out while the question of the OK button is still open, so both can get
        // here. Without the flag a second call would send the exit again and load the next scene
        // twice.
        if (std::exchange(m_isEnd, true)) return;
        std::exchange(m_winSeController, {}).Stop();
        // The time may be up while the player is picking a stamp or answering the question, so
        // both are closed before the screen is left.
        if (m_stampSelectUI) m_stampSelectUI->CompleteClose();
        OkCancelDialogUI::Close();
        SingleTask task;
        task.Add("SendCoopLiveExit", [](Action<> next) {
            // The link's time-out drops a request that is never answered without calling it back, so
            // the loss of the link ends the wait too.
            WhenReplyOrLinkLost(std::move(next), [](Action<> once) {
                send_coop_live_exit([once](const WebSocket::RecvCoopLiveExitR&) { once(); });
            });
        });
        task.Add("WebSocketProtocol.Disconnect", [](Action<> next) {
            // Two things can end this step, the callback of Disconnect and the closed socket seen
            // by the wait. The first to come goes on, and the other then does nothing.
            const Action<> once = Once(std::move(next));
            Disconnect(once);
            FrameWaitUtils::CallWaitForCondition([] { return ReadyState() == WebSocketState::CLOSED; }, once);
        });
        // This comes last, so that the link is dealt with before the course result starts to load.
        task.Add("MoveToCourseResultScene", Weak(this, [this](Action<> next) {
                     VoicePlayer::Stop();
                     CourseResultDoor::LoadWithFade({false, m_data.m_questResultData, New<SupportUserData>()},
                                                    next);
                 }));
        // The callback holds nothing of the screen, so it can still run once the screen is gone.
        // It undoes the hiding done in DoLoadContent.
        task.Play("CoopLiveResultScene.OnEnd", [] { ThreeDBackgroundScene::SetIdolModelVisible(true, {}); });
    }

    void DoOnDestroy() override {
        // Takes back what DoLoadContent switched on, so that the next scene does not inherit the
        // bloom.
        ThreeDBackgroundScene::SetEnableBloomEffect(false);
        CoopLiveResultDoor::door.Release();
        // The push events outlive the screen, so the handlers that DoAwake added must be taken off
        // again under the same owner.
        recv_room_leave_notify.Remove(this);
        recv_stamp_notify.Remove(this);
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::ENGINE_ANIMATION_MULTIPLAY);
    }

    Ref<LiveStageManager> m_liveStageManager;
    Ref<UnitResultUIList> m_unitResultUIList;
    Ref<UIButtonEvent> m_stampButtonUI, m_okButtonUI;
    Ref<ResultTimerUI> m_resultTimerUI;
    Ref<ScoreRankingUIList> m_scoreRankingUIList;
    Ref<AnimeEventHandler> m_rankAnime;
    CoopStampTask m_stampTask;
    /// The stamp task's picker, closed at once when the screen ends.
    OptionalRef<StampSelectUI> m_stampSelectUI;
    double m_timeLimit = 120;
    float m_winSeVolume = 0.5f;

    CoopLiveResultSceneData m_data;
    int m_myStampIndex = ScoreRankingUIList::INVALID_RANKING_INDEX;
    SoundController m_winSeController, m_voiceController;
    Scores m_dummyMyScoreData{420000, 380000, 300000}, m_dummyRivalScoreData{360000, 320000, 280000};
    // The members' figures add up to the side's above: 98000 + 86000 + 84000 + 80000 + 72000 =
    // 420000, and likewise 380000 for the second column and 300000 for the third. Change them
    // together.
    std::array<Scores, 5> m_dummyMyTeamScoreData{{{98000, 90000, 70000},
                                                  {86000, 76000, 60000},
                                                  {84000, 74000, 58000},
                                                  {80000, 72000, 56000},
                                                  {72000, 68000, 56000}}};
    // The two sides share 100 in each pair: 62 + 38, 55 + 45 and 48 + 52.
    VoltageRates m_dummyMyVoltageData{62, 55, 48}, m_dummyRivalVoltageData{38, 45, 52};
    bool m_isEnd = false;
    KELM_FIELDS(m_liveStageManager, m_unitResultUIList, m_stampButtonUI, m_okButtonUI, m_resultTimerUI,
                m_scoreRankingUIList, m_rankAnime, m_stampTask, m_stampSelectUI, m_timeLimit, m_winSeVolume)
};
KELM_COMPONENT(CoopLiveResultScene)

} // namespace coop_live_result
} // namespace kelm

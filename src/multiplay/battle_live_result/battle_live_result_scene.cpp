/*
 * Shows the outcome of a finished battle from the data left in a door, then leads the player out.
 * Loading copies the data, settles once who hosts and who won, has the idol and the stage built,
 * and then wires the buttons, fills the panels and starts them under the fade-in. The room's
 * notifies are matched by the rival's user id while the result is shown. The leave dialog and the
 * timer share one ending, which runs once: it leaves the room and the link, plays the result
 * dialogs, fades out, disposes of the idol and loads the produce scene.
 */
#include "doors/battle_live_result_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/sound/bgm_player.h"
#include "content/sound/se_player.h"
#include "content/sound/voice_player.h"
#include "core/scene/frame_wait_utils.h"
#include "core/settings/mng_server_info.h"
#include "core/task.h"
#include "doors/produce_scene.h"
#include "live_kit/hud/stamps.h"
#include "live_kit/result/result_stage.h"
#include "live_kit/result/result_timer_ui.h"
#include "live_kit/result/unit_result_ui.h"
#include "live_kit/stage/live_stage_manager.h"
#include "master/live/stage.h"
#include "model3d/background/three_d_background_scene.h"
#include "model3d/idol/idol_model_manager.h"
#include "multiplay/battle_live_result/result_widgets.h"
#include "realtime/messages/room.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/rooms/battle_room_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::battle_live_result {

using live_result::ResultTimerUI;

namespace {

using namespace WebSocketProtocol;

/// Runs `step` and goes on at its answer, or at once when the link is down or drops meanwhile: leaving a
/// battle must not hang on a room that has gone.
void UnlessCut(const std::function<void(Action<>)>& step, Action<> next) {
    // Both the answer and the watcher below may call `goOn`. They share this holder, which is
    // emptied before the call, so `next` runs once even if it leads back here.
    const auto once = New<Action<>>(std::move(next));
    const Action<> goOn = [once] {
        if (*once) std::exchange(*once, {})();
    };
    if (IsNotConnect() || ReadyState() == WebSocketState::CLOSED) return goOn();
    step(goOn);
    // Started after the step, so an answer that came at once has already emptied the holder and
    // the later close does nothing. For `Disconnect` the closing itself meets this condition, and
    // whichever comes first goes on.
    FrameWaitUtils::CallWaitForCondition([] { return ReadyState() == WebSocketState::CLOSED; }, goOn);
}

} // namespace

/// Both units' panels over the battle's stage, with the player's centre idol dancing her win or her loss, and
/// both producers' stamps, until the player leaves or the time runs out.
class BattleLiveResultScene : public MenuSceneBase {
    void DoAwake() override {
        // `DoOnDestroy` takes both handlers off again by the same `this`, so a handler added here
        // needs its removal there.
        recv_battle_room_leave_notify += Weak(this, &BattleLiveResultScene::OnRecvBattleRoomLeaveNotify);
        recv_stamp_notify += Weak(this, &BattleLiveResultScene::OnRecvStampNotify);
    }

    void DoLoadContent(Action<> onCompleted) override {
        m_myInfoUI->SetParent(m_myInfoParent, false);
        m_rivalInfoUI->SetParent(m_rivalInfoParent, false);
        // Read, not taken: the data stay in the door until the scene is gone.
        const optional<BattleLiveResultSceneData>& data = BattleLiveResultDoor::door.Pending();
        m_data = data ? *data : DummyData();
        // The door's data may come without the player's own record. It has to be filled in before
        // the host test and the panels read it.
        if (!m_data.m_myUserData) m_data.m_myUserData = BattleUserData::CreateMyData();
        // Without data from the door the two dummy ids are compared instead. Both are 0 by
        // default, so the player then counts as the host and takes the ties.
        m_isHost = (data ? m_data.m_myUserData->UserID() : m_dummyMyUserId) == m_data.m_hostUserId;
        // Decided once: the voice, the idol's dance, the win sound, the panels and the result
        // dialogs all follow this flag, so they cannot disagree.
        m_isWin = IsWin(m_isHost, m_data.m_myVoltageData, m_data.m_rivalVoltageData);
        const VoiceGroupType voice = GetVoiceGroupType(m_isWin, m_data.m_myVoltageData.Total());
        m_haveCostumeData = MngDeckData::CenterCardData();
        BgmTypeExt::Play(BgmType::LIVE_RESULT);
        m_unitResultUIList->Ready();

        SingleTask task;
        task.Add("CreateIdolModel", Weak(this, [this](Action<> next) {
                     CreateResultIdolModel(*m_idolModelMng, m_haveCostumeData, m_isWin, next);
                 }));
        // Started directly, the screen shows the stage table's first row.
        task.Add("CreateLiveStageModel", Weak(this, [this, isStartedAlone = !data](Action<> next) {
                     if (isStartedAlone)
                         return m_liveStageManager->Create(StageTable::First()->ModelId(), next);
                     CreateResultStageModel(*m_liveStageManager, m_data.m_stageID, next);
                 }));
        // The screen uncovers once the panels have begun.
        AddResultStageSteps(
            task,
            Weak(this, [this](Action<> next) { FrameWaitUtils::CallWaitForSeconds(m_waitDuration, next); }),
            false);
        // The order counts. The buttons are wired before `Play` shows the skip button, and the
        // panels are filled before they start to move. The fade-in comes last and carries
        // `onCompleted`.
        task.Play("BattleLiveResultScene.DoLoadContent", Weak(this, [this, voice, onCompleted] {
                      ThreeDBackgroundScene::SetEnableBloomEffect(true);
                      // The voice belongs to a character, so without a centre card none is played
                      // and the controller stays empty.
                      if (m_haveCostumeData)
                          m_voiceController =
                              VoiceGroupTypeExt::PlayAtRandom(voice, m_haveCostumeData->CharaId());
                      RegisterEvent();
                      UpdateDisp();
                      Play();
                      FadeManager::FadeIn(onCompleted);
                  }));
        // Started right after the task and not at its end, so the win sound may begin while the
        // models still load.
        if (m_isWin) m_winSeController = SeTypeExt::Play(SeType::LIVE_WIN, m_winSeVolume);
    }

    /// A result without a live, for a start by the scene's type: the scene's dummy records and ids, and an
    /// opponent without a name.
    BattleLiveResultSceneData DummyData() const {
        // A short list is filled up with zeros: {30, 20} gives vocal 30, dance 20 and style 0.
        const auto perParam = [](const List<i32>& values) {
            return PerParam<i32>{ElementAtOrDefault(values, 0), ElementAtOrDefault(values, 1),
                                 ElementAtOrDefault(values, 2)};
        };
        const auto scoreData = [&perParam](const List<i32>& values) {
            const Scores scores = perParam(values);
            return New<DummyScoreData>(scores.Vocal, scores.Dance, scores.Style);
        };
        // The members not named here keep their defaults, among them the stage id, the rival's
        // card and the result info that `OnEnd` passes on.
        return {.m_myScoreData = scoreData(m_dummyMyScoreData),
                .m_rivalScoreData = scoreData(m_dummyRivalScoreData),
                .m_myVoltageData = perParam(m_dummyMyVoltageData),
                .m_rivalVoltageData = perParam(m_dummyRivalVoltageData),
                .m_myUserData = BattleUserData::CreateMyData(),
                .m_battleUserData = New<BattleUserData>(BattleUserDataP{}),
                .m_hostUserId = m_dummyHostUserId};
    }

    void RegisterEvent() {
        // The panels' own end calls the same handler, so a skip leaves the screen as waiting
        // would.
        m_skipButtonUI->mReleased = Weak(this, &BattleLiveResultScene::OnComplete);
        // Wrapped in a lambda because `OnSendStamp` takes an optional argument, and a default
        // argument is lost through a method pointer.
        m_stampButtonUI->mReleased = Weak(this, [this] { OnSendStamp(); });
        // Leaving by hand asks first, while the timer calls `OnEnd` without a question.
        m_okButtonUI->mReleased = Weak(this, [this] {
            OpenOkCancel(DIALOG_TEXT_ID::BATTLE_LIVE_RESULT_CHECK_LEAVE,
                         Weak(this, &BattleLiveResultScene::OnEnd));
        });
    }

    void UpdateDisp() {
        UpdateUnitResultUIDisp();
        SetTimer();
        UpdatePlayerInfoUIs();
    }

    /// Each side sees the other's rates to tell its wins, and the rival's takes the host's tie the other way.
    void UpdateUnitResultUIDisp() {
        UpdateMyUnitResultUIDisp();
        UpdateRivalUnitResultUIDisp();
        // Takes both panels together, so both have to be rebuilt before this call.
        m_unitResultUIList->SetDisp(m_myPanel, m_rivalPanel);
    }
    void UpdateMyUnitResultUIDisp() {
        // The values go by position: own score, other score, own voltage, other voltage. The
        // rival's panel swaps each pair, so a change of the order has to be made in both.
        m_myPanel = {m_isHost,
                     m_data.m_myUserData->Name(),
                     m_data.m_myScoreData,
                     m_data.m_rivalScoreData,
                     m_data.m_myVoltageData,
                     m_data.m_rivalVoltageData,
                     LiveRank::S};
    }
    void UpdateRivalUnitResultUIDisp() {
        m_rivalPanel = {!m_isHost,
                        m_data.m_battleUserData->Name(),
                        m_data.m_rivalScoreData,
                        m_data.m_myScoreData,
                        m_data.m_rivalVoltageData,
                        m_data.m_myVoltageData,
                        LiveRank::S};
    }

    void SetTimer() {
        // The limit is a point in server time and not a count of frames: opened at 12:00:00 with
        // 120 seconds, it ends at 12:02:00 even if frames are slow.
        m_resultTimerUI->SetTimeLimit(MngServerInfo::Now() + TimeSpan::FromSeconds(m_timeLimit));
        // Shows the time left without waiting for the next frame. The handler is set only
        // afterwards, so this first update cannot end the scene.
        m_resultTimerUI->UpdateTime();
        m_resultTimerUI->mOnTimeUp = Weak(this, &BattleLiveResultScene::OnEnd);
    }

    void UpdatePlayerInfoUIs() {
        m_myInfoUI->SetDisp(false);
        // A rival who left before this scene subscribed brings no notify here, so the flag from
        // the door sets her icon. A later leave comes through `OnRecvBattleRoomLeaveNotify`.
        m_rivalInfoUI->SetDisp(m_data.m_isRivalLeft);
    }

    void Play() {
        // Shown before the panels start, because `OnComplete` hides it. In the other order, panels
        // that end at once would leave the button on the screen.
        m_skipButtonUI->SetActive(true);
        // Neither side's rank has its effect.
        m_unitResultUIList->Play(m_isWin, false, false, Weak(this, &BattleLiveResultScene::OnComplete));
    }

    /// The panels jump to where they end.
    void OnComplete() {
        m_unitResultUIList->Complete();
        m_skipButtonUI->SetActive(false);
    }

    void DoUpdate() override { m_resultTimerUI->UpdateTime(); }

    void OnRecvStampNotify(const WebSocket::RecvStampNotify& push) {
        // Only the rival's stamps are played from the notify. The player's own are already shown
        // when she sends them, so a notify with her id must not play them again.
        if (push.user_id == m_data.m_battleUserData->UserID()) m_rivalInfoUI->PlayStamp(push.stamp_id);
    }

    void OnSendStamp(Action<> onCompleted = {}) {
        m_stampSelectUI->Open(Weak(this, [this, onCompleted](const Ptr<StampMst>& stamp) {
            WebSocketProtocol::SendStamp(stamp->StampId());
            // Played at once on the player's side, without waiting for the room to pass it on.
            m_myInfoUI->PlayStamp(stamp->StampId());
            if (onCompleted) onCompleted();
        }));
    }

    void OnRecvBattleRoomLeaveNotify(const WebSocket::RecvBattleRoomLeaveNotify& push) {
        // A notify with another id, the player's own included, changes nothing on the screen.
        if (push.user_id != m_data.m_battleUserData->UserID()) return;
        m_rivalInfoUI->SetActiveOfLeaveIcon(true);
        InfoBarUI::Open(SYSTEM_TEXT_ID::BATTLE_LIVE_RESULT_LEAVE_MESSAGE, m_data.m_battleUserData->Name());
    }

    /// Leaves the battle and the link, then shows what the battle earned and goes to the produce top. Each
    /// step of the link goes on when the link is lost meanwhile.
    void OnEnd() {
        // The timer may run out while the player confirms leaving, or later during the result
        // dialogs. The exchange sets the flag and returns its old value, so only the first call
        // goes on.
        if (std::exchange(m_isEnd, true)) return;
        // After a loss this controller is still the empty one it began as.
        std::exchange(m_winSeController, {}).Stop();
        // The stamp list and the leave question may be open when the time runs out, and would
        // otherwise lie over the result dialogs.
        m_stampSelectUI->CompleteClose();
        OkCancelDialogUI::Close();
        SingleTask task;
        // The exit has to be sent before the disconnect, because it travels over that link.
        task.Add("SendBattleLiveExit", [](Action<> next) { SendBattleLiveExit(next); });
        task.Add("WebSocketProtocol.Disconnect",
                 [](Action<> next) { UnlessCut([](Action<> done) { Disconnect(done); }, next); });
        // By now the link has been given up, so no room is held while the player reads the
        // dialogs. They work from the data copied at loading.
        task.Add("ResultTask", Weak(this, [this](Action<> next) {
                     m_resultTask->Play(m_isWin, m_data.m_data, m_data.m_battleUserData,
                                        m_data.m_battleCardData, next);
                 }));
        task.Add("FadeOut", [](Action<> next) { FadeManager::FadeOut(next); });
        // Done behind the closed fade, so the idol is not seen to vanish. The reference is cleared
        // in the callback, since the manager is needed until its disposal has ended.
        task.Add("IdolModelMng.Dispose", Weak(this, [this](Action<> next) {
                     m_idolModelMng->Dispose({}, Weak(this, [this, next] {
                                                 m_idolModelMng = {};
                                                 next();
                                             }));
                 }));
        task.Play("BattleLiveResultScene.OnEnd", Weak(this, [this] {
                      std::exchange(m_voiceController, {}).Stop();
                      VoicePlayer::Stop();
                      ProduceDoor::SendAndLoadWithFade(ProduceSceneState::TOP, true, false, [] {
                          ThreeDBackgroundScene::SetIdolModelVisible(true, {});
                      });
                  }));
    }

    static void SendBattleLiveExit(Action<> next) {
        // The answer serves only as the signal to go on, and its content is not read.
        UnlessCut([](Action<> done) { send_battle_live_exit([done](const auto&) { done(); }); },
                  std::move(next));
    }

    void DoOnDestroy() override {
        // These calls change the shared 3D background and not the scene's own objects, so the
        // bloom turned on after loading has to be turned off here.
        ThreeDBackgroundScene::SetEnableBloomEffect(false);
        ThreeDBackgroundScene::BreakIdolModelLoopingMotion();
        recv_battle_room_leave_notify.Remove(this);
        recv_stamp_notify.Remove(this);
        // Ends the door's hold on the data, which `DoLoadContent` left in place.
        BattleLiveResultDoor::door.Release();
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::ENGINE_ANIMATION_VSLIVERESULT);
    }

    Ref<LiveStageManager> m_liveStageManager;
    Ref<IdolModelManager> m_idolModelMng;
    Ref<UnitResultUIList> m_unitResultUIList;
    Ref<UIButtonEvent> m_stampButtonUI, m_skipButtonUI, m_okButtonUI;
    Ref<ResultTimerUI> m_resultTimerUI;
    Ref<StampSelectUI> m_stampSelectUI;
    Ref<PlayerInfoUI> m_myInfoUI, m_rivalInfoUI;
    Ref<SceneNode> m_myInfoParent, m_rivalInfoParent;
    Ref<ResultTask> m_resultTask;
    // Seconds until the result is left without the player's doing.
    double m_timeLimit = 120;
    float m_winSeVolume = 0.5f;
    float m_waitDuration = 0; ///< Seconds for the stage to settle before the screen is uncovered.
    // Only for a start without a battle: vocal, dance and style of each side, and whose side wins ties.
    List<i32> m_dummyMyScoreData{0, 0, 0}, m_dummyRivalScoreData{0, 0, 0};
    List<i32> m_dummyMyVoltageData{50, 50, 50}, m_dummyRivalVoltageData{50, 50, 50};
    u64 m_dummyMyUserId = 0, m_dummyHostUserId = 0;

    BattleLiveResultSceneData m_data;
    // The first two are settled while loading. `m_isEnd` is set by the first `OnEnd` and never
    // goes back.
    bool m_isHost = false, m_isWin = false, m_isEnd = false;
    // The player's centre card, whose idol dances and speaks. Null when the deck has none.
    Ptr<CardData> m_haveCostumeData;
    UnitResultUIData m_myPanel, m_rivalPanel;
    // Kept so that the sounds can be cut off: the win sound as leaving begins, the voice only
    // after the fade-out and the idol's disposal.
    SoundController m_winSeController, m_voiceController;
    // A new reference or setting has to be listed here too. The state made while running, from
    // `m_data` on, stays out.
    KELM_FIELDS(m_liveStageManager, m_idolModelMng, m_unitResultUIList, m_stampButtonUI, m_skipButtonUI,
                m_okButtonUI, m_resultTimerUI, m_stampSelectUI, m_myInfoUI, m_rivalInfoUI, m_myInfoParent,
                m_rivalInfoParent, m_resultTask, m_timeLimit, m_winSeVolume, m_waitDuration,
                m_dummyMyScoreData, m_dummyRivalScoreData, m_dummyMyVoltageData, m_dummyRivalVoltageData,
                m_dummyMyUserId, m_dummyHostUserId)
};
KELM_COMPONENT(BattleLiveResultScene)

} // namespace kelm::battle_live_result

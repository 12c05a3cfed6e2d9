/*
 * Shows the result of a live and decides where the player goes from there. Loading takes the
 * record from the door, fills the panels, builds the idol and the stage, then starts the show and
 * connects the buttons. The unit panels play first and the reward sequence follows; a skip or the
 * sequence's end brings both to the same final picture. OK goes through the tutorial, and
 * OkActionOf then picks the way on. The continue and win tasks get StopBgm and a way out as
 * callbacks, so the sound handles and the idol stay in the scene's hands.
 */
#include "doors/live_result_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "content/sound/bgm_player.h"
#include "content/sound/voice_player.h"
#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "core/scene/cachable_behaviour.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "doors/produce_live_scene.h"
#include "doors/produce_scene.h"
#include "live_kit/result/effect_sound.h"
#include "live_kit/result/result_stage.h"
#include "live_kit/result/unit_result_ui.h"
#include "live_kit/stage/live_stage_manager.h"
#include "master/live/stage.h"
#include "master/texts/tips.h"
#include "model3d/background/three_d_background_scene.h"
#include "model3d/idol/idol_model.h"
#include "model3d/idol/idol_model_manager.h"
#include "platform/widgets/label.h"
#include "produce/lesson/lesson_tutorial.h"
#include "produce/live_result/continue_dialogs.h"
#include "produce/live_result/ok_action.h"
#include "produce/live_result/param_info_ui.h"
#include "produce/live_result/win_task.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/effects/animation_players.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

namespace {

/// For a scene that is started on its own.
LiveResultSceneData SampleData() {
    // The last record may be blank but not null, because DoLoadContent dereferences the rewards
    // without a test.
    return {nullptr,
            {nullptr,
             false,
             New<DummyScoreData>(41000, 52000, 30000),
             New<DummyScoreData>(36000, 31000, 38000),
             DummyVoltageData(56, 78, 41),
             DummyVoltageData(44, 22, 59),
             0,
             0,
             0,
             0,
             {}},
            New<QuestLiveResultData>()};
}

} // namespace

namespace live_result {

/// A random word of advice for a player who has given up.
class AdviceDialogUI : public CachableBehaviour {
public:
    void Open(Action<> onClosed) {
        const auto advice = ElementAtRandom(AdviceTable::List());
        m_uiDialog->Open();
        m_titleLabelUI->SetText(KelmUtils::ReplaceNewLine(advice->AdviceTitle()));
        m_messageLabelUI->SetText(KelmUtils::ReplaceNewLine(advice->AdviceMessage()));
        // A word to read, not a question: the back key or a tap on the dark around it closes it.
        m_uiDialog->SetBackEvent(m_fadeUI->mReleased = m_uiDialog->Closer(std::move(onClosed)));
    }

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI;
    Ref<Label> m_titleLabelUI, m_messageLabelUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_titleLabelUI, m_messageLabelUI)
};
KELM_COMPONENT(AdviceDialogUI)

class LiveResultScene : public MenuSceneBase {
public:
    /// As a tap on OK.
    void AutoSkip() { OnReleasedOkButton(); }

    /// Refills both unit panels.
    void UpdateDisp() {
        const LiveResultData& result = m_data.m_liveResultData;
        const auto current = MngLessonData::Data()->CurrentLiveTurnData();
        const QuestLiveTurnData turn = current ? *current : QuestLiveTurnData();
        // A live that the table lacks counts as none: the table's first row rates it, as without a turn.
        Ptr<QuestLiveMst> live = QuestLiveTable::FindOrFirst(&QuestLiveMst::LiveId, turn.LiveId());
        // Reached when the lookup gives no row at all; the blank one keeps the rank lambda from
        // dereferencing null.
        if (!live) live = New<QuestLiveMst>();
        const auto rank = [&](const Ptr<ILiveScoreData>& score) { return live->GetRank(*score); };
        // The two entries mirror each other: the first value marks the player's side, and own and
        // opposing scores and voltages change places. Both ranks come from the same live row.
        m_unitResultUIList->SetDisp(
            {true, MngPlayerData::Name(), result.m_myScoreData, result.m_rivalScoreData,
             result.m_myVoltageData, result.m_rivalVoltageData, rank(result.m_myScoreData)},
            {false, turn.RivalUnitData()->RivalUnitName(), result.m_rivalScoreData, result.m_myScoreData,
             result.m_rivalVoltageData, result.m_myVoltageData, rank(result.m_rivalScoreData)});
    }

private:
    void DoLoadContent(Action<> onCompleted) override {
        // Asked before TakeOr, so that it tells whether a record was waiting when the scene
        // opened.
        m_isDirect = !LiveResultDoor::door.HasData();
        m_data = LiveResultDoor::door.TakeOr(SampleData);
        // Set aside for the continue task, which adds the next bonus after these. Without a live
        // the list stays as it is.
        if (m_data.m_liveSceneData) m_currentBuffMstList = m_data.m_liveSceneData->m_buffMstList;
        // Must be set before the steps below run: the idol model, the result's voice and the
        // give-up voice all read it without a null test.
        m_centre = MngDeckData::CenterCardData();
        BgmTypeExt::Play(BgmType::LIVE_RESULT);
        m_unitResultUIList->Ready();
        UpdateDisp();
        m_paramInfoUI->SetDisp(*m_data.m_questLiveResultData);
        const LiveResultData& result = m_data.m_liveResultData;
        const VoiceGroupType voiceGroup = GetVoiceGroupType(result.IsWin(), result.m_myVoltageData.Total());

        // The steps run in the order added: the idol, the stage, then the result stage's own steps
        // with the wait handed to them. Voice, show and buttons come after the last one, so OK is
        // not connected while the models are still being built.
        SingleTask task;
        task.Add("CreateIdolModel", Weak(this, &LiveResultScene::CreateIdolModel));
        task.Add("CreateLiveStageModel", Weak(this, &LiveResultScene::CreateLiveStageModel));
        AddResultStageSteps(task,
                            Weak(this, [this](Action<> next) { CallWaitForSeconds(m_waitDuration, next); }));
        task.Play("LiveResultScene.DoLoadContent", Weak(this, [this, voiceGroup, onCompleted] {
                      m_voiceController = VoiceGroupTypeExt::PlayAtRandom(voiceGroup, m_centre->CharaId());
                      ThreeDBackgroundScene::SetEnableBloomEffect(true);
                      Play();
                      ConnectButtons();
                      onCompleted();
                  }));
        // Started outside the task, so the win sound does not wait for the models as the voice
        // does.
        if (m_data.m_liveResultData.IsWin())
            m_winSeController = SeTypeExt::Play(SeType::LIVE_WIN, m_winSeVolume);
    }

    // Bloom and the idol's looping motion belong to the background, which is reached through
    // static calls, so they are undone by hand. After that the end callback, the tween and the
    // bonus list are let go.
    void DoOnDestroy() override {
        ThreeDBackgroundScene::SetEnableBloomEffect(false);
        ThreeDBackgroundScene::BreakIdolModelLoopingMotion();
        m_data.m_onEnd = {};
        m_centre = nullptr;
        m_sequence.Kill();
        m_currentBuffMstList.clear();
    }

    void CreateIdolModel(Action<> next) {
        CreateResultIdolModel(*m_idolModelMng, *m_centre, m_data.m_liveResultData.IsWin(), next);
    }

    void CreateLiveStageModel(Action<> next) {
        const auto& live = m_data.m_liveSceneData;
        // A scene without a live stands on the table's first stage.
        const u32 stageId = live ? live->m_stageId : StageTable::First()->StageId();
        m_liveStageManager->Create(StageTable::FindAtStageId(stageId)->ModelId(), next);
    }

    void Play() {
        const LiveResultData& result = m_data.m_liveResultData;
        m_skipButtonUI->SetActive(true);
        // Only the player's rank has its effect.
        m_unitResultUIList->Play(result.IsWin(), true, false, Weak(this, [this] {
                                     m_sequence.Kill();
                                     // Starts when the unit panels report their end. With the
                                     // values set in code, the slide begins 0.3 seconds later and
                                     // the last reward line is in at about 1.45 seconds. The
                                     // sequence ignores the time scale except in an automatic run.
                                     m_sequence = Tweens::Sequence()
                                                      .AppendInterval(m_paramDelay)
                                                      .Append(m_paramInfoUI->GetSequence())
                                                      .SetUnscaled(!KelmTester::IsProduce())
                                                      .OnComplete(Weak(this, &LiveResultScene::OnComplete));
                                     m_windowAnimSound.Play();
                                 }));
    }

    void ConnectButtons() {
        m_skipButtonUI->mReleased = Weak(this, &LiveResultScene::OnComplete);
        // OK does not wait for the show: it may end it.
        m_okButtonUI->mReleased = Weak(this, &LiveResultScene::OnReleasedOkButton);
    }

    void OnReleasedOkButton() {
        lesson::LessonTutorial::PlayLiveResult(Weak(this, &LiveResultScene::OnReleasedOkButtonUI));
    }

    /// The end of the show, or a skip: both displays jump to their final picture.
    void OnComplete() {
        // Killed first, or a running tween could move the panel away from the final picture set
        // below.
        m_sequence.Kill();
        m_unitResultUIList->Complete();
        m_paramInfoUI->Complete();
        m_skipButtonUI->SetActive(false);
        // An automatic run goes on without a tap, and past the tutorial, since this is the inner
        // handler.
        if (KelmTester::IsProduce()) OnReleasedOkButtonUI();
    }

    void OnReleasedOkButtonUI() {
        const auto& live = m_data.m_liveSceneData;
        const Ptr<QuestMst> quest = MngLessonData::Data()->QuestMst();
        // A lost live without m_onEnd gives CONTINUE if the quest allows it and GIVE_UP if not; in
        // an automatic run the same loss gives WIN, or DIRECT without a record. The quest may be
        // null, so it is tested before it is asked.
        const OkAction action = OkActionOf({.hasOnEnd = bool(m_data.m_onEnd),
                                            .isLose = m_data.m_liveResultData.IsLose(),
                                            .isProduceTest = KelmTester::IsProduce(),
                                            .hasQuest = bool(quest),
                                            .canLiveContinue = quest && quest->CanLiveContinue(),
                                            .isDirect = m_isDirect});
        // The caller's end takes over at once: no sound stop, fade or idol disposal happens here
        // first.
        if (action == OkAction::END) return m_data.m_onEnd();
        SetActiveIfNotNull(m_screenTouchUI, false);
        switch (action) {
        case OkAction::CONTINUE:
            // No onCompleted is passed, as OnRetire drops the continuation it is given; a refusal
            // therefore ends in GiveUp.
            return m_continueTask.Play(m_rootUI, live, QuestIdOfResult(), m_currentBuffMstList,
                                       Weak(this, &LiveResultScene::StopBgm),
                                       Weak(this, &LiveResultScene::OnRetire));
        case OkAction::GIVE_UP: return GiveUp();
        case OkAction::DIRECT: return LeaveToProduceTop();
        case OkAction::WIN:
            return m_winTask.Play(m_rootUI, MngLessonData::Data()->QuestData(),
                                  Weak(this, &LiveResultScene::StopBgm), Weak(this, &LiveResultScene::OnEnd));
        case OkAction::END: break;
        }
    }

    u32 QuestIdOfResult() const {
        return m_data.m_questLiveResultData ? m_data.m_questLiveResultData->QuestId() : 0;
    }

    /// The continuation is not needed: the give-up leaves the scene.
    void OnRetire(const Action<>&) { GiveUp(); }

    void GiveUp() {
        // Each stage waits for the one before: the failure is reported, the advice is read and
        // closed, then the sounds stop, the give-up voice starts and the screen fades. The voice
        // comes after StopBgm so that it does not overlap the result's voice.
        MngLessonData::SendQuestResultFailure(Weak(this, [this] {
            m_adviceDialogUI->Open(Weak(this, [this] {
                StopBgm();
                VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::LESSON_GIVEUP, m_centre->CharaId());
                FadeManager::FadeOut(Weak(this, [this] { OnEnd([] { ProduceDoor::door.Load({}); }); }));
            }));
        }));
    }

    void LeaveToProduceTop() {
        Leave([] { ProduceDoor::door.Load({}); });
    }

    // Can be called repeatedly: exchange leaves empty controllers behind, so a later call does not
    // stop the same voice or win sound again.
    void StopBgm() {
        BgmPlayer::Stop();
        std::exchange(m_voiceController, {}).Stop();
        std::exchange(m_winSeController, {}).Stop();
    }

    void Leave(Action<> next) {
        StopBgm();
        // The screen is dark before OnEnd removes the idol, so her disappearance is not seen.
        FadeManager::FadeOut(Weak(this, [this, next] { OnEnd(next); }));
    }

    /// Lets go of the screen's idol and shows the background's own again.
    void OnEnd(Action<> next) {
        m_idolModelMng->Dispose({}, [next] { ThreeDBackgroundScene::SetIdolModelVisible(true, next); });
    }

    Ref<SceneObject> m_rootUI;
    Ref<LiveStageManager> m_liveStageManager;
    Ref<IdolModelManager> m_idolModelMng;
    Ref<UnitResultUIList> m_unitResultUIList;
    Ref<ParamInfoUI> m_paramInfoUI;
    Ref<UIButtonEvent> m_skipButtonUI, m_okButtonUI;
    /// What takes taps on the whole screen, which the first OK puts away.
    OptionalRef<SceneObject> m_screenTouchUI;
    Ref<AdviceDialogUI> m_adviceDialogUI;
    ContinueTask m_continueTask;
    /// The continue bonuses that the live had.
    List<Ptr<QuestContinueBuffMst>> m_currentBuffMstList;
    float m_waitDuration = 0; ///< Seconds for the stage to settle before the screen is uncovered.
    // Seconds from the end of the unit panels' show to the start of the reward panel's slide.
    float m_paramDelay = 0.3f;
    float m_winSeVolume = 0.5f;
    /// The reward panel's cue, from the moment its sequence starts.
    EffectSeController m_windowAnimSound;
    /// Placed for the layout's own use: the scene drives neither.
    OptionalRef<AnimeEventHandler> m_screenWinAnim, m_screenLoseAnim;
    /// Nothing here fills it.
    OptionalRef<DebugPanelUI> m_debugPanelUI;

    LiveResultSceneData m_data;
    /// Started without a record: it shows a sample, and leads to the produce top.
    bool m_isDirect = false;
    /// Her manager has built her, and she stands below it.
    Ptr<CardData> m_centre;
    WinTask m_winTask;
    // Handles to the result's voice and the win sound, kept so that StopBgm can stop just these.
    // The win sound's stays empty after a loss.
    SoundController m_voiceController, m_winSeController;
    Tween m_sequence;
    KELM_FIELDS(m_rootUI, m_liveStageManager, m_idolModelMng, m_unitResultUIList, m_paramInfoUI,
                m_skipButtonUI, m_okButtonUI, m_screenTouchUI, m_adviceDialogUI, m_continueTask,
                m_screenWinAnim, m_screenLoseAnim, m_waitDuration, m_paramDelay, m_winSeVolume,
                m_windowAnimSound, m_debugPanelUI)
};
KELM_COMPONENT(LiveResultScene)

} // namespace live_result
} // namespace kelm

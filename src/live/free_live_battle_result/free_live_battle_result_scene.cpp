/*
 * Shows the result of a free battle and leads on to the set-up. DoLoadContent takes the data from
 * the door, fills both panels, and loads the idol and the stage in a task; only when that is done
 * do the voice, the panel show and the buttons start. The show ends by itself or by the skip
 * button, both through OnComplete, and OK hands over to EndTask, which calls back into StopBgm.
 * The result in m_data and the centre card in m_haveCostumeData are shared by these steps and have
 * to be set before the task plays.
 */
#include "doors/free_live_battle_result_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "content/sound/bgm_player.h"
#include "content/sound/se_player.h"
#include "content/sound/voice_player.h"
#include "core/task.h"
#include "live/free_live_battle_result/end_task.h"
#include "live_kit/result/result_stage.h"
#include "live_kit/result/unit_result_ui.h"
#include "live_kit/stage/live_stage_manager.h"
#include "model3d/background/three_d_background_scene.h"
#include "model3d/idol/idol_model_manager.h"
#include "ui/buttons/button_event.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/social/free_live_battle_data.h"

namespace kelm::free_live_battle_result {

/// Both units' panels over the battle's stage, with the player's centre idol dancing her win or her loss.
class FreeLiveBattleResultScene : public MenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        // Started without data, the scene gets a default result and a new, blank user, so
        // m_userData is not null for EndTask later on.
        m_data = FreeLiveBattleResultDoor::door.TakeOr(
            [] { return FreeLiveBattleResultSceneData{.m_userData = New<FreeLiveBattleUserData>()}; });
        // Read from the current deck rather than from the result; it decides both the idol on the
        // stage and whose voice is heard.
        m_haveCostumeData = MngDeckData::CenterCardData();
        BgmTypeExt::Play(BgmType::LIVE_RESULT);
        m_unitResultUIList->Ready();
        UpdateDisp();

        // The idol and the stage are queued before the shared result steps, which also receive the
        // wait of m_waitDuration.
        SingleTask task;
        task.Add("idol", Weak(this, &FreeLiveBattleResultScene::CreateIdolModel));
        task.Add("stage", Weak(this, &FreeLiveBattleResultScene::CreateLiveStageModel));
        AddResultStageSteps(task,
                            Weak(this, [this](Action<> next) { CallWaitForSeconds(m_waitDuration, next); }));
        task.Play("FreeLiveBattleResultScene.DoLoadContent", Weak(this, [this, onCompleted] {
                      const FreeLiveBattleResultData& result = m_data.m_liveResultData;
                      // Without a centre card no voice plays, and m_voiceController stays empty.
                      if (m_haveCostumeData)
                          m_voiceController = VoiceGroupTypeExt::PlayAtRandom(
                              GetVoiceGroupType(result.m_isWin, result.m_myVoltageData.Total()),
                              m_haveCostumeData->CharaId());
                      ThreeDBackgroundScene::SetEnableBloomEffect(true);
                      Play();
                      // The buttons are wired only here, so a press during loading can't start the
                      // end chain or complete the panels.
                      RegisterEvent();
                      onCompleted();
                  }));
        // Stands outside the completion callback above, so it doesn't wait for loading steps that
        // finish later. On a loss m_winSeController stays empty.
        if (m_data.m_liveResultData.m_isWin)
            m_winSeController = SeTypeExt::Play(SeType::LIVE_WIN, m_winSeVolume);
    }

    void DoOnDestroy() override {
        // Takes back the bloom that was switched on at the end of loading, since the background
        // scene is reached through static calls and not owned here.
        ThreeDBackgroundScene::SetEnableBloomEffect(false);
        ThreeDBackgroundScene::BreakIdolModelLoopingMotion();
        FreeLiveBattleResultDoor::door.Release();
    }

    void CreateIdolModel(Action<> next) {
        CreateResultIdolModel(*m_idolModelMng, m_haveCostumeData, m_data.m_liveResultData.m_isWin, next);
    }

    void CreateLiveStageModel(Action<> next) {
        CreateResultStageModel(*m_liveStageManager, m_data.m_stageId, next);
    }

    /// Both panels again: each side sees the other's rates to tell its wins.
    void UpdateDisp() {
        // Both panels are made anew before SetDisp, which takes them as a pair.
        UpdateMyUnitResultUIDisp();
        UpdateRivalUnitResultUIDisp();
        m_unitResultUIList->SetDisp(m_myPanel, m_rivalPanel);
    }
    /// The player is the host of a free battle: her ties count as won.
    void UpdateMyUnitResultUIDisp() {
        const FreeLiveBattleResultData& result = m_data.m_liveResultData;
        // Own values come before the other side's, and the rival's panel has them the other way
        // round. With scores of 300 and 200, this panel gets 300 then 200, and the rival's gets
        // 200 then 300.
        m_myPanel = {true,
                     MngPlayerData::Name(),
                     result.m_myScoreData,
                     result.m_rivalScoreData,
                     result.m_myVoltageData,
                     result.m_rivalVoltageData,
                     LiveRank::E};
    }
    void UpdateRivalUnitResultUIDisp() {
        const FreeLiveBattleResultData& result = m_data.m_liveResultData;
        // Without a user the name is left blank instead of being read through a null pointer.
        m_rivalPanel = {false,
                        m_data.m_userData ? m_data.m_userData->UserSummaryData()->Name() : "",
                        result.m_rivalScoreData,
                        result.m_myScoreData,
                        result.m_rivalVoltageData,
                        result.m_myVoltageData,
                        LiveRank::E};
    }

    void Play() {
        // The button is shown only while the show runs; OnComplete hides it again.
        m_skipButtonUI->SetActive(true);
        // Neither side's rank has its effect.
        m_unitResultUIList->Play(m_data.m_liveResultData.m_isWin, false, false,
                                 Weak(this, &FreeLiveBattleResultScene::OnComplete));
    }

    /// The end of the show, or a skip: the panels jump to their final picture.
    void OnComplete() {
        // Also reached after a full show, so Complete must be harmless on panels that have already
        // finished.
        m_unitResultUIList->Complete();
        m_skipButtonUI->SetActive(false);
    }

    void RegisterEvent() {
        m_skipButtonUI->mReleased = Weak(this, &FreeLiveBattleResultScene::OnComplete);
        m_okButtonUI->mReleased = Weak(this, &FreeLiveBattleResultScene::OnReleasedOkButtonUI);
    }

    /// What OK does, for an automatic run.
    void AutoSkip() { OnReleasedOkButtonUI(); }

    void OnReleasedOkButtonUI() {
        // Only one end chain may reach the set-up.
        m_okButtonUI->mReleased = nullptr;
        // Goes off together with the OK handler, before the first dialog of the end chain can
        // open.
        m_screenTouchUI->SetActive(false);
        // StopBgm is handed over rather than called here, because EndTask runs it only after the
        // fade-out.
        m_endTask->Play(m_data.m_userData, m_data.m_beforeFriendPoint, m_data.m_addFriendPoint,
                        Weak(this, &FreeLiveBattleResultScene::StopBgm));
    }

    void StopBgm() {
        BgmPlayer::Stop();
        // The exchange leaves an empty controller behind, so the field no longer refers to a sound
        // that has been stopped.
        std::exchange(m_voiceController, {}).Stop();
        std::exchange(m_winSeController, {}).Stop();
    }

    /// Lets the idols go, then shows the background's idol again.
    void OnEnd(Action<> onCompleted) {
        // The background's idol is made visible from the dispose callback, so that it appears only
        // after this scene's idols are gone.
        m_idolModelMng->Dispose(
            {}, [onCompleted] { ThreeDBackgroundScene::SetIdolModelVisible(true, onCompleted); });
    }

    Ref<LiveStageManager> m_liveStageManager;
    Ref<IdolModelManager> m_idolModelMng;
    Ref<UnitResultUIList> m_unitResultUIList;
    Ref<UIButtonEvent> m_skipButtonUI, m_okButtonUI;
    Ref<SceneObject> m_screenTouchUI;
    Ref<EndTask> m_endTask;
    float m_waitDuration = 0; ///< Seconds for the stage to settle before the screen is uncovered.
    float m_winSeVolume = 0.5f;

    // Taken from the door in DoLoadContent and then read by the panels, the stage, the show and
    // the end chain.
    FreeLiveBattleResultSceneData m_data;
    // Null if the deck has no centre card.
    Ptr<CardData> m_haveCostumeData;
    UnitResultUIData m_myPanel, m_rivalPanel;
    // Kept so that StopBgm can end the voice and the win sound when the scene is left.
    SoundController m_voiceController, m_winSeController;
    KELM_FIELDS(m_liveStageManager, m_idolModelMng, m_unitResultUIList, m_skipButtonUI, m_okButtonUI,
                m_screenTouchUI, m_endTask, m_waitDuration, m_winSeVolume)
};
KELM_COMPONENT(FreeLiveBattleResultScene)

} // namespace kelm::free_live_battle_result

/*
 * Plays a live on the 3D stage and then the credits, all driven from one clock. DoLoadContent
 * prepares the data, waits for the stage and starts the opening and the live; from the opening on,
 * DoUpdate adds up m_elapsedTime and moves m_state forward as the table's times come. The quit
 * dialog, reached by the button, an application pause or a screenshot, holds the live and can end
 * the scene early. The natural end and the dialog both go through EndScene, which hands control
 * back through m_onBack. DoOnDestroy clears the shared managers that the scene filled.
 */
#include "doors/ending_scene.h"

#include "app/errors/local_error_dialog_scene.h"
#include "app/fade_anim_behaviour.h"
#include "app/fade_manager.h"
#include "app/scene_loader.h"
#include "app/services/device_helpers.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/sound/sound_setting.h"
#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "core/task.h"
#include "doors/produce_scene.h"
#include "doors/scene_door.h"
#include "live_kit/song/call_info_manager.h"
#include "live_kit/stage/appluse_manager.h"
#include "live_kit/stage/live_three_d_scene.h"
#include "live_rules/live_clock.h"
#include "master/story/ending.h"
#include "platform/scene/time.h"
#include "story/ending/credit_manager.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/effects/tap_effect.h"
#include "ui/loading/loading_dialog.h"
#include "userdata/cards/card_data.h"

namespace kelm {
namespace {

// Main cards of the live, added to m_threeDSceneData in this order; the player's own cards are not
// consulted.
constexpr u32 CARD_IDS[] = {999999991, 999999992, 999999993, 999999994, 999999995};

} // namespace

namespace ending {

/// Runs by the times of the ending table's first row, which count from the opening of the live.
class EndingScene : public SceneBase {
    // The order matters: StartCredit compares with `>=`, so a state placed after LiveFadeout
    // counts as too late for a skip.
    enum class State { Initialize, Opening, Live, LiveFadeout, Credit, End };

public:
    /// Skips to the credits: the clock jumps to the live's fade-out, which takes `SKIP_FADE_SECONDS`, and the
    /// credits come at their own time. Nothing once the fade-out has begun.
    void StartCredit() {
        if (m_state >= State::LiveFadeout) return;
        // Setting the clock keeps the gap between fade-out and credits. With a fade-out at 200 and
        // credits at 205, a skip at 50 moves the clock to 200, the cover is done at 201 and
        // DoUpdate starts the credits at 205.
        m_elapsedTime = m_mst->LiveFadeoutStartTime();
        FadeOutToCredit(SKIP_FADE_SECONDS);
        m_state = State::LiveFadeout;
    }

    /// Stops the live, fades out and goes back, once; a later call only calls `onEnded`.
    void EndScene(Action<> onEnded = {}) {
        // OnReceived also sets End, so after an error the chain below does not start.
        if (m_state == State::End) return onEnded();
        m_state = State::End;
        EndingDoor::isDuringCleanup = true;
        // Emptied so that a pause or a screenshot during the fade cannot open the quit dialog over
        // the end chain.
        m_onApplicationPause = {};

        SingleTaskWithLog task;
        task.Add("EndLive", Weak(m_threeDScene, &LiveThreeDScene::EndLive));
        // Quitting from the dialog leaves the live paused, so this fade is one that does not
        // depend on the time scale. The bundles are unloaded after it, when the stage is out of
        // sight.
        task.Add("FadeOut", [](Action<> next) { FadeManager::FadeOutIgnoreTimeScale(next); });
        task.Add("UnloadAssetBundle", Weak(m_threeDScene, &LiveThreeDScene::UnloadAssetBundle));
        task.Add("CommonTapEffect.Active", [](Action<> next) {
            CommonTapEffect::Active();
            next();
        });
        // The closure holds its own copy of m_onBack and no pointer to the scene, since going back
        // may unload the scene. The flag is lowered last, after control has been handed back.
        task.Play("EndingScene.endTask", [onBack = m_onBack, onEnded] {
            onEnded();
            KelmUtils::FpsToMenu();
            KelmUtils::SleepTimeoutToDefault();
            onBack();
            EndingDoor::isDuringCleanup = false;
        });
    }

private:
    static constexpr float SKIP_FADE_SECONDS = 1;

    void DoAwake() override {
        LocalErrorDialogScene::mError += Weak(this, &EndingScene::OnReceived);
        ScreenshotDetector::Validate();
        ScreenshotDetector::SetOnTook(Weak(this, &EndingScene::OnTookScreenshot));
        KelmUtils::SleepTimeoutToLive();
    }

    // Builds three chains: loadTask brings in the stage, startTask runs the show, and initTask
    // plays them in turn. onCompleted is called between the two, so the credit resources are still
    // to come at that point; the loading dialog stays up until StartOpning.
    void DoLoadContent(Action<> onCompleted) override {
        // Comes first because the steps below read m_mst and m_threeDSceneData, and the music id
        // is taken while the chain is still being built.
        CreateSceneData();

        // Shared, because initTask's steps may run after this function has returned and its locals
        // are gone.
        const auto loadTask = std::make_shared<SingleTaskWithLog>();
        loadTask->Add("LoadingDialogUI.Play", [](Action<> next) { LoadingDialogUI::Play(next); });
        // The ending goes on without its calls when they cannot be had.
        loadTask->Add("CallInfoManager.Load", [musicId = m_mst->MusicId()](Action<> next) {
            CallInfoManager::Load(musicId, next, next);
        });
        loadTask->Add("LiveThreeDScene.LoadAdditive", Weak(this, [this](Action<> next) {
                          LiveThreeDDoor::LoadAdditive(m_threeDSceneData);
                          next();
                      }));
        loadTask->Add("LiveThreeDScene.IsValid", Weak(this, [this](Action<> next) {
                          CallWaitForCondition(LiveThreeDScene::IsValid, next);
                      }));

        const auto startTask = std::make_shared<SingleTaskWithLog>();
        startTask->Add("EndingScene.LoadResouces", Weak(this, [this](Action<> next) {
                           m_creditManager->SetMst(m_mst);
                           m_creditManager->LoadResources(next);
                       }));
        startTask->Add("CreditManager.Init", Weak(this, [this](Action<> next) {
                           // The credits get the time left in the scene: with credits at 205 and a
                           // scene time of 265, Init receives 60.
                           m_creditManager->Init(m_mst->SceneTime() - m_mst->CreditStartTime());
                           next();
                       }));
        startTask->Add("CommonTapEffect.Deactive", [](Action<> next) { CommonTapEffect::Deactive(next); });
        startTask->Add("FpsToLive", [](Action<> next) {
            KelmUtils::FpsToLive();
            next();
        });
        startTask->Add("StartOpning", Weak(this, &EndingScene::StartOpning));
        startTask->Add("StartLive", Weak(this, &EndingScene::StartLive));

        SingleTaskWithLog initTask;
        initTask.Add("EndingScene.loadTask",
                     [loadTask](Action<> next) { loadTask->Play("EndingScene.loadTask", next); });
        initTask.Add("EndingScene.Setup", Weak(this, [this](Action<> next) {
                         m_threeDScene = LiveThreeDScene::Instance();
                         m_threeDScene->AddOrCall(next);
                     }));
        initTask.Add("onCompleted", [onCompleted](Action<> next) {
            onCompleted();
            next();
        });
        initTask.Add("EndingScene.startTask",
                     [startTask](Action<> next) { startTask->Play("EndingScene.startTask", next); });
        initTask.Play("EndingScene.initTask", {});
    }

    void CreateSceneData() {
        const optional<EndingSceneData>& data = EndingDoor::door.Pending();
        m_onBack = data ? data->m_onBack : [] { ProduceDoor::door.Load({}); };
        m_mst = EndingStgTable::First();
        LiveTimeManager::SetInstance(New<LiveTimeData>(MusicTable::FindAtMusicId(m_mst->MusicId())));
        SoundSetting::ApplayLiveSoundSetting(MngLiveSettingData::DataOrDefault());
        m_threeDSceneData = LiveThreeDSceneData(
            POSITION_TYPE::CENTER, {}, {}, m_mst->MusicId(), m_mst->StageId(),
            MngLiveSettingData::DataOrDefault().IsSoundEffect(), false,
            LiveThreeDSceneUtils::CreateIdolModelParam, LiveThreeDSceneUtils::ConvertIdolModelParam);
        for (const u32 cardId : CARD_IDS) m_threeDSceneData.m_mainCardList.push_back(New<CardData>(cardId));
    }

    void StartOpning(Action<> next) {
        LoadingDialogUI::Stop();
        // The opening and the fade-in each call this, and `next` runs on the second call, so the
        // live waits for the longer of the two.
        const Action<> oneOfTwo = MultiTask::CallOfCountsFromDelegate(2, next);
        m_threeDScene->StartOpning(oneOfTwo);
        FadeManager::FadeIn(m_openingFadeInDuration, oneOfTwo);
        // Leaving Initialize starts the clock, as DoUpdate returns early until then. The opening
        // therefore counts: if it takes 10 seconds and the fade-out is at 200, about 190 seconds
        // of the live pass before the cover starts.
        m_state = State::Opening;
    }

    /// Ends when the live's main camera animation ends.
    void StartLive(Action<> next) {
        m_threeDScene->StartLive({}, std::move(next));
        // The layout keeps the button out of sight until it does something.
        m_endButton->SetActive(true);
        m_endButton->mReleased = Weak(this, &EndingScene::OpenQuitDialog);
        m_state = State::Live;
        m_onApplicationPause = Weak(this, [this](bool) { OpenQuitDialog(); });
    }

    void DoUpdate() override {
        if (m_state == State::Initialize) return;
        LiveTimeManager::AdvanceTheMusicTime();
        m_elapsedTime += Time::DeltaTime();

        // One branch at most runs per frame, so even after a long frame the states follow in
        // order, one frame each.
        if (m_state == State::Live && m_elapsedTime >= m_mst->LiveFadeoutStartTime()) {
            FadeOutToCredit(m_mst->LiveFadeoutDuration());
            m_state = State::LiveFadeout;
        } else if (m_state == State::LiveFadeout && m_elapsedTime >= m_mst->CreditStartTime()) {
            m_creditManager->StartCredit();
            m_state = State::Credit;
        } else if (m_state == State::Credit && m_elapsedTime >= m_mst->SceneTime()) {
            EndScene();
        }
    }

    /// The song plays on under the cover.
    void FadeOutToCredit(float seconds, Action<> onCompleted = {}) {
        m_creditFade->FadeOut(seconds, std::move(onCompleted));
        m_threeDScene->AppluseManager()->ChangeVolume(0, AppluseVolumeCategoryType::LIVE_STATE, seconds, {});
    }

    void OnApplicationPause(bool pause) override {
        // The handler is empty until StartLive and again from EndScene on, so a pause while
        // loading opens nothing.
        if (!KelmTester::IsFreeLive() && m_onApplicationPause) m_onApplicationPause(pause);
    }

    void OnTookScreenshot() {
        if (m_onApplicationPause) m_onApplicationPause(true);
    }

    void OpenQuitDialog() {
        Pause(true);
        OpenOkCancel(DIALOG_TEXT_ID::ENDING_EXIT_CHECK, Weak(this, [this] { EndScene(); }),
                     Weak(this, [this] { Pause(false); }));
    }

    /// Before the stage is taken up there is no live to pause: an error while it loads still reaches its
    /// dialog.
    void Pause(bool pause) {
        if (m_threeDScene) m_threeDScene->PauseLive(pause);
    }

    /// The error dialog takes over: the live stands still, and the timeline with it.
    void OnReceived() {
        Pause(true);
        // End matches no branch of DoUpdate, so no fade, credits or ending can start behind the
        // error dialog.
        m_state = State::End;
    }

    void DoOnDestroy() override {
        LocalErrorDialogScene::mError.Remove(this);
        ScreenshotDetector::SetOnTook({});
        ScreenshotDetector::Invalidate(true);
        CallInfoManager::Clear();
        LiveTimeManager::Pause(false);
        LiveTimeManager::SetInstance(nullptr);
        EndingDoor::door.Release();
        // Covers a scene destroyed before the end chain has lowered the flag.
        EndingDoor::isDuringCleanup = false;
        if (m_endButton) m_endButton->mReleased = {};
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::ENDING_TEXTURE);
    }

    Ref<CreditManager> m_creditManager;
    float m_openingFadeInDuration = 0.75f;
    /// Covers the live before the credits.
    Ref<FadeAnimBehaviour> m_creditFade;
    Ref<UIButtonEvent> m_endButton;

    Ref<LiveThreeDScene> m_threeDScene;
    LiveThreeDSceneData m_threeDSceneData;
    Action<> m_onBack;
    float m_elapsedTime = 0;
    Ptr<EndingStgMst> m_mst;
    State m_state = State::Initialize;
    /// Opens the quit dialog, from the start of the live until the end chain starts.
    Action<bool> m_onApplicationPause;

public:
    KELM_FIELDS(m_creditManager, m_openingFadeInDuration, m_creditFade, m_endButton)
};

KELM_COMPONENT(EndingScene)

} // namespace ending

} // namespace kelm

#include "doors/ending_scene.h"

#include "app/errors/local_error_dialog_scene.h"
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
#include "platform/tween/tween.h"
#include "story/ending/credit_manager.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/effects/tap_effect.h"
#include "ui/loading/loading_dialog.h"
#include "userdata/cards/card_data.h"

namespace kelm {
namespace {

constexpr u32 CARD_IDS[] = {999999991, 999999992, 999999993, 999999994, 999999995};

} // namespace

namespace ending {

/// Runs by the times of the ending table's first row, which count from the opening of the live.
class EndingScene : public SceneBase {
    enum class State { Initialize, Opening, Live, LiveFadeout, Credit, End };

public:
    /// Skips to the credits: the clock jumps to the live's fade-out, which takes `SKIP_FADE_SECONDS`, and the
    /// credits come at their own time. Nothing once the fade-out has begun.
    void StartCredit() {
        if (m_state >= State::LiveFadeout || !m_mst) return;
        m_elapsedTime = m_mst->LiveFadeoutStartTime;
        FadeOutToCredit(SKIP_FADE_SECONDS);
        m_state = State::LiveFadeout;
    }

    /// Stops the live, fades out and goes back, once; a later call only calls `onEnded`.
    void EndScene(Action<> onEnded = {}) {
        if (m_state == State::End) return onEnded();
        m_state = State::End;
        EndingDoor::isDuringCleanup = true;

        SingleTask task;
        task.Add(Weak(m_threeDScene, &LiveThreeDScene::EndLive));
        task.Add([](Action<> next) { FadeManager::FadeOutIgnoreTimeScale(next); });
        task.Add(Weak(m_threeDScene, &LiveThreeDScene::UnloadAssetBundle));
        task.Play("EndingScene.endTask", [onBack = m_onBack, onEnded] {
            CommonTapEffect::Active();
            onEnded();
            KelmUtils::FpsToMenu();
            KelmUtils::SleepTimeoutToDefault();
            // The ending plays at the live's volumes; the menus go back to the game's own.
            SoundSetting::ApplayGameSoundData();
            onBack();
            EndingDoor::isDuringCleanup = false;
        });
    }

private:
    static constexpr float SKIP_FADE_SECONDS = 1;

    void DoAwake() override {
        LocalErrorDialogScene::mError += Weak(this, [this] {
            Pause(true);
            m_state = State::End;
        });
        ScreenshotDetector::OnTook += Weak(this, &EndingScene::OpenQuitDialog);
        KelmUtils::SleepTimeoutToLive();
    }

    void DoLoadContent(Action<> onCompleted) override {
        const optional<EndingSceneData>& data = EndingDoor::door.Pending();
        m_onBack = data ? data->m_onBack : [] { ProduceDoor::door.Load({}); };
        m_mst = EndingStgTable::First();
        LiveTimeManager::SetInstance(New<LiveTimeData>(MusicTable::FindAtMusicId(m_mst->MusicId)));
        SoundSetting::ApplayLiveSoundSetting(*MngLiveSettingData::Data());

        SingleTask task;
        task.Add([](Action<> next) { LoadingDialogUI::Play(next); });
        task.Add([musicId = m_mst->MusicId](Action<> next) { CallInfoManager::Load(musicId, next, next); });
        task.Add(Weak(this, &EndingScene::LoadStage));
        task.Add(Weak(this, [this, onCompleted](Action<> next) {
            onCompleted();
            m_creditManager->SetMst(m_mst);
            m_creditManager->LoadResources(next);
        }));
        task.Add(Weak(this, &EndingScene::StartOpning));
        task.Play("EndingScene.initTask", Weak(this, &EndingScene::StartLive));
    }

    void LoadStage(Action<> next) {
        LiveThreeDSceneData data{.m_musicId = m_mst->MusicId,
                                 .m_stageId = m_mst->StageId,
                                 .m_useSoundEffect = MngLiveSettingData::Data()->IsSoundEffect(),
                                 .m_convertModelParamMethod = LiveThreeDSceneUtils::ConvertIdolModelParam};
        for (const u32 cardId : CARD_IDS) data.m_mainCardList.push_back(New<CardData>(cardId));
        LiveThreeDDoor::LoadAdditive(data);
        CallWaitForCondition(LiveThreeDScene::IsValid, [this, next] {
            m_threeDScene = LiveThreeDScene::Instance();
            m_threeDScene->AddOrCall(next);
        });
    }

    void StartOpning(Action<> next) {
        if (m_state == State::End) return;
        m_creditManager->Init(m_mst->SceneTime - m_mst->CreditStartTime);
        CommonTapEffect::Deactive();
        KelmUtils::FpsToLive();
        LoadingDialogUI::Stop();
        const Action<> oneOfTwo = MultiTask::CallOfCountsFromDelegate(2, next);
        m_threeDScene->StartOpning(oneOfTwo);
        FadeManager::FadeIn(m_openingFadeInDuration, oneOfTwo);
        m_state = State::Opening;
    }

    void StartLive() {
        if (m_state == State::End) return;
        m_threeDScene->StartLive({}, {});
        m_endButton->SetActive(true);
        m_endButton->mReleased = Weak(this, &EndingScene::OpenQuitDialog);
        m_state = State::Live;
    }

    void DoUpdate() override {
        if (m_state == State::Initialize) return;
        LiveTimeManager::AdvanceTheMusicTime();
        m_elapsedTime += Time::DeltaTime();

        if (m_state == State::Live && m_elapsedTime >= m_mst->LiveFadeoutStartTime) {
            FadeOutToCredit(m_mst->LiveFadeoutDuration);
            m_state = State::LiveFadeout;
        } else if (m_state == State::LiveFadeout && m_elapsedTime >= m_mst->CreditStartTime) {
            m_creditManager->StartCredit();
            m_state = State::Credit;
        } else if (m_state == State::Credit && m_elapsedTime >= m_mst->SceneTime) {
            EndScene();
        }
    }

    /// The song plays on under the cover.
    void FadeOutToCredit(float seconds, Action<> onCompleted = {}) {
        m_creditFade->SetActive(true);
        Tweens::To(Weak(m_creditFade, &Widget::SetAlpha), 0, 1, seconds)
            .SetEase(Ease::Linear)
            .OnComplete(std::move(onCompleted));
        // A skip before the live has loaded has no applause to lower yet.
        if (m_threeDScene)
            m_threeDScene->AppluseManager()->ChangeVolume(0, AppluseVolumeCategoryType::LIVE_STATE, seconds);
    }

    void OnApplicationPause(bool) override {
        if (!KelmTester::IsFreeLive()) OpenQuitDialog();
    }

    void OpenQuitDialog() {
        if (m_state < State::Live || m_state == State::End || m_isPaused) return;
        Pause(true);
        OpenOkCancel(DIALOG_TEXT_ID::ENDING_EXIT_CHECK, Weak(this, [this] { EndScene(); }),
                     Weak(this, [this] { Pause(false); }));
    }

    void Pause(bool pause) {
        m_isPaused = pause;
        if (m_threeDScene) m_threeDScene->PauseLive(pause);
    }

    void DoOnDestroy() override {
        CallInfoManager::Clear();
        LiveTimeManager::Pause(false);
        LiveTimeManager::SetInstance(nullptr);
        CommonTapEffect::Active();
        EndingDoor::Clear();
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::ENDING_TEXTURE);
    }

    Ref<CreditManager> m_creditManager;
    float m_openingFadeInDuration = 0.75f;
    /// Covers the live before the credits.
    Ref<Widget> m_creditFade;
    Ref<UIButtonEvent> m_endButton;

    Ref<LiveThreeDScene> m_threeDScene;
    Ptr<EndingStgMst> m_mst;
    Action<> m_onBack;
    State m_state = State::Initialize;
    float m_elapsedTime = 0;
    bool m_isPaused = false;

public:
    KELM_FIELDS(m_creditManager, m_openingFadeInDuration, m_creditFade, m_endButton)
};

KELM_COMPONENT(EndingScene)

} // namespace ending

} // namespace kelm

KELM_SCENE_STATE(EndingScene, .clear = kelm::EndingDoor::Clear);

/*
 * Carries a VR scene from loading to its end. Loading prepares sound and idols, FadeIn starts the
 * clock, and DoUpdate or the exit button leads to OnEnd, which fades everything out and returns.
 * The state set along the way decides whether the exit button, a suspend or a late music start
 * still has an effect. Music runs through the SoundDelayManager, which calls back with the
 * position to play from, at the first start and again after a resume. DoOnDestroy stops the sounds
 * and resets the device settings.
 */
#include "vr/scene/vr_scene_base.h"

#include "app/fade_manager.h"
#include "app/system/local_system_scene.h"
#include "content/sound/bgm_player.h"
#include "content/sound/middleware_sound_manager.h"
#include "content/sound/sound_setting.h"
#include "core/kelm_utils.h"
#include "core/scene/frame_wait_utils.h"
#include "core/time_scale_utils.h"
#include "master/sound/sound.h"
#include "model3d/background/three_d_background_scene.h"
#include "model3d/graphics/graphics_settings.h"
#include "model3d/idol/idol_model_manager.h"
#include "platform/scene/time.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/effects/tap_effect.h"
#include "vr/rig/vr_buttons.h"
#include "vr/rig/vr_camera_manager.h"
#include "vr/scene/sound_delay_manager.h"
#include "vr/scene/vr_idol_model.h"

namespace kelm::vr {

Ptr<VrIdolModel> VrSceneBase::VrIdolModel() const {
    // Null until SetupIdolModel has run, and also when the scene has no idols.
    return m_vrIdolModels.empty() ? nullptr : m_vrIdolModels.front();
}

void VrSceneBase::DoAwake() {
    KelmUtils::FpsToVR();
    KelmUtils::SleepTimeoutToLive();
    // Landscape-left is kept; every other orientation, upright ones included, becomes
    // landscape-right.
    const bool isLeft = KelmUtils::CurrentOrientation() == KelmUtils::ScreenOrientation::LandscapeLeft;
    KelmUtils::SetOrientation(isLeft ? KelmUtils::ScreenOrientation::LandscapeLeft
                                     : KelmUtils::ScreenOrientation::LandscapeRight);
    CommonTapEffect::Deactive();
    GraphicsSettings::SetHighQuality();
    GraphicsSettings::SetDof(false);
    m_soundPlayer = AddComponent<SoundDelayManager>();
}

void VrSceneBase::DoLoadContent(Action<> onCompleted) {
    ThreeDBackgroundScene::SetRootActive(false);
    // The volumes come after the wait because they need the sound manager, and the scene's own
    // OnInit comes before the idols are created.
    SingleTask task;
    task.Add("wait for sound", Weak(this, [this](Action<> next) {
                 FrameWaitUtils::CallWaitForCondition(
                     this, [] { return MiddlewareSoundManager::Initialized(); }, next);
             }));
    task.Add("volumes", Weak(this, &VrSceneBase::SetupSound));
    task.Add("the scene's own", Weak(this, [this](Action<> next) { OnInit(next); }));
    task.Add("idols", Weak(this, [this](Action<> next) { m_idolModelMngr->CreateForLiveScene(next); }));
    // The models are wrapped before OnStart, so a scene's OnStart can already place and animate
    // them.
    task.Play("VrSceneBase.Load", Weak(this, [this, onCompleted] {
                  LocalSystemScene::SetTouchGestureActive(true);
                  LocalSystemScene::AddUICamera(m_uiCamera);
                  SetupIdolModel();
                  OnStart();
                  onCompleted();
              }));
}

void VrSceneBase::SetupIdolModel() {
    m_vrIdolModels.clear();
    const List<Ref<IdolModel>> models = m_idolModelMngr->GetIdolModels().value();
    for (const Ref<IdolModel>& model : models) m_vrIdolModels.push_back(New<kelm::vr::VrIdolModel>(model));
}

void VrSceneBase::DoUpdate() {
    if (IsRunning() && Time::Now() >= m_endingTime) OnEnd(false);
}

void VrSceneBase::FadeIn(float time, Action<> onEnded) {
    // Until now m_endingTime held a duration; here it becomes a point in time. A show of 90
    // seconds faded in at 12 ends at 102. A second call would add the clock again, so this must
    // run once per show.
    m_endingTime += static_cast<float>(Time::Now());
    m_state = State::Runnning;
    FadeManager::FadeIn(time, std::move(onEnded));
}

void VrSceneBase::OnEnd(bool forcedEnd) {
    // Set before the fade begins, so that DoUpdate does not end the show again on the next frame
    // and a further press of the exit button is ignored.
    m_state = State::End;
    StartEndTask(forcedEnd);
}

void VrSceneBase::StartEndTask(bool) {
    CreateFadeTask(0.75f).Play(Weak(this, &VrSceneBase::ReturnScene));
}

MultiTask VrSceneBase::CreateFadeTask(float fadeTime) {
    MultiTask task;
    // Drops a music start that is still waiting, so that no music begins during the fade-out.
    task.Add(Weak(this, [this](Action<> next) { m_soundPlayer->Stop(next); }));
    task.Add(Weak(this, [this, fadeTime](Action<> next) { StopBgm(fadeTime, next); }));
    task.Add(Weak(this, [this, fadeTime](Action<> next) { StopVoice(fadeTime, next); }));
    task.Add([fadeTime](Action<> next) { FadeManager::FadeOut(fadeTime, next); });
    return task;
}

void VrSceneBase::StopBgm(float fadeTime, Action<> onEnded) {
    // With no music playing the callback still has to run, or the fade task would be left waiting
    // for this step.
    if (!m_bgmHandle) return onEnded();
    // The handle is cleared as it is handed over, so the later call from DoOnDestroy does not stop
    // the same sound twice.
    MiddlewareSoundManager::StopSound(std::exchange(m_bgmHandle, nullptr), fadeTime, std::move(onEnded));
}

void VrSceneBase::StopVoice(float fadeTime, Action<> onCompleted) {
    MultiTask task;
    for (const Ptr<kelm::vr::VrIdolModel>& model : m_vrIdolModels) {
        if (!model) continue;
        task.Add([model, fadeTime](Action<> next) { model->StopVoice(fadeTime, next); });
    }
    task.Play(std::move(onCompleted));
}

void VrSceneBase::RemoveQueSheet() {
    ForEachIdolModels([](const Ptr<kelm::vr::VrIdolModel>& model) { model->RemoveQueSheet(); });
    if (MiddlewareSoundManager::IsValid() && !m_bgmCueSheetName.empty())
        MiddlewareSoundManager::RemoveCueSheet(m_bgmCueSheetName);
}

void VrSceneBase::SetupSound(Action<> onEnded) {
    SoundCategoryExt::SetCategoryVolume(SoundCategory::VR_MUSIC, m_musicVolume);
    SoundCategoryExt::SetCategoryVolume(SoundCategory::VR_VOICE, m_voiceVolume);
    onEnded();
}

void VrSceneBase::SetupButtons(VR_CONTROL_MODE ctrlMode) {
    m_buttonRoot->Setup(ctrlMode);
    m_buttonRoot->SetExitButtonEvent(Weak(this, [this] {
        if (!IsEnd()) OnEnd(true);
    }));
    m_buttonRoot->SetGyroButtonEvent(Weak(this, [this] { EnableGyroMode(); }));
    m_buttonRoot->SetSwipeButtonEvent(Weak(this, [this] { EnableSwipeMode(); }));
    if (ctrlMode == VR_CONTROL_MODE::GYRO_AND_SWIPE) {
        // Runs the gyro button's event as if it had been pressed, which sets the camera mode and
        // the switch's pictures together. The event must therefore be set above first.
        m_buttonRoot->GyroButtonEvent()();
    } else {
        EnableVrMode();
    }
}

void VrSceneBase::SetCameraPosition(const List<float>& position) {
    // Needs at least three numbers, in the order x, y, z.
    m_cameraMngr->SetPosition({position[0], position[1], position[2]});
}

void VrSceneBase::ForEachIdolModels(const Action<const Ptr<kelm::vr::VrIdolModel>&>& action) const {
    for (const Ptr<kelm::vr::VrIdolModel>& model : m_vrIdolModels) action(model);
}

void VrSceneBase::PlayBgm(const string& bgmType, float delay, Action<> onPlay, Action<> onResume) {
    const Ptr<BgmMst> row = BgmTable::FindAtBgmType(bgmType);
    // An unknown type leaves the sound player as it was, and onPlay is not called.
    if (!row) {
        Log::Warning("VrSceneBase: no BGM row of type {}", bgmType);
        return;
    }
    m_soundPlayer->Init(delay);
    // Both handlers are in place before Play, which calls this one immediately when there is
    // nothing to wait for. It runs again after a resume, so onPlay must bear being called more
    // than once.
    m_soundPlayer->m_onDelayed = Weak(this, [this, row, onPlay](int startTime) {
        if (IsEnd()) return;
        m_bgmCueSheetName = row->CueSheetName();
        m_bgmHandle = BgmPlayer::Play(row->BgmType(), false, true, startTime, 1);
        onPlay();
    });
    m_soundPlayer->m_onPause = Weak(this, [this, onResume](bool pause) {
        // A pause stops the music outright. The resume does not restart it here: the sound
        // player's next update calls m_onDelayed with a position worked out from the elapsed time.
        if (!pause) return onResume();
        if (m_bgmHandle) m_bgmHandle->Stop();
    });
    m_soundPlayer->Play();
}

void VrSceneBase::EnableVrMode() {
    m_cameraMngr->EnableVrMode();
}

void VrSceneBase::EnableGyroMode() {
    m_cameraMngr->EnableGyroMode();
}

void VrSceneBase::EnableSwipeMode() {
    m_cameraMngr->EnableSwipeMode();
}

void VrSceneBase::OnSuspend() {
    if (!IsRunning()) return;
    // A time scale of zero holds the show behind the dialog; closing it restores the scale before
    // the sound player is asked to resume.
    TimeScaleUtils::SetValue(0);
    m_soundPlayer->Pause(true);
    OkDialogFrontFadeUI::OpenWithoutTitle(SYSTEM_TEXT_ID::VR_SCENE_PAUSE_RESUME, Weak(this, [this] {
                                              TimeScaleUtils::SetValue(1);
                                              m_soundPlayer->Pause(false);
                                          }));
}

void VrSceneBase::DoOnDestroy() {
    // Music and voices are stopped before their cue sheets are removed. The calls after that reset
    // the orientation, sleep timeout, tap effect, frame rate and quality that DoAwake changed, and
    // the background root that loading hid.
    StopBgm(0, {});
    StopVoice(0, {});
    RemoveQueSheet();
    KelmUtils::SetOrientation(KelmUtils::ScreenOrientation::AutoRotation);
    KelmUtils::SleepTimeoutToDefault();
    CommonTapEffect::Active();
    KelmUtils::FpsToMenu();
    LocalSystemScene::RemoveUICamera(m_uiCamera);
    ThreeDBackgroundScene::SetRootActive(true);
    GraphicsSettings::SetMediumQuality();
}

} // namespace kelm::vr

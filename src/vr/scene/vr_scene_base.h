#pragma once

#include "app/scene_base.h"
#include "core/enums/vr_control_mode.h"
#include "core/task.h"
#include "platform/audio/sound_source.h"

namespace kelm {
class Camera;
class IdolModelManager;
} // namespace kelm

namespace kelm::vr {

class ButtonRoot;
class SoundDelayManager;
class VrCameraManager;
class VrIdolModel;

/// What every VR scene shares. While one exists the device is in VR conditions (60 frames a second, the
/// screen never dims and is held in landscape, no tap effect, high quality without depth of field, no menu
/// background). Content loads in a fixed order; then the show runs for a set time of game time, ends with a
/// fade of picture, music and voices, and goes back to whoever opened the scene. The exit button ends it
/// early, and a suspension pauses it behind a resume dialog.
class VrSceneBase : public SceneBase {
public:
    /// `Runnning` is spelled as the scenes' records have it.
    KELM_NESTED_ENUM(State, Initialize, Runnning, End);

    static constexpr float m_sceneEndInterval = 2;

    bool IsRunning() const { return m_state == State::Runnning; }
    bool IsEnd() const { return m_state == State::End; }
    bool IsLoopDebug() const { return false; }
    const List<Ptr<kelm::vr::VrIdolModel>>& VrIdolModels() const { return m_vrIdolModels; }
    Ptr<kelm::vr::VrIdolModel> VrIdolModel() const;

    /// The show starts: its end is `m_endingTime` seconds from now.
    void FadeIn(float time, Action<> onEnded = {});
    void OnEnd(bool forcedEnd);
    /// A length before `FadeIn`, the end's game time after it.
    void SetEndingTime(float time) { m_endingTime = time; }
    /// Stops the delayed sound, the music and the voices over `fadeTime`, and fades the screen out.
    MultiTask CreateFadeTask(float fadeTime);
    void StopBgm(float fadeTime, Action<> onEnded);
    void StopVoice(float fadeTime, Action<> onCompleted);
    void RemoveQueSheet();
    void SetupSound(Action<> onEnded);
    void SetupButtons(VR_CONTROL_MODE ctrlMode);
    void SetupControl(VR_CONTROL_MODE) {}
    void SetCameraPosition(const List<float>& position);
    void SetupIdolModel();
    void ForEachIdolModels(const Action<const Ptr<kelm::vr::VrIdolModel>&>& action) const;
    /// The music of a BGM row after `delay`, in step with the show; nothing without a row.
    void PlayBgm(const string& bgmType, float delay, Action<> onPlay = {}, Action<> onResume = {});

protected:
    /// `forcedEnd` when the player left by the exit button.
    virtual void StartEndTask(bool forcedEnd);

public:
    virtual void EnableVrMode();
    virtual void EnableGyroMode();
    virtual void EnableSwipeMode();

protected:
    /// The scene's own preparation; it must call back once.
    virtual void OnInit(Action<> onCompleted) {}
    /// The show begins, once the idols are built and wrapped.
    virtual void OnStart() {}
    virtual void ReturnScene() {}
    virtual void OnSuspend();
    virtual void OnResume() {}

    void DoAwake() override;
    void DoLoadContent(Action<> onCompleted) override;
    void DoOnDestroy() override;
    void DoUpdate() override;

    VR_CONTROL_MODE m_dummyCtrlMode = VR_CONTROL_MODE::NORMAL;
    Ref<ButtonRoot> m_buttonRoot;
    Ref<VrCameraManager> m_cameraMngr;
    /// The camera that draws the buttons, registered for taps while the scene lives.
    Ref<Camera> m_uiCamera;
    Ref<IdolModelManager> m_idolModelMngr;
    float m_musicVolume = 0.5f, m_voiceVolume = 0.5f;
    bool m_loopDebug = false;
    KELM_FIELDS(m_dummyCtrlMode, m_buttonRoot, m_cameraMngr, m_uiCamera, m_idolModelMngr, m_musicVolume,
                m_voiceVolume, m_loopDebug)

    State m_state = State::Initialize;
    /// A length in seconds until `FadeIn`, then the game time at which the show ends.
    float m_endingTime = 30;
    /// Set by the scene as it begins.
    VR_CONTROL_MODE m_ctrlMode = VR_CONTROL_MODE::NORMAL;
    List<Ptr<kelm::vr::VrIdolModel>> m_vrIdolModels;
    Ref<SoundSource> m_bgmHandle;
    string m_bgmCueSheetName;
    Ref<SoundDelayManager> m_soundPlayer;

private:
    void OnApplicationPause(bool paused) override { paused ? OnSuspend() : OnResume(); }
};

} // namespace kelm::vr

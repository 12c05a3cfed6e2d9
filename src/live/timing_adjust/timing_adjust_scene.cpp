#include "doors/timing_adjust_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "content/sound/bgm_player.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/settings/saved_settings.h"
#include "doors/sub_menu_scene.h"
#include "live/timing_adjust/result_dialog_ui.h"
#include "live/timing_adjust/timing_measurement.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/audio/sound_source.h"
#include "platform/render/particle_system.h"
#include "platform/scene/time.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/label_ext.h"

namespace kelm::timing_adjust {

/// The scene owns its whole flow: the measuring (music, beat clock and taps), the start and pause dialogs
/// and the three states ready, playing and result are its own calls (`ShowStart`, `Measure`, `ShowResult`)
/// on two plain dialogs, since nothing else measures or shows them and each state is entered from one place.
/// The result dialog, which has rules of its own, is a component apart.
class TimingAdjustScene : public MenuSceneBase {
    /// The music is playing, and its beats are being counted.
    struct Beat {
        Ref<SoundSource> music;
        TimingTimer timer;
        Action<> onBeat;
        float delay = 0; ///< Seconds until the counting starts.
    };

    void DoLoadContent(Action<> onCompleted) override {
        // Opened on its own, it leaves for the sub menu, from which a player reaches it.
        m_onBack = TimingAdjustDoor::door
                       .TakeOr([] { return TimingAdjustSceneData{[] { SubMenuDoor::SendAndLoad(); }}; })
                       .m_onBack;
        ThreeDBackgroundScene::Disable();
        BgmPlayer::Stop();
        BgmPlayer::WaitForStop(this, Weak(this, [this, onCompleted] {
                                   RegisterEvent();
                                   ShowStart(true);
                                   FadeManager::FadeIn();
                                   onCompleted();
                               }));
    }

    void RegisterEvent() {
        const Action<> leave = Weak(this, &TimingAdjustScene::Leave);
        m_startInfoLabelUI->SetText(SYSTEM_TEXT_ID::TIMING_ADJUST_START_INFO);
        m_closeButtonUI->mReleased = leave;
        m_startDialogUI->SetBackEvent(leave);
        m_skipButtonUI->mReleased = m_startDialogUI->Closer(
            Weak(this, [this] { ShowResult(MngTimingAdjustData::Data()->CorrectValue()); }));
        m_startButtonUI->mReleased = m_startDialogUI->Closer(Weak(this, &TimingAdjustScene::Measure));

        m_screenTouchUI->mTapDown = Weak(this, [this] {
            m_tapEffect->Play();
            if (m_beat) m_deviations.push_back(m_beat->timer.Deviation());
        });

        m_pauseInfoLabelUI->SetText(SYSTEM_TEXT_ID::TIMING_ADJUST_PAUSE_INFO);
        m_pauseWarningLabelUI->SetText(SYSTEM_TEXT_ID::TIMING_ADJUST_PAUSE_WARNING);
        // The pause dialog covers the pause button, so a second press cannot reach an open dialog.
        m_pauseButtonUI->mReleased = Weak(this, [this] {
            StopMusic();
            m_pauseDialogUI->Open();
        });
        // Carrying on reopens the start dialog, even from the start dialog itself: the pause stopped its
        // sample, and a dialog left as it was would flash the beats in silence.
        m_noButtonUI->mReleased = m_pauseDialogUI->Closer(Weak(this, [this] { ShowStart(false); }));
        m_yesButtonUI->mReleased = leave;
    }

    /// The dialog flashes with the beats as they are heard. The measurement keeps the output's latency in.
    void ShowStart(bool isCompleteOpen) {
        isCompleteOpen ? m_startDialogUI->CompleteOpen() : m_startDialogUI->Open();
        PlayMusic(MiddlewareSoundManager::EstimatedLatencySec(), Weak(this, [this] {
                      if (!HasMusicEnded()) m_sampleEffect->Play();
                  }));
    }

    void Measure() {
        m_deviations.clear();
        PlayMusic(0, Weak(this, [this] {
                      if (HasMusicEnded()) ShowResult(GetCorrectValue(m_deviations));
                  }));
        if (!m_beat) ShowResult(0);
    }

    void ShowResult(int correctValue) {
        StopMusic();
        m_resultDialogUI->Open(correctValue, Weak(this, [this] { ShowStart(false); }),
                               Weak(this, [this](int value) {
                                   MngTimingAdjustData::Save({value});
                                   Leave();
                               }));
    }

    void Leave() {
        StopMusic();
        MiddlewareSoundManager::RemoveCueSheet(m_cueSheetName);
        FadeManager::FadeOut(m_onBack.Take());
    }

    void PlayMusic(float delay, Action<> onBeat) {
        StopMusic();
        const Ref<SoundSource> music = BgmPlayer::Play(BgmType::TAP_TIMING, false, true);
        if (!music) return;
        m_cueSheetName = music->CueSheet;
        m_beat = Beat{music, TimingTimer(60.f / float(m_bpm) * 2), std::move(onBeat), delay};
    }

    void StopMusic() {
        m_beat.reset();
        BgmPlayer::Stop();
    }

    bool HasMusicEnded() const { return m_beat->music->Status() == SoundStatus::PlayEnd; }

    void DoUpdate() override {
        if (!m_beat) return;
        if (m_beat->delay > 0) {
            m_beat->delay -= Time::UnscaledDeltaTime();
        } else if (m_beat->timer.Advance(Time::UnscaledDeltaTime())) {
            m_beat->onBeat();
        }
    }

    Ref<UIButtonEvent> m_screenTouchUI, m_pauseButtonUI;
    Ref<ParticleSystem> m_tapEffect, m_sampleEffect;
    Ref<UIDialog> m_startDialogUI, m_pauseDialogUI;
    Ref<Label> m_startInfoLabelUI, m_pauseInfoLabelUI, m_pauseWarningLabelUI;
    Ref<UIButtonEvent> m_closeButtonUI, m_skipButtonUI, m_startButtonUI, m_noButtonUI, m_yesButtonUI;
    Ref<ResultDialogUI> m_resultDialogUI;
    /// Of the music, whose second beat and every other one from there is to be tapped.
    int m_bpm = 95;

    optional<Beat> m_beat;
    List<float> m_deviations;
    string m_cueSheetName;
    Action<> m_onBack;
    KELM_FIELDS(m_screenTouchUI, m_pauseButtonUI, m_tapEffect, m_sampleEffect, m_startDialogUI,
                m_pauseDialogUI, m_startInfoLabelUI, m_pauseInfoLabelUI, m_pauseWarningLabelUI,
                m_closeButtonUI, m_skipButtonUI, m_startButtonUI, m_noButtonUI, m_yesButtonUI,
                m_resultDialogUI, m_bpm)
};
KELM_COMPONENT(TimingAdjustScene)

} // namespace kelm::timing_adjust

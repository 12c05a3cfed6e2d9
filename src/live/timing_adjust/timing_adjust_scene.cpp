#include "doors/timing_adjust_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "content/sound/bgm_player.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/selectable.h"
#include "core/settings/saved_settings.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "doors/sub_menu_scene.h"
#include "live/timing_adjust/pause_dialog_ui.h"
#include "live/timing_adjust/result_dialog_ui.h"
#include "live/timing_adjust/start_dialog_ui.h"
#include "live/timing_adjust/timing_adjuster.h"
#include "model3d/background/three_d_background_scene.h"
#include "ui/buttons/button_event.h"

namespace kelm::timing_adjust {

/// Ready (the start dialog and its sample beats), playing (the measurement) and the result dialog; a pause
/// stops the music in any of them, and carrying on from it starts over from the start dialog.
class TimingAdjustScene : public MenuSceneBase {
public:
    KELM_NESTED_ENUM(State, READY, PLAYING, RESULT);

private:
    static constexpr float MINUTE = 60;

    void DoLoadContent(Action<> onCompleted) override {
        m_onBack = TimingAdjustDoor::door.Take().m_onBack;
        ThreeDBackgroundScene::Disable();
        m_intervalTime = MINUTE / float(m_bpm) * 2;
        m_startTime = m_intervalTime * 0.5f;
        BgmPlayer::Stop();
        BgmPlayer::WaitForStop(this, Weak(this, [this, onCompleted] {
                                   RegisterEvent();
                                   OnChangedState(true);
                                   FadeManager::FadeIn();
                                   onCompleted();
                               }));
    }

    void DoOnDestroy() override {
        m_state.Dispose();
        m_isPause.Dispose();
        TimingAdjustDoor::door.Release();
    }

    void RegisterEvent() {
        const Action<> leave = Weak(this, &TimingAdjustScene::Leave);
        // The pause dialog covers the pause button, so a second press cannot reach an open dialog.
        m_pauseButtonUI->mReleased = Weak(this, [this] { m_isPause.SetValueIfNotEqual(true); });
        m_isPause.mChanged = Weak(this, [this] {
            if (m_isPause.Value()) m_pauseDialogUI->Open();
            m_timingAdjuster->SetIsPause(m_isPause.Value());
        });
        m_startDialogUI->mReleasedCloseButtonUI = leave;
        m_startDialogUI->mReleasedSkipButtonUI = Weak(this, [this] {
            m_correctValue = MngTimingAdjustData::DataOrDefault().CorrectValue();
            m_state.SetValueIfNotEqual(State::RESULT);
        });
        m_startDialogUI->mReleasedStartButtonUI =
            Weak(this, [this] { m_state.SetValueIfNotEqual(State::PLAYING); });
        m_timingAdjuster->mEnded = Weak(this, [this](int value) {
            m_correctValue = value;
            m_state.SetValueIfNotEqual(State::RESULT);
        });
        m_pauseDialogUI->mReleasedNoButtonUI = Weak(this, [this] {
            m_isPause.SetValueIfNotEqual(false);
            m_state.SetValueIfNotEqual(State::READY);
        });
        m_pauseDialogUI->mReleasedYesButtonUI = leave;
        m_resultDialogUI->mReleasedRetryButtonUI =
            Weak(this, [this] { m_state.SetValueIfNotEqual(State::READY); });
        m_resultDialogUI->mReleasedSaveButtonUI = Weak(this, [this](int value) {
            MngTimingAdjustData::Save({value});
            Leave();
        });
        m_state.mChanged = Weak(this, [this] { OnChangedState(false); });
    }

    void OnChangedState(bool isStart) {
        BgmPlayer::Stop();
        switch (m_state.Value()) {
        case State::RESULT: m_resultDialogUI->Open(m_correctValue); break;
        case State::PLAYING: m_timingAdjuster->Play(m_intervalTime, m_startTime); break;
        case State::READY: m_startDialogUI->Open(m_intervalTime, m_startTime, isStart); break;
        }
    }

    void Leave() {
        BgmPlayer::Stop();
        MiddlewareSoundManager::RemoveCueSheet(m_timingAdjuster->CueSheetName());
        // Opened on its own, it leaves for the sub menu, from which a player reaches it.
        Action<> onBack = m_onBack.Take();
        FadeManager::FadeOut(onBack ? std::move(onBack) : Action<>([] { SubMenuDoor::SendAndLoad(); }));
    }

    Ref<UIButtonEvent> m_pauseButtonUI;
    Ref<StartDialogUI> m_startDialogUI;
    Ref<PauseDialogUI> m_pauseDialogUI;
    Ref<ResultDialogUI> m_resultDialogUI;
    Ref<TimingAdjuster> m_timingAdjuster;
    /// Of the music, whose second beat and every other one from there is to be tapped.
    int m_bpm = 95;
    Selectable<State> m_state{State::READY};
    SelectableBool m_isPause{false};
    int m_correctValue = 0;
    float m_intervalTime = 0, m_startTime = 0;
    Action<> m_onBack;
    /// No rule of the scene fills it.
    OptionalRef<DebugPanelUI> m_debugPanelUI;
    KELM_FIELDS(m_pauseButtonUI, m_startDialogUI, m_pauseDialogUI, m_resultDialogUI, m_timingAdjuster, m_bpm,
                m_debugPanelUI)
};
KELM_COMPONENT(TimingAdjustScene)

} // namespace kelm::timing_adjust

/*
 * Opens the start dialog and plays the timing music as a sample, flashing an animation on its
 * beats. `Open` sets up the timer, which asks `IsSampling` whether its clock may run and calls
 * back at each beat. The clock stands still until `m_isPlaySample` is raised after the output
 * delay.
 */
#include "live/timing_adjust/start_dialog_ui.h"

#include "content/sound/middleware_sound_manager.h"
#include "core/scene/frame_wait_utils.h"
#include "live/timing_adjust/tap_music.h"
#include "live/timing_adjust/timing_timer.h"
#include "platform/audio/sound_source.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/effects/animation_players.h"
#include "ui/text/label_ext.h"

namespace kelm::timing_adjust {

KELM_COMPONENT(StartDialogUI)

void StartDialogUI::OnCreate() {
    m_closeButtonUI->mReleased = Weak(this, [this] { mReleasedCloseButtonUI(); });
    m_skipButtonUI->mReleased = m_uiDialog->Closer(Weak(this, [this] { mReleasedSkipButtonUI(); }));
    m_startButtonUI->mReleased = m_uiDialog->Closer(Weak(this, [this] { mReleasedStartButtonUI(); }));
}

void StartDialogUI::OnDestroy() {
    mReleasedCloseButtonUI = mReleasedSkipButtonUI = mReleasedStartButtonUI = {};
}

void StartDialogUI::Open(float intervalTime, float startTime, bool isCompleteOpen) {
    isCompleteOpen ? m_uiDialog->CompleteOpen() : m_uiDialog->Open();
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::TIMING_ADJUST_START_INFO);
    // Lowered first, so that a reopened dialog holds the clock again until the new delay has
    // passed.
    m_isPlaySample = false;
    m_animEvent->Stop();
    m_music = PlayTapMusic();
    // Without music the dialog is still open with its buttons connected; only the flashes are
    // missing.
    if (!m_music) return;
    m_timer->Init(intervalTime, startTime);
    m_timer->mCheck = Weak(this, &StartDialogUI::IsSampling);
    m_timer->mInterval = Weak(this, [this] { m_animEvent->Play(); });
    // The flashes wait for the output's delay, so that they match the beats as they are heard.
    FrameWaitUtils::CallWaitForSeconds(MiddlewareSoundManager::EstimatedLatencySec(),
                                       Weak(this, [this] { m_isPlaySample = true; }));
}

void StartDialogUI::Close() {
    m_isPlaySample = false;
    m_uiDialog->Close();
}

// The null test must come before `HasPlayedToEnd`, which takes a reference. Once the music ends,
// the timer stops counting and flashing.
bool StartDialogUI::IsSampling() const {
    return m_isPlaySample && m_music && !HasPlayedToEnd(*m_music);
}

} // namespace kelm::timing_adjust

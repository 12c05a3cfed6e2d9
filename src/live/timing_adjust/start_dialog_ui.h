#pragma once

#include "platform/scene/component.h"

namespace kelm {
class AnimationPlayer;
class Label;
class SoundSource;
class UIButtonEvent;
class UIDialog;
} // namespace kelm

namespace kelm::timing_adjust {

class TimingTimer;

/// Explains the measurement and flashes with the music's beats as they are heard.
class StartDialogUI : public Component {
public:
    Action<> mReleasedCloseButtonUI, mReleasedSkipButtonUI, mReleasedStartButtonUI;

    /// At once when `isCompleteOpen`, else with its slide.
    void Open(float intervalTime, float startTime, bool isCompleteOpen);
    void Close();

private:
    void OnCreate() override;
    void OnDestroy() override;
    bool IsSampling() const;

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_closeButtonUI, m_skipButtonUI, m_startButtonUI;
    Ref<Label> m_infoLabelUI;
    Ref<TimingTimer> m_timer;
    Ref<AnimationPlayer> m_animEvent;
    bool m_isPlaySample = false;
    Ref<SoundSource> m_music;
    KELM_FIELDS(m_uiDialog, m_closeButtonUI, m_skipButtonUI, m_startButtonUI, m_infoLabelUI, m_timer,
                m_animEvent)
};

} // namespace kelm::timing_adjust

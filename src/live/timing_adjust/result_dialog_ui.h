#pragma once

#include "core/selectable.h"
#include "platform/scene/component.h"

namespace kelm {
class Label;
class Slider;
class UIButtonEvent;
class UIDialog;
} // namespace kelm

namespace kelm::timing_adjust {

/// Shows a correction, in hundredths of a second, and lets the player tune it.
class ResultDialogUI : public Component {
public:
    /// The range the buttons and the slider keep to; a measured value may lie outside it.
    static constexpr int MIN = -50, MAX = 50;

    /// When "Try Again" has closed the dialog.
    Action<> mReleasedRetryButtonUI;
    /// With the value shown; the dialog stays open.
    Action<int> mReleasedSaveButtonUI;

    void Open(int correctValue);
    void UpdateDisp();
    void Close();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnChangedSlider(float position);

    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_infoLabelUI, m_valueLabelUI;
    Ref<UIButtonEvent> m_minusButtonUI;
    Ref<Slider> m_sliderUI;
    Ref<UIButtonEvent> m_plusButtonUI, m_resetButtonUI, m_retryButtonUI, m_saveButtonUI;
    Selectable<int> m_correctValue{0};
    /// While the slider's own move changes the value, which must not move the slider again.
    bool m_isChangeFromSlider = false;
    KELM_FIELDS(m_uiDialog, m_infoLabelUI, m_valueLabelUI, m_minusButtonUI, m_sliderUI, m_plusButtonUI,
                m_resetButtonUI, m_retryButtonUI, m_saveButtonUI)
};

} // namespace kelm::timing_adjust

#pragma once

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
    /// `onRetry` runs when the dialog has closed; saving leaves it open.
    void Open(int correctValue, Action<> onRetry, Action<int> onSave);

private:
    void SetValue(int value);
    void Show(int value);

    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_infoLabelUI, m_valueLabelUI;
    Ref<Slider> m_sliderUI;
    Ref<UIButtonEvent> m_minusButtonUI, m_plusButtonUI, m_resetButtonUI, m_retryButtonUI, m_saveButtonUI;
    int m_correctValue = 0;
    KELM_FIELDS(m_uiDialog, m_infoLabelUI, m_valueLabelUI, m_sliderUI, m_minusButtonUI, m_plusButtonUI,
                m_resetButtonUI, m_retryButtonUI, m_saveButtonUI)
};

} // namespace kelm::timing_adjust

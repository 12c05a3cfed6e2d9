#pragma once

#include "platform/scene/component.h"

namespace kelm {
class Label;
class UIButtonEvent;
class UIDialog;
} // namespace kelm

namespace kelm::timing_adjust {

/// Asks whether to stop measuring; carrying on starts it over.
class PauseDialogUI : public Component {
public:
    Action<> mReleasedNoButtonUI, mReleasedYesButtonUI;

    void Open();
    void Close();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_infoLabelUI, m_warningLabelUI;
    Ref<UIButtonEvent> m_noButtonUI, m_yesButtonUI;
    KELM_FIELDS(m_uiDialog, m_infoLabelUI, m_warningLabelUI, m_noButtonUI, m_yesButtonUI)
};

} // namespace kelm::timing_adjust

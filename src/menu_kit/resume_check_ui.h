#pragma once

#include "ui/popups/popup.h"

namespace kelm {

class Label;

/// Asks whether to take an unfinished course up again where it stopped: the `ResumeCheckUI` piece of
/// Layouts/Produce/resume.xml. The close button, the backdrop and the back key close it and end the question.
class ResumeCheckUI : public Popup {
public:
    /// Shows the course of the current lesson record. Discard runs `onReleasedNoButtonUI`, resume
    /// `onCompleted`; neither closes it.
    void Open(Action<> onReleasedNoButtonUI, Action<> onCompleted);

private:
    Ref<Label> m_episodeNameUI;
    Ref<UIButtonEvent> m_clearButtonUI, m_yesButtonUI;
    KELM_MORE_FIELDS(Popup, m_episodeNameUI, m_clearButtonUI, m_yesButtonUI)
};

} // namespace kelm

#pragma once

#include "ui/popups/popup.h"

namespace kelm {

class Label;

/// Stands between the home screen and the produce mode while a course is unfinished: the `ResumeCheckUI`
/// piece of Layouts/Produce/resume.xml.
class ResumeCheckUI : public Popup {
public:
    /// Asks whether to take the course up again where it stopped. `move` runs in place of that once the
    /// course is out of the way: when there is none, when it was lost, or when the player discards it.
    void Play(Action<> move);

private:
    void ConfirmDiscard(Action<> move);

    Ref<Label> m_episodeNameUI;
    Ref<UIButtonEvent> m_clearButtonUI, m_yesButtonUI;
    KELM_MORE_FIELDS(Popup, m_episodeNameUI, m_clearButtonUI, m_yesButtonUI)
};

} // namespace kelm

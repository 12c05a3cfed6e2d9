#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {
class Label;
class UIButtonEvent;
class UIDialog;
struct StoryMst;
} // namespace kelm

namespace kelm::adventure {

/// Asks whether a story is to be played with its voice, which would have to be downloaded.
class PlayAdventureCheckUI : public CachableBehaviour {
public:
    /// `onCompleted` is given whether to play the voice. Cancelling, by the close button, the dimmed area or
    /// the back key, only closes the dialog. A tester answers without voice, and sees no dialog.
    void Open(const StoryMst& story, bool canCancel, Action<bool> onCompleted);
    void Open(const StoryMst& story, Action<bool> onCompleted) { Open(story, true, std::move(onCompleted)); }
    void OpenWithoutCancel(const StoryMst& story, Action<bool> onCompleted) {
        Open(story, false, std::move(onCompleted));
    }
    /// Without the closing animation.
    void CompleteClose();

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI;
    Ref<Label> m_infoLabelUI;
    Ref<UIButtonEvent> m_closeButtonUI;
    Ref<UIButtonEvent> m_noneButtonUI;
    Ref<UIButtonEvent> m_voiceButtonUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_infoLabelUI, m_closeButtonUI, m_noneButtonUI, m_voiceButtonUI)
};

} // namespace kelm::adventure

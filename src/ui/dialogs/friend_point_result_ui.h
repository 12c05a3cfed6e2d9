#pragma once

#include "ui/dialogs/dialog.h"

namespace kelm {

class Label;
class UIButtonEvent;

/// The friend points just won: the balance before, and after up to the limit.
class FriendPointResultUI : public CachableBehaviour {
public:
    /// Calls back when it has closed.
    void Open(u32 beforeFriendPoint, u32 addFriendPoint, Action<> onCompleted);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_titleLabelUI;
    Ref<Label> m_infoLabelUI;
    Ref<Label> m_beforePointUI;
    Ref<Label> m_afterPointUI;
    Ref<UIButtonEvent> m_okButtonUI;
    /// What was won and how, with {0} for the points, below the limit and at it; empty, the home screen's
    /// wording for points that supporters earned.
    string m_message, m_limitMessage;

    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_infoLabelUI, m_beforePointUI, m_afterPointUI, m_okButtonUI,
                m_message, m_limitMessage)
};

} // namespace kelm

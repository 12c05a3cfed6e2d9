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

    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_infoLabelUI, m_beforePointUI, m_afterPointUI, m_okButtonUI)
};

} // namespace kelm

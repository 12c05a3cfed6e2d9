#pragma once

#include "ui/buttons/button_event.h"

namespace kelm {

class Label;

/// The title and the message of a simple dialog.
class DialogPanelUIBase : public CachableBehaviour {
public:
    /// A blank title hides its plate and its label.
    void SetTitle(string_view title);
    void SetMessage(string_view message);

private:
    Ref<SceneObject> m_titleBaseUI;
    Ref<Label> m_titleLabelUI;
    Ref<Label> m_messageLabelUI;

    KELM_FIELDS(m_titleBaseUI, m_titleLabelUI, m_messageLabelUI)
};

class OkPanelUI : public DialogPanelUIBase {
public:
    const Ref<UIButtonEvent>& OkButton() const { return m_okButtonUI; }
    /// The OK button's release callback, to read or to set.
    Action<>& mReleasedOkButtonUI() { return m_okButtonUI->mReleased; }
    /// Switches the OK button's touch collider.
    void SetColliderEnabled(bool enabled) { m_okButtonUI->SetColliderEnabled(enabled); }

private:
    Ref<UIButtonEvent> m_okButtonUI;

    KELM_MORE_FIELDS(DialogPanelUIBase, m_okButtonUI)
};

class OkCancelPanelUI : public OkPanelUI {
public:
    const Ref<UIButtonEvent>& CancelButton() const { return m_cancelButtonUI; }
    /// The Cancel button's release callback, to read or to set.
    Action<>& mReleasedCancelButtonUI() { return m_cancelButtonUI->mReleased; }
    /// The sound the OK button plays when released.
    void SetOkButtonReleaseSeType(BUTTON_SE_TYPE type) { OkButton()->SetReleaseSeType(type); }

private:
    Ref<UIButtonEvent> m_cancelButtonUI;

    KELM_MORE_FIELDS(OkPanelUI, m_cancelButtonUI)
};

} // namespace kelm

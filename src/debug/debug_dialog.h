#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

class Label;
class UIButtonEvent;
class UIDialog;

/// The question dialog of the developer tools, which leaves the game's own free: a title, a message, OK and
/// Cancel. Its one instance lives in the local dialog scene, which registers it. The back key cancels; each
/// open replaces the callbacks of the one before, and each callback runs once the dialog has closed.
class DebugOkCancelDialogUI : public CachableBehaviour {
public:
    /// Makes `instance` the dialog that `Open` and `Close` use, in place of any earlier one.
    static void SetInstance(const Ref<DebugOkCancelDialogUI>& instance);
    /// The same with the dialog under `root`, if there is one there.
    static void SetInstanceIn(const Ref<SceneNode>& root);
    /// Opens the registered dialog, which must be there.
    static void Open(const string& title, const string& message, Action<> onOk = {}, Action<> onCancel = {});
    /// Closes the registered dialog, if any, without either callback.
    static void Close();

    /// Once: the dialog's object starts hidden.
    void Init();
    /// A blank title hides the title's plate and label.
    void DoOpen(const string& title, const string& message, Action<> onOk, Action<> onCancel);
    void DoClose();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<UIDialog> m_uiDialog;
    Ref<SceneObject> m_titleBaseUI;
    Ref<Label> m_titleLabelUI;
    Ref<Label> m_messageLabelUI;
    Ref<UIButtonEvent> m_okButtonUI;
    Ref<UIButtonEvent> m_cancelButtonUI;
    bool m_isInit = false;

    static inline Ref<DebugOkCancelDialogUI> m_instance;

    KELM_FIELDS(m_uiDialog, m_titleBaseUI, m_titleLabelUI, m_messageLabelUI, m_okButtonUI, m_cancelButtonUI)
};

} // namespace kelm

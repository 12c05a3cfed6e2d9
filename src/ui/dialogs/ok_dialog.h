#pragma once

// The standard message dialogs. Titles and messages are texts or text ids. A callback runs after the dialog
// has left the screen; opening one that is open replaces its texts and callbacks.

#include "master/texts/dialog_text.h"
#include "master/texts/local_system_text.h"
#include "master/texts/system_text.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/shared_instance.h"
#include "ui/text/text_argument.h"

namespace kelm {

/// A dialog with a title, a message, an OK button and perhaps a Cancel button.
class MessageDialogBase : public CachableBehaviour {
public:
    bool IsOpen() const { return m_uiDialog->IsOpen(); }

protected:
    /// Fills the window and opens it. Leaves the backdrop without effect; its sound is the layout's.
    void Show(const TextArgument& title, const TextArgument& message, Action<> onOk, Action<> onCancel = {});
    /// `Show` without the open, for a window that sets its back key and backdrop before it opens.
    void Fill(const TextArgument& title, const TextArgument& message, Action<> onOk, Action<> onCancel = {});

    Ref<UIDialogBase> m_uiDialog;
    Ref<OkPanelUI> m_midiumDialogUI;
    Ref<UIButtonEvent> m_fadeUI;

    KELM_FIELDS(m_uiDialog, m_midiumDialogUI, m_fadeUI)
};

/// The button, the backdrop and the back key all close it and call `onOk`.
template <class Self>
class OkDialogBase : public MessageDialogBase, public SharedInstance<Self> {
public:
    /// The `onOk` of the latest open, read when the dialog is answered.
    Action<> mReleasedOkButtonUI;

    static void Open(const TextArgument& title, const TextArgument& message, Action<> onOk = {}) {
        Self::FoundInstance()->DoOpen(title, message, std::move(onOk));
    }
    static void OpenWithoutTitle(const TextArgument& message, Action<> onOk = {}) {
        Open("", message, std::move(onOk));
    }
    /// Without the callback; nothing while no window is registered.
    static void Close() {
        if (const Ref<Self>& dialog = Self::RegisteredInstance()) dialog->DoClose();
    }

    /// Slides out without running `mReleasedOkButtonUI`.
    void DoClose() { m_uiDialog->Close(); }

protected:
    void OnCreate() override { static_cast<Self*>(this)->Init(); }
    /// Slides out, then runs the stored `onOk`; nothing while it slides out already.
    void CloseWithOk() {
        if (!m_uiDialog->IsClosing()) m_uiDialog->Close(mReleasedOkButtonUI);
    }
    /// The texts and the callback of one open.
    void Fill(const TextArgument& title, const TextArgument& message, Action<> onOk) {
        m_midiumDialogUI->SetTitle(title.text);
        m_midiumDialogUI->SetMessage(message.text);
        mReleasedOkButtonUI = std::move(onOk);
    }

    bool m_isInit = false;
};

/// A tap on the backdrop closes it too, unless the caller turned that off after opening it.
class OkDialogUI : public OkDialogBase<OkDialogUI> {
public:
    /// Whether a tap on the backdrop closes it, with the cancel sound. Every `Open` switches that on again.
    /// Nothing while no window is registered.
    static void SetIsEnableFade(bool isEnable) {
        if (const Ref<OkDialogUI>& dialog = RegisteredInstance()) dialog->DoSetIsEnableFade(isEnable);
    }

    /// Wires the button, the backdrop and the back key, once.
    void Init();
    void DoOpen(const TextArgument& title, const TextArgument& message, Action<> onOk = {});
    void DoSetIsEnableFade(bool isEnable);

private:
    /// Backdrop taps close.
    bool m_isEnableFade = false;
};
/// Hidden by its alpha. Its backdrop and OK button take touches only while it is open: they are switched off
/// when it is wired and as soon as a close starts, and on at each open.
class OkDialogAlphaUI : public OkDialogBase<OkDialogAlphaUI> {
public:
    void Init();
    void DoOpen(const TextArgument& title, const TextArgument& message, Action<> onOk = {});
    /// The backdrop's and the OK button's touch colliders.
    void SetColliderEnabled(bool enabled);
};
/// Shown in front of the screen fade.
class OkDialogFrontFadeUI : public OkDialogBase<OkDialogFrontFadeUI> {
public:
    void Init();
    void DoOpen(const TextArgument& title, const TextArgument& message, Action<> onOk = {});
};

/// The back key cancels.
class OkCancelDialogUI : public MessageDialogBase, public SharedInstance<OkCancelDialogUI> {
public:
    /// The callbacks of the latest open, read when the dialog is answered.
    Action<> mReleasedOkButtonUI;
    Action<> mReleasedCancelButtonUI;

    static void Open(const TextArgument& title, const TextArgument& message, Action<> onOk,
                     Action<> onCancel = {});
    /// With the weightier sound on OK; Cancel and the back key call nothing.
    static void Open2(const TextArgument& title, const TextArgument& message, Action<> onOk);
    /// Without either callback; nothing while no window is registered.
    static void Close();

    /// Wires the buttons and the back key, once, and hides the window.
    void Init();
    /// With the usual sound on OK.
    void DoOpen(const TextArgument& title, const TextArgument& message, Action<> onOk);
    void DoOpen(const TextArgument& title, const TextArgument& message, Action<> onOk, Action<> onCancel);
    /// Slides out without running either callback.
    void DoClose() { m_uiDialog->Close(); }

protected:
    void OnCreate() override { Init(); }

private:
    void DoOpen(const TextArgument& title, const TextArgument& message, Action<> onOk, Action<> onCancel,
                BUTTON_SE_TYPE okSeType);
    /// Slides out, then runs what `callback` holds by then; nothing while it slides out already.
    void CloseWith(const Action<>& callback);

    bool m_isInit = false;
};

// The standard dialogs with the wording of a dialog text: a row, or one formatted before. An id without a row
// still opens its dialog, with an empty title and message.

inline void OpenOk(const IDialogTextMst& text, Action<> onOk = {}) {
    OkDialogUI::Open(text.Title(), text.Message(), std::move(onOk));
}
/// `onOk` on OK; `onCancel`, if given, on Cancel or the back key.
inline void OpenOkCancel(const IDialogTextMst& text, Action<> onOk, Action<> onCancel = {}) {
    OkCancelDialogUI::Open(text.Title(), text.Message(), std::move(onOk), std::move(onCancel));
}
/// With the weightier sound on OK; Cancel calls nothing.
inline void OpenOkCancel2(const IDialogTextMst& text, Action<> onOk) {
    OkCancelDialogUI::Open2(text.Title(), text.Message(), std::move(onOk));
}
inline void OpenOk(DIALOG_TEXT_ID id, Action<> onOk = {}) {
    OpenOk(*GetMst(id), std::move(onOk));
}
inline void OpenOkCancel(DIALOG_TEXT_ID id, Action<> onOk, Action<> onCancel = {}) {
    OpenOkCancel(*GetMst(id), std::move(onOk), std::move(onCancel));
}
inline void OpenOkCancel2(DIALOG_TEXT_ID id, Action<> onOk) {
    OpenOkCancel2(*GetMst(id), std::move(onOk));
}

} // namespace kelm

namespace kelm::KelmUtils {

/// Says that a feature is not built yet, and calls `onCompleted` once the dialog is closed.
inline void OpenNotImplemented(Action<> onCompleted = {}) {
    OkDialogUI::OpenWithoutTitle("Coming soon", std::move(onCompleted));
}

} // namespace kelm::KelmUtils

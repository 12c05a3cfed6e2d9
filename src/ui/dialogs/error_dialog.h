#pragma once

#include "ui/dialogs/ok_dialog.h"
#include "ui/layout/web_view.h"

namespace kelm {

/// The bodies of the global error dialog. They can be left by their buttons only. Each hides every web view
/// as it opens, since a page would stand over the dialog.
class ErrorOkDialogUI : public MessageDialogBase {
public:
    void Open(const TextArgument& title, const TextArgument& message, Action<> onOk) {
        KelmUtils::InvisibleWebViewAll();
        Show(title, message, std::move(onOk));
    }
    void Close(Action<> onClosed = {}) { m_uiDialog->Close(std::move(onClosed)); }

private:
    /// A debug panel that the layout may carry. Its own type belongs to the developer's tools, above this
    /// layer, so it is held by its base; nothing here reads it.
    OptionalRef<CachableBehaviour> m_debugPanelUI;
    KELM_MORE_FIELDS(MessageDialogBase, m_debugPanelUI)
};

class ErrorOkCancelDialogUI : public MessageDialogBase {
public:
    void Open(const TextArgument& title, const TextArgument& message, Action<> onOk, Action<> onCancel) {
        KelmUtils::InvisibleWebViewAll();
        Show(title, message, std::move(onOk), std::move(onCancel));
    }
    void Close(Action<> onClosed = {}) { m_uiDialog->Close(std::move(onClosed)); }
};

} // namespace kelm

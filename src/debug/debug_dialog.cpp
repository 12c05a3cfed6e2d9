#include "debug/debug_dialog.h"

#include "ui/dialogs/ok_dialog.h"

namespace kelm {

class DebugOkCancelDialog : public MessageDialogBase, public SharedInstance<DebugOkCancelDialog> {
public:
    void Open(const string& title, const string& message, Action<> onOk, const Action<>& onCancel) {
        Show(title, message, std::move(onOk), onCancel);
        m_uiDialog->SetBackEvent(m_uiDialog->Closer(onCancel));
    }

    void Close() {
        if (IsOpen()) m_uiDialog->Close();
    }
};
KELM_COMPONENT(DebugOkCancelDialog)

void DebugOkCancelDialogUI::SetInstance(const Ref<DebugOkCancelDialog>& instance) {
    DebugOkCancelDialog::SetInstance(instance);
}

void DebugOkCancelDialogUI::SetInstanceIn(const Ref<SceneNode>& root) {
    if (const auto dialog = root->GetComponentInChildren<DebugOkCancelDialog>(true)) SetInstance(dialog);
}

void DebugOkCancelDialogUI::Open(const string& title, const string& message, Action<> onOk,
                                 Action<> onCancel) {
    DebugOkCancelDialog::Instance()->Open(title, message, std::move(onOk), onCancel);
}

void DebugOkCancelDialogUI::Close() {
    if (const auto dialog = DebugOkCancelDialog::Instance()) dialog->Close();
}

} // namespace kelm

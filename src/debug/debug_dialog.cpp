/*
 * Static calls forward to one registered dialog, whose title, message and button callbacks are set
 * afresh on each opening. `Open` uses the registered instance without a check, whereas `Close`
 * does nothing when there is none.
 */
#include "debug/debug_dialog.h"

#include "core/strings.h"
#include "master/texts/local_system_text.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"

namespace kelm {

KELM_COMPONENT(DebugOkCancelDialogUI)

void DebugOkCancelDialogUI::SetInstance(const Ref<DebugOkCancelDialogUI>& instance) {
    m_instance = instance;
}

void DebugOkCancelDialogUI::SetInstanceIn(const Ref<SceneNode>& root) {
    if (const auto dialog = root->GetComponentInChildren<DebugOkCancelDialogUI>(true)) SetInstance(dialog);
}

void DebugOkCancelDialogUI::Open(const string& title, const string& message, Action<> onOk,
                                 Action<> onCancel) {
    m_instance->DoOpen(title, message, std::move(onOk), std::move(onCancel));
}

void DebugOkCancelDialogUI::Close() {
    if (m_instance) m_instance->DoClose();
}

void DebugOkCancelDialogUI::OnCreate() {
    Init();
}

void DebugOkCancelDialogUI::OnDestroy() {
    // Only the registered dialog clears the pointer, so destroying an older one does not
    // unregister its replacement.
    if (m_instance == this) m_instance = nullptr;
}

void DebugOkCancelDialogUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    GetSceneObject()->SetActive(false);
}

void DebugOkCancelDialogUI::DoOpen(const string& title, const string& message, Action<> onOk,
                                   Action<> onCancel) {
    // This has to come before the opening: should `OnCreate` run only afterwards, its own `Init`
    // finds the flag set and does not hide the open dialog.
    Init();
    m_uiDialog->Open();
    const bool hasTitle = !IsNullOrWhiteSpace(title);
    m_titleBaseUI->SetActive(hasTitle);
    m_titleLabelUI->GetSceneObject()->SetActive(hasTitle);
    m_titleLabelUI->SetText(title);
    m_messageLabelUI->SetText(FormatWith(LOCAL_SYSTEM_TEXT_ID::COMMON_DIALOG_MESSAGE, message));
    // The back key and the Cancel button share one closer, so both close the dialog and end in
    // `onCancel`.
    const Action<> cancel = m_uiDialog->Closer(std::move(onCancel));
    m_uiDialog->SetBackEvent(cancel);
    m_cancelButtonUI->mReleased = cancel;
    m_okButtonUI->mReleased = m_uiDialog->Closer(std::move(onOk));
}

void DebugOkCancelDialogUI::DoClose() {
    m_uiDialog->Close();
}

} // namespace kelm

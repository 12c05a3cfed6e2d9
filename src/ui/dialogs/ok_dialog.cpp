#include "ui/dialogs/ok_dialog.h"

#include "core/strings.h"
#include "platform/widgets/label.h"
#include "ui/dialogs/error_dialog.h"

namespace kelm {

KELM_COMPONENT(OkPanelUI)
KELM_COMPONENT(OkCancelPanelUI)
KELM_COMPONENT(OkDialogUI)
KELM_COMPONENT(OkDialogAlphaUI)
KELM_COMPONENT(OkDialogFrontFadeUI)
KELM_COMPONENT(OkCancelDialogUI)
KELM_COMPONENT(ErrorOkDialogUI)
KELM_COMPONENT(ErrorOkCancelDialogUI)

void DialogPanelUIBase::SetTitle(string_view title) {
    const bool isShown = !IsNullOrWhiteSpace(title);
    m_titleBaseUI->SetActive(isShown);
    m_titleLabelUI->GetSceneObject()->SetActive(isShown);
    m_titleLabelUI->SetText(title);
}

void DialogPanelUIBase::SetMessage(string_view message) {
    // When the tables could not be read, the dialog that says so would be blank: it shows the bare message.
    const string worded = FormatWith(LOCAL_SYSTEM_TEXT_ID::COMMON_DIALOG_MESSAGE, message);
    m_messageLabelUI->SetText(worded.empty() ? message : worded);
}

void MessageDialogBase::Show(const TextArgument& title, const TextArgument& message, Action<> onOk,
                             Action<> onCancel) {
    Fill(title, message, std::move(onOk), std::move(onCancel));
    m_uiDialog->Open();
}

void MessageDialogBase::Fill(const TextArgument& title, const TextArgument& message, Action<> onOk,
                             Action<> onCancel) {
    m_panelUI->SetTitle(title.text);
    m_panelUI->SetMessage(message.text);
    m_panelUI->mReleasedOkButtonUI() = m_uiDialog->Closer(std::move(onOk));
    if (const auto panel = m_panelUI.As<OkCancelPanelUI>())
        panel->mReleasedCancelButtonUI() = m_uiDialog->Closer(std::move(onCancel));
    m_fadeUI->mReleased = {};
}

void OkDialogUI::DoOpen(const TextArgument& title, const TextArgument& message, Action<> onOk) {
    DoSetIsEnableFade(true);
    Fill(title, message, onOk);
    m_uiDialog->SetBackEvent(m_uiDialog->Closer(onOk));
    m_fadeUI->mReleased = Weak(this, &OkDialogUI::OnFadeReleased);
    m_uiDialog->Open();
}

void OkDialogUI::DoSetIsEnableFade(bool isEnable) {
    m_isEnableFade = isEnable;
    m_fadeUI->SetReleaseSeType(isEnable ? BUTTON_SE_TYPE::CANCEL : BUTTON_SE_TYPE::NONE);
}

// The OK button holds the callback of the latest open.
void OkDialogUI::OnFadeReleased() {
    if (m_isEnableFade) m_panelUI->mReleasedOkButtonUI()();
}

void OkDialogAlphaUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    SetColliderEnabled(false);
}

void OkDialogAlphaUI::SetColliderEnabled(bool enabled) {
    m_fadeUI->SetColliderEnabled(enabled);
    m_panelUI->SetColliderEnabled(enabled);
}

void OkDialogAlphaUI::DoOpen(const TextArgument& title, const TextArgument& message, Action<> onOk) {
    Init();
    const Action<> close = Weak(this, [this, closer = m_uiDialog->Closer(std::move(onOk))] {
        closer();
        SetColliderEnabled(false);
    });
    SetColliderEnabled(true);
    Fill(title, message, {});
    m_panelUI->mReleasedOkButtonUI() = close;
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = close;
    m_uiDialog->Open();
}

void OkCancelDialogUI::Open(const TextArgument& title, const TextArgument& message, Action<> onOk,
                            Action<> onCancel) {
    FoundInstance()->DoOpen(title, message, std::move(onOk), std::move(onCancel), BUTTON_SE_TYPE::DECIDE_1);
}

void OkCancelDialogUI::Open2(const TextArgument& title, const TextArgument& message, Action<> onOk) {
    FoundInstance()->DoOpen(title, message, std::move(onOk), {}, BUTTON_SE_TYPE::DECIDE_2);
}

void OkCancelDialogUI::DoOpen(const TextArgument& title, const TextArgument& message, Action<> onOk,
                              Action<> onCancel, BUTTON_SE_TYPE okSeType) {
    m_panelUI.As<OkCancelPanelUI>()->SetOkButtonReleaseSeType(okSeType);
    m_uiDialog->SetBackEvent(m_uiDialog->Closer(onCancel));
    Show(title, message, std::move(onOk), std::move(onCancel));
}

void OkCancelDialogUI::Close() {
    if (const Ref<OkCancelDialogUI>& dialog = RegisteredInstance()) dialog->m_uiDialog->Close();
}

} // namespace kelm

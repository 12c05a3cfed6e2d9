/*
 * Fills and opens the message dialogs and routes each answer to its callback.
 * MessageDialogBase::Fill wires fresh closers for each showing. The shared dialogs instead wire
 * their buttons once, in Init, and store the callbacks of the latest opening in members that are
 * read when an answer comes. Their DoOpen therefore runs Init first, then sets the texts and
 * callbacks, and opens last.
 */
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
    // An empty or blank title hides both the plate and the label, so OpenWithoutTitle needs no
    // path of its own.
    const bool isShown = !IsNullOrWhiteSpace(title);
    m_titleBaseUI->SetActive(isShown);
    m_titleLabelUI->GetSceneObject()->SetActive(isShown);
    m_titleLabelUI->SetText(title);
}

void DialogPanelUIBase::SetMessage(string_view message) {
    m_messageLabelUI->SetText(FormatWith(LOCAL_SYSTEM_TEXT_ID::COMMON_DIALOG_MESSAGE, message));
}

void MessageDialogBase::Show(const TextArgument& title, const TextArgument& message, Action<> onOk,
                             Action<> onCancel) {
    Fill(title, message, std::move(onOk), std::move(onCancel));
    m_uiDialog->Open();
}

void MessageDialogBase::Fill(const TextArgument& title, const TextArgument& message, Action<> onOk,
                             Action<> onCancel) {
    m_midiumDialogUI->SetTitle(title.text);
    m_midiumDialogUI->SetMessage(message.text);
    m_midiumDialogUI->mReleasedOkButtonUI() = m_uiDialog->Closer(std::move(onOk));
    // Null for a panel that has only OK; onCancel is then dropped.
    if (const auto panel = m_midiumDialogUI.As<OkCancelPanelUI>())
        panel->mReleasedCancelButtonUI() = m_uiDialog->Closer(std::move(onCancel));
    // Drops any handler an earlier use left here, so a backdrop tap runs nothing.
    m_fadeUI->mReleased = {};
}

void OkDialogUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    const Action<> close = Weak(this, [this] { CloseWithOk(); });
    m_uiDialog->SetBackEvent(close);
    m_midiumDialogUI->mReleasedOkButtonUI() = close;
    m_fadeUI->mReleased = Weak(this, [this] {
        // Read at the tap, not at wiring, so DoSetIsEnableFade takes effect on a dialog already
        // open.
        if (m_isEnableFade) CloseWithOk();
    });
}

void OkDialogUI::DoOpen(const TextArgument& title, const TextArgument& message, Action<> onOk) {
    Init();
    // Undoes what an earlier caller may have switched off, since the window is shared between
    // openings.
    DoSetIsEnableFade(true);
    Fill(title, message, std::move(onOk));
    m_uiDialog->Open();
}

void OkDialogUI::DoSetIsEnableFade(bool isEnable) {
    m_isEnableFade = isEnable;
    m_fadeUI->SetReleaseSeType(isEnable ? BUTTON_SE_TYPE::CANCEL : BUTTON_SE_TYPE::NONE);
}

void OkDialogAlphaUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    SetColliderEnabled(false);
    const Action<> close = Weak(this, [this] {
        CloseWithOk();
        // Further taps are shut off as soon as the answer is taken, while the window is still
        // leaving; the next DoOpen switches them on again.
        SetColliderEnabled(false);
    });
    m_uiDialog->SetBackEvent(close);
    m_midiumDialogUI->mReleasedOkButtonUI() = close;
    m_fadeUI->mReleased = close;
}

void OkDialogAlphaUI::SetColliderEnabled(bool enabled) {
    m_fadeUI->SetColliderEnabled(enabled);
    m_midiumDialogUI->SetColliderEnabled(enabled);
}

void OkDialogAlphaUI::DoOpen(const TextArgument& title, const TextArgument& message, Action<> onOk) {
    Init();
    Fill(title, message, std::move(onOk));
    SetColliderEnabled(true);
    m_uiDialog->Open();
}

void OkDialogFrontFadeUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    const Action<> close = Weak(this, [this] { CloseWithOk(); });
    m_uiDialog->SetBackEvent(close);
    m_midiumDialogUI->mReleasedOkButtonUI() = close;
    m_fadeUI->mReleased = close;
}

void OkDialogFrontFadeUI::DoOpen(const TextArgument& title, const TextArgument& message, Action<> onOk) {
    Init();
    Fill(title, message, std::move(onOk));
    m_uiDialog->Open();
}

void OkCancelDialogUI::Open(const TextArgument& title, const TextArgument& message, Action<> onOk,
                            Action<> onCancel) {
    FoundInstance()->DoOpen(title, message, std::move(onOk), std::move(onCancel));
}

void OkCancelDialogUI::Open2(const TextArgument& title, const TextArgument& message, Action<> onOk) {
    // The empty cancel action also replaces the one from the opening before; Cancel still closes
    // the window.
    FoundInstance()->DoOpen(title, message, std::move(onOk), {}, BUTTON_SE_TYPE::DECIDE_2);
}

void OkCancelDialogUI::Close() {
    if (const Ref<OkCancelDialogUI>& dialog = RegisteredInstance()) dialog->DoClose();
}

void OkCancelDialogUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    const Ref<OkCancelPanelUI> panel = m_midiumDialogUI.As<OkCancelPanelUI>();
    panel->mReleasedOkButtonUI() = Weak(this, [this] { CloseWith(mReleasedOkButtonUI); });
    const Action<> cancel = Weak(this, [this] { CloseWith(mReleasedCancelButtonUI); });
    m_uiDialog->SetBackEvent(cancel);
    panel->mReleasedCancelButtonUI() = cancel;
    // Only the first Init hides the window. DoOpen runs Init before opening, so a window opened
    // ahead of OnCreate is not hidden again when OnCreate comes.
    SetActive(false);
}

void OkCancelDialogUI::CloseWith(const Action<>& callback) {
    // The first answer wins: OK followed by Cancel during the slide-out runs the OK callback
    // alone.
    if (!m_uiDialog->IsClosing()) m_uiDialog->Close(callback);
}

void OkCancelDialogUI::DoOpen(const TextArgument& title, const TextArgument& message, Action<> onOk) {
    DoOpen(title, message, std::move(onOk), {});
}

void OkCancelDialogUI::DoOpen(const TextArgument& title, const TextArgument& message, Action<> onOk,
                              Action<> onCancel) {
    DoOpen(title, message, std::move(onOk), std::move(onCancel), BUTTON_SE_TYPE::DECIDE_1);
}

void OkCancelDialogUI::DoOpen(const TextArgument& title, const TextArgument& message, Action<> onOk,
                              Action<> onCancel, BUTTON_SE_TYPE okSeType) {
    Init();
    m_midiumDialogUI->SetTitle(title.text);
    m_midiumDialogUI->SetMessage(message.text);
    mReleasedOkButtonUI = std::move(onOk);
    mReleasedCancelButtonUI = std::move(onCancel);
    // Set on each opening, as the panel is shared: after Open2, a plain Open would otherwise keep
    // the DECIDE_2 sound. The panel has to be an OkCancelPanelUI here and in Init.
    m_midiumDialogUI.As<OkCancelPanelUI>()->SetOkButtonReleaseSeType(okSeType);
    m_uiDialog->Open();
}

} // namespace kelm

/*
 * Fills and opens the two-answer questions of the first start. Each Open sets the texts through
 * the shared base and then binds its buttons, and an answer reaches the caller through the
 * dialog's closer, after the dialog has closed. The policy question also has two buttons that act
 * without closing it.
 */
#include "title/choice_dialog_ui.h"

#include "app/scene_loader.h"
#include "app/web/web_view_dialog_ui.h"
#include "master/texts/local_system_text.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"

namespace kelm::title {

KELM_COMPONENT(ChoiceDialogUI)
KELM_COMPONENT(PolicyCheckUI)
KELM_COMPONENT(BackupCheckUI)
KELM_COMPONENT(AllDownloadCheckUI)

using Text = LOCAL_SYSTEM_TEXT_ID;

void ChoiceDialogUI::Show(Text title, Text message) {
    m_uiDialog->Open();
    m_titleLabelUI->SetText(ToText(title));
    m_messageLabelUI->SetText(ToText(message));
}

// Assigning the handler anew on each opening means a button answers to the latest caller.
void ChoiceDialogUI::CloseOn(const Ref<UIButtonEvent>& button, Action<> onClosed) const {
    button->mReleased = m_uiDialog->Closer(std::move(onClosed));
}

void ChoiceDialogUI::Close(Action<> onCompleted) {
    m_uiDialog->Close(std::move(onCompleted));
}

void PolicyCheckUI::Open(Action<> onCompleted) {
    Show(Text::TITLE_POLICY_CHECK_TITLE, Text::TITLE_POLICY_CHECK_MESSAGE);
    m_policyButtonUI->mReleased = [] { WebViewDialogUI::OpenPolicy(); };
    // Declining starts the title over with the question still on screen: the new title replaces it.
    m_cancelButtonUI->mReleased = [] { SceneTypeExt::LoadTitle(); };
    CloseOn(m_okButtonUI, std::move(onCompleted));
}

void BackupCheckUI::Open(Action<GameStartType> onCompleted) {
    Show(Text::TITLE_BACKUP_CHECK_TITLE, Text::TITLE_BACKUP_CHECK_MESSAGE);
    // Both buttons hold their own copy of the callback, since either may be the one pressed;
    // moving it into the first would leave the second with nothing to call.
    CloseOn(m_backupButtonUI, [onCompleted] { onCompleted(GameStartType::BACKUP); });
    CloseOn(m_createButtonUI, [onCompleted] { onCompleted(GameStartType::CREATE); });
}

void AllDownloadCheckUI::Open(Action<bool> onCompleted) {
    Show(Text::TITLE_ALL_DOWNLOAD_CHECK_TITLE, Text::TITLE_ALL_DOWNLOAD_CHECK_MESSAGE);
    CloseOn(m_allButtonUI, [onCompleted] { onCompleted(true); });
    CloseOn(m_defaultButtonUI, [onCompleted] { onCompleted(false); });
}

} // namespace kelm::title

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

void ChoiceDialogUI::Show() {
    m_uiDialog->Open();
    m_titleLabelUI->SetText(ToText(m_titleText));
    m_messageLabelUI->SetText(ToText(m_messageText));
}

void ChoiceDialogUI::Open(Action<bool> onAnswered) {
    Show();
    m_yesButtonUI->mReleased = m_uiDialog->Closer([onAnswered] { onAnswered(true); });
    m_noButtonUI->mReleased = m_uiDialog->Closer([onAnswered] { onAnswered(false); });
}

void ChoiceDialogUI::Close(Action<> onCompleted) {
    m_uiDialog->Close(std::move(onCompleted));
}

void PolicyCheckUI::Open(Action<> onCompleted) {
    Show();
    m_policyButtonUI->mReleased = [] { WebViewDialogUI::OpenPolicy(); };
    // Declining starts the title over with the question still on screen: the new title replaces it.
    m_noButtonUI->mReleased = [] { SceneTypeExt::LoadTitle(); };
    m_yesButtonUI->mReleased = m_uiDialog->Closer(std::move(onCompleted));
}

void BackupCheckUI::Open(Action<GameStartType> onCompleted) {
    Show();
    m_backupButtonUI->mReleased = m_uiDialog->Closer([onCompleted] { onCompleted(GameStartType::BACKUP); });
    m_createButtonUI->mReleased = m_uiDialog->Closer([onCompleted] { onCompleted(GameStartType::CREATE); });
}

} // namespace kelm::title

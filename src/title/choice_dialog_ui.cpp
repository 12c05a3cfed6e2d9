#include "title/choice_dialog_ui.h"

#include "master/texts/local_system_text.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"

namespace kelm::title {

KELM_COMPONENT(ChoiceDialogUI)

void ChoiceDialogUI::Open(Action<bool> onAnswered) {
    m_uiDialog->Open();
    m_titleLabelUI->SetText(ToText(m_titleText));
    m_messageLabelUI->SetText(ToText(m_messageText));
    m_yesButtonUI->mReleased = m_uiDialog->Closer([onAnswered] { onAnswered(true); });
    m_noButtonUI->mReleased = m_uiDialog->Closer([onAnswered] { onAnswered(false); });
}

} // namespace kelm::title

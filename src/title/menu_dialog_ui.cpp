/*
 * Opens the title's menu and lets its owner attach an action to each of four buttons. Those
 * actions are independent of `Open`, and setting one again replaces it. They run as given, without
 * closing the menu.
 */
#include "title/menu_dialog_ui.h"

#include "master/texts/local_system_text.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"

namespace kelm::title {

KELM_COMPONENT(MenuDialogUI)

void MenuDialogUI::Open(Action<> onCompleted) {
    // One action serves the back key, the fade and the close button, so `onCompleted` is treated
    // alike whichever way the menu is left.
    const Action<> close = m_uiDialog->Closer(std::move(onCompleted));
    m_uiDialog->Open();
    m_titleLabelUI->SetText(ToText(LOCAL_SYSTEM_TEXT_ID::TITLE_MENU_DIALOG_TITLE));
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
}

void MenuDialogUI::mReleasedCacheClearButtonUI(Action<> onReleased) {
    m_cacheClearButtonUI->mReleased = std::move(onReleased);
}

void MenuDialogUI::mReleasedContactButtonUI(Action<> onReleased) {
    m_contactButtonUI->mReleased = std::move(onReleased);
}

void MenuDialogUI::mReleasedRecommendButtonUI(Action<> onReleased) {
    m_recommendButtonUI->mReleased = std::move(onReleased);
}

void MenuDialogUI::mReleasedQuestionButtonUI(Action<> onReleased) {
    m_questionButtonUI->mReleased = std::move(onReleased);
}

} // namespace kelm::title

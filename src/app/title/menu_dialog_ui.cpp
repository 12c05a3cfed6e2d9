/*
 * Opens the title's menu and wires its buttons to the dialogs and pages behind them. Clearing the
 * cache and recommending the game first ask for confirmation, while the contact and question pages
 * open directly.
 */
#include "app/title/menu_dialog_ui.h"

#include "app/frame/web/account_pages.h"
#include "app/frame/web/web_view_dialog_ui.h"
#include "core/kelm_utils.h"
#include "master/texts/local_system_text.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/ok_dialog.h"

namespace kelm::title {

KELM_COMPONENT(MenuDialogUI)

namespace {

using Text = LOCAL_SYSTEM_TEXT_ID;

void AskToClearCache() {
    OkCancelDialogUI::Open(Text::TITLE_CACHE_CLEAR_CHECK_TITLE, Text::TITLE_CACHE_CLEAR_CHECK_MESSAGE,
                           [] {
                               // The cache is cleared before the notice opens, since the notice
                               // reports the work as complete.
                               KelmUtils::CacheClear();
                               OkDialogUI::Open(Text::TITLE_CACHE_CLEAR_COMPLETE_TITLE,
                                                Text::TITLE_CACHE_CLEAR_COMPLETE_MESSAGE, {});
                           },
                           {});
}

void AskToRecommend() {
    OkCancelDialogUI::Open(Text::TITLE_RECOMMEND_CHECK_TITLE, Text::TITLE_RECOMMEND_CHECK_MESSAGE,
                           OpenRecommendationPage, {});
}

} // namespace

void MenuDialogUI::Open() {
    // One closing action serves the back event, the fade behind the dialog and the close button,
    // so all three leave in the same way.
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->Open();
    m_uiDialog->SetBackEvent(close);
    m_titleLabelUI->SetText(ToText(Text::TITLE_MENU_DIALOG_TITLE));
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    // The handlers are assigned rather than added, so opening the menu again does not make one
    // press act twice.
    m_cacheClearButtonUI->mReleased = AskToClearCache;
    m_contactButtonUI->mReleased = [] { ContactTask::Play(); };
    m_recommendButtonUI->mReleased = AskToRecommend;
    m_questionButtonUI->mReleased = [] { WebViewDialogUI::OpenQuestion(); };
}

} // namespace kelm::title

#include "title/menu_dialog_ui.h"

#include "app/web/account_pages.h"
#include "app/web/web_view_dialog_ui.h"
#include "core/kelm_utils.h"
#include "core/task.h"
#include "master/texts/local_system_text.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/ok_dialog.h"

namespace kelm::title {

KELM_COMPONENT(MenuDialogUI)

namespace {

using Text = LOCAL_SYSTEM_TEXT_ID;

} // namespace

void CacheClearTask::Play(Action<> onCompleted) {
    SingleTask task;
    task.Add("check", OpenCheckDialog);
    task.Add("clean", CleanCache);
    task.Add("complete", OpenCompleteDialog);
    task.Play("CacheClearTask", std::move(onCompleted));
}

void CacheClearTask::OpenCheckDialog(Action<> next) {
    OkCancelDialogUI::Open(Text::TITLE_CACHE_CLEAR_CHECK_TITLE, Text::TITLE_CACHE_CLEAR_CHECK_MESSAGE,
                           std::move(next), {});
}

void CacheClearTask::CleanCache(Action<> next) {
    KelmUtils::CacheClear();
    next();
}

void CacheClearTask::OpenCompleteDialog(Action<> next) {
    OkDialogUI::Open(Text::TITLE_CACHE_CLEAR_COMPLETE_TITLE, Text::TITLE_CACHE_CLEAR_COMPLETE_MESSAGE,
                     std::move(next));
}

void RecommendTask::Play(Action<> onCompleted) {
    SingleTask task;
    task.Add("check", OpenCheckDialog);
    task.Add("success", OnSuccess);
    task.Play("RecommendTask", std::move(onCompleted));
}

void RecommendTask::OpenCheckDialog(Action<> next) {
    OkCancelDialogUI::Open(Text::TITLE_RECOMMEND_CHECK_TITLE, Text::TITLE_RECOMMEND_CHECK_MESSAGE,
                           std::move(next), {});
}

void RecommendTask::OnSuccess(Action<> next) {
    OpenRecommendationPage();
    next();
}

void MenuDialogUI::Open(Action<> onCompleted) {
    const Action<> close = m_uiDialog->Closer(std::move(onCompleted));
    m_uiDialog->Open();
    m_titleLabelUI->SetText(ToText(Text::TITLE_MENU_DIALOG_TITLE));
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

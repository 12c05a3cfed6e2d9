/*
 * Runs the cache clearing and the recommendation as chains of named steps. Each step gets a
 * `next`, and the chain goes on when that is called. The steps are static and capture nothing, so
 * a chain built once serves later runs, with only the completion new each time.
 */
#include "title/menu_tasks.h"

#include "app/web/account_pages.h"
#include "core/kelm_utils.h"
#include "ui/dialogs/ok_dialog.h"

namespace kelm::title {

namespace {

using Text = LOCAL_SYSTEM_TEXT_ID;

} // namespace

void CacheClearTask::Play(Action<> onCompleted) {
    if (!m_task) {
        m_task.emplace();
        m_task->Add("check", OpenCheckDialog);
        m_task->Add("clean", CleanCache);
        m_task->Add("complete", OpenCompleteDialog);
    }
    m_task->Play("CacheClearTask", std::move(onCompleted));
}

void CacheClearTask::OpenCheckDialog(Action<> next) {
    // `next` is the confirm action and the empty last argument the cancel action, so a refusal
    // leaves the chain here and `CleanCache` is not reached.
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
    if (!m_task) {
        m_task.emplace();
        m_task->Add("check", OpenCheckDialog);
        m_task->Add("success", OnSuccess);
    }
    m_task->Play("RecommendTask", std::move(onCompleted));
}

void RecommendTask::OpenCheckDialog(Action<> next) {
    OkCancelDialogUI::Open(Text::TITLE_RECOMMEND_CHECK_TITLE, Text::TITLE_RECOMMEND_CHECK_MESSAGE,
                           std::move(next), {});
}

void RecommendTask::OnSuccess(Action<> next) {
    OpenRecommendationPage();
    next();
}

} // namespace kelm::title

/*
 * Runs a list of download processes in sequence and reports to the progress bar. Play stores the
 * list in the shared state and queues PlayProcess, which chains the processes still to be done;
 * each success raises the count before the next one starts. When the chain ends, Play checks the
 * whole list to choose its callback.
 */
#include "title/first_download/download_task.h"

#include "app/errors/local_error_dialog_scene.h"
#include "core/task.h"
#include "title/first_download/download_progress_ui.h"

namespace kelm::title {

DownloadTask::DownloadTask(const Ref<DownloadProgressUI>& progressUI, const Ref<DownloadStatusUI>& statusUI)
    : m_state(New<State>(State{.progressUI = progressUI, .statusUI = statusUI})) {}

void DownloadTask::Play(ProcessList list, Action<> onError, Action<> onCompleted) {
    m_state->list = std::move(list);
    m_state->maxProgress = m_state->list.Count();
    m_state->nowProgress = 0;
    SetDispProgressBar();
    SingleTaskWithLog task;
    // The lambda holds a copy of the task, which keeps the shared state alive even if the caller's
    // DownloadTask goes away during the download.
    task.Add("PlayProcess", [task = *this](Action<> next) { task.PlayProcess(next); });
    task.Play("DownloadTask.Play", [state = m_state, onError, onCompleted] {
        // Processes that were skipped as already completed are judged here as well, and an empty
        // list counts as success.
        const bool isSuccessful = std::ranges::all_of(state->list, [](const Ptr<IProcess>& process) {
            return process->IsCompleted() && !process->IsError();
        });
        if (isSuccessful) return onCompleted();
        if (onError) onError();
    });
}

void DownloadTask::PlayProcess(Action<> onCompleted) const {
    SingleTaskWithLog task;
    for (const Ptr<IProcess>& process : m_state->list) {
        // This is tested while the chain is being built, before any process in it has started.
        if (process->IsCompleted()) continue;
        task.Add(process->Name(), [task = *this, process](Action<> next) {
            // The failure callback does not call next, so the chain halts there and the final
            // check in Play is not reached.
            process->Play([task](IProcess& advanced) { task.UpdateProcess(advanced); },
                          [] { LocalErrorDialogScene::OpenDownloadError(); },
                          [task, next] {
                              task.OnCompleteProcess();
                              next();
                          });
        });
    }
    task.Play("DownloadTask.PlayProcess", std::move(onCompleted));
}

void DownloadTask::UpdateProcess(const IProcess& process) const {
    // The display is null in a task made by the default constructor, which then downloads without
    // showing anything.
    if (m_state->progressUI) m_state->progressUI->SetDispDebug(process);
}

void DownloadTask::OnCompleteProcess() const {
    ++m_state->nowProgress;
    SetDispProgressBar();
}

void DownloadTask::SetDispProgressBar() const {
    if (m_state->progressUI) m_state->progressUI->SetDisp(m_state->nowProgress, m_state->maxProgress);
}

} // namespace kelm::title

#pragma once

#include "base/ref.h"
#include "content/downloads/download_processes.h"

namespace kelm::title {

class DownloadProgressUI;
class DownloadStatusUI;

/// Plays the processes of a download one after another, and counts those that succeed on the progress bar.
/// A failure opens the download error dialog and stops there. Copies share the download.
class DownloadTask {
public:
    DownloadTask(const Ref<DownloadProgressUI>& progressUI, const Ref<DownloadStatusUI>& statusUI);
    /// Without a progress display.
    DownloadTask() : m_state(New<State>()) {}

    /// `onCompleted` once every process has succeeded; `onError` (when given) if one has ended without.
    void Play(ProcessList list, Action<> onError, Action<> onCompleted);
    /// The processes that are not completed yet, in order.
    void PlayProcess(Action<> onCompleted) const;
    /// Shows the process that has progressed in the developers' readouts.
    void UpdateProcess(const IProcess& process) const;
    void OnCompleteProcess() const;
    void SetDispProgressBar() const;

private:
    struct State {
        Ref<DownloadProgressUI> progressUI{};
        Ref<DownloadStatusUI> statusUI{};
        ProcessList list{};
        int maxProgress = 0; ///< Every process, also those completed before.
        int nowProgress = 0; ///< Those that have succeeded since.
    };

    Ptr<State> m_state;
};

} // namespace kelm::title

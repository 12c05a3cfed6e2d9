#pragma once

#include "content/downloads/download_processes.h"

namespace kelm::title {

struct FirstDownloadSceneData {
    ProcessList processes;
    /// The scene does not leave by itself: this moves on. After a failure it is never called.
    Action<> onCompleted;
};

/// Runs the processes one after another under a progress bar, while the player browses the idols.
void LoadFirstDownloadScene(FirstDownloadSceneData data);

} // namespace kelm::title
